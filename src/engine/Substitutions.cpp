#include "engine/GameEngine.h"

#include "engine/SubstituteModel.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <span>

// Playing time and energy, garbage time, the computer's substitutions and the
// Substitute dialog.
namespace brellion {

namespace {


// Windows of elapsed game time (seconds since the tip) in which the rotation
// puts fixed players in: the starters open the game and the second half, the
// primary players close the first half and the game.
constexpr int kHalftime = 2 * kQuarterSeconds;
constexpr int kOpeningStintEnd = 4 * 60;
constexpr int kSecondHalfStartersFrom = kHalftime - 60;
constexpr int kSecondHalfStartersUntil = kHalftime + 4 * 60;
constexpr int kFirstHalfCloseFrom = kHalftime - 4 * 60;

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

    bool ok() const { return !(trouble | unfit); }
};

// One position's check: the starter and the primary player of the plan, and
// the candidates with their state. The check has nine draws in a fixed order:
// P1's fitness; the starter's foul trouble and fitness; the same for B2, then
// B3; B4's trouble; the spare's trouble. Most of them decide nothing, and a
// candidate's state matters only once the choice comes to him, so it is worked
// out then, reading his draws where they stand in the order. The game's
// generator moves past all nine at once: the draws after the check are those
// they would be.
class CPositionCheck {
public:
    using CTroubleFouls = std::array<int, 2>;  // fouls that make foul trouble: bench, starter

    enum EWho { kStarter, kB2, kB3, kB4, kSpare, kCandidates };  // the starter is the spare in garbage time

    CPositionCheck(CGame& g, const CPositionRotation& row, const CTroubleFouls& troubleFrom, bool garbage);

    int p0 = 0;
    int p1 = 0;

    bool p1Unfit() const;
    // Most questions are about a candidate already worked out.
    const CCandidate& candidate(EWho who) { return known[who] ? candidates[who] : evaluate(who); }
    const CCandidate& starter() { return candidate(kStarter); }
    int spareSlot() const { return candidates[kSpare].slot; }

private:
    static constexpr int kCheckDraws = 9;

    const CGame& g;
    CRandom first;  // the generator before the check's draws
    const CTroubleFouls& troubleFrom;
    std::array<CCandidate, kCandidates> candidates{};
    std::array<bool, kCandidates> known{};

