#pragma once

#include "data/Player.h"

// The rating formulas: pure functions of one player record (and league averages).
namespace brellion {

// Sets `production`: the weighted season total of everything the player did.
// mode 2: real totals; any other mode: the split form of the statistics file.
void computeProduction(CPlayer& player, int mode);

}  // namespace brellion
