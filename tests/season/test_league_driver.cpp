/*
 * Tests how the next league or playoff game is chosen, recorded and played on, using league files
 * in a temporary folder. LeagueDriverTest calls CLeaguePlayDriver directly or lets a
 * CGameController drive it, with a scripted screen in place of a user; SeasonCommandTest runs
 * brellion-cli on the same kind of league. The files are the shared state: helpers read them
 * afresh, so a check sees what was really written. In the direct tests find comes before
 * recordGame, because it puts the teams of the game into the context.
 */
#include "season/LeaguePlayDriver.h"

#include "engine/GameContext.h"
#include "data/LeagueFile.h"
#include "data/LeagueFiles.h"
#include "data/RosterFile.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "engine/GameController.h"
#include "engine/GameStatsModel.h"
#include "engine/GameUi.h"
#include "fixtures/FixtureLeague.h"
#include "season/LeagueScheduleModel.h"
#include "season/playoffs.h"
#include "season/schedule_command.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

namespace brellion {
namespace {

// Nobody at the screen; the League Schedule dialog either is closed at once or
// has Start Playoffs pressed and confirmed.
class CScriptedUi : public CHeadlessGameUi {
public:
    // False closes the dialog without a choice, which leaves the playoffs unstarted.
    bool startPlayoffsWhenAsked = false;
    int scheduleDialogs = 0;
    std::vector<std::string> boxScoresShown;  // the visitor button of each

    // Box scores are only noted, by visitor, so that a test can tell how many were shown and for
    // which game.
    void showGameStatistics(CGameStatsModel& model) override { boxScoresShown.push_back(model.visitorButton); }

    // Runs the real dialog logic and replaces only the user's part by a callback. The namespace
    // must be written out, since inside the class the plain name would find this method and not
    // the free function.
    bool leagueScheduleForPlayoffs(CGameContext& doc) override {
        ++scheduleDialogs;
        return brellion::leagueScheduleForPlayoffs(doc, [this](CLeagueScheduleModel& dialog) {
            if (!startPlayoffsWhenAsked) return;
            // Answers yes to whatever the dialog asks, so Start Playoffs is confirmed before OK
            // closes the dialog.
            CSilentPrompt yes(true);
            dialog.pressStartPlayoffs(yes);
            dialog.pressOk(yes);
        });
    }
};

bool sameCell(const CGridPosition& a, const CGridPosition& b) {
    return a.month == b.month && a.day == b.day && a.slot == b.slot;
}

class LeagueDriverTest : public ::testing::Test {
protected:
    test::CTempDir folder;
    CLeagueDef league = test::makeFixtureLeague(folder.path());
    CScriptedUi ui;
    CLeaguePlayDriver driver;
    // Declared after driver, so it is destroyed first and its plain pointer to the driver never
    // outlives the driver.
    std::unique_ptr<CGameContext> doc = std::make_unique<CGameContext>();
    // No cell of the grid has these numbers, so a test cannot pass by finding the position left at
    // its start value.
    CGridPosition cell{-1, -1, -1};
    int resultsShown = 0;

    // Home court advantage starts switched off so that a test can see the driver switch it on for
    // a league game.
    void SetUp() override {
        doc->dataFolder = folder.path();
        doc->leagueName = "fix";
        doc->playType = EPlayType::League;
        doc->homeCourtAdvantage = false;
        doc->leagueDriver = &driver;
        driver.showPlayoffResults = [this](CGameContext&) { ++resultsShown; };
    }

    bool find() { return driver.findLeagueGame(*doc, ui, cell); }
    // Reads the file on each call. Keep the result in a variable when references into it are
    // needed.
    CScheduleGrid grid() const { return readScheduleGrid(folder.path(), "fix"); }
    // Team numbers count from 1, the vector from 0.
    const std::string& name(int team) const { return league.teams[team - 1].name; }

    void playSeasonGames(const std::function<bool(const CScheduleSlot&)>& playing) {
        test::playSeasonGames(folder.path(), "fix", playing);
    }
    void playWholeSeason() {
        playSeasonGames([](const CScheduleSlot&) { return true; });
    }

