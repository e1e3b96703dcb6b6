/*
 * Runs the command-line program on a league built in a temporary directory and holds its exit
 * code, printed text and JSON against what the roster file then contains. A command goes out
 * through run(), and half() afterwards decodes fix.dta with the data library, so a command that
 * reports success without writing is caught. Refused or unconfirmed commands are checked more
 * strictly, by comparing the raw bytes of the files before and after. The tests share nothing but
 * the fixture class, since gtest builds a new object, and with it a new directory, for every test.
 */
#include "data/RosterFile.h"
#include "data/file_io.h"
#include "data/ratings.h"
#include "fixtures/FixtureLeague.h"
#include "support/FileLayout.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// The roster commands: edit-player, trade, sign, release and reset-rosters on
// the fixture league (Celtics are team 1, Knicks team 2, all "Simulate").
namespace brellion {
namespace {

class CliRosterTest : public ::testing::Test {
protected:
    test::CTempDir home;

    void SetUp() override { test::makeFixtureLeague(home.path()); }
    // The trailing space matters: run() appends the arguments directly behind it.
    std::string base() const { return "--home " + test::shellQuote(home.path()) + " --league fix "; }
    // Reads the file anew on every call, so a result taken before a command does not follow the
    // change and has to be fetched again.
    CRosterData half(ERosterHalf which) const { return readAllTeams(home.file("fix.dta"), which, false); }
    // With stdin at /dev/null a command that asks a question meets end of input instead of waiting
    // for the terminal. The unanswered reset below depends on this.
    test::CCliRun run(const std::string& arguments) const { return test::runCli(base() + arguments + " </dev/null"); }
};

TEST_F(CliRosterTest, EditPlayerCreatesAPlayerWithCalculatedRatings) {
    // Slot 14 is the last one a team has, and the fixture leaves it empty, so the command has to
    // make a player rather than change one.
    const test::CCliRun result =
        run("--json edit-player Celtics 14 --name 'New Guy' --position C --games 60 --minutes 1500 --fgm 250 "
            "--fga 500 --ftm 100 --fta 140 --oreb 120 --reb 400 --ast 50 --stl 40 --to 60 --blk 70 --pf 150 "
            "--depth-c 2 --active 1 --calculate");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The same figures as on the command line go through calculateRatings here. The test therefore
    // asks that --calculate agrees with the library, and stays valid when the rating formulas
    // change.
    CPlayer expected;
    expected.games = 60;
    expected.minutes = 1500;
    expected.fgMade = 250;
    expected.fgAttempted = 500;
    expected.ftMade = 100;
    expected.ftAttempted = 140;
    expected.offRebounds = 120;
    expected.rebounds = 400;
    expected.assists = 50;
    expected.steals = 40;
    expected.turnovers = 60;
    expected.blocks = 70;
    expected.fouls = 150;
    calculateRatings(expected);
    // The file holds the rosters twice, and an edit has to arrive in both halves.
    for (ERosterHalf which : {ERosterHalf::A, ERosterHalf::B}) {
        const CPlayer saved = half(which).teams[1][14];
        EXPECT_EQ(saved.name, "New Guy");
        // Positions are stored two characters wide, so the C of the command line is padded on the
        // left.
        EXPECT_EQ(saved.position, " C");
        EXPECT_EQ(saved.rebounds, 400);
        EXPECT_EQ(saved.offPost, expected.offPost);
        EXPECT_EQ(saved.defPost, expected.defPost);
        EXPECT_EQ(saved.defMovement, expected.defMovement);
        EXPECT_EQ(saved.depthC, 2);
        EXPECT_EQ(saved.active, 1);
    }
    const auto json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json["name"], "New Guy");
    EXPECT_EQ(json["team"], "Celtics");
    EXPECT_EQ(json["off-post"], expected.offPost);
    // The order is PG, SG, SF, PF, C. Only --depth-c was given, so the 2 stands last and the
    // others stay 0.
    EXPECT_EQ(json["depth"], nlohmann::json::array({0, 0, 0, 0, 2}));
}

TEST_F(CliRosterTest, RefusalsNameTheProblemAndWriteNothing) {
    // A real name gets the trade and release cases past the player lookup, so that the refusal
    // comes from the control setting.
    const std::string celtic = half(ERosterHalf::A).teams[1][3].name;
    // Values lie just outside their range where there is one: 1000 for a limit of 999, slot 15 of
    // 14, slot 97 of 96, and a name of 9 + 1 + 7 = 17 characters for a limit of 16.
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"edit-player Celtics 3 --games 0", "--games: Please enter an integer between 1 and 99."},
        {"edit-player Celtics 3 --clutch 7", "--clutch: Please enter an integer between 1 and 3."},
        {"edit-player Celtics 3 --3fga 1000", "--3fga: Please enter an integer between 0 and 999."},
        {"edit-player Celtics 3 --name 'Seventeen letters'", "--name: Please enter no more than 16 characters."},
        {"edit-player Celtics 3 --position XX", "--position must be one of PG, SG, SF, PF, C"},
        {"edit-player Celtics 3 --depth-pg 6", "--depth-pg: Please enter an integer between 0 and 5."},
        {"edit-player Celtics 15", "SLOT must be 1 to 14 for a team"},
        {"edit-player free-agents 97", "SLOT must be 1 to 96 for the free agents"},
        {"edit-player Nobody 1", "No team named \"Nobody\" in the league fix"},
        {"trade Celtics --give Nobody Knicks --control Celtics=Play", "No player named \"Nobody\" on Celtics"},
        {"trade Celtics --give " + test::shellQuote(celtic) + " Knicks --control Celtics=Maybe",
         "--control takes TEAM=Play or TEAM=Simulate, not \"Celtics=Maybe\""},
        {"release Celtics " + test::shellQuote(celtic), "Team releasing a player must be player controlled."},
        {"sign Celtics Nobody --control Celtics=Play", "No player named \"Nobody\" among the free agents"},
    };
    // One snapshot serves all cases, because no refusal may change a byte; a case that did write
    // would also fail the ones after it.
    const std::string roster = readAll(home.file("fix.dta"));
    const std::string statistics = readAll(home.file("fix.sta"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const test::CCliRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        // The whole of stderr is compared, so a second message or a usage text would fail too.
        EXPECT_EQ(result.err, "brellion-cli: " + c.message + "\n");
        EXPECT_EQ(readAll(home.file("fix.dta")), roster);
        EXPECT_EQ(readAll(home.file("fix.sta")), statistics);
    }
}

