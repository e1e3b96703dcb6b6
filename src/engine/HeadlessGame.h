#pragma once

#include "engine/GameContext.h"
#include "engine/GameController.h"
#include "engine/GameUi.h"
#include "engine/PlayGame.h"

#include <cstdint>
#include <string>

namespace brellion {

// A game with nobody at the screen: the context, a user interface that answers
// every dialog as it opens, and the controller that plays on them. Headless
// runs (the command line, the season runner, Monte Carlo, tests) play their
// games through it, one after another on the same context.
class CHeadlessGame {
public:
    CHeadlessGame() = default;
    CHeadlessGame(const std::string& dataFolder, const std::string& leagueName);
    CHeadlessGame(const CHeadlessGame&) = delete;
    CHeadlessGame& operator=(const CHeadlessGame&) = delete;

    CGameContext context;
    CHeadlessGameUi ui;
    CGameController controller{context, ui};

    // Plays one whole game. The refusal is the last message the game gave, or
    // "No game started." when it gave none.
    CGameResult playGame(const CGameSetup& setup, std::uint32_t seed, const CGameObserver& observer = {});
};

}  // namespace brellion
