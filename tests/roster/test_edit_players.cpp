/*
 * Drives the player editor as a user would, typing into fields by number, moving between slots and
 * teams and pressing its buttons, on a fixture league written anew for each test. Typed text is
 * held unchecked until a move or a button makes the editor check it and store it in its working
 * set. The roster file changes only when pressOk() is confirmed, so the tests compare the working
 * set before that point and the file after it. List rows count from 0 and roster arrays from 1, so
 * row 2 of the first team is teams[1][3].
 */
#include "roster/EditPlayersModel.h"

#include "data/CalibrationFile.h"
#include "data/LeagueAverages.h"
#include "data/LeagueTransaction.h"
#include "data/RosterFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "data/ratings.h"
#include "fixtures/FixtureLeague.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

using test::CScriptedPrompt;

class EditPlayers : public ::testing::Test {
protected:
    void SetUp() override { test::makeFixtureLeague(folder.path(), "fix"); }

    std::string rosterPath() const { return folder.file("fix.dta"); }
    // The league averages are worked out from the file at the moment of opening, so a test that
    // alters the roster file has to do so before this call.
    CEditPlayersModel open() const {
        return CEditPlayersModel(folder.path(), "fix", leagueAveragesFromTotals(rosterPath()));
    }
    // Reads the file, not the editor, and so shows a change only after it has been saved.
    CRosterData half(ERosterHalf which) const { return readAllTeams(rosterPath(), which, false); }

    test::CTempDir folder;
};

// One refused entry: the field's number, the text typed, the message expected and the text the
// field must show afterwards.
struct CRangeCase {
    int id;
    const char* text;
    const char* message;
    const char* putBack;
};

// Every field refuses what it may not hold, names its range and gets its value back.
TEST_F(EditPlayers, AFieldOutOfRangeRefusesTheChangeOfSlot) {
    // The text put back follows the range: the lowest value for most fields, but 2, the middle,
    // for the two that run from 1 to 3. Values just outside each end are tried, and also letters
    // and an empty text, which get the same range message.
    const CRangeCase cases[] = {
        {1003, "0", "Please enter an integer between 1 and 99.", "1"},
        {1003, "100", "Please enter an integer between 1 and 99.", "1"},
        {1035, "10000", "Please enter an integer between 1 and 9999.", "1"},
        {1036, "-1", "Please enter an integer between 0 and 9999.", "0"},
        {1040, "1000", "Please enter an integer between 0 and 999.", "0"},
        {1050, "abc", "Please enter an integer between 0 and 9999.", "0"},
        {1055, "", "Please enter an integer between 0 and 999.", "0"},
        {1067, "10", "Please enter an integer between 1 and 9.", "1"},
        {1091, "0", "Please enter an integer between 1 and 9.", "1"},
        {1094, "7", "Please enter an integer between 1 and 3.", "2"},
        {1095, "0", "Please enter an integer between 1 and 3.", "2"},
    };
    for (const CRangeCase& c : cases) {
        SCOPED_TRACE(c.id);
        // A new editor for each case keeps one refused entry from affecting the next.
        CEditPlayersModel editor = open();
        const std::string shownName = editor.nameText();
        editor.setFieldText(c.id, c.text);
        CScriptedPrompt prompt;
        // The refusal must leave the editor where it was: one message, the cursor sent to the bad
        // field, and the same slot and player still shown.
        EXPECT_FALSE(editor.selectSlot(4, prompt));
        EXPECT_EQ(prompt.texts, std::vector<std::string>{c.message});
        EXPECT_EQ(editor.fieldText(c.id), c.putBack);
        EXPECT_EQ(editor.takeFocusField(), c.id);
        EXPECT_EQ(editor.selectedSlot(), 0);
        EXPECT_EQ(editor.nameText(), shownName);
    }
}

