#pragma once

#include "data/Player.h"

namespace brellion {

struct CLeagueAverages;

// The injury risk of a player who missed no games.
constexpr int kLeastInjuryRisk = 1;

// A player's game probabilities, fixed when a game is set up from his real
// statistics: percentages in thousandths, rates per 48 minutes on the floor.
struct CPlayerRates {
    double minutesPerGame = 0.0;  // per game played; his share of the team's 240 when the rotation plans by share
    int twoPct = 0;
    int firstTwoPct = 0;  // two-point percentage of shots that are not put-backs
    int ftPct = 0;
    double foulsDrawn48 = 0.0;
    double netFoulsDrawn48 = 0.0;  // without the fouls drawn on put-backs
    int threePct = 0;
    double twoAttempts48 = 0.0;
    double netTwoAttempts48 = 0.0;  // without the put-back attempts
    double threeAttempts48 = 0.0;
    double offRebounds48 = 0.0;
    double defRebounds48 = 0.0;
    double assists48 = 0.0;
    double steals48 = 0.0;
    double turnovers48 = 0.0;
    double blocks48 = 0.0;
    double fouls48 = 0.0;
    int injuryRisk = 0;
    double usualSupport = 0.0;  // his usual teammates' support value, when the league works it out from the roster
    int stamina = 0;  // seconds on the floor before he tires
    double usualShotMix = 0.0;  // what his matchups are measured from: usualShotMix of his ratings
    bool operator==(const CPlayerRates&) const = default;
};

// Rounds thousandths: truncation, plus one when the fraction exceeds one half
// (exactly one half rounds down). A value that is not a number gives 0.
int roundThousandths(double x);

// A shooter's usual mix of his outside, drive and post ratings: the mean of
// each one's edge over 5, weighted by the rating itself.
double usualShotMix(const CPlayer& shooter);

// Every rate of one player, in the order the later ones need the earlier.
CPlayerRates computePlayerRates(const CPlayer& player, const CLeagueAverages& averages);

// A team's rates from the sums of its fifteen roster records: the minutes are
// the team's (the sum divided by five) and the fouls are not reduced by the
// turnovers. Only the fields up to fouls48 are computed.
CPlayerRates computeTeamRates(const CPlayer& sums, const CLeagueAverages& averages);

}  // namespace brellion
