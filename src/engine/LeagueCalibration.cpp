#include "engine/LeagueCalibration.h"

#include "data/AsPlayedFile.h"
#include "data/CalibrationFile.h"
#include "data/LeagueAverages.h"
#include "data/RosterFile.h"
#include "data/file_io.h"
#include "engine/GameSetup.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brellion {

namespace {

double ratio(double part, double whole) { return whole > 0 ? part / whole : 0.0; }

// The engine fouls one missed three in a hundred: three free throws, and no attempt.
constexpr double kFouledThreeShare = 0.01;

// The x in [low, high] at which `grows`, increasing, reaches `target`: the
// range halved 40 times.
template <class F>
double valueReaching(double low, double high, double target, F grows) {
    for (int step = 0; step < 40; ++step) {
        const double x = (low + high) / 2;
        (grows(x) < target ? low : high) = x;
    }
    return (low + high) / 2;
}

// The rebound rule's chance that a player's offensive rebound in bounds ends in
// a put-back attempt.
double putBackChance(double twoAttempts, double offRebounds) {
    return ratio(twoAttempts, offRebounds + twoAttempts) * 0.5 + 0.25;
}

// Share of the players' offensive rebounds (those in bounds: the out-of-bounds
// ones go to the team) that end in a put-back attempt: each rebounder's chance,
// weighing by his offensive rebounds; a league-average player's without them.
double putBackShare(const CLeagueAverages& lg, const std::vector<CPlayer>& players) {
    double rebounds = 0.0;
    double putBacks = 0.0;
    for (const CPlayer& p : players) {
        rebounds += p.offRebounds;
        putBacks += p.offRebounds * putBackChance(p.fgAttempted - p.threeAttempted, p.offRebounds);
    }
    if (rebounds > 0) return putBacks / rebounds;
    return putBackChance(lg.lgFga48 - lg.lgThreeFga48, lg.lgOreb48);
}

double twoPointPct(const CPlayer& s) { return ratio(s.fgMade - s.threeMade, s.fgAttempted - s.threeAttempted); }

// The share of missed shots (and missed last free throws, about half of the
// misses) that a player rebounds; the rest go to the team or out of bounds.
double reboundedShare(const CPlayer& t) {
    const double misses = (t.fgAttempted - t.fgMade) + 0.5 * (t.ftAttempted - t.ftMade);
    return misses > 0 ? t.rebounds / misses : 0.0;
}

// The wing positions (2 and 3 of 5) lose a point of matchup.
constexpr double kWingShare = 2.0 / 5.0;

// The league's made twos and made and missed threes per 48 minutes, at the
// players' percentages.
double twosMade48(const CLeagueAverages& lg, const CPlayer& s) {
    return (lg.lgFga48 - lg.lgThreeFga48) * twoPointPct(s);
}
double threesMade48(const CLeagueAverages& lg, const CPlayer& s) {
    return lg.lgThreeFga48 * ratio(s.threeMade, s.threeAttempted);
}
double threesMissed48(const CLeagueAverages& lg, const CPlayer& s) {
    return lg.lgThreeFga48 * (1 - ratio(s.threeMade, s.threeAttempted));
}

// And-ones per 48 minutes, one free throw each: 5 % of made twos, 1 % of made threes.
double andOnes48(const CLeagueAverages& lg, const CPlayer& s) {
    return 0.05 * twosMade48(lg, s) + 0.01 * threesMade48(lg, s);
}

// Defensive fouls per 48 minutes that come with a shot rather than from a
// draw of their own: and-ones and fouls on missed threes.
double shotFouls48(const CLeagueAverages& lg, const CPlayer& s) {
    return andOnes48(lg, s) + kFouledThreeShare * threesMissed48(lg, s);
}

bool usable(double x) { return std::isfinite(x) && x > 0; }

// The engine's share of turnovers that are offensive fouls, on which no steal is drawn.
constexpr double kOffensiveFoulShare = 0.1;

// A rate per 48 minutes over the league's players: its mean and variance, each
// player weighing by his minutes.
struct CSpread {
    double mean = 0.0;
    double variance = 0.0;
};

CSpread spreadPer48(const std::vector<CPlayer>& players, int CPlayer::*count) {
    CSpread s;
    double minutes = 0.0;
    for (const CPlayer& p : players) {
        minutes += p.minutes;
        s.mean += 48.0 * (p.*count);
    }
    if (minutes <= 0) return {};
    s.mean /= minutes;
    for (const CPlayer& p : players)
        if (p.minutes > 0) s.variance += p.minutes * std::pow(48.0 * (p.*count) / p.minutes - s.mean, 2);
    s.variance /= minutes;
    return s;
}

// Calls f(visitor, home, game) for every ordered pairing of two of the teams,
// the game holding their rates.
template <class F>
void forEachPairing(const std::vector<CPlayerRates>& teams, F f) {
    CGame game(0);
    for (std::size_t visitor = 0; visitor < teams.size(); ++visitor)
        for (std::size_t home = 0; home < teams.size(); ++home) {
            if (visitor == home) continue;
            game.teamRates[ESide::Visitor] = teams[visitor];
            game.teamRates[ESide::Home] = teams[home];
            f(visitor, home, game);
        }
}

// The usual estimate of a team's possessions from its counts.
double possessions(double fieldGoalAttempts, double freeThrowAttempts, double offRebounds, double turnovers) {
    return fieldGoalAttempts + 0.44 * freeThrowAttempts - offRebounds + turnovers;
}

}  // namespace