TEST_F(EditPlayers, TheChecksRunInTheEditorsOrder) {
    CEditPlayersModel editor = open();
    // Three bad fields are set in an order unlike that of the checks. Each attempt to change team
    // reports one field and puts a valid value back, so the next attempt reaches the next field
    // and the fourth succeeds. The order is 1070, 1093, 1090, which is not the order of the
    // numbers.
    editor.setFieldText(1090, "0");  // defense Post, checked after defense Penetration
    editor.setFieldText(1093, "0");
    editor.setFieldText(1070, "12");  // offense Transition, checked before both
    CScriptedPrompt prompt;
    EXPECT_FALSE(editor.selectTeam(1, prompt));
    EXPECT_EQ(editor.takeFocusField(), 1070);
    EXPECT_FALSE(editor.selectTeam(1, prompt));
    EXPECT_EQ(editor.takeFocusField(), 1093);
    EXPECT_FALSE(editor.selectTeam(1, prompt));
    EXPECT_EQ(editor.takeFocusField(), 1090);
    EXPECT_TRUE(editor.selectTeam(1, prompt));

    // The text has 17 characters, one too many. The name is checked before the games field, which
    // is also wrong here, and unlike a number it is left as typed for the user to shorten.
    editor.setFieldText(kNameFieldId, "Seventeen letters");
    editor.setFieldText(1003, "0");
    prompt.texts.clear();
    EXPECT_FALSE(editor.selectSlot(2, prompt));
    EXPECT_EQ(prompt.texts, std::vector<std::string>{"Please enter no more than 16 characters."});
    EXPECT_EQ(editor.takeFocusField(), kNameFieldId);
    EXPECT_EQ(editor.nameText(), "Seventeen letters");
}

TEST_F(EditPlayers, OpensOnTheLeaguesTeamsAndPackedFreeAgents) {
    CEditPlayersModel editor = open();
    const CRosterData file = half(ERosterHalf::A);
    // Six teams and the free agents, who form the last row.
    ASSERT_EQ(editor.teams().size(), 7u);
    EXPECT_EQ(editor.teams().back(), "Free Agents");
    EXPECT_EQ(editor.teams().front(), file.teamNames[1]);
    EXPECT_EQ(editor.slots().size(), 14u);
    EXPECT_EQ(editor.nameText(), file.teams[1][1].name);
    EXPECT_EQ(editor.workingSet().freeAgentCount, 6);
    EXPECT_EQ(editor.teamText(), file.teamNames[1]);

    CScriptedPrompt prompt;
    ASSERT_TRUE(editor.selectTeam(6, prompt));
    EXPECT_EQ(editor.slots().size(), 96u);
    EXPECT_EQ(editor.teamText(), "Free Agents");
    // Row 40 lies far beyond the six free agents in the league, so empty slots can be selected
    // too.
    ASSERT_TRUE(editor.selectSlot(40, prompt));
    // Back to a team from a free-agent slot above 14: slot 1.
    ASSERT_TRUE(editor.selectTeam(2, prompt));
    EXPECT_EQ(editor.selectedSlot(), 0);
    EXPECT_EQ(editor.nameText(), file.teams[3][1].name);
}

