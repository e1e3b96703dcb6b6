/*
 * Checks the points behind three charts: a team's scores game by game, the standings race and the
 * home lead during a game. The first two read one small schedule of three played days, and each
 * expected list follows from its scores by hand.
 */
#include "SeasonLeague.h"
#include "engine/GameStatsModel.h"
#include "season/StandingsModel.h"
#include "season/TeamScheduleModel.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace brellion {
namespace {

using CPoints = std::vector<std::pair<double, double>>;

CPoints pointsOf(const CChartLine& line) {
    CPoints points;
    for (const CChartPoint& point : line.points) points.emplace_back(point.x, point.y);
    return points;
}

void put(CScheduleGrid& grid, int month, int day, int slot, int visitor, int home, int visitorScore, int homeScore) {
    // Both numbers are packed by hand: team 1 at team 2, 101 to 99, is stored as 102 and 101099.
    grid.at(month, day, slot) = CScheduleSlot{visitor * 100 + home, visitorScore * 1000 + homeScore};
}

// Three days with games (Oct1, Oct3, Nov2) and an unplayed game on Nov5.
CScheduleGrid threeDays() {
    CScheduleGrid grid;
    put(grid, 0, 0, 0, 1, 2, 101, 99);   // Celtics win at Knicks
    put(grid, 0, 0, 1, 3, 4, 90, 95);    // Bulls lose at Jazz
    put(grid, 0, 2, 0, 2, 1, 110, 100);  // Knicks win at Celtics
    put(grid, 1, 1, 0, 1, 3, 80, 120);   // Celtics lose at Bulls
    put(grid, 1, 1, 1, 2, 3, 0, 0);      // not played yet
    put(grid, 1, 4, 0, 1, 2, 0, 0);
    return grid;
}

TEST(ChartSeries, TeamPointsAreItsPlayedGamesInDateOrder) {
    const std::vector<CChartLine> lines = teamPointsLines(threeDays(), 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].name, "Points for");
    EXPECT_EQ(lines[1].name, "Points against");
    EXPECT_EQ(pointsOf(lines[0]), (CPoints{{1, 101}, {2, 100}, {3, 80}}));
    EXPECT_EQ(pointsOf(lines[1]), (CPoints{{1, 99}, {2, 110}, {3, 120}}));
    // Jazz play once, on Oct1, so other teams' games add no points to their line.
    EXPECT_TRUE(teamPointsLines(threeDays(), 4).front().points.size() == 1);
    EXPECT_TRUE(teamPointsLines(CScheduleGrid{}, 1).front().points.empty());
}

// Celtics and Knicks in "Atlantic", Bulls in "Central": the East's race.
TEST(ChartSeries, TheStandingsRaceCountsGamesAboveFiveHundredByDay) {
    const CLeagueDef league = test::makeLeague({{"Celtics", 1}, {"Knicks", 1}, {"Bulls", 2}, {"Jazz", 3}});
    CStandingsModel model(league, threeDays(), "");
    ASSERT_EQ(model.groups().front(), "East Conference");

    const std::vector<CChartLine> lines = model.raceLines();

    ASSERT_EQ(lines.size(), 3u);
    // One line per row of the standings, in their order.
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].name, model.standingLines()[i].substr(0, lines[i].name.size()));
    std::map<std::string, CPoints> byTeam;
    for (const CChartLine& line : lines) byTeam[line.name] = pointsOf(line);
    // The race starts at 0 and moves by one per result: the Celtics win, lose and lose, which
    // gives 1, 0, -1.
    EXPECT_EQ(byTeam["Celtics"], (CPoints{{0, 0}, {1, 1}, {2, 0}, {3, -1}}));
    // The Knicks' Nov2 game is unplayed, so they stay at 0 on day 3; Nov5 has no result and adds
    // no day.
    EXPECT_EQ(byTeam["Knicks"], (CPoints{{0, 0}, {1, -1}, {2, 0}, {3, 0}}));
    EXPECT_EQ(byTeam["Bulls"], (CPoints{{0, 0}, {1, -1}, {2, -1}, {3, 0}}));
}

TEST(ChartSeries, TheGameFlowIsTheHomeLeadByMinute) {
    CGameStatsModel model({}, {}, "Knicks", "Bulls");
    // Each entry holds seconds, visitor score, home score. At 90 seconds 2 to 3 becomes minute 1.5
    // and lead 3 - 2 = 1; a visitor lead is negative.
    model.scoreFlow = {{0, 0, 0}, {30, 2, 0}, {90, 2, 3}, {2880, 100, 100}, {3180, 104, 102}};

    const CChartLine line = model.gameFlowLine();

    EXPECT_EQ(line.name, "Bulls lead");
    EXPECT_EQ(pointsOf(line), (CPoints{{0, 0}, {0.5, -2}, {1.5, 1}, {48, 0}, {53, -2}}));
}

}  // namespace
}  // namespace brellion
