/*
 * Checks whole games and the ends of periods. The fixture writes a small league into a temporary
 * folder and plays seeded games through a headless runner, recording the state at each step
 * callback; the tests then compare the steps with the box, the score and the files. The runner's
 * context is shared by all games of a test and overwritten by the next one, so results needed
 * later are copied first. The remaining tests set up a scenario near the end of a period, or with
 * extreme rates, and press the controller's play step to see overtime, the final state and the
 * overtime cap.
 */
#include "EngineScenario.h"

#include "data/CalibrationFile.h"
#include "data/LeagueFile.h"
#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "engine/HeadlessGame.h"
#include "engine/PlayerRates.h"
#include "fixtures/FixtureLeague.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace brellion {
namespace {

using test::CEngineScenario;

// A copy of what one step left behind, needed because the controller goes on to overwrite its own
// state.
struct CStepState {
    int period;
    int clock;
    int scoreVisitor;
    int scoreHome;
    std::string text;
};

class CFixtureGames : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the folder must exist before the
    // league and the runner use its path, and must outlast the runner.
    test::CTempDir folder;
    CLeagueDef league = test::makeFixtureLeague(folder.path());
    std::unique_ptr<CHeadlessGame> runner = std::make_unique<CHeadlessGame>(folder.path(), "fix");
    // Read by play() for each game, so a test can switch it between two games.
    bool commentary = true;

    std::vector<CStepState> play(const std::string& visitor, const std::string& home, std::uint32_t seed) {
        std::vector<CStepState> steps;
        CGameSetup setup = CGameSetup::fromRosters(visitor, home, true);
        setup.commentary = commentary;
        const CGameResult result = runner->playGame(setup, seed, [&](const CGameController& c) {
            const CGame& g = runner->context.game;
            steps.push_back({g.period, g.clock, c.screen.score[1], c.screen.score[2], c.screen.playText});
        });
        // No refusal reads as an empty string. This is an EXPECT because an ASSERT cannot be used
        // in a function that returns a value.
        EXPECT_EQ(result.refusal.value_or(""), "");
        return steps;
    }

    std::string refusal(const std::string& visitor, const std::string& home) {
        return runner->playGame(CGameSetup::fromRosters(visitor, home, true), 1).refusal.value_or("");
    }
};

// Counts all occurrences over all steps, including several within one step's text.
int count(const std::vector<CStepState>& steps, const std::string& words) {
    int n = 0;
    for (const auto& step : steps)
        for (std::size_t at = step.text.find(words); at != std::string::npos; at = step.text.find(words, at + 1)) ++n;
    return n;
}

TEST_F(CFixtureGames, ASeededGameKeepsItsBooks) {
    const std::string teams[] = {"Celtics", "Knicks", "Bulls", "Jazz", "Spurs", "Lakers"};
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        const std::string& visitor = teams[seed % 6];
        // The home index is ahead of the visitor's by 1 + seed / 6, which is 1, 2 or 3 for seeds 1
        // to 12, so no team meets itself. Seed 6 gives Celtics against Bulls.
        const std::string& home = teams[(seed + 1 + seed / 6) % 6];
        const auto steps = play(visitor, home, seed);
        const CGame& g = runner->context.game;
        const CGameScreen& screen = runner->controller.screen;

        // It ends at the end of the fourth period or an overtime, with the scores apart,
        // and not before.
        ASSERT_EQ(g.clock, 300);
        ASSERT_GE(g.period, 5);
        ASSERT_NE(screen.score[1], screen.score[2]);
        // The last step is left out, since it alone may look finished. An earlier step may show
        // 300 seconds in an overtime period only with the scores level.
        for (std::size_t i = 0; i + 1 < steps.size(); ++i)
            EXPECT_FALSE(steps[i].clock == 300 && steps[i].period >= 5 && steps[i].scoreVisitor != steps[i].scoreHome)
                << "step " << i;

        // Four quarters of 720 seconds make 2880. A final period of 7 means two overtimes were
        // played: 2880 + 2 * 300 = 3480.
        const int played = 2880 + (g.period - 5) * 300;
        for (int team = 1; team <= 2; ++team) {
            const int first = team == 1 ? 1 : 16;
            const CBoxLine& line = g.box[team * 15];
            CBoxLine sum;
            // Fourteen slots, 1 to 14 or 16 to 29, stopping just before the team line at 15 or 30.
            for (int slot = first; slot < first + 14; ++slot) {
                const CBoxLine& b = g.box[slot];
                sum.secondsPlayed += b.secondsPlayed;
                for (int CBoxLine::*counter : {&CBoxLine::fgm2, &CBoxLine::fga2, &CBoxLine::ftm, &CBoxLine::fta,
                                               &CBoxLine::fgm3, &CBoxLine::fga3, &CBoxLine::orb, &CBoxLine::drb,
                                               &CBoxLine::ast, &CBoxLine::stl, &CBoxLine::tov, &CBoxLine::blk,
                                               &CBoxLine::pf})
                    sum.*counter += b.*counter;
            }
            // The five on the floor were credited with every second.
            EXPECT_EQ(sum.secondsPlayed, 5 * played) << seed;
            // The rebounds are missing from this list on purpose, because the team line may hold
            // more of them than its players do.
            for (int CBoxLine::*counter : {&CBoxLine::fgm2, &CBoxLine::fga2, &CBoxLine::ftm, &CBoxLine::fta,
                                           &CBoxLine::fgm3, &CBoxLine::fga3, &CBoxLine::ast, &CBoxLine::stl,
                                           &CBoxLine::tov, &CBoxLine::blk, &CBoxLine::pf})
                EXPECT_EQ(line.*counter, sum.*counter) << seed;
            // Rebounds out of bounds count for the team that gets the ball only.
            const std::string name = team == 1 ? visitor : home;
            // The team's surplus of rebounds must equal the number of announcements in the text,
            // so this check needs the commentary switched on.
            EXPECT_EQ(line.orb + line.drb - sum.orb - sum.drb, count(steps, "Ball goes to the " + name + ".\n"))
                << seed;
            EXPECT_EQ(line.points(), screen.score[team]) << seed;
        }
    }
}

