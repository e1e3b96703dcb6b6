#include "data/Archive.h"
#include "data/LeagueFiles.h"
#include "data/LeagueLock.h"
#include "data/LeagueTransaction.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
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
#include <functional>
#include <future>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <dirent.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// A change of the league killed or failing at any write step leaves the league
// exactly as before or exactly as after, and the files always agree.
namespace brellion {
namespace {

// The journal is left out on purpose; tests look for it separately.
const char* const kExtensions[] = {".dta", ".lge", ".sch", ".sta"};

using CLeagueFiles = std::map<std::string, std::string>;

CLeagueFiles snapshot(const std::string& folder) {
    CLeagueFiles files;
    for (const char* extension : kExtensions) files[extension] = readAll(folder + "demo" + extension);
    return files;
}

// Puts back only the four data files. A leftover journal is not removed, so a reading command has
// to settle it before the next restore.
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

int gamesPlayed(const std::string& folder) {
    const CScheduleGrid grid = readScheduleGrid(folder, "demo");
    int played = 0;
    for (int m = 0; m < kSeasonMonths; ++m)
        for (int d = 0; d < kDays; ++d)
            for (const CScheduleSlot& slot : grid.slots[m][d]) played += slot.played() ? 1 : 0;
    return played;
}

// One step of what the journal code wrote, as BRELLION_WRITE_LOG records it.
struct CWriteStep {
    char op = 0;  // W(rite), T(runcate), U(nlink); C: a change committed, D: the changes so far on disk;
                  // A: an operation of the archive, E: the archive's operations so far committed
    std::string path;
    long long offset = 0;
    std::string bytes;
};

std::vector<CWriteStep> readWriteLog(const std::string& file) {
    const std::string log = readAll(file);
    std::vector<CWriteStep> steps;
    std::size_t at = 0;
    while (at < log.size()) {
        const std::size_t end = log.find('\n', at);
        std::istringstream header(log.substr(at, end - at));
        at = end + 1;
        CWriteStep step;
        std::size_t size = 0;
        header >> step.op >> step.path >> step.offset >> size;
        step.bytes = log.substr(at, size);
        at += size;
        steps.push_back(std::move(step));
    }
    return steps;
}

// The disk's files by path, as the writes so far left them.
using CDiskImage = std::map<std::string, std::string>;

void replay(CDiskImage& disk, const CWriteStep& step) {
    if (step.op == 'U') disk.erase(step.path);
    if (step.op != 'W' && step.op != 'T') return;
    std::string& bytes = disk[step.path];
    const auto offset = static_cast<std::size_t>(step.offset);
    if (step.op == 'T') return bytes.resize(offset, '\0');
    if (bytes.size() < offset + step.bytes.size()) bytes.resize(offset + step.bytes.size(), '\0');
    bytes.replace(offset, step.bytes.size(), step.bytes);
}

void expectFilesAgree(const std::string& folder) {
    EXPECT_EQ(test::filesDisagreement(folder, "demo"), "");
    EXPECT_EQ(test::archiveDisagreement(folder, "demo"), "");
}

class LeagueTransactionsTest : public ::testing::Test {
protected:
    test::CTempDir folder;
    CLeagueFiles before;
    std::string archiveBefore;

    void SetUp() override {
        ASSERT_EQ(run("make-demo").exitCode, 0);
        ASSERT_EQ(run("--seed 5 season --games 3").exitCode, 0);
        takeBefore();
    }

    std::string withLeague(const std::string& arguments) const {
        return "--home " + test::shellQuote(folder.path()) + " --data " + test::shellQuote(folder.path()) +
               " --league demo " + arguments;
    }

    test::CCliRun run(const std::string& arguments) { return test::runCli(withLeague(arguments)); }

    // The league's files and its archive as they are now: what restoreBefore() brings back.
    void takeBefore() {
        before = snapshot(folder.path());
        archiveBefore = readAll(folder.file("demo.db"));
    }

    void restoreBefore() {
        restore(folder.path(), before);
        replaceFile(folder.file("demo.db"), archiveBefore);
    }

