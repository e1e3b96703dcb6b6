#pragma once

#include "engine/Game.h"

#include <array>

namespace brellion {

// A player's depth-chart value at lineup position 1..5.
int depthAt(const CPlayer& player, int position);
void setDepthAt(CPlayer& player, int position, int value);

// One entry of a position's rotation plan.
struct CRotationEntry {
    int slot = 0;          // game slot, 0 for none
    double minutes = 0.0;  // planned share of the position (entries 0 and 2), on a scale of 32
    double key = 0.0;      // sort key while the table is built
    unsigned char listed = 0;  // 1st to 4th on the position's depth chart (not "ok")
};

// Entry 0 the starter, 1 the primary player, 2..8 the bench in order of
// preference, 9 the spare who plays in garbage time.
constexpr int kSpareEntry = 9;
using CPositionRotation = std::array<CRotationEntry, 10>;
// rotation[team][position][entry]; team 1 visitor, 2 home; row 0 and column 0 unused.
using CRotationTable = CPerSide<std::array<CPositionRotation, 6>>;

// Clears the whole table and plans both teams' rotations from the players
// dressed in slots 1..12 and 16..27.
void buildRotations(const CGame& game, CRotationTable& rotation);

// Plans one team's rotation into its (already cleared) rows.
void buildRotation(const CGame& game, ESide team, CRotationTable& rotation);

}  // namespace brellion
