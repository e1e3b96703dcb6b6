/*
 * Checks the text lines that playoffResultLines makes from a standing table and a playoff area.
 * The tests fill both by hand, and just the last one goes through CPlayoffResultsModel and a
 * folder. Game records lie in games[day][slot], with round 1 starting at day 0 and round 2 at day
 * 7. A record holds visitor, score and wins, then the same three for the home team, and the wins
 * already include that game. Lines are compared exactly, so the double and trailing spaces in the
 * expected texts count.
 */
#include "SeasonLeague.h"
#include "season/PlayoffResultsModel.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

// These numbers follow the order of the teams in fourTeams, where index t gets number t + 1;
// reordering one without the other would put wrong names into the expected lines.
constexpr int kBulls = 1, kKnicks = 2, kJazz = 3, kSpurs = 4;

CStandingTable fourTeams() {
    CStandingTable table;
    const std::pair<const char*, CWonLost> teams[] = {
        {"Bulls", {12, 3}}, {"Knicks", {10, 5}}, {"Jazz", {9, 6}}, {"Spurs", {2, 13}}};
    for (int t = 0; t < 4; ++t) {
        table[t].name = teams[t].first;
        table[t].teamNumber = t + 1;
        table[t].overall = teams[t].second;
    }
    return table;
}

// A pattern reads as wins needed, most games, then one digit per game that is 1 when the better
// seed is at home. So "23011" means 2 wins in at most 3 games, the first of them at the other
// seed's.
CPlayoffArea twoRounds(const char* firstPattern, const char* secondPattern, int currentRound) {
    CPlayoffArea area;
    area.seriesPattern = {firstPattern, secondPattern, "", ""};
    area.currentRound = currentRound;
    area.roundCount = 2;
    return area;
}

// An unfinished round still takes up two lines at the end, both empty. With no round finished the
// tests pass 4 and get eight such lines; with two finished they pass 2 and get four.
std::vector<std::string> withBlankRounds(std::vector<std::string> lines, int blankRounds) {
    for (int i = 0; i < 2 * blankRounds; ++i) lines.emplace_back();
    return lines;
}

TEST(PlayoffResults, WithoutPlayoffsOrRoundsNothingWasScheduled) {
    const std::vector<std::string> none = {"No playoff scheduled for the league spring"};
    EXPECT_EQ(playoffResultLines("spring", fourTeams(), std::nullopt), none);
    EXPECT_EQ(playoffResultLines("spring", fourTeams(), twoRounds("", "", 1)), none);
}

TEST(PlayoffResults, StartedWithoutResults) {
    CPlayoffArea area = twoRounds("23011", "471100011", 1);
    // The games are paired but stand at 0-0, which counts as not played, so one line replaces the
    // whole report.
    for (int day = 0; day < 3; ++day) area.games[day][0] = {kKnicks, 0, 0, kBulls, 0, 0};
    EXPECT_EQ(playoffResultLines("spring", fourTeams(), area),
              std::vector<std::string>{"No playoff results for the league spring"});
}

TEST(PlayoffResults, FirstGameAndATiedSeries) {
    CPlayoffArea area = twoRounds("23011", "471100011", 1);
    area.games[0][0] = {kKnicks, 99, 0, kBulls, 101, 1};
    // The sides swap here, so the win the Bulls took in game 1 now stands in the visitor's field.
    // The Knicks' win makes it 1 to 1, which gives the "tied" line.
    area.games[1][0] = {kBulls, 90, 1, kKnicks, 100, 1};
    area.games[2][0] = {kKnicks, 0, 0, kBulls, 0, 0};
    EXPECT_EQ(playoffResultLines("spring", fourTeams(), area),
              withBlankRounds({"Knicks 10-5 at Bulls 12-3", "Bulls  edge out the  Knicks 101-99",
                               "Bulls  lead the  Knicks 1 game to 0 ", "", "Bulls 12-3 at Knicks 10-5",
                               "Knicks  beat the Bulls 100-90", "Bulls  are tied with the  Knicks 1 game to 1 ", ""},
                              4));
}

