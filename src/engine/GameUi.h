#pragma once

#include "data/Prompt.h"

#include <string>
#include <vector>

namespace brellion {

class CGameContext;
class CGameStatsModel;
class CPlayTypeModel;
class CSelectTeamModel;
class CSelectTeamsModel;
class CSubstituteModel;

// Everything the game opens at once from inside a Play step or a game command:
// the dialogs (on their models) and the message boxes. The windowed program
// shows them; headless runs answer without anybody.
class CGameUi : public CPrompt {
public:
    // "Select Teams": true when closed with OK.
    virtual bool selectTeams(CSelectTeamsModel& model) = 0;
    // "Choose play type": true when closed with OK.
    virtual bool choosePlayType(CPlayTypeModel& model) = 0;
    // "Select Team": true when closed with OK.
    virtual bool selectTeam(CSelectTeamModel& model) = 0;
    // "Substitute Players" has only OK: returns once the model accepted it.
    virtual void substitute(CSubstituteModel& model) = 0;
    // "Game Statistics"; the game goes on when it closes.
    virtual void showGameStatistics(CGameStatsModel& model) = 0;
    // The League Schedule dialog on the current league when the regular season
    // is over; true when the user started the playoffs in it.
    virtual bool leagueScheduleForPlayoffs(CGameContext& doc) = 0;
    // The game screen is to be drawn again (a game set up or ended, a lineup changed).
    virtual void redraw() = 0;
};

// Nobody to ask: every dialog is closed with OK as it opened (so the Select
// Teams dialog takes the document's teams), the playoffs are not started, and
// messages are kept for the caller to report.
class CHeadlessGameUi : public CGameUi {
public:
    std::vector<std::string> messages;

    void message(const std::string& text) override { messages.push_back(text); }
    bool askYesNo(const std::string&) override { return true; }
    bool askOkCancel(const std::string&) override { return true; }
    bool selectTeams(CSelectTeamsModel&) override { return true; }
    bool choosePlayType(CPlayTypeModel&) override { return true; }
    bool selectTeam(CSelectTeamModel&) override { return true; }
    void substitute(CSubstituteModel&) override {}
    void showGameStatistics(CGameStatsModel&) override {}
    bool leagueScheduleForPlayoffs(CGameContext&) override { return false; }
    void redraw() override {}
};

}  // namespace brellion
