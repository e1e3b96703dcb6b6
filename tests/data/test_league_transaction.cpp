#include "data/Checksum.h"
#include "data/LeagueLock.h"
#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "support/ExpectThrowMsg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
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
        // Directory iteration has no defined order, so the names are sorted before they are
        // compared with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(LeagueTransactionTest, ChangesOfSeveralFilesLandTogetherAndTheJournalGoes) {
    replaceFile(path(".sta"), std::string(1000, 'a'));
    replaceFile(path(".sch"), std::string(100, 'b'));
    CLeagueTransaction tx(dir.path(), "x");
    tx.write(path(".sta"), 10, "XY");
    // image() gives access to the pending bytes themselves, so this assignment is part of the
    // commit just like the write above.
    tx.image(path(".sta"))[900] = 'Z';
    tx.replace(path(".sch"), "short");
    tx.write(path(".lge"), 3, "new");
    EXPECT_EQ(tx.image(path(".sta")).substr(10, 2), "XY");  // reads see the transaction's own changes
    // Up to the commit the file on disk keeps its old content.
    EXPECT_EQ(readAll(path(".sta")), std::string(1000, 'a'));
    tx.commit();

    std::string sta(1000, 'a');
    sta.replace(10, 2, "XY");
    sta[900] = 'Z';
    EXPECT_EQ(readAll(path(".sta")), sta);
    EXPECT_EQ(readAll(path(".sch")), "short");
    // The file didn't exist, so the gap before offset 3 is filled with zeros.
    EXPECT_EQ(readAll(path(".lge")), std::string(3, '\0') + "new");
    // The journal is gone after the commit, but the lock file stays.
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
    // The real file lies in another folder. Renaming a new file over the path would replace the
    // link and leave the target unchanged.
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
    // The journal has a header but no complete content, so recovery must discard it instead of
    // applying it.
    replaceFile(path(".jnl"), "BRELLION-JOURNAL-1\ncut short");
    replaceFile(dir.file("x.sta.tmp-a1B2c3"), "left by a killed run");
    // Cleanup goes by league name: files of league y in the same folder are not touched.
    replaceFile(dir.file("y.sta.tmp-a1B2c3"), "another league's");
    recoverLeague(dir.path(), "x");
    EXPECT_EQ(readAll(path(".sta")), "kept");
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"x.lock", "x.sta", "y.sta.tmp-a1B2c3"}));
}

// Journals as a writer would leave them, with sizes and offsets chosen freely.
struct CCraftedRegion {
    unsigned long long offset = 0;
    std::string bytes;
    unsigned long long declaredSize = ~0ull;  // the true size unless given
};

struct CCraftedFile {
    std::string extension;
    unsigned long long newSize = ~0ull;  // the size stays
    std::vector<CCraftedRegion> regions;
};

