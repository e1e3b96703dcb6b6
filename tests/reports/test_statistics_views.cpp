/*
 * Checks the text lines and the view models behind the simulated and the actual statistics
 * dialogs. The first tests pass one record or roster player to a line builder and compare its
 * shooting line and its other line with fixed strings or split columns. The fixture tests write a
 * small league to disk first, then build a model on its folder, because the models load what they
 * show from the files. Expected strings include their padding, so a changed column width fails
 * here as surely as a changed value.
 */
#include "fixtures/ReportLeague.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "data/CalibrationFile.h"
#include "data/LeagueTransaction.h"
#include "reports/ActualStatsModel.h"
#include "reports/SimulatedStatsModel.h"

#include <gtest/gtest.h>

#include <sstream>

namespace brellion {
namespace {

using test::CReportLeague;
using test::rosterPlayer;
using test::statRecord;

// Field goals here are two-pointers alone and rebounds are defensive alone, so the builder has to
// add the rest. The line shows 40 + 10 = 50 made of 80 + 25 = 105, and 30 + 12 = 42 rebounds, or
// 4.20 a game. Points are 2 * 40 + 3 * 10 + 20 = 130, which gives 13.0 over 10 games.
CSimPlayer simulatedSeason() {
    CSimPlayer record = statRecord("Al Hawk", 10, 305);
    record.fgMade = 40, record.fgAttempted = 80, record.threeMade = 10, record.threeAttempted = 25;
    record.ftMade = 20, record.ftAttempted = 25, record.offRebounds = 12, record.rebounds = 30;
    record.steals = 7, record.turnovers = 13, record.blocks = 3, record.fouls = 22, record.statInjury = 2;
    return record;
}

// The same season in the roster's way of counting: the 50 field goals already hold the 10 threes,
// and the 42 rebounds the 12 offensive ones. Points are therefore 2 * 50 + 10 + 20 = 130, the same
// 13.0 a game as the simulated record. Mixing up the two conventions would count threes twice or
// lose them.
CPlayer actualSeason() {
    CPlayer player = rosterPlayer("Al Hawk", "PG", 10, 305);
    player.fgMade = 50, player.fgAttempted = 105, player.threeMade = 10, player.threeAttempted = 25;
    player.ftMade = 20, player.ftAttempted = 25, player.offRebounds = 12, player.rebounds = 42;
    player.steals = 7, player.turnovers = 13, player.blocks = 3, player.fouls = 22;
    return player;
}

// The whitespace-separated columns of a line whose name has no blank.
std::vector<std::string> columns(const std::string& line) {
    // Extraction skips runs of blanks, so the padding is lost; tests that care about exact
    // positions compare whole strings or substrings instead.
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The "mpg" column of a Simulated Stats line.
std::string minutesColumn(const std::string& line) { return line.substr(21, 4); }

// Indexes into the split shooting line, in printed order. They hold only for a one-word name and a
// filled minutes column; "Al Hawk" would move every later index up by one.
enum EColumn { kName, kGames, kMpg, kFgm, kFga, kFgPct, kThreeMade, kThreeAttempted, kThreePct, kFtm, kFta, kFtPct, kPpg };

TEST(SimulatedStatLinesTest, TwoLinesInTheFixedColumns) {
    CStatLinePair lines;
    ASSERT_TRUE(simulatedStatLines(simulatedSeason(), 1, lines));
    EXPECT_EQ(lines.shooting, "Al Hawk           10 30.5   50  105  47.6  10   25  40.0   20   25  80.0  13.0");
    EXPECT_EQ(lines.other, "Al Hawk            1.20   4.20      0   0.70   1.30   0.30   22    2");
}

// The attempts are given as twos and threes apart, as the simulated record stores them, while
// fgPct is expected over both together.
struct CPercentCase {
    int twoMade, twoAttempted, threeMade, threeAttempted, ftMade, ftAttempted;
    const char* fgPct;
    const char* threePct;
    const char* ftPct;
    const char* ppg;
};

TEST(SimulatedStatLinesTest, PercentagesAndTheZeroPointsAverage) {
    // Second row traced: (6 + 3) of (7 + 3) is 90.0 percent, and 12 + 9 + 9 = 30 points in 5 games
    // is 6.0. Zero attempts must give "0.0" and not a division by zero. A perfect field goal
    // percentage drops its decimal, while the three-point and free throw columns keep "100.0".
    const CPercentCase cases[] = {
        {7, 7, 3, 3, 0, 0, "100", "100.0", "0.0", "4.6"},  // 10 of 10 is "100"; 23 points in 5 games
        {6, 7, 3, 3, 9, 10, "90.0", "100.0", "90.0", "6.0"},
        {0, 0, 0, 0, 5, 5, "0.0", "0.0", "100.0", "1.0"},  // no field goal attempts
        {0, 3, 0, 2, 0, 1, "0.0", "0.0", "0.0", "0"},      // exactly no points
    };
    for (const CPercentCase& c : cases) {
        CSimPlayer record = statRecord("Zed", 5, 100);
        record.fgMade = c.twoMade, record.fgAttempted = c.twoAttempted;
        record.threeMade = c.threeMade, record.threeAttempted = c.threeAttempted;
        record.ftMade = c.ftMade, record.ftAttempted = c.ftAttempted;
        CStatLinePair lines;
        // ASSERT stops the test on a refused record, since indexing the columns of an unfilled
        // line would run past the vector.
        ASSERT_TRUE(simulatedStatLines(record, 1, lines));
        const std::vector<std::string> shooting = columns(lines.shooting);
        EXPECT_EQ(shooting[kFgPct], c.fgPct) << lines.shooting;
        EXPECT_EQ(shooting[kThreePct], c.threePct) << lines.shooting;
        EXPECT_EQ(shooting[kFtPct], c.ftPct) << lines.shooting;
        EXPECT_EQ(shooting[kPpg], c.ppg) << lines.shooting;
    }
}

// An average of exactly zero prints as a bare "0", while 1 rebound in 4 games keeps its decimals
// as 0.25. Fouls are a season total, so 3 stays 3 and is not divided by the games.
TEST(SimulatedStatLinesTest, PerGameValuesOfExactlyZeroShowAsZero) {
    CSimPlayer record = statRecord("Zed", 4, 100);
    record.offRebounds = 0, record.rebounds = 1, record.fouls = 3;
    CStatLinePair lines;
    ASSERT_TRUE(simulatedStatLines(record, 1, lines));
    EXPECT_EQ(lines.other, "Zed                   0   0.25      0      0      0      0    3    0");
}

// Each refused record breaks one condition alone, and the last call has all three met, which shows
// that nothing else causes the refusals.
TEST(SimulatedStatLinesTest, RecordsWithoutNameGamesOrMinutesAreSkipped) {
    CStatLinePair lines;
    EXPECT_FALSE(simulatedStatLines(statRecord("", 3, 90), 1, lines));
    EXPECT_FALSE(simulatedStatLines(statRecord("Zed", 0, 90), 1, lines));
    EXPECT_FALSE(simulatedStatLines(statRecord("Zed", 3, 0), 1, lines));
    EXPECT_TRUE(simulatedStatLines(statRecord("Zed", 3, 90), 1, lines));
}

// The second argument is the record's slot within its team: 31 holds the team totals and 32 the
// opponents' totals. Both leave the minutes average blank but keep its width, so the columns after
// it stay in place.
TEST(SimulatedStatLinesTest, TeamLinesHaveNoMinutesAverageAndTheOpponentsTheirOwnName) {
    CSimPlayer totals = simulatedSeason();
    totals.statName = "Hawks";
    CStatLinePair lines;
    ASSERT_TRUE(simulatedStatLines(totals, 31, lines));
    EXPECT_EQ(lines.shooting, "Hawks             10        50  105  47.6  10   25  40.0   20   25  80.0  13.0");

    CSimPlayer opponents = simulatedSeason();
    opponents.statName = "Owls";
    ASSERT_TRUE(simulatedStatLines(opponents, 32, lines));
    EXPECT_EQ(lines.shooting.substr(0, 20), "opponents         10");
    EXPECT_EQ(minutesColumn(lines.shooting), "    ");
    // Slot 32 prints a fixed label, so its stored name is not needed and an empty one does not
    // cause the record to be skipped.
    opponents.statName.clear();
    EXPECT_TRUE(simulatedStatLines(opponents, 32, lines));
}

TEST(ActualStatLinesTest, TwoLinesInTheFixedColumns) {
    CStatLinePair lines;
    ASSERT_TRUE(actualStatLines(actualSeason(), lines));
    EXPECT_EQ(lines.shooting, "Al Hawk           10 30.5   50  105  47.6  10  25  40.0   20   25  80.0 13.0");
    EXPECT_EQ(lines.other, "Al Hawk            1.20   4.20      0  0.70  1.30  0.30   22");
}

// The flags combine with a bitwise or, and each replaces just its own column with a dash of the
// same width. Total rebounds still show 4.20 when the offensive ones are marked as estimated.
TEST(ActualStatLinesTest, AnEstimatedStatisticShowsAsUnknown) {
    CStatLinePair lines;
    ASSERT_TRUE(actualStatLines(actualSeason(), lines, kEstimatedOffRebounds | kEstimatedTurnovers));
    EXPECT_EQ(lines.other, "Al Hawk               -   4.20      0  0.70     -  0.30   22");
    ASSERT_TRUE(actualStatLines(actualSeason(), lines, kEstimatedSteals | kEstimatedBlocks));
    EXPECT_EQ(lines.other, "Al Hawk            1.20   4.20      0     -  1.30     -   22");
}

// Unlike a simulated record, a roster player with zero minutes still gets lines, with "0" as the
// minutes average; an empty name is refused. The 4 field goals are 8 points over 10 games, hence
// 0.8, and a perfect field goal percentage is "100.0" here.
TEST(ActualStatLinesTest, ZerosAndEmptySlots) {
    CPlayer player = rosterPlayer("Zed", "SG", 10, 0);
    player.fgMade = player.fgAttempted = 4;
    player.steals = 5;
    CStatLinePair lines;
    ASSERT_TRUE(actualStatLines(player, lines));
    const std::vector<std::string> shooting = columns(lines.shooting);
    EXPECT_EQ(shooting[kMpg], "0");
    EXPECT_EQ(shooting[kFgPct], "100.0");
    EXPECT_EQ(shooting[kThreePct], "0.0");
    EXPECT_EQ(shooting[kPpg], "0.8");
    EXPECT_EQ(lines.other, "Zed                   0      0      0  0.50     0     0    0");
    EXPECT_FALSE(actualStatLines(rosterPlayer("", "PG", 10, 100), lines));
}

// --- the dialogs on a league's files ------------------------------------------

class StatsViewTest : public ::testing::Test {
protected:
    CReportLeague league{{"Hawks", "Owls"}};

    // Gives each team and half different minutes, so a test can tell which record it sees: Cy Owl
    // averages 200 / 10 = 20.0 in the season and 50 / 2 = 25.0 in the playoffs. The "Never Played"
    // record has no games and must not appear in any list. The final write puts all this on disk,
    // where the models read it.
    void SetUp() override {
        league.player(1, 1) = actualSeason();
        league.player(2, 1) = rosterPlayer("Cy Owl", "SF", 20, 400);
        league.setRecord(EStatHalf::Season, 1, 1, simulatedSeason());
        league.setRecord(EStatHalf::Season, 1, 2, statRecord("Never Played", 0, 0));
        league.setRecord(EStatHalf::Season, 1, 31, statRecord("Hawks", 10, 2400));
        league.setRecord(EStatHalf::Season, 1, 32, statRecord("Owls", 10, 2400));
        league.setRecord(EStatHalf::Season, 2, 1, statRecord("Cy Owl", 10, 200));
        league.setRecord(EStatHalf::Playoff, 2, 1, statRecord("Cy Owl", 2, 50));
        league.write();
    }

    // Takes the first word of each line as a short identity, so "Al Hawk" becomes "Al". A blank
    // line would have no first word to index.
    static std::vector<std::string> firstWords(const std::vector<std::string>& lines) {
        std::vector<std::string> words;
        for (const std::string& line : lines) words.push_back(columns(line)[0]);
        return words;
    }
};

TEST_F(StatsViewTest, SimulatedStatsShowsTheFirstTeamsRecordsInFileOrder) {
    CSimulatedStatsModel model(league.folder(), CReportLeague::kName, EStatHalf::Season);
    EXPECT_EQ(model.teams(), (std::vector<std::string>{"Hawks", "Owls"}));
    EXPECT_EQ(model.selectedTeam(), 0);
    EXPECT_EQ(firstWords(model.shootingLines()), (std::vector<std::string>{"Al", "Hawks", "opponents"}));
    EXPECT_EQ(firstWords(model.otherLines()), (std::vector<std::string>{"Al", "Hawks", "opponents"}));
}

// The team index counts from 0, unlike the team numbers from 1 used to fill the fixture. Changing
// the half keeps the selected team, and changing the team keeps the half.
TEST_F(StatsViewTest, SimulatedStatsSwitchesTeamAndHalf) {
    CSimulatedStatsModel model(league.folder(), CReportLeague::kName, EStatHalf::Season);
    model.selectTeam(1);
    ASSERT_EQ(model.shootingLines().size(), 1u);
    EXPECT_EQ(minutesColumn(model.shootingLines()[0]), "20.0");
    model.clickPlayoff();
    EXPECT_EQ(model.half(), EStatHalf::Playoff);
    ASSERT_EQ(model.shootingLines().size(), 1u);
    EXPECT_EQ(minutesColumn(model.shootingLines()[0]), "25.0");
    model.selectTeam(2);  // no such team: nothing changes
    EXPECT_EQ(model.selectedTeam(), 1);
    model.clickSeason();
    EXPECT_EQ(minutesColumn(model.shootingLines()[0]), "20.0");
}

// Follows seconds from a box score through the statistics file to the printed average. 20:40
// counts as 21 minutes and 20:29 as 20, so whole minutes are stored after rounding.
TEST_F(StatsViewTest, GameSecondsReachTheMinutesAverageRoundedAtHalfAMinute) {
    const std::array<std::string, 32> teams = {"Hawks", "Owls"};
    std::array<std::string, 31> slots{};
    slots[1] = "Late Sub";
    slots[2] = "Short Sub";
    std::array<CBoxLine, 31> box{};
    box[1].name = "Late Sub";
    box[1].secondsPlayed = 20 * 60 + 40;
    box[2].name = "Short Sub";
    box[2].secondsPlayed = 20 * 60 + 29;
    box[15].name = "Hawks";
    box[15].secondsPlayed = 48 * 60 * 5;
    box[30].name = "Owls";
    box[30].secondsPlayed = 48 * 60 * 5;
    // Clears the fixture's records in the two slots used here, so that the averages come from this
    // single game. The write has to come before the statistics are loaded from the same path.
    league.setRecord(EStatHalf::Season, 1, 1, CSimPlayer());
    league.setRecord(EStatHalf::Season, 1, 2, CSimPlayer());
    league.write();
    const std::string path = league.path(".sta");
    CGameStatistics stats = loadGameStatistics(path, teams, "Hawks", "Owls", EStatHalf::Season, slots);
    addGameToStatistics(path, 1, teams, "Hawks", EStatHalf::Season, stats, box);

    CSimulatedStatsModel model(league.folder(), CReportLeague::kName, EStatHalf::Season);
    ASSERT_GE(model.shootingLines().size(), 2u);
    EXPECT_EQ(model.shootingLines()[0].substr(0, 25), "Late Sub           1 21.0");
    EXPECT_EQ(model.shootingLines()[1].substr(0, 25), "Short Sub          1 20.0");
}

TEST_F(StatsViewTest, ActualStatsShowsTheRosterBlockOfTheTeam) {
    CActualStatsModel model(league.folder(), CReportLeague::kName);
    EXPECT_EQ(model.teams(), (std::vector<std::string>{"Hawks", "Owls"}));
    EXPECT_EQ(firstWords(model.shootingLines()), (std::vector<std::string>{"Al"}));
    model.selectTeam(1);
    EXPECT_EQ(firstWords(model.otherLines()), (std::vector<std::string>{"Cy"}));
}

// The estimate is stored by player name, and the note follows the selected team: it stays empty
// for the Hawks and names the turnovers once the Owls are chosen.
TEST_F(StatsViewTest, ActualStatsShowsTheLeaguesEstimatedStatisticsAsUnknown) {
    {
        // The inner block ends the transaction, after its commit, before the model opens the
        // league.
        CLeagueTransaction tx(league.folder(), CReportLeague::kName);
        writeLeagueCalibration(tx, {true, {{"Cy Owl", kEstimatedTurnovers}}});
        tx.commit();
    }
    CActualStatsModel model(league.folder(), CReportLeague::kName);
    EXPECT_EQ(columns(model.otherLines()[0])[6], "1.30");  // after the name's two words: the turnovers
    EXPECT_EQ(model.estimatedNote(), "");
    model.selectTeam(1);
    EXPECT_EQ(columns(model.otherLines()[0])[6], "-");
    EXPECT_EQ(model.estimatedNote(), "-: not recorded in the season's file (TOV); the games play an estimate");
}

TEST_F(StatsViewTest, ActualStatsShowsNoLinesForATeamWithoutRosterBlock) {
    // Renames the block in the roster file while the league's team list still says "Owls". The
    // team can be selected, but no block matches its name, so both lists stay empty.
    league.rosterTeamName(2) = "Old Owls";
    league.write();
    CActualStatsModel model(league.folder(), CReportLeague::kName);
    model.selectTeam(1);
    EXPECT_TRUE(model.shootingLines().empty());
    EXPECT_TRUE(model.otherLines().empty());
}

// A statistics file exists but no league file names its teams, so the selection is -1. Switching
// the half in that state must still work and leave the lists empty.
TEST(StatsViewWithoutLeagueTest, NoLeagueFileMeansNoTeamsAndNoLines) {
    test::CTempDir dir;
    ensureFile(dir.path() + "none.sta", kStatisticsFileSize);
    CSimulatedStatsModel simulated(dir.path(), "none", EStatHalf::Season);
    EXPECT_TRUE(simulated.teams().empty());
    EXPECT_EQ(simulated.selectedTeam(), -1);
    simulated.clickPlayoff();
    EXPECT_TRUE(simulated.shootingLines().empty());
    CActualStatsModel actual(dir.path(), "none");
    EXPECT_TRUE(actual.teams().empty());
    EXPECT_TRUE(actual.shootingLines().empty());
}

}  // namespace
}  // namespace brellion
