#pragma once

#include "engine/EngineTuning.h"

#include <string>

namespace brellion {

struct CLeagueAverages;

// The engine's constants for a league whose level differs from the classic
// one, derived from the league's real averages (its roster file's totals block).
CEngineTuning deriveEngineTuning(const CLeagueAverages& averages);

// The possessions each team has per 48 minutes in the engine's sense (every
// shot, foul or turnover that starts over the clock) and the seconds a
// possession should take on average so that they fit in 48 minutes.
struct CLeaguePace {
    double possessions48 = 0.0;
    double putBacks48 = 0.0;
    double targetSeconds = 0.0;
};
CLeaguePace leaguePace(const CLeagueAverages& averages);

// The seconds-per-possession rule's raw value for two league-average teams.
double averageMatchupSeconds(const CLeagueAverages& averages);

}  // namespace brellion