double relativeRange(const std::vector<double>& values) {
    if (values.empty()) return 0.0;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    double sum = 0.0;
    for (const double value : values) sum += value;
    return ratio(*high - *low, sum / values.size());
}

CLeaguePace leaguePace(const CPlayer& totals, const std::vector<CPlayer>& players) {
    const CLeagueAverages lg = leagueAveragesOf(totals);
    const CPlayer s = sumOfPlayers(players);
    // The totals count the free agents too, who do not play: the possessions
    // are those of the players on the teams, at their own rates.
    const CLeagueAverages own = s.minutes > 0 ? leagueAveragesOf(s) : lg;
    CLeaguePace pace;
    pace.putBacks48 = own.lgOreb48 * putBackShare(own, players);
    // Their fouls drawn are their free throws times the league's fouls per free throw.
    const double foulDraws = (lg.lgPf48 - 0.1 * lg.lgTo48 - shotFouls48(lg, s)) * ratio(own.lgFta48, lg.lgFta48);
    // A fouled missed three is a possession but no attempt.
    const double fouledThrees = kFouledThreeShare * threesMissed48(own, s);
    pace.possessions48 = own.lgFga48 + fouledThrees + own.lgTo48 + foulDraws - pace.putBacks48;
    // A put-back runs 2 seconds. The last possession of each of the four
    // quarters is counted but cut short, about half of it: each team has about
    // one possession more than its half of regulation holds.
    pace.secondsEach = (kRegulationSeconds / 2 - 2 * pace.putBacks48) / (pace.possessions48 - 1);
    pace.targetSeconds = ruleValueFor(pace.secondsEach);
    return pace;
}

double possessionSeconds(double a) {
    // round(uni(a) + a - 6) seconds, 1.5 a - 6 on average, except that a draw
    // rounding to a's whole seconds (one in a) is replaced by 3 to 23, 14 on average.
    const double seconds = 1.5 * a - 6;
    return a >= 7 ? seconds + (14 - std::floor(a)) / a : seconds;
}

double ruleValueFor(double seconds) {
    // The seconds grow with the value but for a step of 1 / a at each whole second.
    return valueReaching(0.0, 4 * seconds + 24, seconds, possessionSeconds);
}

double averageMatchupSeconds(const CLeagueAverages& lg) {
    CGame game(0);
    for (const ESide team : kBothSides) {
        CPlayerRates& r = game.teamRates[team];
        r.twoAttempts48 = lg.lgFga48 - lg.lgThreeFga48;
        r.threeAttempts48 = lg.lgThreeFga48;
        r.turnovers48 = lg.lgTo48;
        r.foulsDrawn48 = lg.lgPf48 - 0.1 * lg.lgTo48;  // a team's free throws times the league's fouls per free throw
        r.offRebounds48 = lg.lgOreb48;
    }
    CEngineTuning unlimited;
    unlimited.minSecondsPerPossession = 0;
    unlimited.maxSecondsPerPossession = std::numeric_limits<double>::infinity();
    return computeSecondsPerPossession(game, lg, unlimited);
}

