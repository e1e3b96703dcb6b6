/*
 * Connects the document's menu commands to the main window. On construction it registers functions
 * for each command number, and the window calls them later to run the command or to ask for its
 * state. Most league commands go through one wrapper that tests, at the moment of the call,
 * whether the document ignores them. A handler then typically builds a model from the current data
 * folder and league name and runs a modal dialog over it, or reports a refusal through the game's
 * message interface. Document, window and interface are held by reference, so they must outlive
 * this object.
 */
#include "app/DocumentCommands.h"

#include "app/AppSettings.h"
#include "app/EditPlayersDlg.h"
#include "app/FidelityDlg.h"
#include "app/Commands.h"
#include "app/DraftDlg.h"
#include "app/KovView.h"
#include "app/LeagueFileDialog.h"
#include "app/LeagueScheduleDlg.h"
#include "app/LeagueSetupDlg.h"
#include "app/MainFrame.h"
#include "app/PlaySpeedDlg.h"
#include "app/PlayoffOddsDlg.h"
#include "app/ReplayReportDlg.h"
#include "app/StandingsDlg.h"
#include "app/TeamScheduleDlg.h"
#include "data/file_io.h"
#include "document/KovDoc.h"
#include "document/import_command.h"
#include "document/simulate_command.h"
#include "document/player_commands.h"
#include "document/league_command.h"
#include "document/season_commands.h"
#include "engine/GameUi.h"
#include "reports/FidelityModel.h"
#include "reports/ReplayReport.h"
#include "season/LeagueScheduleModel.h"
#include "season/StandingsModel.h"
#include "season/TeamScheduleModel.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

