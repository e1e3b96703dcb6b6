/*
 * Checks the players command by reading the fixture roster directly and comparing it with what the
 * program prints as JSON and as a text table. Stored fields are compared as read; derived ratings
 * are recomputed in the test with the library's own functions and the league averages from the
 * same file. Other tests cover a player without games, the order and column layout of the text,
 * and the errors for a missing league or roster file.
 */
#include "document/KovDoc.h"
#include "data/RosterFile.h"
#include "data/file_io.h"
#include "fixtures/FixtureLeague.h"
#include "data/ratings.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace brellion {
namespace {

class CliPlayersTest : public ::testing::Test {
protected:
    test::CTempDir home;

    void SetUp() override { test::makeFixtureLeague(home.path()); }
    std::string base() const { return "--home " + test::shellQuote(home.path()) + " --league fix "; }
    std::string rosterPath() const { return home.file("fix.dta"); }
};

using CJson = nlohmann::ordered_json;

// The object of the JSON array with the player's name; null when there is none.
CJson objectOf(const CJson& players, const std::string& name) {
    // The first match wins, so the tests depend on the names they look up being unique. at()
    // throws if an entry has no "name", which fails the test.
    for (const CJson& player : players)
        if (player.at("name") == name) return player;
    // nullptr converts to a JSON null, so callers check is_object() before reading fields.
    return nullptr;
}

TEST_F(CliPlayersTest, JsonHasStoredFieldsAndDerivedValues) {
    const CRosterData roster = readAllTeams(rosterPath(), ERosterHalf::A, false);
    const CLeagueAverages averages = leagueAveragesFromTotals(rosterPath());
    const test::CCliRun run = test::runCli(base() + "--json players");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const CJson players = CJson::parse(run.out);
    // A copy, because the rating functions below store their results in the player itself.
    CPlayer expected = roster.teams[3][2];  // team 3: the Bulls
    const CJson object = objectOf(players, expected.name);
    ASSERT_TRUE(object.is_object()) << run.out.substr(0, 300);
    EXPECT_EQ(object.at("team"), "Bulls");
    EXPECT_EQ(object.at("teamNumber"), 3);
    EXPECT_EQ(object.at("slot"), 2);
    EXPECT_EQ(object.at("position"), expected.position);
    EXPECT_EQ(object.at("minutes"), expected.minutes);
    EXPECT_EQ(object.at("defTransition"), expected.defTransition);
    EXPECT_EQ(object.at("depthSG"), expected.depthSG);
    EXPECT_EQ(object.at("teammateSupport"), expected.teammateSupport);

    // These calls fill in the derived fields on the copy, and must all run before the table below,
    // which takes the values as they are when it is initialised.
    computeRawRatings(expected, 2);
    computeProduction(expected, 2);
    computeMvpValue(expected, 2, 0.0, averages.lgProduction48);
    expected.computeBetterValue(2, averages.lgFga48, averages.lgFta48, averages.lgThreeFga48);
    expected.computeTrueRating(0);
    const struct {
        const char* key;
        double value;
    } derived[] = {{"rateOffMovement", expected.rateOffMovement}, {"rateOffPenetration", expected.rateOffPenetration},
                   {"rateOffPost", expected.rateOffPost},         {"rateOffTransition", expected.rateOffTransition},
                   {"rateDefMovement", expected.rateDefMovement}, {"rateDefPenetration", expected.rateDefPenetration},
                   {"rateDefPost", expected.rateDefPost},         {"rateDefTransition", expected.rateDefTransition},
                   {"production", expected.production},           {"mvpValue", expected.mvpValue},
                   {"betterValue", expected.betterValue},         {"trueRating", expected.trueRating}};
    // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, so the JSON has to
    // carry nearly full double precision; rounded output would fail.
    for (const auto& d : derived)
        EXPECT_DOUBLE_EQ(object.at(d.key).get<double>(), d.value) << d.key;
    // Guards the comparison above: had the value been zero on both sides, it would have matched
    // without proving anything.
    EXPECT_NE(expected.mvpValue, 0.0);

    // 6 teams of 13 and 6 free agents; a free agent has no team.
    EXPECT_EQ(players.size(), 6u * 13 + 6);
    const CJson freeAgent = objectOf(players, roster.freeAgents[1].name);
    ASSERT_TRUE(freeAgent.is_object());
    EXPECT_EQ(freeAgent.at("team"), "");
    EXPECT_EQ(freeAgent.at("teamNumber"), 0);
}

TEST_F(CliPlayersTest, ValuesWithoutGamesAreNull) {
    CRosterData roster = readAllTeams(rosterPath(), ERosterHalf::A, false);
    // The change goes back into half A of the roster file, so the command sees a free agent with
    // zero games.
    roster.freeAgents[1].games = 0;
    writeHalf(rosterPath(), ERosterHalf::A, roster);
    const test::CCliRun json = test::runCli(base() + "--json players");
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const CJson object = objectOf(CJson::parse(json.out), roster.freeAgents[1].name);
    ASSERT_TRUE(object.is_object());
    // Without games the two values differ in kind: the true rating is null, while the MVP value is
    // the number 0.
    EXPECT_TRUE(object.at("trueRating").is_null());
    EXPECT_EQ(object.at("mvpValue"), 0.0);

    const test::CCliRun text = test::runCli(base() + "players");
    const std::size_t line = text.out.find(roster.freeAgents[1].name);
    ASSERT_NE(line, std::string::npos);
    // Takes the last eight characters before the line break that follows the name, which is the
    // width of the final "True" column. Seven spaces and a dash stand there where JSON has null.
    EXPECT_EQ(text.out.substr(text.out.find('\n', line) - 8, 8), "       -");
}

TEST_F(CliPlayersTest, TextListsTeamsInLeagueOrderThenFreeAgents) {
    const CRosterData roster = readAllTeams(rosterPath(), ERosterHalf::A, false);
    const test::CCliRun run = test::runCli(base() + "players");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string header =
        "Slot Name             Pos  G  Min  Fgm  Fga  Ftm  Fta 3Fgm 3Fga OReb  Reb  Ast  Stl   To  Blk   Pf "
        "Ratings  Cl Co Depth Act Sup  OffMov  OffPen OffPost OffTran  DefMov  DefPen DefPost DefTran "
        "   Prod     Mvp  Better    True\n";
    // The 16 is the length of "Team 1: Celtics" with its line break: 8 + 7 + 1. The output must
    // begin with that title and then the header.
    EXPECT_EQ(run.out.substr(0, 16 + header.size()), "Team 1: Celtics\n" + header);
    const std::size_t bulls = run.out.find("Team 3: Bulls\n");
    const std::size_t lakers = run.out.find("Team 6: Lakers\n");
    const std::size_t freeAgents = run.out.find("Free agents\n");
    // A title that is not found gives npos, the largest value, so a missing Bulls or Lakers title
    // fails one of these comparisons. A missing free agents title would pass them, which is why it
    // has its own check.
    EXPECT_LT(bulls, lakers);
    EXPECT_LT(lakers, freeAgents);
    EXPECT_NE(freeAgents, std::string::npos);

    // Slot, name, position, G, Min, the 13 counts, ratings, clutch, consistency, depth, active, support.
    const CPlayer& p = roster.teams[1][1];
    char start[200];
    std::snprintf(start, sizeof start, "   1 %-16s %-2s %3d %4d %4d %4d", p.name.c_str(), p.position.c_str(), p.games,
                  p.minutes, p.fgMade, p.fgAttempted);
    // The leading line break ties the match to the start of a row, so the same text further along
    // a line does not count.
    EXPECT_NE(run.out.find(std::string("\n") + start), std::string::npos) << start;
    char ratings[40];
    // The eight ratings are printed as single digits without separators, offence before defence
    // for each pair, and the five depth values likewise. The literal 1 before the support value
    // expects this fixture player to be active.
    std::snprintf(ratings, sizeof ratings, " %d%d%d%d%d%d%d%d %2d %2d %d%d%d%d%d   1 %3d ", p.offMovement,
                  p.defMovement, p.offPenetration, p.defPenetration, p.offPost, p.defPost, p.offTransition,
                  p.defTransition, p.clutch, p.consistency, p.depthPG, p.depthSG, p.depthSF, p.depthPF, p.depthC, p.teammateSupport);
    EXPECT_NE(run.out.find(ratings), std::string::npos) << ratings;
}

TEST_F(CliPlayersTest, MissingFilesAreRefused) {
    const test::CCliRun unknown = test::runCli("--home " + test::shellQuote(home.path()) + " --league nope players");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err, "brellion-cli: League \"nope\" not found: no file " + home.path() + "nope.lge\n");
    // The league file stays, so the league is still found and the error is about the roster file
    // instead.
    removeFile(rosterPath());
    const test::CCliRun noRoster = test::runCli(base() + "players");
    EXPECT_EQ(noRoster.exitCode, 2);
    EXPECT_EQ(noRoster.err, "brellion-cli: League \"fix\" has no roster file " + rosterPath() + "\n");
    EXPECT_EQ(noRoster.out, "");
    // The refused command must not leave a new or empty roster file behind.
    EXPECT_FALSE(fileExists(rosterPath()));
}

}  // namespace
}  // namespace brellion
