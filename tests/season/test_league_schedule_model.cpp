/*
 * Exercises the league schedule dialog model and the command functions around it against real
 * files in a temporary folder. A test usually writes a league and a schedule grid, opens a model
 * on them, presses buttons through a scripted prompt and then checks the model's lists, its grid
 * or the files. The later tests go through a game context instead: they open the dialog, press OK
 * or Cancel, then apply the dialog, which is the step that carries the outcome into the context
 * and the folder. Matchups are written as visitor number times 100 plus home number, and results
 * as visitor points times 1000 plus home points, with 0 for an empty slot or an unplayed game.
 */
#include "SeasonLeague.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "season/LeagueScheduleModel.h"
#include "season/playoffs.h"
#include "season/schedule_command.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

using Lines = std::vector<std::string>;

// Compares slot by slot, so the same games in a different slot order count as different. Only the
// matchup and the result are looked at.
bool sameSeason(const CScheduleGrid& a, const CScheduleGrid& b) {
    for (int m = 0; m < kSeasonMonths; ++m)
        for (int d = 0; d < kDays; ++d)
            for (int s = 0; s < kDaySlots; ++s)
                if (a.at(m, d, s).matchup != b.at(m, d, s).matchup || a.at(m, d, s).result != b.at(m, d, s).result)
                    return false;
    return true;
}
// Team numbers follow the order of the teams in the fixture's league, starting at 1, which leaves
// matchup 0 free to mean no game. Reordering that list means changing these too.
constexpr int kKnicks = 1, kCeltics = 2, kBulls = 3, kJazz = 4, kSpurs = 5, kLakers = 6;

class LeagueScheduleTest : public ::testing::Test {
protected:
    test::CTempDir folder;
    // The number after each name is the division. The lowercase "celtics" shows that the team list
    // sorts without regard to case, and Bulls is the one team set to Play, which the controls
    // column depends on.
    CLeagueDef league = test::makeLeague(
        {{"Knicks", 1}, {"celtics", 1}, {"Bulls", 2, ETeamControl::Play}, {"Jazz", 3}, {"Spurs", 3}, {"Lakers", 4}},
        "2 teams per conference", {"2 of 3", "2 of 3", "None", "None"});

    // Saves the league as it stands at this moment along with the grid, so a test that changes the
    // league has to do it before calling this.
    void write(const CScheduleGrid& grid) {
        writeLeagueFile(folder.path(), "s", league);
        writeScheduleGrid(folder.path(), "s", grid, true);
    }

    // Every team meets every other once, in team-number order, the first one winning.
    void writePlayedSeason() {
        // One game, Jazz against Knicks, is left without a result, so the season is in progress
        // but not finished. The first slot holds 201, Celtics visiting Knicks.
        test::CSeason season;
        season.roundRobin({1, 2, 3, 4, 5, 6});
        season.unplayed(kJazz, kKnicks);
        write(season.grid);
    }

    CLeagueScheduleModel open() { return CLeagueScheduleModel(folder.path(), "s"); }

    // Reads the grid from disk on each call, so it shows what was really saved and not what an
    // open model holds in memory.
    CScheduleGrid fileGrid() const { return readScheduleGrid(folder.path(), "s"); }

    // Looks each name up in the model's current list, because row numbers shift as teams move to a
    // game. It only adds to the selection; rows that were already selected stay so.
    static void select(CLeagueScheduleModel& model, const Lines& teams) {
        for (const std::string& team : teams) {
            const auto& list = model.teams();
            model.setTeamSelected(static_cast<int>(std::find(list.begin(), list.end(), team) - list.begin()), true);
        }
    }
};

TEST_F(LeagueScheduleTest, OpensOnOctober31WhenNothingIsScheduled) {
    write(CScheduleGrid{});
    const CLeagueScheduleModel model = open();
    EXPECT_EQ(model.months().size(), 13u);
    EXPECT_EQ(model.months()[12], "Post");
    EXPECT_EQ(model.days().back(), "31");
    EXPECT_EQ(model.selectedMonth(), 0);
    EXPECT_EQ(model.selectedDay(), 30);
    EXPECT_EQ(model.teams(), (Lines{"Bulls", "celtics", "Jazz", "Knicks", "Lakers", "Spurs"}));
    EXPECT_FALSE(model.teamSelected(0));
    EXPECT_TRUE(model.visitors().empty());
    EXPECT_TRUE(model.addToVisitorEnabled());
    EXPECT_TRUE(model.removeEnabled());
    EXPECT_FALSE(model.startPlayoffsEnabled());
    EXPECT_FALSE(model.seasonInProgress());
}

