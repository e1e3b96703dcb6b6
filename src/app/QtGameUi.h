/*
 * Connects the game's abstract user interface to Qt. Messages and questions are forwarded to the
 * prompt member, dialogs are opened over the parent widget, and a redraw is passed on to a
 * callback given by the owner.
 */
#pragma once

#include "app/QtPrompt.h"
#include "engine/GameUi.h"

#include <functional>

class QWidget;

namespace brellion {

// The game's dialogs and message boxes as modal Qt windows over the game screen.
class CQtGameUi : public CGameUi {
public:
    CQtGameUi(QWidget* parent, std::function<void()> redrawScreen);

    void message(const std::string& text) override { prompt.message(text); }
    bool askYesNo(const std::string& text) override { return prompt.askYesNo(text); }
    bool askOkCancel(const std::string& text) override { return prompt.askOkCancel(text); }

    bool selectTeams(CSelectTeamsModel& model) override;
    bool choosePlayType(CPlayTypeModel& model) override;
    bool selectTeam(CSelectTeamModel& model) override;
    void substitute(CSubstituteModel& model) override;
    void showGameStatistics(CGameStatsModel& model) override;
    bool leagueScheduleForPlayoffs(CGameContext& doc) override;
    void redraw() override { redrawScreen(); }

private:
    QWidget* parent;
    CQtPrompt prompt;
    // redraw() calls this unchecked, and an empty std::function throws when called, so the
    // constructor needs a real callback.
    std::function<void()> redrawScreen;
};

}  // namespace brellion