// The marks follow the player's name, wherever he is shown.
TEST_F(EditPlayers, TheFieldsOfEstimatedStatisticsAreMarked) {
    const CRosterData file = half(ERosterHalf::A);
    {
        // The block ends the transaction before the editor is opened, so that the editor finds the
        // marks in the committed settings.
        CLeagueTransaction tx(folder.path(), "fix");
        writeLeagueCalibration(tx, {false, {{file.teams[1][2].name, kEstimatedSteals | kEstimatedTurnovers}}});
        tx.commit();
    }
    CEditPlayersModel editor = open();
    // Finds a field's number by its key, or gives 0 when no field has it. The test below expects
    // number 0 to count as not estimated.
    const auto idOf = [](const char* key) {
        for (const CEditField& field : editFields())
            if (std::string(field.key) == key) return field.id;
        return 0;
    };
    EXPECT_FALSE(editor.fieldEstimated(idOf("to")));
    EXPECT_EQ(editor.estimatedNote(), "");
    CScriptedPrompt prompt;
    ASSERT_TRUE(editor.selectSlot(1, prompt));
    EXPECT_TRUE(editor.fieldEstimated(idOf("stl")));
    EXPECT_TRUE(editor.fieldEstimated(idOf("to")));
    EXPECT_FALSE(editor.fieldEstimated(idOf("blk")));
    EXPECT_FALSE(editor.fieldEstimated(idOf("ast")));
    EXPECT_FALSE(editor.fieldEstimated(0));
    EXPECT_EQ(editor.estimatedNote(), "Estimated, not recorded in the season's file: STL TOV");

    // A figure typed over an estimate is the user's; a new name takes the other mark along.
    const std::string turnovers = std::to_string(file.teams[1][2].turnovers + 7);
    editor.setFieldText(idOf("to"), turnovers);
    editor.setFieldText(kNameFieldId, "Renamed Guard");
    // Leaving the slot stores the fields and returning reads them again, which shows that the
    // marks were kept with the player and not just on the screen.
    ASSERT_TRUE(editor.selectSlot(0, prompt));
    ASSERT_TRUE(editor.selectSlot(1, prompt));
    EXPECT_TRUE(editor.fieldEstimated(idOf("stl")));
    EXPECT_FALSE(editor.fieldEstimated(idOf("to")));
    ASSERT_TRUE(editor.pressOk(prompt));
    // The settings must now list the player under his new name with steals alone, as the turnovers
    // mark went when the figure was typed over.
    EXPECT_EQ(readEstimatedStats(folder.path(), "fix"), (CEstimatedStats{{"Renamed Guard", kEstimatedSteals}}));
    EXPECT_EQ(half(ERosterHalf::A).teams[1][2].turnovers, std::stoi(turnovers));
}

// An editor that changes no estimated figure leaves the league's settings alone.
TEST_F(EditPlayers, SavingWithoutChangedEstimatesWritesNoSettings) {
    CEditPlayersModel editor = open();
    CScriptedPrompt prompt;
    ASSERT_TRUE(editor.pressOk(prompt));
    EXPECT_FALSE(fileExists(folder.file("fix.cal")));
}

TEST_F(EditPlayers, CalculateRatesTheShownPlayerFromHisStatistics) {
    // Runs once for a team player and once for a free agent, as the two are stored in different
    // arrays.
    for (bool freeAgent : {false, true}) {
        SCOPED_TRACE(freeAgent);
        CEditPlayersModel editor = open();
        CScriptedPrompt prompt;
        if (freeAgent) {
            ASSERT_TRUE(editor.selectTeam(6, prompt));
        }
        // A copy, not a reference, because the working set is changed by the calculation and is
        // compared with this state below.
        const CRosterWorkingSet before = editor.workingSet();
        editor.setFieldText(1036, "600");
        editor.setFieldText(1037, "1200");
        editor.setFieldText(1052, "150");
        editor.setFieldText(1094, "3");
        editor.setActive(false);
        editor.pressCalculate(prompt);

        // The expected ratings come from the same calculation applied to the old player with the
        // three typed statistics. This checks that the editor takes the fields from the screen
        // first, not that the formula is right.
        CPlayer expected = freeAgent ? before.rosters.freeAgents[1] : before.rosters.teams[1][1];
        expected.fgMade = 600;
        expected.fgAttempted = 1200;
        expected.steals = 150;
        calculateRatings(expected);
        const CRosterWorkingSet& after = editor.workingSet();
        const CPlayer& stored = freeAgent ? after.rosters.freeAgents[1] : after.rosters.teams[1][1];
        EXPECT_EQ(stored.offMovement, expected.offMovement);
        EXPECT_EQ(stored.defMovement, expected.defMovement);
        EXPECT_EQ(stored.offPenetration, expected.offPenetration);
        EXPECT_EQ(stored.defPenetration, expected.defPenetration);
        EXPECT_EQ(stored.offPost, expected.offPost);
        EXPECT_EQ(stored.defPost, expected.defPost);
        EXPECT_EQ(stored.offTransition, expected.offTransition);
        EXPECT_EQ(stored.defTransition, expected.defTransition);
        EXPECT_EQ(editor.fieldText(1067), std::to_string(expected.offMovement));
        // Clutch and the active mark are not calculated. They show that the button stores the
        // other fields of the screen as well.
        EXPECT_EQ(stored.clutch, 3);
        EXPECT_EQ(stored.active, 0);
        EXPECT_FALSE(editor.active());
        // Nobody else changed.
        for (int t = 1; t <= kMaxTeams; ++t)
            for (int s = 1; s <= kTeamSlots; ++s) {
                if (freeAgent || t != 1 || s != 1) {
                    EXPECT_EQ(after.rosters.teams[t][s].offMovement, before.rosters.teams[t][s].offMovement);
                }
            }
        // The free agent who was rated is left out by starting at 2. In the other run all of them
        // must be unchanged.
        for (int n = freeAgent ? 2 : 1; n <= kFreeAgentSlots; ++n)
            EXPECT_EQ(after.rosters.freeAgents[n].defPost, before.rosters.freeAgents[n].defPost);
    }
}