std::string number(unsigned long long value) {
    std::string out;
    for (int i = 0; i < 8; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
}

std::string craftedUnit(const std::vector<CCraftedFile>& files) {
    std::string body = number(files.size());
    for (const CCraftedFile& file : files) {
        body += number(file.extension.size()) + file.extension + number(file.newSize) + number(file.regions.size());
        for (const CCraftedRegion& region : file.regions)
            body += number(region.offset) +
                    number(region.declaredSize == ~0ull ? region.bytes.size() : region.declaredSize) + region.bytes;
    }
    CChecksum sum;
    sum.add(body.data(), body.size());
    return number(body.size()) + body + number(sum.result()) + "COMPLETE\n";
}

std::string craftedJournal(const std::vector<std::string>& units) {
    std::string journal = "BRELLION-JOURNAL-2\n";
    for (const std::string& unit : units) journal += unit;
    return journal;
}

// A journal with a valid checksum is still bounded by each file's layout
// (statistics 288000 bytes, league 4004, calibration 65536): one reaching past
// it is damaged and dropped, the league left as it was.
TEST_F(LeagueTransactionTest, AJournalIsAppliedOnlyWithinTheFilesLayouts) {
    const std::string fine = craftedUnit({{".sta", ~0ull, {{10, "XY"}}}});
    const struct {
        const char* name;
        std::string journal;
        bool applied;
    } cases[] = {
        {"within the layout", craftedJournal({fine}), true},
        {"the statistics at their largest", craftedJournal({craftedUnit({{".sta", 288000, {{287998, "XY"}}}})}), true},
        {"an offset of 2^40", craftedJournal({craftedUnit({{".sta", ~0ull, {{1ull << 40, "XY"}}}})}), false},
        {"a region past the statistics' end", craftedJournal({craftedUnit({{".sta", ~0ull, {{287999, "XY"}}}})}), false},
        {"a region past the league file's end", craftedJournal({craftedUnit({{".lge", ~0ull, {{4003, "XY"}}}})}), false},
        {"a size of 2^62", craftedJournal({craftedUnit({{".sta", 1ull << 62, {}}})}), false},
        {"statistics one byte too long", craftedJournal({craftedUnit({{".sta", 288001, {}}})}), false},
        {"a calibration setting too long", craftedJournal({craftedUnit({{".cal", 65537, {}}})}), false},
        {"a negative size", craftedJournal({craftedUnit({{".sta", ~0ull - 1, {}}})}), false},
        {"a region size of 2^62", craftedJournal({craftedUnit({{".sta", ~0ull, {{10, "XY", 1ull << 62}}}})}), false},
        {"another file", craftedJournal({craftedUnit({{".exe", ~0ull, {{0, "XY"}}}})}), false},
        {"a damaged change after a sound one",
         craftedJournal({fine, craftedUnit({{".sta", ~0ull, {{1ull << 40, "XY"}}}})}), false},
        {"a torn change after a sound one", craftedJournal({fine, fine.substr(0, fine.size() - 3)}), true},
    };
    for (const auto& [name, journal, applied] : cases) {
        replaceFile(path(".sta"), std::string(1000, 'a'));
        replaceFile(path(".lge"), std::string(10, 'b'));
        removeFile(path(".cal"));
        replaceFile(path(".jnl"), journal);
        recoverLeague(dir.path(), "x");
        const std::string sta = readAll(path(".sta"));
        EXPECT_FALSE(fileExists(path(".jnl"))) << name;
        EXPECT_EQ(readAll(path(".lge")), std::string(10, 'b')) << name;
        EXPECT_FALSE(fileExists(path(".cal"))) << name;
        if (applied) {
            EXPECT_TRUE(sta.substr(10, 2) == "XY" || sta.substr(287998, 2) == "XY") << name;
        } else {
            EXPECT_TRUE(sta == std::string(1000, 'a')) << name;
        }
    }
}

// A complete journal of the first format, as an earlier version left it, is
// applied; a damaged one is dropped.
TEST_F(LeagueTransactionTest, AJournalOfTheFirstFormatIsStillApplied) {
    const std::string unit = craftedUnit({{".sta", ~0ull, {{2, "XY"}}}});
    const std::string changes = unit.substr(8, unit.size() - 8 - 8 - 9);  // the body, without length and seal
    std::string journal = "BRELLION-JOURNAL-1\n" + changes;
    CChecksum sum;
    sum.add(journal.data(), journal.size());
    journal += number(sum.result()) + "COMPLETE\n";
    for (const bool damaged : {false, true}) {
        replaceFile(path(".sta"), "abcdef");
        std::string left = journal;
        if (damaged) left[25] ^= 1;
        replaceFile(path(".jnl"), left);
        recoverLeague(dir.path(), "x");
        EXPECT_EQ(readAll(path(".sta")), damaged ? "abcdef" : "abXYef") << damaged;
        EXPECT_FALSE(fileExists(path(".jnl"))) << damaged;
    }
}

// A journal marked applied is one whose removal a power cut undid: newer files stay.
TEST_F(LeagueTransactionTest, AJournalMarkedAppliedIsNeverAppliedAgain) {
    std::string journal = craftedJournal({craftedUnit({{".sta", ~0ull, {{0, "old"}}}})});
    journal.replace(0, 19, "BRELLION-APPLIED-2\n");
    replaceFile(path(".sta"), "newer");
    replaceFile(path(".jnl"), journal);
    recoverLeague(dir.path(), "x");
    EXPECT_EQ(readAll(path(".sta")), "newer");
    EXPECT_FALSE(fileExists(path(".jnl")));
}

// A child process holds the league as another program would.
class CLockHolder {
public:
    explicit CLockHolder(const std::string& folder) {
        // The child sends one byte through the pipe once it has the lock. The constructor waits
        // for that byte, so a test can't try the league before it is really held.
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        child = ::fork();
        // The child stays paused with the lock until it is killed. Neither SIGKILL nor _exit runs
        // destructors, so its copy of the fixture cleans up nothing that the parent still uses.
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
        // Needed for a second call from the destructor, and because kill() with -1 would signal
        // every process the user may signal.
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

// A lock file made for a league that was not made (a refused import or setup)
// goes with the last hold; one the process found, or of a league made, stays.
TEST_F(LeagueTransactionTest, ALockFileMadeForALeagueNotMadeGoesWithTheLastHold) {
    const std::string lock = path(".lock");
    {
        CLeagueWriteLock hold(dir.path(), "x");
        EXPECT_TRUE(fileExists(lock));
    }
    { CLeagueReadLock reading(dir.path(), "x"); }
    EXPECT_EQ(folderNames(), std::vector<std::string>{});
    {
        CLeagueWriteLock hold(dir.path(), "x");
        replaceFile(path(".lge"), "made");
    }
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"x.lge", "x.lock"}));
    removeFile(path(".lge"));
    { CLeagueWriteLock hold(dir.path(), "x"); }
    EXPECT_EQ(folderNames(), std::vector<std::string>{"x.lock"});
}