    const CCandidate& evaluate(EWho who);
    bool exception(int draw) const;
};

CPositionCheck::CPositionCheck(CGame& g, const CPositionRotation& row, const CTroubleFouls& troubleFrom,
                               bool garbage)
    : g(g), first(g.random), troubleFrom(troubleFrom) {
    g.random.skip(kCheckDraws);
    p0 = row[0].slot;
    p1 = row[1].slot;
    const int b2 = row[2].slot ? row[2].slot : p0;
    const int b3 = row[3].slot ? row[3].slot : b2;
    const int b4 = row[4].slot ? row[4].slot : b3;
    const int spare = row[kSpareEntry].slot;
    int starter = garbage ? spare : p0;
    if (starter == 0) starter = b2;
    candidates[kStarter].slot = starter;
    candidates[kB2].slot = b2;
    candidates[kB3].slot = b3;
    candidates[kB4].slot = b4;
    candidates[kSpare].slot = spare;
}

// The one-in-ten exception: the check's draw number `draw` (0..8) is at most 0.1.
bool CPositionCheck::exception(int draw) const {
    CRandom random = first;
    random.skip(draw);
    return random.uni(1) <= 0.1;
}

// P1 is unfit when hurt; a draw excuses a short injury (at most 3 games).
bool CPositionCheck::p1Unfit() const {
    if (p1 == 0) return true;
    const int injury = g.box[p1].gameInjury;
    return injury > 0 && !(injury <= 3 && exception(0));
}

// Foul trouble, which a draw may excuse; then unfitness (tired or hurt), which
// a draw may excuse for the starter, B2 and B3 when the injury is short.
const CCandidate& CPositionCheck::evaluate(EWho who) {
    CCandidate& c = candidates[who];
    known[who] = true;
    static constexpr int kTroubleDraw[kCandidates] = {1, 3, 5, 7, 8};  // the fitness draw follows it
    const CBoxLine& line = g.box[c.slot];
    // Most candidates are fit and clear of foul trouble: no draw is read for them.
    if ((c.slot != 0) & (line.pf < std::min(troubleFrom[who == kStarter], kFouledOut)) & (line.gameInjury <= 0) &
        (line.energy >= 0))
        return c;
    const bool fouledOut = line.pf >= kFouledOut;
    const bool trouble = !fouledOut && line.pf >= troubleFrom[who == kStarter];
    c.trouble = fouledOut || (trouble && !exception(kTroubleDraw[who]));
    const bool unfit = c.slot == 0 || line.gameInjury > 0 || line.energy < 0;
    const bool excusable = who <= kB3 && c.slot != 0 && unfit && line.gameInjury <= 3;
    c.unfit = unfit && !(excusable && exception(kTroubleDraw[who] + 1));
    return c;
}

using CAssigned = bool[kGameSlots + 1];

// A candidate who can come in: somebody, not yet on the floor, out of foul trouble and fit.
// Whole conditions, not branches: fouls and energy follow the draws.
bool usable(const CCandidate& x, const CAssigned& assigned) { return (x.slot != 0) & !assigned[x.slot] & x.ok(); }

// Marks in the range of plannedChoice's draw, from the starter's planned
// minutes to the end of the first bench player's.
enum EMark { kRangeStart, kStarterEnd, kSixTenths, kNineTenths, kRangeEnd, kMarks };

// One arm of plannedChoice: the candidate it takes when the draw falls between
// its marks and he passes its test. A deep-bench player whose entry the depth
// chart does not list is taken only on one more draw in ten.
struct CPlanRange {
    EMark from;
    EMark until;
};
// The ranges the arms ask about, each asked of the draw once.
enum EPlanRange { kBeforeStarterEnd, kWhole, kFromNineTenths, kFromSixTenths, kFromStarterEnd, kPlanRanges };
constexpr CPlanRange kPlanRange[kPlanRanges] = {
    {kRangeStart, kStarterEnd}, {kRangeStart, kRangeEnd}, {kNineTenths, kRangeEnd},
    {kSixTenths, kRangeEnd},    {kStarterEnd, kRangeEnd},
};

struct CPlanArm {
    CPositionCheck::EWho who;
    EPlanRange range;
    bool mustBeFree;       // usable, not only fit and clear of foul trouble
    int luckUnlessListed;  // the rotation entry that spares the draw, 0 when none is asked
};

using enum CPositionCheck::EWho;
constexpr CPositionCheck::EWho kEveryCandidate[] = {kStarter, kB2, kB3, kB4, kSpare};  // the order of asking
// The first three arms are tried only when the depth chart lists no B3.
constexpr int kNoB3Arms = 3;
constexpr CPlanArm kPlanArms[] = {
    {kStarter, kBeforeStarterEnd, true, 0},
    {kB2, kWhole, true, 0},
    {kStarter, kWhole, true, 0},
    {kB4, kFromNineTenths, false, 4},
    {kB3, kFromSixTenths, false, 3},
    {kB2, kFromStarterEnd, true, 0},
    {kStarter, kWhole, true, 0},
    {kB4, kFromNineTenths, false, 0},
    {kB3, kWhole, false, 0},
    {kB4, kWhole, false, 0},
    {kSpare, kWhole, true, 0},
};

// Outside the fixed windows: a draw over the planned minutes of the starter
// and the first bench player decides, favouring the deeper bench late in the
// range. 0 when it chose nobody or a player already on the floor.
int plannedChoice(CGame& g, const CPositionRotation& row, CPositionCheck& c, const CAssigned& assigned) {
    const double m0 = row[0].minutes;
    const double m2 = row[2].minutes;
    const double draw = g.random.uni(m0 + m2);
    const double a = std::max(0.0, m0);
    const double b = a + m2;
    constexpr double kOpen = std::numeric_limits<double>::infinity();
    const double mark[kMarks] = {-kOpen, a, a + (b - a) * 0.6, a + (b - a) * 0.9, kOpen};
    bool inRange[kPlanRanges];
    for (int r = 0; r < kPlanRanges; ++r)
        inRange[r] = !(draw < mark[kPlanRange[r].from] || draw >= mark[kPlanRange[r].until]);
    for (const CPlanArm& arm : std::span(kPlanArms).subspan(row[3].listed ? kNoB3Arms : 0)) {
        if (!inRange[arm.range]) continue;
        const CCandidate& x = c.candidate(arm.who);
        if (!(arm.mustBeFree ? usable(x, assigned) : x.ok())) continue;
        if (arm.luckUnlessListed != 0 && !row[arm.luckUnlessListed].listed && g.random.uni(1) <= 0.9) continue;
        return assigned[x.slot] ? 0 : x.slot;
    }
    return 0;
}

// Seconds by which a player's time on the floor falls behind his share of the
// time played so far.
double behindShare(const CGame& g, int slot, int e) {
    return g.rates(slot).minutesPerGame * e / 48.0 - g.box[slot].secondsPlayed;
}

// The team's dressed player, free to play and out of foul trouble, who is
// furthest behind his share; 0 when nobody is behind.
int furthestBehind(const CGame& g, ESide team, const CAssigned& assigned, int e) {
    int chosen = 0;
    double most = 0.0;
    const int first = firstSlotOf(team);
    const int trouble = troubleFouls(e, false);
    for (int slot = first; slot < first + kDressed; ++slot) {
        const CBoxLine& line = g.box[slot];
        if (assigned[slot] || g.players[slot].isEmpty() || line.pf >= trouble ||
            line.gameInjury > 0 || line.energy < 0)
            continue;
        const double behind = behindShare(g, slot, e);
        if (behind > most) {
            chosen = slot;
            most = behind;
        }
    }
    return chosen;
}

// A rotation planned by share: the usable candidate whose minutes so far fall
// furthest behind his share of the time played so far. Each player keeps close
// to his share all game long, so the lineups mix starters and reserves. When
// every candidate is ahead of his share, a teammate behind his plays the
// position: the depth charts need not add up to 48 minutes a position.
int shareChoice(const CGame& g, CPositionCheck& c, const CAssigned& assigned, int e) {
    int chosen = 0;
    double most = 0.0;
    for (const CPositionCheck::EWho who : kEveryCandidate) {
        const CCandidate& x = c.candidate(who);
        if (!usable(x, assigned)) continue;
        const double behind = behindShare(g, x.slot, e);
        if (chosen == 0 || behind > most) {
            chosen = x.slot;
            most = behind;
        }
    }
    if (chosen == 0 || most >= 0) return chosen;
    const int teammate = furthestBehind(g, sideOfSlot(chosen), assigned, e);
    return teammate ? teammate : chosen;
}

// When nobody is usable, or the plan chose nobody: the first candidate who is
// free, not fouled out and fit, foul trouble or not.
int fallbackChoice(const CGame& g, CPositionCheck& c, const CAssigned& assigned, int chosen) {
    const auto usual = std::span(kEveryCandidate).first(kSpare);
    const bool noneUsable =
        std::none_of(usual.begin(), usual.end(), [&](auto who) { return usable(c.candidate(who), assigned); });
    if (!noneUsable && chosen != 0) return chosen;
    for (const CPositionCheck::EWho who : kEveryCandidate) {
        const CCandidate& x = c.candidate(who);
        if (x.slot != 0 && !assigned[x.slot] && g.box[x.slot].pf < kFouledOut && !x.unfit) return x.slot;
    }
    return chosen;
}

// The player for one position among its candidates, 0 for none.
// A rotation planned by share keeps only the closing of the game: fixed
// starters at the starts of the halves would play them together for long stints.
int choosePositionPlayer(CGame& g, const CPositionRotation& row, CPositionCheck& c, int e, bool garbage,
                         const CAssigned& assigned, bool byShare) {
    const bool windows = !byShare || e >= kCrunchTime;
    if (windows && starterWindow(e) && c.starter().ok() && !assigned[c.p0]) return c.p0;
    if (windows && closingWindow(e) && !c.starter().trouble && !c.p1Unfit() && !assigned[c.starter().slot]) {
        if (garbage) return c.starter().slot;
        return assigned[c.p1] ? 0 : c.p1;
    }
    if (byShare) return fallbackChoice(g, c, assigned, shareChoice(g, c, assigned, e));
    const int planned = plannedChoice(g, row, c, assigned);
    // The plan chooses only usable candidates: one who is not the spare is one
    // of the usual four, so somebody is usable and nobody else need be asked about.
    if (planned != 0 && planned != c.spareSlot()) return planned;
    return fallbackChoice(g, c, assigned, planned);
}

}  // namespace

