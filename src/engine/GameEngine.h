#pragma once

#include "engine/GameContext.h"
#include "engine/GameMath.h"
#include "engine/GameScreen.h"
#include "engine/GameUi.h"
#include "engine/PlayByPlay.h"

#include <array>
#include <cstdint>
#include <string>

namespace brellion {

// How much the shooter's chosen rating (kind 1 outside, 2 drive, 3 post) beats
// his defender's, less the shooter's usual mix of the three (usualShotMix); a
// shooting guard or small forward (position 2 or 3) loses one more.
double matchupAdjustment(const CPlayer& shooter, double usualMix, const CPlayer& defender, int kind, int position);

// What the ball handler of a pass does, as chooseOutcome draws it; the
// numbers are those of the draw.
enum class EOutcome { TwoPointer = 1, ThreePointer = 2, Foul = 3, Turnover = 4, Injury = 5 };

// The games an injury lasts, 1..99: mostly short, now and then much longer.
int injuryLength(CRandom& random, int injuryRisk);

// Plays a game on the document's game object and tables, one possession per
// call, telling it as play-by-play on the screen. Every draw comes from the
// game's generator in the order the rules take them, so a seed replays a game.
class CGameEngine {
public:
    CGameEngine(CGameContext& doc, CGameScreen& screen, CGameUi& ui) : doc(doc), screen(screen), ui(ui) {}

    // The opening tip: who gets the ball; no time runs and nothing is counted.
    void jumpBall();
    // One possession of the team with the ball (the tip when it is still to come).
    void playPossession();

    // Credits the time since the last update to the players on the floor and
    // rest to everyone else.
    void updatePlayingTime();
    // Updates playing time, then rebuilds the lineup of every team whose
    // substitutions the computer makes.
    void substitutionCheck();
    // The Substitute Players dialog on the game in progress; auto-play is off
    // while it is open. Its lineups and switches are taken when it closes.
    void openSubstituteDialog();
    // At halftime everybody's energy comes back.
    void restoreEnergy();
    // Ends a tie that the overtime cap stops: the home player at the first
    // lineup position makes one free throw, counted like any other.
    void decidingFreeThrow(int overtimes);

    int chooseBallHandler(ESide team);
    int chooseShotKind(int slot);
    double helpValue(int position, ESide team);
    EOutcome chooseOutcome(int slot, bool putBack, double help);
    bool shotMade(int permille, int volume, int slot);
    bool freeThrowMade(int slot);
    void runClock(bool putBack);

private:
    // The state of one possession. The foul flags andOne and threeFoul belong
    // to one shot and are cleared for every pass (a put-back is a new shot);
    // the other flags last the whole possession.
    struct CPossession {
        ESide team = ESide::Visitor;
        bool putBack = false;
        bool andOne = false;
        bool threeFoul = false;
        bool lastBlocked = false;
        bool injury = false;
        EOutcome outcome = EOutcome::TwoPointer;
        int shooter = 0;    // slot
        int shotKind = 1;
        int passer = 0;     // lineup position, 0 for none
        CPlayByPlay* pass = nullptr;  // the commentary of the pass
    };

    // What a slot weighs in draws that nearly every possession takes, worked
    // out from his rates once instead of at each possession.
    struct CSlotFigures {
        double handlerWeight = 0.0;    // as the ball handler
        double netFieldGoals48 = 0.0;  // field goals made per 48 minutes, put-backs aside: a passer's share
        double misses48[2] = {};       // twos (0) and threes (1) missed per 48 minutes: a block's share
    };
    // What the figures were worked out from: the game's count of rate changes
    // and the draw scales of the tuning.
    struct CFiguresSource {
        std::uint64_t ratesChangeCount = 0;
        double threeDrawScale = 0.0;
        double foulDrawScale = 0.0;
        bool operator==(const CFiguresSource&) const = default;
    };

    CGameContext& doc;
    CGameScreen& screen;
    CGameUi& ui;
    CRemarkPlayer remark;  // what the last remarkOf read
    std::array<CSlotFigures, kGameSlots + 1> figures{};
    CFiguresSource figuresSource;

    CGame& game() { return doc.game; }
    // Works the figures out again when the rates or the draw scales changed since the last time.
    void keepFiguresCurrent() {
        const CFiguresSource source{doc.game.ratesChangeCount(), doc.tuning.threeDrawScale,
                                    doc.tuning.foulDrawScale};
        if (source != figuresSource) workOutFigures(source);
    }
    void workOutFigures(const CFiguresSource& source);
    int slotAt(ESide team, int position) const { return doc.onFloor[team][position]; }
    double fatigue(int slot) const { return fatigueFactor(doc.game.box[slot].energy); }
    bool computerSubstitutes(ESide team) const;
    const std::string& teamName(ESide team) const;
    const std::string& lastName(int slot) const { return doc.game.players[slot].lastName; }
    // The remark data of a slot for the commentary (valid until the next call).
    const CRemarkPlayer& remarkOf(int slot);
    // The commentary object of an event, created when the event starts; the
    // texts go straight into the step's play text.
    CPlayByPlay commentary() {
        return CPlayByPlay(doc.game.random, screen.teamNameText, screen.playerNameText,
                           screen.commentary ? &screen.playText : nullptr);
    }
    void append(const std::string& text) { screen.playText += text; }
    void switchPossession() { screen.possession = opponent(screen.possession); }
    // A counter of a player and of his team's line.
    void count(int slot, int CBoxLine::*counter) {
        doc.game.box[slot].*counter += 1;
        doc.game.box[teamLineSlot(sideOfSlot(slot))].*counter += 1;
    }

    void playPass(CPossession& p);
    int choosePasser(ESide team, int shooterPosition);
    void passEvent(CPossession& p, bool made);
    void assistEvent(CPossession& p);
    void twoPointAttempt(CPossession& p, double help);
    void threePointAttempt(CPossession& p);
    bool blockEvent(int shooter, bool isThree, int permille);
    bool reboundEvent(int shooter, bool lastBlocked);
    void foulEvent(CPossession& p);
    int chooseFouler(ESide defense);
    // The fouls from which a defender is in foul trouble now: one a quarter in
    // the first three, four until the last five minutes, then five.
    int foulTroubleFrom() const;
    void freeThrowTrip(CPossession& p);
    void turnoverEvent(CPossession& p);
    bool stealEvent(int ballHandlerSlot);
    void injuryEvent(CPossession& p);

    int twoPointPermille(const CPossession& p, double help) const;
    int threePointPermille(const CPossession& p) const;
    double shotMatchup(const CPossession& p) const;
    double defendersBlocks(ESide defense) const;
    // The misses per 48 minutes of a side's players on the floor, of threes or of twos.
    double offenceMisses(ESide team, bool isThree);

    void checkGarbageTime();
    void substituteTeam(ESide team);
    void fillEmptyPositions(ESide team, bool (&assigned)[kGameSlots + 1]);
};

}  // namespace brellion
