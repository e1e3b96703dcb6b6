/*
 * Runs the leaders list against a small league written to disk and compares the names, values and
 * text lines it shows. A test fills in roster players and statistics records, has them written,
 * opens a model on those files, then clicks categories, sources, list modes and position filters
 * before reading the rows back. League edits have to come before the write, because the model
 * works from the files. Click order matters too, since a sort starts from the order the previous
 * one left. A few tests skip the model and call the value formulas directly with hand-worked
 * numbers.
 */
#include "fixtures/ReportLeague.h"
#include "reports/LeadersModel.h"
#include "reports/leader_values.h"
#include "data/stat_format.h"
#include "data/ratings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>

namespace brellion {
namespace {

using test::CReportLeague;
using test::rosterPlayer;
using test::statRecord;

// Fixed averages that do not depend on the test league's own totals. The opponents' MVP test reads
// lgProduction48 from here as well, so the expected value and the model's value rest on the same
// number.
CLeagueAverages testAverages() {
    CLeagueAverages averages;
    averages.lgProduction48 = 21.5;
    averages.lgFga48 = 84;
    averages.lgFta48 = 27;
    averages.lgThreeFga48 = 16;
    return averages;
}

// Keeps the order of the rows, so a single comparison checks both who is shown and how the sort
// placed them.
std::vector<std::string> names(const CLeadersModel& model) {
    std::vector<std::string> shown;
    for (const CLeaderRow& row : model.rows()) shown.push_back(row.name);
    return shown;
}

// Returns the first row with this name. The fallback text cannot equal a formatted number, so a
// player who is missing makes the value comparison fail with a readable message.
std::string valueOf(const CLeadersModel& model, const std::string& name) {
    for (const CLeaderRow& row : model.rows())
        if (row.name == name) return row.value;
    return "(not shown)";
}

// GoogleTest builds a new fixture object for each test and each parameter set, so records set in
// one test do not reach another through the league member.
class LeadersTest : public ::testing::Test {
protected:
    // Teams are addressed from 1 in this order: Hawks are team 1 and Owls are team 2.
    CReportLeague league{{"Hawks", "Owls"}};

    // Writes the league first, so the model sees every edit made up to this call. Edits made
    // afterwards reach only a model opened later. A test that alters the written files itself
    // cannot use this helper, because the write would replace them.
    CLeadersModel open(ELeadersSource source, ELeadersMode mode = ELeadersMode::Players) {
        league.write();
        CLeadersSettings settings{league.folder(), CReportLeague::kName, testAverages(), mode, source};
        return CLeadersModel(settings);
    }