double meanPossessionSeconds(const std::vector<CPlayerRates>& teams, const CLeagueAverages& lg,
                             const CEngineTuning& tuning) {
    double sum = 0.0;
    int pairings = 0;
    forEachPairing(teams, [&](std::size_t, std::size_t, const CGame& game) {
        sum += possessionSeconds(computeSecondsPerPossession(game, lg, tuning));
        ++pairings;
    });
    return pairings > 0 ? sum / pairings : 0.0;
}

double meanPaceEvents(const std::vector<CPlayerRates>& teams, const CLeagueAverages& lg) {
    double sum = 0.0;
    int pairings = 0;
    forEachPairing(teams, [&](std::size_t, std::size_t, const CGame& game) {
        sum += matchupPaceEvents(game, lg);
        ++pairings;
    });
    return pairings > 0 ? sum / pairings : 0.0;
}

double realPossessions48(const CPlayerRates& team, const CLeagueAverages& lg) {
    // The rates hold the free throws as the fouls that give them.
    const double freeThrows48 = team.foulsDrawn48 * ratio(lg.lgFta48, lg.lgPf48 - 0.1 * lg.lgTo48);
    return possessions(team.twoAttempts48 + team.threeAttempts48, freeThrows48, team.offRebounds48,
                       team.turnovers48);
}

double teamPossessions48(const CPlayer& sums) {
    const double teamMinutes = sums.minutes / 5.0;
    return ratio(48 * possessions(sums.fgAttempted, sums.ftAttempted, sums.offRebounds, sums.turnovers), teamMinutes);
}

std::vector<double> enginePaces(const std::vector<CPlayerRates>& teams, const CLeagueAverages& lg,
                                const CEngineTuning& tuning) {
    std::vector<double> paces(teams.size());
    forEachPairing(teams, [&](std::size_t visitor, std::size_t home, const CGame& game) {
        const double pace = 1 / possessionSeconds(computeSecondsPerPossession(game, lg, tuning));
        paces[visitor] += pace;
        paces[home] += pace;
    });
    return paces;
}

double paceSpreadFor(const std::vector<CPlayerRates>& teams, const CLeagueAverages& lg, CEngineTuning tuning,
                     double realRange) {
    std::vector<double> real;
    for (const CPlayerRates& team : teams) real.push_back(realPossessions48(team, lg));
    const double target = realRange > 0 ? realRange : relativeRange(real);
    if (!usable(target)) return 1.0;
    // The engine's spread grows with the share.
    return valueReaching(0.0, 1.5, target, [&](double spread) {
        tuning.paceSpread = spread;
        return relativeRange(enginePaces(teams, lg, tuning));
    });
}

double paceScaleForMean(const std::vector<CPlayerRates>& teams, const CLeagueAverages& lg, CEngineTuning tuning,
                        double target) {
    // The mean grows with the scale.
    return valueReaching(0.25, 4.0, target, [&](double scale) {
        tuning.paceScale = scale;
        return meanPossessionSeconds(teams, lg, tuning);
    });
}

double meanMatchupAdjustment(const std::vector<CPlayer>& players) {
    double minutes = 0.0;
    double defense[4] = {};
    for (const CPlayer& p : players) {
        minutes += p.minutes;
        defense[1] += p.defMovement * static_cast<double>(p.minutes);
        defense[2] += p.defPenetration * static_cast<double>(p.minutes);
        defense[3] += p.defPost * static_cast<double>(p.minutes);
    }
    double attempts = 0.0;
    double adjustment = 0.0;
    for (const CPlayer& p : players) {
        const int m = p.offMovement;
        const int n = p.offPenetration;
        const int o = p.offPost;
        if (m + n + o <= 0 || p.fgAttempted <= 0) continue;
        // The shot kind is drawn in proportion to the three ratings, and their
        // weighted mean is subtracted: the offence part averages 5.
        const double kindDefense = (m * defense[1] + n * defense[2] + o * defense[3]) / minutes / (m + n + o);
        adjustment += (5 - kindDefense - kWingShare) * p.fgAttempted;
        attempts += p.fgAttempted;
    }
    return attempts > 0 && minutes > 0 ? adjustment / attempts : 0.0;
}