// With the league calibrated, the rotation keeps the players near their shares
// of the team's real minutes: over six games, the median player is within two
// minutes a game (foul trouble and the closing minutes move a few further).
// The classic rotation misses its own plan by about four.
TEST_F(CFixtureGames, ACalibratedGameGivesThePlayersTheirSharesOfTheMinutes) {
    // The option has to be committed before the first game is played.
    CLeagueTransaction tx(folder.path(), "fix");
    writeCalibrationOption(tx, true);
    tx.commit();
    constexpr int kGames = 6;
    // Indexed by slot, hence one element more than there are slots. The same two teams meet in
    // each game, so the seconds of a slot can be added up.
    double played[kGameSlots + 1] = {};
    for (std::uint32_t seed = 1; seed <= kGames; ++seed) {
        play("Jazz", "Bulls", seed);
        for (int slot = 1; slot <= kGameSlots; ++slot) played[slot] += runner->context.game.box[slot].secondsPlayed;
    }
    const CGame& g = runner->context.game;
    // Holds each player's distance from his real minutes. A total of 10800 seconds is 10800 / 60 /
    // 6 = 30 minutes a game; against a real 31.5 that is a miss of 1.5.
    std::vector<double> misses;
    for (int slot = 1; slot <= kGameSlots; ++slot)
        if (!g.players[slot].isEmpty())
            misses.push_back(std::abs(played[slot] / 60 / kGames - g.rates(slot).minutesPerGame));
    // Twelve players a team; a different count would also put the median at another index.
    ASSERT_EQ(misses.size(), 24u);
    // Only the element at index 12 has to be in its sorted place. It is the upper of the two
    // middle values of 24.
    std::nth_element(misses.begin(), misses.begin() + 12, misses.end());
    EXPECT_LT(misses[12], 2.0);
}

TEST_F(CFixtureGames, TheSameSeedReplaysTheGame) {
    const auto first = play("Jazz", "Bulls", 99);
    // A copy, because the second game writes into the same box.
    const auto firstBox = runner->context.game.box;
    const auto second = play("Jazz", "Bulls", 99);
    // Must hold before the loop, which uses one index for both games.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].text, second[i].text) << i;
    for (int slot = 1; slot <= 30; ++slot) EXPECT_EQ(firstBox[slot].points(), runner->context.game.box[slot].points());
    const auto other = play("Jazz", "Bulls", 100);
    // Different lengths already prove the games differ. The loop then stops at once, so it never
    // reads past the shorter one.
    bool differs = other.size() != first.size();
    for (std::size_t i = 0; !differs && i < first.size(); ++i) differs = first[i].text != other[i].text;
    EXPECT_TRUE(differs);
}

