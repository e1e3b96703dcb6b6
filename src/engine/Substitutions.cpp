#include "engine/GameEngine.h"

#include "engine/SubstituteModel.h"

#include <cstdlib>

// Playing time and energy, garbage time, the computer's substitutions and the
// Substitute dialog.
namespace brellion {

namespace {


// One player the rotation offers for a position, with his state in this check.
struct CCandidate {
    int slot = 0;
    bool trouble = false;
    bool unfit = false;

    bool ok() const { return !trouble && !unfit; }
};

// Starters sit earlier than the bench in the last minutes of regulation.
bool foulTrouble(int fouls, int e, bool starter) {
    if (e <= 720) return fouls >= 2;
    if (e <= 1440) return fouls >= 3;
    if (e <= 2160) return fouls >= 4;
    return starter ? e <= 2580 && fouls >= 5 : e >= 2580 && fouls >= 5;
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
    auto injury = [&](int slot) { return g.box[slot].gameInjury; };
    auto tiredOrHurt = [&](int slot) { return injury(slot) > 0 || g.box[slot].energy < 0; };
    // The draws are taken whatever the candidate's state, in this order.
    auto troubleOf = [&](int slot, bool starter) {
        bool trouble = foulTrouble(g.box[slot].pf, e, starter);
        if (g.random.uni(1) <= 0.1) trouble = false;
        return trouble || g.box[slot].pf >= kFouledOut;
    };
    auto unfitWithException = [&](int slot, bool unfit) {
        const bool excused = g.random.uni(1) <= 0.1 && injury(slot) <= 3;
        return slot == 0 || (unfit && !excused);
    };
    auto usable = [&](const CCandidate& c) { return c.slot != 0 && !assigned[c.slot] && c.ok(); };

    for (int f = 1; f <= kPositions; ++f) {
        doc.onFloor[team][f] = 0;
        const CPositionRotation& row = doc.rotation[team][f];
        const int p0 = row[0].slot;
        const int p1 = row[1].slot;
        int b2 = row[2].slot ? row[2].slot : p0;
        int b3 = row[3].slot ? row[3].slot : b2;
        int b4 = row[4].slot ? row[4].slot : b3;
        const int x = row[kSpareEntry].slot;
        int starter = garbage ? x : p0;
        if (starter == 0) starter = b2;

        const bool p1Unfit = unfitWithException(p1, injury(p1) > 0);
        CCandidate s{starter};
        s.trouble = troubleOf(s.slot, true);
        s.unfit = unfitWithException(s.slot, tiredOrHurt(s.slot));
        CCandidate c2{b2};
        c2.trouble = troubleOf(c2.slot, false);
        c2.unfit = unfitWithException(c2.slot, tiredOrHurt(c2.slot));
        CCandidate c3{b3};
        c3.trouble = troubleOf(c3.slot, false);
        c3.unfit = unfitWithException(c3.slot, tiredOrHurt(c3.slot));
        CCandidate c4{b4};
        c4.trouble = troubleOf(c4.slot, false);
        c4.unfit = c4.slot == 0 || tiredOrHurt(c4.slot);
        CCandidate spare{x};
        spare.trouble = troubleOf(spare.slot, false);
        spare.unfit = spare.slot == 0 || tiredOrHurt(spare.slot);

        int chosen = 0;
        if ((e <= 240 || (1380 <= e && e <= 1680)) && s.ok() && !assigned[p0]) {
            chosen = p0;
        } else if (((1200 <= e && e <= 1440) || e >= 2580) && !s.trouble && !p1Unfit && !assigned[s.slot]) {
            if (garbage)
                chosen = s.slot;
            else if (!assigned[p1])
                chosen = p1;
        } else {
            const double m0 = row[0].minutes;
            const double m2 = row[2].minutes;
            const double draw = g.random.uni(m0 + m2);
            const double a = std::max(0.0, m0);
            const double b = a + m2;
            const double t6 = a + (b - a) * 0.6;
            const double t9 = a + (b - a) * 0.9;
            if (!row[3].listed) {
                if (usable(s) && draw < a)
                    chosen = s.slot;
                else if (usable(c2))
                    chosen = c2.slot;
                else if (usable(s))
                    chosen = s.slot;
            }
            if (chosen == 0) {
                if (draw >= t9 && c4.ok() && (row[4].listed || g.random.uni(1) > 0.9))
                    chosen = c4.slot;
                else if (draw >= t6 && c3.ok() && (row[3].listed || g.random.uni(1) > 0.9))
                    chosen = c3.slot;
                else if (draw >= a && usable(c2))
                    chosen = c2.slot;
                else if (usable(s))
                    chosen = s.slot;
                else if (draw >= t9 && c4.ok())
                    chosen = c4.slot;
                else if (draw >= t6 && c3.ok())
                    chosen = c3.slot;
                else if (c3.ok())
                    chosen = c3.slot;
                else if (c4.ok())
                    chosen = c4.slot;
                else if (usable(spare))
                    chosen = spare.slot;
                if (assigned[chosen]) chosen = 0;
                const bool noneUsable = !usable(s) && !usable(c2) && !usable(c3) && !usable(c4);
                if (noneUsable || chosen == 0) {
                    for (const CCandidate* c : {&s, &c2, &c3, &c4, &spare})
                        if (c->slot != 0 && !assigned[c->slot] && g.box[c->slot].pf < kFouledOut && !c->unfit) {
                            chosen = c->slot;
                            break;
                        }
                }
            }
        }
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
