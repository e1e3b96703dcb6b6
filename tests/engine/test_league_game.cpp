/*
 * Plays whole league games through the game controller on a fixture league in a temporary folder,
 * then reads the schedule and statistics files back and compares them with the score and box lines
 * in memory. The controller asks the driver for a game through findLeagueGame and hands the
 * finished one to recordGame; the test driver picks the first unplayed slot and sends playoff
 * games down a separate branch. The game context is the state they share: play type, team names,
 * schedule and box score. Files or flags that a test changes are set up before the first playStep,
 * because the game is prepared and played from there.
 */
#include "EngineScenario.h"

#include "data/LeagueFile.h"
#include "data/LeagueTransaction.h"
#include "data/RosterFile.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "engine/LeagueDriver.h"
#include "fixtures/FixtureLeague.h"
#include "season/GameRecord.h"
#include "support/FileLayout.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace brellion {
namespace {

// The next unplayed game of the schedule, both teams run by the computer; a
// "playoff game" is the same game recorded through the playoff hook.
class CNextGameDriver : public CLeagueDriver {
public:
    // Raised in the playoff branch of recordGame alone, so a zero after a finished game shows that
    // the result went another way.
    int playoffGames = 0;
    int lastVisitorScore = 0;
    bool playoffsOver = false;

    // False means no league game is supplied: the play type is already an exhibition, or the
    // schedule has no unplayed game left. Otherwise the teams are filled in and the result is
    // true.
    bool findLeagueGame(CGameContext& doc, CGameUi&, CGridPosition& cell) override {
        if (doc.playType == EPlayType::Exhibition) return false;
        if (playoffsOver) {
            // The play type is switched here, so a second call returns false at the top and
            // recordGame would no longer take its playoff branch.
            doc.playType = EPlayType::Exhibition;
            doc.visitorName = "Celtics";
            doc.homeName = "Knicks";
            return true;
        }
        CLeagueDef league;
        readLeagueFile(doc.dataFolder, doc.leagueName, league);
        // Read from disk on each call, so that a result written by the game before is seen and
        // nextGame moves on to a later slot.
        doc.schedule = readScheduleGrid(doc.dataFolder, doc.leagueName);
        const auto next = nextGame(doc.schedule);
        if (!next) return false;
        cell = *next;
        const CScheduleSlot& slot = doc.schedule.at(cell.month, cell.day, cell.slot);
        doc.homeCourtAdvantage = true;
        doc.injuriesOn = league.injuries;
        // The slot numbers teams from 1 while the league's array starts at 0, hence the minus one
        // here and for the home team.
        doc.visitorName = league.teams[slot.visitor() - 1].name;
        doc.homeName = league.teams[slot.home() - 1].name;
        doc.computerVisitor = doc.computerSubsVisitor = true;
        doc.computerHome = doc.computerSubsHome = true;
        return true;
    }

    // A "playoff game" keeps only its lines: the fixture has no playoff area.
    std::optional<std::string> recordGame(CGameContext& doc, CGridPosition& cell, int visitorScore, int homeScore,
                                          const CGameScreen& screen) override {
        if (doc.playType != EPlayType::Playoff) return recordFinishedGame(doc, cell, visitorScore, homeScore, screen);
        ++playoffGames;
        lastVisitorScore = visitorScore;
        // The lines are gathered in a transaction and committed at the end; the schedule is left
        // alone, which the playoff test relies on.
        CLeagueTransaction tx(doc.dataFolder, doc.leagueName);
        recordStatistics(tx, doc);
        tx.commit();
        return std::nullopt;
    }
};

// Members are built in the order declared: the folder must exist before the fixture league is
// written into it, and the context and the ui before the controller that is given both.
// Destruction runs the other way, so the controller goes first.
class CLeagueGame : public ::testing::Test {
protected:
    test::CTempDir folder;
    CLeagueDef league = test::makeFixtureLeague(folder.path());
    CNextGameDriver driver;
    test::CRecordingUi ui;
    std::unique_ptr<CGameContext> doc = std::make_unique<CGameContext>();
    std::unique_ptr<CGameController> controller = std::make_unique<CGameController>(*doc, ui);

    void SetUp() override {
        doc->dataFolder = folder.path();
        doc->leagueName = "fix";
        doc->playType = EPlayType::League;
        doc->leagueDriver = &driver;
        // A fixed seed makes each run play the same game.
        controller->seedSource = [] { return 2024u; };
        controller->newGame();
    }

    // The step limit keeps a game that never ends from hanging the run. A failed ASSERT leaves
    // just this helper, so the checks after the call in the test still run.
    void playToTheEnd() {
        int steps = 0;
        while (!controller->screen.gameOver && steps++ < 2000) controller->playStep();
        ASSERT_TRUE(controller->screen.gameOver);
    }

    // The names stand in league order, because a team's statistics block is looked up by its place
    // in this list.
    std::array<std::string, 32> teamNames() const {
        std::array<std::string, 32> names;
        for (int t = 0; t < 32; ++t) names[t] = league.teams[t].name;
        return names;
    }

