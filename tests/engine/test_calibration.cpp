#include "engine/LeagueCalibration.h"

#include "data/LeagueAverages.h"
#include "engine/GameSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace brellion {
namespace {

// A league of 4,800 minutes: every count of its totals block divided by 20 is
// its average per team-48 minutes (FGA 80, 3PA 16, FTA 24, ORB 12, TO 14, PF 20).
CPlayer handMadeTotals() {
    CPlayer t;
    t.minutes = 4800;
    t.fgAttempted = 1600;
    t.threeAttempted = 320;
    t.ftAttempted = 480;
    t.offRebounds = 240;
    t.turnovers = 280;
    t.fouls = 400;
    return t;
}

// What sets the players of these tests apart; all have 1,000 minutes in 50
// games and make 75 of 100 free throws.
struct CShooterFigures {
    int fgAttempted = 0;
    int fgMade = 0;
    int threeAttempted = 0;
    int threeMade = 0;
    int rebounds = 0;
    int offMovement = 0;
    int offPenetration = 0;
    int offPost = 0;
    int defMovement = 0;
    int defPenetration = 0;
    int defPost = 0;
};

CPlayer shooter(const CShooterFigures& f) {
    CPlayer p;
    p.name.assign(1, 'P');  // not = "P", which sets off GCC 12's false -Wrestrict warning here
    p.minutes = 1000;
    p.games = 50;
    p.fgAttempted = f.fgAttempted;
    p.fgMade = f.fgMade;
    p.threeAttempted = f.threeAttempted;
    p.threeMade = f.threeMade;
    p.ftAttempted = 100;
    p.ftMade = 75;
    p.rebounds = f.rebounds;
    p.offMovement = f.offMovement;
    p.offPenetration = f.offPenetration;
    p.offPost = f.offPost;
    p.defMovement = f.defMovement;
    p.defPenetration = f.defPenetration;
    p.defPost = f.defPost;
    return p;
}

// A mover who shoots threes, and a post player without threes who defends well.
constexpr CShooterFigures kMover{.fgAttempted = 400, .fgMade = 200, .threeAttempted = 100, .threeMade = 35,
                                 .rebounds = 150, .offMovement = 6, .offPenetration = 3, .offPost = 1,
                                 .defMovement = 5, .defPenetration = 4, .defPost = 3};
constexpr CShooterFigures kPostPlayer{.fgAttempted = 300, .fgMade = 150, .rebounds = 170, .offMovement = 2,
                                      .offPenetration = 4, .offPost = 4, .defMovement = 6, .defPenetration = 6,
                                      .defPost = 6};
// A mover who makes more of his shots, and a post player who makes fewer and rebounds less.
constexpr CShooterFigures kBetterMover = [] {
    CShooterFigures f = kMover;
    f.fgMade = 220;
    f.threeMade = 40;
    return f;
}();
constexpr CShooterFigures kWorsePostPlayer = [] {
    CShooterFigures f = kPostPlayer;
    f.fgMade = 120;
    f.rebounds = 100;
    return f;
}();

std::vector<CPlayer> handMadePlayers() {
    std::vector<CPlayer> players = {shooter(kMover), shooter(kPostPlayer)};
    players[1].ftMade = 70;
    players[0].turnovers = 50;
    players[0].steals = 30;
    players[1].turnovers = 100;
    players[1].steals = 50;
    players[0].blocks = 20;
    players[1].blocks = 60;
    return players;
}

TEST(LeagueCalibration, DerivedConstantsOfAHandMadeLeague) {
    const CEngineTuning tuning = deriveEngineTuning(handMadeTotals(), handMadePlayers());
    const struct {
        const char* name;
        double value;
        double expected;
    } rows[] = {
        // 320 rebounds of 350 missed shots and half of 55 missed free throws
        {"outOfBoundsShare", tuning.outOfBoundsShare, 1 - 320 / 377.5},
        {"paceScale", tuning.paceScale, 0.938386},
        {"minSecondsPerPossession", tuning.minSecondsPerPossession, 10.832399},
        {"maxSecondsPerPossession", tuning.maxSecondsPerPossession, 13.239599},
        // defence 5.5 / 5 / 4.5 by minutes; kinds 6:3:1 and 2:4:4, 400 and 300 tries
        {"matchupOffset", tuning.matchupOffset, 0.5},
        {"shootingFoulDraw", tuning.shootingFoulDraw, 0.463613},
        // 18.6 defensive fouls, of which and-ones 5 % of 33.6 made twos and 1 % of
        // 5.6 made threes, and fouls on 1 % of 10.4 missed threes
        {"foulDrawScale", tuning.foulDrawScale, (18.6 - 1.68 - 0.056 - 0.104) / 18.6},
        // the two players' own attempts: 600 twos and 100 threes in 2,000 minutes
        {"twoAttempts48", tuning.twoAttempts48, 72},
        {"threeAttempts48", tuning.threeAttempts48, 12},
        // turnovers 2.4 and 4.8 per 48, steals 1.44 and 2.4: lineups of five
        // average 18 and 9.6 with variances 7.2 and 1.152; the turnovers are
        // a share of 118.838 outcomes (84 tries, 0.078 fouled threes, 18
        // turnovers, 16.76 fouls drawn)
        {"stealDrawRange", tuning.stealDrawRange, 0.9 * (1 + 7.2 / (18 * 118.838) + 1.152 / (9.6 * 18))},
        // 1 % of the 65 % missed threes are fouled, no attempts
        {"threeDrawScale", tuning.threeDrawScale, 1 / (1 - 0.01 * 0.65)},
    };
    EXPECT_TRUE(tuning.supportFromRoster);
    EXPECT_TRUE(tuning.minutesFromShare);
    for (const auto& row : rows) EXPECT_NEAR(row.value, row.expected, 1e-5) << row.name;
    // The players' own rates, not the totals': 84 tries and 18 turnovers per 48
    // minutes, fouls on 1 % of their 7.8 missed threes, 16.76 fouls drawn (the
    // league's, as their free throws are the league's 24), no offensive rebounds.
    EXPECT_NEAR(leaguePace(handMadeTotals(), handMadePlayers()).possessions48, 84 + 0.078 + 18 + 16.76, 1e-9);
}

// Each rebounder tries a put-back by his own chance, in bounds: the league's
// put-backs weigh the chances by the offensive rebounds.
TEST(LeagueCalibration, PutBacksWeighEachRebounderByHisOffensiveRebounds) {
    std::vector<CPlayer> players = handMadePlayers();
    players[0].offRebounds = 20;  // 300 twos: chance 300 / 320 / 2 + 0.25 = 0.71875
    players[1].offRebounds = 60;  // 300 twos: chance 300 / 360 / 2 + 0.25 = 2 / 3
    const CLeaguePace pace = leaguePace(handMadeTotals(), players);
    // their 9.6 offensive rebounds per 48 minutes at a chance of (14.375 + 40) / 80
    EXPECT_NEAR(pace.putBacks48, 9.6 * 0.6796875, 1e-9);
    // 118.838 possessions as above, less the 6.525 put-backs that are a possession's second shot
    EXPECT_NEAR(pace.possessions48, 112.313, 1e-9);
    // 1,440 seconds less 2 a put-back, over the possessions less the quarters' cut ones (one a team)
    EXPECT_NEAR(pace.secondsEach, 1426.95 / 111.313, 1e-9);
    EXPECT_NEAR(possessionSeconds(pace.targetSeconds), pace.secondsEach, 1e-6);
}

// A possession runs 1.5 a - 6 seconds on average, but a draw rounding to a's
// whole seconds runs 3 to 23 seconds instead; the rule's value is found back.
TEST(LeagueCalibration, PossessionSecondsOfTheRulesValue) {
    const struct {
        double a;
        double seconds;
    } rows[] = {
        {12.5, 12.75 + 2 / 12.5},
        {13.0, 13.5 + 1 / 13.0},
        {16.0, 18.0 - 2 / 16.0},
        {6.0, 3.0},  // too short for the draw to round to 6
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(possessionSeconds(row.a), row.seconds, 1e-9) << row.a;
        // a step down at whole seconds: the value found need not be a
        if (row.a >= 7) {
            EXPECT_NEAR(possessionSeconds(ruleValueFor(row.seconds)), row.seconds, 1e-6) << row.a;
        }
    }
}

TEST(LeagueCalibration, BonusShareOfPoissonFouls) {
    EXPECT_EQ(bonusShare(0), 0.0);
    EXPECT_NEAR(bonusShare(4.3), 0.2232536, 1e-6);
    EXPECT_NEAR(bonusShare(100), 0.96, 1e-6);
}

TEST(LeagueCalibration, ALeagueWithoutFiguresKeepsTheClassicPaceAndShares) {
    const CEngineTuning tuning = deriveEngineTuning(CPlayer{}, {});
    const CEngineTuning classic;
    EXPECT_EQ(tuning.paceScale, classic.paceScale);
    EXPECT_EQ(tuning.minSecondsPerPossession, classic.minSecondsPerPossession);
    EXPECT_EQ(tuning.outOfBoundsShare, classic.outOfBoundsShare);
    EXPECT_EQ(tuning.matchupOffset, 0.0);
    EXPECT_EQ(tuning.twoAttempts48, 0.0);  // blocks against the offence on the floor
    EXPECT_EQ(tuning.stealDrawRange, classic.stealDrawRange);
}

// A damaged roster's pace (no number) or counts must not reach the steal draw as NaN.
TEST(LeagueCalibration, TheStealDrawStaysClassicWithoutASoundSpread) {
    CPlayer player;
    player.minutes = 2000;
    player.turnovers = 150;
    player.steals = 80;
    CPlayer other = player;
    other.turnovers = 60;
    const std::vector<CPlayer> players = {player, other};
    EXPECT_GT(stealDrawRange(players, 110.0), 0.9);
    EXPECT_EQ(stealDrawRange(players, std::nan("")), 1.0);
    EXPECT_TRUE(std::isfinite(stealDrawRange(players, std::numeric_limits<double>::infinity())));
}

// Teammates alike: each one's usual four teammates are worth four of them.
TEST(LeagueCalibration, UsualSupportIsFourOfTheTeammatesWeightedByMinutes) {
    CLeagueAverages lg = leagueAveragesOf(handMadeTotals());
    CTeamRoster roster;
    for (int slot = 1; slot <= 10; ++slot) roster[slot] = shooter(kMover);
    CEngineTuning tuning;
    tuning.supportFromRoster = true;
    const CPlacedTeam calibrated = placeTeam(roster, lg, tuning);
    const double value = calibrated.players[1].betterValue;
    for (int slot = 1; slot <= 10; ++slot) EXPECT_NEAR(calibrated.rates[slot].usualSupport, 4 * value, 1e-9);
    EXPECT_EQ(calibrated.rates[11].usualSupport, 0.0);
    EXPECT_EQ(placeTeam(roster, lg).rates[1].usualSupport, 0.0);
}

// A reserve's minutes beside each teammate are at most his own: his usual
// teammates weigh alike; a regular's weigh by their minutes.
TEST(LeagueCalibration, UsualSupportWeighsTheMinutesTheyCanShare) {
    CLeagueAverages lg = leagueAveragesOf(handMadeTotals());
    CTeamRoster roster;
    roster[1] = shooter(kBetterMover);
    roster[2] = shooter(kWorsePostPlayer);
    roster[3] = shooter({.fgAttempted = 300, .fgMade = 150, .threeAttempted = 50, .threeMade = 20, .rebounds = 120,
                         .offMovement = 4, .offPenetration = 4, .offPost = 2, .defMovement = 5, .defPenetration = 5,
                         .defPost = 5});
    roster[1].minutes = roster[2].minutes = 2000;
    roster[3].minutes = 500;
    CEngineTuning tuning;
    tuning.supportFromRoster = true;
    const CPlacedTeam team = placeTeam(roster, lg, tuning);
    const double v1 = team.players[1].betterValue;
    const double v2 = team.players[2].betterValue;
    const double v3 = team.players[3].betterValue;
    EXPECT_NEAR(team.rates[3].usualSupport, 4 * (v1 + v2) / 2, 1e-9);
    EXPECT_NEAR(team.rates[1].usualSupport, 4 * (v2 * 2000 + v3 * 500) / 2500, 1e-9);
}

// Ten players of 1,000 minutes in 50 games: 20 a game played, 24 of the team's
// 240. The 32 games they missed are in the share, so the injury risk they
// give is not drawn on top.
TEST(LeagueCalibration, TheRotationPlansByTheShareOfTheTeamsMinutes) {
    CLeagueAverages lg = leagueAveragesOf(handMadeTotals());
    CTeamRoster roster;
    for (int slot = 1; slot <= 10; ++slot) roster[slot] = shooter(kMover);
    CEngineTuning tuning;
    tuning.minutesFromShare = true;
    const CPlacedTeam byShare = placeTeam(roster, lg, tuning);
    const CPlacedTeam classic = placeTeam(roster, lg);
    EXPECT_NEAR(byShare.rates[1].minutesPerGame, 24.0, 1e-9);
    EXPECT_NEAR(classic.rates[1].minutesPerGame, 20.0, 1e-9);
    EXPECT_EQ(byShare.rates[1].injuryRisk, kLeastInjuryRisk);
    EXPECT_EQ(classic.rates[1].injuryRisk, 16);  // (500 / 50 x 82 - 500) / 20
}

// The usual support counts only the players dressed for the game: with the
// better player out, the others' usual teammates are the three worse ones.
TEST(LeagueCalibration, DressedSupportLeavesOutThePlayersNotDressed) {
    CLeagueAverages lg = leagueAveragesOf(handMadeTotals());
    CTeamRoster roster;
    for (int slot = 1; slot <= 5; ++slot) roster[slot] = shooter(kWorsePostPlayer);
    roster[1] = shooter(kBetterMover);
    CEngineTuning tuning;
    tuning.supportFromRoster = true;
    CGame game;
    putPlacedTeam(game, ESide::Visitor, placeTeam(roster, lg, tuning));
    const double worse = game.players[2].betterValue;
    EXPECT_NE(game.rates(2).usualSupport, 4 * worse);
    game.players[1] = CPlayer{};
    setDressedSupport(game);
    EXPECT_NEAR(game.rates(2).usualSupport, 4 * worse, 1e-9);
}

// Teams alike but for their two-point attempts a 48 minutes.
std::vector<CPlayerRates> teamsOfTwoAttempts(const std::vector<double>& attempts) {
    std::vector<CPlayerRates> teams(attempts.size());
    for (std::size_t t = 0; t < attempts.size(); ++t) {
        teams[t].twoAttempts48 = attempts[t];
        teams[t].threeAttempts48 = 16;
        teams[t].turnovers48 = 14;
        teams[t].foulsDrawn48 = 18.6;
        teams[t].offRebounds48 = 12;
    }
    return teams;
}

// Three teams unlike each other: the scale found makes their six pairings
// average the target within the limits.
TEST(LeagueCalibration, ThePaceScaleGivesTheTargetMeanOverTheTeamsPairings) {
    const CLeagueAverages lg = leagueAveragesOf(handMadeTotals());
    const std::vector<CPlayerRates> teams = teamsOfTwoAttempts({70, 80, 95});
    CEngineTuning tuning;
    tuning.minSecondsPerPossession = 11;
    tuning.maxSecondsPerPossession = 14;
    tuning.paceScale = paceScaleForMean(teams, lg, tuning, 12.5);
    EXPECT_NEAR(meanPossessionSeconds(teams, lg, tuning), 12.5, 1e-6);
    EXPECT_EQ(meanPossessionSeconds({teams[0]}, lg, tuning), 0.0);
}

// Three teams of the hand-made league's averages but for their two-point
// attempts, which set their paces apart.
std::vector<CPlayerRates> threePacedTeams() { return teamsOfTwoAttempts({58, 64, 72}); }

CEngineTuning unlimitedTuning() {
    CEngineTuning tuning;
    tuning.minSecondsPerPossession = 0;
    tuning.maxSecondsPerPossession = 1000;
    return tuning;
}

// The spread takes its share of the matchup's distance from the center; 1 is the classic rule.
TEST(LeagueCalibration, ThePaceSpreadShrinksTheMatchupsDistanceFromTheCenter) {
    const CLeagueAverages lg = leagueAveragesOf(handMadeTotals());
    const std::vector<CPlayerRates> teams = threePacedTeams();
    CGame game;
    game.teamRates[ESide::Visitor] = teams[0];
    game.teamRates[ESide::Home] = teams[2];
    CEngineTuning tuning = unlimitedTuning();
    const double events = matchupPaceEvents(game, lg);
    const double classic = computeSecondsPerPossession(game, lg, tuning);
    tuning.paceCenter = meanPaceEvents(teams, lg);
    EXPECT_NE(tuning.paceCenter, events);
    EXPECT_EQ(computeSecondsPerPossession(game, lg, tuning), classic);
    tuning.paceSpread = 0.25;
    EXPECT_NEAR(computeSecondsPerPossession(game, lg, tuning),
                classic * events / (tuning.paceCenter + 0.25 * (events - tuning.paceCenter)), 1e-9);
}

TEST(LeagueCalibration, TheEnginesTeamPacesTakeTheRealRange) {
    const CLeagueAverages lg = leagueAveragesOf(handMadeTotals());
    const std::vector<CPlayerRates> teams = threePacedTeams();
    CEngineTuning tuning = unlimitedTuning();
    tuning.paceCenter = meanPaceEvents(teams, lg);
    const std::vector<double> classic = enginePaces(teams, lg, tuning);
    EXPECT_LT(classic[0], classic[1]);
    EXPECT_LT(classic[1], classic[2]);
    EXPECT_NEAR(relativeRange(classic), 0.0829, 1e-4);
    for (const double range : {0.05, 0.1}) {  // narrower and wider than the classic rule's
        tuning.paceSpread = paceSpreadFor(teams, lg, tuning, range);
        EXPECT_NEAR(relativeRange(enginePaces(teams, lg, tuning)), range, 1e-6) << range;
    }
    std::vector<double> real;
    for (const CPlayerRates& team : teams) real.push_back(realPossessions48(team, lg));
    // Without a real range, the teams' possessions by their rates give it.
    EXPECT_EQ(paceSpreadFor(teams, lg, tuning), paceSpreadFor(teams, lg, tuning, relativeRange(real)));
}

// Before the three-point line the blocks all come on twos.
TEST(LeagueCalibration, ALeagueWithoutThreesBlocksOnlyTwos) {
    CPlayer totals = handMadeTotals();
    totals.threeAttempted = 0;
    std::vector<CPlayer> players = {shooter(kPostPlayer), shooter(kWorsePostPlayer)};
    const CEngineTuning tuning = deriveEngineTuning(totals, players);
    EXPECT_EQ(tuning.twoBlockShare, 1.0);
    EXPECT_EQ(tuning.threeBlockShare, 0.0);
    EXPECT_EQ(tuning.threeAttempts48, 0.0);
    EXPECT_NEAR(tuning.twoAttempts48, 48.0 * 600 / (2000 / 5.0), 1e-9);  // per team, of five players
    EXPECT_EQ(deriveEngineTuning(handMadeTotals(), handMadePlayers()).threeBlockShare, CEngineTuning{}.threeBlockShare);
}

TEST(LeagueCalibration, RangeAndPossessions) {
    EXPECT_EQ(relativeRange({}), 0.0);
    EXPECT_DOUBLE_EQ(relativeRange({90, 100, 110}), 0.2);
    CPlayer sums;
    sums.minutes = 2400;  // 480 team minutes: ten games
    sums.fgAttempted = 880;
    sums.ftAttempted = 250;
    sums.offRebounds = 100;
    sums.turnovers = 130;
    EXPECT_DOUBLE_EQ(teamPossessions48(sums), 102.0);
}

TEST(LeagueCalibration, TheClassicSecondsPerPossessionKeepItsLimits) {
    CGame game;
    const CLeagueAverages lg = leagueAveragesOf(handMadeTotals());
    CEngineTuning tuning;
    EXPECT_EQ(computeSecondsPerPossession(game, lg, tuning), 13);  // no team rates: the floor
    tuning.minSecondsPerPossession = 11.5;
    EXPECT_EQ(computeSecondsPerPossession(game, lg, tuning), 11.5);
}

}  // namespace
}  // namespace brellion
