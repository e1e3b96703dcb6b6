/*
 * Keeps the dialog's choice of play type: a playoff type becomes League on opening, and check
 * ignores Playoff, leaving the earlier choice in place.
 */
#include "engine/PlayTypeModel.h"

#include "data/ScheduleFile.h"

namespace brellion {

CPlayTypeModel::CPlayTypeModel(EPlayType playType, const std::string& leagueName, const std::string& dataFolder)
    : checked(playType == EPlayType::Playoff ? EPlayType::League : playType), leagueText(leagueName) {
    if (playoffsStarted(dataFolder, leagueName)) leagueText += " playoffs";
}

void CPlayTypeModel::check(EPlayType playType) {
    if (playType != EPlayType::Playoff) checked = playType;
}

}  // namespace brellion
