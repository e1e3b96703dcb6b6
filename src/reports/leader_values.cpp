/*
 * Fills in the derived values that players and teams are ranked by, writing them back into the
 * record that holds the counting stats. Two entry points, one for roster records and one for
 * statistics records, compute per-game values and percentages from their own field layout and then
 * share one chain of rating steps. That chain works on the same record throughout, so its order
 * matters: later steps read what earlier ones stored. Its last step turns values that are not
 * finite into 0.
 */
#include "reports/leader_values.h"

#include "data/stat_format.h"
#include "data/ratings.h"

#include <cmath>

namespace brellion {

namespace {

// Here field goals exclude threes and rebounds exclude offensive ones.
constexpr int kSplitForm = 1;
// Here field goals include threes and rebounds include offensive ones, so both must be subtracted
// out where a formula needs the parts.
constexpr int kRealTotals = 2;
constexpr double kSeasonGames = 82;

// Like the per-game values, a percentage divides by 1 when nothing was attempted.
double percent(int made, int attempted) { return perGame(made, attempted) * 100; }

// The derived values the lists rank by beyond the per-game ones.
constexpr double CPlayer::*kRankedValues[] = {
    &CPlayer::mvpValue,           &CPlayer::betterValue,         &CPlayer::rateOffMovement,
    &CPlayer::rateOffPenetration, &CPlayer::rateOffPost,         &CPlayer::rateOffTransition,
    &CPlayer::rateDefMovement,    &CPlayer::rateDefPenetration,  &CPlayer::rateDefPost,
    &CPlayer::rateDefTransition,  &CPlayer::totalOffMovement,    &CPlayer::totalOffPenetration,
    &CPlayer::totalOffPost,       &CPlayer::totalOffTransition,  &CPlayer::totalDefMovement,
    &CPlayer::totalDefPenetration, &CPlayer::totalDefPost,       &CPlayer::totalDefTransition,
    &CPlayer::trueRatingsMvp,
};

// A record without minutes (a damaged statistics file) or a league without
// totals (a missing or short roster file) divides by zero in the rating
// formulas; such a value has nothing to show and is 0, as an empty per-game value is.
void emptyNonFiniteValues(CPlayer& player) {
    // Only members in the table are checked, so a new ranked value that can divide by zero has to
    // be added there.
    for (double CPlayer::*value : kRankedValues)
        if (!std::isfinite(player.*value)) player.*value = 0;
}

// The derived values both lists share, after the per-game values.
void computeRatingValues(CPlayer& player, int mode, const CLeagueAverages& averages, std::optional<double> forcedMvp) {
    // A forced value replaces mvpValue alone; every other rating below is still computed from the
    // record.
    if (forcedMvp)
        player.mvpValue = *forcedMvp;
    else
        computeMvpValue(player, mode, 0, averages.lgProduction48);
    player.computeBetterValue(mode, averages.lgFga48, averages.lgFta48, averages.lgThreeFga48);
    computeAssistTurnover(player);
    computeDefenseValue(player, mode);
    // Raw ratings come before their season scaling, and both the scaled defence and production
    // must be ready before computeTrueRatingsMvp.
    computeRawRatings(player, mode);
    computeSeasonScaledValues(player);
    computeProduction(player, mode);
    computeTrueRatingsMvp(player, averages.lgProduction48);
    emptyNonFiniteValues(player);
}

}  // namespace

void computeAssistTurnover(CPlayer& player) {
    // The cast keeps the fraction: 7 assists and 2 turnovers give 3.5, not 3.
    player.assistTurnover =
        player.turnovers <= 0 ? player.assists : static_cast<double>(player.assists) / player.turnovers;
}

void computeDefenseValue(CPlayer& player, int mode) {
    const double dreb = mode == kRealTotals ? player.rebounds - player.offRebounds : player.rebounds;
    const double a2 = mode == kRealTotals ? player.fgAttempted - player.threeAttempted : player.fgAttempted;
    // The last term's 3 * d3 is the defensive rebounds again, so 2 offensive and 8 defensive
    // rebounds subtract 0.25. Both ratios are skipped when their divisor is not positive.
    const double d3 = dreb / 3;
    player.defenseValue = perGame(player.steals + player.blocks + d3 - player.fouls, player.games) +
                          (a2 > 0 ? player.ftAttempted / a2 : 0.0) -
                          (d3 > 0 ? player.offRebounds / (3 * d3) : 0.0);
}

void computeSeasonScaledValues(CPlayer& player) {
    // A raw 10 over 1968 minutes (24 a game) becomes 5; 3936 minutes, 48 in each of 82 games,
    // would leave it at 10.
    auto scaled = [&player](double raw) { return raw * player.minutes / kSeasonGames / 48; };
    player.totalOffMovement = scaled(player.rateOffMovement);
    player.totalOffPenetration = scaled(player.rateOffPenetration);
    player.totalOffPost = scaled(player.rateOffPost);
    player.totalOffTransition = scaled(player.rateOffTransition);
    player.totalDefMovement = scaled(player.rateDefMovement);
    player.totalDefPenetration = scaled(player.rateDefPenetration);
    player.totalDefPost = scaled(player.rateDefPost);
    player.totalDefTransition = scaled(player.rateDefTransition);
}

void computeTrueRatingsMvp(CPlayer& player, double lgProduction48) {
    const double games = player.games;
    const double mpg = perGame(player.minutes, player.games);
    const double defence =
        player.totalDefMovement + player.totalDefPenetration + player.totalDefPost + player.totalDefTransition;
    // 100 stands for a player who matches the league's production for his minutes and whose
    // defence equals 20 per 48 minutes. Defence above or below that mark counts a quarter.
    const double x = 100 + (perGame(player.production, player.games) - lgProduction48 / 48 * mpg) +
                     (defence - mpg * 20 / 48) * 0.25;
    // At x = 100 the fraction is one half and the result 0. Over 82 games x = 110 gives about
    // 22.6, and for positive x the result stays within half the games either way.
    const double curve = std::pow(x, 13);
    player.trueRatingsMvp = games * curve / (curve + std::pow(100.0, 13)) - games / 2;
}

void computeActualLeaderValues(CPlayer& player, const CLeagueAverages& averages) {
    const int g = player.games;
    player.seasonGames = 82;
    player.minutesPerGame = perGame(player.minutes, g);
    player.listGames = g;
    // Threes are taken out of the field goals first: 8 made with 3 threes and 4 free throws are 10
    // + 4 + 9 = 23 points.
    player.pointsPerGame =
        perGame(2 * (player.fgMade - player.threeMade) + player.ftMade + 3 * player.threeMade, g);
    player.reboundsPerGame = perGame(player.rebounds, g);
    player.assistsPerGame = perGame(player.assists, g);
    player.stealsPerGame = perGame(player.steals, g);
    player.blocksPerGame = perGame(player.blocks, g);
    player.fgPct = percent(player.fgMade, player.fgAttempted);
    player.ftPct = percent(player.ftMade, player.ftAttempted);
    player.threePct = percent(player.threeMade, player.threeAttempted);
    computeRatingValues(player, kRealTotals, averages, std::nullopt);
}

void computeSimulatedLeaderValues(CSimPlayer& record, const CLeagueAverages& averages,
                                  std::optional<double> forcedMvp) {
    const int g = record.games;
    record.seasonGames = 82;
    record.simMinutesPerGame = perGame(record.minutes, g);
    record.simGames = g;
    // No subtraction here, because fgMade already leaves out the threes: 5 twos, 3 threes and 4
    // free throws are 23 points.
    record.simPointsPerGame = perGame(2 * record.fgMade + record.ftMade + 3 * record.threeMade, g);
    record.simReboundsPerGame = perGame(record.offRebounds + record.rebounds, g);
    record.simAssistsPerGame = perGame(record.assists, g);
    record.simStealsPerGame = perGame(record.steals, g);
    record.simBlocksPerGame = perGame(record.blocks, g);
    // Threes are added back to both sides so that the percentage covers all field goals, as in the
    // actual list.
    record.simFgPct = percent(record.fgMade + record.threeMade, record.fgAttempted + record.threeAttempted);
    record.simFtPct = percent(record.ftMade, record.ftAttempted);
    record.simThreePct = percent(record.threeMade, record.threeAttempted);
    computeRatingValues(record, kSplitForm, averages, forcedMvp);
}

}  // namespace brellion