    // Changes the fixture's league as well as the file, so the controls stay in force for later
    // calls in the same test.
    void setControls(int visitor, ETeamControl visitorControl, int home, ETeamControl homeControl) {
        league.teams[visitor - 1].control = visitorControl;
        league.teams[home - 1].control = homeControl;
        writeLeagueFile(folder.path(), "fix", league);
    }
};

TEST_F(LeagueDriverTest, LeagueGameIsTheFirstUnplayedGameOfTheSeason) {
    // The countdown is true for the first two games asked about (2, then 1) and false from then
    // on, leaving the third as the next game.
    int firstGames = 2;
    playSeasonGames([&firstGames](const CScheduleSlot&) { return firstGames-- > 0; });
    const CScheduleGrid season = grid();
    const CGridPosition expected = *nextGame(season);
    const CScheduleSlot& game = season.at(expected.month, expected.day, expected.slot);

    ASSERT_TRUE(find());
    EXPECT_TRUE(sameCell(cell, expected));
    EXPECT_EQ(doc->visitorName, name(game.visitor()));
    EXPECT_EQ(doc->homeName, name(game.home()));
    // The position alone is not enough: the context must also have loaded the schedule it refers
    // to.
    EXPECT_EQ(doc->schedule.at(expected.month, expected.day, expected.slot).matchup, game.matchup);
    EXPECT_TRUE(doc->homeCourtAdvantage);
    EXPECT_TRUE(doc->injuriesOn);
    EXPECT_EQ(doc->playType, EPlayType::League);
    EXPECT_EQ(doc->playoffsStarted, 0);
    EXPECT_EQ(ui.scheduleDialogs, 0);
}

TEST_F(LeagueDriverTest, SingleTeamGameIsThatTeamsNextGame) {
    const CScheduleGrid season = grid();
    const CGridPosition next = *nextGame(season);
    const CScheduleSlot& first = season.at(next.month, next.day, next.slot);
    // Looks for a team that is not in the season's first game. With one that is, the single-team
    // search and the plain league search would give the same answer and the test would show
    // nothing.
    int team = 1;
    while (team == first.visitor() || team == first.home()) ++team;
    CGridPosition expected{-1, -1, -1};
    // Walks the grid from its end to its start, so the last assignment is the team's earliest
    // game. Played games need no check because the season is fresh.
    for (int m = kSeasonMonths - 1; m >= 0; --m)
        for (int d = kDays - 1; d >= 0; --d)
            for (int s = kDaySlots - 1; s >= 0; --s)
                if (season.at(m, d, s).visitor() == team || season.at(m, d, s).home() == team) expected = {m, d, s};
    doc->playType = EPlayType::SingleTeam;
    doc->singleTeam = name(team);

    ASSERT_TRUE(find());
    EXPECT_TRUE(sameCell(cell, expected));
    EXPECT_TRUE(doc->visitorName == name(team) || doc->homeName == name(team));
    EXPECT_EQ(doc->playType, EPlayType::SingleTeam);
}

// Auto-play goes on only if the computer runs both teams and league auto-play was on. One user's
// team switches both off, and everyTeamSimulated overrides the controls, as the last row shows
// with two Play teams.
TEST_F(LeagueDriverTest, ControlsDecideTheComputerSwitchesAndAutoPlay) {
    struct CCase {
        ETeamControl visitorControl;
        ETeamControl homeControl;
        bool autoPlayLeague;
        bool everyTeamSimulated;
        bool computerVisitor, computerHome, autoPlay, autoPlayLeagueAfter;
    };
    // Each row reads: the two controls, league auto-play before, everyTeamSimulated, then the
    // expected computer visitor, computer home, auto-play and league auto-play afterwards.
    const CCase cases[] = {
        {ETeamControl::Simulate, ETeamControl::Simulate, true, false, true, true, true, true},
        {ETeamControl::Simulate, ETeamControl::Simulate, false, false, true, true, false, false},
        {ETeamControl::Play, ETeamControl::Simulate, true, false, false, true, false, false},
        {ETeamControl::Simulate, ETeamControl::Play, true, false, true, false, false, false},
        {ETeamControl::Play, ETeamControl::Play, true, true, true, true, true, true},
    };
    const CScheduleGrid season = grid();
    const CGridPosition next = *nextGame(season);
    const CScheduleSlot& game = season.at(next.month, next.day, next.slot);
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::string(controlText(c.visitorControl)) + " at " + controlText(c.homeControl));
        setControls(game.visitor(), c.visitorControl, game.home(), c.homeControl);
        driver.everyTeamSimulated = c.everyTeamSimulated;
        doc->autoPlayLeague = c.autoPlayLeague;
        // These switches are first set to the opposite of what is expected, so a find that left
        // them alone would fail.
        doc->autoPlay = !c.autoPlay;
        doc->computerSubsVisitor = !c.computerVisitor;
        doc->computerSubsHome = !c.computerHome;
        // No pass records a game, so each one finds the same game again with other controls.
        ASSERT_TRUE(find());
        EXPECT_EQ(doc->computerVisitor, c.computerVisitor);
        EXPECT_EQ(doc->computerSubsVisitor, c.computerVisitor);
        EXPECT_EQ(doc->computerHome, c.computerHome);
        EXPECT_EQ(doc->computerSubsHome, c.computerHome);
        EXPECT_EQ(doc->autoPlay, c.autoPlay);
        EXPECT_EQ(doc->autoPlayLeague, c.autoPlayLeagueAfter);
    }
}

