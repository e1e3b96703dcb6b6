/*
 * Plays single possessions of the visitor with a forced outcome and checks what each one leaves in
 * the box lines, score, team fouls, possession, clock and text. A fresh scenario is built for each
 * seed, the test's setup bends the rates, and the state is copied before and after one engine call
 * so that the checks work on differences. Where the engine still has a choice, such as a foul on
 * the shot, the play text or a counter tells the cases apart, and the number of seeds in each case
 * is held within bounds. Two injury tests drive the scenario directly, because they also look at
 * the lineup and the dialogs.
 */
#include "EngineScenario.h"

#include <gtest/gtest.h>

#include <functional>

namespace brellion {
namespace {

using test::CEngineScenario;

// One possession of the visitor (team 1) with what changed on the way.
struct CPlayed {
    // The index is the slot number: visitors from 1, their team line at 15, home players from 16,
    // their team line at 30. Element 0 is not read by these tests.
    std::array<CBoxLine, 31> before;
    std::array<CBoxLine, 31> after;
    CPerSide<int> scoreBefore{};
    CPerSide<int> score{};
    // This is the count at the end, not a difference: a setup that starts at 4 expects 5 after one
    // foul.
    CPerSide<int> teamFouls{};
    ESide possession = ESide::Visitor;
    int clockUsed = 0;
    std::string text;

    // The pointer to member picks the counter, so one function serves all the int fields of a box
    // line.
    int delta(int slot, int CBoxLine::*counter) const { return after[slot].*counter - before[slot].*counter; }
    int points(int team) const { return score[team] - scoreBefore[team]; }
    // An exact, case-sensitive search anywhere in the text. A change of wording in the engine can
    // therefore move a possession into the wrong branch of a test.
    bool says(const char* words) const { return text.find(words) != std::string::npos; }
};

using CSetup = std::function<void(CEngineScenario&)>;

// The setup must run before the first copies are taken, otherwise its own changes to the box or
// score would count as results of the possession.
CPlayed playPossession(std::uint32_t seed, const CSetup& setup) {
    CEngineScenario s(seed);
    setup(s);
    CPlayed played;
    played.before = s.game().box;
    played.scoreBefore = s.screen().score;
    const int clock = s.game().clock;
    s.engine().playPossession();
    played.after = s.game().box;
    played.score = s.screen().score;
    played.teamFouls = s.doc.teamFouls;
    played.possession = s.screen().possession;
    // The clock runs down, so the start minus the end gives the seconds used.
    played.clockUsed = clock - s.game().clock;
    played.text = s.screen().playText;
    return played;
}

constexpr int kShooter = 3;  // lineup position and slot of the visitor's shooter
// The team lines hold totals kept beside the players' own lines, which is why many tests check a
// counter in both places.
constexpr int kVisitorLine = 15;
constexpr int kHomeLine = 30;

// Sums of a counter over the home team's players.
int homePlayers(const CPlayed& p, int CBoxLine::*counter) {
    int sum = 0;
    // Slots 16 to 27 are players. The team line at 30 stays out of the sum, so an event credited
    // to the team alone shows up as 0 here.
    for (int slot = 16; slot <= 27; ++slot) sum += p.delta(slot, counter);
    return sum;
}

TEST(TwoPointAttempt, AMadeBasketWithAndWithoutTheFoul) {
    int andOnes = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        const CPlayed p = playPossession(seed, [](CEngineScenario& s) {
            s.forceOutcome(kShooter, EOutcome::TwoPointer);
            // A rate this far up makes the shot drop on every seed, which the ASSERT on fgm2
            // relies on. The same value for ftPct makes the extra free throw certain.
            s.rates(kShooter).firstTwoPct = 1000;
            s.rates(kShooter).ftPct = 1000;
        });
        ASSERT_EQ(p.delta(kShooter, &CBoxLine::fgm2), 1) << p.text;
        EXPECT_EQ(p.delta(kShooter, &CBoxLine::fga2), 1);
        EXPECT_EQ(p.delta(kVisitorLine, &CBoxLine::fgm2), 1);
        EXPECT_EQ(p.possession, ESide::Home);
        EXPECT_GT(p.clockUsed, 0);
        // The text is what separates the cases: with the foul the score rises by 2 + 1 = 3 and the
        // home team is charged one foul, without it by 2.
        if (p.says("Count the b")) {
            ++andOnes;
            EXPECT_EQ(p.delta(kShooter, &CBoxLine::fta), 1) << p.text;
            EXPECT_EQ(p.points(1), 3);
            EXPECT_EQ(homePlayers(p, &CBoxLine::pf), 1);
            EXPECT_EQ(p.teamFouls[2], 1);
        } else {
            EXPECT_EQ(p.delta(kShooter, &CBoxLine::fta), 0) << p.text;
            EXPECT_EQ(p.points(1), 2);
        }
    }
    // Between 6 and 34 of 300 seeds, about 2 to 11 percent. The seeds are fixed, so the count
    // changes only when the rates or the order of draws change.
    EXPECT_GT(andOnes, 5);
    EXPECT_LT(andOnes, 35);
}

TEST(TwoPointAttempt, AMissedAndOneFreeThrowGoesToTheRebound) {
    int andOnes = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        const CPlayed p = playPossession(seed, [](CEngineScenario& s) {
            s.forceOutcome(kShooter, EOutcome::TwoPointer);
            s.rates(kShooter).firstTwoPct = 1000;
            // The basket still drops but the free throw cannot, so the score rises by 2 and the
            // ball is live after the miss.
            s.rates(kShooter).ftPct = 0;
        });
        // Baskets without the foul are covered by the test before this one.
        if (!p.says("Count the b")) continue;
        ++andOnes;
        EXPECT_EQ(p.points(1), 2);
        EXPECT_EQ(p.delta(kShooter, &CBoxLine::fta), 1);
        EXPECT_EQ(p.delta(kShooter, &CBoxLine::ftm), 0);
        // Nobody on the visitor rebounds: the home team gets the ball back.
        EXPECT_EQ(p.delta(kHomeLine, &CBoxLine::drb), 1) << p.text;
        EXPECT_EQ(p.possession, ESide::Home);
    }
    EXPECT_GT(andOnes, 5);
}