void CGameEngine::updatePlayingTime() {
    CGame& g = game();
    const int e = g.elapsedSeconds();
    const int d = e - screen.lastUpdate;
    bool playing[kGameSlots + 1] = {};
    for (const ESide team : kBothSides)
        for (int position = 1; position <= kPositions; ++position) {
            const int slot = slotAt(team, position);
            if (slot == 0) continue;
            g.box[slot].secondsPlayed += d;
            g.box[slot].energy -= d;
            playing[slot] = true;
        }
    // Only the dressed play and rest: the others' energy stays at their stamina
    // (nothing, once the dressing emptied their slots), so they are left as they
    // are. Who sits changes from check to check, so no branch asks.
    for (const ESide team : kBothSides)
        for (int slot = firstSlotOf(team); slot < firstSlotOf(team) + kDressed; ++slot) {
            CBoxLine& line = g.box[slot];
            const int rested = std::min(line.energy + 3 * d, g.rates(slot).stamina);
            line.energy = pickIf(playing[slot], line.energy, rested);
        }
    screen.lastUpdate = e;
}

void CGameEngine::restoreEnergy() {
    for (int slot = 1; slot <= kGameSlots; ++slot) doc.game.box[slot].energy = doc.game.rates(slot).stamina;
}

void CGameEngine::checkGarbageTime() {
    const CGame& g = doc.game;
    const int lead = std::abs(screen.score[ESide::Visitor] - screen.score[ESide::Home]);
    const int minutesLeft = (kRegulationSeconds - g.elapsedSeconds()) / 60;
    if ((lead > 48 && g.period < kQuarters) || lead > 2 * minutesLeft + 14) screen.garbageTime = true;
}

