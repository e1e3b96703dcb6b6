/*
 * Checks how a player's season counts become per-48-minute rates, percentages in thousandths,
 * injury risk and stamina, against values worked out by hand. The rate tests start from the same
 * forward and league averages, change only the counts they are about, and pass them to
 * computePlayerRates or, for a team's sums, computeTeamRates. The rounding to whole thousandths is
 * checked alone first.
 */
#include "engine/GameContext.h"
#include "engine/PlayerRates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace brellion {
namespace {

CLeagueAverages averages() {
    CLeagueAverages lg;
    lg.lgPf48 = 20;
    lg.lgTo48 = 14;
    lg.lgFta48 = 25;
    return lg;
}

// 60 games, 1800 minutes: every per-48 rate is the count / 37.5.
CPlayer forward() {
    CPlayer p;
    p.games = 60;
    p.minutes = 1800;
    p.fgMade = 480;
    // Field goals include the threes, so the two-point shots are 480 - 80 = 400 made of 1000 - 220
    // = 780.
    p.fgAttempted = 1000;
    p.ftMade = 200;
    p.ftAttempted = 250;
    p.threeMade = 80;
    p.threeAttempted = 220;
    p.offRebounds = 96;
    p.rebounds = 400;
    p.assists = 240;
    p.steals = 80;
    p.turnovers = 150;
    p.blocks = 48;
    p.fouls = 200;
    return p;
}

TEST(RoundThousandths, TruncatesAndRoundsUpOnlyAboveOneHalf) {
    // Exactly one half stays down, so 479.5 gives 479. -0.7 truncates to 0, and NaN has to give 0
    // because converting it to int is undefined.
    const struct {
        double value;
        int rounded;
    } cases[] = {{512.82, 513}, {479.5, 479}, {479.5000001, 480}, {479.4, 479}, {0.6, 1}, {-0.7, 0},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(roundThousandths(c.value), c.rounded) << c.value;
}

TEST(PlayerRates, EveryRateOfAForward) {
    const CPlayerRates r = computePlayerRates(forward(), averages());
    EXPECT_DOUBLE_EQ(r.minutesPerGame, 30.0);
    EXPECT_EQ(r.twoPct, 513);  // 400 / 780 = 512.82
    EXPECT_EQ(r.ftPct, 800);
    EXPECT_NEAR(r.foulsDrawn48, 4.96, 1e-12);  // 250 x (20 - 1.4) / 25 per 48
    EXPECT_EQ(r.threePct, 364);                 // 363.64
    EXPECT_NEAR(r.twoAttempts48, 20.8, 1e-12);
    EXPECT_NEAR(r.threeAttempts48, 5.866666666666666, 1e-12);
    EXPECT_NEAR(r.offRebounds48, 2.56, 1e-12);
    EXPECT_NEAR(r.defRebounds48, 8.106666666666667, 1e-12);
    EXPECT_NEAR(r.assists48, 6.4, 1e-12);
    EXPECT_NEAR(r.steals48, 2.1333333333333333, 1e-12);
    EXPECT_NEAR(r.turnovers48, 4.0, 1e-12);
    EXPECT_NEAR(r.blocks48, 1.28, 1e-12);
    EXPECT_NEAR(r.fouls48, 4.933333333333334, 1e-12);  // (200 - 150 div 10) per 48
    // Both net rates are the gross ones times the same factor, about 0.931: 20.8 becomes 19.36 and
    // 4.96 becomes 4.62.
    EXPECT_NEAR(r.netTwoAttempts48, 19.36295413936867, 1e-12);
    EXPECT_NEAR(r.netFoulsDrawn48, 4.617319833234069, 1e-12);
    EXPECT_EQ(r.firstTwoPct, 500);  // 500.309
    EXPECT_EQ(r.injuryRisk, 25);     // (1400 / 60 x 82 - 1400) / 20 = 25.67
    EXPECT_EQ(r.stamina, 600);
}

TEST(PlayerRates, InjuryRiskAndStaminaLimits) {
    const struct {
        int games;
        int minutes;
        int injuryRisk;
        int stamina;
    } cases[] = {
        {82, 2460, 1, 600},  // every game played: no risk beyond the least; 30 minutes a game
        {60, 1800, 25, 600},
        {5, 150, 99, 600},   // a few games: the risk is capped
        {80, 800, 1, 480},   // 10 minutes a game rest like 24
    };
    for (const auto& c : cases) {
        CPlayer p = forward();
        // The other counts stay the forward's, so 80 games give (1400 / 80 x 82 - 1400) / 20 =
        // 1.75, cut to 1. Stamina is 20 for each minute a game: 20 x 30 = 600, and 20 x 24 = 480
        // for the 10-minute player.
        p.games = c.games;
        p.minutes = c.minutes;
        const CPlayerRates r = computePlayerRates(p, averages());
        EXPECT_EQ(r.injuryRisk, c.injuryRisk) << c.games << " games";
        EXPECT_EQ(r.stamina, c.stamina) << c.games << " games";
    }
}

TEST(PlayerRates, NoAttemptsGiveZeroPercentages) {
    CPlayer p = forward();
    p.fgMade = p.fgAttempted = p.threeMade = p.threeAttempted = 0;
    p.ftMade = p.ftAttempted = 0;
    const CPlayerRates r = computePlayerRates(p, averages());
    EXPECT_EQ(r.twoPct, 0);
    EXPECT_EQ(r.threePct, 0);
    EXPECT_EQ(r.ftPct, 0);
    EXPECT_EQ(r.firstTwoPct, 0);
}

TEST(PlayerRates, TeamRatesUseTeamMinutesAndEveryFoul) {
    CPlayer sums = forward();
    sums.minutes = 9003;  // the team's minutes are 1800 (integer division)
    const CPlayerRates r = computeTeamRates(sums, averages());
    // Without the integer division the minutes would be 1800.6 and this rate about 20.79, far
    // outside the tolerance.
    EXPECT_NEAR(r.twoAttempts48, 20.8, 1e-12);
    EXPECT_NEAR(r.fouls48, 200 / 37.5, 1e-12);
    EXPECT_EQ(r.netTwoAttempts48, 0.0);  // not computed for a team
    EXPECT_EQ(r.stamina, 0);
}

}  // namespace
}  // namespace brellion
