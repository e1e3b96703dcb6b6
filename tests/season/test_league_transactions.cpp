#include "data/LeagueFiles.h"
#include "data/LeagueFile.h"
#include "data/LeagueLock.h"
#include "data/LeagueTransaction.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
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

// Whether a process is blocked on a lock of the file: the kernel lists each
// waiter after the lock it waits for, marked "->", with the file's inode.
bool someoneWaitsFor(const std::string& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) return false;
    const std::string inode = std::string(":").append(std::to_string(file.st_ino));
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        if (line.find(" -> ") == std::string::npos) continue;
        std::istringstream fields(line);
        for (std::string field; fields >> field;)
            if (field.size() > inode.size() && field.ends_with(inode)) return true;
    }
    return false;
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
    char op = 0;  // W(rite), T(runcate), U(nlink); C: a change committed, D: the changes so far on disk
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

int points(const CSimPlayer& line) { return 2 * line.fgMade + line.ftMade + 3 * line.threeMade; }

// Each team's totals and opponents' records against its played games and
// points in the season grid.
void expectFilesAgree(const std::string& folder) {
    CLeagueDef def;
    ASSERT_TRUE(readLeagueFile(folder, "demo", def));
    const CScheduleGrid grid = readScheduleGrid(folder, "demo");
    std::array<std::string, 32> names;
    for (int t = 0; t < 32; ++t) names[t] = def.teams[t].name;
    for (int team = 1; team <= def.teamCount; ++team) {
        int games = 0, scored = 0, allowed = 0;
        for (int m = 0; m < kSeasonMonths; ++m)
            for (int d = 0; d < kDays; ++d)
                for (const CScheduleSlot& slot : grid.slots[m][d]) {
                    if (!slot.played() || (slot.visitor() != team && slot.home() != team)) continue;
                    const bool visitor = slot.visitor() == team;
                    ++games;
                    scored += visitor ? slot.visitorScore() : slot.homeScore();
                    allowed += visitor ? slot.homeScore() : slot.visitorScore();
                }
        const CTeamStatistics stats = readTeamStatistics(folder + "demo.sta", team - 1, EStatHalf::Season);
        EXPECT_EQ(stats[31].games, games) << names[team - 1];
        EXPECT_EQ(points(stats[31]), scored) << names[team - 1];
        EXPECT_EQ(points(stats[32]), allowed) << names[team - 1];
    }
}

class LeagueTransactionsTest : public ::testing::Test {
protected:
    test::CTempDir folder;
    CLeagueFiles before;

    void SetUp() override {
        ASSERT_EQ(run("make-demo").exitCode, 0);
        ASSERT_EQ(run("--seed 5 season --games 3").exitCode, 0);
        before = snapshot(folder.path());
    }

    test::CCliRun run(const std::string& arguments) {
        return test::runCli("--home " + test::shellQuote(folder.path()) + " --data " +
                            test::shellQuote(folder.path()) + " --league demo " + arguments);
    }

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
        restore(folder.path(), before);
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
            restore(folder.path(), before);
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
        restore(folder.path(), before);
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
    for (std::size_t cut = 0; cut <= steps.size(); ++cut) {
        if (cut > 0) {
            replay(disk, steps[cut - 1]);
            committed += steps[cut - 1].op == 'C' ? 1 : 0;
            if (steps[cut - 1].op == 'D') {
                durable = committed;
                ++groups;
            }
        }
        for (const auto& [path, bytes] : disk) replaceFile(path, bytes);
        if (!disk.count(journal)) ::unlink(journal.c_str());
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
        restore(folder.path(), before);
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
    while (!someoneWaitsFor(brellion::CLeagueFiles(folder.path(), "demo").lock())) {
        if (waiting.wait_for(std::chrono::milliseconds(10)) == std::future_status::ready)
            FAIL() << "finished without waiting: " << waiting.get().err;
    }
    otherProgram.reset();
    const test::CCliRun waited = waiting.get();
    EXPECT_EQ(waited.exitCode, 0) << waited.err;
    EXPECT_NE(snapshot(folder.path()), before);
    expectFilesAgree(folder.path());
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

}  // namespace
}  // namespace brellion
