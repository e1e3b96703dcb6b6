/*
 * Checks the player record and the values computed from its season totals. Statistics come in two
 * forms, chosen by a number: 2 means field goals include threes and rebounds include offensive
 * ones, 1 means those parts are already taken out. Expected values are worked out step by step in
 * the tests from one shared player, so a change to a formula must be repeated here.
 */
#include "data/Player.h"
#include "data/ratings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brellion {
namespace {

TEST(Player, DefaultsAreThoseOfAnEmptySlot) {
    CPlayer player;
    EXPECT_EQ(player.position, "PG");
    EXPECT_EQ(player.slot, 1);
    EXPECT_EQ(player.active, 1);
    for (int rating : {player.offMovement, player.defMovement, player.offPenetration, player.defPenetration,
                       player.offPost, player.defPost, player.offTransition, player.defTransition, player.clutch,
                       player.consistency})
        EXPECT_EQ(rating, 1);
    // The sum stands for five separate checks; it relies on none of these fields being negative.
    EXPECT_EQ(player.games + player.minutes + player.depthPG + player.depthC + player.teammateSupport, 0);
    EXPECT_TRUE(player.name.empty() && player.lastName.empty() && player.team.empty());
    EXPECT_EQ(player.trueRating, 0.0);
}

TEST(Player, CopiesAreIndependent) {
    CPlayer original;
    original.name = "Ray Hollis";
    original.position = " C";
    CPlayer copy = original;
    copy.name[0] = 'K';
    copy.position = "SF";
    EXPECT_EQ(original.name, "Ray Hollis");
    EXPECT_EQ(original.position, " C");
}

TEST(Player, LastNameIsEverythingAfterTheFirstBlank) {
    // The split is at the first blank, so a two-part last name stays whole. Without a blank the
    // full name is used.
    const std::pair<const char*, const char*> cases[] = {
        {"Ray Hollis", "Hollis"}, {"Hollis", "Hollis"}, {"Ray Van Hollis", "Van Hollis"}, {" Hollis", "Hollis"}};
    for (const auto& [name, last] : cases) {
        CPlayer player;
        player.setLastNameFrom(name);
        EXPECT_EQ(player.lastName, last) << name;
    }
}

TEST(Player, TeammateSupportEncoding) {
    // The stored index runs from 0 to 99 in steps of 0.2: 49 / 5 - 9.9 = -0.1.
    EXPECT_NEAR(decodeTeammateSupport(49), -0.1, 1e-12);
    EXPECT_NEAR(decodeTeammateSupport(99), 9.9, 1e-12);
    EXPECT_NEAR(decodeTeammateSupport(0), -9.9, 1e-12);
    EXPECT_EQ(encodeTeammateSupport(9.9), 99);
    EXPECT_EQ(encodeTeammateSupport(-9.9), 0);
    // (0 + 9.9) * 5 = 49.5 is cut to 49, so a zero comes back as -0.1.
    EXPECT_EQ(encodeTeammateSupport(0.0), 49);
}

// Round numbers chosen for easy arithmetic, in form 2: 350 twos of 750 and 300 defensive rebounds
// follow by subtraction.
CPlayer regularPlayer() {
    CPlayer p;
    p.games = 80;
    p.minutes = 2400;
    p.fgMade = 400;
    p.fgAttempted = 900;
    p.threeMade = 50;
    p.threeAttempted = 150;
    p.ftMade = 200;
    p.ftAttempted = 250;
    p.offRebounds = 100;
    p.rebounds = 400;
    p.assists = 300;
    p.steals = 80;
    p.turnovers = 150;
    p.blocks = 40;
    p.fouls = 200;
    p.defMovement = 6;
    p.defPost = 5;
    p.defPenetration = 7;
    p.defTransition = 4;
    return p;
}

TEST(Player, TrueRatingIsProductionAndDefencePerGameUnlessLongInjured) {
    CPlayer p = regularPlayer();
    // Must run first, because the true rating is built on production.
    computeProduction(p, 2);
    p.computeTrueRating(4);
    // The four defence ratings add up to 22, 2 above the base of 20, which gives 25 over 2400
    // minutes.
    const double d = (6 + 5 + 7 + 4 - 20) * 0.25 / 48 * 2400;
    EXPECT_DOUBLE_EQ(p.trueRating, (p.production + d) / 80);
    // An argument of 5 sets the rating to 0, while 4 above still counts in full.
    p.computeTrueRating(5);
    EXPECT_EQ(p.trueRating, 0.0);
}

TEST(Player, BetterValueByHand) {
    CPlayer p = regularPlayer();
    p.computeBetterValue(2, 82.1, 25.3, 13.7);
    const double two0 = 350.0 / 750 * (82.1 - 13.7) / 5;
    const double three = 50.0 / 150 * 13.7 / 5;
    const double free = 200.0 / 250 * 25.3 / 5;
    const double two = two0 - three;
    // Twos and threes made, misses, free throws, rebounds, steals, turnovers, blocks and assists
    // add up to about 576.67, or 11.53 per 48 minutes. Fouls don't enter.
    const double p0 = 400 + 50 - 500 * 2.0 / 3 + 200 - 125 + 50.0 / 6 + 100 * 2.0 / 3 + 300.0 / 3 + 80 - 150 + 40 +
                      300 * 0.8;
    const double actual = p0 / 2400 * 48 - 11.3;
    // The expected value comes to about -1.51 against an actual 0.23, so the result is about 1.75.
    double e = (two + three) - (13.5 - two) * 2 / 3 + free - 2.625 + (5.25 - free) / 6;
    e += (100 * 2.0 / 3 + 300.0 / 3 + 80 - 150 + 40) / 2400 * 48 - 6.9;
    EXPECT_NEAR(p.betterValue, actual - e, 1e-9);
}

TEST(Player, BetterValueStaysFiniteWithoutThreesOrFreeThrows) {
    CPlayer p = regularPlayer();
    // Both shooting percentages become 0 / 0 here, and an unguarded NaN would spread through the
    // whole sum.
    p.threeMade = p.threeAttempted = p.ftMade = p.ftAttempted = 0;
    p.computeBetterValue(2, 82.1, 25.3, 13.7);
    EXPECT_TRUE(std::isfinite(p.betterValue));
}

TEST(Player, SplitFormMatchesTotalsForm) {
    CPlayer totals = regularPlayer();
    CPlayer split = totals;
    // Turns 400 of 900 into 350 of 750 and 400 rebounds into 300, the same season in form 1.
    split.fgMade -= split.threeMade;
    split.fgAttempted -= split.threeAttempted;
    split.rebounds -= split.offRebounds;
    totals.computeBetterValue(2, 82.1, 25.3, 13.7);
    split.computeBetterValue(1, 82.1, 25.3, 13.7);
    EXPECT_NEAR(totals.betterValue, split.betterValue, 1e-9);
}

}  // namespace
}  // namespace brellion
