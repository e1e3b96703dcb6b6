/*
 * Plays a whole exhibition game by stepping a game controller until it reports the game over, with
 * the computer on both sides.
 */
#include "engine/ExhibitionRunner.h"

namespace brellion {

// Unsigned arithmetic wraps at 32 bits. Neighbouring indexes of one base give neighbouring seeds:
// base 1 gives 2654435761 for index 0 and 2654435762 for index 1.
std::uint32_t gameSeed(std::uint32_t base, std::uint32_t index) { return base * 2654435761u + index; }

CExhibitionRunner::CExhibitionRunner(const std::string& dataFolder, const std::string& leagueName) {
    context.dataFolder = dataFolder;
    context.leagueName = leagueName;
}

std::string CExhibitionRunner::play(const std::string& visitor, const std::string& home, bool homeCourt,
                                    std::uint32_t seed, const CStepObserver& afterStep) {
    context.playType = EPlayType::Exhibition;
    context.visitorName = visitor;
    context.homeName = home;
    context.computerVisitor = context.computerSubsVisitor = true;
    context.computerHome = context.computerSubsHome = true;
    context.homeCourtAdvantage = homeCourt;
    controller.seedSource = [seed] { return seed; };
    controller.exitGame();
    // Drops the messages of an earlier game, so that the last one returned below belongs to this
    // start.
    ui.messages.clear();
    controller.playStep();
    if (controller.screen.newGamePending) return ui.messages.empty() ? "No game started." : ui.messages.back();
    if (afterStep) afterStep(controller);
    while (!controller.screen.gameOver) {
        controller.playStep();
        if (afterStep) afterStep(controller);
    }
    return {};
}

}  // namespace brellion
