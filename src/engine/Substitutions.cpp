#include "engine/GameEngine.h"

#include "engine/SubstituteModel.h"

#include <algorithm>
#include <cstdlib>

// Playing time and energy, garbage time, the computer's substitutions and the
// Substitute dialog.
namespace brellion {

namespace {


// Windows of elapsed game time (seconds since the tip) in which the rotation
// puts fixed players in: the starters open the game and the second half, the
// primary players close the first half and the game.
constexpr int kOpeningStintEnd = 240;
constexpr int kSecondHalfStartersFrom = 1380;
constexpr int kSecondHalfStartersUntil = 1680;
constexpr int kFirstHalfCloseFrom = 1200;
constexpr int kHalftime = 2 * kQuarterSeconds;
constexpr int kCrunchTime = 2580;  // the last five minutes of regulation

bool starterWindow(int e) {
    return e <= kOpeningStintEnd || (kSecondHalfStartersFrom <= e && e <= kSecondHalfStartersUntil);
}

bool closingWindow(int e) { return (kFirstHalfCloseFrom <= e && e <= kHalftime) || e >= kCrunchTime; }

// The fouls from which a player is in foul trouble at elapsed time e. Starters
// sit earlier than the bench in the last minutes of regulation.
int troubleFouls(int e, bool starter) {
    constexpr int kNever = 1000;
    if (e <= kQuarterSeconds) return 2;
    if (e <= kHalftime) return 3;
    if (e <= 3 * kQuarterSeconds) return 4;
    return (starter ? e <= kCrunchTime : e >= kCrunchTime) ? 5 : kNever;
}

// One player the rotation offers for a position, with his state in this check.
struct CCandidate {
    int slot = 0;
    bool trouble = false;
    bool unfit = false;

    bool ok() const { return !trouble && !unfit; }
};

// What the rotation offers for one position at one check: the starter and the
// primary player of the plan, and the candidates with their state.
struct CPositionCandidates {
    int p0 = 0;
    int p1 = 0;
    bool p1Unfit = false;
    CCandidate starter;  // the spare in garbage time
    CCandidate b2;
    CCandidate b3;
    CCandidate b4;
    CCandidate spare;
};

// The draws of one position's check, in their order. Most of them decide
// nothing (a player out of foul trouble, a fit one), so only a draw whose value
// counts is taken; the others are stepped over together, and the generator
// ends where taking every draw would leave it.
class CCheckDraws {
public:
    explicit CCheckDraws(CRandom& random) : random(random) {}
    ~CCheckDraws() { random.skip(skipped); }
    CCheckDraws(const CCheckDraws&) = delete;
    CCheckDraws& operator=(const CCheckDraws&) = delete;