namespace brellion {

namespace {

// The two dialogs of E&dit/Draft over the main window.
class CQtLeagueDialogs : public CLeagueDialogs {
public:
    // Keeps references only. The object is made for a single run of the command in editLeague and
    // is gone when that returns.
    CQtLeagueDialogs(QWidget* parent, CPrompt& prompt) : parent(parent), prompt(prompt) {}
    // exec returns only when the dialog is closed, so the calling command continues with the model
    // as the dialog left it. The same holds for the draft.
    void setupLeague(CLeagueSetupModel& model) override { CLeagueSetupDlg(parent, model, prompt).exec(); }
    void holdDraft(CDraftModel& model) override { CDraftDlg(parent, model, prompt).exec(); }

private:
    QWidget* parent;
    CPrompt& prompt;
};

}  // namespace

// The frame must already have its document and its view, because references to both are taken
// here. The frame is also the QObject parent and deletes this object.
CDocumentCommands::CDocumentCommands(CMainFrame& frame)
    : QObject(&frame), frame(frame), doc(frame.document()), ui(frame.view()->gameUi()) {
    registerHandlers();
}

// A handler's functions stand in the order run, enabled, checked, reason. An empty pair of braces
// skips one: the stats command has a check state but no enable rule, and the speed command the
// reverse.
void CDocumentCommands::registerHandlers() {
    frame.setHandler(kCmdStatsAfterGame, {[this] { doc.toggleStatsAfterGame(); }, {},
                                          [this] { return doc.statsAfterGameChecked(); }});
    frame.setHandler(kCmdAutoSpeed, {[this] { chooseSpeed(); }, [this] { return doc.autoSpeedEnabled(); }, {},
                                     [] { return std::string(kAutoPlayReason); }});
    // Registered directly and not as a league command, so showing the playoff results is not
    // stopped by the leagueCommandsIgnored test.
    frame.setHandler(kCmdPlayoffs, {[this] { frame.view()->showPlayoffResults(); },
                                    [this] { return doc.playoffsEnabled(); }, {},
                                    [] { return std::string(kNoPlayoffsReason); }});
    addLeagueCommand(kCmdOpenLeague, [this] { openLeague(); }, [this] { return doc.openNewEnabled(); });
    addLeagueCommand(kCmdPlayType, [this] { doc.choosePlayType(ui); }, [this] { return doc.typeEnabled(); });
    addLeagueCommand(kCmdEditLeague, [this] { editLeague(); });
    addLeagueCommand(kCmdImportSeason, [this] { importSeason(); });
    addLeagueCommand(kCmdSchedule, [this] { editSchedule(); });
    addLeagueCommand(kCmdEditPlayers, [this] { editPlayers(); }, [this] { return doc.editTradeEnabled(); });
    addLeagueCommand(kCmdStandings, [this] { showStandings(); });
    addLeagueCommand(kCmdTeamResults, [this] { showTeamResults(); });
    addLeagueCommand(kCmdPlayoffOdds, [this] { showPlayoffOdds(); });
    // Only the run function is given. The conditions for this view are tested in showFidelity
    // itself, which differ from those of the league commands around it.
    frame.setHandler(kCmdFidelity, {[this] { showFidelity(); }});
    addLeagueCommand(kCmdReplayReport, [this] { showReplayReport(); });
    // The two switches are registered by hand because addLeagueCommand has no place for a check
    // state. They therefore repeat its test before toggling; without it they would act while
    // league commands are ignored.
    frame.setHandler(kCmdCalibrate, {[this] {
                                         if (!doc.leagueCommandsIgnored()) doc.toggleCalibration();
                                     },
                                     [this] { return doc.calibrationEnabled(); },
                                     [this] { return doc.calibrationChecked(); },
                                     [] { return std::string(kGameInProgressReason); }});
    // Shares the enable rule of the calibration switch, so the two are enabled and disabled
    // together.
    frame.setHandler(kCmdAsPlayed, {[this] {
                                        if (!doc.leagueCommandsIgnored()) doc.toggleAsPlayed();
                                    },
                                    [this] { return doc.calibrationEnabled(); },
                                    [this] { return doc.asPlayedChecked(); },
                                    [] { return std::string(kGameInProgressReason); }});
}

// Their only enable rule is that no game is in progress.
void CDocumentCommands::addLeagueCommand(int command, std::function<void()> run, std::function<bool()> enabled) {
    // The test sits inside the stored function, so it sees the document's state when the command
    // is run and not when it was registered. It works apart from the enable function, which may be
    // empty. The run function is moved into the closure, which then owns it for as long as the
    // frame keeps the handler.
    frame.setHandler(command, {[this, run = std::move(run)] {
                                   if (!doc.leagueCommandsIgnored()) run();
                               },
                               std::move(enabled), {}, [] { return std::string(kGameInProgressReason); }});
}

void CDocumentCommands::openLeague() {
    const QString path = chooseLeagueFile();
    // An empty path means that the dialog was cancelled; the current league stays as it is.
    if (!path.isEmpty()) openLeaguePath(path);
}

QString CDocumentCommands::chooseLeagueFile() {
    QFileDialog dialog(&frame);
    setUpLeagueFileDialog(dialog, doc.dataFolder, doc.leagueName);
    // Both tests are needed before front() is called, which requires a list that is not empty.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

void CDocumentCommands::openLeaguePath(const QString& path) {
    // The document returns a text when it refuses the path, and nothing on success. Returning
    // early keeps a refused path out of the recent files.
    if (auto problem = doc.openLeaguePath(path.toStdString())) {
        ui.message(*problem);
        return;
    }
    CAppSettings(doc.homeFolder).addRecentFile(path);
}

// Asks for up to three files and a name before anything is imported. Cancel means different things
// on the way: at the totals or the name it ends the command, at the schedule or the playoffs it
// only leaves that part out.
void CDocumentCommands::importSeason() {
    const QString path = QFileDialog::getOpenFileName(&frame, "Import Season Statistics",
                                                      QString::fromStdString(doc.dataFolder),
                                                      "Season totals (*.csv);;All files (*)");
    if (path.isEmpty()) return;
    // The season's own schedule and playoffs are optional: Cancel goes on without.
    const QString schedule = QFileDialog::getOpenFileName(&frame, "Import Season Statistics: Schedule (Cancel: none)",
                                                          QFileInfo(path).absolutePath(),
                                                          "Schedule and results (*.csv);;All files (*)");
    // Playoff results are asked for only after a schedule was chosen. Without one the path stays
    // empty, which is also what Cancel gives, so the import sees a single form of "none".
    const QString playoffs =
        schedule.isEmpty() ? QString()
                           : QFileDialog::getOpenFileName(&frame, "Import Season Statistics: Playoffs (Cancel: none)",
                                                          QFileInfo(path).absolutePath(),
                                                          "Playoff results (*.csv);;All files (*)");
    // Tells Cancel apart from an empty name: both return an empty text, but only an accepted one
    // sets the flag and goes on to the import.
    bool chosen = false;
    const QString name = QInputDialog::getText(&frame, "Import Season Statistics", "League Name", QLineEdit::Normal,
                                               QString::fromStdString(suggestedLeagueName(path.toStdString())),
                                               &chosen);
    if (!chosen) return;
    // The recent file is the league's own file, asked from the document after a successful import,
    // and not the CSV that was chosen. A failed import adds nothing.
    if (importSeasonCommand(doc, path.toStdString(), name.toStdString(), ui, schedule.toStdString(),
                            playoffs.toStdString()))
        CAppSettings(doc.homeFolder).addRecentFile(QString::fromStdString(doc.files().league()));
}

// The dialog's speed is kept whether it was confirmed or not (Cancel returns the old one).
void CDocumentCommands::chooseSpeed() {
    CPlaySpeedDlg dialog(&frame, doc.playSpeed);
    dialog.exec();
    doc.playSpeed = dialog.speed();
}

void CDocumentCommands::editLeague() {
    CQtLeagueDialogs dialogs(&frame, ui);
    // The command itself decides when the setup and the draft dialogs open; it reaches them
    // through the interface and needs no knowledge of the widgets.
    editDraftLeague(doc, dialogs, ui);
}

void CDocumentCommands::editSchedule() {
    // The command supplies the model and calls back with it to have it shown. The callback blocks
    // until the dialog closes, so the command resumes after the user is done. editPlayers works
    // the same way.
    scheduleCommand(doc, [this](CLeagueScheduleModel& model) { CLeagueScheduleDlg(&frame, model, ui).exec(); });
}

void CDocumentCommands::editPlayers() {
    editPlayersCommand(doc, [this](CEditPlayersModel& model) { CEditPlayersDlg(&frame, model, ui).exec(); });
}

void CDocumentCommands::showStandings() {
    // Without a model no dialog opens. The interface is passed along so that the opening function
    // can speak to the user itself.
    if (auto model = openStandingsDialog(doc.dataFolder, doc.leagueName, ui)) CStandingsDlg(&frame, *model).exec();
}

void CDocumentCommands::showTeamResults() {
    // Has to come first, since the model is opened from the same folder and league on the next
    // line.
    doc.ensureScheduleFile();
    CTeamScheduleModel model = CTeamScheduleModel::open(doc.dataFolder, doc.leagueName, ui);
    CTeamScheduleDlg(&frame, model).exec();
}

// Refused, as the standings are, when the league has no league file.
void CDocumentCommands::showPlayoffOdds() {
    // The file is looked for on every call, so a league created in the meantime is accepted
    // without a restart.
    if (!fileExists(doc.files().league())) {
        ui.message("Current league not created");
        return;
    }
    CPlayoffOddsDlg(&frame, doc.dataFolder, doc.leagueName).exec();
}

// A statistics view: it opens during a game too, but not while the computer
// plays by itself; it writes nothing.
void CDocumentCommands::showFidelity() {
    // Returns without a message. The test is made here because this command is not registered
    // through addLeagueCommand.
    if (doc.autoPlay) return;
    if (!fileExists(doc.files().league())) {
        ui.message("Current league not created");
        return;
    }
    // A named local, so that the model lives until the modal dialog has returned.
    CFidelityModel model(doc.dataFolder, doc.leagueName);
    CFidelityDlg(&frame, model).exec();
}

// Refused with the reason when the league has no league file or no real results.
void CDocumentCommands::showReplayReport() {
    // The refusal carries its own text, and an empty one means that the report can be made. The
    // league file needs no separate test here, unlike in the two views above.
    if (const auto refusal = replayReportRefusal(doc.dataFolder, doc.leagueName)) {
        ui.message(*refusal);
        return;
    }
    CReplayReportDlg(&frame, doc.dataFolder, doc.leagueName).exec();
}

}  // namespace brellion
