#pragma once

#include "engine/GameContext.h"
#include "engine/GameEngine.h"
#include "engine/GameScreen.h"
#include "engine/GameStatsModel.h"
#include "engine/GameUi.h"
#include "engine/PlayGame.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace brellion {

// The game screen without its toolkit: what a press of Play does, the game's
// commands, and the state the window draws (the screen's score, lineups come
// from the document). A window drives it with playStep() from a button or a
// timer and redraws after each step; a whole game is setUpGame, then playToEnd.
class CGameController {
public:
    CGameController(CGameContext& doc, CGameUi& ui) : doc(doc), ui(ui), engine(doc, screen, ui) {}
    CGameController(const CGameController&) = delete;
    CGameController& operator=(const CGameController&) = delete;

    CGameScreen screen;
    // Seeds each new game's generator; the clock when empty.
    std::function<std::uint32_t()> seedSource;

    // One step: a new game after a finished one, the game start, the tip or
    // one possession (with the end of a period or of the game).
    void playStep();
    // Discards the game and sets up a new one from `setup`, seeded with `seed`.
    // False when it cannot start (the user interface was told why).
    bool setUpGame(const CGameSetup& setup, std::uint32_t seed);
    // Plays the game set up to its final buzzer, calling the observer after
    // every step. A league game is recorded at its end.
    CGameResult playToEnd(const CGameObserver& observer = {});
    // The last game as it ended (valid from the redraw at its end on).
    const CGameResult& lastResult() const { return finished; }
    // Discards the game and prepares a fresh one with a new seed.
    void newGame();

    // "Exit &Game": nothing of the game is recorded.
    void exitGame();
    // "S&imulate".
    void toggleAutoPlay();
    // Moving, resizing or focusing the window stops auto-play.
    void stopAutoPlay();
    // "S&ubstitute": ignored during auto-play.
    void substituteCommand();
    // "&Game": the box score so far, unless auto-play is on.
    void gameStatisticsCommand();
    // The box score that "S&tats" asked for after a game ended during auto-play:
    // it waits until the run stops, so that no dialog blocks the run. Shown
    // here once auto-play is off (and Stats still on); nothing otherwise.
    void showPendingStatistics();
    bool statisticsPending() const { return pendingStatistics.has_value(); }

    // The scoreboard's period and clock: "1st    12:00", "OT     4:05"; once the
    // game has ended "Final", or "Final/OT" after an overtime.
    std::string periodAndClockText() const;

    CGameEngine& gameEngine() { return engine; }

private:
    CGameContext& doc;
    CGameUi& ui;
    CGameEngine engine;
    std::optional<CGameStatsModel> pendingStatistics;
    CGameResult finished;  // the last game as it ended, taken before auto-play prepares the next

    void newGame(std::uint32_t seed);
    // Sets up the next game: the league's next game, or the teams chosen in the
    // Select Teams dialog. False when no game starts (the next step asks again).
    bool startGame();
    // The second half of startGame, on teams already loaded: checks both
    // rosters and puts the starters on the floor.
    bool beginGame();
    void selectExhibition(const CGameSetup& setup);
    bool loadTeams();
    void leaveLeagueGame();
    bool rostersValid();
    void endOfStepChecks();
    void endGame();
    void showGameStatistics();
    CGameStatsModel statisticsModel() const;
};

}  // namespace brellion