    // A team's totals and opponents' records: both needed for its players to show.
    void teamPlayed(EStatHalf half, int team, const std::string& name, int games) {
        // Slot 31 of a team holds its own totals and slot 32 its opponents' sums. The minutes are
        // five players times 48 minutes for each game, so 10 games give 2400. The opponents'
        // record is named "Rivals" so that a test can tell whether a shown name came from the
        // record.
        league.setRecord(half, team, 31, statRecord(name, games, 240 * games));
        league.setRecord(half, team, 32, statRecord("Rivals", games, 240 * games));
    }
};

// --- the exchange sort ---------------------------------------------------------

struct CTieCase {
    std::array<int, 3> games;  // of A, B, C in roster order
    std::vector<std::string> expected;
};

// Runs the sort test once for each tie case, with a new league each time.
class ExchangeSortTest : public LeadersTest, public ::testing::WithParamInterface<CTieCase> {};

// The expected orders follow from comparing each place with the later ones and swapping only when
// the later value is greater. With games 1, 1, 2 the first place leaves B alone, then swaps A with
// C, giving C, B, A; a stable sort would give C, A, B. With 1, 2, 2 A swaps with B, C does not
// pass the equal B, and then C passes A, giving B, C, A.
TEST_P(ExchangeSortTest, EqualValuesEndWhereTheExchangesLeaveThem) {
    const std::array<std::string, 3> players = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) league.player(1, i + 1) = rosterPlayer(players[i], "PG", GetParam().games[i]);
    CLeadersModel model = open(ELeadersSource::Actual);
    model.selectCategory(kGamesCategory);
    EXPECT_EQ(names(model), GetParam().expected);
}

// The cases cover no swap at all, a swap that carries an equal value past its neighbour, and a
// full reversal. Replacing the exchange sort with a library sort would break the first case even
// though the values would still be in descending order.
INSTANTIATE_TEST_SUITE_P(Ties, ExchangeSortTest,
                         ::testing::Values(CTieCase{{1, 1, 2}, {"C", "B", "A"}}, CTieCase{{1, 1, 1}, {"A", "B", "C"}},
                                           CTieCase{{1, 2, 3}, {"C", "B", "A"}}, CTieCase{{1, 2, 1}, {"B", "A", "C"}},
                                           CTieCase{{2, 1, 1}, {"A", "B", "C"}}, CTieCase{{1, 2, 2}, {"B", "C", "A"}}));

TEST_F(LeadersTest, ASortStartsFromTheOrderThePreviousSortLeft) {
    league.player(1, 1) = rosterPlayer("A", "PG", 70);
    league.player(1, 2) = rosterPlayer("B", "PG", 70);
    league.player(1, 3) = rosterPlayer("C", "PG", 71);
    league.player(1, 1).steals = 150;
    league.player(1, 2).steals = 200;
    league.player(1, 3).steals = 130;
    CLeadersModel model = open(ELeadersSource::Actual);
    // Per game these are about 2.14 for A, 2.86 for B and 1.83 for C, so there are no ties and the
    // resulting order is B, A, C. With 70 or more games, all three also qualify for the category.
    model.selectCategory(4);  // steals per game
    ASSERT_EQ(names(model), (std::vector<std::string>{"B", "A", "C"}));
    // The games values now stand as 70, 70, 71 for B, A, C. Only C in third place beats the first
    // place, so it changes places with B and A stays in the middle.
    model.selectCategory(kGamesCategory);
    EXPECT_EQ(names(model), (std::vector<std::string>{"C", "A", "B"}));  // fresh from A, B, C it would be C, B, A
}

// Each sort starts from the order the last one left, so a model opened again
// must start from a new model's state: orders, filter, mode and source.
TEST_F(LeadersTest, AModelOpenedAgainListsAsANewOneOnTheSameFiles) {
    const std::array<std::string, 4> players = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        league.player(1, i + 1) = rosterPlayer(players[i], i < 2 ? "PG" : " C", 70 + i);
        league.player(1, i + 1).steals = 100 + 50 * i;
        // Games run 40, 39, 40, 39 and minutes 1300, 1260, 1220, 1300, so there are ties as well
        // as differences. Each player is above the 35 games needed when the team has played 41, so
        // the per-game categories show them.
        league.setRecord(EStatHalf::Season, 1, i + 1, statRecord(players[i], 40 - i % 2, 1300 - 40 * (i % 3)));
    }
    teamPlayed(EStatHalf::Season, 1, "Hawks", 41);
    league.write();
    // The first state has to be read here, before the league is changed and written again over the
    // same files.
    const CLeadersFiles first = readLeadersFiles(league.folder(), CReportLeague::kName);
    // Now all tie on the roster, and C's record is gone: D's takes its entry.
    for (int i = 0; i < 4; ++i) league.player(1, i + 1) = rosterPlayer(players[i], i < 2 ? "PG" : " C", 70);
    league.setRecord(EStatHalf::Season, 1, 3, CSimPlayer());
    league.setRecord(EStatHalf::Season, 1, 4, statRecord("D", 40, 1250));
    league.write();
    const CLeadersFiles second = readLeadersFiles(league.folder(), CReportLeague::kName);

    CLeadersSettings settings{league.folder(), CReportLeague::kName, testAverages(), ELeadersMode::Players,
                              ELeadersSource::Actual};
    CLeadersModel reused(settings, first);
    // Sorting by one category after another moves the entries away from file order. If reopening
    // kept any of that order, the ties in the second set of files would come out differently from
    // those of a new model.
    for (int category = 0; category < kLeaderCategoryCount; ++category) reused.selectCategory(category);
    reused.clickSource(ELeadersSource::Simulated);
    for (int category = 0; category < kLeaderCategoryCount; ++category) reused.selectCategory(category);
    // These two clicks leave a filter and a list mode that differ from a new model's, so the
    // checks at the end can tell whether reopening resets them.
    reused.clickPosition(EPositionFilter::Centers);
    reused.clickListMode(ELeadersMode::TeamOffense);

    settings.initialMode = ELeadersMode::Players;
    settings.initialSource = ELeadersSource::Simulated;
    // Reopens the same object on the second set of files. From here on both models get the same
    // clicks in the same sequence, because one extra sort on either side could change the order of
    // ties and make the comparison meaningless.
    reused.open(settings, second);
    CLeadersModel fresh(settings, second);
    ASSERT_EQ(fresh.rows().size(), 3u);  // A, B and D
    fresh.clickSource(ELeadersSource::Actual);
    reused.clickSource(ELeadersSource::Actual);
    ASSERT_EQ(fresh.rows().size(), 4u);
    // Going through both sources and each category compares whole lines, so ranks, names, teams
    // and values must agree, and the order left by one category feeds the next in both models.
    for (const ELeadersSource source : {ELeadersSource::Simulated, ELeadersSource::Actual}) {
        reused.clickSource(source);
        fresh.clickSource(source);
        for (int category = 0; category < kLeaderCategoryCount; ++category) {
            reused.selectCategory(category);
            fresh.selectCategory(category);
            ASSERT_EQ(reused.lines(), fresh.lines()) << category;
        }
    }
    EXPECT_EQ(reused.positionFilter(), EPositionFilter::All);
    EXPECT_EQ(reused.listMode(), ELeadersMode::Players);
}

