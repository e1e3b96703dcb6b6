/*
 * Builds the setups that start a game, each leaving the fields it doesn't name at their defaults,
 * and derives the per-game seeds of a run.
 */
#include "engine/PlayGame.h"

#include <utility>

namespace brellion {

CGameSetup CGameSetup::fromRosters(std::string visitor, std::string home, bool homeCourt) {
    CGameSetup setup;
    setup.teams = ETeams::FromRosters;
    setup.visitor = std::move(visitor);
    setup.home = std::move(home);
    setup.homeCourt = homeCourt;
    return setup;
}

CGameSetup CGameSetup::nextLeagueGame() {
    CGameSetup setup;
    setup.teams = ETeams::NextLeagueGame;
    return setup;
}

CGameSetup CGameSetup::placed(std::function<void(CGameContext&)> place) {
    CGameSetup setup;
    setup.teams = ETeams::Placed;
    setup.place = std::move(place);
    return setup;
}

// Unsigned arithmetic wraps at 32 bits: base 2, index 0 gives 1013904226.
std::uint32_t gameSeed(std::uint32_t base, std::uint32_t index) { return base * 2654435761u + index; }

}  // namespace brellion
