/*
 * Works the game's dialogs through their models, without a window: a test builds a model, makes
 * the choices a user would make and reads the result or presses OK. Refusals reach a UI object
 * that collects the messages. Where the document or the engine opens the dialog itself, a UI
 * subclass fills in the model, and the test then checks what was taken over. The team dialogs read
 * a fixture league from a temporary folder, the substitution dialog a prepared game, and the box
 * score and play text need only values made in the test.
 */
#include "EngineScenario.h"

#include "data/file_io.h"
#include "document/KovDoc.h"
#include "engine/PlayTypeModel.h"
#include "engine/SelectTeamModel.h"
#include "engine/SelectTeamsModel.h"
#include "engine/SubstituteModel.h"
#include "fixtures/FixtureLeague.h"
#include "engine/GameStatsModel.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace brellion {
namespace {

// The order matters: the tests below pick teams by index, 0 for the Celtics up to 5 for the
// Lakers.
const std::vector<std::string> kFixtureTeams = {"Celtics", "Knicks", "Bulls", "Jazz", "Spurs", "Lakers"};

class CLeagueDialogs : public ::testing::Test {
protected:
    // Must stay declared before `league`: members are initialized in order of declaration, and the
    // league is made in this folder.
    test::CTempDir folder;
    CLeagueDef league = test::makeFixtureLeague(folder.path());
};

TEST_F(CLeagueDialogs, ChoosePlayTypeShowsAPlayoffGameAsALeagueGame) {
    using enum EPlayType;
    const struct {
        EPlayType playType;
        EPlayType checked;
    } cases[] = {{Exhibition, Exhibition}, {League, League}, {SingleTeam, SingleTeam}, {Playoff, League}};
    for (const auto& c : cases) EXPECT_EQ(CPlayTypeModel(c.playType, "fix", folder.path()).checked, c.checked);
    CPlayTypeModel model(Exhibition, "fix", folder.path());
    EXPECT_EQ(model.leagueText, "fix");
    model.check(SingleTeam);
    model.check(Playoff);  // no button of the dialog: ignored
    // The ignored check(Playoff) must leave the earlier choice standing, not clear it.
    EXPECT_EQ(model.pressOk(), SingleTeam);
}

TEST_F(CLeagueDialogs, ChoosePlayTypeMarksALeagueInThePlayoffs) {
    ASSERT_TRUE(test::playSeasonAndStartPlayoffs(folder.path()));
    EXPECT_EQ(CPlayTypeModel(EPlayType::League, "fix", folder.path()).leagueText, "fix playoffs");
}

TEST_F(CLeagueDialogs, SelectTeamListsTheLeagueInOrder) {
    CSelectTeamModel model("fix", folder.path());
    EXPECT_EQ(model.teams, kFixtureTeams);
    EXPECT_EQ(model.pressOk(), "Celtics");
    model.select(3);
    // Past the end of the six teams, so the choice stays on 3, the Jazz.
    model.select(17);
    EXPECT_EQ(model.pressOk(), "Jazz");
    // A league that is not there gives an empty name instead of a failure.
    EXPECT_EQ(CSelectTeamModel("none", folder.path()).pressOk(), "");
}

TEST_F(CLeagueDialogs, SelectTeamsPreselectsTheCurrentTeams) {
    // The three numbers are the computer's play for the visitors, then for the home team, and the
    // home court advantage.
    CSelectTeamsModel model("fix", folder.path(), CTeamSelection{"Spurs", "Nobody", 1, 0, 0});
    EXPECT_EQ(model.teams, kFixtureTeams);
    EXPECT_EQ(model.visitorSelected, 4);
    EXPECT_EQ(model.homeSelected, 0);  // not found: the first entry
    EXPECT_TRUE(model.computerVisitor);
    EXPECT_FALSE(model.computerHome);
    EXPECT_FALSE(model.homeCourtAdvantage);
    EXPECT_EQ(model.leagueText, "fix");
    model.selectHome(5);
    EXPECT_EQ(model.chosenVisitor(), "Spurs");
    EXPECT_EQ(model.chosenHome(), "Lakers");
    // The swap takes effect when the choice is read, so it also turns round teams selected before
    // it was set.
    model.swapHomeAndVisitor = true;
    EXPECT_EQ(model.chosenVisitor(), "Lakers");
    EXPECT_EQ(model.chosenHome(), "Spurs");
}

// A fresh program names no teams: the two lists must not both open on the
// first team, or a plain OK plays it against itself.
TEST_F(CLeagueDialogs, SelectTeamsNeverOpensOnTheSameTeamTwice) {
    struct CCase {
        CTeamSelection current;
        int visitor;
        int home;
    };
    // The visitor's list opens on its team, or on the first if none is found. If the home list
    // would open on that same team, it takes the first other one: with the Lakers twice, the
    // visitors stay at 5 and the home team goes to 0.
    const CCase cases[] = {
        {CTeamSelection{"", "", 0, 0, 1}, 0, 1},
        {CTeamSelection{"Lakers", "Lakers", 0, 0, 1}, 5, 0},
        {CTeamSelection{"Bulls", "", 0, 0, 1}, 2, 0},
    };
    for (const CCase& c : cases) {
        const CSelectTeamsModel model("fix", folder.path(), c.current);
        EXPECT_EQ(model.visitorSelected, c.visitor) << c.current.visitorName;
        EXPECT_EQ(model.homeSelected, c.home) << c.current.visitorName;
    }
}

TEST_F(CLeagueDialogs, SelectTeamsRefusesATeamAgainstItself) {
    CSelectTeamsModel model("fix", folder.path(), CTeamSelection{});
    // An empty selection opens on teams 0 and 1, so this makes both the Celtics.
    model.selectHome(0);
    test::CRecordingUi prompt;
    EXPECT_FALSE(model.pressOk(prompt));
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"Choose two different teams: a team cannot play itself."});
    model.selectHome(1);
    EXPECT_TRUE(model.pressOk(prompt));
    // Still the one message of the refusal: an accepted OK adds none.
    EXPECT_EQ(prompt.messages.size(), 1u);
}