TEST_F(LeadersTest, ClearingTheCategoryLeavesTheListAsItIs) {
    league.player(1, 1) = rosterPlayer("A", "PG", 5);
    CLeadersModel model = open(ELeadersSource::Actual);
    model.selectCategory(kGamesCategory);
    const auto before = model.lines();
    // An index of -1 means that no category is selected. The rows already listed stay, since there
    // is nothing to sort by.
    model.selectCategory(-1);
    EXPECT_EQ(model.selectedCategory(), -1);
    EXPECT_EQ(model.lines(), before);
    // The league has no simulated records, so a rebuilt list would be empty here. Unchanged lines
    // show that a source click without a selected category does not rebuild the list.
    model.clickSource(ELeadersSource::Simulated);
    EXPECT_EQ(model.lines(), before);
}

// --- qualification ---------------------------------------------------------------

struct CQualificationCase {
    ELeadersSource source;
    int category;
    int total;  // the category's season total
    int games;  // of the player; the simulated team played 41
    bool shown;
};

// Sets just the fields that the category's minimum looks at. In the split form, offensive rebounds
// are kept apart from the other rebounds and threes apart from the other field goals, so the parts
// have to add up to the total: 399 rebounds become 99 offensive and 300 others. In the real-life
// form the main field already includes them. A simulated record can be passed too, as it binds to
// CPlayer.
void setCategoryTotal(CPlayer& player, int category, int total, bool splitForm) {
    // Outside category 1 the minutes are a filler of 20 a game, at most 1640 for 82 games, so they
    // stay below the 2000 that category needs.
    player.minutes = category == 1 ? total : 20 * player.games;
    switch (category) {
    case 2:
        player.offRebounds = splitForm ? total / 4 : 0;
        player.rebounds = total - (splitForm ? total / 4 : 0);
        break;
    case 3: player.assists = total; break;
    case 4: player.steals = total; break;
    case 5: player.blocks = total; break;
    case 6:
    // Each free throw is worth one point, so a single total serves both points and free throws
    // made.
    case 8: player.ftMade = player.ftAttempted = total; break;
    case 7:
        player.threeMade = player.threeAttempted = splitForm ? total / 3 : 0;
        player.fgMade = player.fgAttempted = total - player.threeMade;
        break;
    case 9:
        player.threeMade = player.threeAttempted = total;
        // Threes count as field goals in the real-life form, so they must appear here as well; in
        // the split form this field holds two-pointers only.
        player.fgMade = player.fgAttempted = splitForm ? 0 : total;
        break;
    default: break;
    }
}

class QualificationTest : public LeadersTest, public ::testing::WithParamInterface<CQualificationCase> {};

// The league holds one player, so a list that is not empty means that he qualified. For the
// simulated source he needs a roster entry of the same name, and his team needs its totals and
// opponents' records, or he would stay hidden whatever his total is.
TEST_P(QualificationTest, PlayersModeShowsOnlyQualifiedPlayers) {
    const CQualificationCase& c = GetParam();
    // The reference is bound to the roster slot itself, so the totals set below go into the league
    // and not into a copy.
    CPlayer& player = league.player(1, 1) = rosterPlayer("Pat Test", "SF", c.games);
    if (c.source == ELeadersSource::Actual) {
        setCategoryTotal(player, c.category, c.total, false);
    } else {
        player.minutes = 1000;
        CSimPlayer record = statRecord("Pat Test", c.games);
        setCategoryTotal(record, c.category, c.total, true);
        league.setRecord(EStatHalf::Season, 1, 1, record);
        teamPlayed(EStatHalf::Season, 1, "Hawks", 41);
    }
    CLeadersModel model = open(c.source);
    model.selectCategory(c.category);
    EXPECT_EQ(!model.rows().empty(), c.shown);
}

constexpr auto kActual = ELeadersSource::Actual;
constexpr auto kSimulated = ELeadersSource::Simulated;

