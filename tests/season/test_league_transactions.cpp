#include "data/LeagueFiles.h"
#include "data/LeagueLock.h"
#include "data/file_io.h"
#include "fixtures/SeasonCsv.h"
#include "support/LeagueChecks.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <dirent.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// A change of the league killed or failing at any write step leaves the league
// exactly as before or exactly as after, and the files always agree.
namespace brellion {
namespace {

const char* const kExtensions[] = {".dta", ".lge", ".sch", ".sta"};

using CLeagueFiles = std::map<std::string, std::string>;

CLeagueFiles snapshot(const std::string& folder) {
    CLeagueFiles files;
    for (const char* extension : kExtensions) files[extension] = readAll(folder + "demo" + extension);
    return files;
}

void restore(const std::string& folder, const CLeagueFiles& files) {
    for (const auto& [extension, bytes] : files) replaceFile(folder + "demo" + extension, bytes);
}

// A season file of two teams for import-season.
void writeSeasonFile(const std::string& path) {
    std::vector<test::CCsvPlayer> players = test::teamOf("BOS", 8);
    const std::vector<test::CCsvPlayer> lakers = test::teamOf("LAL", 8);
    players.insert(players.end(), lakers.begin(), lakers.end());
    replaceFile(path, test::nbaComFile(players));
}

void expectFilesAgree(const std::string& folder) { EXPECT_EQ(test::filesDisagreement(folder, "demo"), ""); }

class LeagueTransactionsTest : public ::testing::Test {
protected:
    test::CTempDir folder;
    CLeagueFiles before;

    void SetUp() override {
        ASSERT_EQ(run("make-demo").exitCode, 0);
        ASSERT_EQ(run("--seed 5 season --games 3").exitCode, 0);
        before = snapshot(folder.path());
    }

    std::string withLeague(const std::string& arguments) const {
        return "--home " + test::shellQuote(folder.path()) + " --data " + test::shellQuote(folder.path()) +
               " --league demo " + arguments;
    }

    test::CCliRun run(const std::string& arguments) { return test::runCli(withLeague(arguments)); }

    // The command with a test hook of the journal code set for it alone.
    test::CCliRun runWith(const char* hook, int step, const std::string& arguments) {
        ::setenv(hook, std::to_string(step).c_str(), 1);
        test::CCliRun result = run(arguments);
        ::unsetenv(hook);
        return result;
    }

    CLeagueFiles afterClean(const std::string& change) {
        EXPECT_EQ(run(change).exitCode, 0);
        CLeagueFiles after = snapshot(folder.path());
        restore(folder.path(), before);
        return after;
    }

