#pragma once

#include "data/Player.h"

#include <string>

namespace brellion {

// The league averages per 48 team-minutes (lgProduction48: per 48 player-minutes).
struct CLeagueAverages {
    double lgFga48 = 0.0;
    double lgThreeFga48 = 0.0;
    double lgFta48 = 0.0;
    double lgOreb48 = 0.0;
    double lgStl48 = 0.0;
    double lgTo48 = 0.0;
    double lgBlk48 = 0.0;
    double lgPf48 = 0.0;
    double lgProduction48 = 0.0;
    double lgEvents48 = 0.0;
    bool operator==(const CLeagueAverages&) const = default;
};

// All ten averages from the roster file's totals block (n = minutes / 5 team games).
CLeagueAverages leagueAveragesFromTotals(const std::string& rosterPath);
// The same from a totals block already read (see readTotals).
CLeagueAverages leagueAveragesOf(const CPlayer& totals);

}  // namespace brellion