TEST(TwoPointAttempt, AMissOrABlockThenTheRebound) {
    int blocks = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        const CPlayed p = playPossession(seed, [](CEngineScenario& s) {
            s.forceOutcome(kShooter, EOutcome::TwoPointer);
            // A rate far below zero rules out a basket, leaving a plain miss or a block.
            s.rates(kShooter).firstTwoPct = -2000;
            // Five defenders with 3 blocks per 48 each make blocks frequent enough for the lower
            // bound at the end.
            for (int slot = 16; slot <= 20; ++slot) s.rates(slot).blocks48 = 3;
        });
        EXPECT_EQ(p.delta(kShooter, &CBoxLine::fga2), 1);
        EXPECT_EQ(p.delta(kShooter, &CBoxLine::fgm2), 0);
        EXPECT_EQ(p.points(1), 0);
        EXPECT_EQ(p.delta(kHomeLine, &CBoxLine::drb), 1) << p.text;
        EXPECT_EQ(p.possession, ESide::Home);
        const bool blocked = p.says("is blocked by");
        // The bool adds 1 or 0, so this counts the blocked shots.
        blocks += blocked;
        // A block must be credited once to a player and once to the team line, and a plain miss to
        // neither.
        EXPECT_EQ(homePlayers(p, &CBoxLine::blk), blocked ? 1 : 0);
        EXPECT_EQ(p.delta(kHomeLine, &CBoxLine::blk), blocked ? 1 : 0);
    }
    EXPECT_GT(blocks, 10);
}

TEST(ThreePointAttempt, MadeThreesAndTheRareFourPointPlay) {
    int fourPointChances = 0;
    // The foul on a made three is rare, so this takes 1500 seeds to expect at least four of them.
    for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
        const CPlayed p = playPossession(seed, [](CEngineScenario& s) {
            s.forceOutcome(kShooter, EOutcome::ThreePointer);
            s.rates(kShooter).threePct = 2000;
            s.rates(kShooter).ftPct = 1000;
        });
        ASSERT_EQ(p.delta(kShooter, &CBoxLine::fgm3), 1) << p.text;
        EXPECT_EQ(p.delta(kVisitorLine, &CBoxLine::fga3), 1);
        EXPECT_EQ(p.possession, ESide::Home);
        if (p.says("Count it! A chance for a rare four point play.")) {
            ++fourPointChances;
            // Three for the basket and one for the certain free throw.
            EXPECT_EQ(p.points(1), 4);
            EXPECT_EQ(p.delta(kShooter, &CBoxLine::fta), 1);
        } else {
            EXPECT_EQ(p.points(1), 3);
        }
    }
    EXPECT_GT(fourPointChances, 3);
}