    // Kills the change before each of its write steps in turn, then runs a
    // reading command; the league must be the one before or the one after.
    void killAtEveryStep(const std::string& change) {
        const CLeagueFiles after = afterClean(change);
        ASSERT_NE(after, before);
        int asBefore = 0, asAfter = 0;
        for (int step = 1; step < 200; ++step) {
            restore(folder.path(), before);
            const test::CCliRun killed = runWith("BRELLION_KILL_AT_WRITE", step, change);
            if (killed.exitCode == 0) break;
            ASSERT_EQ(run("standings").exitCode, 0);
            const CLeagueFiles now = snapshot(folder.path());
            ASSERT_TRUE(now == before || now == after) << "killed before write step " << step;
            ++(now == before ? asBefore : asAfter);
            expectFilesAgree(folder.path());
        }
        EXPECT_GE(asBefore, 2);  // within the journal
        EXPECT_GE(asAfter, 2);   // once it was complete
        EXPECT_FALSE(fileExists(folder.file("demo.jnl")));
    }
};

TEST_F(LeagueTransactionsTest, AGameEndKilledAtAnyWriteIsWholeOrAbsent) {
    expectFilesAgree(folder.path());
    killAtEveryStep("--seed 9 season --games 1");
}

TEST_F(LeagueTransactionsTest, AResetKilledAtAnyWriteIsWholeOrAbsent) { killAtEveryStep("reset --yes"); }

TEST_F(LeagueTransactionsTest, StartingThePlayoffsKilledAtAnyWriteIsWholeOrAbsent) {
    killAtEveryStep("start-playoffs --yes");
}

TEST_F(LeagueTransactionsTest, APlayoffGameEndKilledAtAnyWriteIsWholeOrAbsent) {
    ASSERT_EQ(run("start-playoffs --yes").exitCode, 0);
    before = snapshot(folder.path());
    killAtEveryStep("--seed 9 season --games 1");
}

TEST_F(LeagueTransactionsTest, AFullDiskRefusesTheChangeAndARetryFinishesIt) {
    const CLeagueFiles after = afterClean("--seed 9 season --games 1");

    const test::CCliRun journalFull = runWith("BRELLION_FAIL_AT_WRITE", 1, "--seed 9 season --games 1");
    EXPECT_EQ(journalFull.exitCode, 2);
    EXPECT_EQ(journalFull.err,
              "brellion-cli: Cannot write " + folder.file("demo.jnl") + ": No space left on device\n");
    EXPECT_EQ(snapshot(folder.path()), before);
    EXPECT_FALSE(fileExists(folder.file("demo.jnl")));

    // Past the journal, the change is finished by the next command.
    const test::CCliRun applyFailed = runWith("BRELLION_FAIL_AT_WRITE", 3, "--seed 9 season --games 1");
    EXPECT_EQ(applyFailed.exitCode, 2);
    EXPECT_NE(applyFailed.err.find(": No space left on device\n"), std::string::npos);
    ASSERT_EQ(run("standings").exitCode, 0);
    EXPECT_EQ(snapshot(folder.path()), after);
}

// A reader in a folder it may not write, with the complete journal of a killed
// writer there, reads the league as the journal leaves it and changes nothing.
TEST_F(LeagueTransactionsTest, AReaderOfAReadOnlyFolderSeesTheLeagueAsALeftoverJournalLeavesIt) {
    const char* const readers[] = {"standings", "playoffs", "leaders", "team-schedule 76ers", "players"};
    for (const char* change : {"--seed 9 season --games 1", "start-playoffs --yes"}) {
        ASSERT_EQ(run(change).exitCode, 0);
        std::map<std::string, std::string> expected;
        for (const char* reader : readers) expected[reader] = run(reader).out;
        restore(folder.path(), before);

        // Killed once its journal is complete, before the first write into a file.
        ASSERT_NE(runWith("BRELLION_KILL_AT_WRITE", 3, change).exitCode, 0);
        ASSERT_TRUE(fileExists(folder.file("demo.jnl")));
        ::chmod(folder.path().c_str(), 0555);
        for (const char* reader : readers) {
            const test::CCliRun read = test::runCliUnprivileged(withLeague(reader));
            EXPECT_EQ(read.err, "") << change << ", " << reader;
            EXPECT_EQ(read.out, expected[reader]) << change << ", " << reader;
        }
        ::chmod(folder.path().c_str(), 0755);
        EXPECT_EQ(snapshot(folder.path()), before);
        EXPECT_TRUE(fileExists(folder.file("demo.jnl")));
        ASSERT_EQ(run("standings").exitCode, 0);  // a writer may settle it
        restore(folder.path(), before);
    }
}

// A missing statistics or roster file reads as a blank one, and reading leaves it missing.
TEST_F(LeagueTransactionsTest, ReadersCreateNoMissingFile) {
    const char* const readers[] = {"leaders",          "stats simulated 76ers", "stats actual 76ers",
                                   "export simulated", "export leaders",        "export players"};
    const std::map<std::string, std::size_t> blankSizes = {{"demo.sta", 288000}, {"demo.dta", 144000}};
    for (const auto& [file, size] : blankSizes) {
        for (const char* reader : readers) {
            replaceFile(folder.file(file), std::string(size, '\0'));
            const test::CCliRun blank = run(reader);
            removeFile(folder.file(file));
            const test::CCliRun missing = run(reader);
            EXPECT_FALSE(fileExists(folder.file(file))) << reader << " created " << file;
            EXPECT_EQ(missing.exitCode, blank.exitCode) << reader << " without " << file << ": " << missing.err;
            EXPECT_EQ(missing.out, blank.out) << reader << " without " << file;
        }
        restore(folder.path(), before);
    }
}

TEST_F(LeagueTransactionsTest, ASecondWriterIsRefusedOrWaitsAndReadersGoOn) {
    {
        CLeagueWriteLock otherProgram(folder.path(), "demo");
        const test::CCliRun refused = run("--seed 9 season --games 1");
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.err, "brellion-cli: The league \"demo\" is in use by another program\n");
        EXPECT_EQ(run("reset --yes").exitCode, 2);
        EXPECT_EQ(run("standings").exitCode, 0);
        EXPECT_EQ(snapshot(folder.path()), before);
    }

