#pragma once

#include "data/Player.h"
#include "data/RosterFile.h"

#include <array>

// The rating formulas: pure functions of one player record (and league averages).
// mode 2: real totals as the roster file holds them; any other mode: the split
// form of the statistics file (two-pointers and defensive rebounds apart).
namespace brellion {

// Sets the eight raw (unrounded) ratings rateOffMovement .. rateDefTransition.
void computeRawRatings(CPlayer& player, int mode);

// Truncates, and rounds up only when the fraction exceeds one half: 2.5 gives 2,
// 2.5001 gives 3, -0.7 gives 0.
int roundRating(double x);

// The editor's "Calculate": the raw ratings of the real statistics, rounded and
// clamped to 1..9, into the eight playing ratings. Nothing else changes.
void calculateRatings(CPlayer& player);

// Sets `production`: the weighted season total of everything the player did.
void computeProduction(CPlayer& player, int mode);

// Sets `mvpValue`: the season value against a league-average player in the same
// minutes (0 for that player). A non-zero `override` is taken as the value.
void computeMvpValue(CPlayer& player, int mode, double override, double lgProduction48);

// Minutes of each slot (1..15) of one team when the editor opened.
using CTeamMinutes = std::array<int, kTeamSlots + 1>;

// Recomputes the teammate support index of every slot whose minutes differ from
// `minutesAtOpen`; the others keep their stored index. Every named player's
// `betterValue` is recomputed (mode 2). A team without minutes is left alone.
void updateTeammateSupport(CTeamRoster& team, const CTeamMinutes& minutesAtOpen, double lgFga48,
                           double lgFta48, double lgThreeFga48);

}  // namespace brellion
