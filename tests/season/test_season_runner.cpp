/*
 * Runs CSeasonRunner on a small league written to a temporary folder and checks both what it
 * reports and what it leaves on disk. A run takes a plan, plays games one after another, calls
 * onProgress along the way and records the results in the league's files. The tests read those
 * files again instead of relying on the runner's counters alone. They cover a full season, a span
 * of days, a cancel, the playoffs, refusals and agreement with the command line.
 */
#include "season/SeasonRunner.h"

#include "data/ScheduleFile.h"
#include "data/file_io.h"
#include "fixtures/FixtureLeague.h"
#include "season/LeaguePlayDriver.h"
#include "season/playoffs.h"
#include "support/ExpectThrowMsg.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace brellion {
namespace {

// Counts the slots that hold a result, as opposed to those merely scheduled.
int playedGames(const CScheduleGrid& grid) {
    int played = 0;
    for (int month = 0; month < kSeasonMonths; ++month)
        for (const auto& day : grid.slots[month])
            for (const CScheduleSlot& game : day) played += game.played() ? 1 : 0;
    return played;
}

// The fixture league: 30 games from Oct1, two playoff rounds.
class SeasonRunnerTest : public ::testing::Test {
protected:
    // The order of these members matters: the folder must exist before the league is written into
    // it, and the runner is given the same folder.
    test::CTempDir folder;
    CLeagueDef league = test::makeFixtureLeague(folder.path());
    // The 7 is the seed; the command line test below passes the same one.
    CSeasonRunner runner{folder.path(), "fix", 7};
    std::vector<CSeasonProgress> told;