TEST(PlayoffResults, CompletedRoundAndChampion) {
    CPlayoffArea area = twoRounds("111", "23011", 2);
    area.games[0][0] = {kKnicks, 90, 0, kBulls, 100, 1};
    area.games[0][1] = {kSpurs, 80, 0, kJazz, 120, 1};
    // Day 7 is game 1 of round 2, between the two winners of round 1. Two Bulls wins fill the
    // quota of "23011", so the unplayed record at day 9 adds no lines.
    area.games[7][0] = {kBulls, 100, 1, kJazz, 95, 0};
    area.games[8][0] = {kJazz, 99, 0, kBulls, 110, 2};
    area.games[9][0] = {kJazz, 0, 0, kBulls, 0, 0};
    EXPECT_EQ(playoffResultLines("spring", fourTeams(), area),
              withBlankRounds({"Knicks 10-5 at Bulls 12-3",
                               "Bulls  beat the Knicks 100-90",
                               "Bulls  defeat the  Knicks 1 game to 0 ",
                               "",
                               "Spurs 2-13 at Jazz 9-6",
                               "Jazz  humiliate the  Spurs 120-80",
                               "Jazz  defeat the  Spurs 1 game to 0 ",
                               "",
                               "*** Round 1 completed ***",
                               "",
                               "Bulls 12-3 at Jazz 9-6",
                               "Bulls  get by the   Jazz 100-95",
                               "Bulls  lead the  Jazz 1 game to 0 ",
                               "",
                               "Jazz 9-6 at Bulls 12-3",
                               "Bulls  beat the Jazz 110-99",
                               "*** Bulls  defeat the  Jazz 2 games to 0 ***",
                               "",
                               "Bulls win the spring league championship",
                               "",
                               "*** End of playoffs ***",
                               ""},
                              2));
}

// The cases sit on both sides of each change of phrase. A margin up to 3 is "edge out", 4 to 7
// "get by", 8 to 14 "beat", 15 to 21 "win easily over", 22 to 35 "blow out", and 36 is already
// "humiliate".
TEST(PlayoffResults, MarginPhrases) {
    const struct {
        int loserScore;
        const char* line;
    } cases[] = {
        {97, "Bulls  edge out the  Knicks 100-97"},  {96, "Bulls  get by the   Knicks 100-96"},
        {93, "Bulls  get by the   Knicks 100-93"},   {92, "Bulls  beat the Knicks 100-92"},
        {86, "Bulls  beat the Knicks 100-86"},       {85, "Bulls  win easily over the  Knicks 100-85"},
        {79, "Bulls  win easily over the  Knicks 100-79"}, {78, "Bulls  blow out the  Knicks 100-78"},
        {65, "Bulls  blow out the  Knicks 100-65"},  {64, "Bulls  humiliate the  Knicks 100-64"},
    };
    for (const auto& c : cases) {
        CPlayoffArea area = twoRounds("471100101", "471100011", 1);
        area.games[0][0] = {kKnicks, c.loserScore, 0, kBulls, 100, 1};
        EXPECT_EQ(playoffResultLines("spring", fourTeams(), area).at(1), c.line);
    }
}

TEST(PlayoffResults, ModelReadsTheFiles) {
    test::CTempDir folder;
    test::CScriptedPrompt prompt;
    // The folder holds no league, so opening reports through the prompt and still returns a model
    // that can be asked for its lines.
    const CPlayoffResultsModel missing = CPlayoffResultsModel::open(folder.path(), "spring", prompt);
    EXPECT_EQ(prompt.texts, std::vector<std::string>{"League not created"});
    EXPECT_EQ(missing.lines(), std::vector<std::string>{"No playoff scheduled for the league spring"});
}

}  // namespace
}  // namespace brellion