CPlayer sumOfPlayers(const std::vector<CPlayer>& players) {
    CPlayer s;
    for (const CPlayer& p : players) {
        s.fgMade += p.fgMade;
        s.fgAttempted += p.fgAttempted;
        s.ftMade += p.ftMade;
        s.ftAttempted += p.ftAttempted;
        s.threeMade += p.threeMade;
        s.threeAttempted += p.threeAttempted;
        s.rebounds += p.rebounds;
        s.minutes += p.minutes;
        s.offRebounds += p.offRebounds;
        s.steals += p.steals;
        s.turnovers += p.turnovers;
        s.blocks += p.blocks;
        s.fouls += p.fouls;
    }
    return s;
}

double bonusShare(double teamFoulsPerQuarter) {
    const double lambda = teamFoulsPerQuarter;
    if (!usable(lambda)) return 0.0;
    // E[min(N, 4)] for N fouls in a quarter, Poisson.
    double belowFive = 0.0;
    double probability = std::exp(-lambda);
    double fourOrMore = 1.0;
    for (int n = 0; n < 4; ++n) {
        belowFive += n * probability;
        fourOrMore -= probability;
        probability *= lambda / (n + 1);
    }
    belowFive += 4 * fourOrMore;
    return (lambda - belowFive) / lambda;
}

double shootingFoulShare(const CLeagueAverages& lg, const CPlayer& sums) {
    const double fouls = lg.lgPf48 - 0.1 * lg.lgTo48;  // defensive fouls
    const double andOnes = andOnes48(lg, sums);
    const double threeFouls = kFouledThreeShare * threesMissed48(lg, sums);  // three free throws each
    const double bonus = bonusShare(fouls / 4);
    const double perFoul = (lg.lgFta48 - andOnes - 3 * threeFouls) / (2 * (fouls - andOnes - threeFouls));
    return std::clamp((perFoul - bonus) / (1 - bonus), 0.05, 0.95);
}

double stealDrawRange(const std::vector<CPlayer>& players, double outcomes48) {
    // Five players on each side, drawn by minutes: the lineups' sums of rates
    // have five times the players' variance. The steal draw is the defenders'
    // steals over the ball handlers' turnovers, lineup by lineup, and a defence
    // that steals more also forces more turnovers. Lineups turn the ball over
    // by their turnovers' share of all their outcomes, which undoes most of the
    // spread of the turnovers: over the turnovers the draw exceeds the ratio of
    // the means by the two relative variances below.
    const CSpread turnovers = spreadPer48(players, &CPlayer::turnovers);
    const CSpread steals = spreadPer48(players, &CPlayer::steals);
    const double t = 5 * turnovers.mean;
    const double s = 5 * steals.mean;
    if (!usable(t) || !usable(s)) return 1.0;
    const double excess = 5 * turnovers.variance / (t * std::max(outcomes48, t)) + 5 * steals.variance / (s * t);
    // A damaged roster's figures can leave no sound spread: the classic draw then.
    if (!std::isfinite(excess) || excess < 0) return 1.0;
    return (1 - kOffensiveFoulShare) * (1 + excess);
}

CEngineTuning deriveEngineTuning(const CPlayer& totals, const std::vector<CPlayer>& players,
                                 const std::vector<CPlayerRates>& teams, double realPaceRange) {
    CEngineTuning tuning;
    tuning.supportFromRoster = true;
    tuning.minutesFromShare = true;
    const CLeagueAverages lg = leagueAveragesOf(totals);
    const CPlayer sums = sumOfPlayers(players);
    const CLeaguePace pace = leaguePace(totals, players);
    const double target = pace.targetSeconds;
    const double raw = averageMatchupSeconds(lg);
    if (usable(pace.secondsEach) && usable(raw) && target > 6) {
        tuning.paceScale = target / raw;
        tuning.minSecondsPerPossession = target * 0.9;
        tuning.maxSecondsPerPossession = target * 1.1;
        if (teams.size() >= 2) {
            tuning.paceCenter = meanPaceEvents(teams, lg);
            tuning.paceSpread = paceSpreadFor(teams, lg, tuning, realPaceRange);
            tuning.paceScale = paceScaleForMean(teams, lg, tuning, pace.secondsEach);
        }
    }
    const double rebounded = reboundedShare(sums);
    if (usable(rebounded)) tuning.outOfBoundsShare = 1 - std::clamp(rebounded, 0.5, 1.0);
    tuning.matchupOffset = -meanMatchupAdjustment(players);
    // The attempts of the players on the teams (the totals count the free agents too).
    const CLeagueAverages own = leagueAveragesOf(sums);
    const double twoAttempts48 = own.lgFga48 - own.lgThreeFga48;
    if (usable(twoAttempts48)) {
        tuning.twoAttempts48 = twoAttempts48;
        tuning.threeAttempts48 = own.lgThreeFga48;
        if (!usable(own.lgThreeFga48)) {
            tuning.twoBlockShare = 1.0;
            tuning.threeBlockShare = 0.0;
        }
    }
    const double defensiveFouls = lg.lgPf48 - 0.1 * lg.lgTo48;
    const double drawn = defensiveFouls - shotFouls48(lg, sums);
    if (usable(drawn) && usable(defensiveFouls)) tuning.foulDrawScale = drawn / defensiveFouls;
    const double shooting = shootingFoulShare(lg, sums);
    if (std::isfinite(shooting)) tuning.shootingFoulDraw = 1 - shooting;
    const double fouledThreeShare = kFouledThreeShare * (1 - ratio(sums.threeMade, sums.threeAttempted));
    tuning.threeDrawScale = 1 / (1 - fouledThreeShare);
    tuning.stealDrawRange = stealDrawRange(players, pace.possessions48 + pace.putBacks48);
    return tuning;
}

