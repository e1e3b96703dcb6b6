#pragma once

#include <string>

namespace brellion {

// Writes the bundled demo league ("demo": roster, league, schedule and an empty
// statistics file) into `dataFolder`. The same bytes on every machine.
void writeDemoLeague(const std::string& dataFolder);

}  // namespace brellion
