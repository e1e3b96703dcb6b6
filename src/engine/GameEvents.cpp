/*
 * Carries a possession from the drawn outcome to its end, with the state handed from step to step
 * in one CPossession. A shot may turn its outcome into a foul by setting andOne or threeFoul, and
 * the foul code reads those flags to decide what is told and how many free throws follow. A missed
 * shot or last free throw goes to the rebound, whose result becomes putBack. Players are picked by
 * laying weights per 48 minutes, adjusted for fatigue, end to end and seeing where a draw falls.
 * Moving, adding or skipping a draw changes all that follows from the same seed.
 */
#include "engine/GameEngine.h"

#include "engine/GameMath.h"
#include "engine/PlayByPlay.h"

#include <cmath>

// The events that carry out a possession's outcome: passes, shots, blocks,
// rebounds, fouls and free throws, turnovers and steals. Each one counts what
// happened on the box lines and tells it, in the order the draws are taken.
namespace brellion {

// Returns a lineup position, or 0 when the draw lies past the last range, which means no pass. A
// teammate's range is his assists over the field goals made by the four others: with 6 assists and
// 30 such field goals he takes 0.2 of the draw.
int CGameEngine::choosePasser(ESide team, int shooterPosition) {
    keepFiguresCurrent();
    const CGame& g = doc.game;
    double made48[kPositions + 1] = {};
    double madeTotal = 0.0;
    for (int position = 1; position <= kPositions; ++position) {
        made48[position] = figures[slotAt(team, position)].netFieldGoals48;
        madeTotal += made48[position];
    }
    const double u = game().random.uni(1);
    int passer = 0;
    double previous = 0.0;
    double running = 0.0;
    // The shooter's range is empty; he is a draw, so no branch skips him.
    for (int position = 1; position <= kPositions; ++position) {
        const int slot = slotAt(team, position);
        // A weight that is not a number makes this and later comparisons false, so the passer
        // found before it stands.
        const double weight = g.rates(slot).assists48 * fatigue(slot) / (madeTotal - made48[position]);
        running += pickIf(position == shooterPosition, 0.0, weight);
        passer = pickIf((u > previous) & (u <= running), position, passer);
        previous = running;
    }
    return passer;
}

// Needs p.passer to be non-zero, which callers check. The assist is counted here, before the shot
// is told, so the shot must already be decided when this runs.
void CGameEngine::passEvent(CPossession& p, bool made) {
    const int passer = slotAt(p.team, p.passer);
    screen.playerNameText = lastName(passer);
    p.pass->passText(lastName(passer), lastName(p.shooter));
    if (made) count(passer, &CBoxLine::ast);
}

// Tells the assist only, since passEvent has counted it. It uses a commentary object of its own
// rather than the one of the pass.
void CGameEngine::assistEvent(CPossession& p) {
    const int passer = slotAt(p.team, p.passer);
    CPlayByPlay assist = commentary();
    assist.assistText(lastName(passer), remarkOf(passer));
}

// The make is drawn first because the pass, the block and the rebound depend on it. A make gives
// the ball away unless a foul comes with it; a miss goes through the block to the rebound.
void CGameEngine::twoPointAttempt(CPossession& p, double help) {
    CGame& g = game();
    const CPlayerRates& r = g.rates(p.shooter);
    const int permille = twoPointPermille(p, help);
    const bool made = shotMade(permille, truncToInt(r.twoAttempts48 + r.threeAttempts48), p.shooter);
    const bool hasPasser = p.passer != 0;
    if (!p.putBack && hasPasser) passEvent(p, made);
    if (made) {
        // Five makes in a hundred also draw a foul. The basket counts at once, and possession
        // stays with the shooter's side until the extra free throw is settled.
        if (g.random.uni(1) < 0.05) {
            p.outcome = EOutcome::Foul;
            p.andOne = true;
        }
        count(p.shooter, &CBoxLine::fgm2);
        count(p.shooter, &CBoxLine::fga2);
        p.pass->twoPointShotText({.made = true,
                                  .shotKind = p.shotKind,
                                  .putBack = p.putBack,
                                  .afterBlock = p.lastBlocked,
                                  .andOne = p.andOne},
                                 remarkOf(p.shooter));
        if (!p.putBack && hasPasser) assistEvent(p);
        // Cleared only now, because the shot text and the assist check above still read it.
        p.putBack = false;
        screen.score[p.team] += 2;
        if (!p.andOne) switchPossession();
        return;
    }
    // The made-shot text above reads lastBlocked as the previous shot left it; from here on it
    // describes this shot, and the rebound text needs the new value.
    p.lastBlocked = blockEvent(p.shooter, false, permille);
    count(p.shooter, &CBoxLine::fga2);
    if (!p.lastBlocked)
        p.pass->twoPointShotText({.shotKind = p.shotKind, .putBack = p.putBack}, remarkOf(p.shooter));
    p.putBack = reboundEvent(p.shooter, p.lastBlocked);
}

// Runs like the two-point attempt, but without put-back cases, and a miss can also draw a foul.
void CGameEngine::threePointAttempt(CPossession& p) {
    CGame& g = game();
    const CPlayerRates& r = g.rates(p.shooter);
    const int permille = threePointPermille(p);
    const bool made = shotMade(permille, truncToInt(r.netTwoAttempts48 + r.threeAttempts48), p.shooter);
    const bool hasPasser = p.passer != 0;
    if (hasPasser) passEvent(p, made);
    if (made) {
        if (g.random.uni(1) < 0.01) {
            p.outcome = EOutcome::Foul;
            p.andOne = true;
        }
        p.pass->threePointShotText(true, p.andOne, remarkOf(p.shooter));
        if (hasPasser) assistEvent(p);
        count(p.shooter, &CBoxLine::fgm3);
        count(p.shooter, &CBoxLine::fga3);
        screen.score[p.team] += 3;
        if (!p.andOne) switchPossession();
        return;
    }
    p.lastBlocked = blockEvent(p.shooter, true, permille);
    if (!p.lastBlocked) p.pass->threePointShotText(false, false, remarkOf(p.shooter));
    // A missed three with a foul counts no attempt and has no rebound here. Three free throws
    // replace both: foulEvent shoots the first and freeThrowTrip the other two.
    if (g.random.uni(1) < 0.01) {
        p.outcome = EOutcome::Foul;
        p.threeFoul = true;
    } else {
        count(p.shooter, &CBoxLine::fga3);
    }
    if (!p.threeFoul) p.putBack = reboundEvent(p.shooter, p.lastBlocked);
}

// The flag doubles as the index into misses48: 0 for twos, 1 for threes. Fatigue plays no part in
// this sum.
double CGameEngine::offenceMisses(ESide team, bool isThree) {
    keepFiguresCurrent();
    double missing = 0.0;
    for (int position = 1; position <= kPositions; ++position)
        missing += figures[slotAt(team, position)].misses48[isThree];
    return missing;
}

// Called only for a shot already missed, so the chance of a block is the defenders' blocks over
// the misses. With calibrated tuning, 60 attempts, a permille of 500 and a fresh shooter give 30
// misses; blocking weights adding up to 4 then block 4 in 30.
bool CGameEngine::blockEvent(int shooter, bool isThree, int permille) {
    CGame& g = game();
    CPlayByPlay block = commentary();
    const ESide team = sideOfSlot(shooter);
    const ESide defense = opponent(team);
    const double share = isThree ? doc.tuning.threeBlockShare : doc.tuning.twoBlockShare;
    if (share <= 0) return false;
    double weights[kPositions];
    double blocking = 0.0;
    for (int position = 1; position <= kPositions; ++position) {
        const int defender = slotAt(defense, position);
        weights[position - 1] = share * g.rates(defender).blocks48 * fatigue(defender);
        blocking += weights[position - 1];
    }
    // A calibrated block is a share of the attempts: over this shot's misses it
    // is the share over the chance that the shot misses.
    const double missing = doc.tuning.twoAttempts48 > 0
                               ? (isThree ? doc.tuning.threeAttempts48 : doc.tuning.twoAttempts48) *
                                     std::max(1 - permille * fatigue(shooter) / 1000, 0.001)
                               : offenceMisses(team, isThree);
    // The fallback is drawn before u here, but after it in reboundEvent and chooseFouler. It is
    // taken even when no block follows, and it names the blocker when u lies in no range, such as
    // a u of exactly 0.
    const int fallback = g.random.rnd(5);
    const double u = g.random.uni(missing);
    if (u > blocking) return false;
    const int blocker = slotAt(defense, pickRange(weights, u, fallback));
    screen.playerNameText = lastName(blocker);
    if (isThree)
        block.threeBlockedText(lastName(shooter), lastName(blocker));
    else
        block.blockText(lastName(shooter), lastName(blocker));
    count(blocker, &CBoxLine::blk);
    return true;
}

// Returns true only when the rebounder shoots again at once. An offensive rebound without a
// put-back returns false but leaves possession where it was, while a defensive one switches it.
bool CGameEngine::reboundEvent(int shooter, bool lastBlocked) {
    CGame& g = game();
    CPlayByPlay rebound = commentary();
    const ESide team = sideOfSlot(shooter);
    const ESide defense = opponent(team);
    // Each side's rebounders by weight; the side that wins the draw chooses among its own.
    double weights[2][kPositions];
    double offense = 0.0;
    double defenseShare = 0.0;
    for (int position = 1; position <= kPositions; ++position) {
        const int own = slotAt(team, position);
        const int other = slotAt(defense, position);
        weights[1][position - 1] = g.rates(own).offRebounds48 * fatigue(own);
        weights[0][position - 1] = g.rates(other).defRebounds48 * fatigue(other);
        offense += weights[1][position - 1];
        defenseShare += weights[0][position - 1];
    }
    // One draw over both sides' weights decides who gets the ball: 12 offensive against 36
    // defensive gives the offence a quarter. The row index follows from it, 1 for the offence and
    // 0 for the defence.
    const bool offensive = g.random.uni(offense + defenseShare) <= offense;
    const ESide rebounding = offensive ? team : defense;
    double total = 0.0;
    for (const double weight : weights[offensive]) total += weight;
    const double u = g.random.uni(total);
    const int fallback = g.random.rnd(5);
    const int position = pickRange(weights[offensive], u, fallback);
    const int rebounder = slotAt(rebounding, position);
    screen.playerNameText = lastName(rebounder);
    const bool inBounds = g.random.uni(1) > doc.tuning.outOfBoundsShare;

    bool putBackFollows = false;
    if (offensive) {
        if (inBounds) {
            const CPlayerRates& r = g.rates(rebounder);
            // The chance of a put-back runs from 0.25 to 0.75 with the share of two-point
            // attempts: 12 attempts and 4 offensive rebounds give 0.75 * 0.5 + 0.25 = 0.625.
            if (g.random.uni(1) < r.twoAttempts48 / (r.offRebounds48 + r.twoAttempts48) * 0.5 + 0.25) {
                putBackFollows = true;
                screen.ballHandler = position;
            }
            rebound.offensiveReboundText(lastName(rebounder),
                                         {.ownShot = putBackFollows && rebounder == shooter,
                                          .looseBall = lastBlocked,
                                          .putBackFollows = putBackFollows},
                                         remarkOf(rebounder));
            // Player and team lines are raised separately, because a ball out of bounds is a
            // rebound for the team and for no player.
            g.box[rebounder].orb += 1;
        } else {
            rebound.outOfBoundsReboundText(teamName(team));
        }
        g.box[teamLineSlot(team)].orb += 1;
    } else {
        switchPossession();
        if (inBounds) {
            // The slump remark is told after the rebound but reads the draws
            // taken before it.
            const CPlayByPlay beforeRebound = rebound;
            rebound.defensiveReboundText(lastName(rebounder), remarkOf(rebounder));
            beforeRebound.shootingSlumpText(lastName(shooter), remarkOf(shooter));
            g.box[rebounder].drb += 1;
        } else {
            rebound.outOfBoundsReboundText(teamName(defense));
        }
        g.box[teamLineSlot(defense)].drb += 1;
    }
    if (putBackFollows) runClock(true);
    return putBackFollows;
}

// Tells the foul, charges it to a defender and shoots the free throws it earns. The pass is told
// here only when no shot has told it already.
void CGameEngine::foulEvent(CPossession& p) {
    CGame& g = game();
    const bool hasPasser = p.passer != 0;
    if (!p.putBack && hasPasser && !p.andOne && !p.threeFoul) passEvent(p, false);
    // The draw stands first in the condition, so it is taken even when the flags alone decide. Put
    // behind them, it would be skipped for those fouls and shift the draws that follow.
    const bool shootingFoul = g.random.uni(1) > doc.tuning.shootingFoulDraw || p.andOne || p.threeFoul;
    if (shootingFoul && !p.andOne && !p.threeFoul)
        p.pass->twoPointShotText({.shotKind = p.shotKind, .putBack = p.putBack, .afterBlock = p.lastBlocked},
                                 remarkOf(p.shooter));
    // Built before putBack is cleared below, since overTheBack needs its old value.
    const CFoulCall call{
        .shootingFoul = shootingFoul, .andOne = p.andOne, .overTheBack = p.putBack, .afterPass = hasPasser};
    // Possession passes to the fouling side while the foul is told and the lineups change; the
    // second switch gives it back before the free throws.
    switchPossession();
    p.putBack = false;

    const ESide defense = opponent(p.team);
    const int fouler = slotAt(defense, chooseFouler(defense));
    count(fouler, &CBoxLine::pf);
    doc.teamFouls[defense] += 1;
    screen.playerNameText = lastName(fouler);
    p.pass->fouledText(call, lastName(fouler), g.box[fouler].pf);
    substitutionCheck();
    // The test is for equality, so the dialog opens on the very foul that reaches the limit, and
    // only for a side the computer does not run.
    if (g.box[fouler].pf == kFouledOut && !computerSubstitutes(defense)) openSubstituteDialog();
    p.pass->foulText(call, doc.teamFouls[defense], teamName(defense));
    switchPossession();

    if (p.threeFoul) {
        const bool made = freeThrowMade(p.shooter);
        p.pass->freeThrowText(made, "1st", remarkOf(p.shooter));
        if (made) {
            count(p.shooter, &CBoxLine::ftm);
            screen.score[p.team] += 1;
        }
        count(p.shooter, &CBoxLine::fta);
    }
    // The foul just charged is included, so the fifth team foul already brings free throws.
    // Without them the shooter's side simply keeps the ball.
    const bool bonus = doc.teamFouls[defense] >= 5;
    if (shootingFoul || bonus || p.andOne || p.threeFoul) freeThrowTrip(p);
}

int CGameEngine::foulTroubleFrom() const {
    const CGame& g = doc.game;
    if (g.period < kQuarters) return g.period;
    return g.elapsedSeconds() < kCrunchTime ? 4 : 5;
}

// Returns a lineup position, not a slot. Tired defenders foul more and those in foul trouble less:
// at fatigue 0.9, 5 fouls per 48 minutes weigh 1.1 * 5 = 5.5, or about 3.67 in trouble.
int CGameEngine::chooseFouler(ESide defense) {
    CGame& g = game();
    const int troubleFrom = foulTroubleFrom();
    double weights[kPositions];
    double total = 0.0;
    for (int position = 1; position <= kPositions; ++position) {
        const int slot = slotAt(defense, position);
        double weight = (2 - fatigue(slot)) * g.rates(slot).fouls48;
        if (g.box[slot].pf >= troubleFrom) weight = weight * 2 / 3;
        weights[position - 1] = weight;
        total += weight;
    }
    const double u = g.random.uni(total);
    const int fallback = g.random.rnd(5);
    return pickRange(weights, u, fallback);
}

// Shoots one free throw after a made basket, otherwise two. Only the last one matters for
// possession: a make switches it, a miss is rebounded and may lead to a put-back.
void CGameEngine::freeThrowTrip(CPossession& p) {
    const bool first = freeThrowMade(p.shooter);
    if (first) {
        count(p.shooter, &CBoxLine::ftm);
        screen.score[p.team] += 1;
    }
    count(p.shooter, &CBoxLine::fta);
    if (p.andOne) {
        p.pass->freeThrowText(first, first ? "Extra" : "Bonus", remarkOf(p.shooter));
        if (first)
            switchPossession();
        else
            p.putBack = reboundEvent(p.shooter, p.lastBlocked);
        return;
    }
    // After a foul on a three the numbering starts at 2nd, because foulEvent has already shot and
    // told the first.
    p.pass->freeThrowText(first, p.threeFoul ? "2nd" : "1st", remarkOf(p.shooter));
    const bool second = freeThrowMade(p.shooter);
    p.pass->freeThrowText(second, p.threeFoul ? "3rd" : "2nd", remarkOf(p.shooter));
    if (second) {
        count(p.shooter, &CBoxLine::ftm);
        screen.score[p.team] += 1;
    }
    count(p.shooter, &CBoxLine::fta);
    if (second)
        switchPossession();
    else
        p.putBack = reboundEvent(p.shooter, p.lastBlocked);
}

// Takes no draw, as the shot always goes in. It is entered on the box lines so that they still add
// up to the score.
void CGameEngine::decidingFreeThrow(int overtimes) {
    const int shooter = slotAt(ESide::Home, 1);
    count(shooter, &CBoxLine::ftm);
    count(shooter, &CBoxLine::fta);
    screen.score[ESide::Home] += 1;
    append("Still tied after " + std::to_string(overtimes) + " overtimes: " + lastName(shooter) +
           " makes the deciding free throw.\n");
}

// One turnover in ten is an offensive foul, which skips the steal and its draws. That foul goes on
// the player's and team's box lines but not into doc.teamFouls, so it brings the other side no
// nearer to the bonus.
void CGameEngine::turnoverEvent(CPossession& p) {
    CGame& g = game();
    const bool offensiveFoul = g.random.uni(1) < 0.1;
    count(p.shooter, &CBoxLine::tov);
    if (offensiveFoul) count(p.shooter, &CBoxLine::pf);
    const bool stolen = !offensiveFoul && stealEvent(p.shooter);
    if (!stolen) {
        substitutionCheck();
        p.pass->turnoverText(offensiveFoul, remarkOf(p.shooter));
    }
    if (offensiveFoul) {
        p.pass->fouledText({.offensiveFoul = true}, lastName(p.shooter), g.box[p.shooter].pf);
        substitutionCheck();
        if (g.box[p.shooter].pf == kFouledOut && !computerSubstitutes(p.team)) openSubstituteDialog();
    }
    switchPossession();
}

// The chance is the defence's steals over the offence's turnovers, scaled by stealDrawRange: 8
// steals against 16 turnovers at a range of 1 make half of them steals. Tired ball handlers raise
// the divisor, tired defenders lower the steals.
bool CGameEngine::stealEvent(int ballHandlerSlot) {
    CGame& g = game();
    CPlayByPlay steal = commentary();
    const ESide defense = opponent(sideOfSlot(ballHandlerSlot));
    double weights[kPositions];
    double steals = 0.0;
    double turnovers = 0.0;
    for (int position = 1; position <= kPositions; ++position) {
        const int defender = slotAt(defense, position);
        weights[position - 1] = g.rates(defender).steals48 * fatigue(defender);
        steals += weights[position - 1];
        const int own = slotAt(opponent(defense), position);
        turnovers += g.rates(own).turnovers48 * (2 - fatigue(own));
    }
    const double u = g.random.uni(turnovers * doc.tuning.stealDrawRange);
    if (u >= steals) return false;
    const int stealer = slotAt(defense, pickRange(weights, u, 1));
    screen.playerNameText = lastName(stealer);
    steal.stealText(lastName(stealer), lastName(ballHandlerSlot), remarkOf(stealer));
    count(stealer, &CBoxLine::stl);
    return true;
}

// Each draw that lands in the lowest stretch is replaced by one from a range three times as wide.
// At risk 9, v is 3 and the limit 1: two thirds of injuries end with the first draw at 2 or 3
// games, one in 27 reaches the third draw and one in 729 the fourth, which goes up to 81.
int injuryLength(CRandom& random, int injuryRisk) {
    const double v = std::sqrt(injuryRisk);
    const double third = v / 3;
    double a = random.uni(v);
    if (a <= third) a = random.uni(3 * v);
    if (a <= third) a = random.uni(9 * v);
    if (a <= third) a = random.uni(27 * v);
    return std::clamp(truncToInt(a) + 1, 1, 99);
}

// The injury is put on the box line before the dialog and the substitution check, so both work on
// a lineup with the player already marked as hurt.
void CGameEngine::injuryEvent(CPossession& p) {
    CGame& g = game();
    const int games = injuryLength(g.random, g.rates(p.shooter).injuryRisk);
    g.box[p.shooter].gameInjury = games;
    p.pass->injuryText(games);
    if (!computerSubstitutes(p.team)) openSubstituteDialog();
    substitutionCheck();
}

}  // namespace brellion
