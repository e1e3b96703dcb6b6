#pragma once

#include "data/CalibrationFile.h"
#include "data/Player.h"
#include "data/RealResultsFile.h"
#include "data/RosterFile.h"
#include "engine/EngineTuning.h"
#include "engine/PlayerRates.h"

#include <string>
#include <vector>

namespace brellion {

struct CLeagueAverages;

// The engine's constants for a league whose level differs from the classic
// one, derived from the league's real statistics: its totals block and the
// real figures and ratings of its teams' players.
// `teams`: the teams' rates from their rosters' sums; without them the pace is
// set for two teams at the league's averages. `realPaceRange`: the range of the
// real teams' paces over their mean, which the teams' paces in the engine
// take; 0: the range of the rosters' possessions.
CEngineTuning deriveEngineTuning(const CPlayer& totals, const std::vector<CPlayer>& players,
                                 const std::vector<CPlayerRates>& teams = {}, double realPaceRange = 0.0);

// The same from the league's roster file (totals block and every team's players).
CEngineTuning leagueEngineTuning(const std::string& rosterPath, double realPaceRange = 0.0);

// The same from the league's files: its roster and its calibration settings'
// pace range and home court.
CEngineTuning leagueDerivedTuning(const std::string& dataFolder, const std::string& leagueName);

// The tuning the league's games play with: derived from its roster file when
// the league is calibrated, the classic constants otherwise; with the league's
// as-played option, its seasons as they were played.
CEngineTuning leaguePlayTuning(const std::string& dataFolder, const std::string& leagueName);

// The team strengths the league's games play with: those of its calibration
// settings when the league is calibrated, none otherwise.
CTeamStrengths leaguePlayStrengths(const std::string& dataFolder, const std::string& leagueName);

// The engine's home teams win this share of their games more than half with
// the classic home edges (59 %, measured over the seasons 2023-24, 2018-19 and
// 1990-91): the edges' scale for another league's real home record.
constexpr double kClassicHomeEdge = 0.09;

// The league's home court and each team's defence from the real results of its
// regular season (team numbers of the rosters, 1..teamCount): the home edges'
// scale that gives the real home teams' share of wins, and for each team the
// points of field-goal percentage by which its opponents' shots must go in more
// often so that, at its real pace, it allows its real points. Without results,
// the defaults (fromResults false).
CTeamStrengths strengthsFromResults(const CRosterData& rosters, int teamCount, const CRealResults& results);

// The possessions each team has per 48 minutes in the engine's sense (every
// chain of shot, foul or turnover draws that ends with the clock run), the
// seconds a possession should take on average so that they fit in 48 minutes,
// and the seconds-per-possession rule's value that gives them.
struct CLeaguePace {
    double possessions48 = 0.0;
    double putBacks48 = 0.0;
    double secondsEach = 0.0;
    double targetSeconds = 0.0;
};
// `players`: their real shooting and rebounds (the totals block has only attempts).
CLeaguePace leaguePace(const CPlayer& totals, const std::vector<CPlayer>& players);

// The seconds a possession runs on average for the seconds-per-possession
// rule's value `a`, and the value whose possessions run `seconds`.
double possessionSeconds(double a);
double ruleValueFor(double seconds);

// The players' figures summed: shooting, rebounds and the totals block's counts.
CPlayer sumOfPlayers(const std::vector<CPlayer>& players);

// The seconds-per-possession rule's raw value for two league-average teams.
double averageMatchupSeconds(const CLeagueAverages& averages);

// The share of a team's fouls that come in the bonus (its fifth foul of a
// quarter on), for fouls per quarter in a Poisson number.
double bonusShare(double teamFoulsPerQuarter);

// The share of defensive fouls that are shooting fouls for the league's free
// throws per foul, given that fouls in the bonus give free throws anyway, an
// and-one (5 % of made twos, 1 % of made threes) gives one and a foul on a
// three (1 % of missed threes) three.
double shootingFoulShare(const CLeagueAverages& averages, const CPlayer& sums);

// The range of the steal draw as a share of the offence's turnovers, so that
// the league's lineups steal its steals per turnover: steals are drawn on the
// turnovers that are not offensive fouls, and the draw's mean over the
// turnovers of lineups of five players exceeds the ratio of the league's means.
// `outcomes48`: a team's outcome draws per 48 minutes (shots, fouls drawn and
// turnovers), of which the turnovers are a share.
double stealDrawRange(const std::vector<CPlayer>& players, double outcomes48);

// The seconds a possession runs with `tuning`, averaged over every pairing of
// the teams (0 for fewer than two teams).
double meanPossessionSeconds(const std::vector<CPlayerRates>& teams, const CLeagueAverages& averages,
                             const CEngineTuning& tuning);

// The pace events of the league's pairings (matchupPaceEvents), averaged.
double meanPaceEvents(const std::vector<CPlayerRates>& teams, const CLeagueAverages& averages);

// A team's real possessions per 48 minutes from its rates: attempts, turnovers
// and 0.44 of its free throws, less its offensive rebounds.
double realPossessions48(const CPlayerRates& team, const CLeagueAverages& averages);
// The same from the sums of its players' real counts and minutes.
double teamPossessions48(const CPlayer& sums);

// The range of the values over their mean (0 for none).
double relativeRange(const std::vector<double>& values);

// Each team's possessions per second summed over its pairings with `tuning`:
// they rank and spread the teams' paces in the engine.
std::vector<double> enginePaces(const std::vector<CPlayerRates>& teams, const CLeagueAverages& averages,
                                const CEngineTuning& tuning);

// The pace spread (0 to 1.5) at which the engine's team paces range as widely,
// against their mean, as the real teams' paces (`realRange`; 0: the teams'
// possessions by their rates).
double paceSpreadFor(const std::vector<CPlayerRates>& teams, const CLeagueAverages& averages, CEngineTuning tuning,
                     double realRange = 0.0);

// The pace scale at which the league's pairings' possessions average `target`
// seconds within the tuning's limits: the rule is steep and limited, so the
// average teams' value does not give the league's mean.
double paceScaleForMean(const std::vector<CPlayerRates>& teams, const CLeagueAverages& averages,
                        CEngineTuning tuning, double target);

// The mean matchup adjustment of the league's shots: each player's shot kinds
// (by his offensive ratings, weighted by his attempts) against the league's
// average defensive ratings (weighted by minutes), with the wing positions' point.
double meanMatchupAdjustment(const std::vector<CPlayer>& players);

}  // namespace brellion
