/*
 * Checks the text lines that list one team's games, first through teamScheduleLines on hand-built
 * grids and then through CTeamScheduleModel, which adds a team list and a selection. Slots are
 * written straight into the grid as a matchup and a packed result, so both valid and broken
 * numbers can be tried.
 */
#include "SeasonLeague.h"
#include "season/TeamScheduleModel.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

constexpr int kBulls = 1, kKnicks = 2, kJazz = 3;

CLeagueDef threeTeams() { return test::makeLeague({{"Bulls", 2}, {"Knicks", 2}, {"Jazz", 3}}); }

TEST(TeamSchedule, LinesOfBothSidesOfAGame) {
    CScheduleGrid grid;
    // The visitor Knicks score 102 and the home Bulls 99. Each team sees its own score first, and
    // an @ marks the opponent's court. A result of 0 means not played, and month 3, day 14 prints
    // as Jan15.
    grid.at(0, 0, 0) = {kKnicks * 100 + kBulls, 102099};
    grid.at(0, 1, 3) = {kBulls * 100 + kKnicks, 0};
    grid.at(3, 14, 0) = {kBulls * 100 + kKnicks, 88101};
    EXPECT_EQ(teamScheduleLines(threeTeams(), grid, kBulls),
              (std::vector<std::string>{"Oct1 Knicks 99 102 L", "Oct2 @Knicks  ", "Jan15 @Knicks 88 101 L"}));
    EXPECT_EQ(teamScheduleLines(threeTeams(), grid, kKnicks),
              (std::vector<std::string>{"Oct1 @Bulls 102 99 W", "Oct2 Bulls  ", "Jan15 Bulls 101 88 W"}));
    EXPECT_TRUE(teamScheduleLines(threeTeams(), grid, kJazz).empty());
}

TEST(TeamSchedule, PlayoffMonthAndBrokenNumbersStayOut) {
    CScheduleGrid grid;
    grid.at(kPostMonth, 0, 0) = {kKnicks * 100 + kBulls, 102099};
    grid.at(0, 0, 0) = {kBulls, 0};         // no visitor
    grid.at(0, 0, 1) = {40 * 100 + kBulls, 0};  // a visitor the league does not have
    // Of the two broken slots one still gives a line, with an empty opponent name. The playoff
    // month gives none.
    EXPECT_EQ(teamScheduleLines(threeTeams(), grid, kBulls), std::vector<std::string>{"Oct1   "});
}

TEST(TeamSchedule, ModelListsTheTeamsAndFollowsTheSelection) {
    CLeagueDef league = threeTeams();
    // An unnamed team is left out of the list, so positions and team numbers drift apart: position
    // 1 is Jazz, number 3.
    league.teams[1].name = "";
    CScheduleGrid grid;
    grid.at(0, 0, 0) = {kJazz * 100 + kBulls, 0};
    CTeamScheduleModel model(league, grid);
    EXPECT_EQ(model.teams(), (std::vector<std::string>{"Bulls", "Jazz"}));
    EXPECT_EQ(model.selectedTeam(), 0);
    EXPECT_EQ(model.scheduleLines(), std::vector<std::string>{"Oct1 Jazz  "});
    model.selectTeam(1);
    EXPECT_EQ(model.teamNumberAt(1), kJazz);
    EXPECT_EQ(model.scheduleLines(), std::vector<std::string>{"Oct1 @Bulls  "});
    model.selectTeam(5);
    EXPECT_EQ(model.selectedTeam(), -1);
    EXPECT_TRUE(model.scheduleLines().empty());
}

TEST(TeamSchedule, MissingLeagueOpensEmpty) {
    test::CTempDir folder;
    test::CScriptedPrompt prompt;
    const CTeamScheduleModel model = CTeamScheduleModel::open(folder.path(), "spring", prompt);
    EXPECT_EQ(prompt.texts, std::vector<std::string>{"League not created"});
    EXPECT_TRUE(model.teams().empty());
    EXPECT_TRUE(model.scheduleLines().empty());
}

}  // namespace
}  // namespace brellion