// The first game without a result decides the opening day: both games of the first day have one,
// so the model opens on month 1, day 2.
TEST_F(LeagueScheduleTest, OpensOnTheNextGameDuringTheSeason) {
    CScheduleGrid grid;
    grid.at(0, 0, 0) = {kBulls * 100 + kKnicks, 101099};
    // A zero half of a result is shown as blank: 98000 splits into 98 and 0, giving "98" for Jazz
    // and "" for Spurs.
    grid.at(0, 0, 1) = {kJazz * 100 + kSpurs, 98000};
    grid.at(1, 2, 0) = {kCeltics * 100 + kLakers, 0};
    write(grid);
    CLeagueScheduleModel model = open();
    EXPECT_EQ(model.selectedMonth(), 1);
    EXPECT_EQ(model.selectedDay(), 2);
    EXPECT_EQ(model.visitors(), Lines{"celtics"});
    EXPECT_EQ(model.homes(), Lines{"Lakers"});
    EXPECT_EQ(model.visitorScores(), Lines{""});
    EXPECT_FALSE(model.addToHomeEnabled());
    EXPECT_TRUE(model.startPlayoffsEnabled());
    model.selectMonth(0);
    model.selectDay(0);
    EXPECT_EQ(model.visitors(), (Lines{"Bulls", "Jazz"}));
    EXPECT_EQ(model.visitorScores(), (Lines{"101", "98"}));
    EXPECT_EQ(model.homeScores(), (Lines{"99", ""}));
    EXPECT_EQ(model.controls(), (Lines{"Play", "Simulate"}));
    // Only teams without a game on the shown day are offered, and four of the six play on this
    // one.
    EXPECT_EQ(model.teams(), (Lines{"celtics", "Lakers"}));
}

TEST_F(LeagueScheduleTest, ThreeVisitorsAndTwoHomeTeamsMakeTwoGames) {
    write(CScheduleGrid{});
    CLeagueScheduleModel model = open();
    model.selectDay(0);
    select(model, {"Bulls", "celtics", "Jazz"});
    model.pressAddToVisitor();
    EXPECT_EQ(model.visitors(), (Lines{"Bulls", "celtics", "Jazz"}));
    EXPECT_EQ(model.teams(), (Lines{"Knicks", "Lakers", "Spurs"}));
    // After an addition the first remaining team is selected, here Knicks. Selecting Lakers as
    // well therefore sends both teams to the home side.
    EXPECT_TRUE(model.teamSelected(0));
    select(model, {"Lakers"});
    model.pressAddToHome();
    EXPECT_EQ(model.homes(), (Lines{"Knicks", "Lakers"}));
    EXPECT_EQ(model.teams(), Lines{"Spurs"});
    // Leaving the day is what stores the lists in the grid. Visitors and homes are paired by row,
    // giving 301 and 206; Jazz has no opponent, so it is dropped and is back among the free teams
    // on return.
    model.selectDay(1);
    EXPECT_EQ(model.grid().at(0, 0, 0).matchup, kBulls * 100 + kKnicks);
    EXPECT_EQ(model.grid().at(0, 0, 1).matchup, kCeltics * 100 + kLakers);
    EXPECT_EQ(model.grid().at(0, 0, 2).matchup, 0);
    model.selectDay(0);
    EXPECT_EQ(model.visitors(), (Lines{"Bulls", "celtics"}));
    EXPECT_EQ(model.teams(), (Lines{"Jazz", "Spurs"}));
}

TEST_F(LeagueScheduleTest, TwoClicksSwapEntries) {
    CScheduleGrid grid;
    grid.at(0, 0, 0) = {kBulls * 100 + kKnicks, 0};
    grid.at(0, 0, 1) = {kCeltics * 100 + kLakers, 0};
    write(grid);
    CLeagueScheduleModel model = open();
    // The first click picks an entry up and the second swaps it with the one clicked, even across
    // the two columns. Bulls and Lakers trade places, so 301 and 206 become 601 and 203.
    model.clickVisitor(0);
    ASSERT_TRUE(model.picked());
    EXPECT_EQ(model.picked()->text, "Bulls");
    model.clickHome(1);
    EXPECT_FALSE(model.picked());
    EXPECT_EQ(model.visitors(), (Lines{"Lakers", "celtics"}));
    EXPECT_EQ(model.homes(), (Lines{"Knicks", "Bulls"}));
    model.selectDay(5);
    EXPECT_EQ(model.grid().at(0, 0, 0).matchup, kLakers * 100 + kKnicks);
    EXPECT_EQ(model.grid().at(0, 0, 1).matchup, kCeltics * 100 + kBulls);
}

