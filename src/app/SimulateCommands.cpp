/*
 * Connects three simulation commands to the main window and carries them out. Each passes through
 * problem(), then any question it needs, then run(), which shows a modal CSimulateDlg and
 * refreshes the document and window afterwards. The `running` flag is set only while that dialog
 * executes and makes problem() refuse everything else.
 */
#include "app/SimulateCommands.h"

#include "app/Commands.h"
#include "app/KovView.h"
#include "app/MainFrame.h"
#include "app/QtPrompt.h"
#include "app/SimulateDlg.h"
#include "data/Random.h"
#include "document/KovDoc.h"
#include "document/season_commands.h"
#include "document/simulate_command.h"
#include "season/playoffs.h"

#include <QInputDialog>
#include <QStatusBar>

namespace brellion {

namespace {

constexpr int kDefaultDays = 7;
constexpr int kMostDays = kSeasonMonths * kDays;

const char* titleOf(ESimulation simulation) {
    switch (simulation) {
    case ESimulation::SeasonToEnd: return "Simulate to End of Season";
    case ESimulation::Days: return "Simulate Days";
    case ESimulation::Playoffs: return "Simulate Playoffs";
    }
    return "";
}

// Starts from the default plan and changes only what the simulation needs. Days with 7 sets
// plan.days to 7 and nothing more; the other two simulations ignore `days`.
CSeasonPlan planOf(ESimulation simulation, int days) {
    CSeasonPlan plan;
    if (simulation == ESimulation::SeasonToEnd) plan.seasonOnly = true;
    if (simulation == ESimulation::Days) plan.days = days;
    if (simulation == ESimulation::Playoffs) {
        plan.maxGames = 0;
        plan.playoffs = true;
    }
    return plan;
}

}  // namespace

CSimulateCommands::CSimulateCommands(CMainFrame& frame) : QObject(&frame), frame(frame), doc(frame.document()) {
    const std::pair<int, ESimulation> commands[] = {{kCmdSimulateSeason, ESimulation::SeasonToEnd},
                                                    {kCmdSimulateDays, ESimulation::Days},
                                                    {kCmdSimulatePlayoffs, ESimulation::Playoffs}};
    for (const auto& [command, simulation] : commands) {
        // A plain copy for the lambdas, which outlive the local array; C++17 does not allow
        // capturing a structured binding.
        const ESimulation what = simulation;
        // The enabled state and the reason text both come from problem(), so a disabled command
        // always has its matching explanation.
        frame.setHandler(command, {[this, what] { simulate(what); },
                                   [this, what] { return !problem(what).has_value(); }, {},
                                   [this, what] { return problem(what).value_or(""); }});
    }
}

std::optional<std::string> CSimulateCommands::problem(ESimulation simulation) const {
    // Tested first, so that simulateProblem() is not called while the worker is writing the
    // league's files.
    if (running) return std::string("A simulation is running");
    return simulateProblem(doc, simulation);
}

void CSimulateCommands::simulate(ESimulation simulation) {
    // Checked again here because this method is public and can be called without going through the
    // command's enabled state.
    if (problem(simulation)) return;
    int days = 0;
    if (simulation == ESimulation::Days) {
        const std::optional<int> answer = askDays();
        if (!answer) return;
        days = *answer;
    }
    // If the playoffs have not started and the user declines to start them, no run follows.
    if (simulation == ESimulation::Playoffs && !turnToPlayoffs()) return;
    run(simulation, days);
}

void CSimulateCommands::simulateDays(int days) {
    if (!problem(ESimulation::Days)) run(ESimulation::Days, days);
}

void CSimulateCommands::startPlayoffsNow() {
    if (!doc.leagueCommandsIgnored()) turnToPlayoffs();
}

std::optional<int> CSimulateCommands::askDays() {
    // A preset answer skips the input box and stays in place for later calls.
    if (daysAnswer) return daysAnswer;
    bool ok = false;
    const int days = QInputDialog::getInt(&frame, "Simulate Days", "Days of the schedule to play:", kDefaultDays, 1,
                                          kMostDays, 1, &ok);
    return ok ? std::optional<int>(days) : std::nullopt;
}

// Start Playoffs of the League Schedule dialog, with its question (the enable
// rule checked that they can start).
bool CSimulateCommands::turnToPlayoffs() {
    // Playoffs already under way need no question, so a repeated simulation simply goes on.
    if (playoffsStarted(doc.dataFolder, doc.leagueName)) return true;
    CQtPrompt prompt(&frame);
    return startPlayoffs(doc, prompt).startedNow();
}

// The document is left alone while the worker runs: the dialog is modal, and
// every league game start reads the files afresh afterwards.
void CSimulateCommands::run(ESimulation simulation, int days) {
    // A preset seed is not used up, so every later run starts from the same base until it is
    // changed.
    const std::uint32_t base = seed ? *seed : CRandom::clockSeed();
    CSimulateDlg dialog(&frame, titleOf(simulation), doc.dataFolder, doc.leagueName, planOf(simulation, days), base);
    connect(&dialog, &CSimulateDlg::progressed, &frame, &CMainFrame::showRunProgress, Qt::QueuedConnection);
    // The dialog starts its worker from a zero timer, which fires inside exec(), so the flag is up
    // before the worker exists.
    running = true;
    dialog.exec();
    running = false;
    // `running` is already false here, so whatever asks problem() in response to the change gets
    // the document's own answer.
    doc.announceChange();
    frame.endRunProgress();
    if (!dialog.errorText().isEmpty()) CQtPrompt(&frame).message(dialog.errorText().toStdString());
    const QString outcome = dialog.wasCancelled() ? "Simulation cancelled after %1 games" : "%1 games simulated";
    frame.statusBar()->showMessage(outcome.arg(dialog.gamesPlayed()));
    frame.view()->update();
}

}  // namespace brellion