TEST(ThreePointAttempt, AFoulOnAMissedThreeGivesThreeFreeThrowsAndNoAttempt) {
    int fouled = 0;
    for (std::uint32_t seed = 1; seed <= 2500; ++seed) {
        const CPlayed p = playPossession(seed, [](CEngineScenario& s) {
            s.forceOutcome(kShooter, EOutcome::ThreePointer);
            s.rates(kShooter).threePct = -2000;
            s.rates(kShooter).ftPct = 1000;
        });
        // Free throws tell the cases apart. None means a plain miss, which must count as one
        // attempt.
        if (p.delta(kShooter, &CBoxLine::fta) == 0) {
            EXPECT_EQ(p.delta(kShooter, &CBoxLine::fga3), 1) << p.text;
            continue;
        }
        ++fouled;
        // A missed shot with a foul is not an attempt. The three free throws all drop, giving 3
        // points, and the ball changes hands without a rebound.
        EXPECT_EQ(p.delta(kShooter, &CBoxLine::fga3), 0) << p.text;
        EXPECT_EQ(p.delta(kShooter, &CBoxLine::fta), 3);
        EXPECT_EQ(p.points(1), 3);
        EXPECT_TRUE(p.says("draws the foul")) << p.text;
        EXPECT_EQ(p.delta(kHomeLine, &CBoxLine::drb), 0);  // no rebound
        EXPECT_EQ(p.possession, ESide::Home);
    }
    EXPECT_GT(fouled, 8);
}

TEST(Foul, ShootingAndNonShootingFoulsBelowTheBonus) {
    int shooting = 0;
    int away = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const CPlayed p = playPossession(seed, [](CEngineScenario& s) {
            s.forceOutcome(kShooter, EOutcome::Foul);
            s.rates(kShooter).ftPct = 1000;
        });
        // The foul is charged to one player, to the team line and to the team foul count, which
        // goes from 0 to 1.
        EXPECT_EQ(homePlayers(p, &CBoxLine::pf), 1);
        EXPECT_EQ(p.delta(kHomeLine, &CBoxLine::pf), 1);
        EXPECT_EQ(p.teamFouls[2], 1);
        EXPECT_EQ(p.delta(kShooter, &CBoxLine::fga2), 0);
        EXPECT_FALSE(p.says("over the limit"));
        // A shooting foul sends the player to the line even below the bonus; after the two made
        // free throws the ball goes to the home team.
        if (p.says("draws the foul")) {
            ++shooting;
            EXPECT_EQ(p.delta(kShooter, &CBoxLine::fta), 2) << p.text;
            EXPECT_EQ(p.points(1), 2);
            EXPECT_EQ(p.possession, ESide::Home);
        } else {
            ++away;
            // The line break is part of the search, so nothing may follow the sentence on its
            // line.
            EXPECT_TRUE(p.says("is fouled on the play.\n")) << p.text;
            EXPECT_EQ(p.delta(kShooter, &CBoxLine::fta), 0);
            EXPECT_EQ(p.points(1), 0);
            EXPECT_EQ(p.possession, ESide::Visitor);  // the visitor keeps the ball
        }
    }
    // Both kinds must come up in more than a quarter of the 200 seeds, so that neither branch goes
    // untested.
    EXPECT_GT(shooting, 50);
    EXPECT_GT(away, 50);
}

