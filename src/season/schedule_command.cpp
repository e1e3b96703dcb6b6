#include "season/schedule_command.h"

#include "data/StatisticsFile.h"
#include "data/file_io.h"

#include <string>

namespace brellion {

std::optional<CLeagueScheduleModel> openScheduleDialog(CGameContext& doc) {
    if (doc.leagueCommandsIgnored()) return std::nullopt;
    doc.ensureScheduleFile();
    doc.schedule.clearResults();
    return CLeagueScheduleModel(doc.dataFolder, doc.leagueName);
}

void applyScheduleDialog(CGameContext& doc, const CLeagueScheduleModel& dialog) {
    if (dialog.accepted()) {
        doc.playoffsStarted = dialog.playoffsStarted() ? 1 : 0;
        if (doc.playoffsStarted == 1) doc.playType = EPlayType::Playoff;
        if (dialog.resetDone()) {
            replaceFile(doc.filePath(".sta"), std::string(kStatisticsFileSize, '\0'));
            doc.playType = EPlayType::Exhibition;
        }
    }
    doc.schedule = dialog.grid();
    if (dialog.accepted() && doc.playType != EPlayType::Playoff)
        writeScheduleGrid(doc.dataFolder, doc.leagueName, doc.schedule, true);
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
