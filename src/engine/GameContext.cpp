#include "engine/GameContext.h"

#include "data/LeagueTransaction.h"
#include "data/RosterFile.h"
#include "data/file_io.h"
#include "engine/GameSetup.h"
#include "engine/GameUi.h"
#include "engine/SelectTeamsModel.h"

namespace brellion {

void CGameContext::computeLeagueAverages() {
    if (!fileExists(filePath(".dta"))) return;
    averages = leagueAveragesFromTotals(filePath(".dta"));
}

// Every league command of the window passes here before it reads the league:
// what a dead writer left is settled first.
void CGameContext::ensureScheduleFile() const {
    recoverLeague(dataFolder, leagueName);
    createBlankSchedule(dataFolder, leagueName);
}
void CGameContext::ensureRosterFile() const {
    recoverLeague(dataFolder, leagueName);
    brellion::ensureRosterFile(filePath(".dta"));
}
void CGameContext::ensureStatisticsFile() const {
    recoverLeague(dataFolder, leagueName);
    ensureFile(filePath(".sta"), kStatisticsFileSize);
}

bool CGameContext::chooseTeams(CGameUi& ui) {
    if (computerVisitor == 0) computerSubsVisitor = 0;
    if (computerHome == 0) computerSubsHome = 0;
    CSelectTeamsModel model(leagueName, dataFolder,
                            CTeamSelection{visitorName, homeName, computerVisitor, computerHome, homeCourtAdvantage});
    if (!ui.selectTeams(model)) return false;
    computerVisitor = computerSubsVisitor = model.computerVisitor ? 1 : 0;
    computerHome = computerSubsHome = model.computerHome ? 1 : 0;
    homeCourtAdvantage = model.homeCourtAdvantage ? 1 : 0;
    if (!model.chosenVisitor().empty()) {
        visitorName = model.chosenVisitor();
        homeName = model.chosenHome();
    }
    if (visitorName.empty() || homeName.empty()) return false;
    loadGameTeams();
    return true;
}

void CGameContext::loadGameTeams() {
    const CGameTeamsData data = readGameTeams(dataFolder, leagueName, visitorName, homeName);
    placeGameTeams(game, data, averages);
    loadGameStatistics();
    dressGameTeams();
}

void CGameContext::dressGameTeams(bool injuriesCount) {
    compactTeams(game, injuriesCount);
    applyDepthFallback(game);
    buildRotations(game, rotation);
}

void CGameContext::loadGameStatistics() {
    std::array<std::string, kGameSlots + 1> slotNames;
    for (int slot = 1; slot <= kGameSlots; ++slot) slotNames[slot] = game.players[slot].name;
    simList = brellion::loadGameStatistics(filePath(".sta"), game.leagueTeamNames, visitorName, homeName,
                                           statHalfForPlayType(playType), slotNames);
    applyGameStatistics(game, simList);
}

}  // namespace brellion
