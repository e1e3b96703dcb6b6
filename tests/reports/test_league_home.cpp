/*
 * Plays a small fixture league through the command line and checks what readLeagueHome makes of
 * its files at several stages: fresh, five games in, regular season over, playoffs under way,
 * champion known, and a league that has no files. Each test gets its own temporary folder and
 * league, so one test's games can't show in another. Within a test the order counts: a season
 * command builds on the files the earlier ones left, and readLeagueHome has to be called again to
 * see its effect.
 */
#include "reports/LeagueHomeModel.h"

#include "data/LeagueFile.h"
#include "fixtures/FixtureLeague.h"
#include "season/ArchiveViews.h"
#include "season/playoffs.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brellion {
namespace {

using test::makeFixtureLeague;
using test::runCli;

class CLeagueHomeTest : public ::testing::Test {
protected:
    // home is declared before league and so is constructed first, which makes home.path() usable
    // here. With the two members swapped, the path would be asked of an object that does not exist
    // yet.
    CLeagueHomeTest() : league(makeFixtureLeague(home.path())) {}

    // A failed ASSERT_EQ leaves only this helper, not the test that called it, so the caller's
    // later checks still run, on a league that has not advanced.
    void runSeason(const std::string& arguments) {
        ASSERT_EQ(runCli("--home " + test::shellQuote(home.path()) + " --league fix --seed 3 season " + arguments)
                      .exitCode,
                  0);
    }

