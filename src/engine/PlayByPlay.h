#pragma once

#include "data/BoxLine.h"
#include "data/Random.h"

#include <string>
#include <string_view>

namespace brellion {

// What a remark reads about the player an event is about: his game line as
// the engine holds it at the call, and his profile from real statistics
// (percentages in thousandths, rates per 48 minutes).
struct CRemarkPlayer {
    int fgm2 = 0;
    int fga2 = 0;
    int fgm3 = 0;
    int fga3 = 0;
    int ftm = 0;
    int orb = 0;
    int drb = 0;
    int ast = 0;
    int stl = 0;
    int tov = 0;

    int twoPct = 0;
    int threePct = 0;
    int ftPct = 0;
    double twoAttempts48 = 0.0;
    double threeAttempts48 = 0.0;
    double offRebounds48 = 0.0;
    double defRebounds48 = 0.0;
    double assists48 = 0.0;
    double steals48 = 0.0;
    double turnovers48 = 0.0;

    // Copies a slot's box line and game rates (any record with the rate
    // fields named as above, such as the game's CPlayerRates).
    template <class TRates>
    static CRemarkPlayer from(const CBoxLine& line, const TRates& rates) {
        CRemarkPlayer player;
        player.read(line, rates);
        return player;
    }

    // The same in place, field by field, for a record that is read again and
    // again.
    template <class TRates>
    void read(const CBoxLine& line, const TRates& rates) {
        fgm2 = line.fgm2;
        fga2 = line.fga2;
        fgm3 = line.fgm3;
        fga3 = line.fga3;
        ftm = line.ftm;
        orb = line.orb;
        drb = line.drb;
        ast = line.ast;
        stl = line.stl;
        tov = line.tov;
        twoPct = rates.twoPct;
        threePct = rates.threePct;
        ftPct = rates.ftPct;
        twoAttempts48 = rates.twoAttempts48;
        threeAttempts48 = rates.threeAttempts48;
        offRebounds48 = rates.offRebounds48;
        defRebounds48 = rates.defRebounds48;
        assists48 = rates.assists48;
        steals48 = rates.steals48;
        turnovers48 = rates.turnovers48;
    }
};

// A two-point attempt as the commentary tells it.
struct CTwoPointShot {
    bool made = false;
    int shotKind = 1;         // 1 outside, 2 drive, 3 post
    bool putBack = false;     // the shot right after an offensive rebound
    bool afterBlock = false;  // a put-back of a blocked shot's loose ball, not a tip
    bool andOne = false;      // made and fouled
};

// A foul as the commentary tells it: fouledText and foulText of one foul take the same call.
struct CFoulCall {
    bool shootingFoul = false;
    bool andOne = false;       // on a made shot
    bool offensiveFoul = false;
    bool overTheBack = false;  // on a put-back
    bool afterPass = false;    // the shooter had just been passed the ball
};

// An offensive rebound in bounds as the commentary tells it.
struct COffensiveRebound {
    bool ownShot = false;    // the shooter rebounds his own miss and puts it back
    bool looseBall = false;  // the ball of a blocked shot
    bool putBackFollows = false;
};

// The play-by-play text of one game event. Created by the engine for each
// event (taking two draws from the game's generator: variantDraw, then
// remarkDraw); each operation appends its text to the buffer the object was
// given (nothing when there is nothing to tell) and returns the part it
// appended, valid until the buffer changes again. Names are the players' last
// names as the engine hands them over; they must outlive the object. The
// draws an operation takes are part of replaying a game from its seed, so
// every operation says how many it takes.
//
// An object without a buffer is silent: the same commentary with the
// formatting left out. It takes exactly the draws a telling one takes and
// appends nothing, so a game played without text gives the same results.
class CPlayByPlay {
public:
    // The names are views: a silent object costs its two draws and nothing
    // more, and as the engine makes one for nearly every event, it is made here.
    CPlayByPlay(CRandom& random, std::string_view teamName, std::string_view playerName, std::string* out)
        : teamName(teamName), playerName(playerName), random(random), out(out) {
        redraw();
    }

    std::string_view teamName;    // nickname of the team concerned
    std::string_view playerName;  // the player the event is about
    double variantDraw;           // selects the wording, [0, 1)
    double remarkDraw;            // selects the remark, [0, 1)

    // Opening tip (jumpBall): "The <teamName> win the tip..." without a final
    // line break. No draw.
    std::string_view tipText() const;

