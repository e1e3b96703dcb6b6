/*
 * Runs the League Schedule dialog's actions on the document's league, with the dialog shown or
 * without it, and announces the changes.
 */
#include "document/season_commands.h"

#include "season/playoffs.h"
#include "season/schedule_command.h"

namespace brellion {

void scheduleCommand(CKovDoc& doc, const std::function<void(CLeagueScheduleModel&)>& show) {
    if (doc.leagueCommandsIgnored()) return;
    // Held while the dialog is open and until its changes are applied.
    const CLeagueWriteLock hold = doc.holdLeague();
    std::optional<CLeagueScheduleModel> dialog = openScheduleDialog(doc);
    if (!dialog) return;
    show(*dialog);
    applyScheduleDialog(doc, *dialog);
    doc.announceChange();
}

std::optional<std::string> startPlayoffsRefusal(const CKovDoc& doc) {
    return startPlayoffsProblem(doc.dataFolder, doc.leagueName);
}

CLeagueScheduleModel startPlayoffs(CKovDoc& doc, CPrompt& prompt) {
    CLeagueScheduleModel dialog = pressStartPlayoffs(doc.dataFolder, doc.leagueName, prompt);
    if (dialog.startedNow()) doc.announceChange();
    return dialog;
}

bool resetSeason(CKovDoc& doc, CPrompt& prompt) {
    std::optional<CLeagueScheduleModel> dialog = openScheduleDialog(doc);
    if (!dialog) return false;
    dialog->pressReset(prompt);
    // Without a reset done, OK is not pressed and nothing is applied.
    if (!dialog->resetDone()) return false;
    // Only the question of Reset reaches the caller's prompt; what OK asks is answered yes.
    CSilentPrompt yes(true);
    dialog->pressOk(yes);
    applyScheduleDialog(doc, *dialog);
    doc.announceChange();
    return true;
}

}  // namespace brellion