TEST_F(LeagueDriverTest, AFinishedSeasonAsksForThePlayoffsAndPlaysExhibitionsWithoutThem) {
    playWholeSeason();
    // Switched on beforehand to show that turning to an exhibition stops auto-play.
    doc->autoPlay = true;

    EXPECT_FALSE(find());
    EXPECT_EQ(ui.scheduleDialogs, 1);
    EXPECT_EQ(doc->playType, EPlayType::Exhibition);
    EXPECT_EQ(doc->playoffsStarted, 0);
    EXPECT_FALSE(doc->autoPlay);
    // The context's flag and the files are checked separately: closing the dialog must not have
    // started anything on disk either.
    EXPECT_FALSE(playoffsStarted(folder.path(), "fix"));
}

TEST_F(LeagueDriverTest, PlayoffsStartedAtTheTurnGiveTheFirstPlayoffGame) {
    playWholeSeason();
    ui.startPlayoffsWhenAsked = true;

    ASSERT_TRUE(find());
    EXPECT_EQ(ui.scheduleDialogs, 1);
    EXPECT_EQ(doc->playType, EPlayType::Playoff);
    EXPECT_EQ(doc->playoffsStarted, 0);
    const CPlayoffNextGame first = *loadPlayoffs(folder.path(), "fix")->next;
    // Playoff games live in the month kPostMonth of the grid; the first one is on day 0, in the
    // slot the playoff state names.
    EXPECT_TRUE(sameCell(cell, CGridPosition{kPostMonth, 0, first.slot}));
    EXPECT_EQ(doc->visitorName, name(first.visitor));
    EXPECT_EQ(doc->homeName, name(first.home));
    EXPECT_TRUE(doc->autoPlay);  // two computer teams: the playoff game runs by itself
    EXPECT_EQ(resultsShown, 0);
}

TEST_F(LeagueDriverTest, ASingleTeamWithoutGamesLeftTurnsToThePlayoffs) {
    const std::string team = name(3);
    // Plays team 3's games only, so the season as a whole still has games left, which the
    // assertion after it confirms. The turn to the playoffs must therefore depend on the single
    // team's own games.
    playSeasonGames([this, &team](const CScheduleSlot& game) {
        return name(game.visitor()) == team || name(game.home()) == team;
    });
    ASSERT_TRUE(nextGame(grid()).has_value());
    doc->playType = EPlayType::SingleTeam;
    doc->singleTeam = team;

    EXPECT_FALSE(find());
    EXPECT_EQ(ui.scheduleDialogs, 1);
    EXPECT_EQ(doc->playType, EPlayType::Exhibition);
}