TEST_F(EditPlayers, ClearThenOkWritesTheClearedSlotToBothHalves) {
    CEditPlayersModel editor = open();
    CScriptedPrompt prompt;
    ASSERT_TRUE(editor.selectSlot(2, prompt));
    editor.pressClear();
    EXPECT_EQ(editor.nameText(), "");
    // A cleared player is not all zeros: games, minutes, the ratings and clutch become 1, the
    // lowest value their fields accept, so the slot passes the checks when it is saved.
    EXPECT_EQ(editor.fieldText(1003), "1");
    EXPECT_FALSE(editor.active());
    ASSERT_TRUE(editor.pressOk(prompt));
    EXPECT_EQ(prompt.texts, std::vector<std::string>{CEditPlayersModel::kSaveQuestion});
    // The editor saves to both halves of the file, unlike the draft, which writes half A alone.
    for (ERosterHalf which : {ERosterHalf::A, ERosterHalf::B}) {
        const CPlayer cleared = half(which).teams[1][3];
        EXPECT_EQ(cleared.name, "");
        EXPECT_EQ(cleared.games, 1);
        EXPECT_EQ(cleared.minutes, 1);
        EXPECT_EQ(cleared.active, 0);
        EXPECT_EQ(cleared.offMovement, 1);
        EXPECT_EQ(cleared.clutch, 1);
    }
}

TEST_F(EditPlayers, NoToTheSaveQuestionWritesNothing) {
    const std::string before = readAll(rosterPath());
    CEditPlayersModel editor = open();
    // A valid number, so that the checks pass and the save question is reached.
    editor.setFieldText(1035, "2000");
    CScriptedPrompt prompt({false});
    EXPECT_FALSE(editor.pressOk(prompt));
    EXPECT_EQ(readAll(rosterPath()), before);
    // The first answer keeps the editor open and the second lets it close. Neither may touch the
    // file.
    CScriptedPrompt cancel({false, true});
    EXPECT_FALSE(editor.pressCancel(cancel));
    EXPECT_TRUE(editor.pressCancel(cancel));
    EXPECT_EQ(cancel.texts.back(), CEditPlayersModel::kCancelQuestion);
    EXPECT_EQ(readAll(rosterPath()), before);
}