void CGameEngine::substitutionCheck() {
    updatePlayingTime();
    checkGarbageTime();
    for (const ESide team : kBothSides)
        if (computerSubstitutes(team)) substituteTeam(team);
}

void CGameEngine::substituteTeam(ESide team) {
    CGame& g = game();
    const int e = g.elapsedSeconds();
    const bool garbage = screen.garbageTime;
    const CPositionCheck::CTroubleFouls troubleFrom{troubleFouls(e, false), troubleFouls(e, true)};
    bool assigned[kGameSlots + 1] = {};
    bool open = false;
    for (int f = 1; f <= kPositions; ++f) {
        doc.onFloor[team][f] = 0;
        const CPositionRotation& row = doc.rotation[team][f];
        CPositionCheck check(g, row, troubleFrom, garbage);
        const int chosen = choosePositionPlayer(g, row, check, e, garbage, assigned, doc.tuning.minutesFromShare);
        doc.onFloor[team][f] = chosen;
        if (chosen) assigned[chosen] = true;
        open |= chosen == 0;
    }
    if (open) fillEmptyPositions(team, assigned);
}

// Positions the rotation left open get a random eligible player. When fewer
// than five are eligible the drawing could never end, so the position goes to
// the least-bad dressed player instead: one not yet on the floor before one
// who is, a healthy one before an injured one, then the fewest fouls. The
// eligible are those whom that order puts before the fouled out.
void CGameEngine::fillEmptyPositions(ESide team, bool (&assigned)[kGameSlots + 1]) {
    CGame& g = game();
    const int first = firstSlotOf(team);
    auto badness = [&](int slot) {
        return (assigned[slot] ? 1000000 : 0) + (g.box[slot].gameInjury > 0 ? 1000 : 0) + g.box[slot].pf;
    };
    auto eligible = [&](int slot) { return !g.players[slot].isEmpty() && badness(slot) < kFouledOut; };
    for (int f = 1; f <= kPositions; ++f) {
        if (doc.onFloor[team][f] != 0) continue;
        int chosen = 0;
        for (int slot = first; slot < first + kDressed; ++slot)
            if (!g.players[slot].isEmpty() && (chosen == 0 || badness(slot) < badness(chosen))) chosen = slot;
        if (chosen != 0 && eligible(chosen)) {
            do chosen = first - 1 + g.random.rnd(kDressed);
            while (!eligible(chosen));
        }
        doc.onFloor[team][f] = chosen;
        assigned[chosen] = true;
    }
}

void CGameEngine::openSubstituteDialog() {
    const bool autoPlay = doc.autoPlay;
    doc.autoPlay = false;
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
