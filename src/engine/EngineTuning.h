#pragma once

namespace brellion {

// The engine's constants that encode a league's level of play. The defaults are
// the classic engine's; a calibrated league derives them once from its own real
// statistics (see LeagueCalibration.h).
struct CEngineTuning {
    // The help of the teammates on the floor is measured against the usual
    // teammates' values worked out from the roster, not against the stored index.
    bool supportFromRoster = false;
    // Seconds a possession takes: the matchup's value times paceScale, kept within the limits.
    double paceScale = 1.0;
    double minSecondsPerPossession = 13;
    double maxSecondsPerPossession = 16;
    // Factors on every player's real rates per 48 minutes when a game is set up.
    double turnoverScale = 1.0;
    double stealScale = 1.0;
    double foulsDrawnScale = 1.0;
    double foulScale = 1.0;
    double blockScale = 1.0;

    bool operator==(const CEngineTuning&) const = default;
};

}  // namespace brellion