TEST_F(LeagueScheduleTest, RemovingTheOnlyGameClearsItsSlot) {
    CScheduleGrid grid;
    grid.at(0, 3, 0) = {kBulls * 100 + kKnicks, 0};
    write(grid);
    CLeagueScheduleModel model = open();
    ASSERT_EQ(model.visitors(), Lines{"Bulls"});
    model.clickVisitor(0);
    // One clicked visitor is enough to remove both sides of the game, and the grid changes at
    // once, without a change of day. With no rows left the selection is -1.
    model.pressRemove();
    EXPECT_EQ(model.grid().at(0, 3, 0).matchup, 0);
    EXPECT_TRUE(model.visitors().empty());
    EXPECT_TRUE(model.homes().empty());
    EXPECT_EQ(model.teams().size(), 6u);
    EXPECT_EQ(model.selectedVisitorRow(), -1);
}

TEST_F(LeagueScheduleTest, RemoveSelectsTheFirstRowsAfterwards) {
    CScheduleGrid grid;
    grid.at(0, 3, 0) = {kBulls * 100 + kKnicks, 0};
    grid.at(0, 3, 1) = {kCeltics * 100 + kLakers, 0};
    write(grid);
    CLeagueScheduleModel model = open();
    model.clickVisitor(0);
    model.clickHome(0);  // swaps the two entries back and forth: nothing changes
    model.pressRemove();
    EXPECT_EQ(model.visitors(), Lines{"celtics"});
    EXPECT_EQ(model.homes(), Lines{"Lakers"});
    EXPECT_EQ(model.selectedVisitorRow(), 0);
    EXPECT_EQ(model.selectedHomeRow(), 0);
    // The later game moves up into the freed slot and its old slot is cleared, so the day keeps no
    // gap before its games.
    EXPECT_EQ(model.grid().at(0, 3, 0).matchup, kCeltics * 100 + kLakers);
    EXPECT_EQ(model.grid().at(0, 3, 1).matchup, 0);
}

// Once results exist, selecting, adding, picking and removing have no effect, and the model's grid
// must still match the file.
TEST_F(LeagueScheduleTest, EditingIsIgnoredDuringTheSeason) {
    writePlayedSeason();
    CLeagueScheduleModel model = open();
    const Lines visitors = model.visitors();
    const Lines teams = model.teams();
    model.setTeamSelected(0, true);
    model.pressAddToVisitor();
    model.clickVisitor(0);
    EXPECT_FALSE(model.picked());
    model.pressRemove();
    EXPECT_EQ(model.visitors(), visitors);
    EXPECT_EQ(model.teams(), teams);
    EXPECT_TRUE(sameSeason(model.grid(), fileGrid()));
}

TEST_F(LeagueScheduleTest, StartPlayoffsNeedsAPlayedGame) {
    CScheduleGrid grid;
    grid.at(0, 0, 0) = {kBulls * 100 + kKnicks, 0};
    write(grid);
    CLeagueScheduleModel model = open();
    test::CScriptedPrompt prompt;
    model.pressStartPlayoffs(prompt);
    // With no result in the grid the press ends before any question is asked, so nothing is
    // started in the model or the folder.
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_FALSE(model.playoffsStarted());
    EXPECT_FALSE(playoffsStarted(folder.path(), "s"));
}

TEST_F(LeagueScheduleTest, StartPlayoffsAsksThenWritesRoundOneAndShowsIt) {
    writePlayedSeason();
    CLeagueScheduleModel model = open();
    test::CScriptedPrompt no({false});
    model.pressStartPlayoffs(no);
    EXPECT_EQ(no.texts, Lines{CLeagueScheduleModel::kStartPlayoffsQuestion});
    EXPECT_FALSE(model.startedNow());
    test::CScriptedPrompt yes({true});
    model.pressStartPlayoffs(yes);
    EXPECT_TRUE(model.startedNow());
    EXPECT_TRUE(model.playoffsStarted());
    EXPECT_FALSE(model.startPlayoffsEnabled());
    // The folder already reports the playoffs as started here, before OK is pressed.
    EXPECT_TRUE(playoffsStarted(folder.path(), "s"));
    EXPECT_EQ(model.selectedMonth(), kPostMonth);
    EXPECT_EQ(model.selectedDay(), 0);
    // The division winners meet: Knicks and Bulls, Jazz and Lakers. Game 1 of
    // "2 of 3" is at the lower seed's.
    EXPECT_EQ(model.visitors(), (Lines{"Knicks", "Jazz"}));
    EXPECT_EQ(model.homes(), (Lines{"Bulls", "Lakers"}));
}