// Without commentary the game takes the same draws, so every step, box line and
// lineup is that of the game told in full; only the texts are left out.
TEST_F(CFixtureGames, AGameWithoutTextHasTheResultsOfTheGameWithText) {
    const std::string teams[] = {"Celtics", "Knicks", "Bulls", "Jazz", "Spurs", "Lakers"};
    for (const bool injuriesOn : {false, true})
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            const std::string& visitor = teams[seed % 6];
            const std::string& home = teams[(seed + 1 + seed / 6) % 6];
            // Set on the runner's context, not in the setup, and applied to both games of the
            // pair.
            runner->context.injuriesOn = injuriesOn;
            commentary = true;
            const auto told = play(visitor, home, seed);
            const auto toldBox = runner->context.game.box;
            // The lineup at the end is compared too, as a substitution made differently might not
            // show in the score.
            const auto toldFloor = runner->context.onFloor;
            commentary = false;
            const auto silent = play(visitor, home, seed);
            ASSERT_EQ(told.size(), silent.size()) << seed;
            for (std::size_t i = 0; i < told.size(); ++i) {
                EXPECT_EQ(told[i].period, silent[i].period) << seed << " step " << i;
                EXPECT_EQ(told[i].clock, silent[i].clock) << seed << " step " << i;
                EXPECT_EQ(told[i].scoreVisitor, silent[i].scoreVisitor) << seed << " step " << i;
                EXPECT_EQ(told[i].scoreHome, silent[i].scoreHome) << seed << " step " << i;
                // Steps 0 and 1 are the jump ball and the tip, whose texts are not checked here.
                if (i > 1) {
                    EXPECT_EQ(silent[i].text, "") << seed << " step " << i;
                }
            }
            EXPECT_EQ(toldBox, runner->context.game.box) << seed;
            EXPECT_EQ(toldFloor, runner->context.onFloor) << seed;
        }
}

TEST_F(CFixtureGames, TheFirstStepsShowJumpBallThenTheTip) {
    const auto steps = play("Spurs", "Lakers", 5);
    ASSERT_GT(steps.size(), 150u);
    EXPECT_EQ(steps[0].text, "Jump Ball");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(steps[1].text.rfind("The ", 0), 0u);
    EXPECT_NE(steps[1].text.find(" win the tip.\nIt's Controlled by "), std::string::npos);
    // The tip itself uses no time: the full 720 seconds of the quarter remain.
    EXPECT_EQ(steps[1].clock, 720);
}

TEST_F(CFixtureGames, AnExhibitionWritesNothing) {
    // The contents are read before the game so that any change to either file shows up afterwards.
    const std::string schedule = readAll(folder.file("fix.sch"));
    const std::string statistics = readAll(folder.file("fix.sta"));
    play("Celtics", "Knicks", 3);
    EXPECT_EQ(readAll(folder.file("fix.sch")), schedule);
    EXPECT_EQ(readAll(folder.file("fix.sta")), statistics);
    EXPECT_FALSE(runner->context.autoPlay);
}

TEST_F(CFixtureGames, ARosterWithoutPlayersIsInvalid) {
    // Changes a copy and writes it over the league in the folder. The two added teams get a name
    // but no players.
    CLeagueDef withGhosts = league;
    withGhosts.teams[6].name = "Ghosts";
    withGhosts.teams[7].name = "Phantoms";
    withGhosts.teamCount = 8;
    writeLeagueFile(folder.path(), "fix", withGhosts);
    EXPECT_EQ(refusal("Celtics", "Ghosts"), "Ghosts roster is invalid.");
    EXPECT_EQ(refusal("Ghosts", "Celtics"), "Ghosts roster is invalid.");
    // With both rosters bad, the message names neither team.
    EXPECT_EQ(refusal("Phantoms", "Ghosts"), "Team rosters are invalid");
    EXPECT_FALSE(runner->context.gameInProgress);
}

TEST_F(CFixtureGames, ACancelledTeamSelectionStartsNoGame) {
    test::CRecordingUi ui;
    ui.selectTeamsAnswer = false;
    CGameContext& doc = runner->context;
    // A second controller on the runner's context, so that the dialogs go to the recording
    // interface.
    CGameController controller(doc, ui);
    doc.visitorName = "Jazz";
    doc.homeName = "Spurs";
    controller.playStep();
    // The cancelled game stays pending, so the second press asks again, which makes two dialogs.
    controller.playStep();
    EXPECT_EQ(ui.selectTeamsDialogs, 2);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(controller.screen.newGamePending);
    EXPECT_FALSE(doc.gameInProgress);
    // The same controller must be able to start the game once the dialog is accepted.
    ui.selectTeamsAnswer = true;
    controller.playStep();
    EXPECT_FALSE(controller.screen.newGamePending);
    EXPECT_TRUE(doc.gameInProgress);
    EXPECT_FALSE(doc.computerVisitor);  // the boxes as the dialog had them
}

