/*
 * Checks a trading screen model against real league files written to a temporary folder. Tests
 * open the model through the player editor, drive it with row selections, double clicks and button
 * presses, and read back its text lines, offers and working rosters. Scripted prompts stand in for
 * the user and record the messages shown. One test carries the result back into the editor, saves
 * it and rereads the files, and the last formats a player with no files involved.
 */
#include "roster/TradeModel.h"

#include "data/LeagueAverages.h"
#include "data/LeagueFile.h"
#include "data/RosterFile.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "fixtures/FixtureLeague.h"
#include "roster/EditPlayersModel.h"
#include "support/FileLayout.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

// The trade screen on the fixture league's files, opened from the player editor.
namespace brellion {
namespace {

using test::CScriptedPrompt;

// GoogleTest builds a new fixture object for every test, so each one gets its own folder and
// league, and changes saved by one test cannot reach another.
class TradeScreen : public ::testing::Test {
protected:
    void SetUp() override { test::makeFixtureLeague(folder.path(), "fix"); }

    // Each call builds a new editor on the files as they are now, so a test that needs special
    // statistics files them before calling this.
    CEditPlayersModel editor() const {
        return CEditPlayersModel(folder.path(), "fix", leagueAveragesFromTotals(folder.file("fix.dta")));
    }
    // A season record under `name` in record `record` of the team block `block` (0-based).
    void fileStatistics(int block, int record, const std::string& name, int games, int injury) {
        // The file is replaced as a whole, so the full image is read first and one record patched
        // in it; the other records keep their bytes.
        std::string image = readForPatch(folder.file("fix.sta"), kStatisticsFileSize);
        CSimPlayer entry;
        entry.statName = name;
        entry.games = games;
        entry.statInjury = injury;
        writeStatRecord(image, test::statRecordAt(EStatHalf::Season, block, record), entry);
        replaceFile(folder.file("fix.sta"), image);
    }
    // The block and record of the season record filed under `name`; {-1, -1} when none.
    std::pair<int, int> filedAt(const std::string& name) const {
        const auto records = readAllStatistics(folder.file("fix.sta"), EStatHalf::Season);
        // The records come as one flat list, 32 to a block. Index 37 gives block 37 / 32 = 1 and
        // record 37 % 32 + 1 = 6: blocks count from 0, records from 1, matching roster slots.
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i].statName == name) return {static_cast<int>(i / 32), static_cast<int>(i % 32) + 1};
        return {-1, -1};
    }

    test::CTempDir folder;
};

TEST_F(TradeScreen, OpensWithBothTeamsTheirLinesAndTheFreeAgents) {
    const CRosterData file = readAllTeams(folder.file("fix.dta"), ERosterHalf::A, false);
    fileStatistics(0, 2, file.teams[1][2].name, 5, 3);
    // The editor is a temporary that is gone after this statement, so the trade model has to stand
    // on its own from here.
    CTradeModel trade = editor().openTrading();
    ASSERT_EQ(trade.teams().size(), 6u);
    EXPECT_EQ(trade.teamRow(1), 0);
    EXPECT_EQ(trade.teamRow(2), 1);
    const auto lines = trade.rosterLines(1);
    ASSERT_EQ(lines.size(), 13u);
    char expected[64];
    std::snprintf(expected, sizeof expected, "%-16s", file.teams[1][1].name.c_str());
    EXPECT_EQ(lines[0], expected);
    // Injury 3, filed above for team 1, slot 2, shows as a mark directly after the name, whereas
    // the healthy player's name is padded to 16 characters.
    EXPECT_EQ(lines[1], file.teams[1][2].name + " *3 ");
    EXPECT_EQ(trade.poolPlayerLines()[1], file.teams[1][2].position + " " + file.teams[1][2].name + " *3 ");
    std::snprintf(expected, sizeof expected, "%s %-16s ", file.freeAgents[1].position.c_str(),
                  file.freeAgents[1].name.c_str());
    EXPECT_EQ(trade.freeAgentLines().size(), 6u);
    EXPECT_EQ(trade.freeAgentLines()[0], expected);
    EXPECT_EQ(trade.controlLine(), "Simulate");
    EXPECT_EQ(trade.poolPlayerRow(), 0);
    EXPECT_EQ(trade.detailsLine(), playerDetailsLine(trade.workingSet().rosters.teams[1][1]));
    EXPECT_TRUE(trade.tradeEnabled() && trade.signEnabled() && trade.releaseEnabled());
}

