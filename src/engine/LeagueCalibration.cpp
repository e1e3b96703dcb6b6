#include "engine/LeagueCalibration.h"

#include "data/LeagueAverages.h"

#include <cmath>

namespace brellion {

namespace {

// Share of the offensive rebounds that stay in bounds and end in a put-back
// attempt, for a league-average player (the rebound rule's chance).
double putBackShare(const CLeagueAverages& lg) {
    const double twos = lg.lgFga48 - lg.lgThreeFga48;
    return 0.94 * (twos / (lg.lgOreb48 + twos) * 0.5 + 0.25);
}

// Fouls drawn per 48 minutes that are not offensive fouls (those come with turnovers).
double foulsDrawn48(const CLeagueAverages& lg) { return lg.lgPf48 - 0.1 * lg.lgTo48; }

}  // namespace

CLeaguePace leaguePace(const CLeagueAverages& lg) {
    CLeaguePace pace;
    pace.putBacks48 = lg.lgOreb48 * putBackShare(lg);
    pace.possessions48 = lg.lgFga48 + lg.lgTo48 + foulsDrawn48(lg) - pace.putBacks48;
    // A possession runs round(uni(a) + a - 6) seconds, 1.5 a - 6 on average; a
    // put-back 2 more. Both teams share 2880 seconds.
    const double secondsEach = (1440 - 2 * pace.putBacks48) / pace.possessions48;
    pace.targetSeconds = (secondsEach + 6) / 1.5;
    return pace;
}

double averageMatchupSeconds(const CLeagueAverages& lg) {
    const double a = lg.lgFga48 + lg.lgTo48 + foulsDrawn48(lg) + 3;
    const double r = 2 * lg.lgOreb48 * 5 / 8;
    const double d = 2 * (2 * a - r) - 2 * lg.lgEvents48 + 2 * lg.lgOreb48 * 5 / 8;
    return (2880 - 2.5 * lg.lgOreb48) / d;
}

CEngineTuning deriveEngineTuning(const CLeagueAverages& lg) {
    CEngineTuning tuning;
    tuning.supportFromRoster = true;
    const double target = leaguePace(lg).targetSeconds;
    const double raw = averageMatchupSeconds(lg);
    if (std::isfinite(target) && std::isfinite(raw) && raw > 0 && target > 6) {
        tuning.paceScale = target / raw;
        tuning.minSecondsPerPossession = target * 0.9;
        tuning.maxSecondsPerPossession = target * 1.1;
    }
    return tuning;
}

}  // namespace brellion
