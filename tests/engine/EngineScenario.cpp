/*
 * Builds a game in memory from uniform players, so that an engine test depends only on the rates
 * it changes itself. The constructor sets the options and league averages, places both teams,
 * builds the rotations and lets the controller set the game up. After that setTime and
 * forceOutcome alter the running game directly. forceOutcome works on the team in possession and
 * the players on the floor at the time of the call, so call it again after either changes.
 */
#include "EngineScenario.h"

#include "engine/GameSetup.h"
#include "engine/Rotation.h"

namespace brellion::test {

namespace {

CPlayerRates ordinaryRates() {
    CPlayerRates r;
    r.minutesPerGame = 24;
    r.twoPct = 480;
    r.firstTwoPct = 450;
    r.ftPct = 750;
    r.foulsDrawn48 = 6;
    r.netFoulsDrawn48 = 5.5;
    r.threePct = 350;
    r.twoAttempts48 = 14;
    r.netTwoAttempts48 = 12;
    r.threeAttempts48 = 4;
    r.offRebounds48 = 3;
    r.defRebounds48 = 7;
    r.assists48 = 5;
    r.steals48 = 1.5;
    r.turnovers48 = 3;
    r.blocks48 = 1;
    r.fouls48 = 5;
    r.injuryRisk = 4;
    r.stamina = 600;
    return r;
}

void placePlayer(CGame& game, int slot, const std::string& name, int index) {
    CPlayer& p = game.players[slot];
    p = CPlayer{};
    p.name = name;
    p.setLastNameFrom(name);
    // Positions go round in fives: index 1 and 6 both give 1, and index 12 gives (12 - 1) % 5 + 1
    // = 2.
    const int position = (index - 1) % 5 + 1;
    p.position = kPositionNames[position];
    // Depth 1 for the first five, 2 for the next five, and 5 for the last two.
    setDepthAt(p, position, index <= 5 ? 1 : index <= 10 ? 2 : 5);
    p.offMovement = p.offPenetration = p.offPost = 5;
    p.defMovement = p.defPenetration = p.defPost = 5;
    p.teammateSupport = 49;
    // Falls from 19 for index 1 to 8 for index 12, so no two players of a team rate the same.
    p.trueRating = 20 - index;
    game.changeRates(slot) = ordinaryRates();
    // Replaces the 24 minutes of the ordinary rates, so it has to come after them.
    game.changeRates(slot).minutesPerGame = index <= 5 ? 32 : 16;
    game.box[slot] = CBoxLine{};
    game.box[slot].name = name;
    // Full energy is the player's stamina, here 600, so the rates must be set before this line.
    game.box[slot].energy = game.rates(slot).stamina;
}

}  // namespace

CEngineScenario::CEngineScenario(std::uint32_t seed) {
    doc.visitorName = "Visitors";
    doc.homeName = "Homers";
    doc.computerVisitor = doc.computerSubsVisitor = true;
    doc.computerHome = doc.computerSubsHome = true;
    doc.homeCourtAdvantage = false;
    CLeagueAverages& lg = doc.averages;
    lg.lgFga48 = 82;
    lg.lgThreeFga48 = 15;
    lg.lgFta48 = 26;
    lg.lgOreb48 = 12;
    lg.lgStl48 = 8;
    lg.lgTo48 = 15;
    lg.lgBlk48 = 5;
    lg.lgPf48 = 21;
    lg.lgProduction48 = 10;
    // Derived from the averages above, which must be set first: 15 * 0.9 + 21 + 82 = 116.5.
    lg.lgEvents48 = lg.lgTo48 * 0.9 + lg.lgPf48 + lg.lgFga48;
    const CGameSetup setup = CGameSetup::placed([](CGameContext& context) {
        for (int i = 1; i <= kDressed; ++i) {
            placePlayer(context.game, i, "Vis V" + std::to_string(i), i);
            placePlayer(context.game, kSlotsPerSide + i, "Hom H" + std::to_string(i), i);
        }
        context.game.teamRates[1] = context.game.teamRates[2] = ordinaryRates();
        // Comes last, once all players of both teams and their rates are in place.
        buildRotations(context.game, context.rotation);
    });
    controller.setUpGame(setup, seed);
    // The tip and the possession are set after setUpGame, so nothing it does can replace them.
    doc.tipDone = true;
    controller.screen.possession = ESide::Visitor;
}

void CEngineScenario::setTime(int period, int clock) {
    doc.game.period = period;
    doc.game.clock = clock;
}

void CEngineScenario::forceOutcome(int position, EOutcome outcome) {
    const ESide team = controller.screen.possession;
    // Teammates keep turnovers (the team's turnover total divides) but weigh
    // nothing as ball handlers; nobody on the team takes offensive rebounds.
    for (int p = 1; p <= kPositions; ++p) {
        const int slot = doc.onFloor[team][p];
        CPlayerRates& r = rates(slot);
        r.netTwoAttempts48 = -3;
        r.threeAttempts48 = 0;
        r.netFoulsDrawn48 = 0;
        r.turnovers48 = 3;
        r.offRebounds48 = 0;
        doc.game.players[slot].betterValue = outcome == EOutcome::Turnover ? -10 : 10;
    }
    // The loop above has also reset this player, so his own weights must be set after it. For a
    // foul he ends with 0, 0, 20 and 0, while his teammates keep -3, 0, 0 and 3.
    CPlayerRates& r = rates(doc.onFloor[team][position]);
    r.netTwoAttempts48 = outcome == EOutcome::TwoPointer ? 20 : 0;
    r.threeAttempts48 = outcome == EOutcome::ThreePointer ? 20 : 0;
    r.netFoulsDrawn48 = outcome == EOutcome::Foul ? 20 : 0;
    r.turnovers48 = outcome == EOutcome::Turnover ? 20 : 0;
}

}  // namespace brellion::test