TEST_F(LeagueDriverTest, StartedPlayoffsAreTakenUpWithoutTheDialogExceptForExhibitions) {
    ASSERT_TRUE(test::playSeasonAndStartPlayoffs(folder.path()));

    // Exhibition comes first because the calls below change the play type: an exhibition must stay
    // one even with playoffs waiting.
    doc->playType = EPlayType::Exhibition;
    EXPECT_FALSE(find());
    EXPECT_EQ(doc->playType, EPlayType::Exhibition);
    EXPECT_EQ(doc->playoffsStarted, 0);

    for (EPlayType playType : {EPlayType::League, EPlayType::SingleTeam}) {
        // Set again on each pass, since the previous find has turned it into Playoff.
        doc->playType = playType;
        ASSERT_TRUE(find());
        EXPECT_EQ(doc->playType, EPlayType::Playoff);
    }
    EXPECT_EQ(ui.scheduleDialogs, 0);
}

TEST_F(LeagueDriverTest, APlayoffGameIsRecordedWithTheSeriesAdvanced) {
    ASSERT_TRUE(test::playSeasonAndStartPlayoffs(folder.path()));
    ASSERT_TRUE(find());
    const CGridPosition first = cell;
    // Cleared to show that recordGame works out the position itself and writes it back, and does
    // not depend on the one passed in.
    cell = {};

    driver.recordGame(*doc, cell, 88, 97, CGameScreen{});
    EXPECT_TRUE(sameCell(cell, first));
    const CPlayoffGame game = readPlayoffArea(folder.path(), "fix")->games[first.day][first.slot];
    EXPECT_EQ(name(game.visitor), doc->visitorName);
    EXPECT_EQ(game.visitorScore, 88);
    EXPECT_EQ(game.visitorWins, 0);
    EXPECT_EQ(name(game.home), doc->homeName);
    // The visitor lost 88-97, so the series stands at 0 wins to 1, and these wins are stored with
    // the game.
    EXPECT_EQ(game.homeScore, 97);
    EXPECT_EQ(game.homeWins, 1);

    // Only a recorded game lets the search move on; an unrecorded one would be found again.
    ASSERT_TRUE(find());
    EXPECT_FALSE(sameCell(cell, first));
}

// The window says once that the league's games are not archived, and plays them.
TEST_F(LeagueDriverTest, AnUnusableArchiveIsToldOfAtTheFirstLeagueGameOnly) {
    const std::string archive = CLeagueFiles(folder.path(), "fix").archive();
    // Plain text, padded with 200 more characters, so that SQLite reads it and reports that it is
    // no database.
    replaceFile(archive, "not a database, but long enough to be read as one that is damaged: " + std::string(200, '#'));
    ASSERT_TRUE(find());
    // The second search runs in the same driver and must not repeat the message, which the count
    // of one proves.
    ASSERT_TRUE(find());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "The game archive " + archive +
                                  " is damaged (file is not a database); games are not archived and the file is left "
                                  "as it is.");
}

TEST_F(LeagueDriverTest, AGameOfOtherTeamsThanThePlayoffsNextIsNotRecorded) {
    ASSERT_TRUE(test::playSeasonAndStartPlayoffs(folder.path()));
    ASSERT_TRUE(find());
    const std::string before = readAll(folder.file("fix.sch"));
    // The same two teams with home and visitor exchanged already count as another game. The
    // schedule file must stay the same byte for byte.
    std::swap(doc->visitorName, doc->homeName);

    driver.recordGame(*doc, cell, 88, 97, CGameScreen{});
    EXPECT_EQ(readAll(folder.file("fix.sch")), before);
}

TEST_F(LeagueDriverTest, OverPlayoffsFallBackToAnExhibitionOfTeamsOneAndTwo) {
    ASSERT_TRUE(test::playSeasonAndStartPlayoffs(folder.path()));
    // Counts recorded games: when find fails, the increment is not reached. The limit of 100 ends
    // the loop should the playoffs never finish, and 100 + games % 3 gives home scores from 100 to
    // 102, always above the visitor's 90.
    int games = 0;
    while (find() && games++ < 100) driver.recordGame(*doc, cell, 90, 100 + games % 3, CGameScreen{});

    ASSERT_TRUE(loadPlayoffs(folder.path(), "fix")->champion.has_value());
    EXPECT_EQ(doc->playType, EPlayType::Exhibition);
    // Teams 1 and 2 are put in by the driver; the playoffs' last pair must not stay in the
    // context.
    EXPECT_EQ(doc->visitorName, name(1));
    EXPECT_EQ(doc->homeName, name(2));
    EXPECT_EQ(resultsShown, 2);  // after round 1, and after the final
    // The home team wins every game: both "3 of 5" series and the "4 of 7" final go the distance.
    EXPECT_EQ(games, 5 + 5 + 7);
}