TEST_F(TradeScreen, OffersTakeFourNamesOnceAndInOrder) {
    CTradeModel trade = editor().openTrading();
    // The second 5 repeats a name already offered, and by the final 2 four different rows (5, 1,
    // 3, 0) have been taken, so the offer is full.
    for (int row : {5, 1, 5, 3, 0, 2}) trade.doubleClickRoster(1, row);
    ASSERT_EQ(trade.offers(1).size(), 4u);
    EXPECT_TRUE(std::is_sorted(trade.offers(1).begin(), trade.offers(1).end()));
    const std::string removed = trade.offers(1)[1];
    trade.doubleClickOffer(1, 1);
    EXPECT_EQ(trade.offers(1).size(), 3u);
    // A count of zero also shows that no second copy of the removed name was left in the list.
    EXPECT_EQ(std::count(trade.offers(1).begin(), trade.offers(1).end(), removed), 0);
    trade.doubleClickRoster(2, 0);
    // Choosing another team for side 1 drops that side's offer, since its names belong to the old
    // team; side 2 keeps its one name.
    trade.selectTeam(1, 3);
    EXPECT_TRUE(trade.offers(1).empty());
    EXPECT_EQ(trade.offers(2).size(), 1u);
}

TEST_F(TradeScreen, PlayoffsDisableTheThreeButtons) {
    ASSERT_TRUE(test::playSeasonAndStartPlayoffs(folder.path()));
    CTradeModel trade = editor().openTrading();
    // The combined condition is false only when all three buttons are disabled.
    EXPECT_FALSE(trade.tradeEnabled() || trade.signEnabled() || trade.releaseEnabled());
    CScriptedPrompt prompt;
    trade.doubleClickRoster(1, 0);
    EXPECT_FALSE(trade.pressAttemptTrade(prompt));
}

TEST_F(TradeScreen, CancelBetweenUsersLeavesEverythingAsItWas) {
    CTradeModel trade = editor().openTrading();
    // Both teams are switched from the default "Simulate" to user control, so the trade goes to
    // the prompt for confirmation.
    for (int row : {0, 1}) {
        trade.selectPoolTeam(row);
        trade.clickControl();
    }
    trade.doubleClickRoster(1, 0);
    trade.doubleClickRoster(2, 0);
    trade.doubleClickRoster(2, 1);
    // This is a copy, not a reference, so it still holds the old rosters if the attempt changes
    // the working set.
    const auto before = trade.workingSet().rosters;
    // The single scripted answer is a refusal: the acceptance message is still shown, but the
    // trade must not go through and the offers must stay.
    CScriptedPrompt cancel({false});
    EXPECT_FALSE(trade.pressAttemptTrade(cancel));
    EXPECT_EQ(cancel.texts.back(), trade.teams()[0] + " and " + trade.teams()[1] + " accept the trade.");
    for (int t = 1; t <= 2; ++t)
        for (int s = 1; s <= kTeamSlots; ++s) EXPECT_EQ(trade.workingSet().rosters.teams[t][s].name, before.teams[t][s].name);
    EXPECT_EQ(trade.offers(2).size(), 2u);
}

TEST_F(TradeScreen, ReleaseNeedsAUserTeamAndRebuildsTheLists) {
    CTradeModel trade = editor().openTrading();
    const std::string released = trade.workingSet().rosters.teams[1][1].name;
    CScriptedPrompt prompt;
    // Control still stands at "Simulate", so the release is refused with exactly one message.
    EXPECT_FALSE(trade.pressRelease(prompt));
    EXPECT_EQ(prompt.texts, std::vector<std::string>{"Team releasing a player must be player controlled."});
    trade.clickControl();
    EXPECT_EQ(trade.controlLine(), "Play");
    // This leaves an offer standing so that the release below can be seen to clear it.
    trade.doubleClickRoster(1, 3);
    ASSERT_TRUE(trade.pressRelease(prompt));
    EXPECT_EQ(trade.freeAgentLines().size(), 7u);
    EXPECT_EQ(trade.freeAgentLines().back().substr(3), released + std::string(16 - released.size(), ' '));
    EXPECT_EQ(trade.poolPlayerLines().size(), 12u);
    EXPECT_EQ(trade.poolPlayerRow(), 0);
    EXPECT_TRUE(trade.offers(1).empty());
    // The released player went to the end of the six free agents, so row 6, counted from 0, is
    // that player.
    trade.selectFreeAgent(6);
    ASSERT_TRUE(trade.pressSign(prompt));
    // The release from slot 1 left twelve players, so the returning player lands in slot 13, at
    // the end, rather than in the old slot.
    EXPECT_EQ(trade.workingSet().rosters.teams[1][13].name, released);
    EXPECT_EQ(trade.freeAgentRow(), 0);
}