TEST_F(EditPlayers, SavingRecomputesSupportOnlyForThePlayerWhoseMinutesChanged) {
    const CRosterData before = half(ERosterHalf::A);
    // Taken before the save, as are the ones the editor gets on opening, so both calculations work
    // from the same averages.
    const CLeagueAverages averages = leagueAveragesFromTotals(rosterPath());
    CEditPlayersModel editor = open();
    CScriptedPrompt prompt;
    ASSERT_TRUE(editor.selectSlot(3, prompt));
    // A third of the old minutes is a clear change, and it is what makes this player's support due
    // for recalculation.
    editor.setFieldText(1035, std::to_string(before.teams[1][4].minutes / 3));
    ASSERT_TRUE(editor.pressOk(prompt));

    const CRosterData after = half(ERosterHalf::A);
    CTeamRoster expectedTeam = after.teams[1];
    CTeamMinutes atOpen{};
    for (int s = 1; s <= kTeamSlots; ++s) atOpen[s] = before.teams[1][s].minutes;
    // No real result is expected to be -1, so the comparison fails if the update passes over this
    // player instead of computing his value. The minutes at opening are what tells the update
    // whose have changed.
    expectedTeam[4].teammateSupport = -1;
    updateTeammateSupport(expectedTeam, atOpen, averages.lgFga48, averages.lgFta48, averages.lgThreeFga48);
    EXPECT_EQ(after.teams[1][4].teammateSupport, expectedTeam[4].teammateSupport);
    for (int t = 1; t <= kMaxTeams; ++t)
        for (int s = 1; s <= kTeamSlots; ++s) {
            // His teammates are checked too: their support stays as it was although a player
            // beside them now has fewer minutes.
            if (t != 1 || s != 4) {
                EXPECT_EQ(after.teams[t][s].teammateSupport, before.teams[t][s].teammateSupport);
            }
        }
}

// Half A changed behind the editor's back (as a draft does): Reset Rosters brings half B back.
TEST_F(EditPlayers, ResetRostersThenCancelOrOk) {
    CRosterData changed = half(ERosterHalf::A);
    changed.teams[2][1].name = "Somebody Else";
    changed.freeAgents[1].minutes = 77;
    // Half B keeps the original players, and that is the state the reset has to bring back.
    writeHalf(rosterPath(), ERosterHalf::A, changed);
    const std::string before = readAll(rosterPath());
    const std::string statsBefore = readAll(folder.file("fix.sta"));

    {
        CEditPlayersModel editor = open();
        CScriptedPrompt prompt;
        editor.pressResetRosters(prompt);
        EXPECT_TRUE(editor.resetDone());
        // The reset has reached the working set, but the files must stay as they are until OK is
        // pressed. Cancel therefore drops it, and the roster and statistics files match their
        // earlier contents.
        EXPECT_NE(editor.workingSet().rosters.teams[2][1].name, "Somebody Else");
        EXPECT_TRUE(editor.pressCancel(prompt));
        EXPECT_EQ(readAll(rosterPath()), before);
        EXPECT_EQ(readAll(folder.file("fix.sta")), statsBefore);
    }
    {
        CEditPlayersModel editor = open();
        // The reset asks first. After a no it is not marked as done, and the same editor can be
        // asked again.
        CScriptedPrompt no({false});
        editor.pressResetRosters(no);
        EXPECT_FALSE(editor.resetDone());
        CScriptedPrompt prompt;
        editor.pressResetRosters(prompt);
        ASSERT_TRUE(editor.pressOk(prompt));
    }
    const std::string after = readAll(rosterPath());
    ASSERT_EQ(after.size(), kRosterFileSize);
    EXPECT_EQ(after.substr(0, 51424 + 62), after.substr(72001, 51424 + 62));   // teams and totals
    EXPECT_EQ(after.substr(56001, 10080), after.substr(128001, 10080));        // free agents
    // Equal halves alone could also mean that both hold the altered players, so the two changed
    // values are checked to be gone.
    EXPECT_NE(half(ERosterHalf::A).teams[2][1].name, "Somebody Else");
    EXPECT_NE(half(ERosterHalf::A).freeAgents[1].minutes, 77);
}

}  // namespace
}  // namespace brellion