// Most cases come in pairs, one at the minimum and one below it. With 60 real-life games, or 30
// simulated ones, the player is under the games limit, so the total alone decides. Simulated
// limits scale with the team's games: 41 of 82 halves 55 threes to 27.5, so 28 qualify and 27 do
// not, and 70 games become 35. The percentage categories have no way in by games, which is why 82
// games with a total of 0 stay hidden.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, QualificationTest,
    ::testing::Values(
        // Real-life totals against an 82-game season, 60 games played.
        CQualificationCase{kActual, 1, 2000, 60, true}, CQualificationCase{kActual, 1, 1999, 60, false},
        CQualificationCase{kActual, 2, 800, 60, true}, CQualificationCase{kActual, 2, 799, 60, false},
        CQualificationCase{kActual, 3, 400, 60, true}, CQualificationCase{kActual, 3, 399, 60, false},
        CQualificationCase{kActual, 4, 125, 60, true}, CQualificationCase{kActual, 4, 124, 60, false},
        CQualificationCase{kActual, 5, 100, 60, true}, CQualificationCase{kActual, 5, 99, 60, false},
        CQualificationCase{kActual, 6, 1400, 60, true}, CQualificationCase{kActual, 6, 1300, 60, false},
        CQualificationCase{kActual, 7, 300, 60, true}, CQualificationCase{kActual, 7, 299, 60, false},
        CQualificationCase{kActual, 8, 125, 60, true}, CQualificationCase{kActual, 8, 124, 60, false},
        CQualificationCase{kActual, 9, 55, 60, true}, CQualificationCase{kActual, 9, 54, 60, false},
        // 70 of 82 games qualify for the per-game categories only.
        CQualificationCase{kActual, 1, 0, 70, true}, CQualificationCase{kActual, 6, 0, 70, true},
        CQualificationCase{kActual, 6, 0, 69, false}, CQualificationCase{kActual, 7, 0, 82, false},
        CQualificationCase{kActual, 9, 0, 82, false},
        // Simulated totals against the 41 games the team played: half the season's.
        CQualificationCase{kSimulated, 1, 1000, 30, true}, CQualificationCase{kSimulated, 1, 999, 30, false},
        CQualificationCase{kSimulated, 2, 400, 30, true}, CQualificationCase{kSimulated, 2, 399, 30, false},
        CQualificationCase{kSimulated, 6, 700, 30, true}, CQualificationCase{kSimulated, 6, 699, 30, false},
        CQualificationCase{kSimulated, 7, 150, 30, true}, CQualificationCase{kSimulated, 7, 149, 30, false},
        CQualificationCase{kSimulated, 9, 28, 30, true}, CQualificationCase{kSimulated, 9, 27, 30, false},
        CQualificationCase{kSimulated, 3, 0, 35, true}, CQualificationCase{kSimulated, 3, 0, 34, false},
        CQualificationCase{kSimulated, 8, 0, 41, false},
        // Categories without a minimum.
        CQualificationCase{kActual, 0, 0, 1, true}, CQualificationCase{kSimulated, 10, 0, 1, true}));

// --- showing rules ------------------------------------------------------------

class ShowingRulesTest : public LeadersTest {
protected:
    // Puts one example of each showing rule into the league: ordinary players, a player without
    // games, a record without a roster player, and a player who bears his team's name. The games
    // differ from one another, so sorting by games gives a single possible order.
    void SetUp() override {
        league.player(1, 1) = rosterPlayer("Al Hawk", "PG", 70, 2000);
        league.player(1, 2) = rosterPlayer("Bo Hawk", " C", 60, 1500);
        league.player(1, 3) = rosterPlayer("Idle Hawk", "SG", 0);
        league.player(2, 1) = rosterPlayer("Cy Owl", "SF", 50, 1000);
        league.player(2, 2) = rosterPlayer("Owls", "PF", 40, 800);  // named like his team
        league.setRecord(EStatHalf::Season, 1, 1, statRecord("Al Hawk", 10, 300));
        league.setRecord(EStatHalf::Season, 1, 2, statRecord("Bo Hawk", 9, 200));
        league.setRecord(EStatHalf::Season, 1, 3, statRecord("Stranger", 8, 200));  // on no roster
        league.setRecord(EStatHalf::Season, 1, 4, statRecord("Idle Hawk", 0, 0));
        league.setRecord(EStatHalf::Season, 2, 1, statRecord("Cy Owl", 7, 150));
        teamPlayed(EStatHalf::Season, 1, "Hawks", 12);
        teamPlayed(EStatHalf::Season, 2, "Owls", 11);
    }
};

TEST_F(ShowingRulesTest, ActualListShowsRosterPlayersWithGamesInPlayersModeOnly) {
    CLeadersModel model = open(ELeadersSource::Actual);
    model.selectCategory(kGamesCategory);
    // Idle Hawk drops out for having no games, and the player called Owls for sharing his team's
    // name. The real-life source has only players, so the two team modes below have nothing to
    // list.
    EXPECT_EQ(names(model), (std::vector<std::string>{"Al Hawk", "Bo Hawk", "Cy Owl"}));
    model.clickListMode(ELeadersMode::TeamOffense);
    EXPECT_TRUE(model.lines().empty());
    model.clickListMode(ELeadersMode::TeamDefense);
    EXPECT_TRUE(model.lines().empty());
}

TEST_F(ShowingRulesTest, SimulatedListShowsPlayersTeamTotalsOrOpponentsByMode) {
    CLeadersModel model = open(ELeadersSource::Simulated);
    model.selectCategory(kGamesCategory);
    // Stranger has 8 games, more than Cy Owl's 7, and would stand third if his record were not
    // matched against the rosters.
    EXPECT_EQ(names(model), (std::vector<std::string>{"Al Hawk", "Bo Hawk", "Cy Owl"}));
    EXPECT_EQ(model.rows()[2].team, "Owls");

    model.clickListMode(ELeadersMode::TeamOffense);
    EXPECT_EQ(model.lines(), (std::vector<std::string>{"  1 Hawks                              12",
                                                       "  2 Owls                               11"}));
    model.clickListMode(ELeadersMode::TeamDefense);
    // The opponents' records are named "Rivals", yet the rows carry the names of the teams they
    // played against. The team column stays empty, as it would only repeat that name.
    EXPECT_EQ(names(model), (std::vector<std::string>{"Hawks", "Owls"}));
    EXPECT_EQ(model.rows()[0].team, "");
}

