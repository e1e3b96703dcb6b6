#include "engine/GameEngine.h"

#include "engine/GameMath.h"
#include "engine/PlayByPlay.h"

#include <cmath>

// The possession: who finishes it, what he tries, whether it goes in, and the
// clock. The events that follow are in GameEvents.cpp.
namespace brellion {

namespace {

// A put-back is never a three and never a turnover, so those draws are
// repeated; a shooter whose every draw lands there gets his two-point try.
constexpr int kPutBackRedraws = 1000;

}  // namespace

double matchupAdjustment(const CPlayer& shooter, double usualMix, const CPlayer& defender, int kind, int position) {
    // The shot's kind and the position are draws: chosen without branches.
    const int offense =
        pickIf(kind == 3, shooter.offPost, pickIf(kind == 2, shooter.offPenetration, shooter.offMovement));
    const int defense =
        pickIf(kind == 3, defender.defPost, pickIf(kind == 2, defender.defPenetration, defender.defMovement));
    const double adj = offense - usualMix - defense;
    // A drive rated 7 with a usual mix of 5 against a defender's 2 gives 0, and -1 at position 2
    // or 3.
    return pickIf((position == 2) | (position == 3), adj - 1, adj);
}

bool CGameEngine::computerSubstitutes(ESide team) const {
    return team == ESide::Visitor ? doc.computerSubsVisitor : doc.computerSubsHome;
}

const std::string& CGameEngine::teamName(ESide team) const {
    return team == ESide::Visitor ? doc.visitorName : doc.homeName;
}

// A silent commentary ignores the remark data, so a silent game reads none.
const CRemarkPlayer& CGameEngine::remarkOf(int slot) {
    // When silent, the returned data is whatever the last read left.
    if (screen.commentary) remark.read(doc.game.box[slot], doc.game.rates(slot));
    return remark;
}

void CGameEngine::jumpBall() {
    CGame& g = game();
    doc.tipDone = true;
    screen.possession = sideOfNumber(g.random.rnd(2));
    screen.ballHandler = chooseBallHandler(screen.possession);
    screen.playerNameText = lastName(slotAt(screen.possession, screen.ballHandler));
    screen.teamNameText = teamName(screen.possession);
    screen.playText.clear();
    commentary().tipText();
}

void CGameEngine::workOutFigures(const CFiguresSource& source) {
    figuresSource = source;
    // Slot 0 is worked out too: onFloor holds 0 for an empty position, and the draws index the
    // figures with it.
    for (int slot = 0; slot <= kGameSlots; ++slot) {
        const CPlayerRates& r = doc.game.rates(slot);
        // A calibrated handler weighs by the fouls he draws as an outcome, not by every foul.
        figures[slot].handlerWeight = r.netTwoAttempts48 + r.threeAttempts48 * source.threeDrawScale +
                                      r.netFoulsDrawn48 * source.foulDrawScale + r.turnovers48;
        figures[slot].netFieldGoals48 =
            r.firstTwoPct * r.netTwoAttempts48 / 1000 + r.threePct * r.threeAttempts48 / 1000;
        figures[slot].misses48[0] = r.twoAttempts48 * (1 - r.twoPct / 1000.0);
        figures[slot].misses48[1] = r.threeAttempts48 * (1 - r.threePct / 1000.0);
    }
}

int CGameEngine::chooseBallHandler(ESide team) {
    keepFiguresCurrent();
    double weights[kPositions];
    double total = 0.0;
    for (int position = 1; position <= kPositions; ++position) {
        weights[position - 1] = figures[slotAt(team, position)].handlerWeight;
        total += weights[position - 1];
    }
    const double u = game().random.uni(total);
    const int fallback = game().random.rnd(5);
    return pickRange(weights, u, fallback);
}

int CGameEngine::chooseShotKind(int slot) {
    const CPlayer& p = doc.game.players[slot];
    // Ratings of 5, 3 and 2 give a draw from 1 to 10: up to 5 is kind 1, 6 to 8 is kind 2, 9 and
    // 10 are kind 3.
    const int d = game().random.rnd(p.offMovement + p.offPenetration + p.offPost);
    return pickIf(d > p.offMovement + p.offPenetration, 3, pickIf(d > p.offMovement, 2, 1));
}

double CGameEngine::helpValue(int position, ESide team) {
    double teammates = 0.0;
    for (int q = 1; q <= kPositions; ++q) {
        const int slot = slotAt(team, q);
        teammates += pickIf(q == position, 0.0, doc.game.players[slot].betterValue * fatigue(slot));
    }
    const int shooter = slotAt(team, position);
    const double usual = doc.tuning.supportFromRoster
                             ? doc.game.rates(shooter).usualSupport
                             : decodeTeammateSupport(doc.game.players[shooter].teammateSupport);
    return (teammates - usual) / 4;
}

EOutcome CGameEngine::chooseOutcome(int slot, bool putBack, double help) {
    CGame& g = game();
    const CPlayerRates& r = g.rates(slot);
    const ESide team = sideOfSlot(slot);
    const int home = homeSign(team);
    const bool homeCourt = doc.homeCourtAdvantage;
    const double fat = fatigue(slot);
    double turnover = r.turnovers48 * (2 - fat);
    double foul = r.netFoulsDrawn48 * fat * doc.tuning.foulDrawScale;
    double steals = 0.0;
    double turnovers = 0.0;
    for (int position = 1; position <= kPositions; ++position) {
        steals += g.rates(slotAt(opponent(team), position)).steals48;
        const double own = g.rates(slotAt(team, position)).turnovers48;
        turnovers += homeCourt ? own - 0.2 * home : own;
    }
    if (homeCourt) {
        foul += 0.2 * home;
        turnover -= 0.2 * home;
    }
    turnover += turnover / turnovers * (steals - doc.averages.lgStl48);
    turnover -= help / 4;
    foul += help / 4;
    const double two = r.netTwoAttempts48;
    const double three = r.threeAttempts48 * doc.tuning.threeDrawScale;
    const double total = two + three + foul + turnover;

    // The draw works on the outcomes' numbers, without branches.
    constexpr int kTwo = static_cast<int>(EOutcome::TwoPointer);
    constexpr int kThree = static_cast<int>(EOutcome::ThreePointer);
    constexpr int kFoul = static_cast<int>(EOutcome::Foul);
    constexpr int kTurnover = static_cast<int>(EOutcome::Turnover);
    int outcome = 0;
    for (int draw = 0; draw < kPutBackRedraws; ++draw) {
        const double u = g.random.uni(total);
        const int fallback = g.random.rnd(5);
        outcome = pickIf(u <= two, kTwo, 0);
        outcome = pickIf((two < u) & (u <= two + three), kThree, outcome);
        outcome = pickIf((two + three < u) & (u <= two + three + foul), kFoul, outcome);
        outcome = pickIf((two + three + foul < u) & (u <= total), kTurnover, outcome);
        outcome = pickIf(outcome == 0, fallback, outcome);
        if (!putBack || (outcome != kThree && outcome != kTurnover)) break;
    }
    if (putBack && (outcome == kThree || outcome == kTurnover)) outcome = kTwo;
    const int d = g.random.rnd(683);
    if (d <= std::sqrt(r.injuryRisk) && !putBack) return EOutcome::Injury;
    return static_cast<EOutcome>(outcome);
}

double CGameEngine::defendersBlocks(ESide defense) const {
    double blocks = 0.0;
    for (int position = 1; position <= kPositions; ++position)
        blocks += doc.game.rates(slotAt(defense, position)).blocks48;
    return blocks;
}

// The shooter's matchup with the defender at his lineup position, with the tuning's offset.
double CGameEngine::shotMatchup(const CPossession& p) const {
    const CPlayer& defender = doc.game.players[slotAt(opponent(p.team), screen.ballHandler)];
    return matchupAdjustment(doc.game.players[p.shooter], doc.game.rates(p.shooter).usualShotMix, defender,
                             p.shotKind, screen.ballHandler) +
           doc.tuning.matchupOffset;
}

int CGameEngine::twoPointPermille(const CPossession& p, double help) const {
    const CLeagueAverages& lg = doc.averages;
    const CPlayerRates& r = doc.game.rates(p.shooter);
    const ESide defense = opponent(p.team);
    const double adj = shotMatchup(p);
    int permille = p.putBack ? r.twoPct * 4 / 3 : truncToInt(r.firstTwoPct + adj * 0.5 / (lg.lgFga48 / 5) * 1000);
    if (p.putBack && doc.homeCourtAdvantage) permille += 5 * homeSign(p.team);
    const double q = permille / 1000.0 + (lg.lgBlk48 - defendersBlocks(defense)) / 2 / lg.lgFga48 +
                     help / 4 / r.twoAttempts48;
    return truncToInt(q * 1000);
}

int CGameEngine::threePointPermille(const CPossession& p) const {
    const CLeagueAverages& lg = doc.averages;
    const CPlayerRates& r = doc.game.rates(p.shooter);
    const double adj = shotMatchup(p);
    const double l = lg.lgFga48 / 5 * 3 / 2;
    int permille = truncToInt(r.threePct + adj / 2 / l * 1000);
    if (doc.homeCourtAdvantage) permille += 5 * homeSign(p.team);
    const double q = permille / 1000.0 + (lg.lgBlk48 - defendersBlocks(opponent(p.team))) / 2 / (l * 5);
    return truncToInt(q * 1000);
}

// Spreads a player's luck evenly: 1 to 1000 is cut into c + 1 buckets, and each is used once
// before any repeats. A volume of 10 gives 20 buckets of 50 numbers, so from a cleared row 500
// thousandths without fatigue makes 10 of the next 20 shots.
bool CGameEngine::shotMade(int permille, int volume, int slot) {
    const double fat = fatigue(slot);
    // A record without minutes has endless attempts per 48 minutes: the volume
    // is bounded before it is doubled, which changes no count of 3 to 99.
    const int c = std::min(std::max(2 * std::clamp(volume, 0, 50) - 1, 3), 99);
    const double width = 1000.0 / (c + 1);
    auto& row = doc.shotBuckets[slot];
    // A used-up row has to be cleared first, or the draw below would never find a free bucket.
    bool full = true;
    for (int i = 0; i <= c && full; ++i) full = row[i] != 0;
    if (full)
        for (int i = 0; i <= c; ++i) row[i] = 0;
    int o = 0;
    int bucket = 0;
    do {
        o = game().random.rnd(1000);
        bucket = std::min(truncToInt((o - 1) / width), c);
    } while (row[bucket]);
    row[bucket] = 1;
    return o <= permille * fat;
}

bool CGameEngine::freeThrowMade(int slot) {
    return game().random.rnd(1000) <= doc.game.rates(slot).ftPct * fatigue(slot);
}

void CGameEngine::runClock(bool putBack) {
    CGame& g = game();
    int elapsed = 0;
    if (putBack) {
        elapsed = g.random.rnd(3);
    } else {
        const double a = g.secondsPerPossession;
        const double x = g.random.uni(a) + (a - 6);
        elapsed = truncToInt(x);
        elapsed += x - elapsed >= 0.5;
        if (elapsed == truncToInt(a)) elapsed = g.random.rnd(21) + 3;
    }
    g.clock -= elapsed;
    if (g.clock > 0) return;
    g.period += 1;
    g.clock = g.period < kFirstOvertime ? kQuarterSeconds : kOvertimeSeconds;
}

void CGameEngine::playPossession() {
    if (!doc.tipDone) {
        jumpBall();
        return;
    }
    screen.playText.clear();
    CPossession p;
    // Copied, so the side on offence stays known when an event switches possession.
    p.team = screen.possession;
    screen.ballHandler = chooseBallHandler(p.team);
    // playPass does not reset putBack itself; the loop ends once an event leaves it false.
    do playPass(p);
    while (p.putBack);
    if (!p.injury) runClock(false);
}

void CGameEngine::playPass(CPossession& p) {
    // A foul on the earlier shot of this possession has been dealt with; the
    // put-back is a new shot.
    p.andOne = false;
    p.threeFoul = false;
    p.shooter = slotAt(p.team, screen.ballHandler);
    screen.playerNameText = lastName(p.shooter);
    p.shotKind = chooseShotKind(p.shooter);
    const double help = helpValue(screen.ballHandler, p.team);
    do p.outcome = chooseOutcome(p.shooter, p.putBack, help);
    while (!doc.injuriesOn && p.outcome == EOutcome::Injury);
    p.passer = choosePasser(p.team, screen.ballHandler);
    CPlayByPlay pass = commentary();
    p.pass = &pass;
    // An event may turn the outcome into a foul, which follows it.
    if (p.outcome == EOutcome::TwoPointer) twoPointAttempt(p, help);
    if (p.outcome == EOutcome::ThreePointer) threePointAttempt(p);
    if (p.outcome == EOutcome::Foul) foulEvent(p);
    if (p.outcome == EOutcome::Turnover) turnoverEvent(p);
    if (p.outcome == EOutcome::Injury) {
        injuryEvent(p);
        p.injury = true;
    }
    p.pass = nullptr;
}

}  // namespace brellion