TEST_F(CFixtureGames, AfterTheFinalBuzzerThePlayButtonResetsTheScreen) {
    play("Bulls", "Celtics", 8);
    CGameController& controller = runner->controller;
    ASSERT_TRUE(controller.screen.gameOver);
    // The first press after the end only clears the screen, the second starts a game at the jump
    // ball and the third plays the tip.
    controller.playStep();
    EXPECT_FALSE(controller.screen.gameOver);
    EXPECT_TRUE(controller.screen.newGamePending);
    EXPECT_EQ(controller.screen.playText, "Jump Ball");
    EXPECT_EQ(controller.screen.score[1] + controller.screen.score[2], 0);
    EXPECT_FALSE(runner->context.gameInProgress);
    EXPECT_EQ(runner->context.game.period, 1);
    controller.playStep();
    EXPECT_TRUE(runner->context.gameInProgress);
    EXPECT_EQ(controller.screen.playText, "Jump Ball");
    controller.playStep();
    EXPECT_TRUE(runner->context.tipDone);
}

TEST_F(CFixtureGames, TheStatisticsDialogAfterTheGameWhenAskedFor) {
    test::CRecordingUi ui;
    CGameContext& doc = runner->context;
    CGameController controller(doc, ui);
    doc.showStatsAfterGame = true;
    doc.visitorName = "Jazz";
    doc.homeName = "Spurs";
    // With the computer running both teams, the loop below can go through the whole game
    // unattended.
    doc.computerVisitor = doc.computerHome = true;
    while (!controller.screen.gameOver) controller.playStep();
    EXPECT_EQ(ui.statisticsDialogs, 1);
}

// A period's last possession, made by the visitor: a certain two with no rebound to follow.
void lastPossession(CEngineScenario& s, int period, bool made) {
    // Position 3 takes the shot, as in the scenario's other forced outcomes.
    s.forceOutcome(3, EOutcome::TwoPointer);
    s.rates(3).firstTwoPct = made ? 1000 : -2000;
    // With one second left, the possession uses up the period whatever time it takes.
    s.setTime(period, 1);
}

TEST(PeriodStart, TeamFoulsResetForQuartersAndEnergyAtHalftime) {
    for (int period = 1; period <= 3; ++period) {
        // The period number also serves as the seed.
        CEngineScenario s(period);
        lastPossession(s, period, true);
        s.doc.teamFouls = {0, 4, 3};
        // A value far from rested, so that a reset to stamina can be recognised.
        for (int slot = 1; slot <= 30; ++slot) s.box(slot).energy = -100;
        s.controller.playStep();
        EXPECT_EQ(s.game().period, period + 1);
        EXPECT_EQ(s.doc.teamFouls[1] + s.doc.teamFouls[2], 0);
        int rested = 0;
        // The comparison adds 1 for each slot whose energy is back at its stamina.
        for (int slot = 1; slot <= 30; ++slot) rested += s.box(slot).energy == s.rates(slot).stamina;
        // All 30 slots may match only when the third period begins; at the start of the second and
        // fourth at least one must not.
        EXPECT_EQ(rested == 30, period + 1 == 3) << period;  // the players on the floor are tired
    }
}

TEST(PeriodStart, ATieAfterTheFourthGoesToOvertimeWithTheTeamFouls) {
    CEngineScenario s;
    lastPossession(s, 4, false);
    // Element 0 is unused, followed by the visitor and the home team. The miss keeps the score
    // level.
    s.screen().score = {0, 100, 100};
    s.doc.teamFouls = {0, 4, 3};
    s.controller.playStep();
    EXPECT_EQ(s.game().period, 5);
    EXPECT_EQ(s.game().clock, 300);
    EXPECT_FALSE(s.screen().gameOver);
    // The counts of 4 and 3 are carried into overtime, unlike at the start of a quarter.
    EXPECT_EQ(s.doc.teamFouls[1], 4);
    EXPECT_EQ(s.doc.teamFouls[2], 3);
}

TEST(PeriodStart, ABasketAtTheBuzzerOfAnOvertimeEndsTheGame) {
    CEngineScenario s;
    lastPossession(s, 6, true);
    s.screen().score = {0, 100, 100};
    s.controller.playStep();
    // Period 6 is the second overtime. The state still moves on to 7 although the game is decided.
    EXPECT_EQ(s.game().period, 7);
    EXPECT_TRUE(s.screen().gameOver);
    // At least 102, because a foul on the basket can add a free throw.
    EXPECT_GE(s.screen().score[1], 102);
    EXPECT_EQ(s.controller.periodAndClockText(), "Final/OT");
}

