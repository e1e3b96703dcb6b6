/*
 * Runs a game in one call: setup, one observer call before play, then play to the end; failed
 * setup returns early.
 */
#include "engine/HeadlessGame.h"

namespace brellion {

CHeadlessGame::CHeadlessGame(const std::string& dataFolder, const std::string& leagueName) {
    context.dataFolder = dataFolder;
    context.leagueName = leagueName;
}

CGameResult CHeadlessGame::playGame(const CGameSetup& setup, std::uint32_t seed, const CGameObserver& observer) {
    // The ui is kept between games, so a stale message could otherwise be reported as this game's
    // refusal.
    ui.messages.clear();
    if (!controller.setUpGame(setup, seed)) {
        CGameResult refused;
        refused.refusal = ui.messages.empty() ? "No game started." : ui.messages.back();
        return refused;
    }
    if (observer) observer(controller);
    return controller.playToEnd(observer);
}

}  // namespace brellion