TEST_F(LeagueDriverTest, WithoutTheLeaguesFilesTheGameIsAnExhibition) {
    // Without the roster file the search fails before it touches the context: the visitor and the
    // play type set beforehand are both still there.
    removeFile(folder.file("fix.dta"));
    doc->visitorName = "Kings";

    EXPECT_FALSE(find());
    EXPECT_EQ(doc->visitorName, "Kings");
    EXPECT_EQ(doc->playType, EPlayType::League);
}

// A whole season and its playoffs through the game loop, as auto-play runs it.
TEST_F(LeagueDriverTest, ASeasonAndItsPlayoffsArePlayedToAChampion) {
    ui.startPlayoffsWhenAsked = true;
    CGameController controller(*doc, ui);
    std::uint32_t seed = 500;
    // Hands out 500, 501 and so on, one for each call, so the whole run can be repeated exactly.
    controller.seedSource = [&seed] { return seed++; };
    controller.newGame();
    controller.toggleAutoPlay();
    // Bounds the loop. The assertion after it tells a run that reached the exhibition from one
    // that merely ran out of steps.
    int steps = 0;
    while (doc->playType != EPlayType::Exhibition && steps++ < 200000) controller.playStep();
    ASSERT_EQ(doc->playType, EPlayType::Exhibition);
    EXPECT_FALSE(controller.screen.leagueGame);

    EXPECT_FALSE(nextGame(grid()).has_value());
    EXPECT_EQ(ui.scheduleDialogs, 1);
    const std::optional<CPlayoffState> playoffs = loadPlayoffs(folder.path(), "fix");
    ASSERT_TRUE(playoffs && playoffs->champion);
    int playoffGames = 0;
    for (const auto& day : playoffs->games)
        for (const CScheduleSlot& game : day) playoffGames += game.played() ? 1 : 0;

    // The fewest games possible: both "3 of 5" series won in three and the "4 of 7" final in four.
    EXPECT_GE(playoffGames, 3 + 3 + 4);
    EXPECT_EQ(resultsShown, 2);
    const CScheduleGrid season = grid();
    int seasonGamesCounted = 0;
    int playoffGamesCounted = 0;
    for (int team = 1; team <= league.teamCount; ++team) {
        // Counts the team's games in the schedule to compare with the games count in entry 31 of
        // its statistics, so a game that was recorded twice or left out of the statistics would
        // show.
        int scheduled = 0;
        for (const auto& month : season.slots)
            for (const auto& day : month)
                for (const CScheduleSlot& game : day) scheduled += game.visitor() == team || game.home() == team;
        const std::string path = folder.file("fix.sta");
        EXPECT_EQ(readTeamStatistics(path, team - 1, EStatHalf::Season)[31].games, scheduled) << name(team);
        seasonGamesCounted += scheduled;
        playoffGamesCounted += readTeamStatistics(path, team - 1, EStatHalf::Playoff)[31].games;
    }
    EXPECT_GT(seasonGamesCounted, 0);
    // Each playoff game is counted once for each of its two teams, so the sum over the teams is
    // twice the number of games.
    EXPECT_EQ(playoffGamesCounted, 2 * playoffGames);
}

