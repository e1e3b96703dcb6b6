#include "data/LeagueFile.h"
#include "data/ScheduleFile.h"
#include "data/file_io.h"
#include "fixtures/FixtureLeague.h"
#include "reports/PlayoffOdds.h"
#include "season/SeasonRunner.h"
#include "season/TeamStanding.h"
#include "season/playoffs.h"
#include "support/ExpectThrowMsg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace brellion {
namespace {

// The fixture league: Celtics and Knicks in "Atlantic", Bulls alone in
// "Central", Jazz and Spurs in "Midwest", Lakers alone in "Pacific"; two teams
// per conference make the playoffs, division winners first, so a team alone in
// its division always does.
class CFixtureOdds : public ::testing::Test {
protected:
    test::CTempDir folder;
    CLeagueDef league = test::makeFixtureLeague(folder.path());

    int number(const std::string& name) const { return league.teamNumber(name); }

    std::map<std::string, CTeamOdds> odds(int runs, int threads, std::uint32_t seed = 7) {
        COddsOptions options;
        options.runs = runs;
        options.threads = threads;
        options.seed = seed;
        const CPlayoffOdds result = computePlayoffOdds(folder.path(), "fix", options);
        EXPECT_EQ(result.runs, runs);
        std::map<std::string, CTeamOdds> byName;
        for (const COddsGroup& group : result.groups)
            for (const CTeamOdds& team : group.teams) byName[team.name] = team;
        return byName;
    }

    // Replaces the schedule with `meetings` games of each pair, all unplayed.
    CScheduleGrid schedule(const std::vector<std::pair<std::string, std::string>>& pairs, int meetings) {
        CScheduleGrid grid;
        int day = 0;
        for (int m = 0; m < meetings; ++m, ++day)
            for (std::size_t p = 0; p < pairs.size(); ++p)
                grid.at(0, day, static_cast<int>(p)).matchup = number(pairs[p].first) * 100 + number(pairs[p].second);
        return grid;
    }

