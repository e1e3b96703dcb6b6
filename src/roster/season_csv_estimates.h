#pragma once

#include "data/Player.h"

// Estimates of the real statistics a season's file did not record, from the
// player's figures that every season recorded.
namespace brellion {

// Sets each count marked in `unknown` (EEstimatedStat bits) of a player who
// played minutes in `season` (the year it starts in) to its estimate.
void estimateUnknownStats(CPlayer& player, unsigned unknown, int season);

}  // namespace brellion