// A playoff game whose result finds no place (its home team renamed after a
// team of the league) stops auto-play with the reason instead of replaying the
// game; nothing of it is recorded. The step count bounds a replaying loop.
TEST_F(LeagueDriverTest, AutoPlayStopsAtAGameThatCannotBeRecorded) {
    playWholeSeason();
    ASSERT_TRUE(startPlayoffs(folder.path(), "fix"));
    const CPlayoffNextGame first = *nextPlayoffGame(folder.path(), "fix");
    // Renamed only after the playoffs have started, so the playoff game exists but its home team's
    // name now fits two teams.
    league.teams[first.home - 1].name = name(first.visitor);
    writeLeagueFile(folder.path(), "fix", league);
    // Schedule and statistics joined into one text, so a single comparison covers both files.
    const std::string files = readAll(folder.file("fix.sch")) + readAll(folder.file("fix.sta"));
    CGameController controller(*doc, ui);
    controller.newGame();
    controller.toggleAutoPlay();

    for (int steps = 0; doc->autoPlay && steps < 20000; ++steps) controller.playStep();

    // Auto-play must have ended by itself; if the step limit had ended the loop, it would still be
    // on here.
    EXPECT_EQ(doc->autoPlay, 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "The game could not be recorded: the league file " + folder.file("fix.lge") +
                                  " names more than one team \"" + name(first.visitor) + "\".");
    EXPECT_FALSE(controller.lastResult().recorded);
    EXPECT_EQ(readAll(folder.file("fix.sch")) + readAll(folder.file("fix.sta")), files);
}

// With Stats on, no box score opens in the middle of an auto-play run: each
// game's replaces the one waiting, and the last one is shown once the run stops.
TEST_F(LeagueDriverTest, TheBoxScoreWaitsUntilAutoPlayStops) {
    CGameController controller(*doc, ui);
    controller.newGame();
    doc->showStatsAfterGame = true;
    controller.toggleAutoPlay();
    // Counts the played games in the first month from the schedule file, so a game counts once it
    // has been recorded, not when its last step is played.
    const auto played = [this] {
        const CScheduleGrid season = grid();
        int count = 0;
        for (const auto& day : season.slots[0])
            for (const CScheduleSlot& game : day) count += game.played() ? 1 : 0;
        return count;
    };
    // Updated only while a game is in progress, so after the third game ends it still names that
    // game's visitor and not the next one's.
    std::string lastVisitor;
    while (played() < 3) {
        controller.playStep();
        if (doc->gameInProgress) lastVisitor = doc->visitorName;
    }
    EXPECT_TRUE(ui.boxScoresShown.empty());
    EXPECT_TRUE(controller.statisticsPending());

    controller.showPendingStatistics();  // auto-play still on: it waits
    EXPECT_TRUE(ui.boxScoresShown.empty());
    // The box score is released only after auto-play has stopped and showPendingStatistics is
    // called again; showing it also clears the pending mark.
    controller.stopAutoPlay();
    controller.showPendingStatistics();
    ASSERT_EQ(ui.boxScoresShown.size(), 1u);
    EXPECT_EQ(ui.boxScoresShown[0], lastVisitor);
    EXPECT_FALSE(controller.statisticsPending());
}

// brellion-cli season on the fixture league in its own home folder.
class SeasonCommandTest : public ::testing::Test {
protected:
    // Declared before league, which is built in this folder. Each test gets a folder of its own,
    // so runs cannot disturb one another.
    test::CTempDir home;
    CLeagueDef league = test::makeFixtureLeague(home.path());

    // The folder is quoted because the command goes through a shell. Options meant for the program
    // as a whole, such as --seed or --json, stand in front of the word season in the arguments.
    test::CCliRun run(const std::string& arguments, const test::CTempDir& where) const {
        return test::runCli("--home " + test::shellQuote(where.path()) + " --league fix " + arguments);
    }
    test::CCliRun run(const std::string& arguments) const { return run(arguments, home); }
};

TEST_F(SeasonCommandTest, GamesArePlayedInScheduleOrder) {
    const test::CCliRun result = run("--seed 3 season --games 4");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "4 games played (4 regular season, 0 playoffs).\n");
    EXPECT_EQ(result.err, "");
    int played = 0;
    bool gap = false;
    const CScheduleGrid season = readScheduleGrid(home.path(), "fix");
    for (const auto& month : season.slots)
        for (const auto& day : month)
            for (const CScheduleSlot& game : day) {
                // A matchup of 0 is an empty cell and neither counts nor makes a gap.
                if (game.matchup == 0) continue;
                // Tested before gap is updated: the first unplayed game sets it, and a played game
                // after that means the order was broken.
                if (game.played() && gap) ADD_FAILURE() << "a later game was played before an earlier one";
                played += game.played();
                gap = gap || !game.played();
            }
    EXPECT_EQ(played, 4);
}

