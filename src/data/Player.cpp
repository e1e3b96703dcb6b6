/*
 * Derives a player's ratings from his season counts. productionValue() reduces either form of the
 * totals to one weighted sum, which computeBetterValue() scales to 48 minutes and sets against an
 * estimate; computeTrueRating() reads the stored `production` instead.
 */
#include "data/Player.h"

namespace brellion {

void CPlayer::setLastNameFrom(const std::string& fullName) {
    auto blank = fullName.find(' ');
    lastName = blank == std::string::npos ? fullName : fullName.substr(blank + 1);
}

void CPlayer::computeTrueRating(int injury) {
    // Four defence ratings of 5 add nothing; four of 6 add 1 for every 48 minutes played.
    double d = (defMovement + defPost + defPenetration + defTransition - 20) * 0.25 / 48 * minutes;
    trueRating = injury < 5 ? (production + d) / games : 0.0;
}

double CPlayer::productionValue(int mode) const {
    const double fgmAll = totalFgMade(mode);
    const double fgaAll = totalFgAttempted(mode);
    const double rebAll = totalRebounds(mode);
    const double ftm = ftMade;
    const double fta = ftAttempted;
    const double oreb = offRebounds;
    return (fgmAll + threeMade) - (fgaAll - fgmAll) * 2 / 3 + ftm - fta / 2 + (fta - ftm) / 6 + oreb * 2 / 3 +
           (rebAll - oreb) / 3 + steals - turnovers + blocks + assists * 4.0 / 5;
}

void CPlayer::computeBetterValue(int mode, double lgFga48, double lgFta48, double lgThreeFga48) {
    const double fgm = totalFgMade(mode);
    const double fga = totalFgAttempted(mode);
    const double reb = totalRebounds(mode);
    const double a = lgFga48;
    const double b = lgFta48;
    const double c = lgThreeFga48;

    double two = fga - threeAttempted == 0
                     ? 0.0
                     : (fgm - threeMade) / (fga - threeAttempted) * (a - c) / 5;
    double three = threeAttempted == 0 ? 0.0 : static_cast<double>(threeMade) / threeAttempted * c / 5;
    double free = ftAttempted == 0 ? 0.0 : static_cast<double>(ftMade) / ftAttempted * b / 5;
    two = two - three;

    double actual = productionValue(mode) / minutes * 48 - 11.3;

    auto per48 = [this](double value) { return value / minutes * 48; };
    // The estimate follows productionValue()'s weights, 2/3 off for a missed field goal and 1/6
    // back for a missed free throw, but takes fixed numbers in place of the player's attempts and
    // has no term for assists.
    double e = (two + three) - (13.5 - two) * 2 / 3 + free - 2.625 + (5.25 - free) * 1 / 6;
    e += per48(offRebounds * 2.0 / 3);
    e += per48((reb - offRebounds) * 1 / 3);
    e += per48(steals);
    e -= per48(turnovers);
    e += per48(blocks);
    e -= 6.9;

    betterValue = actual - e;
}

int encodeTeammateSupport(double support) {
    // The cast cuts the fraction, so values come back in steps of 0.2: 0.0 gives 49.5, is stored
    // as 49 and decodes to -0.1.
    return static_cast<int>((support + 9.9) * 5);
}

double decodeTeammateSupport(int stored) {
    return stored * 2 / 10.0 - 9.9;
}

}  // namespace brellion