    CTeamStatistics records(const std::string& team, EStatHalf half) const {
        return readTeamStatistics(folder.file("fix.sta"), statisticsBlockIndex(teamNames(), team), half);
    }
};

TEST_F(CLeagueGame, TheResultGoesIntoItsScheduleSlotInPlace) {
    // A playoff area beyond the grid must survive the in-place write.
    std::string image = readAll(folder.file("fix.sch"));
    // The marker lies 50 bytes into the playoff area and 50 bytes before the new end of the file,
    // so both a cut-off tail and an overwritten area would show.
    const std::size_t areaByte = kPlayoffAreaOffset + 50;
    image.resize(areaByte + 50, '\0');
    image[areaByte] = 'Y';
    replaceFile(folder.file("fix.sch"), image);
    // Read before playing, since nextGame would pass over this slot once its result is written.
    const CScheduleGrid before = readScheduleGrid(folder.path(), "fix");
    const CGridPosition cell = *nextGame(before);

    playToTheEnd();
    const CScheduleGrid after = readScheduleGrid(folder.path(), "fix");
    const CScheduleSlot& slot = after.at(cell.month, cell.day, cell.slot);
    // Both scores are packed into one number, the visitor's in the thousands: 101 to 98 is stored
    // as 101098.
    EXPECT_EQ(slot.result, controller->screen.score[1] * 1000 + controller->screen.score[2]);
    EXPECT_EQ(league.teams[slot.visitor() - 1].name, doc->visitorName);
    for (int m = 0; m < kSeasonMonths; ++m)
        for (int d = 0; d < kDays; ++d)
            for (int s = 0; s < kDaySlots; ++s) {
                if (m == cell.month && d == cell.day && s == cell.slot) continue;
                EXPECT_EQ(after.at(m, d, s).matchup, before.at(m, d, s).matchup);
                EXPECT_EQ(after.at(m, d, s).result, before.at(m, d, s).result);
            }
    const std::string written = readAll(folder.file("fix.sch"));
    // The size must hold before the marker is indexed, so this one stops the test on failure.
    ASSERT_EQ(written.size(), areaByte + 50);
    EXPECT_EQ(written[areaByte], 'Y');
    EXPECT_EQ(driver.playoffGames, 0);
}

TEST_F(CLeagueGame, BothTeamsLinesAreAddedToTheSeasonStatistics) {
    playToTheEnd();
    const CGame& g = doc->game;
    // Each team line was raised by 48 seconds before each side's write.
    EXPECT_EQ(g.box[15].secondsPlayed, 96);
    EXPECT_EQ(g.box[30].secondsPlayed, 96);
    for (int side = 1; side <= 2; ++side) {
        const std::string& team = side == 1 ? doc->visitorName : doc->homeName;
        const CTeamStatistics stats = records(team, EStatHalf::Season);
        // The visitor's players start at slot 1 and the home team's at 16; the twelve slots from
        // there are checked, well short of the team lines at 15 and 30.
        const int first = side == 1 ? 1 : 16;
        int dressed = 0;
        for (int slot = first; slot < first + 12; ++slot) {
            const CBoxLine& line = g.box[slot];
            if (line.name.empty()) continue;
            ++dressed;
            const CSimPlayer* record = nullptr;
            // Box slots and statistics records need not stand in the same order, so the record is
            // found by name among the 30 players; 31 and 32 hold the team and its opponents.
            for (int r = 1; r <= 30; ++r)
                if (stats[r].statName == line.name) record = &stats[r];
            ASSERT_NE(record, nullptr) << line.name;
            EXPECT_EQ(record->games, line.secondsPlayed > 0 ? 1 : 0) << line.name;
            // Seconds are rounded to minutes with an exact half going down: 90 seconds give 119 /
            // 60 = 1, while 91 give 120 / 60 = 2.
            EXPECT_EQ(record->minutes, (line.secondsPlayed + 29) / 60) << line.name;
            // This is the first game recorded, so the sums equal the box line. Field goals here
            // are twos alone, and rebounds are the defensive ones.
            EXPECT_EQ(record->fgMade, line.fgm2);
            EXPECT_EQ(record->threeAttempted, line.fga3);
            EXPECT_EQ(record->rebounds, line.drb);
            EXPECT_EQ(record->fouls, line.pf);
        }
        EXPECT_EQ(dressed, 12);
        const CBoxLine& own = g.box[side * 15];
        const CBoxLine& other = g.box[(3 - side) * 15];
        EXPECT_EQ(stats[31].statName, team);
        EXPECT_EQ(stats[31].games, 1);
        // Rounded as for players, (48 + 29) / 60 is 1 for the visitor and (96 + 29) / 60 is 2 for
        // the home team, which equals the side number.
        EXPECT_EQ(stats[31].minutes, side);  // 48 seconds, then 96
        EXPECT_EQ(stats[31].ftMade, own.ftm);
        EXPECT_EQ(stats[31].offRebounds, own.orb);
        EXPECT_EQ(stats[32].games, 1);
        EXPECT_EQ(stats[32].fgAttempted, other.fga2);
        EXPECT_EQ(stats[32].assists, other.ast);
        const CTeamStatistics playoff = records(team, EStatHalf::Playoff);
        EXPECT_EQ(playoff[31].games, 0);
    }
}

TEST_F(CLeagueGame, AnInjuredPlayerSitsOutAndHealsAGame) {
    const CGridPosition cell = *nextGame(readScheduleGrid(folder.path(), "fix"));
    const int visitor = readScheduleGrid(folder.path(), "fix").at(cell.month, cell.day, cell.slot).visitor();
    const std::string team = league.teams[visitor - 1].name;
    const CTeamRoster roster = readTeamByName(folder.file("fix.dta"), team, false);
    const std::string hurt = roster[1].name;
    std::string image = readAll(folder.file("fix.sta"));
    CSimPlayer record;
    record.statName = hurt;
    record.statInjury = 3;
    // The injury is written straight into the visitor's first season record before play starts;
    // the block index counts from 0 and the record from 1.
    writeStatRecord(image, test::statRecordAt(EStatHalf::Season, visitor - 1, 1), record);
    replaceFile(folder.file("fix.sta"), image);

    playToTheEnd();
    for (int slot = 1; slot <= 30; ++slot) EXPECT_NE(doc->game.players[slot].name, hurt);
    const CTeamStatistics stats = records(team, EStatHalf::Season);
    EXPECT_EQ(stats[1].statName, hurt);
    // Three games out become two after the one that was missed, and the missed game is not counted
    // as played.
    EXPECT_EQ(stats[1].statInjury, 2);
    EXPECT_EQ(stats[1].games, 0);
}

TEST_F(CLeagueGame, AutoPlayGoesOnToTheNextScheduledGame) {
    doc->autoPlay = true;
    controller->playStep();
    // A copy, not a reference: the controller moves this field on to the next game, and the
    // comparison below needs the old cell.
    const CGridPosition first = controller->screen.scheduleCell;
    int steps = 0;
    while (!controller->screen.newGamePending && steps++ < 2000) controller->playStep();
    // The game ended, its result is written and the next game is prepared at once.
    EXPECT_FALSE(controller->screen.gameOver);
    EXPECT_TRUE(doc->autoPlay);
    EXPECT_GT(readScheduleGrid(folder.path(), "fix").at(first.month, first.day, first.slot).result, 0);
    // The loop stopped with the new game still pending; this further step is what gets it under
    // way.
    controller->playStep();
    const CGridPosition& second = controller->screen.scheduleCell;
    EXPECT_FALSE(second.month == first.month && second.day == first.day && second.slot == first.slot);
    EXPECT_TRUE(doc->gameInProgress);
}

TEST_F(CLeagueGame, APlayoffGameGoesThroughThePlayoffHookAndThePlayoffHalf) {
    doc->playType = EPlayType::Playoff;
    // The whole file is kept as bytes, so a playoff game that touched the schedule anywhere would
    // be noticed.
    const std::string schedule = readAll(folder.file("fix.sch"));
    playToTheEnd();
    EXPECT_EQ(driver.playoffGames, 1);
    EXPECT_EQ(driver.lastVisitorScore, controller->screen.score[1]);
    EXPECT_EQ(readAll(folder.file("fix.sch")), schedule);
    EXPECT_EQ(records(doc->visitorName, EStatHalf::Playoff)[31].games, 1);
    EXPECT_EQ(records(doc->visitorName, EStatHalf::Season)[31].games, 0);
}

TEST_F(CLeagueGame, WhenThePlayoffsAreOverTheTeamsAreChosenAsForAnExhibition) {
    driver.playoffsOver = true;
    doc->playType = EPlayType::Playoff;
    // Switched on so that its being cleared by the end can be seen.
    doc->autoPlay = true;
    const std::string statistics = readAll(folder.file("fix.sta"));
    playToTheEnd();
    EXPECT_EQ(ui.selectTeamsDialogs, 1);
    EXPECT_EQ(doc->visitorName, "Celtics");
    EXPECT_EQ(driver.playoffGames, 0);
    // The driver turned the game into an exhibition, so nothing is recorded even though the
    // context began as a playoff.
    EXPECT_EQ(readAll(folder.file("fix.sta")), statistics);
    EXPECT_FALSE(doc->autoPlay);
}

TEST_F(CLeagueGame, WithoutADriverALeagueGameIsPlayedLikeAnExhibition) {
    // The play type stays League; the lack of a driver alone sends the game to the team dialog and
    // keeps both files unchanged.
    doc->leagueDriver = nullptr;
    doc->visitorName = "Jazz";
    doc->homeName = "Bulls";
    const std::string schedule = readAll(folder.file("fix.sch"));
    const std::string statistics = readAll(folder.file("fix.sta"));
    playToTheEnd();
    EXPECT_EQ(ui.selectTeamsDialogs, 1);  // the teams are chosen as for an exhibition
    EXPECT_EQ(doc->visitorName, "Jazz");
    EXPECT_EQ(readAll(folder.file("fix.sch")), schedule);
    EXPECT_EQ(readAll(folder.file("fix.sta")), statistics);
}

}  // namespace
}  // namespace brellion
