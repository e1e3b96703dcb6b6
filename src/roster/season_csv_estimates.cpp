#include "roster/season_csv_estimates.h"

#include "data/CalibrationFile.h"

#include <algorithm>
#include <cmath>

namespace brellion {

namespace {

// A statistic per minute as a linear function of the figures per minute that
// every season recorded, and of the seasons before 2023-24, by tens: fitted by
// least squares, weighing players by minutes, over the players of 2023-24
// (NBA.com), 2018-19 and 1990-91 (Basketball-Reference), which recorded every
// statistic (scripts/fit_stat_estimates.py). Only turnovers take the seasons'
// term: their rate per possession fell from era to era, and without it the
// 1970s would get too few possessions. Checked on 1974-75, which recorded all
// but turnovers: offensive rebounds 8 % low, steals 11 % low, blocks 36 % high.
struct CEstimate {
    EEstimatedStat stat;
    int CPlayer::*field;
    double perMinute, fga, fta, rebounds, assists, fouls, perDecade;
};

constexpr CEstimate kEstimates[] = {
    {kEstimatedOffRebounds, &CPlayer::offRebounds, -0.0051, -0.0437, 0.0776, 0.2924, -0.0569, 0.1601, 0.0},
    {kEstimatedSteals, &CPlayer::steals, 0.0236, -0.0098, 0.0163, -0.0182, 0.0896, 0.0561, 0.0},
    {kEstimatedBlocks, &CPlayer::blocks, -0.0001, -0.0108, 0.0242, 0.1122, -0.0432, 0.0804, 0.0},
    {kEstimatedTurnovers, &CPlayer::turnovers, -0.0210, 0.0647, 0.0975, 0.0392, 0.1925, 0.1788, 0.0022},
};

constexpr int kLatestFittedSeason = 2023;
constexpr int kWidestCount = 999;  // of the four fields in the roster record

}  // namespace

void estimateUnknownStats(CPlayer& p, unsigned unknown, int season) {
    const double decades = (kLatestFittedSeason - season) / 10.0;
    for (const CEstimate& e : kEstimates) {
        if (!(unknown & e.stat)) continue;
        const double value = p.minutes * (e.perMinute + e.perDecade * decades) + e.fga * p.fgAttempted +
                             e.fta * p.ftAttempted + e.rebounds * p.rebounds + e.assists * p.assists +
                             e.fouls * p.fouls;
        p.*e.field = std::clamp(static_cast<int>(std::lround(value)), 0, kWidestCount);
    }
    p.offRebounds = std::min(p.offRebounds, p.rebounds);
}

}  // namespace brellion
