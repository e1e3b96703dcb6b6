#include "data/LeagueLock.h"
#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "support/ExpectThrowMsg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brellion {
namespace {

class LeagueTransactionTest : public ::testing::Test {
protected:
    test::CTempDir dir;

    std::string path(const std::string& extension) const { return dir.file("x" + extension); }

    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(LeagueTransactionTest, ChangesOfSeveralFilesLandTogetherAndTheJournalGoes) {
    replaceFile(path(".sta"), std::string(1000, 'a'));
    replaceFile(path(".sch"), std::string(100, 'b'));
    CLeagueTransaction tx(dir.path(), "x");
    tx.write(path(".sta"), 10, "XY");
    tx.image(path(".sta"))[900] = 'Z';
    tx.replace(path(".sch"), "short");
    tx.write(path(".lge"), 3, "new");
    EXPECT_EQ(tx.image(path(".sta")).substr(10, 2), "XY");  // reads see the transaction's own changes
    EXPECT_EQ(readAll(path(".sta")), std::string(1000, 'a'));
    tx.commit();

    std::string sta(1000, 'a');
    sta.replace(10, 2, "XY");
    sta[900] = 'Z';
    EXPECT_EQ(readAll(path(".sta")), sta);
    EXPECT_EQ(readAll(path(".sch")), "short");
    EXPECT_EQ(readAll(path(".lge")), std::string(3, '\0') + "new");
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"x.lge", "x.lock", "x.sch", "x.sta"}));
}

TEST_F(LeagueTransactionTest, ATransactionNotCommittedChangesNothing) {
    replaceFile(path(".sta"), "before");
    {
        CLeagueTransaction tx(dir.path(), "x");
        tx.replace(path(".sta"), "after");
    }
    EXPECT_EQ(readAll(path(".sta")), "before");
}

// Written in place: the file's mode and a symlink's target stay.
TEST_F(LeagueTransactionTest, AFileKeepsItsModeAndALinkItsTarget) {
    test::CTempDir elsewhere;
    replaceFile(elsewhere.file("real.sta"), std::string(50, 'a'));
    ::chmod(elsewhere.file("real.sta").c_str(), 0600);
    std::filesystem::create_symlink(elsewhere.file("real.sta"), path(".sta"));
    CLeagueTransaction tx(dir.path(), "x");
    tx.write(path(".sta"), 0, "b");
    tx.commit();

    EXPECT_TRUE(std::filesystem::is_symlink(path(".sta")));
    EXPECT_EQ(readAll(elsewhere.file("real.sta")), "b" + std::string(49, 'a'));
    struct stat info {};
    ::stat(elsewhere.file("real.sta").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(LeagueTransactionTest, OpeningDropsADamagedJournalAndLeftoverTemporaries) {
    replaceFile(path(".sta"), "kept");
    replaceFile(path(".jnl"), "BRELLION-JOURNAL-1\ncut short");
    replaceFile(dir.file("x.sta.tmp-a1B2c3"), "left by a killed run");
    replaceFile(dir.file("y.sta.tmp-a1B2c3"), "another league's");
    recoverLeague(dir.path(), "x");
    EXPECT_EQ(readAll(path(".sta")), "kept");
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"x.lock", "x.sta", "y.sta.tmp-a1B2c3"}));
}

// A child process holds the league as another program would.
class CLockHolder {
public:
    explicit CLockHolder(const std::string& folder) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        child = ::fork();
        if (child == 0) {
            CLeagueWriteLock lock(folder, "x");
            ::write(ready[1], "r", 1);
            ::pause();
            ::_exit(0);
        }
        char byte = 0;
        ::read(ready[0], &byte, 1);
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~CLockHolder() { kill(); }

    void kill() {
        if (child <= 0) return;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        child = -1;
    }

private:
    pid_t child = -1;
};

TEST_F(LeagueTransactionTest, ASecondWriterIsRefusedUntilTheFirstDies) {
    replaceFile(path(".sta"), "before");
    CLockHolder other(dir.path());
    EXPECT_THROW_MSG(CLeagueTransaction(dir.path(), "x"), CLeagueInUse,
                     "The league \"x\" is in use by another program");
    other.kill();
    CLeagueTransaction tx(dir.path(), "x");
    tx.replace(path(".sta"), "after");
    tx.commit();
    EXPECT_EQ(readAll(path(".sta")), "after");
}

// The season run's hold and the transactions inside it are one writer.
TEST_F(LeagueTransactionTest, HoldsOfOneProcessDoNotCollide) {
    CLeagueWriteLock run(dir.path(), "x", ELockWait::Fail, true);
    CLeagueReadLock reading(dir.path(), "x");
    EXPECT_EQ(leagueSync(dir.path(), "x"), ELeagueSync::Groups);
    CLeagueTransaction tx(dir.path(), "x");
    tx.replace(path(".sta"), "in the run");
    tx.commit();
    EXPECT_EQ(readAll(path(".sta")), "in the run");
}

// Under a hold the league's files are read once: a change behind the process's
// back (which the lock keeps other programs from making) is not seen until the
// hold ends, while every write of the process itself is seen at once.
TEST_F(LeagueTransactionTest, UnderAHoldReadsComeFromMemoryAndFollowTheProcessOwnWrites) {
    auto writeBehindTheBack = [](const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    replaceFile(path(".sta"), "first");
    {
        CLeagueReadLock reading(dir.path(), "x");
        EXPECT_EQ(readAll(path(".sta")), "first");
        writeBehindTheBack(path(".sta"), "behind");
        EXPECT_EQ(readAll(path(".sta")), "first");
        EXPECT_EQ(readAll(path(".sta"), 3), "fir");
    }
    EXPECT_EQ(readAll(path(".sta")), "behind");

    CLeagueWriteLock run(dir.path(), "x", ELockWait::Fail, true);
    EXPECT_EQ(readAll(path(".sta")), "behind");
    {
        CLeagueTransaction tx(dir.path(), "x");
        tx.write(path(".sta"), 0, "B");
        tx.write(path(".sch"), 2, "new");
        tx.commit();
    }
    EXPECT_EQ(readAll(path(".sta")), "Behind");
    EXPECT_EQ(readAll(path(".sch")), std::string(2, '\0') + "new");
    replaceFile(path(".sta"), "replaced");
    EXPECT_EQ(readAll(path(".sta")), "replaced");
    removeFile(path(".sta"));
    EXPECT_THROW(readAll(path(".sta")), CFileError);
}

}  // namespace
}  // namespace brellion