TEST(Foul, TheFifthTeamFoulPutsTheShooterOnTheLine) {
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        const CPlayed p = playPossession(seed, [](CEngineScenario& s) {
            s.forceOutcome(kShooter, EOutcome::Foul);
            s.rates(kShooter).ftPct = 1000;
            // Index 2 is the home team. Starting at 4 makes this foul the fifth.
            s.doc.teamFouls[2] = 4;
        });
        EXPECT_EQ(p.teamFouls[2], 5);
        EXPECT_EQ(p.delta(kShooter, &CBoxLine::fta), 2) << p.text;
        EXPECT_EQ(p.possession, ESide::Home);
        // A shooting foul gives two free throws anyway, so the limit text is required only for the
        // other fouls.
        if (!p.says("draws the foul")) {
            EXPECT_TRUE(p.says("The Homers are over the limit.\n")) << p.text;
        }
    }
}

TEST(Foul, TheBonusTextOnlyAtExactlyFive) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        const CPlayed p = playPossession(seed, [](CEngineScenario& s) {
            s.forceOutcome(kShooter, EOutcome::Foul);
            // Starting at 5 makes this the sixth foul: the free throws are still given, but the
            // limit is not announced again.
            s.doc.teamFouls[2] = 5;
        });
        EXPECT_FALSE(p.says("over the limit")) << p.text;
        EXPECT_EQ(p.delta(kShooter, &CBoxLine::fta), 2);
    }
}

TEST(Turnover, OffensiveFoulsAndTurnoversWithoutSteals) {
    int offensiveFouls = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        const CPlayed p = playPossession(seed, [](CEngineScenario& s) {
            s.forceOutcome(kShooter, EOutcome::Turnover);
            // Without steals in the defending five, each turnover is either an offensive foul or a
            // lost ball with no one credited.
            for (int slot = 16; slot <= 20; ++slot) s.rates(slot).steals48 = 0;
        });
        EXPECT_EQ(p.delta(kShooter, &CBoxLine::tov), 1);
        EXPECT_EQ(p.delta(kVisitorLine, &CBoxLine::tov), 1);
        EXPECT_EQ(p.possession, ESide::Home);
        EXPECT_EQ(p.teamFouls[1], 0);  // an offensive foul is no team foul
        EXPECT_EQ(homePlayers(p, &CBoxLine::stl), 0);
        if (p.says("Offensive foul by")) {
            ++offensiveFouls;
            // The foul goes to the player who loses the ball, on top of his turnover.
            EXPECT_EQ(p.delta(kShooter, &CBoxLine::pf), 1);
            EXPECT_EQ(p.delta(kVisitorLine, &CBoxLine::pf), 1);
        } else {
            EXPECT_EQ(p.delta(kShooter, &CBoxLine::pf), 0);
        }
    }
    // Between 16 and 49 of 300 seeds, about 5 to 16 percent.
    EXPECT_GT(offensiveFouls, 15);
    EXPECT_LT(offensiveFouls, 50);
}

TEST(Turnover, EveryTurnoverIsAStealWhenTheDefenseStealsMore) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const CPlayed p = playPossession(seed, [](CEngineScenario& s) {
            s.forceOutcome(kShooter, EOutcome::Turnover);
            // Five times 10 is 50 steals per 48, more than the offence's 32 turnovers, so no live
            // turnover can escape a steal.
            for (int slot = 16; slot <= 20; ++slot) s.rates(slot).steals48 = 10;
        });
        // An offensive foul stops play, so there is no ball to steal.
        if (p.says("Offensive foul by")) continue;
        EXPECT_TRUE(p.says(" steals the ball from V3.\n")) << p.text;
        EXPECT_EQ(homePlayers(p, &CBoxLine::stl), 1);
        EXPECT_EQ(p.delta(kHomeLine, &CBoxLine::stl), 1);
    }
}

// The defence steals half the offence's 32 turnovers per 48: a draw over all of
// them steals about half the live turnovers, a draw over half of them every one.
TEST(Turnover, TheStealDrawRunsOverItsShareOfTheTurnovers) {
    for (const double range : {1.0, 0.5}) {
        int live = 0;
        int stolen = 0;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            const CPlayed p = playPossession(seed, [range](CEngineScenario& s) {
                s.doc.tuning.stealDrawRange = range;
                s.forceOutcome(kShooter, EOutcome::Turnover);
                // Five times 3.2 is 16 steals against 32 turnovers. With range 1.0 the draw runs
                // over 32 and 16 of them are steals; with 0.5 it runs over 16 and all are.
                for (int slot = 16; slot <= 20; ++slot) s.rates(slot).steals48 = 3.2;
            });
            if (p.says("Offensive foul by")) continue;
            ++live;
            stolen += homePlayers(p, &CBoxLine::stl);
        }
        if (range < 1) {
            EXPECT_EQ(stolen, live);
        } else {
            // The expected half gets a margin of 15 points either way, since under 200 live
            // turnovers still scatter.
            EXPECT_GT(stolen, live * 0.35);
            EXPECT_LT(stolen, live * 0.65);
        }
    }
}