    std::string files() const {
        std::string all;
        for (const char* extension : {".lge", ".sch", ".sta", ".dta"}) all += readAll(folder.path() + "fix" + extension);
        return all;
    }
};

void expectSameOdds(const CTeamOdds& a, const CTeamOdds& b) {
    EXPECT_EQ(a.expectedWins, b.expectedWins) << a.name;
    EXPECT_EQ(a.winsLow, b.winsLow) << a.name;
    EXPECT_EQ(a.winsHigh, b.winsHigh) << a.name;
    EXPECT_EQ(a.divisionTitle, b.divisionTitle) << a.name;
    EXPECT_EQ(a.playoffPlace, b.playoffPlace) << a.name;
    EXPECT_EQ(a.roundWon, b.roundWon) << a.name;
    EXPECT_EQ(a.championship, b.championship) << a.name;
}

TEST_F(CFixtureOdds, TheSameSeedGivesTheSameOddsWhateverTheThreads) {
    const auto one = odds(12, 1);
    const auto three = odds(12, 3);
    ASSERT_EQ(one.size(), 6u);
    for (const auto& [name, team] : one) expectSameOdds(team, three.at(name));
    const auto otherSeed = odds(12, 2, 8);
    bool differs = false;
    for (const auto& [name, team] : one) differs = differs || team.expectedWins != otherSeed.at(name).expectedWins;
    EXPECT_TRUE(differs);
}

// Celtics 6-0 against the Knicks with one game left have won the division; the
// Knicks, second in the Atlantic, can only watch; Bulls and Lakers are alone in
// their divisions. Nothing is written on the way.
TEST_F(CFixtureOdds, AClinchedTeamIsAlwaysInAndAnEliminatedOneNever) {
    CScheduleGrid grid = schedule({{"Celtics", "Knicks"}, {"Jazz", "Spurs"}, {"Bulls", "Lakers"}}, 7);
    for (int day = 0; day < 6; ++day) grid.at(0, day, 0).result = 101 * 1000 + 90;
    writeScheduleGrid(folder.path(), "fix", grid, true);
    const std::string before = files();

    const auto result = odds(10, 2);
    EXPECT_EQ(files(), before);

    const CTeamOdds& celtics = result.at("Celtics");
    const CTeamOdds& knicks = result.at("Knicks");
    EXPECT_EQ(celtics.record, (CWonLost{6, 0}));
    EXPECT_EQ(celtics.divisionTitle, 100.0);
    EXPECT_EQ(celtics.playoffPlace, 100.0);
    EXPECT_GE(celtics.expectedWins, 6.0);
    EXPECT_LE(celtics.expectedWins, 7.0);
    EXPECT_EQ(knicks.divisionTitle, 0.0);
    EXPECT_EQ(knicks.playoffPlace, 0.0);
    EXPECT_EQ(knicks.roundWon[0], 0.0);
    EXPECT_EQ(knicks.championship, 0.0);
    EXPECT_LE(knicks.winsHigh, 1);
    for (const char* alone : {"Bulls", "Lakers"}) {
        EXPECT_EQ(result.at(alone).divisionTitle, 100.0) << alone;
        EXPECT_EQ(result.at(alone).playoffPlace, 100.0) << alone;
    }
    double champions = 0.0;
    double finalists = 0.0;
    for (const auto& [name, team] : result) {
        champions += team.championship;
        finalists += team.roundWon[0];
        EXPECT_EQ(team.championship, team.roundWon[1]) << name;
    }
    EXPECT_DOUBLE_EQ(champions, 100.0);
    EXPECT_DOUBLE_EQ(finalists, 200.0);
}

// One run of the odds plays each game as the season itself would from the same
// seed: with the league's own averages, rosters and injuries.
TEST_F(CFixtureOdds, ARunPlaysTheGamesAsTheSeasonDoes) {
    writeScheduleGrid(folder.path(), "fix",
                      schedule({{"Celtics", "Knicks"}, {"Jazz", "Spurs"}, {"Bulls", "Lakers"}}, 4), true);
    const auto result = odds(1, 1);

    CSeasonRunner season(folder.path(), "fix", seasonRunSeed(7, 0));
    ASSERT_TRUE(season.run(CSeasonPlan{.seasonOnly = true}));
    const CStandingTable table = computeTeamStandings(league, readScheduleGrid(folder.path(), "fix"));
    for (const auto& [name, team] : result)
        EXPECT_EQ(team.expectedWins, findStanding(table, team.team)->overall.wins) << name;
}

// A season played to its end and a first round under way: a series already won
// 3-0 stays won, and only the remaining series are played.
TEST_F(CFixtureOdds, DuringThePlayoffsOnlyTheRemainingSeriesArePlayed) {
    CScheduleGrid grid = schedule({{"Celtics", "Knicks"}, {"Jazz", "Spurs"}, {"Bulls", "Lakers"}}, 2);
    for (int day = 0; day < 2; ++day)
        for (int slot = 0; slot < 3; ++slot) grid.at(0, day, slot).result = 100 * 1000 + 95;
    writeScheduleGrid(folder.path(), "fix", grid, true);
    ASSERT_TRUE(startPlayoffs(folder.path(), "fix"));
    const CPlayoffArea area = *readPlayoffArea(folder.path(), "fix");
    const CPlayoffGame first = area.games[0][0];
    const int better = first.home;  // "3 of 5": the better seed is at home in games 1 and 2
    const int other = first.visitor;
    for (int day = 0; day < 3; ++day) {
        const CPlayoffGame& game = area.games[day][0];
        const bool betterHome = game.home == better;
        ASSERT_TRUE(recordPlayoffResult(folder.path(), "fix", day, 0, game.visitor, betterHome ? 90 : 100,
                                        betterHome ? 0 : day, game.home, betterHome ? 100 : 90,
                                        betterHome ? day : 0));
    }
    const std::string before = files();

    const auto result = odds(10, 2);
    EXPECT_EQ(files(), before);

    const std::string betterName = league.teams[better - 1].name;
    const std::string otherName = league.teams[other - 1].name;
    EXPECT_EQ(result.at(betterName).roundWon[0], 100.0);
    EXPECT_EQ(result.at(otherName).playoffPlace, 100.0);
    EXPECT_EQ(result.at(otherName).roundWon[0], 0.0);
    EXPECT_EQ(result.at(otherName).championship, 0.0);
    const CPlayoffGame west = area.games[0][1];
    const std::string westA = league.teams[west.visitor - 1].name;
    const std::string westB = league.teams[west.home - 1].name;
    EXPECT_DOUBLE_EQ(result.at(westA).roundWon[0] + result.at(westB).roundWon[0], 100.0);
    EXPECT_DOUBLE_EQ(result.at(betterName).championship + result.at(westA).championship +
                         result.at(westB).championship,
                     100.0);
    for (const auto& [name, team] : result) EXPECT_EQ(team.expectedWins, team.record.wins) << name;
}

TEST(PlayoffOdds, ALeagueWithoutLeagueFileIsRefused) {
    test::CTempDir folder;
    EXPECT_THROW_MSG(computePlayoffOdds(folder.path(), "none", COddsOptions{}), std::runtime_error,
                     "League \"none\" has no league file " + folder.file("none.lge"));
}

}  // namespace
}  // namespace brellion
