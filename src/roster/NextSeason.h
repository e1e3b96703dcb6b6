#pragma once

#include "data/LeagueFile.h"
#include "data/RosterFile.h"
#include "roster/SeasonImport.h"

#include <string>
#include <vector>

// A league's rosters for its next season from that season's real totals: each
// player takes his new record (real statistics, ratings, position and depth as
// the import places him) on the team the file puts him on; newcomers join,
// and those the file does not hold leave.
namespace brellion {

struct CNextSeasonRosters {
    CRosterData rosters;              // the league's teams in its own order, the import's free agents
    std::vector<std::string> stayed;  // on the same team
    std::vector<std::string> moved;   // "Name (Old -> New)"
    std::vector<std::string> joined;  // not on a team of the league before
    std::vector<std::string> left;    // on a team before, on none now
    CEstimatedStats estimated;        // of the import's players, what the file did not record
    double paceRange = 0.0;           // the real teams' paces' range over their mean
};

// The import's team of each league team by name. Throws CImportError naming
// each team of the league the file has no players for, and each team of the
// file the league has no place for.
CNextSeasonRosters nextSeasonRosters(const CLeagueDef& league, const CRosterData& current,
                                     const CSeasonImport& imported);

}  // namespace brellion
