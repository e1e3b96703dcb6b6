#pragma once

#include "engine/GameContext.h"
#include "engine/GameController.h"
#include "engine/GameUi.h"
#include "engine/SubstituteModel.h"

#include <cstdint>
#include <string>

namespace brellion::test {

// Records what the engine asks of the screen.
class CRecordingUi : public CHeadlessGameUi {
public:
    int substituteDialogs = 0;
    int statisticsDialogs = 0;
    int selectTeamsDialogs = 0;
    bool selectTeamsAnswer = true;

    void substitute(CSubstituteModel&) override { ++substituteDialogs; }
    void showGameStatistics(CGameStatsModel&) override { ++statisticsDialogs; }
    bool selectTeams(CSelectTeamsModel&) override {
        ++selectTeamsDialogs;
        return selectTeamsAnswer;
    }
};

// A game set up by hand, without files: two teams of twelve ordinary players
// (visitor slots 1..12 "V1".."V12", home 16..27 "H1".."H12"), both run by the
// computer, the starters of slots 1..5 and 16..20 on the floor, the tip played
// and the visitor in possession. Tests change the rates that matter to them.
class CEngineScenario {
public:
    explicit CEngineScenario(std::uint32_t seed = 1);
    CEngineScenario(const CEngineScenario&) = delete;
    CEngineScenario& operator=(const CEngineScenario&) = delete;

    CGameContext doc;
    CRecordingUi ui;
    CGameController controller{doc, ui};

    CGameEngine& engine() { return controller.gameEngine(); }
    CGame& game() { return doc.game; }
    CGameScreen& screen() { return controller.screen; }
    CPlayerRates& rates(int slot) { return doc.game.changeRates(slot); }
    CBoxLine& box(int slot) { return doc.game.box[slot]; }

    // The player on the floor at a team's lineup position.
    int onFloor(int team, int position) const { return doc.onFloor[team][position]; }
    // Sets the game clock to a moment of play.
    void setTime(int period, int clock);
    // Makes the player at `position` of the team with the ball finish every
    // possession with the given outcome (1 two, 2 three, 3 foul, 4 turnover):
    // he alone weighs as ball handler, every other weight of his is zero, and
    // his teammates' help (positive, negative for a turnover) keeps the
    // corrections of the outcome weights from opening the other ranges. His
    // team takes no offensive rebounds, so no put-back follows.
    void forceOutcome(int position, EOutcome outcome);
};

}  // namespace brellion::test
