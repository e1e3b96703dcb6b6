#pragma once

#include "engine/GameContext.h"
#include "engine/GameController.h"
#include "engine/GameUi.h"

#include <cstdint>
#include <functional>
#include <string>

namespace brellion {

// Plays exhibition games between two teams of a league with both teams run by
// the computer and nobody to ask; nothing is written to the league's files.
class CExhibitionRunner {
public:
    CExhibitionRunner(const std::string& dataFolder, const std::string& leagueName);
    CExhibitionRunner(const CExhibitionRunner&) = delete;
    CExhibitionRunner& operator=(const CExhibitionRunner&) = delete;

    // Called after every Play step, from the step that sets the game up to the
    // one that ends it.
    using CStepObserver = std::function<void(const CGameController&)>;

    // Plays one whole game from `seed`. Returns the message that kept the game
    // from starting (an invalid roster), or an empty text.
    std::string play(const std::string& visitor, const std::string& home, bool homeCourt, std::uint32_t seed,
                     const CStepObserver& afterStep);

    CGameContext context;
    CHeadlessGameUi ui;
    CGameController controller{context, ui};
};

// The seed of game `index` of a run seeded from `base`.
std::uint32_t gameSeed(std::uint32_t base, std::uint32_t index);

}  // namespace brellion
