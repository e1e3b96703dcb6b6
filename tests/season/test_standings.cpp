/*
 * Checks how played games become team records, how teams are ranked within a conference or
 * division, and how the ranking is shown as text. The tests build a grid with CSeason, turn it
 * into a table with computeTeamStandings, and rank a group with standingRows or through
 * CStandingsModel. Ranking depends on earlier rankings in the same model, so the order in which
 * groups are selected can change the result.
 */
#include "SeasonLeague.h"
#include "data/file_io.h"
#include "season/StandingsModel.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

using test::CSeason;

// A, B, G in "Atlantic"; C, D in "Central" (both "East"); E, F in "Midwest" ("West").
CLeagueDef sevenTeams() {
    return test::makeLeague({{"A", 1}, {"B", 1}, {"G", 1}, {"C", 2}, {"D", 2}, {"E", 3}, {"F", 3}});
}
// These are team numbers counted from 1. The table is indexed by number - 1, while the
// head-to-head arrays are indexed by the number itself.
constexpr int A = 1, B = 2, G = 3, C = 4, D = 5, E = 6, F = 7;

// A row's place is an index into the table, not a rank. The rank is the row's position in the
// returned list.
std::vector<std::string> groupOrder(CStandingTable& table, const std::string& group) {
    std::vector<std::string> names;
    for (const CStandingRow& row : standingRows(table, standingGroupOf(group))) names.push_back(table[row.place].name);
    return names;
}