TEST_F(SeasonCommandTest, TheSameSeedPlaysTheSameSeasonAndPlayoffs) {
    // A second folder with an identical league, so that equal results come from the seed and not
    // from shared files.
    test::CTempDir other;
    test::makeFixtureLeague(other.path());
    const test::CCliRun first = run("--seed 11 season --to-end --playoffs");
    const test::CCliRun second = run("--seed 11 season --to-end --playoffs", other);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out.find(" regular season, "), std::string::npos);
    EXPECT_NE(first.out.find(" playoffs); champion: "), std::string::npos);
    // The files are compared byte for byte, which is stricter than the printed summary: a
    // different box score with the same number of games would show here.
    EXPECT_EQ(readAll(home.file("fix.sch")), readAll(other.file("fix.sch")));
    EXPECT_EQ(readAll(home.file("fix.sta")), readAll(other.file("fix.sta")));
    EXPECT_TRUE(loadPlayoffs(home.path(), "fix")->champion.has_value());
}

TEST_F(SeasonCommandTest, ToEndStopsAtTheEndOfTheRegularSeason) {
    const test::CCliRun result = run("--json season --to-end --progress");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Parsing the whole of standard output also proves that --progress writes elsewhere: its line
    // is looked for in the error output.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(result.out);
    EXPECT_EQ(json.at("games"), 30);
    EXPECT_EQ(json.at("seasonGames"), 30);
    EXPECT_EQ(json.at("playoffGames"), 0);
    // The season is over but no playoffs have started, because --to-end alone does not go on to
    // them.
    EXPECT_EQ(json.at("seasonOver"), true);
    EXPECT_EQ(json.at("playoffsStarted"), false);
    EXPECT_TRUE(json.at("champion").is_null());
    EXPECT_NE(result.err.find("] 30/30 games, 0 left, "), std::string::npos) << result.err;
    EXPECT_EQ(result.err.back(), '\n');
    // Asking for five more games of a finished season plays none and says so in the summary.
    const test::CCliRun again = run("season --games 5");
    EXPECT_EQ(again.out, "0 games played (0 regular season, 0 playoffs); the regular season is over.\n");
}

TEST_F(SeasonCommandTest, RefusalsSayWhy) {
    struct CCase {
        const char* arguments;
        const char* message;
    };
    const CCase cases[] = {
        {"season", "brellion-cli: Nothing to play: give --games N, --to-end or --playoffs\n"},
        {"season --playoffs", "brellion-cli: No game of the league \"fix\" has been played: the playoffs cannot start\n"},
    };
    for (const CCase& c : cases) {
        const test::CCliRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments;
        // rfind with position 0 matches only at the start of the text, so further lines may follow
        // the message.
        EXPECT_EQ(result.err.rfind(c.message, 0), 0u) << result.err;
    }
    // A league without a playoff format is refused before the first game, although --to-end alone
    // could have been played. The last check proves that no season game was written.
    league.playoffFormat.clear();
    writeLeagueFile(home.path(), "fix", league);
    const test::CCliRun noFormat = run("season --to-end --playoffs");
    EXPECT_EQ(noFormat.exitCode, 2);
    EXPECT_EQ(noFormat.err, "brellion-cli: The league \"fix\" has no playoff format\n");
    EXPECT_FALSE(readScheduleGrid(home.path(), "fix").seasonInProgress());
}