    // The hold is let go only once the waiting writer is seen queued behind it. The
    // run is declared first so that a failure lets the hold go before the run is awaited.
    std::future<test::CCliRun> waiting;
    std::optional<CLeagueWriteLock> otherProgram(std::in_place, folder.path(), "demo");
    waiting = std::async(std::launch::async, [this] { return run("--wait --seed 9 season --games 1"); });
    while (!test::someoneWaitsFor(brellion::CLeagueFiles(folder.path(), "demo").lock())) {
        if (waiting.wait_for(std::chrono::milliseconds(10)) == std::future_status::ready)
            FAIL() << "finished without waiting: " << waiting.get().err;
    }
    otherProgram.reset();
    const test::CCliRun waited = waiting.get();
    EXPECT_EQ(waited.exitCode, 0) << waited.err;
    EXPECT_NE(snapshot(folder.path()), before);
    expectFilesAgree(folder.path());
}

// Every command that may write takes the writer's lock before it reads: refused
// while another program writes, or with --wait queued until it is done.
TEST_F(LeagueTransactionsTest, EveryWritingCommandIsRefusedOrWaitsForAnotherWriter) {
    ASSERT_EQ(run("reset --yes").exitCode, 0);
    ASSERT_EQ(run("--json league > " + test::shellQuote(folder.file("league.json"))).exitCode, 0);
    writeSeasonFile(folder.file("season.csv"));
    const std::string writingCommands[] = {
        "trade 76ers --give 'Zane Inglridge' Celtics --get 'Otis Jarvover' --control 76ers=Play "
        "--control Celtics=Play --yes",
        "release 76ers 'Adrian Cromack' --control 76ers=Play",
        "sign 76ers 'Grady Tarbard' --control 76ers=Play",
        "edit-player free-agents 2 --name Waiter",
        "reset-rosters --yes",
        "draft --all-players",
        "schedule make --games 10",
        "--seed 9 season --games 1",
        "reset --yes",
        "league-setup --overwrite " + test::shellQuote(folder.file("league.json")),
        "make-demo --force",
        "import-season --force " + test::shellQuote(folder.file("season.csv")),
    };
    const std::string lock = brellion::CLeagueFiles(folder.path(), "demo").lock();
    for (const std::string& command : writingCommands) {
        std::optional<CLeagueWriteLock> otherProgram(std::in_place, folder.path(), "demo");
        const test::CCliRun refused = run(command);
        EXPECT_EQ(refused.err, "brellion-cli: The league \"demo\" is in use by another program\n") << command;
        std::future<test::CCliRun> waiting =
            std::async(std::launch::async, [this, &command] { return run("--wait " + command); });
        bool finishedWithoutWaiting = false;
        while (!finishedWithoutWaiting && !test::someoneWaitsFor(lock))
            finishedWithoutWaiting = waiting.wait_for(std::chrono::milliseconds(10)) == std::future_status::ready;
        otherProgram.reset();
        const test::CCliRun waited = waiting.get();
        EXPECT_FALSE(finishedWithoutWaiting) << command;
        EXPECT_TRUE(refused.exitCode == 2 && waited.exitCode == 0) << command << ": " << waited.err;
    }
}

TEST_F(LeagueTransactionsTest, AKilledWriterReleasesTheLeague) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        CLeagueWriteLock lock(folder.path(), "demo");
        ::write(ready[1], "r", 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(run("--seed 9 season --games 1").exitCode, 2);
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    EXPECT_EQ(run("--seed 9 season --games 1").exitCode, 0);
}

// A disk of `size` of its own (a tmpfs), when this process may mount one.
class CSmallDisk {
public:
    explicit CSmallDisk(const std::string& size)
        : mounted(::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0) {}
    ~CSmallDisk() {
        if (mounted) ::umount(folder.path().c_str());
    }
    CSmallDisk(const CSmallDisk&) = delete;
    CSmallDisk& operator=(const CSmallDisk&) = delete;

    test::CTempDir folder;
    const bool mounted;

    std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        DIR* dir = ::opendir(folder.path().c_str());
        while (const dirent* entry = dir ? ::readdir(dir) : nullptr)
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        if (dir) ::closedir(dir);
        return names;
    }
};

// A new league on a disk without room for it is refused before its journal,
// and leaves no file of its own behind (only the lock that any command takes).
TEST(NewLeagueOnAFullDiskTest, IsRefusedBeforeAnythingIsWritten) {
    test::CTempDir home;
    writeSeasonFile(home.file("season.csv"));
    const struct {
        const char* disk;
        std::string command;
    } cases[] = {
        {"512k", "import-season " + test::shellQuote(home.file("season.csv"))},
        {"256k", "league-setup " + test::shellQuote(std::string(BRELLION_SOURCE_DIR) + "/tests/fixtures/league_eight.json")},
    };
    for (const auto& c : cases) {
        CSmallDisk disk(c.disk);
        if (!disk.mounted) GTEST_SKIP() << "this process may not mount a small disk";
        const std::string arguments = "--home " + test::shellQuote(home.path()) + " --data " +
                                      test::shellQuote(disk.folder.path()) + " --league mine " + c.command;
        const test::CCliRun refused = test::runCli(arguments);
        EXPECT_EQ(refused.exitCode, 2) << c.command;
        EXPECT_EQ(refused.err, "brellion-cli: Cannot write " + disk.folder.file("mine.jnl") +
                                   ": No space left on device\n");
        EXPECT_EQ(disk.fileNames(), std::vector<std::string>{"mine.lock"}) << c.command;
    }
    CSmallDisk roomy("4m");
    const test::CCliRun imported = test::runCli("--home " + test::shellQuote(home.path()) + " --data " +
                                                test::shellQuote(roomy.folder.path()) + " --league mine " +
                                                cases[0].command);
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
}

}  // namespace
}  // namespace brellion