// Whether some process waits for a lock on the file with this inode.
bool lockAwaited(ino_t inode) {
    std::ifstream locks("/proc/locks");
    const std::string mark = ":" + std::to_string(inode) + " ";
    for (std::string line; std::getline(locks, line);)
        if (line.find("->") != std::string::npos && line.find(mark) != std::string::npos) return true;
    return false;
}

// The first writer of a league not made ends (and would remove its lock file)
// while a second waits: the second then holds the league alone, and a third
// is refused, not let in beside it on a new lock file.
TEST_F(LeagueTransactionTest, AWriterThatWaitedForALeagueNotMadeKeepsOthersOut) {
    int go[2];
    int held[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(held), 0);
    // Forked before this process holds anything: the child is another program.
    const pid_t child = ::fork();
    if (child == 0) {
        char byte = 0;
        ::read(go[0], &byte, 1);
        CLeagueWriteLock lock(dir.path(), "x", ELockWait::Wait);
        ::write(held[1], "h", 1);
        ::pause();
        ::_exit(0);
    }
    auto first = std::make_unique<CLeagueWriteLock>(dir.path(), "x");
    struct stat info {};
    ASSERT_EQ(::stat(path(".lock").c_str(), &info), 0);
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    for (int tries = 0; tries < 10000 && !lockAwaited(info.st_ino); ++tries) ::usleep(1000);
    first.reset();
    char byte = 0;
    ASSERT_EQ(::read(held[0], &byte, 1), 1);
    EXPECT_THROW_MSG(CLeagueWriteLock(dir.path(), "x"), CLeagueInUse, "The league \"x\" is in use by another program");
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    for (int fd : {go[0], go[1], held[0], held[1]}) ::close(fd);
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
    // Writes directly through a stream, so the copy in memory isn't told of the change. The
    // temporary stream closes at the end of the statement, which puts the bytes on disk.
    auto writeBehindTheBack = [](const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    replaceFile(path(".sta"), "first");
    {
        CLeagueReadLock reading(dir.path(), "x");
        EXPECT_EQ(readAll(path(".sta")), "first");
        writeBehindTheBack(path(".sta"), "behind");
        EXPECT_EQ(readAll(path(".sta")), "first");
        // A limited read is served from the same remembered bytes.
        EXPECT_EQ(readAll(path(".sta"), 3), "fir");
    }
    EXPECT_EQ(readAll(path(".sta")), "behind");

    CLeagueWriteLock run(dir.path(), "x", ELockWait::Fail, true);
    // This read loads the file into memory again, so the commit below has a remembered copy to
    // keep up to date.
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
    // Removing the file must also drop the remembered copy, or the read would still return
    // "replaced".
    EXPECT_THROW(readAll(path(".sta")), CFileError);
}

// Writes into a file kept in memory stage only their bytes: later ones win where
// they overlap, reads through the transaction see them, a dropped transaction
// leaves the kept image as it was, and what is committed reaches the file.
TEST_F(LeagueTransactionTest, WritesInPlaceOfAKeptFileLandAsTheyWereMade) {
    const auto onDisk = [this] {
        std::ifstream in(path(".sta"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::string after(200, 'a');
    replaceFile(path(".sta"), after);
    CLeagueWriteLock run(dir.path(), "x", ELockWait::Fail, true);
    EXPECT_EQ(readAll(path(".sta")), after);
    {
        CLeagueTransaction dropped(dir.path(), "x");
        dropped.write(path(".sta"), 5, "gone");
    }
    EXPECT_EQ(readAll(path(".sta")), after);

    CLeagueTransaction tx(dir.path(), "x");
    tx.write(path(".sta"), 10, "bcde");
    tx.write(path(".sta"), 12, "XYZ");  // over the end of the first
    tx.write(path(".sta"), 100, "zz");
    tx.write(path(".sta"), 100, "aa");  // back as it was
    tx.commit();
    after.replace(10, 5, "bcXYZ");
    EXPECT_EQ(readAll(path(".sta")), after);

    CLeagueTransaction grown(dir.path(), "x");
    grown.write(path(".sta"), 20, "in");
    grown.write(path(".sta"), 198, "end");  // past the end: the whole file is staged
    after.replace(20, 2, "in");
    after.replace(198, 2, "end");
    EXPECT_EQ(grown.image(path(".sta")), after);
    grown.commit();
    EXPECT_EQ(readAll(path(".sta")), after);
    closeLeagueGroup(dir.path(), "x");
    EXPECT_EQ(onDisk(), after);
}

}  // namespace
}  // namespace brellion
