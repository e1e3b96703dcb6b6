#pragma once

#include "roster/LeagueGenerator.h"

#include <string>

namespace brellion {

constexpr const char* kDemoLeagueName = "demo";

// The plan of the bundled demo league: 29 teams in two conferences of two
// divisions, 13 players each, 30 free agents, an 82-game season.
CLeaguePlan demoLeaguePlan();

// Writes the bundled demo league ("demo": roster, league, schedule and an empty
// statistics file) into `dataFolder`. The same bytes on every machine.
void writeDemoLeague(const std::string& dataFolder);

// A first start: the demo league is written when `leagueName` is the demo's and
// none of its files exists yet (the folder is made when missing). A league the
// user has, even in part, is never overwritten. Returns true when it wrote.
bool installDemoLeagueIfMissing(const std::string& dataFolder, const std::string& leagueName);

}  // namespace brellion
