#include "engine/PlayTypeModel.h"

#include "data/ScheduleFile.h"

namespace brellion {

CPlayTypeModel::CPlayTypeModel(int playType, const std::string& leagueName, const std::string& dataFolder)
    : checked(playType == 4 ? 2 : playType), leagueText(leagueName) {
    if (checked < 1 || checked > 3) checked = 1;
    if (playoffsStarted(dataFolder, leagueName)) leagueText += " playoffs";
}

void CPlayTypeModel::check(int playType) {
    if (playType >= 1 && playType <= 3) checked = playType;
}

}  // namespace brellion