TEST_F(ShowingRulesTest, MinutesPerGameListsNoTeams) {
    CLeadersModel model = open(ELeadersSource::Simulated, ELeadersMode::TeamOffense);
    model.selectCategory(kMinutesPerGameCategory);
    EXPECT_TRUE(model.lines().empty());
    // The same mode lists both teams under another category, which shows that the empty list above
    // comes from the category and not from missing team records.
    model.selectCategory(2);
    EXPECT_EQ(model.lines().size(), 2u);
    model.clickListMode(ELeadersMode::TeamDefense);
    model.selectCategory(kMinutesPerGameCategory);
    EXPECT_TRUE(model.lines().empty());
}

TEST_F(ShowingRulesTest, PositionFilterShowsMatchingPlayersAndNoTeams) {
    CLeadersModel model = open(ELeadersSource::Simulated);
    model.selectCategory(kGamesCategory);
    // The filter outlives the source and mode clicks that follow. Team lines match no position, so
    // they stay hidden until the filter goes back to All.
    model.clickPosition(EPositionFilter::Centers);
    EXPECT_EQ(names(model), (std::vector<std::string>{"Bo Hawk"}));
    model.clickSource(ELeadersSource::Actual);
    EXPECT_EQ(names(model), (std::vector<std::string>{"Bo Hawk"}));
    model.clickSource(ELeadersSource::Simulated);
    model.clickListMode(ELeadersMode::TeamOffense);
    EXPECT_TRUE(model.lines().empty());
    model.clickPosition(EPositionFilter::All);
    EXPECT_EQ(model.lines().size(), 2u);
}

TEST_F(LeadersTest, OpponentsWithoutGamesShowOnlyInThePlayoffList) {
    // Both halves get the same records, so only the chosen source can account for the different
    // result: opponents with 0 games are listed for the playoffs and hidden for the season.
    for (EStatHalf half : {EStatHalf::Season, EStatHalf::Playoff}) {
        league.setRecord(half, 1, 31, statRecord("Hawks", 3, 720));
        league.setRecord(half, 1, 32, statRecord("Owls", 0, 0));
    }
    CLeadersModel model = open(ELeadersSource::Playoff, ELeadersMode::TeamDefense);
    EXPECT_EQ(names(model), (std::vector<std::string>{"Hawks"}));
    model.clickSource(ELeadersSource::Simulated);
    EXPECT_TRUE(model.lines().empty());
}

TEST_F(LeadersTest, ATeamThatNeverPlayedShowsNothing) {
    league.player(1, 1) = rosterPlayer("Al Hawk", "PG", 70);
    league.setRecord(EStatHalf::Season, 1, 1, statRecord("Al Hawk", 10, 300));  // totals still empty
    // A player's own record with 10 games is not enough. Without the team's totals and opponents'
    // records, none of the three modes lists anything for that team.
    for (ELeadersMode mode : {ELeadersMode::Players, ELeadersMode::TeamOffense, ELeadersMode::TeamDefense}) {
        CLeadersModel model = open(ELeadersSource::Simulated, mode);
        model.selectCategory(kGamesCategory);
        EXPECT_TRUE(model.lines().empty());
    }
}

// --- the team block's entries -------------------------------------------------

TEST_F(LeadersTest, ABlockKeepsThirteenPlayersAndNothingSpillsIntoTheNextTeam) {
    // Record s has s games, so records 14 and 15 would head the list if they were kept. The
    // numbers start at 101 so that each name has the same length.
    for (int s = 1; s <= 15; ++s) {
        const std::string name = "Hawk " + std::to_string(100 + s);
        league.player(1, s) = rosterPlayer(name, "SG", 70);
        league.setRecord(EStatHalf::Season, 1, s, statRecord(name, s, 10 * s));
    }
    league.player(2, 1) = rosterPlayer("Owl One", "SF", 70);
    // This record belongs to a player on the other team's roster and has the most games of the
    // players. If records beyond the limit ran into the next team's entries, he would be matched
    // there and listed first.
    league.setRecord(EStatHalf::Season, 1, 16, statRecord("Owl One", 30, 500));  // 16th kept record
    teamPlayed(EStatHalf::Season, 1, "Hawks", 40);
    teamPlayed(EStatHalf::Season, 2, "Owls", 40);

    CLeadersModel model = open(ELeadersSource::Simulated);
    model.selectCategory(kGamesCategory);
    std::vector<std::string> expected;
    for (int s = 13; s >= 1; --s) expected.push_back("Hawk " + std::to_string(100 + s));
    EXPECT_EQ(names(model), expected);
    model.clickListMode(ELeadersMode::TeamOffense);
    EXPECT_EQ(names(model), (std::vector<std::string>{"Hawks", "Owls"}));
    // The surplus records must not overwrite the team's totals entry either; it still shows its
    // own 40 games.
    EXPECT_EQ(model.rows()[0].value, "40");
}

