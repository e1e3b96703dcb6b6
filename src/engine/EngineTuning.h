#pragma once

namespace brellion {

// The engine's constants that encode a league's level of play. The defaults are
// the classic engine's; a calibrated league derives them once from its own real
// statistics (see LeagueCalibration.h).
struct CEngineTuning {
    // The help of the teammates on the floor is measured against the usual
    // teammates' values worked out from the roster, not against the stored index.
    bool supportFromRoster = false;
    // The rotation plans with each player's share of his team's real minutes
    // (of 240 a game) instead of his minutes per game played.
    bool minutesFromShare = false;
    // The season as it was played: each player appears in at most his real
    // games, missing the others in runs as injuries do, and plans his minutes
    // per game played (the rotation fills 240 from those available). In-game
    // injuries are off, the real absences stand for them.
    bool asPlayed = false;
    // Seconds a possession takes: the matchup's value times paceScale, kept within the limits.
    double paceScale = 1.0;
    // The matchups' pace events (matchupPaceEvents) count this share of their
    // distance from the league's mean paceCenter: the events of both teams move
    // the seconds twice as much as their real paces differ.
    double paceSpread = 1.0;
    double paceCenter = 0.0;
    double minSecondsPerPossession = 13;
    double maxSecondsPerPossession = 16;
    // A defensive foul is a shooting foul when a uniform draw exceeds this (the shooting share is 1 minus it).
    double shootingFoulDraw = 0.5;
    // Scales the fouls a ball handler draws: his rate counts every defensive
    // foul, but and-ones and fouls on threes come on top of the drawn ones.
    double foulDrawScale = 1.0;
    // When above 0, a shot is blocked with the defenders' blocks over the
    // league's two (three) attempts per 48 minutes, drawn on a miss over the
    // shot's chance to miss, instead of over the misses of the offence on the
    // floor: blocks follow the attempts, whatever lineups make the misses.
    double twoAttempts48 = 0.0;
    double threeAttempts48 = 0.0;
    // The shares of a defender's blocks that come on twos and on threes (all on
    // twos in a league without threes).
    double twoBlockShare = 0.96;
    double threeBlockShare = 0.04;
    // Share of rebounds that go out of bounds (to the team).
    double outOfBoundsShare = 0.06;
    // A live turnover is a steal when a uniform draw over the offence's
    // turnovers times this falls within the defenders' steals. Below 1 when
    // steals are drawn only on the turnovers that are not offensive fouls.
    double stealDrawRange = 1.0;
    // Scales the threes a ball handler tries: a missed three that is fouled
    // (1 %) is no attempt, so his attempts are drawn that much more often.
    double threeDrawScale = 1.0;
    // Added to every shot's matchup adjustment, so that the league's adjustments average out.
    double matchupOffset = 0.0;
    // Scales the home team's edges (its fouls drawn, turnovers and shooting):
    // set from the real home records when the league's results are known.
    double homeCourtScale = 1.0;

    bool operator==(const CEngineTuning&) const = default;
};

}  // namespace brellion