    // The command with a test hook of the journal code set for it alone.
    test::CCliRun runWith(const char* hook, int step, const std::string& arguments) {
        ::setenv(hook, std::to_string(step).c_str(), 1);
        // The child process inherits the hook, which is removed right after so that later commands
        // run normally.
        test::CCliRun result = run(arguments);
        ::unsetenv(hook);
        return result;
    }

    CLeagueFiles afterClean(const std::string& change) {
        EXPECT_EQ(run(change).exitCode, 0);
        CLeagueFiles after = snapshot(folder.path());
        restoreBefore();
        return after;
    }

    // Kills the change before each of its write steps in turn, then runs a
    // reading command; the league must be the one before or the one after.
    void killAtEveryStep(const std::string& change) {
        std::vector<int> steps(199);
        std::iota(steps.begin(), steps.end(), 1);
        killAtSteps(change, steps);
    }

    // The same before each of `steps` (ascending, up to the change's end), and
    // `agrees` holds of the league (told whether it is the one after).
    void killAtSteps(const std::string& change, const std::vector<int>& steps,
                     const std::function<void(bool after)>& agrees = {}) {
        const CLeagueFiles after = afterClean(change);
        ASSERT_NE(after, before);
        int asBefore = 0, asAfter = 0;
        for (const int step : steps) {
            restoreBefore();
            const test::CCliRun killed = runWith("BRELLION_KILL_AT_WRITE", step, change);
            if (killed.exitCode == 0) break;
            ASSERT_EQ(run("standings").exitCode, 0);
            const CLeagueFiles now = snapshot(folder.path());
            ASSERT_TRUE(now == before || now == after) << "killed before write step " << step;
            ++(now == before ? asBefore : asAfter);
            expectFilesAgree(folder.path());
            if (agrees) agrees(now == after);
        }
        EXPECT_GE(asBefore, 2);  // within the journal
        EXPECT_GE(asAfter, 2);   // once it was complete
        EXPECT_FALSE(fileExists(folder.file("demo.jnl")));
    }