// Answers the Select Teams dialog as a user would.
class CChoosingUi : public test::CRecordingUi {
public:
    bool swap = false;
    // Chooses the Bulls as visitors and the Jazz at home. Returning true stands for OK.
    bool selectTeams(CSelectTeamsModel& model) override {
        model.selectVisitor(2);
        model.selectHome(3);
        model.computerVisitor = true;
        model.computerHome = false;
        model.swapHomeAndVisitor = swap;
        return true;
    }
    bool selectTeam(CSelectTeamModel& model) override {
        model.select(5);
        return true;
    }
    bool choosePlayType(CPlayTypeModel& model) override {
        model.check(EPlayType::SingleTeam);
        return true;
    }
};

TEST_F(CLeagueDialogs, SelectTeamsTakesTheChoiceAndLoadsTheTeams) {
    for (const bool swap : {false, true}) {
        auto doc = std::make_unique<CGameContext>();
        doc->dataFolder = folder.path();
        doc->leagueName = "fix";
        doc->computerSubsHome = true;  // without the computer box the substitutions are the user's
        CChoosingUi ui;
        ui.swap = swap;
        ASSERT_TRUE(doc->chooseTeams(ui));
        EXPECT_EQ(doc->visitorName, swap ? "Jazz" : "Bulls");
        EXPECT_EQ(doc->homeName, swap ? "Bulls" : "Jazz");
        // The computer box belongs to the side, not to the team: with the swap the Jazz are the
        // visitors, and the computer plays them. The substitutions follow each side's box, which
        // is why computerSubsHome goes from true to false.
        EXPECT_TRUE(doc->computerVisitor);
        EXPECT_TRUE(doc->computerSubsVisitor);
        EXPECT_FALSE(doc->computerHome);
        EXPECT_FALSE(doc->computerSubsHome);
        EXPECT_FALSE(doc->game.players[1].isEmpty());
        EXPECT_FALSE(doc->game.players[16].isEmpty());
        EXPECT_TRUE(doc->game.players[13].isEmpty());  // the 13th player does not dress
        // Choosing teams must also fill the rotation, not only the rosters.
        EXPECT_NE(doc->rotation[1][1][0].slot, 0);
    }
}

