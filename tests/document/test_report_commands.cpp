/*
 * Checks what the commands behind the leaders and statistics views hand to the window and what
 * they do to the league's files. Each test starts with a document that points to an empty
 * temporary folder; a test that needs data writes it there or moves the document to a league of
 * its own. A command returns the settings for its view, or nothing while automatic play is on.
 */
#include "fixtures/ReportLeague.h"
#include "document/KovDoc.h"
#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "document/report_commands.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

class ReportCommandsTest : public ::testing::Test {
protected:
    test::CTempDir dir;
    CKovDoc doc;

    void SetUp() override {
        doc.dataFolder = dir.path();
        doc.leagueName = "spring";
        // Recognizable values: with no roster to compute from, they must reach the leaders
        // settings unchanged.
        doc.averages.lgProduction48 = 7;
        doc.averages.lgFga48 = 70;
    }
};

TEST_F(ReportCommandsTest, CommandsDoNothingDuringAutomaticPlay) {
    doc.autoPlay = true;
    EXPECT_FALSE(leadersCommand(doc));
    EXPECT_FALSE(simulatedStatsCommand(doc));
    EXPECT_FALSE(actualStatsCommand(doc));
    EXPECT_FALSE(fileExists(doc.files().statistics()));
    EXPECT_FALSE(fileExists(doc.files().roster()));
}

// The views only read: a missing file is read as blank, not made (outside the
// league's lock, it could land in the middle of another program's change).
TEST_F(ReportCommandsTest, LeadersMakesNoMissingFileAndKeepsTheAveragesThen) {
    const auto settings = leadersCommand(doc);
    ASSERT_TRUE(settings);
    EXPECT_FALSE(fileExists(doc.files().statistics()));
    EXPECT_FALSE(fileExists(doc.files().roster()));
    EXPECT_EQ(settings->averages.lgProduction48, 7);
    EXPECT_EQ(settings->averages.lgFga48, 70);
    EXPECT_EQ(settings->dataFolder, dir.path());
    EXPECT_EQ(settings->leagueName, "spring");
    EXPECT_EQ(settings->initialMode, ELeadersMode::Players);
    EXPECT_EQ(settings->initialSource, ELeadersSource::Simulated);
}

TEST_F(ReportCommandsTest, LeadersUpdatesTheFourRatingAveragesFromTheRosterTotals) {
    test::CReportLeague league{{"Hawks"}};
    // The assignment runs first and the reference then binds to the league's own slot, so the
    // shots set on the next line are part of what write() stores.
    CPlayer& player = league.player(1, 1) = test::rosterPlayer("Al Hawk", "PG", 10, 480);
    player.fgAttempted = 200, player.ftAttempted = 50, player.threeAttempted = 40, player.fgMade = 90;
    league.write();
    doc.dataFolder = league.folder();
    doc.leagueName = test::CReportLeague::kName;
    // Set to a value of its own, so that the test would notice if more than the four averages were
    // replaced.
    doc.averages.lgOreb48 = 3;
    const CLeagueAverages fresh = leagueAveragesFromTotals(league.path(".dta"));
    const auto settings = leadersCommand(doc);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->averages.lgProduction48, fresh.lgProduction48);
    EXPECT_EQ(settings->averages.lgFga48, fresh.lgFga48);
    EXPECT_EQ(settings->averages.lgFta48, fresh.lgFta48);
    EXPECT_EQ(settings->averages.lgThreeFga48, fresh.lgThreeFga48);
    EXPECT_EQ(settings->averages.lgOreb48, 3);  // not one of the four
    // The document itself is updated as well, not just the settings returned.
    EXPECT_EQ(doc.averages.lgFga48, fresh.lgFga48);
}

TEST_F(ReportCommandsTest, PlayoffGamesOpenThePlayoffStatistics) {
    doc.playType = EPlayType::Playoff;
    EXPECT_EQ(leadersCommand(doc)->initialSource, ELeadersSource::Playoff);
    EXPECT_EQ(simulatedStatsCommand(doc)->half, EStatHalf::Playoff);
    // Going back to another play type shows that the choice is made anew at each call and not
    // remembered.
    doc.playType = EPlayType::SingleTeam;
    EXPECT_EQ(leadersCommand(doc)->initialSource, ELeadersSource::Simulated);
    EXPECT_EQ(simulatedStatsCommand(doc)->half, EStatHalf::Season);
}

TEST_F(ReportCommandsTest, StatisticsViewsMakeNoMissingFile) {
    ASSERT_TRUE(simulatedStatsCommand(doc));
    const auto actual = actualStatsCommand(doc);
    ASSERT_TRUE(actual);
    EXPECT_EQ(actual->leagueName, "spring");
    EXPECT_FALSE(fileExists(doc.files().statistics()));
    EXPECT_FALSE(fileExists(doc.files().roster()));
}

// A journal a dead writer left is applied before a view reads.
TEST_F(ReportCommandsTest, ViewsSettleWhatADeadWriterLeft) {
    replaceFile(doc.files().statistics(), std::string(288000, '\0'));
    // One change to the statistics file: the four bytes "dead" at offset 0, where the file just
    // written holds zeros.
    const CJournalChanges change = {{".sta", {{0, "dead"}}, -1}};
    // Only the journal is written, as if its writer had stopped before applying it.
    replaceFile(doc.files().journal(), encodeJournal({change}));
    ASSERT_TRUE(simulatedStatsCommand(doc));
    // The journal has to be gone once applied, and its bytes must be in the statistics file.
    EXPECT_FALSE(fileExists(doc.files().journal()));
    EXPECT_EQ(readAll(doc.files().statistics()).substr(0, 4), "dead");
}

}  // namespace
}  // namespace brellion