// Playoff areas damaged so that no game is left and no champion decided: the
// run refuses them by the file's name instead of reporting success, and writes nothing.
TEST_F(SeasonCommandTest, ADamagedPlayoffAreaThatLeavesNothingToPlayIsRefused) {
    ASSERT_EQ(run("--seed 3 season --to-end").exitCode, 0);
    ASSERT_TRUE(startPlayoffs(home.path(), "fix"));
    // Kept undamaged; each pass copies it and applies one damage, so the damages do not add up.
    const CPlayoffArea started = *readPlayoffArea(home.path(), "fix");
    // Two rounds out of range, no rounds at all, a first round without a series pattern, and no
    // games.
    const std::function<void(CPlayoffArea&)> damages[] = {
        [](CPlayoffArea& area) { area.currentRound = 0; },
        [](CPlayoffArea& area) { area.currentRound = 7; },
        [](CPlayoffArea& area) { area.roundCount = 0; },
        [](CPlayoffArea& area) { area.seriesPattern[0].clear(); },
        [](CPlayoffArea& area) { area.games = {}; },
    };
    const std::string schedule = CLeagueFiles(home.path(), "fix").schedule();
    for (std::size_t i = 0; i < std::size(damages); ++i) {
        CPlayoffArea area = started;
        damages[i](area);
        writePlayoffArea(home.path(), "fix", area);
        // Read after the damaged area has been written, so the comparison shows what the command
        // did and not what the test did.
        const std::string before = readAll(schedule);
        const std::string statistics = readAll(home.file("fix.sta"));
        const test::CCliRun result = run("season --playoffs");
        EXPECT_EQ(result.exitCode, 2) << i;
        EXPECT_EQ(result.err, "brellion-cli: The playoff area of " + schedule +
                                  " is damaged: no game is left to play and no champion is decided\n")
            << i;
        EXPECT_EQ(readAll(schedule), before) << i;
        EXPECT_EQ(readAll(home.file("fix.sta")), statistics) << i;
    }
}

// A game that cannot start names its date and teams and the file at fault, and
// nothing is written.
TEST_F(SeasonCommandTest, AGameThatCannotStartNamesTheGameAndTheFile) {
    // The cell is changed further down through the reference game, which points into this grid, so
    // the grid must stay alive and is what gets written back.
    CScheduleGrid season = readScheduleGrid(home.path(), "fix");
    const CGridPosition first = *nextGame(season);
    CScheduleSlot& game = season.at(first.month, first.day, first.slot);
    const std::string visitor = league.teamName(game.visitor());
    const std::string homeTeam = league.teamName(game.home());
    // Days count from 0 in the grid and from 1 in the message: day 0 is printed as 1.
    const std::string date = std::string(kMonthNames[first.month]) + " " + std::to_string(first.day + 1);
    // The beginning shared by both messages. The visitor's name is added later because the second
    // case has a team number in its place.
    const std::string start = "brellion-cli: Game 1 of the run, " + date + " of the league \"fix\" (";

    CRosterData roster = readAllTeams(home.file("fix.dta"), ERosterHalf::A, false);
    // The home team is searched by name, since its place in the roster file need not be its number
    // in the league. Only its players are removed; the name stays.
    for (int t = 1; t <= kMaxTeams; ++t)
        if (roster.teamNames[t] == homeTeam) roster.teams[t] = CTeamRoster{};
    writeTeamsAndFreeAgents(home.file("fix.dta"), roster);
    const std::string files = readAll(home.file("fix.sch")) + readAll(home.file("fix.sta"));
    const test::CCliRun emptyTeam = run("season --games 1");
    EXPECT_EQ(emptyTeam.exitCode, 2);
    EXPECT_EQ(emptyTeam.err, start + visitor + " at " + homeTeam + "), could not start: " + homeTeam +
                                 " roster is invalid (roster file " + home.file("fix.dta") + ")\n");
    EXPECT_EQ(readAll(home.file("fix.sch")) + readAll(home.file("fix.sta")), files);

    // A matchup is the visitor's number times 100 plus the home team's, so home team 3 would give
    // 9903: team 99 at team 3. The home roster is still empty at this point, yet the message names
    // the unknown team, so that check comes first.
    game.matchup = 9900 + game.home();
    writeScheduleGrid(home.path(), "fix", season, false);
    const test::CCliRun unknownTeam = run("season --games 1");
    EXPECT_EQ(unknownTeam.exitCode, 2);
    EXPECT_EQ(unknownTeam.err, start + "team 99 at " + homeTeam + "), could not start: the schedule file " +
                                   home.file("fix.sch") + " names team 99, which the league file " +
                                   home.file("fix.lge") + " does not have\n");
}

}  // namespace
}  // namespace brellion