TEST_F(CliRosterTest, ATradeBetweenUsersIsCarriedOutOnlyWithYes) {
    const CRosterData before = half(ERosterHalf::A);
    const std::string given = before.teams[1][2].name;
    const std::string taken = before.teams[2][4].name;
    // Both teams are player controlled here. The string is used twice, so the two runs differ only
    // in --json and --yes.
    const std::string arguments = "trade Celtics --give " + test::shellQuote(given) + " Knicks --get " +
                                  test::shellQuote(taken) + " --control Celtics=Play --control Knicks=Play";
    const std::string roster = readAll(home.file("fix.dta"));
    const test::CCliRun asked = run(arguments);
    ASSERT_EQ(asked.exitCode, 0) << asked.err;
    EXPECT_EQ(asked.out, "Celtics and Knicks accept the trade.\nNot carried out: --yes carries an accepted trade out.\n");
    // Accepting alone exits with 0 but must leave the file as it was.
    EXPECT_EQ(readAll(home.file("fix.dta")), roster);

    const test::CCliRun done = run("--json " + arguments + " --yes");
    ASSERT_EQ(done.exitCode, 0) << done.err;
    const auto json = nlohmann::json::parse(done.out);
    EXPECT_EQ(json["message"], "Celtics and Knicks accept the trade.");
    EXPECT_EQ(json["carriedOut"], true);
    // The names came from half A and are looked up in half B, which shows that the trade reached
    // the second half as well.
    const CRosterData after = half(ERosterHalf::B);
    // Searches by name over all slots, since the trade does not promise a particular slot to the
    // newcomer.
    auto onTeam = [&](int team, const std::string& name) {
        for (int s = 1; s <= kTeamSlots; ++s)
            if (after.teams[team][s].name == name) return true;
        return false;
    };
    EXPECT_TRUE(onTeam(2, given) && onTeam(1, taken));
    EXPECT_FALSE(onTeam(1, given) || onTeam(2, taken));
}