TEST(TeamStandings, CountsEveryPlayedGameIntoTheSplitRecords) {
    CSeason season;
    season.game(A, B, 100, 90);  // A wins away in its division
    season.game(C, A, 99, 101);  // A wins at home in its conference
    season.game(A, E, 80, 90);   // A loses away to the other conference
    season.unplayed(B, A);
    const CStandingTable table = computeTeamStandings(sevenTeams(), season.grid);
    const CTeamStanding& a = table[A - 1];
    EXPECT_EQ(a.overall, (CWonLost{2, 1}));
    EXPECT_EQ(a.home, (CWonLost{1, 0}));
    EXPECT_EQ(a.away, (CWonLost{1, 1}));
    EXPECT_EQ(a.conferenceRecord, (CWonLost{2, 0}));
    EXPECT_EQ(a.divisionRecord, (CWonLost{1, 0}));
    EXPECT_EQ(a.headToHead[E], (CWonLost{0, 1}));
    // The margin is wins minus losses, 2 - 1 = 1. It is not a point difference, which would be 10
    // + 2 - 10 = 2.
    EXPECT_EQ(a.winMargin, 1);
    EXPECT_DOUBLE_EQ(a.pct, 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(table[B - 1].headToHeadPct[A], 0.0);
    EXPECT_EQ(table[E - 1].home, (CWonLost{1, 0}));
    // The one game of E was against the other conference, so it counts at home but leaves the
    // conference record empty.
    EXPECT_EQ(table[E - 1].conferenceRecord, (CWonLost{}));
}

// The league has numbers 1 to 7, so 45 and 0 are both out of range. The whole game is dropped, and
// A gets neither the win nor the loss although its own number is valid.
TEST(TeamStandings, SkipsGamesOfTeamNumbersOutsideTheLeague) {
    CSeason season;
    season.game(45, A, 90, 100);
    season.game(A, 0, 90, 100);
    const CStandingTable table = computeTeamStandings(sevenTeams(), season.grid);
    EXPECT_EQ(table[A - 1].overall, (CWonLost{}));
}

struct COrderCase {
    const char* label;
    std::vector<std::array<int, 4>> games;  // visitor, home, visitor score, home score
    const char* group;
    std::vector<std::string> order;
};

// The test framework finds this function by argument type and prints the label for a failing case
// instead of the raw bytes.
void PrintTo(const COrderCase& c, std::ostream* os) { *os << c.label; }

class StandingsOrder : public ::testing::TestWithParam<COrderCase> {};

TEST_P(StandingsOrder, RanksTheGroup) {
    CSeason season;
    for (const auto& [visitor, home, vs, hs] : GetParam().games) season.game(visitor, home, vs, hs);
    CStandingTable table = computeTeamStandings(sevenTeams(), season.grid);
    EXPECT_EQ(groupOrder(table, GetParam().group), GetParam().order);
}

// Each case isolates one rule. In the percentage case D is 2-0, C 1-0, G 0-0, B 0-1 and A 0-2, so
// the margin orders teams of equal percentage. In the division case all three teams are 1-1, but
// their division records are B 1-0, G 1-1 and A 0-1. In the conference case A, B and C are 1-1
// overall, with conference records B 1-0, C 1-1 and A 0-1. In the head-to-head case the wins form
// a circle: B's win over A swaps those two, while G stays last despite beating B.
INSTANTIATE_TEST_SUITE_P(
    Rules, StandingsOrder,
    ::testing::Values(
        COrderCase{"NoGamesKeepLeagueOrder", {}, "East Conference", {"A", "B", "G", "C", "D"}},
        COrderCase{"PercentageThenMargin",
                   {{A, D, 90, 100}, {B, D, 90, 100}, {A, C, 90, 100}},
                   "East Conference",
                   {"D", "C", "G", "B", "A"}},
        COrderCase{"MarginAtEqualPercentage",
                   {{B, E, 100, 90}, {B, F, 100, 90}, {A, E, 100, 90}},
                   "Atlantic Division",
                   {"B", "A", "G"}},
        COrderCase{"DivisionPercentageInADivision",
                   {{B, G, 100, 90}, {A, G, 90, 100}, {A, E, 100, 90}, {B, E, 90, 100}},
                   "Atlantic Division",
                   {"B", "G", "A"}},
        COrderCase{"ConferencePercentageAfterAnEqualDivisionPercentage",
                   {{A, E, 100, 90}, {A, C, 90, 100}, {B, C, 100, 90}, {B, F, 90, 100}},
                   "Atlantic Division",
                   {"B", "A", "G"}},
        COrderCase{"ConferencePercentageInAConference",
                   {{A, E, 100, 90}, {A, C, 90, 100}, {B, C, 100, 90}, {B, F, 90, 100}},
                   "East Conference",
                   {"B", "C", "A", "G", "D"}},
        COrderCase{"HeadToHeadSwapsEqualRecords",
                   {{A, B, 90, 100}, {A, G, 100, 90}, {B, G, 90, 100}},
                   "Atlantic Division",
                   {"B", "A", "G"}},
        COrderCase{"OtherConferenceOnly", {{E, F, 90, 100}}, "West Conference", {"F", "E"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(StandingsOrder, AGroupStartsFromTheOrderThePreviousGroupLeft) {
    CSeason season;
    season.game(C, E, 100, 90);
    CStandingsModel model(sevenTeams(), season.grid, "/data/");
    ASSERT_EQ(model.groups()[0], "East Conference");
    // C exchanged places with A, turning A B G C D into C B G A D. The division's teams all have
    // equal records, so they keep that order and appear as B, G, A.
    model.selectGroup(2);  // "Atlantic Division", after the conference moved C to the top
    ASSERT_EQ(model.standingLines().size(), 3u);
    EXPECT_EQ(model.standingLines()[0].substr(0, 1), "B");
    EXPECT_EQ(model.standingLines()[1].substr(0, 1), "G");
    EXPECT_EQ(model.standingLines()[2].substr(0, 1), "A");
    // A table that has ranked no conference yet still has league order.
    CStandingTable fresh = computeTeamStandings(sevenTeams(), season.grid);
    EXPECT_EQ(groupOrder(fresh, "Atlantic Division"), (std::vector<std::string>{"A", "B", "G"}));
}

TEST(StandingsLines, GamesBehindTheLeader) {
    CSeason season;
    // Games against E give each team a record without touching its division rivals. G at 11-5 has
    // a higher percentage than B at 10-5 (0.688 against 0.667). G trails A by ((12 - 11) + (5 -
    // 3)) / 2 = 1.5 games and B by ((12 - 10) + (5 - 3)) / 2 = 2.0.
    season.record(A, E, 12, 3);
    season.record(B, E, 10, 5);
    season.record(G, E, 11, 5);
    CStandingTable table = computeTeamStandings(sevenTeams(), season.grid);
    const std::vector<CStandingRow> rows = standingRows(table, standingGroupOf("Atlantic Division"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(table[rows[0].place].name, "A");
    EXPECT_EQ(rows[0].gamesBehind, 0.0);
    EXPECT_EQ(table[rows[1].place].name, "G");
    EXPECT_EQ(rows[1].gamesBehind, 1.5);
    EXPECT_EQ(table[rows[2].place].name, "B");
    EXPECT_EQ(rows[2].gamesBehind, 2.0);
}

TEST(StandingsLines, FormatEveryColumn) {
    const CLeagueDef league = test::makeLeague({{"Celtics", 1}, {"Knicks", 1}, {"Jazz", 3}});
    CSeason season;
    // The 11-3 record against Jazz is spread over 6-2 at home and 5-1 away. The home win over
    // Knicks makes it 7-2 at home and 12-3 overall, or 0.800. Knicks are ((12 - 0) + (1 - 3)) / 2
    // = 5.0 games behind.
    season.record(1, 3, 11, 3);
    season.game(2, 1, 99, 101);
    CStandingsModel model(league, season.grid, "/data/");
    model.selectGroup(2);
    ASSERT_EQ(model.groups()[2], "Atlantic Division");
    EXPECT_EQ(model.standingLines(),
              (std::vector<std::string>{
                  "Celtics           12   3 0.800  0.0   1   0   1   0   7   2   5   1",
                  "Knicks             0   1 0.000  5.0   0   1   0   1   0   0   0   1",
              }));
}

// No games means a percentage of 0.000, with no division by zero games. The first group is the
// East, which has five teams.
TEST(StandingsLines, LeagueWithoutGamesShowsZeros) {
    CStandingsModel model(sevenTeams(), CScheduleGrid{}, "/data/");
    ASSERT_EQ(model.standingLines().size(), 5u);
    EXPECT_EQ(model.standingLines()[0], "A                  0   0 0.000  0.0   0   0   0   0   0   0   0   0");
}

TEST(StandingsGroups, ListsNamedConferencesThenNamedDivisions) {
    CLeagueDef league = sevenTeams();
    // Index 1 is the Central division. Without a name it disappears from the list although C and D
    // belong to it, while Pacific is listed without having a team.
    league.divisionName[1] = "";
    EXPECT_EQ(standingGroupTexts(league),
              (std::vector<std::string>{"East Conference", "West Conference", "Atlantic Division", "Midwest Division",
                                        "Pacific Division"}));
    EXPECT_TRUE(standingGroupTexts(CLeagueDef{}).empty());
}

TEST(StandingsModel, OpensOnTheFirstGroupLineAndOpponents) {
    CSeason season;
    season.game(B, A, 100, 90);
    season.game(B, E, 100, 97);
    // B is 2-0 and leads the East, so the first line is B and the opponents shown are those of B.
    // They cover all seven teams in league order, not just the selected group.
    CStandingsModel model(sevenTeams(), season.grid, "/data/");
    EXPECT_EQ(model.dataFolderText(), "/data/");
    EXPECT_EQ(model.selectedGroup(), 0);
    EXPECT_EQ(model.selectedLine(), 0);
    ASSERT_EQ(model.opponentLines().size(), 7u);
    EXPECT_EQ(model.opponentLines()[0], "A                  1   0");
    EXPECT_EQ(model.opponentLines()[1], "B                  0   0");
    EXPECT_EQ(model.opponentLines()[5], "E                  1   0");
    model.selectLine(4);  // A, last behind G, C and D at 0-0
    EXPECT_EQ(model.opponentLines()[1], "B                  0   1");
    // The group has five lines, so 9 is out of range. The selection becomes -1 and the opponents
    // are cleared.
    model.selectLine(9);
    EXPECT_EQ(model.selectedLine(), -1);
    EXPECT_TRUE(model.opponentLines().empty());
}

// With no group to select, construction must cope with empty lists.
TEST(StandingsModel, EmptyLeagueShowsNothing) {
    CStandingsModel model(CLeagueDef{}, CScheduleGrid{}, "/data/");
    EXPECT_TRUE(model.groups().empty());
    EXPECT_TRUE(model.standingLines().empty());
    EXPECT_TRUE(model.opponentLines().empty());
}

TEST(StandingsCommand, WithoutLeagueFileTellsTheUserAndMakesTheSchedule) {
    test::CTempDir folder;
    test::CScriptedPrompt prompt;
    // The missing league stops the dialog and shows a message, but the schedule file is created
    // all the same. Once a league file exists, the same call succeeds.
    EXPECT_FALSE(openStandingsDialog(folder.path(), "none", prompt));
    EXPECT_EQ(prompt.texts, std::vector<std::string>{"Current league not created"});
    EXPECT_EQ(fileSize(folder.file("none.sch")), 64000);
    writeLeagueFile(folder.path(), "none", sevenTeams());
    EXPECT_TRUE(openStandingsDialog(folder.path(), "none", prompt));
}

}  // namespace
}  // namespace brellion
