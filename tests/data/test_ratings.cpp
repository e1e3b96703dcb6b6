#include "data/ratings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace brellion {
namespace {

// Raw values in the order offense Movement, Penetration, Post, Transition,
// then defense Movement, Penetration, Post, Transition.
std::array<double, 8> rawRatings(const CPlayer& p) {
    return {p.rateOffMovement, p.rateOffPenetration, p.rateOffPost, p.rateOffTransition,
            p.rateDefMovement, p.rateDefPenetration, p.rateDefPost, p.rateDefTransition};
}

std::array<int, 8> ratings(const CPlayer& p) {
    return {p.offMovement, p.offPenetration, p.offPost, p.offTransition,
            p.defMovement, p.defPenetration, p.defPost, p.defTransition};
}

void expectRaw(const CPlayer& p, const std::array<double, 8>& expected) {
    const auto raw = rawRatings(p);
    for (std::size_t i = 0; i < raw.size(); ++i) EXPECT_NEAR(raw[i], expected[i], 1e-12) << "rating " << i;
}

// A starter's season: G 80, Min 2800, 600-1300, 300-400, 80-220 threes, 120 of
// 500 rebounds offensive, 350 Ast, 100 Stl, 180 To, 40 Blk, 220 Pf.
CPlayer starter() {
    CPlayer p;
    p.games = 80;
    p.minutes = 2800;
    p.fgMade = 600;
    p.fgAttempted = 1300;
    p.ftMade = 300;
    p.ftAttempted = 400;
    p.threeMade = 80;
    p.threeAttempted = 220;
    p.offRebounds = 120;
    p.rebounds = 500;
    p.assists = 350;
    p.steals = 100;
    p.turnovers = 180;
    p.blocks = 40;
    p.fouls = 220;
    return p;
}

// The same season in the statistics file's split form.
CPlayer splitForm(CPlayer p) {
    p.fgMade -= p.threeMade;
    p.fgAttempted -= p.threeAttempted;
    p.rebounds -= p.offRebounds;
    return p;
}

TEST(Ratings, AllZeroPlayerWithOneMinute) {
    CPlayer p;
    p.minutes = 1;
    calculateRatings(p);
    expectRaw(p, {5.0, 0.0, 2.25, 0.0, 2.0, 0.0, 0.0, 3.75});
    EXPECT_EQ(ratings(p), (std::array<int, 8>{5, 1, 2, 1, 2, 1, 1, 4}));
}

TEST(Ratings, HandComputedStarterInBothForms) {
    const std::array<double, 8> expected = {5.889285714285714, 6.26015037593985,  5.813784461152883,
                                            5.285714285714286, 5.733837118047644, 4.6195730195730205,
                                            3.7106655527708163, 5.586758563074352};
    CPlayer totals = starter();
    computeRawRatings(totals, 2);
    expectRaw(totals, expected);
    CPlayer split = splitForm(starter());
    computeRawRatings(split, 1);
    expectRaw(split, expected);

    CPlayer rated = starter();
    rated.clutch = 3;
    rated.consistency = 1;
    rated.depthSF = 2;
    rated.teammateSupport = 77;
    calculateRatings(rated);
    EXPECT_EQ(ratings(rated), (std::array<int, 8>{6, 6, 6, 5, 6, 5, 4, 6}));
    EXPECT_EQ(rated.clutch, 3);
    EXPECT_EQ(rated.consistency, 1);
    EXPECT_EQ(rated.depthSF, 2);
    EXPECT_EQ(rated.teammateSupport, 77);
}

TEST(Ratings, RoundRatingRoundsUpOnlyAboveOneHalf) {
    const struct {
        double x;
        int rounded;
    } cases[] = {{2.5, 2}, {2.5001, 3}, {8.7, 9}, {-0.7, 0}, {4.5, 4}, {4.5000001, 5}, {0.4, 0}, {9.6, 10}, {-1.6, -1}};
    for (const auto& c : cases) EXPECT_EQ(roundRating(c.x), c.rounded) << c.x;
}

TEST(Ratings, CalculateClampsToOneToNine) {
    // Offense Movement is (per 48 + FtPct + 10) / 2: steer it through the points per 48.
    const struct {
        int fgMade;
        int fgAttempted;
        int rating;
    } cases[] = {{48, 48, 9}, {0, 48, 1}, {5, 15, 5}};
    for (const auto& c : cases) {
        CPlayer p;
        p.minutes = 48;
        p.fgMade = c.fgMade;
        p.fgAttempted = c.fgAttempted;
        calculateRatings(p);
        EXPECT_EQ(p.offMovement, c.rating) << p.rateOffMovement;
    }
}

TEST(Ratings, NonFiniteRawValueGivesOne) {
    CPlayer p;  // no minutes: every per-48 term is 0 / 0
    p.offMovement = 7;
    calculateRatings(p);
    EXPECT_TRUE(std::isnan(p.rateOffMovement));
    EXPECT_EQ(ratings(p), (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST(Ratings, HalfAssistsAreWholeNumbers) {
    auto withAssists = [](int assists) {
        CPlayer p = starter();
        p.assists = assists;
        computeRawRatings(p, 2);
        return p;
    };
    const CPlayer six = withAssists(6), seven = withAssists(7), eight = withAssists(8);
    EXPECT_DOUBLE_EQ(seven.rateOffPenetration, six.rateOffPenetration);
    EXPECT_DOUBLE_EQ(seven.rateOffTransition, six.rateOffTransition);
    EXPECT_NEAR(eight.rateOffPenetration - seven.rateOffPenetration, 48.0 / 2800, 1e-12);
}

TEST(Ratings, GuardedRatiosCountAsZero) {
    // Only offensive rebounds: ORebRatio 0, so offense Penetration has no rebound term.
    CPlayer offensiveOnly;
    offensiveOnly.minutes = 48;
    offensiveOnly.offRebounds = 6;
    offensiveOnly.rebounds = 6;
    computeRawRatings(offensiveOnly, 2);
    EXPECT_DOUBLE_EQ(offensiveOnly.rateOffPenetration, 0.0);
    EXPECT_DOUBLE_EQ(offensiveOnly.rateDefPost, 4.0);  // 2/3 * 6, nothing subtracted

    // Threes only: Fg2Pct, FtRate and DRebRate are 0 even with free throws.
    CPlayer threesOnly;
    threesOnly.minutes = 48;
    threesOnly.fgMade = 4;
    threesOnly.fgAttempted = 10;
    threesOnly.threeMade = 4;
    threesOnly.threeAttempted = 10;
    threesOnly.ftAttempted = 6;
    threesOnly.ftMade = 3;
    threesOnly.offRebounds = 0;
    threesOnly.rebounds = 3;
    computeRawRatings(threesOnly, 2);
    EXPECT_DOUBLE_EQ(threesOnly.rateDefPost, 1.0);                // DReb / 3, no FtRate
    EXPECT_DOUBLE_EQ(threesOnly.rateDefTransition, (2 + 0.5) * 1.5);  // no FtRate
    EXPECT_DOUBLE_EQ(threesOnly.rateOffPost, (3.0 / 5 * 6 + 1 + 1) * 9 / 8);

    // Security's guard is DReb / 3 + Ast + To, not its own divisor: with DReb -3
    // and one assist the guard is 0 and Security 0 (its divisor would be -2).
    CPlayer damaged;
    damaged.minutes = 48;
    damaged.offRebounds = 3;
    damaged.rebounds = 0;
    damaged.assists = 1;
    computeRawRatings(damaged, 2);
    EXPECT_DOUBLE_EQ(damaged.rateDefPenetration, 0.0);
}

TEST(Ratings, MvpValue) {
    CPlayer p = starter();
    computeMvpValue(p, 2, 0.0, 10.5);
    EXPECT_NEAR(p.mvpValue, 5.250932342821301, 1e-9);
    EXPECT_DOUBLE_EQ(p.production, 0.0);  // only mvpValue changes

    CPlayer split = splitForm(starter());
    computeMvpValue(split, 1, 0.0, 10.5);
    EXPECT_NEAR(split.mvpValue, 5.250932342821301, 1e-9);

    // A league-average player in his minutes scores 0.
    CPlayer average = starter();
    computeProduction(average, 2);
    computeMvpValue(average, 2, 0.0, average.production / average.minutes * 48);
    EXPECT_NEAR(average.mvpValue, 0.0, 1e-9);

    CPlayer overridden = starter();
    computeMvpValue(overridden, 2, -3.25, 10.5);
    EXPECT_DOUBLE_EQ(overridden.mvpValue, -3.25);

    CPlayer noGames = starter();
    noGames.games = 0;
    noGames.mvpValue = 8.0;
    computeMvpValue(noGames, 2, 0.0, 10.5);
    EXPECT_DOUBLE_EQ(noGames.mvpValue, 0.0);
}

// League averages for the support tests (attempts per 48 team-minutes).
constexpr double kFga48 = 82.1, kFta48 = 25.3, kThreeFga48 = 13.7;

CTeamMinutes unchangedMinutes(const CTeamRoster& team) {
    CTeamMinutes minutes{};
    for (int s = 1; s <= kTeamSlots; ++s) minutes[s] = team[s].minutes;
    return minutes;
}

CTeamMinutes editedMinutes() {
    CTeamMinutes minutes;
    minutes.fill(-1);
    return minutes;
}

TEST(TeammateSupport, IndexOfTwoTeammates) {
    CTeamRoster team;
    team[1] = starter();
    team[1].name = "Ann Able";
    team[2] = starter();
    team[2].name = "Bea Bold";
    team[2].minutes = 1400;
    team[2].fgMade = 350;
    updateTeammateSupport(team, editedMinutes(), kFga48, kFta48, kThreeFga48);

    CPlayer second = team[2];
    second.computeBetterValue(2, kFga48, kFta48, kThreeFga48);
    EXPECT_DOUBLE_EQ(team[2].betterValue, second.betterValue);
    // c of slot 1 = betterValue of slot 2 x 5 x its minutes / team minutes.
    const double c = second.betterValue * 5 * 1400 / 4200;
    ASSERT_GT(c, -9.9);
    ASSERT_LT(c, 9.9);
    EXPECT_EQ(team[1].teammateSupport, static_cast<int>((c + 9.9) * 10 / 2));
    // The empty slots have no minutes: 0 / 0 counts as -9.9.
    EXPECT_EQ(team[3].teammateSupport, 0);
}

TEST(TeammateSupport, IndexBounds) {
    // A teammate who makes every shot, and one who makes none.
    const struct {
        int teammateFgMade;
        int index;
    } cases[] = {{1300, 99}, {0, 0}};
    for (const auto& c : cases) {
        CTeamRoster team;
        team[1] = starter();
        team[1].name = "Ann Able";
        team[2] = starter();
        team[2].name = "Bea Bold";
        team[2].fgMade = c.teammateFgMade;
        team[2].threeMade = 0;
        team[2].threeAttempted = 0;
        updateTeammateSupport(team, editedMinutes(), kFga48, kFta48, kThreeFga48);
        EXPECT_EQ(team[1].teammateSupport, c.index);
    }

    // Alone on his team: no teammate value at all, c = 0.
    CTeamRoster alone;
    alone[1] = starter();
    alone[1].name = "Ann Able";
    updateTeammateSupport(alone, editedMinutes(), kFga48, kFta48, kThreeFga48);
    EXPECT_EQ(alone[1].teammateSupport, 49);
}

TEST(TeammateSupport, KeptWhereMinutesWereNotEdited) {
    CTeamRoster team;
    team[1] = starter();
    team[1].name = "Ann Able";
    team[1].teammateSupport = 12;
    team[2] = starter();
    team[2].name = "Bea Bold";
    team[2].teammateSupport = 34;
    CTeamMinutes atOpen = unchangedMinutes(team);
    team[2].minutes = 1000;  // only slot 2 was edited; slot 1's teammates changed
    updateTeammateSupport(team, atOpen, kFga48, kFta48, kThreeFga48);
    EXPECT_EQ(team[1].teammateSupport, 12);
    EXPECT_NE(team[2].teammateSupport, 34);
}

TEST(TeammateSupport, TeamWithoutMinutesIsLeftAlone) {
    CTeamRoster team;
    team[1].name = "Ann Able";
    team[1].teammateSupport = 12;
    updateTeammateSupport(team, editedMinutes(), kFga48, kFta48, kThreeFga48);
    EXPECT_EQ(team[1].teammateSupport, 12);
}

}  // namespace
}  // namespace brellion