    test::CTempDir home;
    CLeagueDef league;
};

TEST_F(CLeagueHomeTest, AFreshSeasonOffersItsFirstGame) {
    const CLeagueHome shown = readLeagueHome(home.path(), "fix");
    EXPECT_EQ(shown.leagueName, "fix");
    EXPECT_EQ(shown.phase, "Regular season, game 1 of 30");
    EXPECT_FALSE(shown.nextDate.empty());
    ASSERT_FALSE(shown.nextDay.empty());
    // rfind with start position 0 can match only at the beginning, so a result of 0 means the line
    // starts with the date and two spaces.
    EXPECT_EQ(shown.nextDay.front().rfind(shown.nextDate + "  ", 0), 0u);
    EXPECT_TRUE(shown.lastDay.empty());
    EXPECT_TRUE(shown.nextGameExists);
    EXPECT_TRUE(shown.regularSeasonLeft);
    EXPECT_FALSE(shown.playoffsCanStart);
    ASSERT_FALSE(shown.standings.empty());
    for (const auto& group : shown.standings) EXPECT_LE(group.size(), 1u + kHomeStandingsShown);
}

TEST_F(CLeagueHomeTest, TheSeasonsEndOffersThePlayoffsAndTheirEndNamesTheChampion) {
    runSeason("--games 5");
    CLeagueHome shown = readLeagueHome(home.path(), "fix");
    EXPECT_EQ(shown.phase, "Regular season, game 6 of 30");
    ASSERT_FALSE(shown.lastDay.empty());
    EXPECT_NE(shown.lastDay.front().find(" at "), std::string::npos);
    for (const std::string& game : shown.nextDay) EXPECT_EQ(std::count(shown.lastDay.begin(), shown.lastDay.end(), game), 0);
    ASSERT_EQ(shown.leaders.size(), 3u);
    EXPECT_EQ(shown.leaders[0].front(), "Points");
    EXPECT_EQ(shown.leaders[1].front(), "Rebounds");
    EXPECT_EQ(shown.leaders[2].front(), "Assists");
    for (const auto& category : shown.leaders) EXPECT_EQ(category.size(), 1u + kHomeLeadersShown);

    runSeason("--to-end");
    shown = readLeagueHome(home.path(), "fix");
    EXPECT_EQ(shown.phase, "Regular season over");
    EXPECT_TRUE(shown.playoffsCanStart);
    EXPECT_FALSE(shown.nextGameExists);
    EXPECT_TRUE(shown.nextDay.empty());

    runSeason("--playoffs");
    shown = readLeagueHome(home.path(), "fix");
    const std::optional<CPlayoffState> playoffs = loadPlayoffs(home.path(), "fix");
    // The playoff state and its champion are both optional; this stops the test before either is
    // dereferenced below.
    ASSERT_TRUE(playoffs && playoffs->champion);
    EXPECT_EQ(shown.phase, "Champion: " + league.teamName(*playoffs->champion));
    EXPECT_TRUE(shown.championDecided);
    EXPECT_FALSE(shown.playoffsCanStart);
    EXPECT_FALSE(shown.nextGameExists);
}

// While the playoffs are on, the last day is the last playoff game-day played and
// the next games are those of the next game-day, one for each open series.
TEST_F(CLeagueHomeTest, DuringThePlayoffsTheLastAndNextDaysAreGameDaysOfThePlayoffs) {
    runSeason("--to-end");
    ASSERT_EQ(runCli("--home " + test::shellQuote(home.path()) + " --league fix start-playoffs --yes").exitCode, 0);
    struct CStep {
        std::size_t lastGames;
        const char* lastDate;
        std::size_t nextGames;
        const char* nextDate;
    };
    // Round 1 has two games on a game-day here. After one game the last and the next day are both
    // game 1, with one game each; after two, game 1 is complete and both games of game 2 are next;
    // after three, game 2 is split in the same way.
    const CStep steps[] = {
        {1, "Playoffs, round 1 game 1", 1, "Playoffs, round 1 game 1"},
        {2, "Playoffs, round 1 game 1", 2, "Playoffs, round 1 game 2"},
        {1, "Playoffs, round 1 game 2", 1, "Playoffs, round 1 game 2"},
    };
    for (const CStep& step : steps) {
        runSeason("--games 1");
        const CLeagueHome shown = readLeagueHome(home.path(), "fix");
        SCOPED_TRACE(step.lastDate);
        EXPECT_EQ(shown.phase, "Playoffs, round 1");
        ASSERT_EQ(shown.lastDay.size(), step.lastGames);
        ASSERT_EQ(shown.lastDayGames.size(), step.lastGames);
        for (std::size_t i = 0; i < step.lastGames; ++i) {
            EXPECT_EQ(shown.lastDay[i].rfind(std::string(step.lastDate) + "  ", 0), 0u) << shown.lastDay[i];
            EXPECT_EQ(shown.lastDayGames[i].month, kPostMonth);
            // lastDay and lastDayGames run in parallel: entry i of the second opens the box score
            // whose visitor and score must stand in line i of the first.
            const std::optional<CBoxScoreModel> box = openArchivedGame(shown.archivePath, shown.lastDayGames[i]);
            ASSERT_TRUE(box.has_value());
            const CArchivedSide& visitor = box->game.visitor();
            EXPECT_NE(shown.lastDay[i].find("  " + visitor.team + " " + std::to_string(visitor.score) + " at "),
                      std::string::npos)
                << shown.lastDay[i];
        }
        EXPECT_EQ(shown.nextDate, step.nextDate);
        ASSERT_EQ(shown.nextDay.size(), step.nextGames);
        for (const std::string& game : shown.nextDay) {
            EXPECT_EQ(game.rfind(std::string(step.nextDate) + "  ", 0), 0u) << game;
            EXPECT_NE(game.find(" (series "), std::string::npos) << game;
        }
    }
}

TEST_F(CLeagueHomeTest, ALeagueWithoutFilesSaysSo) {
    const CLeagueHome shown = readLeagueHome(home.path(), "nowhere");
    EXPECT_EQ(shown.leagueName, "nowhere");
    EXPECT_EQ(shown.phase, "League not created");
    EXPECT_TRUE(shown.standings.empty());
    EXPECT_FALSE(shown.nextGameExists);
}

}  // namespace
}  // namespace brellion
