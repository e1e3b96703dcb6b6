/*
 * Runs the document's commands against a small league written to a temporary folder and counts,
 * through a change listener added in the fixture, how often they announce a change. A test gives a
 * command its yes or no through a scripted prompt, then reads both the returned result and the
 * counter. Refused or declined work must leave the counter alone, and work carried out must raise
 * it by one. GoogleTest builds a new fixture for each test, so the counter starts at zero every
 * time.
 */
#include "data/file_io.h"
#include "document/KovDoc.h"
#include "document/player_commands.h"
#include "document/season_commands.h"
#include "document/simulate_command.h"
#include "fixtures/FixtureLeague.h"
#include "season/SeasonRunner.h"
#include "season/playoffs.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

// The document's commands on the fixture league: their checks, and the changes
// they announce to whoever follows the league (the window's command states).
namespace brellion {
namespace {

class DocumentCommandsTest : public ::testing::Test {
protected:
    test::CTempDir dir;
    CKovDoc doc;
    int announced = 0;

    void SetUp() override {
        test::makeFixtureLeague(dir.path());
        doc.dataFolder = dir.path();
        doc.leagueName = "fix";
        doc.addChangeListener([this] { ++announced; });
    }
};

TEST_F(DocumentCommandsTest, ThePlayerEditorSaysWhyItDoesNotOpen) {
    // The row with both flags set fixes the order of the checks: automatic play is the reason
    // given even when a game is in progress too.
    const struct {
        int autoPlay;
        int gameInProgress;
        std::optional<std::string> reason;
    } cases[] = {
        {0, 0, std::nullopt},
        {1, 0, kAutoPlayReason},
        {1, 1, kAutoPlayReason},
        {0, 1, kGameInProgressReason},
    };
    for (const auto& c : cases) {
        doc.autoPlay = c.autoPlay;
        doc.gameInProgress = c.gameInProgress;
        EXPECT_EQ(playerEditorProblem(doc), c.reason) << c.autoPlay << c.gameInProgress;
    }
}

TEST_F(DocumentCommandsTest, ThePlayerEditorCreatesMissingRosterAndStatisticsFiles) {
    removeFile(doc.files().roster());
    removeFile(doc.files().statistics());
    // Opening makes both files at their full size, yet it announces nothing; the announcement
    // belongs to the save.
    CEditPlayersModel editor = openPlayerEditor(doc);
    EXPECT_EQ(fileSize(doc.files().roster()), 144000);
    EXPECT_EQ(fileSize(doc.files().statistics()), 288000);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(savePlayerEditor(doc, editor), std::nullopt);
    EXPECT_EQ(announced, 1);
}

TEST_F(DocumentCommandsTest, TheEditorIsNotShownWhileAGameIsOn) {
    int shown = 0;
    doc.gameInProgress = 1;
    editPlayersCommand(doc, [&](CEditPlayersModel&) { ++shown; });
    doc.gameInProgress = 0;
    // The callback edits nothing, and the command still announces once. The first call, stopped by
    // the running game, added neither a showing nor an announcement.
    editPlayersCommand(doc, [&](CEditPlayersModel&) { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(announced, 1);
}

TEST_F(DocumentCommandsTest, ALeagueSwitchIsAnnouncedButARefusedNameIsNot) {
    // Here std::nullopt means the switch went through and a text means it was refused, as for the
    // name with a tab in it.
    EXPECT_EQ(doc.openLeaguePath(dir.path() + "../x.lge"), std::nullopt);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(doc.openLeaguePath(dir.path() + "bad\tname.lge"));
    EXPECT_EQ(announced, 1);
}

TEST_F(DocumentCommandsTest, TheCalibrationToggleIsAnnounced) {
    doc.toggleCalibration();
    EXPECT_TRUE(doc.calibrationChecked());
    EXPECT_EQ(announced, 1);
}

TEST_F(DocumentCommandsTest, AResetIsAnnouncedOnlyWhenConfirmed) {
    test::CScriptedPrompt no({false});
    EXPECT_FALSE(resetSeason(doc, no));
    EXPECT_EQ(announced, 0);
    test::CScriptedPrompt yes({true});
    EXPECT_TRUE(resetSeason(doc, yes));
    EXPECT_EQ(announced, 1);
}

TEST_F(DocumentCommandsTest, PlayoffsStartOnceTheSeasonIsPlayedAndAreThenRefused) {
    EXPECT_TRUE(startPlayoffsRefusal(doc));
    CSeasonPlan wholeSeason;
    wholeSeason.seasonOnly = true;
    // Asserted, since the rest of the test needs every regular-season game played and the playoffs
    // not yet started.
    ASSERT_TRUE(CSeasonRunner(doc.dataFolder, doc.leagueName, 7).run(wholeSeason));
    ASSERT_EQ(startPlayoffsRefusal(doc), std::nullopt);
    test::CScriptedPrompt no({false});
    EXPECT_FALSE(startPlayoffs(doc, no).startedNow());
    EXPECT_EQ(announced, 0);
    test::CScriptedPrompt yes({true});
    EXPECT_TRUE(startPlayoffs(doc, yes).startedNow());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(startPlayoffsRefusal(doc), startPlayoffsProblem(doc.dataFolder, doc.leagueName));
    // The comparison above would also hold if both sides were empty, so this makes sure there is a
    // refusal.
    EXPECT_TRUE(startPlayoffsRefusal(doc));
}

TEST_F(DocumentCommandsTest, ARemovedListenerHearsNothing) {
    int heard = 0;
    const int id = doc.addChangeListener([&] { ++heard; });
    doc.announceChange();
    doc.removeChangeListener(id);
    doc.announceChange();
    // Two announcements were made: the removed listener heard the first, the fixture's own heard
    // both.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(announced, 2);
}

}  // namespace
}  // namespace brellion
