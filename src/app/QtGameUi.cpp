/*
 * Answers the game's requests for user input by running a modal dialog for each and blocking until
 * it closes. The dialogs work directly on the model passed in, so choices travel back through the
 * model, and the bool results tell whether the dialog was accepted.
 */
#include "app/QtGameUi.h"

#include "app/GameStatsDlg.h"
#include "app/LeagueScheduleDlg.h"
#include "app/PlayTypeDlg.h"
#include "app/SelectTeamDlg.h"
#include "app/SelectTeamsDlg.h"
#include "app/SubstituteDlg.h"
#include "document/KovDoc.h"
#include "season/LeagueScheduleModel.h"
#include "season/schedule_command.h"

namespace brellion {

CQtGameUi::CQtGameUi(QWidget* parent, std::function<void()> redrawScreen)
    : parent(parent), prompt(parent), redrawScreen(std::move(redrawScreen)) {}

bool CQtGameUi::selectTeams(CSelectTeamsModel& model) {
    return CSelectTeamsDlg(parent, model).exec() == QDialog::Accepted;
}

bool CQtGameUi::choosePlayType(CPlayTypeModel& model) {
    return CPlayTypeDlg(parent, model).exec() == QDialog::Accepted;
}

bool CQtGameUi::selectTeam(CSelectTeamModel& model) {
    return CSelectTeamDlg(parent, model).exec() == QDialog::Accepted;
}

void CQtGameUi::substitute(CSubstituteModel& model) { CSubstituteDlg(parent, model, prompt).exec(); }

void CQtGameUi::showGameStatistics(CGameStatsModel& model) { CGameStatsDlg(parent, model).exec(); }

bool CQtGameUi::leagueScheduleForPlayoffs(CGameContext& doc) {
    // The qualified name reaches the free function, which the member of the same name would
    // otherwise hide. The lambda supplies the dialog, and the result is the free function's own.
    return brellion::leagueScheduleForPlayoffs(
        doc, [this](CLeagueScheduleModel& model) { CLeagueScheduleDlg(parent, model, prompt).exec(); });
}

}  // namespace brellion
