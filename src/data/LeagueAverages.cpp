/*
 * Turns a roster's summed totals into league averages, dividing by team minutes (player minutes /
 * 5) and scaling to 48. The path version only reads the totals and hands them on.
 */
#include "data/LeagueAverages.h"

#include "data/RosterFile.h"

namespace brellion {

CLeagueAverages leagueAveragesFromTotals(const std::string& rosterPath) {
    return leagueAveragesOf(readTotals(rosterPath));
}

CLeagueAverages leagueAveragesOf(const CPlayer& totals) {
    const double n = totals.minutes / 5.0;
    CLeagueAverages averages;
    averages.lgFga48 = totals.fgAttempted / n * 48;
    averages.lgThreeFga48 = totals.threeAttempted / n * 48;
    averages.lgFta48 = totals.ftAttempted / n * 48;
    averages.lgOreb48 = totals.offRebounds / n * 48;
    averages.lgStl48 = totals.steals / n * 48;
    averages.lgTo48 = totals.turnovers / n * 48;
    averages.lgBlk48 = totals.blocks / n * 48;
    averages.lgPf48 = totals.fouls / n * 48;
    // Production is per player, hence 48 / 5 = 9.6: 100 in 240 minutes gives 20.
    averages.lgProduction48 = totals.production / n * 9.6;
    averages.lgEvents48 = averages.lgTo48 * 0.9 + averages.lgPf48 + averages.lgFga48;
    return averages;
}

}  // namespace brellion