namespace {

// A team's players who played, summed.
CPlayer teamSums(const CTeamRoster& team) {
    std::vector<CPlayer> players;
    for (int slot = 1; slot <= kTeamSlots; ++slot)
        if (!team[slot].isEmpty() && team[slot].minutes > 0) players.push_back(team[slot]);
    return sumOfPlayers(players);
}

// Each team's real games and points allowed in them, by team number.
struct CRealAllowed {
    std::array<int, kMaxTeams + 1> games{};
    std::array<double, kMaxTeams + 1> allowed{};
    int homeWins = 0;
};

// A team's count per 48 minutes of its five on the floor.
double teamRate48(double count, const CPlayer& sums) { return ratio(count * 48 * 5, sums.minutes); }

// A team's players' defensive ratings (the mean of the three shot kinds'), weighing by minutes.
double defenseRating(const CTeamRoster& team) {
    double minutes = 0.0;
    double rating = 0.0;
    for (int slot = 1; slot <= kTeamSlots; ++slot) {
        const CPlayer& p = team[slot];
        if (p.isEmpty() || p.minutes <= 0) continue;
        minutes += p.minutes;
        rating += p.minutes * (p.defMovement + p.defPenetration + p.defPost) / 3.0;
    }
    return ratio(rating, minutes);
}

// The points a game the engine's teams allow for their players' defensive
// figures per 48 minutes: blocks, steals, defensive rebounds and the mean
// defensive rating, each against the league's. Fitted by least squares to the
// points allowed of 10 seasons each of 2018-19 and 1990-91 played without team
// defences, less their paces' part.
struct CBoxDefense {
    double blocks = -0.40;
    double steals = -1.52;
    double defRebounds = -0.45;
    double rating = -2.67;
};
constexpr CBoxDefense kBoxDefense;

double boxScoreAllowed(const CTeamRoster& team, const CPlayer& sums, const CPlayer& league, double leagueRating) {
    return kBoxDefense.blocks * (teamRate48(sums.blocks, sums) - teamRate48(league.blocks, league)) +
           kBoxDefense.steals * (teamRate48(sums.steals, sums) - teamRate48(league.steals, league)) +
           kBoxDefense.defRebounds * (teamRate48(sums.rebounds - sums.offRebounds, sums) -
                                      teamRate48(league.rebounds - league.offRebounds, league)) +
           kBoxDefense.rating * (defenseRating(team) - leagueRating);
}

CRealAllowed realAllowed(const CRealResults& results, int teamCount) {
    CRealAllowed real;
    for (const CRealGame& game : results.season) {
        if (game.visitor < 1 || game.visitor > teamCount || game.home < 1 || game.home > teamCount) continue;
        ++real.games[game.visitor];
        ++real.games[game.home];
        real.allowed[game.visitor] += game.homeScore;
        real.allowed[game.home] += game.visitorScore;
        real.homeWins += game.homeScore > game.visitorScore;
    }
    return real;
}

}  // namespace

