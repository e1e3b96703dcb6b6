#include "engine/GameContext.h"

#include "data/CalibrationFile.h"
#include "data/LeagueTransaction.h"
#include "data/RosterFile.h"
#include "data/file_io.h"
#include "engine/GameSetup.h"
#include "engine/GameUi.h"
#include "engine/LeagueCalibration.h"
#include "engine/SelectTeamsModel.h"

#include <algorithm>
#include <filesystem>

namespace brellion {

namespace {

// A file's identity for the tuning cache: name, size and time of the last change.
std::string fileStamp(const std::string& path) {
    // The error_code overloads report a missing file instead of throwing. Its stamp then says
    // none, so a calibration file that appears or disappears changes the stamp too.
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error) return path + ":none;";
    const auto size = std::filesystem::file_size(path, error);
    return path + ":" + std::to_string(size) + ":" + std::to_string(time.time_since_epoch().count()) + ";";
}

}  // namespace

void CGameContext::computeLeagueAverages() {
    if (!fileExists(files().roster())) return;
    averages = leagueAveragesFromTotals(files().roster());
    refreshTuning();
}

void CGameContext::refreshTuning() {
    const std::string stamp =
        fileStamp(files().roster()) + fileStamp(files().calibration()) + fileStamp(files().asPlayed());
    if (stamp == tunedFor) return;
    tuning = leaguePlayTuning(dataFolder, leagueName);
    strengths = leaguePlayStrengths(dataFolder, leagueName);
    playerMoves = tuning.asPlayed ? readPlayerMoves(dataFolder, leagueName) : std::vector<CPlayerMove>{};
    playerStarts = tuning.asPlayed ? indexStarts(readPlayerStarts(dataFolder, leagueName)) : CStartsIndex{};
    tunedFor = stamp;
}

// Every league command of the window passes here before it reads the league.
void CGameContext::settleLeague() const { recoverLeague(dataFolder, leagueName); }
void CGameContext::ensureScheduleFile() const {
    settleLeague();
    createBlankSchedule(dataFolder, leagueName);
}
void CGameContext::ensureRosterFile() const {
    settleLeague();
    brellion::ensureRosterFile(files().roster());
}
void CGameContext::ensureStatisticsFile() const {
    settleLeague();
    ensureFile(files().statistics(), kStatisticsFileSize);
}

bool CGameContext::chooseTeams(CGameUi& ui) {
    if (!computerVisitor) computerSubsVisitor = false;
    if (!computerHome) computerSubsHome = false;
    CSelectTeamsModel model(leagueName, dataFolder,
                            CTeamSelection{visitorName, homeName, computerVisitor, computerHome, homeCourtAdvantage});
    if (!ui.selectTeams(model)) return false;
    computerVisitor = computerSubsVisitor = model.computerVisitor;
    computerHome = computerSubsHome = model.computerHome;
    homeCourtAdvantage = model.homeCourtAdvantage;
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
    placeGameTeams(game, data, averages, tuning, placedTeams);
    loadGameStatistics();
    if (tuning.asPlayed && injuriesCountForGame() && playType != EPlayType::Playoff) keepToRealGames();
    dressGameTeams();
}

void CGameContext::keepToRealGames() {
    injuriesOn = false;
    CPerSide<int> scheduled{};
    const CPerSide<std::string> teams{"", visitorName, homeName};
    for (const ESide side : kBothSides) {
        const auto& names = game.leagueTeamNames;
        const auto found = std::find(names.begin(), names.end(), side == ESide::Visitor ? visitorName : homeName);
        scheduled[side] = found == names.end() ? 0 : scheduledGames(schedule, static_cast<int>(found - names.begin()) + 1);
    }
    keepToRealGamesWithin(game, simList, realStays(game, teams, scheduled, playerMoves));
}

void CGameContext::dressGameTeams(bool injuriesCount, const std::optional<CStartingFives>& fives) {
    compactTeams(game, injuriesCount);
    if (tuning.supportFromRoster) setDressedSupport(game);
    applyDepthFallback(game);
    if (tuning.asPlayed) coverEveryPosition(game);
    const bool seasonGame = isLeaguePlay(playType) && playType != EPlayType::Playoff;
    const CPerSide<std::string> teams{"", visitorName, homeName};
    if (fives)
        startingFives = *fives;
    else
        startingFives = tuning.asPlayed && seasonGame ? drawStartingFives(game, teams, playerStarts) : CStartingFives{};
    startFives(game, startingFives);
    buildRotations(game, rotation);
}

void CGameContext::loadGameStatistics() {
    std::array<std::string, kGameSlots + 1> slotNames;
    for (int slot = 1; slot <= kGameSlots; ++slot) slotNames[slot] = game.players[slot].name;
    simList = brellion::loadGameStatistics(files().statistics(), game.leagueTeamNames, visitorName, homeName,
                                           statHalfForPlayType(playType), slotNames);
    applyGameStatistics(game, simList);
}

}  // namespace brellion