// The editor's save re-keys the statistics: a record follows its player by name.
TEST_F(TradeScreen, SavedTradesAndReleasesCarryTheStatisticsAlong) {
    const CRosterData file = readAllTeams(folder.file("fix.dta"), ERosterHalf::A, false);
    const std::string traded = file.teams[1][2].name;
    const std::string released = file.teams[2][5].name;
    fileStatistics(0, 2, traded, 7, 0);
    fileStatistics(1, 5, released, 9, 0);

    CEditPlayersModel model = editor();
    CTradeModel trade = model.openTrading();
    for (int row : {0, 1}) {
        trade.selectPoolTeam(row);
        trade.clickControl();
    }
    // Only side 1 offers a player, so this is a one-for-nothing trade that makes team 2 a player
    // longer.
    trade.doubleClickRoster(1, trade.rosterRowOf(1, traded));
    CScriptedPrompt prompt;
    ASSERT_TRUE(trade.pressAttemptTrade(prompt));
    trade.selectPoolTeam(1);
    // The row is looked up by name because the trade has just changed team 2's roster.
    trade.selectPoolPlayer(trade.poolPlayerRowOf(released));
    ASSERT_TRUE(trade.pressRelease(prompt));
    // The trade model works on its own set, so its result must be handed back to the editor before
    // OK writes the files.
    model.takeBackTrading(trade);
    ASSERT_TRUE(model.pressOk(prompt));

    const CRosterData saved = readAllTeams(folder.file("fix.dta"), ERosterHalf::A, false);
    // Slots start at 1, so 0 means not found, and the assertion below stops the test before it
    // could be used as an index.
    int newSlot = 0;
    for (int s = 1; s <= kTeamSlots; ++s)
        if (saved.teams[2][s].name == traded) newSlot = s;
    ASSERT_GT(newSlot, 0);
    // Team 2 is block 1 because blocks count from 0, while the slot carries over unchanged as the
    // record number.
    EXPECT_EQ(filedAt(traded), std::make_pair(1, newSlot));
    EXPECT_EQ(readTeamStatistics(folder.file("fix.sta"), 1, EStatHalf::Season)[newSlot].games, 7);
    EXPECT_EQ(filedAt(released), std::make_pair(-1, -1));
    const auto agents = readFreeAgentStatistics(folder.file("fix.sta"));
    // Free agents are indexed from 1 and the fixture has six, so the released player becomes
    // number 7 in both the statistics and the roster file.
    EXPECT_EQ(agents[7].statName, released);
    EXPECT_EQ(agents[7].games, 9);
    EXPECT_EQ(saved.freeAgents[7].name, released);
}

TEST(TradeDetails, TheDetailsLineJoinsItsThreeTexts) {
    // Steals are not set, so the expected "0 stl" relies on the default value of a new player.
    CPlayer p;
    p.name = "Joe Smith";
    p.games = 10;
    p.minutes = 305;
    p.fgMade = 50;
    p.fgAttempted = 100;
    p.threeMade = 5;
    p.threeAttempted = 20;
    p.ftMade = 30;
    p.ftAttempted = 40;
    p.offRebounds = 20;
    p.rebounds = 80;
    p.assists = 45;
    p.turnovers = 12;
    p.blocks = 3;
    p.fouls = 25;
    // Rates divide by the 10 games: 305 minutes give 30.5. Made threes are already among the field
    // goals and add one point each, so points are 2 * 50 + 5 + 30 = 135, or 13.5 a game. Steals
    // and fouls appear as totals, and the uneven spacing is part of the expected text.
    const std::string expected = std::string("Joe Smith       ") + "  10 g  " + "30.5 mpg  " + " 50.0 fgp  " +
                                 " 25.0 3gp  " + " 75.0 ftp  " + "13.5 ppg  " + "  8.0 reb  " + "  4.5 ast  " +
                                 "   0 stl  " + " 1.2 to  " + " 0.3 blk        " + "  50 fgm  " + " 100 fga " +
                                 "  5 3gm  " + " 20 3ga  " + "  30 ftm  " + "  40 fta  " + " 2.0 orb  " + "  25 pf  ";
    EXPECT_EQ(playerDetailsLine(p), expected);
}

}  // namespace
}  // namespace brellion