// --- the opponents' line --------------------------------------------------------

TEST_F(LeadersTest, OpponentsLineIsNamedAfterTheTeamAndCarriesTheTeamsMvpSum) {
    league.player(1, 1) = rosterPlayer("Al Hawk", "PG", 70);
    league.player(1, 2) = rosterPlayer("Bo Hawk", "SF", 70);
    CSimPlayer al = statRecord("Al Hawk", 10, 380);
    al.fgMade = 80, al.fgAttempted = 150, al.ftMade = 40, al.ftAttempted = 50, al.assists = 60;
    CSimPlayer bo = statRecord("Bo Hawk", 10, 250);
    bo.fgMade = 30, bo.fgAttempted = 90, bo.rebounds = 70, bo.turnovers = 25;
    CSimPlayer totals = statRecord("Hawks", 10, 2400);
    totals.fgMade = 400, totals.fgAttempted = 800, totals.ftMade = 150, totals.ftAttempted = 200;
    CSimPlayer opponents = statRecord("Owls", 10, 2400);
    opponents.fgMade = 380, opponents.fgAttempted = 820;
    league.setRecord(EStatHalf::Season, 1, 1, al);
    league.setRecord(EStatHalf::Season, 1, 2, bo);
    league.setRecord(EStatHalf::Season, 1, 31, totals);
    league.setRecord(EStatHalf::Season, 1, 32, opponents);

    double sum = 0;
    double totalsMvp = 0;
    // The expected sum takes in the two players and the team's totals, but not the opponents'
    // record, although the sum is shown on the opponents' line. The totals' own value is kept
    // apart, because the offense list shows that one alone.
    for (CSimPlayer* record : {&al, &bo, &totals}) {
        computeMvpValue(*record, 1, 0, testAverages().lgProduction48);
        sum += record->mvpValue;
    }
    totalsMvp = totals.mvpValue;

    CLeadersModel model = open(ELeadersSource::Simulated, ELeadersMode::TeamDefense);
    model.selectCategory(kMvpCategory);
    ASSERT_EQ(names(model), (std::vector<std::string>{"Hawks"}));
    EXPECT_EQ(model.rows()[0].value, twoDecimals(sum));
    model.clickListMode(ELeadersMode::TeamOffense);
    EXPECT_EQ(valueOf(model, "Hawks"), twoDecimals(totalsMvp));
}

// --- values and formats -------------------------------------------------------

// One season of a player, as real-life totals and in the split form of the
// statistics file: every derived value must come out the same.
CPlayer seasonTotals() {
    CPlayer player = rosterPlayer("Val Test", "PF", 80, 2400);
    // Real-life totals include the parts: 400 field goals contain the 80 threes, and 320 rebounds
    // contain the 80 offensive ones.
    player.fgMade = 400, player.fgAttempted = 800, player.threeMade = 80, player.threeAttempted = 200;
    player.ftMade = 160, player.ftAttempted = 200, player.offRebounds = 80, player.rebounds = 320;
    player.assists = 240, player.steals = 120, player.turnovers = 0, player.blocks = 40, player.fouls = 160;
    return player;
}

CSimPlayer seasonSplit() {
    CSimPlayer record = statRecord("Val Test", 80, 2400);
    // The same season with the parts taken out: 400 - 80 = 320 field goals made, 800 - 200 = 600
    // attempted, and 320 - 80 = 240 rebounds. Change one form and the other must follow, or the
    // comparison of the two sources fails.
    record.fgMade = 320, record.fgAttempted = 600, record.threeMade = 80, record.threeAttempted = 200;
    record.ftMade = 160, record.ftAttempted = 200, record.offRebounds = 80, record.rebounds = 240;
    record.assists = 240, record.steals = 120, record.turnovers = 0, record.blocks = 40, record.fouls = 160;
    return record;
}

class CategoryValuesTest : public LeadersTest {
protected:
    void SetUp() override {
        league.player(1, 1) = seasonTotals();
        league.setRecord(EStatHalf::Season, 1, 1, seasonSplit());
        // With 80 team games the player meets the games limit and, with 400 field goals, 160 free
        // throws and 80 threes, the percentage limits too, so no category hides him.
        teamPlayed(EStatHalf::Season, 1, "Hawks", 80);
    }

    // Uses one model for the whole walk and adds exactly one text for each category, shown or not,
    // so the position in the result is the category's index.
    std::vector<std::string> valuesOf(ELeadersSource source) {
        CLeadersModel model = open(source);
        std::vector<std::string> values;
        for (int c = 0; c < kLeaderCategoryCount; ++c) {
            model.selectCategory(c);
            values.push_back(valueOf(model, "Val Test"));
        }
        return values;
    }
};

