/*
 * Turns season statistics into the percentages and per-48-minute rates a game uses. commonRates
 * fills what players and teams share, and computePlayerRates then derives the put-back split from
 * those rates, so it must run second. A zero divisor can give NaN on the way, which
 * roundThousandths turns into 0.
 */
#include "engine/PlayerRates.h"

#include "data/LeagueAverages.h"
#include "engine/GameMath.h"
#include "data/ratings.h"

#include <cmath>

namespace brellion {

namespace {

double per48(double count, double minutes) { return count / minutes * 48; }

// The rates every record has, player or team, in their fixed order.
CPlayerRates commonRates(const CPlayer& p, double minutes, int foulCount, const CLeagueAverages& lg) {
    CPlayerRates r;
    const int twoMade = p.fgMade - p.threeMade;
    const int twoTried = p.fgAttempted - p.threeAttempted;
    r.minutesPerGame = minutes / p.games;
    r.twoPct = twoTried <= 0 ? 0 : roundThousandths(static_cast<double>(twoMade) / twoTried * 1000);
    r.ftPct = p.ftAttempted <= 0 ? 0 : roundThousandths(static_cast<double>(p.ftMade) / p.ftAttempted * 1000);
    // League fouls, less a tenth of turnovers, per free throw attempt; a player's attempts times
    // this estimate the fouls he draws.
    const double k = (lg.lgPf48 - 0.1 * lg.lgTo48) / lg.lgFta48;
    r.foulsDrawn48 = per48(p.ftAttempted * k, minutes);
    r.threePct =
        p.threeAttempted <= 0 ? 0 : roundThousandths(static_cast<double>(p.threeMade) / p.threeAttempted * 1000);
    r.twoAttempts48 = per48(twoTried, minutes);
    r.threeAttempts48 = per48(p.threeAttempted, minutes);
    r.offRebounds48 = per48(p.offRebounds, minutes);
    r.defRebounds48 = per48(p.rebounds - p.offRebounds, minutes);
    r.assists48 = per48(p.assists, minutes);
    r.steals48 = per48(p.steals, minutes);
    r.turnovers48 = per48(p.turnovers, minutes);
    r.blocks48 = per48(p.blocks, minutes);
    r.fouls48 = per48(foulCount, minutes);
    return r;
}

}  // namespace

int roundThousandths(double x) { return std::isfinite(x) ? roundRating(x) : 0; }

double usualShotMix(const CPlayer& shooter) {
    const int m = shooter.offMovement;
    const int n = shooter.offPenetration;
    const int o = shooter.offPost;
    return static_cast<double>(m * (m - 5) + n * (n - 5) + o * (o - 5)) / (m + n + o);
}

CPlayerRates computePlayerRates(const CPlayer& p, const CLeagueAverages& averages) {
    CPlayerRates r = commonRates(p, p.minutes, p.fouls - p.turnovers / 10, averages);
    // The share of offensive rebounds that end in a put-back attempt.
    const double q = r.twoAttempts48 / (r.offRebounds48 + r.twoAttempts48) / 2 + 0.25;
    // With 15 two-point attempts, 5 offensive rebounds and 5 fouls drawn, q is 0.625: the 3.125
    // put-backs split 15 to 5, leaving 12.66 attempts and 4.22 fouls.
    const double drawnAndTried = r.foulsDrawn48 + r.twoAttempts48;
    r.netTwoAttempts48 = r.twoAttempts48 - r.offRebounds48 * (r.twoAttempts48 / drawnAndTried) * q;
    r.netFoulsDrawn48 = r.foulsDrawn48 - r.offRebounds48 * (r.foulsDrawn48 / drawnAndTried) * q;
    // Equivalent to put-backs going in at four thirds of twoPct: 15 attempts, 12 of them net, at
    // 500 give (48 - 15) * 500 / 3000 / 12 * 1000, rounded to 458.
    r.firstTwoPct = roundThousandths((4 * r.netTwoAttempts48 - r.twoAttempts48) * r.twoPct / 3000 /
                                     r.netTwoAttempts48 * 1000);
    const double chances = p.fgAttempted + p.ftAttempted + p.turnovers;
    // 1000 chances in 50 games project to 1640 over 82; the 640 missing ones give 32. A full 82
    // games gives 0, raised to the least risk.
    r.injuryRisk = truncToInt(std::clamp((chances / p.games * 82 - chances) / 20, double{kLeastInjuryRisk}, 99.0));
    // This is 20 seconds per minute of his average, so 480 applies up to 24 minutes a game.
    r.stamina = truncToInt(std::max(480.0, static_cast<double>(p.minutes) / p.games / 3 * 60));
    r.usualShotMix = usualShotMix(p);
    return r;
}

CPlayerRates computeTeamRates(const CPlayer& sums, const CLeagueAverages& averages) {
    return commonRates(sums, sums.minutes / 5, sums.fouls, averages);
}

}  // namespace brellion
