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

// Opened from inside auto-play, so not through the Schedule command's gate; what
// the user did in it (a Reset, an edit) is applied as the command would.
bool CQtGameUi::leagueScheduleForPlayoffs(CGameContext& doc) {
    doc.ensureScheduleFile();
    doc.schedule.clearResults();
    CLeagueScheduleModel model(doc.dataFolder, doc.leagueName);
    CLeagueScheduleDlg(parent, model, prompt).exec();
    applyScheduleDialog(doc, model);
    return model.startedNow();
}

}  // namespace brellion