TEST_F(CategoryValuesTest, EachCategoryHasItsFormat) {
    const std::vector<std::string> actual = valuesOf(ELeadersSource::Actual);
    const std::vector<std::string> simulated = valuesOf(ELeadersSource::Simulated);
    const std::regex twoPlaces("-?[0-9]+\\.[0-9]{2}");
    EXPECT_EQ(actual[kGamesCategory], "80");
    EXPECT_EQ(simulated[kGamesCategory], "80");
    // Minutes per game is the one category whose text depends on the source: one decimal for
    // real-life totals, two for simulated ones. That is why the equality check below starts at 2.
    EXPECT_EQ(actual[kMinutesPerGameCategory], "30.0");
    EXPECT_EQ(simulated[kMinutesPerGameCategory], "30.00");
    for (int c = 2; c < kLeaderCategoryCount; ++c) {
        EXPECT_TRUE(std::regex_match(actual[c], twoPlaces)) << c << ": " << actual[c];
        EXPECT_EQ(simulated[c], actual[c]) << leaderCategoryTexts()[c];
    }
}

TEST_F(CategoryValuesTest, PerGameAndDerivedValues) {
    const std::vector<std::string> values = valuesOf(ELeadersSource::Actual);
    EXPECT_EQ(values[2], "4.00");     // rebounds
    EXPECT_EQ(values[3], "3.00");     // assists
    EXPECT_EQ(values[4], "1.50");     // steals
    EXPECT_EQ(values[5], "0.50");     // blocks
    EXPECT_EQ(values[6], "13.00");    // (2 × 320 + 160 + 3 × 80) / 80
    EXPECT_EQ(values[7], "50.00");    // fg pct
    EXPECT_EQ(values[8], "80.00");    // ft pct
    EXPECT_EQ(values[9], "40.00");    // 3pt fg pct
    EXPECT_EQ(values[12], "240.00");  // no turnovers: the assists themselves
    EXPECT_EQ(values[13], "1.00");    // (120 + 40 + 80 - 160) / 80 + 200 / 600 - 80 / 240

    CPlayer rated = seasonTotals();
    // The ratings are computed here from the same season, and the first and last category of each
    // rating group are compared with them. Categories 22 to 29 scale the raw rating by minutes
    // spread over 82 games, not the 80 played: 2400 / 82 / 48 is about 0.61.
    computeRawRatings(rated, 2);
    EXPECT_EQ(values[14], twoDecimals(rated.rateOffMovement));
    EXPECT_EQ(values[21], twoDecimals(rated.rateDefTransition));
    EXPECT_EQ(values[22], twoDecimals(rated.rateOffMovement * 2400 / 82 / 48));
    EXPECT_EQ(values[29], twoDecimals(rated.rateDefTransition * 2400 / 82 / 48));
}

TEST(LeaderValuesTest, TrueRatingsMvpIsZeroForALeagueAveragePlayer) {
    CPlayer player;
    player.games = 10;
    player.minutes = 480;
    player.production = 100;
    player.totalDefMovement = player.totalDefPenetration = player.totalDefPost = player.totalDefTransition = 5;
    // At the average both terms of the curve are equal, so the share is one half and 10 × 0.5 - 5
    // gives 0.
    computeTrueRatingsMvp(player, 10);
    EXPECT_DOUBLE_EQ(player.trueRatingsMvp, 0);
    player.production = 110;  // one point a game above: x = 101
    computeTrueRatingsMvp(player, 10);
    // The power of 13 makes small differences count: 101 against 100 gives a share of about 0.532
    // and so a value of about 0.32.
    const double curve = std::pow(101.0, 13);
    EXPECT_DOUBLE_EQ(player.trueRatingsMvp, 10 * curve / (curve + std::pow(100.0, 13)) - 5);
}

TEST(LeaderValuesTest, DefenseValueGuardsItsRatios) {
    CPlayer player;
    player.games = 4;
    player.steals = 6, player.blocks = 2, player.fouls = 4, player.offRebounds = 5;
    computeDefenseValue(player, 1);  // no two-point attempts, no defensive rebounds
    // The numerator is 6 + 2 - 4 = 4, over 4 games. Both ratios have a zero denominator and add
    // nothing, so the 5 offensive rebounds leave no trace in the result.
    EXPECT_DOUBLE_EQ(player.defenseValue, 1.0);
    player.games = 0;
    computeDefenseValue(player, 1);
    // Without games the numerator is not divided, so the same 4 comes out whole.
    EXPECT_DOUBLE_EQ(player.defenseValue, 4.0);
}

TEST(LeaderValuesTest, AssistTurnoverFallsBackToAssists) {
    CPlayer player;
    player.assists = 30;
    computeAssistTurnover(player);
    EXPECT_DOUBLE_EQ(player.assistTurnover, 30);
    player.turnovers = 12;
    // With turnovers present the plain ratio applies: 30 / 12 = 2.5.
    computeAssistTurnover(player);
    EXPECT_DOUBLE_EQ(player.assistTurnover, 2.5);
}

// --- damaged files ----------------------------------------------------------------