TEST_F(LeagueScheduleTest, WithoutPlayoffFormatStartingShowsAnEmptyPost) {
    // Has to come before writePlayedSeason, which saves the league file that the model reads.
    league.playoffFormat = "";
    writePlayedSeason();
    CLeagueScheduleModel model = open();
    test::CScriptedPrompt yes;
    model.pressStartPlayoffs(yes);
    EXPECT_TRUE(model.playoffsStarted());
    EXPECT_EQ(model.selectedMonth(), kPostMonth);
    EXPECT_TRUE(model.visitors().empty());
    // The model counts the playoffs as started and shows the Post month, while the folder does not
    // report them as started.
    EXPECT_FALSE(playoffsStarted(folder.path(), "s"));
}

TEST_F(LeagueScheduleTest, OpensOnTheNextPlayoffGame) {
    writePlayedSeason();
    ASSERT_TRUE(startPlayoffs(folder.path(), "s"));
    const CLeagueScheduleModel model = open();
    EXPECT_TRUE(model.playoffsStarted());
    EXPECT_FALSE(model.startPlayoffsEnabled());
    // The regular season still has its unplayed Jazz and Knicks game, but once the playoffs have
    // started the model opens on them instead.
    EXPECT_EQ(model.selectedMonth(), kPostMonth);
    EXPECT_EQ(model.selectedDay(), 0);
    EXPECT_EQ(model.homes(), (Lines{"Bulls", "Lakers"}));
    // Home court changes after the first game: Jazz visited Lakers on day 0, and 604 has Lakers
    // visiting Jazz on day 1.
    EXPECT_EQ(model.grid().at(kPostMonth, 1, 1).matchup, kLakers * 100 + kJazz);
}

TEST_F(LeagueScheduleTest, ResetClearsTheResultsAfterYes) {
    writePlayedSeason();
    ASSERT_TRUE(startPlayoffs(folder.path(), "s"));
    CLeagueScheduleModel model = open();
    test::CScriptedPrompt no({false});
    model.pressReset(no);
    EXPECT_EQ(no.texts, Lines{CLeagueScheduleModel::kResetQuestion});
    EXPECT_FALSE(model.resetDone());
    EXPECT_TRUE(model.grid().seasonInProgress());
    test::CScriptedPrompt yes;
    model.pressReset(yes);
    EXPECT_TRUE(model.resetDone());
    EXPECT_FALSE(model.seasonInProgress());
    EXPECT_FALSE(model.playoffsStarted());
    EXPECT_FALSE(model.grid().seasonInProgress());
    // Reset drops results and keeps pairings, so the first slot still holds the same matchup as
    // the file.
    EXPECT_EQ(model.grid().at(0, 0, 0).matchup, fileGrid().at(0, 0, 0).matchup);
    EXPECT_TRUE(model.addToVisitorEnabled());
    EXPECT_TRUE(model.removeEnabled());
    EXPECT_TRUE(model.startPlayoffsEnabled());
}

TEST_F(LeagueScheduleTest, OkAndCancelAskOnlyBeforeTheSeason) {
    write(CScheduleGrid{});
    CLeagueScheduleModel before = open();
    // Answers are used in order, one per question: OK refused, OK confirmed, Cancel refused,
    // Cancel confirmed. A refused question makes the press return false.
    test::CScriptedPrompt answers({false, true, false, true});
    EXPECT_FALSE(before.pressOk(answers));
    EXPECT_TRUE(before.pressOk(answers));
    EXPECT_TRUE(before.accepted());
    EXPECT_FALSE(before.pressCancel(answers));
    EXPECT_TRUE(before.pressCancel(answers));
    EXPECT_EQ(answers.texts, (Lines{CLeagueScheduleModel::kSaveQuestion, CLeagueScheduleModel::kSaveQuestion,
                                    CLeagueScheduleModel::kCancelQuestion, CLeagueScheduleModel::kCancelQuestion}));
    writePlayedSeason();
    CLeagueScheduleModel during = open();
    test::CScriptedPrompt silent;
    // With a season in progress both buttons return true without asking anything.
    EXPECT_TRUE(during.pressOk(silent));
    EXPECT_TRUE(during.pressCancel(silent));
    EXPECT_TRUE(silent.texts.empty());
}

// Adds a game context that points at the same folder and league name as the inherited helpers, so
// files written by those helpers are the ones the commands work on.
class ScheduleCommandTest : public LeagueScheduleTest {
protected:
    CGameContext doc;

    void SetUp() override {
        const std::string leagueName = "s";
        doc.dataFolder = folder.path();
        doc.leagueName = leagueName;
    }
};

