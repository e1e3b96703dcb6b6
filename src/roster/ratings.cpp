/*
 * Weighs a player's season totals into one number, which it writes back into the same record.
 */
#include "roster/ratings.h"

namespace brellion {

void computeProduction(CPlayer& player, int mode) {
    const double fgmAll = player.totalFgMade(mode);
    const double fgaAll = player.totalFgAttempted(mode);
    const double rebAll = player.totalRebounds(mode);
    const double ftm = player.ftMade;
    const double fta = player.ftAttempted;
    const double oreb = player.offRebounds;
    // The totals are doubles, so the divisions keep their fractions. A made free throw nets 1/2, a
    // missed one -1/2 + 1/6 = -1/3.
    player.production = (fgmAll + player.threeMade) - (fgaAll - fgmAll) * 2 / 3 + ftm - fta / 2 +
                        (fta - ftm) / 6 + oreb * 2 / 3 + (rebAll - oreb) / 3 + player.steals -
                        player.turnovers + player.blocks + player.assists * 4.0 / 5;
}

}  // namespace brellion