    // The one-in-ten exception: a draw of at most 0.1; false when it decides nothing.
    bool exception(bool decides) {
        if (!decides) {
            ++skipped;
            return false;
        }
        random.skip(skipped);
        skipped = 0;
        return random.uni(1) <= 0.1;
    }

private:
    CRandom& random;
    int skipped = 0;
};

// Builds the candidates of a position, taking (or stepping over) every draw
// whatever the candidate's state, in this order: P1's fitness; the starter's
// trouble and fitness; the same for B2, then B3; B4's trouble; the spare's trouble.
CPositionCandidates positionCandidates(CGame& g, const CPositionRotation& row, int e, bool garbage) {
    CCheckDraws draws(g.random);
    const int troubleFrom[2] = {troubleFouls(e, false), troubleFouls(e, true)};
    // The foul-trouble draw, then for a candidate who may be excused for being
    // unfit (tired or hurt) the fitness draw.
    auto assess = [&](CCandidate& c, int slot, bool starter, bool excusable) {
        const CBoxLine& line = g.box[slot];
        const bool fouledOut = line.pf >= kFouledOut;
        const bool trouble = !fouledOut && line.pf >= troubleFrom[starter];
        const bool excusedTrouble = draws.exception(trouble);
        const bool unfit = slot == 0 || line.gameInjury > 0 || line.energy < 0;
        const bool excusedUnfit = excusable && draws.exception(slot != 0 && unfit && line.gameInjury <= 3);
        c.slot = slot;
        c.trouble = fouledOut || (trouble && !excusedTrouble);
        c.unfit = unfit && !excusedUnfit;
    };

    CPositionCandidates c;
    c.p0 = row[0].slot;
    c.p1 = row[1].slot;
    const int b2 = row[2].slot ? row[2].slot : c.p0;
    const int b3 = row[3].slot ? row[3].slot : b2;
    const int b4 = row[4].slot ? row[4].slot : b3;
    const int spare = row[kSpareEntry].slot;
    int starter = garbage ? spare : c.p0;
    if (starter == 0) starter = b2;

    const int p1Injury = g.box[c.p1].gameInjury;
    const bool p1Excused = draws.exception(c.p1 != 0 && p1Injury > 0 && p1Injury <= 3);
    c.p1Unfit = c.p1 == 0 || (p1Injury > 0 && !p1Excused);
    assess(c.starter, starter, true, true);
    assess(c.b2, b2, false, true);
    assess(c.b3, b3, false, true);
    assess(c.b4, b4, false, false);
    assess(c.spare, spare, false, false);
    return c;
}

using CAssigned = bool[kGameSlots + 1];

// Outside the fixed windows: a draw over the planned minutes of the starter
// and the first bench player decides, favouring the deeper bench late in the
// range. 0 when it chose nobody or a player already on the floor.
int plannedChoice(CGame& g, const CPositionRotation& row, const CPositionCandidates& c, const CAssigned& assigned) {
    auto usable = [&](const CCandidate& x) { return x.slot != 0 && !assigned[x.slot] && x.ok(); };
    const double m0 = row[0].minutes;
    const double m2 = row[2].minutes;
    const double draw = g.random.uni(m0 + m2);
    const double a = std::max(0.0, m0);
    const double b = a + m2;
    const double t6 = a + (b - a) * 0.6;
    const double t9 = a + (b - a) * 0.9;
    if (!row[3].listed) {
        if (usable(c.starter) && draw < a) return c.starter.slot;
        if (usable(c.b2)) return c.b2.slot;
        if (usable(c.starter)) return c.starter.slot;
    }
    int chosen = 0;
    if (draw >= t9 && c.b4.ok() && (row[4].listed || g.random.uni(1) > 0.9))
        chosen = c.b4.slot;
    else if (draw >= t6 && c.b3.ok() && (row[3].listed || g.random.uni(1) > 0.9))
        chosen = c.b3.slot;
    else if (draw >= a && usable(c.b2))
        chosen = c.b2.slot;
    else if (usable(c.starter))
        chosen = c.starter.slot;
    else if (draw >= t9 && c.b4.ok())
        chosen = c.b4.slot;
    else if (draw >= t6 && c.b3.ok())
        chosen = c.b3.slot;
    else if (c.b3.ok())
        chosen = c.b3.slot;
    else if (c.b4.ok())
        chosen = c.b4.slot;
    else if (usable(c.spare))
        chosen = c.spare.slot;
    return assigned[chosen] ? 0 : chosen;
}

// When nobody is usable, or the plan chose nobody: the first candidate who is
// free, not fouled out and fit, foul trouble or not.
int fallbackChoice(const CGame& g, const CPositionCandidates& c, const CAssigned& assigned, int chosen) {
    auto usable = [&](const CCandidate& x) { return x.slot != 0 && !assigned[x.slot] && x.ok(); };
    const bool noneUsable = !usable(c.starter) && !usable(c.b2) && !usable(c.b3) && !usable(c.b4);
    if (!noneUsable && chosen != 0) return chosen;
    for (const CCandidate* x : {&c.starter, &c.b2, &c.b3, &c.b4, &c.spare})
        if (x->slot != 0 && !assigned[x->slot] && g.box[x->slot].pf < kFouledOut && !x->unfit) return x->slot;
    return chosen;
}

// The player for one position among its candidates, 0 for none.
int choosePositionPlayer(CGame& g, const CPositionRotation& row, const CPositionCandidates& c, int e, bool garbage,
                         const CAssigned& assigned) {
    if (starterWindow(e) && c.starter.ok() && !assigned[c.p0]) return c.p0;
    if (closingWindow(e) && !c.starter.trouble && !c.p1Unfit && !assigned[c.starter.slot]) {
        if (garbage) return c.starter.slot;
        return assigned[c.p1] ? 0 : c.p1;
    }
    return fallbackChoice(g, c, assigned, plannedChoice(g, row, c, assigned));
}

}  // namespace

void CGameEngine::updatePlayingTime() {
    CGame& g = game();
    const int e = g.elapsedSeconds();
    const int d = e - screen.lastUpdate;
    bool playing[kGameSlots + 1] = {};
    for (int team = 1; team <= 2; ++team)
        for (int position = 1; position <= kPositions; ++position) {
            const int slot = slotAt(team, position);
            if (slot == 0) continue;
            g.box[slot].secondsPlayed += d;
            g.box[slot].energy -= d;
            playing[slot] = true;
        }
    for (int slot = 1; slot <= kGameSlots; ++slot)
        if (!playing[slot]) g.box[slot].energy = std::min(g.box[slot].energy + 3 * d, g.rates[slot].stamina);
    screen.lastUpdate = e;
}

void CGameEngine::restoreEnergy() {
    for (int slot = 1; slot <= kGameSlots; ++slot) doc.game.box[slot].energy = doc.game.rates[slot].stamina;
}

void CGameEngine::checkGarbageTime() {
    const CGame& g = doc.game;
    const int lead = std::abs(screen.score[1] - screen.score[2]);
    const int minutesLeft = (2880 - g.elapsedSeconds()) / 60;
    if ((lead > 48 && g.period < 4) || lead > 2 * minutesLeft + 14) screen.garbageTime = 1;
}

void CGameEngine::substitutionCheck() {
    updatePlayingTime();
    checkGarbageTime();
    for (int team = 1; team <= 2; ++team)
        if (computerSubstitutes(team)) substituteTeam(team);
}

void CGameEngine::substituteTeam(int team) {
    CGame& g = game();
    const int e = g.elapsedSeconds();
    const bool garbage = screen.garbageTime == 1;
    bool assigned[kGameSlots + 1] = {};
    for (int f = 1; f <= kPositions; ++f) {
        doc.onFloor[team][f] = 0;
        const CPositionRotation& row = doc.rotation[team][f];
        const CPositionCandidates candidates = positionCandidates(g, row, e, garbage);
        const int chosen = choosePositionPlayer(g, row, candidates, e, garbage, assigned);
        doc.onFloor[team][f] = chosen;
        if (chosen) assigned[chosen] = true;
    }
    fillEmptyPositions(team, assigned);
}

// Positions the rotation left open get a random eligible player. When fewer
// than five are eligible the drawing could never end, so the position goes to
// the least-bad dressed player instead: one not yet on the floor before one
// who is, a healthy one before an injured one, then the fewest fouls.
void CGameEngine::fillEmptyPositions(int team, bool (&assigned)[kGameSlots + 1]) {
    CGame& g = game();
    const int first = firstSlotOf(team);
    auto eligible = [&](int slot) {
        return !assigned[slot] && g.box[slot].pf < kFouledOut && g.box[slot].gameInjury <= 0 &&
               !g.players[slot].isEmpty();
    };
    auto badness = [&](int slot) {
        return (assigned[slot] ? 1000000 : 0) + (g.box[slot].gameInjury > 0 ? 1000 : 0) + g.box[slot].pf;
    };
    for (int f = 1; f <= kPositions; ++f) {
        if (doc.onFloor[team][f] != 0) continue;
        bool anyEligible = false;
        for (int slot = first; slot < first + kDressed && !anyEligible; ++slot) anyEligible = eligible(slot);
        int chosen = 0;
        if (anyEligible) {
            do chosen = g.random.rnd(kDressed) + (team - 1) * kSlotsPerSide;
            while (!eligible(chosen));
        } else {
            for (int slot = first; slot < first + kDressed; ++slot)
                if (!g.players[slot].isEmpty() && (chosen == 0 || badness(slot) < badness(chosen))) chosen = slot;
        }
        doc.onFloor[team][f] = chosen;
        assigned[chosen] = true;
    }
}

void CGameEngine::openSubstituteDialog() {
    const int autoPlay = doc.autoPlay;
    doc.autoPlay = 0;
    CSubstituteModel model(doc, screen.possession, screen.playText);
    ui.substitute(model);
    updatePlayingTime();
    doc.computerSubsVisitor = model.computerSubsVisitor;
    doc.computerSubsHome = model.computerSubsHome;
    doc.onFloor = model.lineup;
    ui.redraw();
    doc.autoPlay = autoPlay;
}

}  // namespace brellion