TEST_F(CliRosterTest, AReleasedPlayerCanBeSignedByAnotherTeam) {
    const std::string player = half(ERosterHalf::A).teams[1][5].name;
    const test::CCliRun released = run("release Celtics " + test::shellQuote(player) + " --control Celtics=Play");
    ASSERT_EQ(released.exitCode, 0) << released.err;
    EXPECT_EQ(released.out, "Released " + player + " from Celtics to the free agents.\n");
    // Six free agents are there already, so the released player takes slot 7.
    EXPECT_EQ(half(ERosterHalf::A).freeAgents[7].name, player);
    // The team closes up behind the gap at slot 5: its 13 players become 12, and slot 13 is the
    // one left empty.
    EXPECT_EQ(half(ERosterHalf::A).teams[1][13].name, "");

    // The underscore is needed because signed is a C++ keyword.
    const test::CCliRun signed_ = run("--json sign Knicks " + test::shellQuote(player) + " --control Knicks=Play");
    ASSERT_EQ(signed_.exitCode, 0) << signed_.err;
    EXPECT_EQ(nlohmann::json::parse(signed_.out)["freeAgents"], 6);
    // The Knicks have 13 players, so the signed one goes into slot 14. Release was checked in half
    // A, this in half B.
    EXPECT_EQ(half(ERosterHalf::B).teams[2][14].name, player);
    EXPECT_EQ(half(ERosterHalf::A).freeAgents[7].name, "");
}

TEST_F(CliRosterTest, ResetRostersAsksAndOnYesMakesHalfAEqualHalfB) {
    CRosterData changed = half(ERosterHalf::A);
    changed.teams[3][1].name = "Somebody Else";
    // Only half A is altered, so half B still holds the original data that the reset has to bring
    // back.
    writeHalf(home.file("fix.dta"), ERosterHalf::A, changed);
    const std::string roster = readAll(home.file("fix.dta"));
    const test::CCliRun unanswered = run("reset-rosters");
    ASSERT_EQ(unanswered.exitCode, 0) << unanswered.err;
    // End of input counts as a no, and a no is not an error: the exit code is 0.
    EXPECT_EQ(unanswered.out, "Nothing changed.\n");
    EXPECT_EQ(readAll(home.file("fix.dta")), roster);

    const test::CCliRun confirmed = run("reset-rosters --yes");
    ASSERT_EQ(confirmed.exitCode, 0) << confirmed.err;
    EXPECT_EQ(confirmed.out, "The rosters of the league fix are back to the original data.\n");
    const std::string after = readAll(home.file("fix.dta"));
    EXPECT_EQ(test::rosterTeamsAndTotals(after, ERosterHalf::A), test::rosterTeamsAndTotals(after, ERosterHalf::B));
    EXPECT_EQ(test::rosterFreeAgents(after, ERosterHalf::A), test::rosterFreeAgents(after, ERosterHalf::B));
    // Equal halves would also result from copying the change into half B; this rules that out.
    EXPECT_NE(half(ERosterHalf::A).teams[3][1].name, "Somebody Else");
}

}  // namespace
}  // namespace brellion
