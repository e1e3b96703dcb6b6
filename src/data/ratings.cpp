/*
 * Computes ratings and value figures from players' counts and stores them in the CPlayer objects
 * passed in. calculateRatings has computeRawRatings split the counts, form guarded ratios and
 * store eight unrounded ratings, then rounds and clamps these into 1..9. computeMvpValue turns
 * production relative to the league's average into a value around 0. updateTeammateSupport rates a
 * slot by what the others contribute in the minutes shared with it.
 */
#include "data/ratings.h"

#include <cmath>

namespace brellion {

namespace {

// The counts of one player with two-pointers and defensive rebounds apart,
// whichever form the record holds.
struct CSplitCounts {
    // splitCounts fills these by position, so their order must match its list.
    double fg2m, fg2a, threeM, threeA, ftm, fta, oreb, dreb, ast, stl, to, blk, pf, min;
    double halfAst;  // assists / 2 in integers: 7 gives 3
};

// In mode 2 field goals include threes and rebounds include offensive ones: 8 made with 3 threes
// give 5 two-pointers, 10 rebounds with 4 offensive give 6 defensive. Other modes take both as
// already apart.
CSplitCounts splitCounts(const CPlayer& p, int mode) {
    const bool totals = mode == 2;
    return {static_cast<double>(totals ? p.fgMade - p.threeMade : p.fgMade),
            static_cast<double>(totals ? p.fgAttempted - p.threeAttempted : p.fgAttempted),
            static_cast<double>(p.threeMade),
            static_cast<double>(p.threeAttempted),
            static_cast<double>(p.ftMade),
            static_cast<double>(p.ftAttempted),
            static_cast<double>(p.offRebounds),
            static_cast<double>(totals ? p.rebounds - p.offRebounds : p.rebounds),
            static_cast<double>(p.assists),
            static_cast<double>(p.steals),
            static_cast<double>(p.turnovers),
            static_cast<double>(p.blocks),
            static_cast<double>(p.fouls),
            static_cast<double>(p.minutes),
            static_cast<double>(p.assists / 2)};
}

// A ratio whose divisor failed its guard counts as 0.
double ratio(double numerator, double divisor, bool guard) { return guard ? numerator / divisor : 0.0; }

struct CRatios {
    double ftPct, fg2Pct, orebRatio, ftRate, drebRate, stlShare, stlPerFoul, blkPerFoul, security;
};

CRatios ratios(const CSplitCounts& c) {
    return {ratio(c.ftm, c.fta, c.fta != 0),
            ratio(c.fg2m, c.fg2a, c.fg2a != 0),
            ratio(c.oreb, c.dreb, c.dreb > 0),
            ratio(c.fta, c.fg2a, c.fg2a > 0),
            ratio(c.dreb, c.fg2a, c.fg2a > 0),
            ratio(c.stl, c.stl + c.blk, c.stl + c.blk > 0),
            ratio(c.stl, c.pf, c.pf > 0),
            ratio(c.blk, c.pf, c.pf > 0),
            ratio(c.dreb + c.ast, c.dreb + c.ast + c.to, c.dreb / 3 + c.ast + c.to > 0)};
}

int clampedRating(double raw) {
    // Zero minutes make the per-48 terms infinite or NaN; such a rating becomes 1, even for plus
    // infinity.
    if (!std::isfinite(raw)) return 1;
    const int rounded = roundRating(raw);
    return rounded > 9 ? 9 : rounded < 1 ? 1 : rounded;
}

}  // namespace

void computeRawRatings(CPlayer& player, int mode) {
    const CSplitCounts c = splitCounts(player, mode);
    const CRatios r = ratios(c);
    // 6 steals in 24 minutes give 12.
    auto per48 = [&c](double q) { return q / c.min * 48; };

    // Misses count against the player. With 5 of 10 twos, 2 of 5 threes, 3 of 4 free throws and 1
    // offensive rebound in 48 minutes: (10 + 6 - 4 - 1 - 5 - 3 + 0.75 + 10) / 2 = 6.875, which
    // rounds to 7.
    player.rateOffMovement =
        (per48(2 * c.fg2m + 3 * c.threeM - c.fta - c.oreb - (c.fg2a - c.fg2m) - (c.threeA - c.threeM)) +
         r.ftPct + 10) / 2;
    player.rateOffPenetration = per48(c.halfAst + (c.fg2m + c.fta) / 6) + 2 * r.orebRatio;
    // The fractions are written 4.0 / 5 because 4 / 5 in integers is 0. The closing * 9 / 8 starts
    // from a double, so it keeps its fraction.
    player.rateOffPost =
        (per48((4.0 / 5 * c.oreb + c.dreb / 3) * r.fg2Pct + 3.0 / 5 * c.fta - 4.0 / 5 * c.to) +
         (1 - r.orebRatio) + 1) * 9 / 8;
    player.rateOffTransition = per48(c.fta / 2 + c.oreb / 2 + c.halfAst - c.dreb / 3);
    // The last term is ten times all rebounds per minute, not per 48.
    player.rateDefMovement = per48(c.stl + c.blk / 4 - c.pf / 4) + 2 * r.ftRate + r.stlShare +
                             2 * (1 - r.orebRatio) + r.blkPerFoul + 10 * (c.dreb + c.oreb) / c.min;
    player.rateDefPenetration =
        (per48(c.stl - c.pf / 4) + r.ftRate + r.stlShare + r.drebRate + r.stlPerFoul + r.security) * 4 / 3;
    player.rateDefPost = per48(2.0 / 3 * c.oreb + c.dreb / 3 + c.blk - c.pf / 4) + 2 * r.ftRate - r.orebRatio;
    player.rateDefTransition =
        (per48(c.stl - c.pf / 4) + r.ftRate + 2 * (1 - r.orebRatio) + r.stlShare + 0.5) * 1.5;
}

int roundRating(double x) {
    // Far outside 1..9 the exact value no longer matters; keep the cast defined.
    if (!(x > -1e9)) return -1000000000;
    if (x > 1e9) return 1000000000;
    const double t = std::trunc(x);
    // An exact half goes down: 6.5 gives 6, while 6.6 gives trunc(7.6) = 7. Negative values just
    // lose their fraction.
    return static_cast<int>(x - t > 0.5 ? std::trunc(x + 1) : t);
}

void calculateRatings(CPlayer& player) {
    computeRawRatings(player, 2);
    player.offMovement = clampedRating(player.rateOffMovement);
    player.defMovement = clampedRating(player.rateDefMovement);
    player.offPenetration = clampedRating(player.rateOffPenetration);
    player.defPenetration = clampedRating(player.rateDefPenetration);
    player.offPost = clampedRating(player.rateOffPost);
    player.defPost = clampedRating(player.rateDefPost);
    player.offTransition = clampedRating(player.rateOffTransition);
    player.defTransition = clampedRating(player.rateDefTransition);
}

void computeProduction(CPlayer& player, int mode) { player.production = player.productionValue(mode); }

void computeMvpValue(CPlayer& player, int mode, double override, double lgProduction48) {
    // A nonzero override replaces the calculation; 0 means there is none.
    if (override != 0) {
        player.mvpValue = override;
        return;
    }
    const double g = player.games;
    if (g == 0) {
        player.mvpValue = 0.0;
        return;
    }
    // Works on a copy so that the player's own production field stays as it was.
    CPlayer rated = player;
    computeProduction(rated, mode);
    // Production per game above what the league's average gives in the same minutes. For 300 in 10
    // games and 240 minutes at a league figure of 48, d = 30 - 24 = 6, p is about 0.681 and the
    // value about 6.81 - 5 = 1.81. With d = 0 the value is 0.
    const double d = rated.production / g - (lgProduction48 / 48) * (player.minutes / g);
    const double x13 = std::pow(100 + d, 13);
    const double p = x13 / (x13 + std::pow(100.0, 13));
    player.mvpValue = g * p - g / 2;
}

void updateTeammateSupport(CTeamRoster& team, const CTeamMinutes& minutesAtOpen, double lgFga48,
                           double lgFta48, double lgThreeFga48) {
    double teamMin = 0.0;
    // This pass must finish before the next one, which reads the betterValue of every teammate.
    // Empty slots get 0 and so add nothing.
    for (int s = 1; s <= kTeamSlots; ++s) {
        CPlayer& player = team[s];
        if (player.isEmpty()) {
            player.betterValue = 0.0;
            continue;
        }
        player.computeBetterValue(2, lgFga48, lgFta48, lgThreeFga48);
        teamMin += player.minutes;
    }
    // Every shared-minutes share would divide by zero: nothing sensible to compute.
    if (teamMin <= 0) return;

    for (int i = 1; i <= kTeamSlots; ++i) {
        const double minI = team[i].minutes;
        double sum = 0.0;
        for (int j = 1; j <= kTeamSlots; ++j) {
            if (j == i) continue;
            // With 2400 team minutes, a teammate with 480 and a betterValue of 2 adds 2 * 5 * 480
            // / 2400 = 2 to the result, whatever minI is, since it cancels in the division below.
            const double shared = 5 * minI * team[j].minutes / teamMin;
            sum += team[j].betterValue * shared;
        }
        double c = sum / minI;
        if (c > 9.9) c = 9.9;
        // The negated test also catches the NaN of 0 / 0 for a slot without minutes, which becomes
        // -9.9.
        if (!(c >= -9.9)) c = -9.9;
        // Slots whose minutes have not changed since opening keep their stored value.
        if (team[i].minutes != minutesAtOpen[i]) team[i].teammateSupport = encodeTeammateSupport(c);
    }
}

}  // namespace brellion
