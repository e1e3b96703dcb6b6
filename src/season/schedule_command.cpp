/*
 * Carries the League Schedule dialog's outcome into the document and the league's files. Opening
 * clears the results in memory and builds the dialog's model; applying takes over its grid and
 * play type and commits an accepted change as one transaction. A start of the playoffs can also be
 * pressed without showing the dialog.
 */
#include "season/schedule_command.h"

#include "data/Archive.h"
#include "data/LeagueTransaction.h"
#include "data/StatisticsFile.h"

#include <optional>
#include <string>

namespace brellion {

std::optional<CLeagueScheduleModel> openScheduleDialog(CGameContext& doc) {
    if (doc.leagueCommandsIgnored()) return std::nullopt;
    doc.ensureScheduleFile();
    doc.schedule.clearResults();
    return CLeagueScheduleModel(doc.dataFolder, doc.leagueName);
}

// OK is one change of the league: a reset's empty statistics file, the
// schedule saved with it and the season's games cleared from the archive are
// written together.
void applyScheduleDialog(CGameContext& doc, const CLeagueScheduleModel& dialog) {
    std::optional<CLeagueTransaction> tx;
    if (dialog.accepted()) {
        tx.emplace(doc.dataFolder, doc.leagueName);
        doc.playoffsStarted = dialog.playoffsStarted() ? 1 : 0;
        if (doc.playoffsStarted == 1) doc.playType = EPlayType::Playoff;
        // Comes after the playoff test so that a reset's Exhibition replaces Playoff, which lets
        // the schedule be written below.
        if (dialog.resetDone()) {
            tx->replace(doc.files().statistics(), std::string(kStatisticsFileSize, '\0'));
            tx->archive(archiveClearSeasonOperation());
            doc.playType = EPlayType::Exhibition;
        }
    }
    doc.schedule = dialog.grid();
    if (dialog.accepted() && doc.playType != EPlayType::Playoff) writeScheduleGrid(*tx, doc.schedule, true);
    if (tx) tx->commit();
    // Must follow the write test above: set earlier, an accepted dialog would write the schedule
    // and drop the playoff area just started.
    if (dialog.startedNow()) doc.playType = EPlayType::Exhibition;
}

CLeagueScheduleModel pressStartPlayoffs(const std::string& folder, const std::string& league, CPrompt& prompt) {
    CLeagueScheduleModel dialog(folder, league);
    dialog.pressStartPlayoffs(prompt);
    return dialog;
}

bool leagueScheduleForPlayoffs(CGameContext& doc, const std::function<void(CLeagueScheduleModel&)>& show) {
    doc.ensureScheduleFile();
    doc.schedule.clearResults();
    CLeagueScheduleModel dialog(doc.dataFolder, doc.leagueName);
    show(dialog);
    applyScheduleDialog(doc, dialog);
    return dialog.startedNow();
}

}  // namespace brellion