TEST_F(CLeagueDialogs, TypeAsksForTheSingleTeam) {
    auto doc = std::make_unique<CKovDoc>();
    doc->dataFolder = folder.path();
    doc->leagueName = "new";
    CChoosingUi ui;
    ASSERT_TRUE(doc->choosePlayType(ui));
    EXPECT_EQ(doc->playType, EPlayType::SingleTeam);
    // Choosing a type for a league without files creates its schedule file.
    EXPECT_EQ(fileSize(folder.file("new.sch")), 64000);  // made before the dialog opens
    doc->leagueName = "fix";
    ASSERT_TRUE(doc->choosePlayType(ui));
    EXPECT_EQ(doc->singleTeam, "Lakers");
}

class CSubstituteDialog : public ::testing::Test {
protected:
    test::CEngineScenario s;
};

TEST_F(CSubstituteDialog, RosterAndLineupLines) {
    // Player 2 is given two marks at once to show which one wins.
    s.box(2).energy = -1;
    s.box(2).pf = 6;
    s.box(3).pf = 6;
    s.box(4).gameInjury = 2;
    // A slot without a name gets no line, so the roster has 11 lines instead of 12.
    s.game().players[12].name.clear();
    s.screen().possession = ESide::Home;
    CSubstituteModel model(s.doc, s.screen().possession, "The shot is good.\nRebound!\n");
    // The dialog opens on the team passed in, here the one with the ball.
    EXPECT_EQ(model.shownTeam, ESide::Home);
    EXPECT_EQ(model.teamText, "Homers");
    model.showTeam(ESide::Visitor);
    const auto& roster = model.rosterLines();
    ASSERT_EQ(roster.size(), 11u);
    EXPECT_EQ(roster[0], "PG Vis V1");
    EXPECT_EQ(roster[1], "SG Vis V2 t");  // tired shows before fouled out
    EXPECT_EQ(roster[2], "SF Vis V3 *");
    EXPECT_EQ(roster[3], "PF Vis V4 i");
    EXPECT_EQ(roster[4], " C Vis V5");
    const auto lineup = model.lineupLines();
    ASSERT_EQ(lineup.size(), 5u);
    EXPECT_EQ(lineup[0], "PG Vis V1");
    EXPECT_EQ(lineup[1], "SG Vis V2 t");
    EXPECT_EQ(lineup[2], "SF Vis V3 *");  // a player who fouled out on the floor is marked there too
    EXPECT_EQ(lineup[3], "PF Vis V4 i");
    EXPECT_EQ(lineup[4], " C Vis V5");
    EXPECT_EQ(model.playText, "The shot is good. Rebound!\n");
}

TEST_F(CSubstituteDialog, DoubleClickPutsAPlayerInUnlessHeCannotPlay) {
    s.box(7).pf = 6;
    s.box(8).gameInjury = 1;
    CSubstituteModel model(s.doc, ESide::Visitor, "");
    model.selectLineup(1);
    // Roster rows count from 0 and slots from 1, so row 6 is slot 7.
    model.doubleClickRoster(6);  // V7: fouled out
    model.doubleClickRoster(7);  // V8: injured
    model.doubleClickRoster(0);  // V1: already in the lineup
    // The lineup is indexed by team, then by position from 1, so lineup row 1 is position 2. All
    // three refused clicks leave slot 2 there.
    EXPECT_EQ(model.lineup[1][2], 2);
    model.doubleClickRoster(5);
    EXPECT_EQ(model.lineup[1][2], 6);
    EXPECT_EQ(model.lineupLines()[1], "SG Vis V6");
    EXPECT_EQ(model.lineup[2][2], 17);  // the other team's lineup is its own
}