    void SetUp() override {
        // Keeps each report in order. Tests that set their own onProgress replace this one, and
        // told then stays empty.
        runner.onProgress = [this](const CSeasonProgress& progress) { told.push_back(progress); };
    }
    // Reads the schedule from disk at each call, so it shows what has been recorded up to then.
    CScheduleGrid grid() const { return readScheduleGrid(folder.path(), "fix"); }
};

// Every game is told as it ended, with its date and the count left; the scores
// told are the scores recorded.
TEST_F(SeasonRunnerTest, TheRestOfTheSeasonIsPlayedAndToldGameByGame) {
    // Has to be taken before the run: afterwards there is no next game left to find.
    const CGridPosition firstCell = *nextGame(grid());
    ASSERT_TRUE(runner.run(CSeasonPlan{.seasonOnly = true}));

    EXPECT_EQ(runner.seasonGames, 30);
    EXPECT_EQ(runner.playoffGames, 0);
    EXPECT_FALSE(nextGame(grid()).has_value());
    EXPECT_FALSE(playoffsStarted(folder.path(), "fix"));
    // One report before the first game, with 0 played and 30 left, then one after each of the 30
    // games. So told[i] belongs to game i.
    ASSERT_EQ(told.size(), 31u);
    EXPECT_EQ(told.front().gamesPlayed, 0);
    EXPECT_EQ(told.front().gamesLeft, 30);
    for (std::size_t i = 1; i < told.size(); ++i) {
        EXPECT_EQ(told[i].gamesPlayed, static_cast<int>(i));
        EXPECT_EQ(told[i].gamesLeft, 30 - static_cast<int>(i));
    }
    const CScheduleSlot first = grid().at(firstCell.month, firstCell.day, firstCell.slot);
    const CFinalScore& firstTold = told[1].last;
    EXPECT_EQ(firstTold.date, std::string(kMonthNames[firstCell.month]) + " " + std::to_string(firstCell.day + 1));
    EXPECT_EQ(firstTold.visitor, league.teams[first.visitor() - 1].name);
    EXPECT_EQ(firstTold.home, league.teams[first.home() - 1].name);
    // A result packs both scores into one number, the visitor's in the thousands: 102 to 99 is
    // stored as 102099.
    EXPECT_EQ(firstTold.visitorScore * 1000 + firstTold.homeScore, first.result);
    EXPECT_NE(firstTold.visitorScore, firstTold.homeScore);
}

TEST_F(SeasonRunnerTest, DaysPlayOnlyTheGamesOfThoseDays) {
    const CScheduleGrid before = grid();
    int gamesOnTwoDays = 0;
    for (int day = 0; day < 2; ++day)
        for (const CScheduleSlot& game : before.slots[0][day]) gamesOnTwoDays += game.matchup > 0 ? 1 : 0;
    // Without a game on these two days the test would pass while proving nothing.
    ASSERT_GT(gamesOnTwoDays, 0);

    ASSERT_TRUE(runner.run(CSeasonPlan{.days = 2}));

    EXPECT_EQ(runner.gamesPlayed(), gamesOnTwoDays);
    // The opening report already counts the games of the plan, not those of the whole season.
    EXPECT_EQ(told.front().gamesLeft, gamesOnTwoDays);
    const std::optional<CGridPosition> next = nextGame(grid());
    ASSERT_TRUE(next.has_value());
    // Day indexes start at 0, so 2 is Oct3, the first day after the two that were played.
    EXPECT_GE(next->month * kDays + next->day, 2);
}

// A cancel stops the run between two games; what was played stays recorded.
TEST_F(SeasonRunnerTest, ACancelStopsBetweenGames) {
    // The runner holds only a pointer to this flag, so the flag has to outlive the run.
    std::atomic<bool> cancel = false;
    runner.cancel = &cancel;
    runner.onProgress = [&cancel](const CSeasonProgress& progress) {
        // Set from within the report of the third game; the run must then stop before a fourth and
        // return false.
        if (progress.gamesPlayed == 3) cancel = true;
    };

    EXPECT_FALSE(runner.run(CSeasonPlan{.seasonOnly = true}));

    EXPECT_EQ(runner.gamesPlayed(), 3);
    EXPECT_EQ(playedGames(grid()), 3);
}

TEST_F(SeasonRunnerTest, PlayoffsAreStartedAndPlayedToTheChampion) {
    ASSERT_TRUE(runner.run(CSeasonPlan{.seasonOnly = true, .playoffs = true}));

    EXPECT_EQ(runner.seasonGames, 30);
    const std::optional<CPlayoffState> playoffs = loadPlayoffs(folder.path(), "fix");
    ASSERT_TRUE(playoffs && playoffs->champion);
    // The number of playoff games is checked against a floor of 10, not an exact count.
    EXPECT_GE(runner.playoffGames, 3 + 3 + 4);
    EXPECT_EQ(told.back().gamesLeft, 0);
    // rfind with position 0 tests for a prefix; the game number that follows is left open.
    EXPECT_EQ(told.back().last.date.rfind("Playoffs, round 2 game ", 0), 0u) << told.back().last.date;
}

TEST_F(SeasonRunnerTest, PlayoffsThatCannotStartAreRefusedBeforeAnyGame) {
    // A limit of 0 games leaves the season unplayed, so there is nothing to base playoffs on.
    EXPECT_THROW_MSG(runner.run(CSeasonPlan{.maxGames = 0, .playoffs = true}), CSeasonRunError,
                     "No game of the league \"fix\" has been played: the playoffs cannot start");
    // The change goes through the league file because the runner already exists; its next run has
    // to pick it up from there.
    league.playoffFormat.clear();
    writeLeagueFile(folder.path(), "fix", league);
    EXPECT_THROW_MSG(runner.run(CSeasonPlan{.seasonOnly = true, .playoffs = true}), CSeasonRunError,
                     "The league \"fix\" has no playoff format");
    // The second plan would have played 30 games first, so an empty count shows that the refusal
    // came before them.
    EXPECT_EQ(playedGames(grid()), 0);
}

// A playoff game whose result finds no place (its home team renamed after its
// visitor) ends the run naming the game and the file at fault instead of
// replaying it; nothing of it is recorded. The progress bounds a replaying run.
TEST_F(SeasonRunnerTest, AGameThatCannotBeRecordedEndsTheRun) {
    ASSERT_TRUE(runner.run(CSeasonPlan{.seasonOnly = true}));
    ASSERT_TRUE(startPlayoffs(folder.path(), "fix"));
    const CPlayoffNextGame first = *nextPlayoffGame(folder.path(), "fix");
    const std::string visitor = league.teamName(first.visitor);
    // Team numbers start at 1 and the array at 0. Both sides of the game now bear the same name,
    // so a result given by name no longer points to one team.
    league.teams[first.home - 1].name = visitor;
    writeLeagueFile(folder.path(), "fix", league);
    // Taken after the season and the start of the playoffs, so a difference at the end can come
    // only from the failed game.
    const std::string files = readAll(folder.file("fix.sch")) + readAll(folder.file("fix.sta"));
    runner.onProgress = [](const CSeasonProgress& progress) {
        // A logic_error is not a CSeasonRunError, so the catch below lets it through and the test
        // fails instead of looping on.
        if (progress.gamesPlayed > 60) throw std::logic_error("the run replays a game");
    };

    try {
        runner.run(CSeasonPlan{.playoffs = true});
        ADD_FAILURE() << "no refusal";
    } catch (const CSeasonRunError& error) {
        // It is game 31 because the same runner played the 30 season games in its earlier run and
        // its count carries on.
        EXPECT_EQ(std::string(error.what()),
                  "Game 31 of the run, Playoffs, round 1 game 1 of the league \"fix\" (" + visitor + " at " + visitor +
                      "), could not be recorded: the league file " + folder.file("fix.lge") +
                      " names more than one team \"" + visitor + "\"");
    }
    EXPECT_EQ(runner.playoffGames, 0);
    EXPECT_EQ(readAll(folder.file("fix.sch")) + readAll(folder.file("fix.sta")), files);
}

// The command line's season runs through the same runner: the same seed gives
// the same files.
TEST_F(SeasonRunnerTest, TheCommandLineLeavesTheSameFiles) {
    // A second folder with the same fixture league, so both runs start from equal files and
    // neither touches the other's.
    test::CTempDir other;
    test::makeFixtureLeague(other.path());
    ASSERT_TRUE(runner.run(CSeasonPlan{.seasonOnly = true, .playoffs = true}));

    const test::CCliRun cli =
        test::runCli("--home " + test::shellQuote(other.path()) + " --league fix --seed 7 season --to-end --playoffs");

    ASSERT_EQ(cli.exitCode, 0) << cli.err;
    // The files are compared whole, byte for byte, so any difference in schedule, statistics or
    // league data shows.
    for (const char* extension : {".sch", ".sta", ".dta", ".lge"})
        EXPECT_EQ(readAll(folder.file(std::string("fix") + extension)), readAll(other.file(std::string("fix") + extension)))
            << extension;
}

TEST(FinalScoreLine, TellsTheOvertime) {
    // tieDecided is not given here and starts out false. The date is part of the score but does
    // not appear in the line.
    CFinalScore score{"Oct 1", "Knicks", 102, "Bulls", 99, false};
    EXPECT_EQ(score.line(), "Knicks 102 at Bulls 99");
    score.overtime = true;
    EXPECT_EQ(score.line(), "Knicks 102 at Bulls 99 (OT)");
    score.tieDecided = true;
    EXPECT_EQ(score.line(), "Knicks 102 at Bulls 99 (OT, decided by a free throw)");
}

}  // namespace
}  // namespace brellion