TEST_F(ScheduleCommandTest, ResetThenOkStartsTheSeasonOver) {
    writePlayedSeason();
    ASSERT_TRUE(startPlayoffs(folder.path(), "s"));
    // Fills the statistics with a non-zero byte, so that the check for zeros after applying proves
    // the file was cleared at its full size.
    replaceFile(doc.files().statistics(), std::string(kStatisticsFileSize, '7'));
    doc.playType = EPlayType::Playoff;
    std::optional<CLeagueScheduleModel> dialog = openScheduleDialog(doc);
    ASSERT_TRUE(dialog);
    test::CScriptedPrompt yes;
    dialog->pressReset(yes);
    ASSERT_TRUE(dialog->pressOk(yes));
    applyScheduleDialog(doc, *dialog);
    EXPECT_EQ(readAll(doc.files().statistics()), std::string(kStatisticsFileSize, '\0'));
    EXPECT_EQ(doc.playType, EPlayType::Exhibition);
    EXPECT_EQ(doc.playoffsStarted, 0);
    EXPECT_FALSE(playoffsStarted(folder.path(), "s"));
    EXPECT_FALSE(fileGrid().seasonInProgress());
    EXPECT_EQ(fileGrid().at(0, 0, 0).matchup, 2 * 100 + 1);
}

TEST_F(ScheduleCommandTest, StartedPlayoffsKeepTheFileAndSetThePlayType) {
    writePlayedSeason();
    doc.playType = EPlayType::League;
    std::optional<CLeagueScheduleModel> dialog = openScheduleDialog(doc);
    test::CScriptedPrompt yes;
    dialog->pressStartPlayoffs(yes);
    dialog->pressOk(yes);
    applyScheduleDialog(doc, *dialog);
    EXPECT_EQ(doc.playoffsStarted, 1);
    // Applying the dialog that started the playoffs sets Exhibition. Only a second dialog, opened
    // and accepted with the playoffs already under way, switches the play type to Playoff.
    EXPECT_EQ(doc.playType, EPlayType::Exhibition);
    EXPECT_TRUE(playoffsStarted(folder.path(), "s"));
    EXPECT_EQ(doc.schedule.at(kPostMonth, 0, 0).matchup, kKnicks * 100 + kBulls);

    std::optional<CLeagueScheduleModel> again = openScheduleDialog(doc);
    again->pressOk(yes);
    applyScheduleDialog(doc, *again);
    EXPECT_EQ(doc.playType, EPlayType::Playoff);
    EXPECT_TRUE(playoffsStarted(folder.path(), "s"));
}

TEST_F(ScheduleCommandTest, OkSavesTheEditsAndCancelDropsThem) {
    write(CScheduleGrid{});
    std::optional<CLeagueScheduleModel> dialog = openScheduleDialog(doc);
    dialog->selectDay(0);
    select(*dialog, {"Bulls"});
    dialog->pressAddToVisitor();
    // Without this, celtics would go to the home side along with Jazz and become the opponent of
    // Bulls.
    dialog->setTeamSelected(0, false);  // the first entry is selected after an addition
    select(*dialog, {"Jazz"});
    dialog->pressAddToHome();
    test::CScriptedPrompt yes;
    dialog->pressCancel(yes);
    // Applying after Cancel leaves the file alone, yet the dialog keeps its edits, so OK on the
    // same dialog then saves 304. No change of day is needed to store them.
    applyScheduleDialog(doc, *dialog);
    EXPECT_EQ(fileGrid().at(0, 0, 0).matchup, 0);
    ASSERT_TRUE(dialog->pressOk(yes));
    applyScheduleDialog(doc, *dialog);
    EXPECT_EQ(fileGrid().at(0, 0, 0).matchup, kBulls * 100 + kJazz);
    EXPECT_EQ(doc.playType, EPlayType::Exhibition);
}

TEST_F(ScheduleCommandTest, NothingOpensDuringAutoPlay) {
    doc.autoPlay = true;
    EXPECT_FALSE(openScheduleDialog(doc));
    EXPECT_FALSE(fileExists(doc.files().schedule()));
    doc.autoPlay = false;
    // A result placed only in memory, 99 to 98. Opening the dialog creates the schedule file and
    // leaves this result at 0, so the context does not keep its earlier grid.
    doc.schedule.at(0, 0, 0) = {102, 99098};
    EXPECT_TRUE(openScheduleDialog(doc));
    EXPECT_EQ(fileSize(doc.files().schedule()), 64000);
    EXPECT_EQ(doc.schedule.at(0, 0, 0).result, 0);
}

}  // namespace
}  // namespace brellion