    // The number of write steps the change takes (the first kill it outlives, less one).
    int writeSteps(const std::string& change) {
        int low = 1, high = 1;
        const auto outlives = [&](int step) {
            restoreBefore();
            return runWith("BRELLION_KILL_AT_WRITE", step, change).exitCode == 0;
        };
        while (!outlives(high)) low = high, high *= 2;
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            (outlives(middle) ? high : low) = middle;
        }
        restoreBefore();
        return low;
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
    takeBefore();
    killAtEveryStep("--seed 9 season --games 1");
}

// The archive keeps the finished season exactly when the files start the next
// (a short season without playoffs: a write step for each changed region).
TEST_F(LeagueTransactionsTest, ANewSeasonKilledAtAnyWriteIsWholeOrAbsent) {
    ASSERT_EQ(run("reset --yes").exitCode, 0);
    ASSERT_EQ(run("schedule make --games 1").exitCode, 0);
    ASSERT_EQ(run("--seed 5 season --to-end").exitCode, 0);
    takeBefore();
    // Its thousand region writes into the files are alike: every step of the
    // journal, a sample of those, and every step from the files' flush on, the
    // archive's commit among them.
    const int last = writeSteps("new-season");
    std::vector<int> steps;
    for (int step = 1; step <= last; ++step)
        if (step <= 24 || step % 50 == 0 || step > last - 24) steps.push_back(step);
    killAtSteps("new-season", steps, [this](bool after) {
        const CArchive archive(folder.file("demo.db"));
        EXPECT_EQ(archive.finishedSeasons().size(), after ? 1u : 0u);
        EXPECT_EQ(archive.currentSeason(), after ? 2 : 1);
    });
}

// The first steps of a one-game run: the journal's two writes, its flush, the folder's.
TEST_F(LeagueTransactionsTest, AFaultBeforeTheJournalIsSafeRefusesTheChange) {
    const CLeagueFiles after = afterClean("--seed 9 season --games 1");
    const std::string journal = folder.file("demo.jnl");
    const struct {
        int step;
        std::string error;
    } cases[] = {
        {1, "Cannot write " + journal + ": No space left on device"},
        {2, "Cannot write " + journal + ": No space left on device"},
        {3, "Cannot write " + journal + ": Input/output error"},
        {4, "Cannot flush the folder " + folder.path() + ": Input/output error"},
    };
    for (const auto& [step, error] : cases) {
        restoreBefore();
        const test::CCliRun failed = runWith("BRELLION_FAIL_AT_WRITE", step, "--seed 9 season --games 1");
        EXPECT_EQ(failed.exitCode, 2);
        EXPECT_EQ(failed.out, "");
        EXPECT_EQ(failed.err, "brellion-cli: " + error + "\n");
        EXPECT_FALSE(fileExists(journal));
        EXPECT_TRUE(snapshot(folder.path()) == before) << "step " << step;
        ASSERT_EQ(run("--seed 9 season --games 1").exitCode, 0);
        EXPECT_TRUE(snapshot(folder.path()) == after) << "step " << step;
    }
}

// Each write or flush step failing in turn: what the command says is what the
// league is once opened again. Refused, it is as before; past the journal's
// flush the change is saved and the next open completes it.
TEST_F(LeagueTransactionsTest, EveryFaultIsReportedAsWhatItDid) {
    for (const std::string change : {"--seed 9 season --games 1", "reset --yes"}) {
        const CLeagueFiles after = afterClean(change);
        const std::string saved = "; the change is saved in " + folder.file("demo.jnl") +
                                  " and will be completed when the league is next opened\n";
        int refused = 0, completed = 0;
        for (int step = 1; step < 400; ++step) {
            restoreBefore();
            const test::CCliRun failed = runWith("BRELLION_FAIL_AT_WRITE", step, change);
            if (failed.exitCode == 0) break;
            EXPECT_EQ(failed.exitCode, 2);
            EXPECT_TRUE(failed.err.starts_with("brellion-cli: Cannot ")) << failed.err;
            const bool isSaved = failed.err.ends_with(saved);
            ASSERT_EQ(run("standings").exitCode, 0);
            EXPECT_TRUE(snapshot(folder.path()) == (isSaved ? after : before))
                << change << ", failed at step " << step << ": " << failed.err;
            ++(isSaved ? completed : refused);
        }
        EXPECT_EQ(refused, 4) << change;
        EXPECT_GE(completed, 4) << change;  // a write of each file, their flushes, the mark, the removal
        restoreBefore();
    }
}

// A power cut during a season run keeps the writes made up to some instant and
// drops the rest. At every such instant, once the league is opened it is whole
// (the schedule's results agree with the statistics) and has every game of the
// groups flushed by then. In memory where the system has it: the recoveries'
// flushes would otherwise take most of the time.
TEST_F(LeagueTransactionsTest, APowerCutDuringASeasonRunLosesAtMostTheLastGroup) {
    test::CTempDir memory("/dev/shm/");
    const std::string league = memory.path();
    restore(league, before);
    replaceFile(league + "demo.db", archiveBefore);
    const int playedBefore = gamesPlayed(league);
    const std::string log = memory.file("writes.log");
    ::setenv("BRELLION_WRITE_LOG", log.c_str(), 1);
    const test::CCliRun season = test::runCli("--home " + test::shellQuote(league) + " --data " +
                                              test::shellQuote(league) + " --league demo --seed 9 season --games 270");
    ::unsetenv("BRELLION_WRITE_LOG");
    ASSERT_EQ(season.exitCode, 0) << season.err;
    ASSERT_EQ(gamesPlayed(league), playedBefore + 270);
    const CLeagueFiles after = snapshot(league);
    const std::vector<CWriteStep> steps = readWriteLog(log);

    CDiskImage disk;
    for (const auto& [extension, bytes] : before) disk[league + "demo" + extension] = bytes;
    const std::string journal = league + "demo.jnl";
    int committed = 0, durable = 0, groups = 0;
    // The archive is SQLite's to keep whole: a power cut leaves it with what its commits wrote.
    std::vector<std::string> archiving, archived;
    std::string archiveImage = archiveBefore;
    std::size_t archivedInImage = 0;
    for (std::size_t cut = 0; cut <= steps.size(); ++cut) {
        if (cut > 0) {
            replay(disk, steps[cut - 1]);
            if (steps[cut - 1].op == 'A') archiving.push_back(steps[cut - 1].bytes);
            if (steps[cut - 1].op == 'E') {
                archived.insert(archived.end(), archiving.begin(), archiving.end());
                archiving.clear();
            }
            committed += steps[cut - 1].op == 'C' ? 1 : 0;
            if (steps[cut - 1].op == 'D') {
                durable = committed;
                ++groups;
            }
        }
        for (const auto& [path, bytes] : disk) replaceFile(path, bytes);
        if (!disk.count(journal)) ::unlink(journal.c_str());
        if (archived.size() != archivedInImage) {
            replaceFile(league + "demo.db", archiveBefore);
            applyArchiveOperations(league + "demo.db", archived, false);
            archiveImage = readAll(league + "demo.db");
            archivedInImage = archived.size();
        }
        replaceFile(league + "demo.db", archiveImage);
        recoverLeague(league, "demo");
        const int played = gamesPlayed(league) - playedBefore;
        ASSERT_GE(played, durable) << "power cut before write " << cut;
        // The change being journaled may be whole on disk just before it counts.
        ASSERT_LE(played, committed + 1) << "power cut before write " << cut;
        expectFilesAgree(league);
        if (::testing::Test::HasFailure()) FAIL() << "power cut before write " << cut;
    }
    EXPECT_EQ(committed, 270);
    EXPECT_GE(groups, 2);
    EXPECT_TRUE(snapshot(league) == after);
}

// A journal applied, whose removal a power cut undid, reappears after later
// games: it is dropped, never applied over them.
TEST_F(LeagueTransactionsTest, AStaleJournalIsNotAppliedOverNewerFiles) {
    std::string stale;
    for (int step = 1; step < 200 && stale.empty(); ++step) {
        restoreBefore();
        if (runWith("BRELLION_KILL_AT_WRITE", step, "--seed 9 season --games 1").exitCode == 0) break;
        if (fileExists(folder.file("demo.jnl")) && readAll(folder.file("demo.jnl")).starts_with("BRELLION-APPLIED"))
            stale = readAll(folder.file("demo.jnl"));
    }
    ASSERT_FALSE(stale.empty());
    ASSERT_EQ(run("--seed 10 season --games 2").exitCode, 0);
    const CLeagueFiles newer = snapshot(folder.path());
    replaceFile(folder.file("demo.jnl"), stale);
    ASSERT_EQ(run("standings").exitCode, 0);
    EXPECT_TRUE(snapshot(folder.path()) == newer);
    EXPECT_FALSE(fileExists(folder.file("demo.jnl")));
    expectFilesAgree(folder.path());
}

// A reader in a folder it may not write, with the complete journal of a killed
// writer there, reads the league as the journal leaves it and changes nothing.
TEST_F(LeagueTransactionsTest, AReaderOfAReadOnlyFolderSeesTheLeagueAsALeftoverJournalLeavesIt) {
    const char* const readers[] = {"standings", "playoffs", "leaders", "team-schedule 76ers", "players"};
    for (const char* change : {"--seed 9 season --games 1", "start-playoffs --yes"}) {
        ASSERT_EQ(run(change).exitCode, 0);
        std::map<std::string, std::string> expected;
        for (const char* reader : readers) expected[reader] = run(reader).out;
        restoreBefore();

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
        restoreBefore();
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
        restoreBefore();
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
        // The child never releases the lock by itself; SIGKILL runs no destructor, so only the
        // system can free it.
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
    // The writer has been waited for, so its process is gone and the lock with it; without that
    // wait this command could still be refused.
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
// and leaves no file behind, not even the lock file made for it.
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
        EXPECT_EQ(disk.fileNames(), std::vector<std::string>{}) << c.command;
    }
    CSmallDisk roomy("4m");
    const test::CCliRun imported = test::runCli("--home " + test::shellQuote(home.path()) + " --data " +
                                                test::shellQuote(roomy.folder.path()) + " --league mine " +
                                                cases[0].command);
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
}

}  // namespace
}  // namespace brellion
