#include "season/schedule_command.h"

#include "data/StatisticsFile.h"
#include "data/file_io.h"

#include <string>

namespace brellion {

namespace {

constexpr int kExhibitionGame = 1;
constexpr int kPlayoffGame = 4;

}  // namespace

std::optional<CLeagueScheduleModel> openScheduleDialog(CKovDoc& doc) {
    if (doc.leagueCommandsIgnored()) return std::nullopt;
    doc.ensureScheduleFile();
    doc.schedule.clearResults();
    return CLeagueScheduleModel(doc.dataFolder, doc.leagueName);
}

void applyScheduleDialog(CKovDoc& doc, const CLeagueScheduleModel& dialog) {
    if (dialog.accepted()) {
        doc.playoffsStarted = dialog.playoffsStarted() ? 1 : 0;
        if (doc.playoffsStarted == 1) doc.playType = kPlayoffGame;
        if (dialog.resetDone()) {
            replaceFile(doc.filePath(".sta"), std::string(kStatisticsFileSize, '\0'));
            doc.playType = kExhibitionGame;
        }
    }
    doc.schedule = dialog.grid();
    if (dialog.accepted() && doc.playType != kPlayoffGame)
        writeScheduleGrid(doc.dataFolder, doc.leagueName, doc.schedule, true);
    if (dialog.startedNow()) doc.playType = kExhibitionGame;
}

}  // namespace brellion