// The stored state stays that of the overtime that would follow; the screen says the game is over.
TEST(PeriodStart, AGameDecidedInRegulationShowsFinal) {
    CEngineScenario s;
    lastPossession(s, 4, true);
    s.screen().score = {0, 100, 100};
    // The clock text is checked before the step, while the last second is still to be played.
    EXPECT_EQ(s.controller.periodAndClockText(), "4th    0:01");
    s.controller.playStep();
    EXPECT_EQ(s.game().period, 5);
    EXPECT_EQ(s.game().clock, 300);
    EXPECT_TRUE(s.screen().gameOver);
    EXPECT_EQ(s.controller.periodAndClockText(), "Final");
}

// Ratings no shot can beat keep the game tied at 0; the cap ends it after the
// tenth overtime with the home team's deciding free throw, in the books like any other.
TEST(OvertimeCap, ATieNobodyCanBreakIsDecidedAfterTenOvertimes) {
    CEngineScenario s;
    for (int slot = 1; slot <= 30; ++slot) {
        CPlayerRates& r = s.rates(slot);
        // Free throws are zeroed too, otherwise a foul could break the tie.
        r.twoPct = r.firstTwoPct = r.threePct = r.ftPct = 0;
    }
    int steps = 0;
    // The step limit turns a game that never ends into a failed assertion instead of a hanging
    // test.
    while (!s.screen().gameOver && steps < 20000) {
        s.controller.playStep();
        ++steps;
    }
    ASSERT_TRUE(s.screen().gameOver);
    // Four quarters and ten overtimes make 14 periods, and the finished state stands one further.
    EXPECT_EQ(s.game().period, 15);
    EXPECT_EQ(s.game().clock, 300);
    EXPECT_EQ(s.screen().score, (std::array<int, 3>{0, 0, 1}));
    // The deciding free throw belongs to the home player in the first lineup position. It must
    // appear in his line, the team line and the score alike.
    const int shooter = s.onFloor(2, 1);
    EXPECT_EQ(s.box(shooter).ftm, 1);
    EXPECT_EQ(s.box(30).ftm, 1);
    EXPECT_EQ(s.box(30).points(), 1);
    EXPECT_EQ(s.box(15).points(), 0);
    EXPECT_TRUE(s.screen().tieDecided);
    EXPECT_NE(s.screen().playText.find("Still tied after 10 overtimes: " + s.game().players[shooter].lastName +
                                       " makes the deciding free throw.\n"),
              std::string::npos);
    EXPECT_EQ(s.controller.periodAndClockText(), "Final/OT");
}

// A tie at the end of the ninth overtime still plays on.
TEST(OvertimeCap, NineOvertimesAreNotYetTheCap) {
    CEngineScenario s;
    // Period 13 is the ninth overtime, 4 + 9. The tie leads into period 14, the tenth and last.
    lastPossession(s, 13, false);
    s.screen().score = {0, 100, 100};
    s.controller.playStep();
    EXPECT_EQ(s.game().period, 14);
    EXPECT_FALSE(s.screen().gameOver);
    EXPECT_FALSE(s.screen().tieDecided);
}

// Damaged statistics: every player a record with games and attempts but no
// minutes, so every rate per 48 minutes is endless. The game still ends.
TEST(OvertimeCap, PlayersWithoutMinutesFinishAGame) {
    CEngineScenario s;
    // The minutes are not set, so they keep their default while the other totals are filled in.
    CPlayer record;
    record.games = 10;
    record.fgAttempted = 120;
    record.fgMade = 50;
    record.threeAttempted = 20;
    record.threeMade = 5;
    record.ftAttempted = 30;
    record.ftMade = 20;
    record.offRebounds = 10;
    record.rebounds = 40;
    const CPlayerRates rates = computePlayerRates(record, s.doc.averages);
    for (int slot = 1; slot <= 30; ++slot)
        if (!s.box(slot).name.empty() && slot != 15) s.rates(slot) = rates;
    int steps = 0;
    // The step limit again keeps rates that stop the game from ending from hanging the test.
    while (!s.screen().gameOver && steps < 20000) {
        s.controller.playStep();
        ++steps;
    }
    EXPECT_TRUE(s.screen().gameOver);
    // Even with such rates the cap holds: period 15 is the state after the tenth overtime.
    EXPECT_LE(s.game().period, 15);
    EXPECT_NE(s.screen().score[1], s.screen().score[2]);
}

}  // namespace
}  // namespace brellion