// A roster file missing (made anew, empty) or cut short leaves the league
// without totals; a damaged statistics record has counts but no minutes. The
// opponents' lines then divide by zero in the rating formulas: those values
// show as an empty value does, 0.
struct CDamageCase {
    // Becomes part of the test's name, so it may contain only letters, digits and underscores.
    const char* name;
    int rosterBytes;  // the roster file cut to this size (-1: whole)
    int opponentMinutes;
    // Categories whose text must be exactly 0.00. The others are checked only for being finite.
    std::vector<int> emptyCategories;
};

class DamagedLeadersTest : public LeadersTest, public ::testing::WithParamInterface<CDamageCase> {};

TEST_P(DamagedLeadersTest, OpponentsShowNoNonFiniteValue) {
    const CDamageCase& damage = GetParam();
    league.player(1, 1) = seasonTotals();
    for (EStatHalf half : {EStatHalf::Season, EStatHalf::Playoff}) {
        // The season and playoff halves get the same records, so both sources run through the same
        // divisions. The opponents' record differs from the totals only in its minutes.
        league.setRecord(half, 1, 1, seasonSplit());
        league.setRecord(half, 1, 31, seasonSplit());
        CSimPlayer opponents = seasonSplit();
        opponents.minutes = damage.opponentMinutes;
        league.setRecord(half, 1, 32, opponents);
    }
    league.write();
    const std::string roster = league.path(".dta");
    // The file is cut after the league is written and before the averages and the model read it.
    // Opening through the fixture's helper would write the roster whole again and use the fixed
    // averages, so the settings are built by hand here.
    if (damage.rosterBytes >= 0) std::filesystem::resize_file(roster, damage.rosterBytes);
    const CLeadersSettings settings{league.folder(), CReportLeague::kName, leagueAveragesFromTotals(roster),
                                    ELeadersMode::TeamDefense, ELeadersSource::Simulated};
    CLeadersModel model(settings);

    for (ELeadersSource source : {ELeadersSource::Simulated, ELeadersSource::Playoff}) {
        model.clickSource(source);
        for (int c = 0; c < kLeaderCategoryCount; ++c) {
            model.selectCategory(c);
            if (c == kMinutesPerGameCategory) continue;  // no team is listed
            // The records carry the name "Val Test", so "Hawks" has to come from the team. It
            // still appears when the roster file is empty.
            ASSERT_EQ(names(model), (std::vector<std::string>{"Hawks"})) << c;
            // The number behind the text is checked as well, because a NaN compares false with
            // everything and would upset the sort.
            EXPECT_TRUE(std::isfinite(model.rows()[0].number)) << leaderCategoryTexts()[c];
            const bool empty = std::count(damage.emptyCategories.begin(), damage.emptyCategories.end(), c) > 0;
            if (empty) {
                EXPECT_EQ(model.rows()[0].value, "0.00") << leaderCategoryTexts()[c];
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedLeadersTest,
    ::testing::Values(CDamageCase{"EmptyRosterFile", 0, 2400, {10, 11, 30}},
                      CDamageCase{"ShortRosterFile", 100, 2400, {10, 11, 30}},
                      CDamageCase{"OpponentsWithoutMinutes", -1, 0,
                                  {11, 14, 15, 16, 17, 18, 19, 20, 21, 30}}),
    [](const ::testing::TestParamInfo<CDamageCase>& info) { return std::string(info.param.name); });

TEST_F(LeadersTest, LinesUseTheLeagueTeamNameAndTheFixedColumns) {
    // The roster's name for the team differs from the league's, so the lines show which of the two
    // is used.
    league.rosterTeamName(1) = "Old Hawks";
    league.player(1, 1) = rosterPlayer("Al Hawk", "PG", 10);
    league.player(1, 2) = rosterPlayer("Bartholomew Longname", "PG", 9);
    CLeadersModel model = open(ELeadersSource::Actual);
    model.selectCategory(kGamesCategory);
    // Ranks and values are aligned to the right. A name wider than its column is not cut; it
    // pushes the rest of its line to the right.
    EXPECT_EQ(model.lines(), (std::vector<std::string>{"  1 Al Hawk          Hawks             10",
                                                       "  2 Bartholomew Longname Hawks              9"}));
}

TEST_F(LeadersTest, OpensOnPointsPerGameWithTheGivenModeAndSource) {
    // Nothing is clicked before the checks, so they see the state that opening alone sets up. The
    // category and the position filter are defaults, while the mode and the source come from the
    // settings.
    CLeadersModel model = open(ELeadersSource::Playoff, ELeadersMode::TeamDefense);
    EXPECT_EQ(model.selectedCategory(), kPointsPerGameCategory);
    EXPECT_EQ(model.source(), ELeadersSource::Playoff);
    EXPECT_EQ(model.listMode(), ELeadersMode::TeamDefense);
    EXPECT_EQ(model.positionFilter(), EPositionFilter::All);
    EXPECT_EQ(model.leagueNameText(), CReportLeague::kName);
    EXPECT_EQ(leaderCategoryTexts()[30], "true ratings mvp");
}

}  // namespace
}  // namespace brellion
