/*
 * Checks the playoffs from seeding to champion, mostly through files in a temporary folder. A
 * league and a regular season are written first, and startPlayoffs lays out round one from them.
 * From then on loadPlayoffs names the next game and writePlayoffResult records it, in alternation.
 * Loading is not read-only: once a round is finished, the next load writes the following round and
 * reports no game, and only the load after that offers one. Expected pairings follow from the
 * season results each test sets up.
 */
#include "SeasonLeague.h"
#include "data/file_io.h"
#include "season/playoff_bracket.h"
#include "season/playoffs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <utility>

namespace brellion {
namespace {

using test::CSeason;
using CPair = std::pair<int, int>;  // better seed, other seed

// Sixteen teams, four to a division: 1-4 "Atlantic", 5-8 "Central", 9-12
// "Midwest", 13-16 "Pacific". One round robin in which the earlier team of
// kStrength always wins gives 15, 14, ... 0 wins in that order.
const std::vector<int> kStrength = {1, 2, 3, 4, 9, 10, 5, 13, 11, 12, 6, 7, 14, 8, 15, 16};

CLeagueDef sixteenTeams(const std::string& format, const std::array<std::string, 4>& rounds) {
    std::vector<test::CTestTeam> teams;
    // Integer division puts teams 1 to 4 in division 1, team 5 in division 2 and team 16 in
    // division 4.
    for (int n = 1; n <= 16; ++n) teams.push_back({std::string("T").append(std::to_string(n)), (n - 1) / 4 + 1});
    return test::makeLeague(teams, format, rounds);
}

// Writes the league and its season; returns the playoff area after starting.
CPlayoffArea startedArea(const test::CTempDir& folder, const CLeagueDef& league, const CSeason& season) {
    // Both files have to exist before the start, which seeds from them. Writing them again also
    // lets a test reuse its folder for a second league, as the two-division test does.
    writeLeagueFile(folder.path(), "p", league);
    writeScheduleGrid(folder.path(), "p", season.grid, true);
    EXPECT_TRUE(startPlayoffs(folder.path(), "p"));
    return readPlayoffArea(folder.path(), "p").value();
}

std::vector<CPair> firstRoundSeries(const CPlayoffArea& area) {
    std::vector<CPair> series;
    // A game record holds visitor and home, not seeds. The pattern tells who hosts game 1, and so
    // which side is the better seed: under "23011" game 1 is at the other seed's, so visitor 2 at
    // home team 5 becomes the pair {2, 5}.
    const bool betterAtHome = patternBetterSeedHome(area.seriesPattern[0], 1);
    for (const CPlayoffGame& game : area.games[0])
        if (game.visitor > 0)
            series.push_back(betterAtHome ? CPair{game.home, game.visitor} : CPair{game.visitor, game.home});
    return series;
}

struct CBracketCase {
    const char* format;
    std::vector<CPair> series;
};

// GoogleTest finds this by argument lookup and prints the format in a failure message instead of
// the raw bytes of the case.
void PrintTo(const CBracketCase& c, std::ostream* os) { *os << c.format; }

class PlayoffBracket : public ::testing::TestWithParam<CBracketCase> {};

// Worked example for "8 teams per conference": the division winners 1 (15 wins) and 5 (9 wins)
// take the first two seeds, then come 2, 3, 4, 6, 7 and 8 by wins. Seeds 1-8, 4-5, 2-7 and 3-6
// meet, which gives {1,8}, {3,4}, {5,7} and {2,6} in slot order.
TEST_P(PlayoffBracket, SeedsAndPairsRoundOne) {
    test::CTempDir folder;
    CSeason season;
    season.roundRobin(kStrength);
    const std::array<std::string, 4> rounds = {"4 of 7", "4 of 7", "4 of 7", "4 of 7"};
    const CPlayoffArea area = startedArea(folder, sixteenTeams(GetParam().format, rounds), season);
    EXPECT_EQ(firstRoundSeries(area), GetParam().series);
    EXPECT_EQ(area.currentRound, 1);
    // The count comes from the four round texts, not from the size of the bracket: "1 team per
    // conference" has a single series and still gets 4.
    EXPECT_EQ(area.roundCount, 4);
    // Only the last round has the other home order for "4 of 7", so the fourth pattern differs
    // from the first three.
    EXPECT_EQ(area.seriesPattern, (std::array<std::string, 4>{"471100101", "471100101", "471100101", "471100011"}));
}

// Division winners 1, 5, 9 and 13; team 5 has fewer wins than 2, 3 and 4 of its
// conference but is seeded second there.
INSTANTIATE_TEST_SUITE_P(
    Formats, PlayoffBracket,
    ::testing::Values(CBracketCase{"1 team per division", {{1, 5}, {9, 13}}},
                      CBracketCase{"2 teams per division", {{1, 2}, {5, 6}, {9, 10}, {13, 14}}},
                      CBracketCase{"4 teams per division",
                                   {{1, 4}, {2, 3}, {5, 8}, {6, 7}, {9, 12}, {10, 11}, {13, 16}, {14, 15}}},
                      CBracketCase{"1 team per conference", {{1, 9}}},
                      CBracketCase{"2 teams per conference", {{1, 5}, {9, 13}}},
                      CBracketCase{"4 teams per conference", {{1, 3}, {5, 2}, {9, 11}, {13, 10}}},
                      CBracketCase{"8 teams per conference",
                                   {{1, 8}, {3, 4}, {5, 7}, {2, 6}, {9, 16}, {11, 12}, {13, 15}, {10, 14}}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "1 team per
        // division" becomes "1_team_per_division".
        std::string name = info.param.format;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(PlayoffBracket, TwoDivisionsApartSendTheirOwnLeaders) {
    const CLeagueDef league = test::makeLeague({{"A1", 1}, {"A2", 1}, {"A3", 1}, {"M1", 3}, {"M2", 3}, {"M3", 3}},
                                               "1 team per division", {"2 of 3", "None", "None", "None"});
    CSeason season;
    // Wins by team are 2: five, 5: four, 1: three, 4: two, 3: one and 6: none. Team 2 leads
    // division 1 and team 5 leads division 3, each the only division of its conference, so the two
    // leaders meet directly.
    season.roundRobin({2, 5, 1, 4, 3, 6});
    test::CTempDir folder;
    EXPECT_EQ(firstRoundSeries(startedArea(folder, league, season)), (std::vector<CPair>{{2, 5}}));

    CLeagueDef twoEach = league;
    twoEach.playoffFormat = "2 teams per division";
    twoEach.roundSeries = {"2 of 3", "2 of 3", "None", "None"};
    // With two teams from each division the pairs stay inside the division, and the better record
    // comes first: 2 before 1, 5 before 4.
    EXPECT_EQ(firstRoundSeries(startedArea(folder, twoEach, season)), (std::vector<CPair>{{2, 1}, {5, 4}}));
}

TEST(PlayoffBracket, OneConferenceAloneHasNoSeries) {
    // Divisions 1 and 2 belong to the same conference, so its one qualifier has no opponent. The
    // start still succeeds and leaves an area that loads, but with no next game and nothing under
    // way.
    const CLeagueDef league = test::makeLeague({{"A1", 1}, {"A2", 1}, {"C1", 2}}, "1 team per conference",
                                               {"None", "None", "None", "None"});
    CSeason season;
    season.roundRobin({3, 1, 2});
    test::CTempDir folder;
    const CPlayoffArea area = startedArea(folder, league, season);
    EXPECT_TRUE(firstRoundSeries(area).empty());
    EXPECT_EQ(area.roundCount, 0);
    EXPECT_EQ(area.seriesPattern[0], "");
    const CPlayoffState state = loadPlayoffs(folder.path(), "p").value();
    EXPECT_FALSE(state.next);
    EXPECT_FALSE(state.underWay());
}

TEST(PlayoffStart, WithoutFormatNothingIsWritten) {
    test::CTempDir folder;
    CSeason season;
    season.game(1, 2, 100, 90);
    // A league made without a format has nothing to seed, so the start returns false and leaves no
    // playoffs behind. A league name with no files gives the same answer.
    writeLeagueFile(folder.path(), "p", test::makeLeague({{"A", 1}, {"B", 1}}));
    writeScheduleGrid(folder.path(), "p", season.grid, true);
    EXPECT_FALSE(startPlayoffs(folder.path(), "p"));
    EXPECT_FALSE(playoffsStarted(folder.path(), "p"));
    EXPECT_FALSE(startPlayoffs(folder.path(), "missing"));
}

struct CPatternCase {
    const char* series;
    int round;
    int roundCount;
    const char* pattern;
};

TEST(SeriesPattern, FromTheSeriesTextAndTheRound) {
    // The first digit is the wins needed, the second the most games, and then comes one digit per
    // game, 1 when the better seed hosts. "3511001" is three wins in at most five games, with
    // games 1, 2 and 5 at the better seed's. "4 of 7" has two layouts, and the last round (round
    // equal to roundCount) takes the one ending in 011. "None" and the unknown "5 of 9" both give
    // an empty pattern.
    const CPatternCase cases[] = {
        {"4 of 7", 1, 1, "471100011"}, {"4 of 7", 3, 3, "471100011"}, {"4 of 7", 1, 2, "471100101"},
        {"3 of 5", 1, 3, "3511001"},   {"2 of 3", 2, 2, "23011"},     {"1 of 1", 1, 1, "111"},
        {"None", 1, 1, ""},            {"5 of 9", 1, 1, ""},
    };
    for (const CPatternCase& c : cases)
        EXPECT_EQ(seriesPattern(c.series, c.round, c.roundCount), c.pattern) << c.series << " " << c.round;
    EXPECT_EQ(patternWinsNeeded("471100011"), 4);
    EXPECT_EQ(patternMostGames("3511001"), 5);
    EXPECT_EQ(patternWinsNeeded(""), 0);
    CLeagueDef league;
    league.roundSeries = {"2 of 3", "None", "4 of 7", "4 of 7"};
    // Counting stops at the first "None", so the two later "4 of 7" entries do not count.
    EXPECT_EQ(playoffRoundCount(league), 1);
}

// The better seed is 1 against 2; the home team of each game of round 1.
std::vector<int> homeTeams(const CPlayoffArea& area) {
    std::vector<int> homes;
    // Each round takes seven day rows, so rows 0 to 6 are round one. A day the series cannot reach
    // has home team 0.
    for (int day = 0; day < 7; ++day) homes.push_back(area.games[day][0].home);
    return homes;
}

TEST(SeriesPattern, HomeGamesOfTheBetterSeed) {
    const struct {
        const char* series;
        std::vector<int> homes;
    } cases[] = {
        {"2 of 3", {2, 1, 1, 0, 0, 0, 0}},
        {"3 of 5", {1, 1, 2, 2, 1, 0, 0}},
        {"1 of 1", {1, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // C is alone in division 3 and gets no opponent, which leaves A against B as the series in
        // slot 0.
        const CLeagueDef league = test::makeLeague({{"A", 1}, {"B", 1}, {"C", 3}}, "2 teams per division",
                                                   {c.series, "None", "None", "None"});
        CSeason season;
        season.roundRobin({1, 2, 3});
        test::CTempDir folder;
        EXPECT_EQ(homeTeams(startedArea(folder, league, season)), c.homes) << c.series;
    }
    test::CTempDir folder;
    CSeason season;
    season.roundRobin({1, 2, 3});
    // A second round is named only to keep round one from being the last. The home order is then
    // 2-2-1-1-1; in the league below, where round one is the last, it is 2-3-2.
    const CLeagueDef sevenGames = test::makeLeague({{"A", 1}, {"B", 1}, {"C", 3}}, "2 teams per division",
                                                   {"4 of 7", "4 of 7", "None", "None"});
    EXPECT_EQ(homeTeams(startedArea(folder, sevenGames, season)), (std::vector<int>{1, 1, 2, 2, 1, 2, 1}));
    const CLeagueDef lastRound = test::makeLeague({{"A", 1}, {"B", 1}, {"C", 3}}, "2 teams per division",
                                              {"4 of 7", "None", "None", "None"});
    EXPECT_EQ(homeTeams(startedArea(folder, lastRound, season)), (std::vector<int>{1, 1, 2, 2, 2, 1, 1}));
}

// Four teams, "2 teams per conference": 1 against 2 and 3 against 4 in round
// 1, then the final.
class PlayoffSeries : public ::testing::Test {
protected:
    test::CTempDir folder;

    // By default the wins are 1: three, 3: two, 2: one and 4: none. That makes 1 and 3 the better
    // seeds of round one, and 1 the better one if they meet in the final.
    void start(const std::array<std::string, 4>& rounds, const std::vector<int>& strongestFirst = {1, 3, 2, 4}) {
        const CLeagueDef league =
            test::makeLeague({{"A", 1}, {"B", 1}, {"C", 3}, {"D", 3}}, "2 teams per conference", rounds);
        CSeason season;
        season.roundRobin(strongestFirst);
        writeLeagueFile(folder.path(), "p", league);
        writeScheduleGrid(folder.path(), "p", season.grid, true);
        ASSERT_TRUE(startPlayoffs(folder.path(), "p"));
    }

    CPlayoffState load() { return loadPlayoffs(folder.path(), "p").value(); }

    // Plays the next game (loading twice when a round has to open first); `winner` wins it.
    CPlayoffNextGame play(int winner) {
        CPlayoffState state = load();
        // The load that opens a round returns no next game, so a second one is needed to get the
        // new round's first game.
        if (!state.next) state = load();
        EXPECT_TRUE(state.next);
        if (!state.next) return {};
        const CPlayoffNextGame game = *state.next;
        // A winner who is not the home team counts as the visitor, even if he is not in this game.
        // Callers therefore have to name teams in the order the games come up.
        const bool homeWins = game.home == winner;
        const auto recorded = writePlayoffResult(folder.path(), "p", game.visitor, game.home, homeWins ? 95 : 104,
                                                 homeWins ? 101 : 99);
        EXPECT_TRUE(recorded);
        return game;
    }
};

TEST_F(PlayoffSeries, GamesComeInScanOrderWithTheWinsBefore) {
    start({"2 of 3", "4 of 7", "None", "None"});
    // Games come day by day, and by slot within a day, so the two series alternate until one of
    // them ends.
    const CPlayoffNextGame first = play(1);
    EXPECT_EQ(first.gameDay, 0);
    EXPECT_EQ(first.slot, 0);
    EXPECT_EQ(first.visitor, 1);  // game 1 of "2 of 3" is at the lower seed's
    EXPECT_EQ(first.home, 2);
    const CPlayoffNextGame second = play(4);
    EXPECT_EQ(second.slot, 1);
    const CPlayoffNextGame third = play(1);
    EXPECT_EQ(third.gameDay, 1);
    EXPECT_EQ(third.slot, 0);
    EXPECT_EQ(third.visitor, 2);
    // The next game carries the wins before it is played. Team 1 won game 1 as the visitor and is
    // now at home, so its win moves to the home side.
    EXPECT_EQ(third.visitorWins, 0);
    EXPECT_EQ(third.homeWins, 1);
    const CPlayoffNextGame fourth = play(3);
    EXPECT_EQ(fourth.gameDay, 1);
    EXPECT_EQ(fourth.slot, 1);
    EXPECT_EQ(fourth.visitorWins, 1);  // team 4 won game 1 as the home team
    EXPECT_EQ(fourth.homeWins, 0);
    const CPlayoffState state = load();
    ASSERT_TRUE(state.next);
    EXPECT_EQ(state.next->gameDay, 2);
    EXPECT_EQ(state.next->slot, 1);  // series 0 is over after 2-0
    const CPlayoffArea area = readPlayoffArea(folder.path(), "p").value();
    // Once a game is recorded, its wins include that game: team 1 had one before and has two now.
    EXPECT_EQ(area.games[1][0].homeWins, 2);
    EXPECT_EQ(area.games[1][0].homeScore, 101);
}

TEST_F(PlayoffSeries, SweepLeavesGamesFiveToSevenUnplayed) {
    start({"4 of 7", "4 of 7", "None", "None"});
    // Team 1 sweeps in days 0 to 3 while teams 3 and 4 split. From day 4 on slot 0 has to be
    // skipped and slot 1 goes on alone.
    for (int game = 0; game < 4; ++game) {
        play(1);
        play(game < 2 ? 3 : 4);  // the other series goes on: 2-2
    }
    CPlayoffState state = load();
    ASSERT_TRUE(state.next);
    EXPECT_EQ(state.next->slot, 1);
    EXPECT_EQ(state.next->gameDay, 4);
    play(3);
    state = load();
    ASSERT_TRUE(state.next);
    EXPECT_EQ(state.next->gameDay, 5);
    EXPECT_EQ(state.next->slot, 1);
    const CPlayoffArea area = readPlayoffArea(folder.path(), "p").value();
    for (int day = 4; day < 7; ++day) {
        EXPECT_EQ(area.games[day][0].visitorScore + area.games[day][0].homeScore, 0) << day;
        EXPECT_EQ(state.games[day][0].result, 0);
        // The unplayed games keep their pairing. Only the missing scores and the zero result show
        // that they were not needed.
        EXPECT_GT(state.games[day][0].matchup, 0);
    }
}

TEST_F(PlayoffSeries, TheNextRoundOpensOnTheLoadAfterTheLastSeriesEnds) {
    start({"1 of 1", "2 of 3", "None", "None"});
    play(1);
    play(4);
    // The state returned by the opening load still describes round 1, while the file already says
    // round 2.
    CPlayoffState state = load();
    EXPECT_TRUE(state.openedNextRound);
    EXPECT_FALSE(state.next);
    EXPECT_EQ(state.currentRound, 1);
    const CPlayoffArea area = readPlayoffArea(folder.path(), "p").value();
    // Round 2 starts at row 7, after the seven rows of round one. It has one series, so slot 1
    // stays empty.
    EXPECT_EQ(area.currentRound, 2);
    // Team 1 (3 wins) is better than team 4 (0 wins): game 1 of "2 of 3" at team 4.
    EXPECT_EQ(area.games[7][0].visitor, 1);
    EXPECT_EQ(area.games[7][0].home, 4);
    EXPECT_EQ(area.games[8][0].home, 1);
    EXPECT_EQ(area.games[9][0].home, 1);
    EXPECT_EQ(area.games[7][1].visitor, 0);
    state = load();
    EXPECT_FALSE(state.openedNextRound);
    ASSERT_TRUE(state.next);
    EXPECT_EQ(state.next->gameDay, 7);
    EXPECT_EQ(state.currentRound, 2);
    EXPECT_TRUE(state.underWay());
    EXPECT_FALSE(state.champion);
}

TEST_F(PlayoffSeries, EqualRecordsInTheNextRoundGoByTheirMeeting) {
    // 1 and 3 both win two games; 3 beat 1 in the season.
    start({"1 of 1", "2 of 3", "None", "None"}, {});
    CSeason season;
    season.game(3, 1, 100, 90);
    season.game(1, 2, 100, 90);
    season.game(1, 4, 100, 90);
    season.game(3, 4, 100, 90);
    season.game(2, 3, 100, 90);
    // The start() call above has already laid out the playoffs, and this write with false has to
    // leave them in place for the games that follow.
    writeScheduleGrid(folder.path(), "p", season.grid, false);
    play(1);
    play(3);
    // Called for its effect only: it opens round two and writes it to the file read next.
    load();
    const CPlayoffArea area = readPlayoffArea(folder.path(), "p").value();
    // Game 2 of "2 of 3" is at the better seed's. Teams 1 and 3 are both 2-1, so an order by team
    // number alone would put 1 here.
    EXPECT_EQ(area.games[8][0].home, 3);
    EXPECT_EQ(area.games[8][0].visitor, 1);
}

TEST_F(PlayoffSeries, TheLastSeriesDecidesTheChampion) {
    start({"1 of 1", "2 of 3", "None", "None"});
    play(1);
    play(3);
    play(3);
    play(1);
    // The final stands at 1-1 with two wins needed, so there is no champion yet.
    EXPECT_FALSE(load().champion);
    play(3);
    const CPlayoffState state = load();
    ASSERT_TRUE(state.champion);
    EXPECT_EQ(*state.champion, 3);
    EXPECT_FALSE(state.next);
    EXPECT_FALSE(state.openedNextRound);
    EXPECT_TRUE(state.anyPlayoffResult);
}

TEST_F(PlayoffSeries, AResultIsRecordedOnlyForTheNextGame) {
    start({"2 of 3", "None", "None", "None"});
    const std::string before = readAll(CLeagueFiles(folder.path(), "p").schedule());
    // The next game is 1 at 2. The same teams with home and visitor swapped are refused, and so is
    // row 28, since four rounds of seven days end at row 27. The schedule file must be unchanged
    // after both.
    EXPECT_FALSE(writePlayoffResult(folder.path(), "p", 2, 1, 100, 90));
    EXPECT_FALSE(recordPlayoffResult(folder.path(), "p", 28, 0, 1, 100, 0, 2, 90, 0));
    EXPECT_EQ(readAll(CLeagueFiles(folder.path(), "p").schedule()), before);
    // The arguments are day row, slot, then team, score and wins for the visitor and the same for
    // the home team. The wins are those before the game, so the recorded home wins go from 0 to 1.
    EXPECT_TRUE(recordPlayoffResult(folder.path(), "p", 0, 0, 1, 100, 0, 2, 100, 0));
    const CPlayoffGame game = readPlayoffArea(folder.path(), "p")->games[0][0];
    EXPECT_EQ(game.visitorWins, 0);
    EXPECT_EQ(game.homeWins, 1);  // equal scores count for the home team
}

TEST_F(PlayoffSeries, GamesGoIntoThePostMonth) {
    start({"2 of 3", "None", "None", "None"});
    play(2);
    CScheduleGrid grid;
    load().putIntoGrid(grid);
    // A matchup is visitor * 100 + home, so 1 at 2 is 102. A result is visitor score * 1000 + home
    // score, so 95 to 101 is 95101.
    EXPECT_EQ(grid.at(kPostMonth, 0, 0).matchup, 102);
    EXPECT_EQ(grid.at(kPostMonth, 0, 0).result, 95101);
    EXPECT_EQ(grid.at(kPostMonth, 0, 1).matchup, 304);
    EXPECT_EQ(grid.at(kPostMonth, 1, 1).matchup, 403);
    // "2 of 3" fills three days at most, so the fourth is empty.
    EXPECT_EQ(grid.at(kPostMonth, 3, 0).matchup, 0);
    EXPECT_FALSE(loadPlayoffs(folder.path(), "none"));
}

}  // namespace
}  // namespace brellion

namespace brellion {
namespace {

// A damaged area: the final's one series is undecided, and a record of no
// series names a team with the wins that decide one.
TEST(DamagedPlayoffArea, AWinnerOfNoSeriesDecidesNothing) {
    CPlayoffArea area;
    area.seriesPattern[0] = "23011";
    area.roundCount = 1;
    // The fields are team, score and wins of the visitor, then of the home team. This is the one
    // real series, 1 at 2, not yet played.
    area.games[0][0] = CPlayoffGame{1, 0, 0, 2, 0, 0};
    // Team 5 has the two wins that "23011" asks for, but slot 1 is no series of this one-round
    // final. It must neither become champion nor hide the open game in slot 0.
    area.games[1][1] = CPlayoffGame{5, 100, 2, 6, 90, 0};
    const CPlayoffState state = playoffStateOf(area);
    EXPECT_FALSE(state.champion.has_value());
    ASSERT_TRUE(state.next.has_value());
    EXPECT_EQ(state.next->visitor, 1);
    EXPECT_EQ(state.next->home, 2);
}

}  // namespace
}  // namespace brellion