TEST(Rebound, OutOfBoundsReboundsCountOnlyForTheTeam) {
    int outOfBounds = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        const CPlayed p = playPossession(seed, [](CEngineScenario& s) {
            s.forceOutcome(kShooter, EOutcome::TwoPointer);
            s.rates(kShooter).firstTwoPct = -2000;
        });
        // Without this text a home player must have the rebound; with it only the team line may.
        if (!p.says("out of bounds. Ball goes to the Homers.")) {
            EXPECT_EQ(homePlayers(p, &CBoxLine::drb), 1) << p.text;
            continue;
        }
        ++outOfBounds;
        EXPECT_EQ(homePlayers(p, &CBoxLine::drb), 0);
        EXPECT_EQ(p.delta(kHomeLine, &CBoxLine::drb), 1);
    }
    // Between 9 and 44 of 400 misses, about 2 to 11 percent.
    EXPECT_GT(outOfBounds, 8);
    EXPECT_LT(outOfBounds, 45);
}

TEST(Injury, WithInjuriesOffNoPossessionEndsInOne) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const CPlayed p = playPossession(seed, [](CEngineScenario& s) {
            // The highest risk used here, with the injury option left as the scenario has it, so
            // the option alone must prevent injuries.
            for (int slot = 1; slot <= 12; ++slot) s.rates(slot).injuryRisk = 99;
        });
        EXPECT_GT(p.clockUsed, 0);
        for (int slot = 1; slot <= 30; ++slot) EXPECT_EQ(p.after[slot].gameInjury, 0);
    }
}

TEST(Injury, AnInjuredPlayerTakesNoTimeAndIsSubstituted) {
    int injuries = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        CEngineScenario s(seed);
        s.doc.injuriesOn = true;
        for (int slot = 1; slot <= 12; ++slot) s.rates(slot).injuryRisk = 99;
        // A known clock value lets the test show that the injury used no time.
        s.setTime(1, 500);
        s.engine().playPossession();
        // Gives the first injured visitor slot, or 0 for none, which works because no player has
        // slot 0.
        const int hurt = [&] {
            for (int slot = 1; slot <= 12; ++slot)
                if (s.box(slot).gameInjury > 0) return slot;
            return 0;
        }();
        if (!hurt) continue;
        ++injuries;
        EXPECT_EQ(s.game().clock, 500);
        EXPECT_EQ(s.screen().possession, ESide::Visitor);
        // The length of an injury stays within 1 to 99.
        EXPECT_GE(s.box(hurt).gameInjury, 1);
        EXPECT_LE(s.box(hurt).gameInjury, 99);
        for (int f = 1; f <= kPositions; ++f) EXPECT_NE(s.onFloor(1, f), hurt);
        EXPECT_EQ(s.ui.substituteDialogs, 0);  // the computer substitutes
    }
    EXPECT_GT(injuries, 3);
}

TEST(Injury, AUserTeamGetsTheSubstituteDialogAtOnce) {
    int injuries = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        CEngineScenario s(seed);
        s.doc.injuriesOn = true;
        // The visitor's substitutions now belong to the user, so the engine has to ask instead of
        // choosing.
        s.doc.computerSubsVisitor = false;
        for (int slot = 1; slot <= 12; ++slot) s.rates(slot).injuryRisk = 99;
        s.engine().playPossession();
        bool hurt = false;
        for (int slot = 1; slot <= 12; ++slot) hurt = hurt || s.box(slot).gameInjury > 0;
        if (!hurt) continue;
        ++injuries;
        // The dialog must have come up within the same engine call that caused the injury, and
        // only once.
        EXPECT_EQ(s.ui.substituteDialogs, 1);
    }
    EXPECT_GT(injuries, 3);
}

}  // namespace
}  // namespace brellion