TEST_F(CSubstituteDialog, OkRefusesADisqualifiedPlayerInEitherLineup) {
    CHeadlessGameUi prompt;
    CSubstituteModel model(s.doc, ESide::Visitor, "");
    EXPECT_TRUE(model.pressOk(prompt));
    // Slot 18 is the home team's third starter. The dialog below shows the visitors, so OK has to
    // look at the lineup out of sight as well.
    s.box(18).gameInjury = 3;
    CSubstituteModel hurt(s.doc, ESide::Visitor, "");
    EXPECT_FALSE(hurt.pressOk(prompt));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0], "Disqualified player in the lineup.");
    hurt.showTeam(ESide::Home);
    hurt.selectLineup(2);
    // On the home team row 7 is slot 23, who replaces the injured player at position 3.
    hurt.doubleClickRoster(7);
    EXPECT_TRUE(hurt.pressOk(prompt));
}

TEST_F(CSubstituteDialog, ClosingTakesTheLineupsAndTheSwitches) {
    struct CSubstitutingUi : test::CRecordingUi {
        // Lineup row 4 is position 5 and roster row 9 is slot 10, the pair checked on the floor
        // once the dialog has closed.
        void substitute(CSubstituteModel& model) override {
            model.selectLineup(4);
            model.doubleClickRoster(9);
            model.computerSubsVisitor = false;
        }
    } ui;
    CGameEngine engine(s.doc, s.screen(), ui);
    engine.openSubstituteDialog();
    EXPECT_EQ(s.onFloor(1, 5), 10);
    EXPECT_FALSE(s.doc.computerSubsVisitor);
}

TEST(PlayTextInTheDialog, BlanksFollowSentenceEnds) {
    EXPECT_EQ(substituteDialogText("Good.\nBad!\n"), "Good. Bad!\n");  // the last character stays
    // The character after a sentence end becomes a blank, from left to right. The first dot blanks
    // the second, which then no longer counts; the third turns a blank into a blank, so "..."
    // comes out as ". .".
    EXPECT_EQ(substituteDialogText("Up and ... no good.\n"), "Up and . . no good.\n");
    EXPECT_EQ(substituteDialogText("Jump Ball"), "Jump Ball");
    EXPECT_EQ(substituteDialogText(""), "");
}

TEST(GameStatistics, BoxScoreLines) {
    std::array<CPlayer, 31> players;
    std::array<CBoxLine, 31> box;
    // Minutes are (seconds + 29) div 60: 30 seconds still show 0, 31 show 1.
    players[1].name = "Early Leaver";
    box[1].secondsPlayed = 30;
    players[2].name = "Sharp Shooter";
    // Twos and threes are kept apart and added for the line: 4 + 2 = 6 field goals made of 9 + 5 =
    // 14, 1 + 6 = 7 rebounds, and 2 x 4 + 3 x 2 + 3 = 17 points.
    box[2] = CBoxLine{"Sharp Shooter", 0, 31, 4, 9, 3, 4, 2, 5, 1, 6, 7, 2, 3, 1, 4, 0};
    // Slot 13 gets no line although it has a name. Lack of playing time is not the reason: the
    // home player in slot 16 has none either and is listed.
    players[13].name = "Never Seen";
    box[15] = box[2];
    // The team line shows 240 minutes even so, and its label is the team name given to the model,
    // not the name in this box line.
    box[15].secondsPlayed = 0;
    players[16].name = "Home Player";
    CGameStatsModel model(players, box, "Visitors", "Homers");
    EXPECT_EQ(model.homeButton, "Homers");
    EXPECT_EQ(model.visitorButton, "Visitors");
    ASSERT_EQ(model.lines().size(), 2u);  // the home team first
    EXPECT_EQ(model.lines()[1].substr(0, 20), "Homers           240");
    model.showVisitor();
    ASSERT_EQ(model.lines().size(), 3u);
    EXPECT_EQ(model.lines()[0], "Early Leaver       0   0   0   0   0   0   0   0   0   0   0   0   0   0   0");
    EXPECT_EQ(model.lines()[1], "Sharp Shooter      1   6  14   2   5   3   4   1   7   7   2   3   1   4  17");
    EXPECT_EQ(model.lines()[2], "Visitors         240   6  14   2   5   3   4   1   7   7   2   3   1   4  17");
}

}  // namespace
}  // namespace brellion
