#include "app/DocumentCommands.h"

#include "app/AppSettings.h"
#include "app/Commands.h"
#include "app/DraftDlg.h"
#include "app/KovView.h"
#include "app/LeagueScheduleDlg.h"
#include "app/LeagueSetupDlg.h"
#include "app/MainFrame.h"
#include "app/PlaySpeedDlg.h"
#include "app/StandingsDlg.h"
#include "app/TeamScheduleDlg.h"
#include "document/KovDoc.h"
#include "document/league_command.h"
#include "engine/GameUi.h"
#include "season/LeagueScheduleModel.h"
#include "season/StandingsModel.h"
#include "season/TeamScheduleModel.h"
#include "season/schedule_command.h"

#include <QFileDialog>

namespace brellion {

namespace {

// The two dialogs of E&dit/Draft over the main window.
class CQtLeagueDialogs : public CLeagueDialogs {
public:
    CQtLeagueDialogs(QWidget* parent, CPrompt& prompt) : parent(parent), prompt(prompt) {}
    void setupLeague(CLeagueSetupModel& model) override { CLeagueSetupDlg(parent, model, prompt).exec(); }
    void holdDraft(CDraftModel& model) override { CDraftDlg(parent, model, prompt).exec(); }

private:
    QWidget* parent;
    CPrompt& prompt;
};

}  // namespace

CDocumentCommands::CDocumentCommands(CMainFrame& frame)
    : QObject(&frame), frame(frame), doc(frame.document()), ui(frame.view()->gameUi()) {
    registerHandlers();
}

void CDocumentCommands::registerHandlers() {
    frame.setHandler(kCmdStatsAfterGame, {[this] { doc.toggleStatsAfterGame(); }, {},
                                          [this] { return doc.statsAfterGameChecked(); }});
    frame.setHandler(kCmdAutoSpeed, {[this] { chooseSpeed(); }, [this] { return doc.autoSpeedEnabled(); }});
    frame.setHandler(kCmdPlayoffs,
                     {[this] { frame.view()->showPlayoffResults(); }, [this] { return doc.playoffsEnabled(); }});
    addLeagueCommand(kCmdOpenLeague, [this] { openLeague(); }, [this] { return doc.openNewEnabled(); });
    addLeagueCommand(kCmdPlayType, [this] { doc.choosePlayType(ui); }, [this] { return doc.typeEnabled(); });
    addLeagueCommand(kCmdEditLeague, [this] { editLeague(); });
    addLeagueCommand(kCmdSchedule, [this] { editSchedule(); });
    addLeagueCommand(kCmdStandings, [this] { showStandings(); });
    addLeagueCommand(kCmdTeamResults, [this] { showTeamResults(); });
}

void CDocumentCommands::addLeagueCommand(int command, std::function<void()> run, std::function<bool()> enabled) {
    frame.setHandler(command, {[this, run = std::move(run)] {
                                   if (!doc.leagueCommandsIgnored()) run();
                               },
                               std::move(enabled)});
}

void CDocumentCommands::openLeague() {
    const QString path = chooseLeagueFile();
    if (!path.isEmpty()) openLeaguePath(path);
}

QString CDocumentCommands::chooseLeagueFile() {
    QFileDialog dialog(&frame, "Open", QString::fromStdString(doc.dataFolder), "League Files (*.lge)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);  // a new name creates a new league
    dialog.setDefaultSuffix("lge");
    dialog.selectFile("demo");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

void CDocumentCommands::openLeaguePath(const QString& path) {
    if (auto problem = doc.openLeaguePath(path.toStdString())) {
        ui.message(*problem);
        return;
    }
    CAppSettings().addRecentFile(path);
}

// The dialog's speed is kept whether it was confirmed or not (Cancel returns the old one).
void CDocumentCommands::chooseSpeed() {
    CPlaySpeedDlg dialog(&frame, doc.playSpeed);
    dialog.exec();
    doc.playSpeed = dialog.speed();
}

void CDocumentCommands::editLeague() {
    CQtLeagueDialogs dialogs(&frame, ui);
    editDraftLeague(doc, dialogs, ui);
}

void CDocumentCommands::editSchedule() {
    auto model = openScheduleDialog(doc);
    if (!model) return;
    CLeagueScheduleDlg(&frame, *model, ui).exec();
    applyScheduleDialog(doc, *model);
}

void CDocumentCommands::showStandings() {
    if (auto model = openStandingsDialog(doc.dataFolder, doc.leagueName, ui)) CStandingsDlg(&frame, *model).exec();
}

void CDocumentCommands::showTeamResults() {
    doc.ensureScheduleFile();
    CTeamScheduleModel model = CTeamScheduleModel::open(doc.dataFolder, doc.leagueName, ui);
    CTeamScheduleDlg(&frame, model).exec();
}

}  // namespace brellion
