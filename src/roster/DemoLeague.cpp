#include "roster/DemoLeague.h"

namespace brellion {

void writeDemoLeague(const std::string&) {}

}  // namespace brellion
