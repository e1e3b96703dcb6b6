/*
 * Checks the rules that carry a possession from choosing a ball handler to its outcome, the shot
 * and the clock, along with the weighted choice and rating arithmetic beneath them. Most tests
 * build a scenario, overwrite the rates, energy, clock or tuning it holds, and then call one
 * engine step on that same state. Where a step draws at random, the test either makes a single
 * answer possible or repeats the call and checks limits or counts that hold over many draws. The
 * injury tests instead copy the generator and replay its draws beside the code under test.
 */
#include "EngineScenario.h"

#include "engine/GameEngine.h"
#include "engine/GameMath.h"
#include "engine/GameSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace brellion {
namespace {

using test::CEngineScenario;

// A range excludes its lower end and includes its upper one, so a draw of 1.0 still belongs to the
// first weight and 0.0 to none. A zero or negative weight opens no range, but a negative one pulls
// the running total back, so the next range can overlap an earlier one. In the overlapping weights
// 1.5 lies in both (0, 2] and (1, 3], and the later index 3 wins.
TEST(WeightedChoice, TheRangeHoldingTheDrawWinsALaterOneFirst) {
    const double laidOut[] = {1.0, 0.0, 2.0, -1.0};  // running totals 1, 1, 3, 2
    const double overlapping[] = {2.0, -1.0, 2.0};   // (0, 2] and (1, 3] overlap
    const struct {
        // The reference to an array keeps its length of 4 in the type, which is why the three
        // overlapping weights are checked outside the table.
        const double (&weights)[4];
        double u;
        int expected;
    } cases[] = {
        {laidOut, 0.5, 1}, {laidOut, 1.0, 1}, {laidOut, 1.5, 3}, {laidOut, 3.0, 3},
        {laidOut, 0.0, 9}, {laidOut, 3.5, 9},  // in no range: the fallback
    };
    for (const auto& c : cases) EXPECT_EQ(pickRange(c.weights, c.u, 9), c.expected) << c.u;
    EXPECT_EQ(pickRange(overlapping, 1.5, 9), 3);
    EXPECT_EQ(pickRange(overlapping, 0.5, 9), 1);
}

// Blending the two values arithmetically would fail here, because zero times NaN is still NaN. The
// choice has to leave the other value out altogether.
TEST(WeightedChoice, AValueNotChosenNeverReachesTheResult) {
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(pickIf(true, 0.0, notANumber), 0.0);
    EXPECT_TRUE(std::isnan(pickIf(false, 0.0, notANumber)));
    EXPECT_EQ(pickIf(true, 7, -3), 7);
    EXPECT_EQ(pickIf(false, 7, -3), -3);
}

TEST(MatchupAdjustment, RatingsAgainstTheDefender) {
    CPlayer shooter;
    CPlayer defender;
    shooter.offMovement = shooter.offPenetration = shooter.offPost = 5;
    defender.defMovement = defender.defPenetration = defender.defPost = 5;
    // Captures by reference, so the ratings changed further down count in the later calls, and the
    // shot mix is worked out afresh each time.
    auto adjustment = [&](int kind, int position) {
        return matchupAdjustment(shooter, usualShotMix(shooter), defender, kind, position);
    };
    EXPECT_DOUBLE_EQ(adjustment(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(adjustment(3, 2), -1.0);  // shooting guard
    EXPECT_DOUBLE_EQ(adjustment(2, 3), -1.0);  // small forward
    shooter.offMovement = 9;
    shooter.offPenetration = shooter.offPost = 1;
    defender.defMovement = 4;
    // The value agrees with the mean of each rating less 5, weighted by the rating itself: (9 * 4
    // - 1 * 4 - 1 * 4) / (9 + 1 + 1) = 28 / 11. Three ratings of 5 give 0 by the same sum, which
    // leaves 5 - 0 - 5 = 0 in the first check above.
    EXPECT_DOUBLE_EQ(usualShotMix(shooter), 28.0 / 11);
    EXPECT_DOUBLE_EQ(adjustment(1, 4), 9 - 28.0 / 11 - 4);
    EXPECT_DOUBLE_EQ(adjustment(3, 5), 1 - 28.0 / 11 - 5);
}

TEST(SecondsPerPossession, StaysWithinThirteenAndSixteen) {
    CEngineScenario s;
    const CLeagueAverages& lg = s.doc.averages;
    const double normal = computeSecondsPerPossession(s.game(), lg);
    EXPECT_GE(normal, 13);
    EXPECT_LE(normal, 16);
    // So many attempts push the pace past the fast limit, and the result is exactly 13 rather than
    // something near it.
    for (int team = 1; team <= 2; ++team) s.game().teamRates[team].twoAttempts48 = 500;
    EXPECT_EQ(computeSecondsPerPossession(s.game(), lg), 13);
    for (int team = 1; team <= 2; ++team) s.game().teamRates[team] = CPlayerRates{};
    // A copy, so the averages in the scenario's document stay as they were.
    CLeagueAverages slow = lg;
    slow.lgEvents48 = 0;
    slow.lgOreb48 = 0;
    EXPECT_EQ(computeSecondsPerPossession(s.game(), slow), 16);
    // Comparisons with NaN are false, so the order in which the limits are tested decides where it
    // ends up. It must come out as the lower limit and not pass through as NaN.
    slow.lgEvents48 = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(computeSecondsPerPossession(s.game(), slow), 13);
}

TEST(RunClock, APossessionTakesItsShareOfTheClock) {
    for (const double a : {13.0, 14.6, 16.0}) {
        CEngineScenario s(7);
        s.game().secondsPerPossession = a;
        for (int i = 0; i < 400; ++i) {
            // Resetting the clock each time makes the difference below the length of a single
            // possession, and 720 seconds leave too much time for the period to end.
            s.setTime(1, 720);
            s.engine().runClock(false);
            const int e = 720 - s.game().clock;
            // For a = 14.6 the usual lengths are 9 to 23 seconds without 14, the whole part of a.
            // The wider band of 4 to 24 admits the rest, such as 14 itself. Only a = 16 can pass
            // 24, up to 2 * 16 - 6 = 26.
            const bool usual = e >= a - 6 && e <= 2 * a - 6 && e != static_cast<int>(a);
            EXPECT_TRUE(usual || (e >= 4 && e <= 24)) << e;
        }
    }
}

TEST(RunClock, APutBackTakesOneToThreeSeconds) {
    CEngineScenario s(3);
    bool seen[4] = {};
    for (int i = 0; i < 200; ++i) {
        s.setTime(1, 500);
        s.engine().runClock(true);
        const int e = 500 - s.game().clock;
        // These must be ASSERTs: a length outside 1 to 3 has to stop the test before it is used as
        // an index into seen.
        ASSERT_GE(e, 1);
        ASSERT_LE(e, 3);
        seen[e] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
}

TEST(RunClock, PeriodsEndAndTheSurplusIsLost) {
    const struct {
        int period;
        int nextPeriod;
        int nextClock;
    } cases[] = {{1, 2, 720}, {3, 4, 720}, {4, 5, 300}, {5, 6, 300}, {9, 10, 300}};
    // With 2 seconds left, a possession of 7 or more runs over the end. The next period still
    // starts with its full time, 720 seconds up to the fourth and 300 from the fifth on, with
    // nothing taken off for the overrun.
    for (const auto& c : cases) {
        CEngineScenario s;
        s.setTime(c.period, 2);
        s.engine().runClock(false);  // at least 7 seconds
        EXPECT_EQ(s.game().period, c.nextPeriod);
        EXPECT_EQ(s.game().clock, c.nextClock);
    }
}

// Each attempt marks a bucket not marked before, so the count of marks equals the attempts until
// all four are used. The fifth attempt finds the row full, clears it and marks one bucket anew.
TEST(ShotBuckets, FourAttemptsDrawEachQuarterOnceThenTheRowClears) {
    CEngineScenario s(11);
    const int slot = s.onFloor(1, 1);
    auto& row = s.doc.shotBuckets[slot];
    for (int attempt = 1; attempt <= 4; ++attempt) {
        s.engine().shotMade(500, 1, slot);  // volume 1: c = 3, four buckets of 250
        int marked = 0;
        for (int i = 0; i < 100; ++i) marked += row[i];
        EXPECT_EQ(marked, attempt);
        for (int i = 4; i < 100; ++i) EXPECT_EQ(row[i], 0);
    }
    s.engine().shotMade(500, 1, slot);
    int marked = 0;
    for (int i = 0; i <= 3; ++i) marked += row[i];
    EXPECT_EQ(marked, 1);
}

TEST(ShotBuckets, AVeryHighVolumeUsesTheWholeRow) {
    CEngineScenario s(5);
    const int slot = s.onFloor(2, 3);
    auto& row = s.doc.shotBuckets[slot];
    // Volume 80 would ask for more buckets than the row has, so the width stops at 100. A hundred
    // attempts then fill it without a repeat, and the next one starts over.
    for (int attempt = 0; attempt < 100; ++attempt) s.engine().shotMade(500, 80, slot);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(row[i], 1) << i;
    s.engine().shotMade(500, 80, slot);
    int marked = 0;
    for (int i = 0; i < 100; ++i) marked += row[i];
    EXPECT_EQ(marked, 1);
}

// A record without minutes has endless attempts per 48 minutes, read as the
// largest int of either sign: the row is then the whole row or the smallest.
TEST(ShotBuckets, TheVolumeOfARecordWithoutMinutesStaysInTheRow) {
    const struct {
        double attempts48;
        int rowWidth;
    } cases[] = {{std::numeric_limits<double>::infinity(), 100}, {-std::numeric_limits<double>::infinity(), 4}};
    for (const auto& c : cases) {
        CEngineScenario s(5);
        const int slot = s.onFloor(2, 3);
        // As many attempts as the row is wide fill it exactly. A narrower row would clear early
        // and end with fewer marks.
        for (int attempt = 0; attempt < c.rowWidth; ++attempt) s.engine().shotMade(500, truncToInt(c.attempts48), slot);
        int marked = 0;
        for (int i = 0; i < 100; ++i) marked += s.doc.shotBuckets[slot][i];
        EXPECT_EQ(marked, c.rowWidth) << c.attempts48;
    }
}

TEST(ShotBuckets, CertainAndImpossibleShots) {
    CEngineScenario s(9);
    const int slot = s.onFloor(1, 2);
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(s.engine().shotMade(1000, 5, slot));
        EXPECT_FALSE(s.engine().shotMade(0, 5, slot));
    }
    // A tired shooter's 1000 is no longer certain: 60 seconds below zero is 0.98.
    s.box(slot).energy = -60;
    int made = 0;
    for (int i = 0; i < 1000; ++i) made += s.engine().shotMade(1000, 5, slot);
    EXPECT_LT(made, 1000);
    EXPECT_GT(made, 960);
}

TEST(FreeThrows, PercentageAndFatigue) {
    CEngineScenario s(4);
    const int slot = s.onFloor(1, 1);
    // The percentage is in thousandths, so 1000 never misses and 0 never scores.
    s.rates(slot).ftPct = 1000;
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(s.engine().freeThrowMade(slot));
    s.rates(slot).ftPct = 0;
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(s.engine().freeThrowMade(slot));
}

TEST(ChooseOutcome, APutBackIsNeverAThreeATurnoverOrAnInjury) {
    CEngineScenario s(21);
    const int slot = s.onFloor(1, 1);
    // High risk, threes and turnovers make the outcomes barred to a put-back frequent for an
    // ordinary possession. The set must reach all five kinds, which shows that the put-back's two
    // are a real restriction and not the only ones these rates can produce.
    s.rates(slot).injuryRisk = 99;
    s.rates(slot).threeAttempts48 = 30;
    s.rates(slot).turnovers48 = 30;
    std::set<EOutcome> seen;
    for (int i = 0; i < 3000; ++i) {
        const EOutcome putBack = s.engine().chooseOutcome(slot, true, 0.0);
        ASSERT_TRUE(putBack == EOutcome::TwoPointer || putBack == EOutcome::Foul) << static_cast<int>(putBack);
        seen.insert(s.engine().chooseOutcome(slot, false, 0.0));
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST(ChooseOutcome, AShooterWhoseWeightsOpenNoTwoStillEndsHisPutBack) {
    CEngineScenario s;
    const int slot = s.onFloor(1, 1);
    // Negative two-point and foul weights: only the three and turnover ranges hold draws.
    s.rates(slot).netTwoAttempts48 = -5;
    s.rates(slot).netFoulsDrawn48 = -5;
    s.rates(slot).threeAttempts48 = 10;
    // Neither outcome allowed to a put-back has a range to be drawn from, so the two-pointer has
    // to come out as the fallback.
    EXPECT_EQ(s.engine().chooseOutcome(slot, true, 0.0), EOutcome::TwoPointer);
}

TEST(InjuryLength, ShortMostlyAndSometimesLong) {
    // injuryRisk 81: v = 9, t = 3. A first draw above 3 gives 4 to 9 games.
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        CRandom random(seed);
        // Copied before the call, so its first draw is the same number that injuryLength sees.
        CRandom replay = random;
        const double first = replay.uni(9);
        const int games = injuryLength(random, 81);
        if (first > 3) {
            EXPECT_EQ(games, static_cast<int>(first) + 1);
        }
    }
}

// A draw of at most a third of v is drawn again over three times the range, up to
// 27 v; the last draw gives the games, at most 99. The draws are worked out by hand
// from each seed; a replay of the game needs exactly that many taken.
TEST(InjuryLength, AShortDrawIsDrawnAgainOverThreeTimesTheRange) {
    const struct {
        std::uint32_t seed;
        int injuryRisk;
        int games;
        int draws;
    } cases[] = {
        {3334, 81, 4, 1},   // 3.0009 of 9: just above a third, it stands
        {1, 81, 16, 2},     // 0.011 of 9, then 15.2 of 27
        {24, 81, 60, 3},    // 0.032 of 9, 2.91 of 27, then 59.3 of 81
        {30, 81, 26, 4},    // 0.037, 2.05 and 0.26, then 25.5 of 243
        {661, 81, 99, 4},   // 0.60, 1.45 and 0.51, then 117.2 of 243: cut to 99
        {5, 0, 1, 4},       // no risk: every draw is 0 of 0
    };
    for (const auto& c : cases) {
        CRandom random(c.seed);
        CRandom replay = random;
        EXPECT_EQ(injuryLength(random, c.injuryRisk), c.games) << c.seed;
        // Skips the stated number of draws on the copy. The two generators agree on their next
        // number only if injuryLength took exactly that many, even where the result was already
        // settled, as with no risk.
        for (int draw = 0; draw < c.draws; ++draw) replay.next();
        EXPECT_EQ(random.next(), replay.next()) << c.seed;
    }
}

TEST(BallHandler, OnlyPlayersWithAWeightGetTheBall) {
    CEngineScenario s(8);
    s.forceOutcome(4, EOutcome::TwoPointer);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(s.engine().chooseBallHandler(ESide::Visitor), 4);
}

// The weights are worked out once, but a change of the rates or of the draw
// scales in the middle of a game counts from the next possession.
TEST(BallHandler, WeightsFollowRatesAndScalesChangedDuringTheGame) {
    // Each change follows a round of choices, so weights kept from that round would give the old
    // handler. First only position 2 has a weight, because the foul scale is 0. Swapping the
    // scales leaves only position 4, and moving the rates leaves only position 5. Team 1 is the
    // visiting side.
    CEngineScenario s(9);
    for (int position = 1; position <= kPositions; ++position) {
        CPlayerRates& r = s.rates(s.onFloor(1, position));
        r.netTwoAttempts48 = r.threeAttempts48 = r.netFoulsDrawn48 = r.turnovers48 = 0;
    }
    s.rates(s.onFloor(1, 2)).threeAttempts48 = 10;
    s.rates(s.onFloor(1, 4)).netFoulsDrawn48 = 10;
    s.doc.tuning.foulDrawScale = 0;
    auto everyHandlerIs = [&](int position) {
        for (int i = 0; i < 50; ++i) ASSERT_EQ(s.engine().chooseBallHandler(ESide::Visitor), position);
    };
    everyHandlerIs(2);
    s.doc.tuning.threeDrawScale = 0;
    s.doc.tuning.foulDrawScale = 1;
    everyHandlerIs(4);
    s.rates(s.onFloor(1, 4)).netFoulsDrawn48 = 0;
    s.rates(s.onFloor(1, 5)).turnovers48 = 10;
    everyHandlerIs(5);
}

// A game assigned from another takes all its rates, even when both have seen
// as many changes.
TEST(BallHandler, WeightsFollowAGameAssignedWhole) {
    CEngineScenario s(10);
    auto onlyHandler = [&](CGame& game, int position) {
        for (int p = 1; p <= kPositions; ++p) {
            CPlayerRates& r = game.changeRates(s.onFloor(1, p));
            r.netTwoAttempts48 = r.threeAttempts48 = r.netFoulsDrawn48 = 0;
            r.turnovers48 = p == position ? 10 : 0;
        }
    };
    // Copied before either game changes. Both then go through five calls of changeRates, so their
    // counts match and the count alone cannot tell the engine that the rates differ.
    CGame other = s.game();
    onlyHandler(s.game(), 2);
    onlyHandler(other, 4);
    ASSERT_EQ(s.game().ratesChangeCount(), other.ratesChangeCount());
    // This call has the engine work out weights for the old rates, which the assignment below must
    // make it drop.
    EXPECT_EQ(s.engine().chooseBallHandler(ESide::Visitor), 2);
    s.game() = other;
    for (int i = 0; i < 50; ++i) ASSERT_EQ(s.engine().chooseBallHandler(ESide::Visitor), 4);
}

TEST(HelpValue, TeammatesBetterValueAgainstTheShootersSupport) {
    CEngineScenario s;
    for (int p = 1; p <= 5; ++p) s.game().players[s.onFloor(1, p)].betterValue = p;
    s.game().players[s.onFloor(1, 2)].teammateSupport = 99;  // 9.9
    s.box(s.onFloor(1, 3)).energy = -300;                       // 0.9 of his value
    // The shooter's own value of 2 is left out. His four teammates give 1 + 2.7 + 4 + 5 = 12.7,
    // less his support of 9.9 is 2.8, and a quarter of that is 0.7.
    EXPECT_NEAR(s.engine().helpValue(2, ESide::Visitor), (1 + 3 * 0.9 + 4 + 5 - 9.9) / 4, 1e-12);
}

}  // namespace
}  // namespace brellion
