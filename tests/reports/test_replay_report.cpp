/*
 * Checks the report that replays a league's real season many times and sets the real results
 * against the simulated range. The histogram tests pin down the arithmetic of percentiles and
 * ranks on small lists. The league tests build a replay league in a new folder each time, then
 * compare a single run with a season played from the same seed, reports made with different thread
 * counts, and the summary with a recount of its players. The report has to be computed before a
 * season is played in the same folder, because the season writes its results there.
 */
#include "data/LeagueFile.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "fixtures/ReplayLeague.h"
#include "reports/ReplayReport.h"
#include "season/SeasonRunner.h"
#include "season/standings.h"
#include "support/ExpectThrowMsg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace brellion {
namespace {

struct CHistogramCase {
    std::vector<int> values;
    // Values are counted from 0 to this one. Those outside are counted at the nearer end, so with
    // 10 here 99 counts as 10 and -3 as 0.
    int highest;
    int low;   // 10th percentile
    int high;  // 90th percentile
    int ranked;
    // Values below count in full and equal ones by half: for 5 among 1 to 10, (4 + 0.5) / 10 is 45
    // %. The ranked value itself is not pulled back to the highest one: 11 ranks at 100 %, where
    // 10 would give 95 %. Without runs the rank is 0.
    double rank;  // of `ranked`, in percent
};

class RunHistogram : public ::testing::TestWithParam<CHistogramCase> {};

TEST_P(RunHistogram, PercentilesAndTheRankOfAValue) {
    const CHistogramCase& c = GetParam();
    CRunHistogram histogram(c.highest);
    for (const int value : c.values) histogram.add(value);
    EXPECT_EQ(histogram.runs(), static_cast<int>(c.values.size()));
    // A percentile is the value at rank ceil(share * runs) in sorted order. Ten values give ranks
    // 1 and 9, so a single 10 after nine zeros does not reach the upper percentile.
    EXPECT_EQ(histogram.percentile(kLowPercentile), c.low);
    EXPECT_EQ(histogram.percentile(kHighPercentile), c.high);
    EXPECT_DOUBLE_EQ(histogram.rankOf(c.ranked), c.rank);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunHistogram,
    ::testing::Values(CHistogramCase{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 1, 9, 5, 45.0},  // 4 below, 1 level
                      CHistogramCase{{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 10, 1, 9, 11, 100.0},
                      CHistogramCase{{3, 3, 3, 3}, 10, 3, 3, 3, 50.0}, CHistogramCase{{3, 3, 3, 3}, 10, 3, 3, 2, 0.0},
                      CHistogramCase{{0, 0, 0, 0, 0, 0, 0, 0, 0, 10}, 10, 0, 0, 10, 95.0},
                      CHistogramCase{{4, 6}, 10, 4, 6, 5, 50.0},                  // rank ceil(0.2) = 1, ceil(1.8) = 2
                      CHistogramCase{{99, -3, 5}, 10, 0, 10, 10, 5.0 / 6 * 100},  // beyond the ends: the ends
                      CHistogramCase{{}, 10, 0, 0, 4, 0.0}));

TEST(RunHistogramMerge, TwoThreadsCountAsOne) {
    CRunHistogram one(20), a(20), b(20);
    // Odd v go to a and even v to b, 7 and 8 values. Together they hold 0 three times and 1 to 6
    // twice each, as one does, so 3 ranks at (7 + 1) / 15 in both. The counts are whole numbers,
    // which is why exact equality can be asked for.
    for (int v = 0; v < 15; ++v) {
        one.add(v % 7);
        (v % 2 ? a : b).add(v % 7);
    }
    a.merge(b);
    for (const double share : {0.1, 0.5, 0.9}) EXPECT_EQ(a.percentile(share), one.percentile(share));
    EXPECT_EQ(a.rankOf(3), one.rankOf(3));
}

class CReplayLeagueTest : public ::testing::Test {
protected:
    test::CTempDir folder;

    void SetUp() override { test::makeReplayLeague(folder.path(), "real"); }

    CReplayReport report(int runs, int threads, std::uint32_t seed) const {
        CRunOptions options;
        options.runs = runs;
        options.threads = threads;
        options.seed = seed;
        return computeReplayReport(folder.path(), "real", options);
    }

    // Joins the contents of the league's files in a fixed order, so that comparing two results
    // shows whether anything was written in between.
    std::string files() const {
        std::string all;
        for (const char* extension : {".lge", ".sch", ".sta", ".dta", ".rea", ".cal", ".asp"})
            all += readAll(folder.file(std::string("real") + extension));
        return all;
    }
};

// Rounds to whole tenths, 12.34 to 123, so that figures can be compared at the precision the
// report keeps.
int tenths(double value) { return static_cast<int>(std::lround(value * 10)); }

// One run of the report plays the season as the league itself plays it from
// opening day with the same seed, absences and all: its ranges are the
// season's figures, and the real ones are set against them.
TEST_F(CReplayLeagueTest, OneRunIsTheSeasonPlayedFromTheSameSeed) {
    const std::string before = files();
    const CReplayReport replay = report(1, 1, 11);
    // Must be checked before the runner below starts, since that one does change the files.
    EXPECT_EQ(files(), before) << "nothing written";

    // seasonRunSeed(11, 0) gives the seed of the report's first run. Using 11 directly would not
    // be the same request.
    CSeasonRunner season(folder.path(), "real", seasonRunSeed(11, 0));
    ASSERT_TRUE(season.run(CSeasonPlan{.seasonOnly = true}));
    CLeagueDef league;
    ASSERT_TRUE(readLeagueFile(folder.path(), "real", league));
    const CStandingTable table = computeTeamStandings(league, readScheduleGrid(folder.path(), "real"));

    const std::map<std::string, CWonLost> realRecords = {{"Celtics", {40, 0}}, {"Knicks", {32, 8}},
                                                         {"76ers", {24, 16}},  {"Lakers", {16, 24}},
                                                         {"Hornets", {8, 32}}, {"Nets", {0, 40}}};
    ASSERT_EQ(replay.teams.size(), 6u);
    EXPECT_EQ(replay.teams.front().name, "Celtics") << "the most real wins first";
    int inside = 0;
    for (const CReplayTeam& team : replay.teams) {
        SCOPED_TRACE(team.name);
        EXPECT_EQ(team.real, realRecords.at(team.name));
        // With a single run the mean and both ends of the range are this one number of wins, so a
        // team is inside only if its real wins equal it. The percentile can then only be 100, 50
        // or 0.
        const int wins = findStanding(table, team.team)->overall.wins;
        EXPECT_EQ(team.meanWins, wins);
        EXPECT_EQ(team.winsLow, wins);
        EXPECT_EQ(team.winsHigh, wins);
        EXPECT_EQ(team.percentile, team.real.wins > wins ? 100.0 : team.real.wins == wins ? 50.0 : 0.0);
        EXPECT_EQ(team.inside(), team.real.wins == wins);
        inside += team.inside() ? 1 : 0;
    }
    EXPECT_EQ(replay.teamsInside.inside, inside);
    EXPECT_EQ(replay.teamsInside.of, 6);

    ASSERT_EQ(replay.players.size(), 23u) << "four a team reach 1,000 real minutes, three Celtics";
    bool someoneMissed = false;
    for (const CReplayPlayer& player : replay.players) {
        SCOPED_TRACE(player.name);
        EXPECT_GE(player.realMinutes, kReplayMinMinutes);
        const int block = statisticsBlockIndex(league.teamNames(), player.team);
        const CTeamStatistics records = readTeamStatistics(folder.file("real.sta"), block, EStatHalf::Season);
        // Points into records, which is declared in the same loop pass and so outlives it. It
        // stays null if no name matches, and the check after the search stops the test.
        const CSimPlayer* record = nullptr;
        for (const CSimPlayer& r : records)
            if (r.statName == player.name) record = &r;
        ASSERT_NE(record, nullptr);
        const double g = record->games;
        // The order is that of the report's figures. In the points each field goal counts two and
        // a three adds one more: 10 field goals, 2 of them threes, and 4 free throws make 26. g is
        // a double, so the divisions keep their fractions.
        const double expected[kReplayStatCount] = {
            g, record->minutes / g, (2.0 * record->totalFgMade(1) + record->threeMade + record->ftMade) / g,
            record->totalRebounds(1) / g, record->assists / g};
        for (int stat = 0; stat < kReplayStatCount; ++stat) {
            const CReplayFigure& f = player.figures[stat];
            const double shown = stat == kReplayGames ? expected[stat] : tenths(expected[stat]) / 10.0;
            EXPECT_DOUBLE_EQ(f.low, shown) << replayStatName(stat);
            EXPECT_DOUBLE_EQ(f.high, shown) << replayStatName(stat);
            // The real figure is rounded like the range before the two are compared: 12.34 and
            // 12.31 both become 12.3 and count as inside. Games are whole numbers and stay as they
            // are.
            const double realShown = stat == kReplayGames ? f.real : tenths(f.real) / 10.0;
            EXPECT_EQ(f.inside, realShown == shown) << replayStatName(stat);
        }
        EXPECT_EQ(player.figures[kReplayGames].real, 40);
        someoneMissed = someoneMissed || record->games < 40;
    }
    EXPECT_FALSE(someoneMissed) << "all compared players played all 40 of their real games";
    const CTeamStatistics celtics = readTeamStatistics(
        folder.file("real.sta"), statisticsBlockIndex(league.teamNames(), "Celtics"), EStatHalf::Season);
    // Starts at a value no record can have, so a missing player fails the check below as well.
    int halfSeasonGames = -1;
    for (const CSimPlayer& r : celtics)
        if (r.statName == test::kReplayHalfSeason) halfSeasonGames = r.games;
    EXPECT_EQ(halfSeasonGames, 20) << "the half-season man sat out the rest";
}

TEST_F(CReplayLeagueTest, TheSameSeedGivesTheSameReportWhateverTheThreads) {
    const CReplayReport one = report(6, 1, 3);
    const CReplayReport three = report(6, 3, 3);
    const CReplayReport other = report(6, 2, 4);
    EXPECT_EQ(one.runs, 6);
    // Compares the reports by their printed lines, which covers the summary, the teams and the
    // players in one step.
    auto lines = [](const CReplayReport& r) {
        std::vector<std::string> all = replaySummaryLines(r);
        for (const CReplayTeam& team : r.teams) all.push_back(replayTeamLine(team));
        for (const CReplayPlayer& player : r.players) all.push_back(replayPlayerLine(player));
        return all;
    };
    EXPECT_EQ(lines(one), lines(three));
    EXPECT_NE(lines(one), lines(other));
}

TEST_F(CReplayLeagueTest, TheShareInsideCountsThePointsOfEachPlayer) {
    const CReplayReport replay = report(5, 2, 9);
    for (int stat = 0; stat < kReplayStatCount; ++stat) {
        // Recounts the players' own flags, so the totals in the summary can't drift from the lines
        // they sum up.
        int inside = 0;
        for (const CReplayPlayer& player : replay.players) inside += player.figures[stat].inside ? 1 : 0;
        EXPECT_EQ(replay.playersInside[stat].inside, inside) << replayStatName(stat);
        EXPECT_EQ(replay.playersInside[stat].of, 23);
    }
    const std::vector<std::string> summary = replaySummaryLines(replay);
    ASSERT_EQ(summary.size(), 4u);
    EXPECT_EQ(summary[0], "5 runs of the regular season from opening day, seed 9; * outside 10-90 %");
    // The expected line is formatted from the report's own count, since it depends on the games
    // played: 18 inside would read "18 of 23 (78.3 %)".
    char expected[120];
    std::snprintf(expected, sizeof expected,
                  "Players (1000+ real minutes) inside their range of points per game: %d of 23 (%.1f %%)",
                  replay.playersInside[kReplayPoints].inside, replay.playersInside[kReplayPoints].percent());
    EXPECT_EQ(summary[2], expected);
}

TEST(ReplayReport, ALeagueWithoutRealResultsIsRefused) {
    test::CTempDir folder;
    // The false leaves the league without real results. The refusal text and the exception must
    // then carry the same message, and a league with no league file gets a different one.
    test::makeReplayLeague(folder.path(), "made", false);
    const std::string message =
        "League \"made\" has no real results to compare with: import its season with its schedule";
    EXPECT_EQ(replayReportRefusal(folder.path(), "made"), message);
    EXPECT_THROW_MSG(computeReplayReport(folder.path(), "made", CRunOptions{}), std::runtime_error, message);
    EXPECT_EQ(replayReportRefusal(folder.path(), "none"),
              "League \"none\" has no league file " + folder.file("none.lge"));
}

}  // namespace
}  // namespace brellion