    // Every two-point attempt told (made, missed, or a shooting foul told as
    // a miss). Takes one draw when made with andOne set, none otherwise.
    std::string_view twoPointShotText(const CTwoPointShot& shot, const CRemarkPlayer& player);

    // Made three, or missed three that was not blocked; fourPointPlay when a
    // made three is fouled. `player` is the shooter's line before the three
    // is counted. No draw.
    std::string_view threePointShotText(bool made, bool fourPointPlay, const CRemarkPlayer& player) const;

    // Each free throw; ordinal is "1st", "2nd", "3rd", "Extra" or "Bonus".
    // Takes two draws (variant, then remark).
    std::string_view freeThrowText(bool made, std::string_view ordinal, const CRemarkPlayer& player);

    // After the fouledText and the substitution check of a defensive foul;
    // teamFouls is the fouling team's count including this foul. No draw.
    std::string_view foulText(const CFoulCall& call, int teamFouls, std::string_view foulingTeamName) const;

    // A turnover that was not a steal (after the substitution check), or an
    // offensive foul. `player` is the ball handler's line with this turnover
    // counted. No draw.
    std::string_view turnoverText(bool offensiveFoul, const CRemarkPlayer& player) const;

    // An injury of gamesOut games to playerName. No draw.
    std::string_view injuryText(int gamesOut) const;

    // Offensive rebound in bounds; `player` is the rebounder's line before
    // this rebound is counted. Takes two draws (variant, then remark).
    std::string_view offensiveReboundText(std::string_view rebounderName, const COffensiveRebound& rebound,
                                          const CRemarkPlayer& player);

    // Defensive rebound in bounds; `player` is the rebounder's line before
    // this rebound is counted. Takes two draws (variant, then remark).
    std::string_view defensiveReboundText(std::string_view rebounderName, const CRemarkPlayer& player);

    // The remark on a shooter who just missed, told after defensiveReboundText
    // but with the draws of the object's creation (the engine keeps a copy of
    // the object from before the rebound draws). No draw.
    std::string_view shootingSlumpText(std::string_view shooterLastName, const CRemarkPlayer& shooter) const;

    // passEvent: the pass from passer to shooter (last names). No draw.
    std::string_view passText(std::string_view passerName, std::string_view receiverName) const;

    // assistEvent: `player` is the passer's line with this assist counted.
    // No draw.
    std::string_view assistText(std::string_view passerName, const CRemarkPlayer& player) const;

    // A steal; `player` is the stealer's line before this steal is counted.
    // Takes two draws (variant, then remark) although the wording never varies.
    std::string_view stealText(std::string_view stealerName, std::string_view victimName,
                               const CRemarkPlayer& player);

    // A blocked two. No draw.
    std::string_view blockText(std::string_view shooterName, std::string_view blockerName) const;

    // A blocked three. No draw.
    std::string_view threeBlockedText(std::string_view shooterName, std::string_view blockerName) const;

    // A defensive foul (playerName the fouled player) or an offensive foul
    // (the ball handler is both); foulerFouls counts this foul. No draw.
    std::string_view fouledText(const CFoulCall& call, std::string_view foulerName, int foulerFouls) const;

    // A rebound that goes out of bounds; teamName is the nickname of the team
    // that gets the ball. Takes one draw (variant).
    std::string_view outOfBoundsReboundText(std::string_view teamName);

    // The draft's computer picks: a number 1..n. Takes one draw and leaves
    // variantDraw and remarkDraw as they are.
    int randomUpTo(int n);

private:
    CRandom& random;
    std::string* out;  // nullptr when silent

    double draw() { return random.next() / 32768.0; }
    void redraw() {
        variantDraw = draw();
        remarkDraw = draw();
    }
    std::string_view toldSince(std::size_t start) const;

    void twoPointRemark(const CRemarkPlayer& player) const;
    void threePointRemark(const CRemarkPlayer& player) const;
    void freeThrowRemark(bool made, std::string_view ordinal, const CRemarkPlayer& player) const;
    void turnoverRemark(const CRemarkPlayer& player) const;
    void offensiveReboundRemark(std::string_view rebounderName, const CRemarkPlayer& player) const;
    void defensiveReboundRemark(std::string_view rebounderName, const CRemarkPlayer& player) const;
    void stealRemark(std::string_view stealerName, const CRemarkPlayer& player) const;
    void foulCountLine(std::string_view foulerName, int foulerFouls) const;
};

}  // namespace brellion
