/*
 * Opens the player editor for the current league, after a check that the league is free for it,
 * and saves the editor's changes.
 */
#include "document/player_commands.h"

#include "document/simulate_command.h"

namespace brellion {

std::optional<std::string> playerEditorProblem(const CKovDoc& doc) {
    if (doc.leagueCommandsIgnored()) return kAutoPlayReason;
    if (!doc.editTradeEnabled()) return kGameInProgressReason;
    return std::nullopt;
}

CEditPlayersModel openPlayerEditor(CKovDoc& doc) {
    doc.updateRatingAverages();
    doc.ensureRosterFile();
    doc.ensureStatisticsFile();
    return CEditPlayersModel(doc.dataFolder, doc.leagueName, doc.averages);
}

void editPlayersCommand(CKovDoc& doc, const std::function<void(CEditPlayersModel&)>& show) {
    if (playerEditorProblem(doc)) return;
    // Held from before the editor is opened until show has returned and the change is announced.
    const CLeagueWriteLock hold = doc.holdLeague();
    CEditPlayersModel editor = openPlayerEditor(doc);
    show(editor);
    doc.announceChange();
}

std::optional<std::string> savePlayerEditor(CKovDoc& doc, CEditPlayersModel& editor) {
    CRecordingPrompt yes(true);
    // The first recorded message is given as the reason; when none was shown, a fixed text stands
    // in.
    if (!editor.pressOk(yes)) return yes.shown.empty() ? "Nothing saved." : yes.shown.front();
    doc.announceChange();
    return std::nullopt;
}

}  // namespace brellion
