#pragma once

#include "data/LeagueAverages.h"
#include "data/Player.h"

#include <optional>

// The derived values that the league leaders rank players and teams by.
// mode 2: real-life totals of the roster file; mode 1: the split form of the
// statistics file.
namespace brellion {

// assists / turnovers, or assists when there are no turnovers.
void computeAssistTurnover(CPlayer& player);

// Steals, blocks and a third of the defensive rebounds less fouls per game, plus
// the free throws drawn per two-point attempt, less the offensive share of rebounds.
void computeDefenseValue(CPlayer& player, int mode);

// Each raw rating scaled to a share of an 82-game season: raw × minutes / 82 / 48.
void computeSeasonScaledValues(CPlayer& player);

// The season value on the 13th-power curve, with the season-scaled defence in it.
// Needs `production` and the season-scaled values first.
void computeTrueRatingsMvp(CPlayer& player, double lgProduction48);

// Everything the actual list shows, from a roster record (mode 2).
void computeActualLeaderValues(CPlayer& player, const CLeagueAverages& averages);

// Everything the simulated and playoff lists show, from a statistics record
// (mode 1). A forced mvp value replaces the computed one (the opponents' line).
void computeSimulatedLeaderValues(CSimPlayer& record, const CLeagueAverages& averages,
                                  std::optional<double> forcedMvp = std::nullopt);

}  // namespace brellion