CTeamStrengths strengthsFromResults(const CRosterData& rosters, int teamCount, const CRealResults& results) {
    CTeamStrengths strengths;
    if (results.season.empty()) return strengths;
    const CRealAllowed real = realAllowed(results, teamCount);
    std::vector<CPlayer> sums(teamCount + 1);
    double points = 0.0;
    double possessions = 0.0;
    CPlayer league;
    for (int t = 1; t <= teamCount; ++t) {
        sums[t] = teamSums(rosters.teams[t]);
        league = sumOfPlayers({league, sums[t]});
        points += real.allowed[t];
        possessions += teamPossessions48(sums[t]) * real.games[t];
    }
    const double perPossession = ratio(points, possessions);
    // A made shot more is its points, less the offensive rebound its miss would have given.
    const double pointsPerMake = ratio(2 * league.fgMade + league.threeMade, league.fgMade);
    const double reboundedMisses = ratio(league.offRebounds, league.fgAttempted - league.fgMade);
    const double shotsPerPossession = ratio(league.fgAttempted, teamPossessions48(league) * league.minutes / 5 / 48);
    const double madeValue = pointsPerMake - reboundedMisses * perPossession;
    double leagueRating = 0.0;
    for (int t = 1; t <= teamCount; ++t) leagueRating += defenseRating(rosters.teams[t]) * sums[t].minutes;
    leagueRating = ratio(leagueRating, league.minutes);
    // What the players' figures leave to the team, centred so that the league's shooting stays its own.
    std::vector<double> beyond(teamCount + 1);
    double beyondSum = 0.0;
    int teams = 0;
    for (int t = 1; t <= teamCount; ++t) {
        const double pace = teamPossessions48(sums[t]);
        if (real.games[t] == 0 || !usable(pace)) continue;
        beyond[t] = real.allowed[t] / real.games[t] - perPossession * pace -
                    boxScoreAllowed(rosters.teams[t], sums[t], league, leagueRating);
        beyondSum += beyond[t];
        ++teams;
    }
    strengths.fromResults = true;
    strengths.homeCourt =
        std::clamp((ratio(real.homeWins, results.season.size()) - 0.5) / kClassicHomeEdge, 0.0, 4.0);
    for (int t = 1; t <= teamCount; ++t) {
        const double pace = teamPossessions48(sums[t]);
        if (real.games[t] == 0 || !usable(pace)) continue;
        const double pointsPerPercent = pace * shotsPerPossession * madeValue / 100;
        if (usable(pointsPerPercent))
            strengths.teamDefense[rosters.teamNames[t]] = (beyond[t] - beyondSum / teams) / pointsPerPercent;
    }
    return strengths;
}

CEngineTuning leagueEngineTuning(const std::string& rosterPath, double realPaceRange) {
    if (!fileExists(rosterPath)) return CEngineTuning{};
    const CRosterData roster = readAllTeams(rosterPath, ERosterHalf::A, false);
    const CPlayer totals = readTotals(rosterPath);
    const CLeagueAverages averages = leagueAveragesOf(totals);
    std::vector<CPlayer> players;
    std::vector<CPlayerRates> teams;
    for (const CTeamRoster& team : roster.teams) {
        const std::size_t before = players.size();
        for (int slot = 1; slot <= kTeamSlots; ++slot)
            if (!team[slot].isEmpty() && team[slot].minutes > 0) players.push_back(team[slot]);
        if (players.size() > before) teams.push_back(placeTeam(team, averages).teamRates);
    }
    return deriveEngineTuning(totals, players, teams, realPaceRange);
}

CEngineTuning leagueDerivedTuning(const std::string& dataFolder, const std::string& leagueName) {
    CEngineTuning tuning =
        leagueEngineTuning(CLeagueFiles(dataFolder, leagueName).roster(), readRealPaceRange(dataFolder, leagueName));
    tuning.homeCourtScale = readTeamStrengths(dataFolder, leagueName).homeCourt;
    return tuning;
}

CTeamStrengths leaguePlayStrengths(const std::string& dataFolder, const std::string& leagueName) {
    return readCalibrationOption(dataFolder, leagueName) ? readTeamStrengths(dataFolder, leagueName)
                                                         : CTeamStrengths{};
}

CEngineTuning leaguePlayTuning(const std::string& dataFolder, const std::string& leagueName) {
    CEngineTuning tuning =
        readCalibrationOption(dataFolder, leagueName) ? leagueDerivedTuning(dataFolder, leagueName) : CEngineTuning{};
    if (readAsPlayedOption(dataFolder, leagueName)) {
        tuning.asPlayed = true;
        tuning.minutesFromShare = false;
    }
    return tuning;
}

}  // namespace brellion
