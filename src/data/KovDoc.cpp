/*
 * Holds the running program's state and moves it between the dialogs, the league's files and the
 * game about to be played. Start-up takes the folder and league name from the settings, and later
 * file paths are built from those two. Choosing teams leads into loading them: players are placed
 * in the game's slots, their statistics are attached by slot name, then the dressed players and
 * rotations are settled. The dialog methods change their main choices only after the dialog is
 * accepted.
 */
#include "data/KovDoc.h"

#include "data/LeagueName.h"
#include "data/RosterFile.h"
#include "data/file_io.h"
#include "engine/GameSetup.h"
#include "engine/GameUi.h"
#include "engine/PlayTypeModel.h"
#include "engine/SelectTeamModel.h"
#include "engine/SelectTeamsModel.h"

namespace brellion {

CLeagueAverages leagueAveragesFromTotals(const std::string& rosterPath) {
    const CPlayer totals = readTotals(rosterPath);
    // Five players share the floor, so player minutes / 5 gives team minutes: 240 minutes make n =
    // 48, and 80 attempts / 48 * 48 give 80 per 48.
    const double n = totals.minutes / 5.0;
    CLeagueAverages averages;
    averages.lgFga48 = totals.fgAttempted / n * 48;
    averages.lgThreeFga48 = totals.threeAttempted / n * 48;
    averages.lgFta48 = totals.ftAttempted / n * 48;
    averages.lgOreb48 = totals.offRebounds / n * 48;
    averages.lgStl48 = totals.steals / n * 48;
    averages.lgTo48 = totals.turnovers / n * 48;
    averages.lgBlk48 = totals.blocks / n * 48;
    averages.lgPf48 = totals.fouls / n * 48;
    // 9.6 is 48 / 5, which turns the team rate into a player rate: production 100 in 240 minutes
    // gives 100 / 48 * 9.6 = 20, the same as 100 / 240 * 48.
    averages.lgProduction48 = totals.production / n * 9.6;
    // Built from three averages set above, so it must come after them.
    averages.lgEvents48 = averages.lgTo48 * 0.9 + averages.lgPf48 + averages.lgFga48;
    return averages;
}

void CKovDoc::onNewDocument(const std::string& homeFolder) {
    ensureFolder(homeFolder);
    const std::string path = homeFolder + kSettingsFileName;
    // The folder has to exist before the file can be made in it; whether the file is new is passed
    // on to the reader.
    const bool created = ensureFile(path, 256);
    settingsPath = path;
    const CSettings settings = readSettingsFile(path, created);
    playSpeed = settings.playSpeed;
    dataFolder = settings.dataFolder;
    leagueName = settings.leagueName;
    shotBuckets = CShotBuckets{};
    onFloor = CFloorLineup{};
}

// Writes to the path that onNewDocument stored, so that must have run first.
void CKovDoc::saveSettings() const {
    writeSettingsFile(settingsPath, CSettings{dataFolder, leagueName, playSpeed});
}

void CKovDoc::computeLeagueAverages() {
    if (!fileExists(filePath(".dta"))) return;
    averages = leagueAveragesFromTotals(filePath(".dta"));
}

// The other six averages, lgEvents48 among them, keep the values they had. Without a roster file
// nothing changes.
void CKovDoc::updateRatingAverages() {
    if (!fileExists(filePath(".dta"))) return;
    const CLeagueAverages fresh = leagueAveragesFromTotals(filePath(".dta"));
    averages.lgFta48 = fresh.lgFta48;
    averages.lgThreeFga48 = fresh.lgThreeFga48;
    averages.lgFga48 = fresh.lgFga48;
    averages.lgProduction48 = fresh.lgProduction48;
}

void CKovDoc::ensureScheduleFile() const { createBlankSchedule(dataFolder, leagueName); }
void CKovDoc::ensureRosterFile() const { brellion::ensureRosterFile(filePath(".dta")); }
void CKovDoc::ensureStatisticsFile() const { ensureFile(filePath(".sta"), kStatisticsFileSize); }

// Decided by the schedule file's length alone: it must reach the offset where the playoff area
// starts.
bool CKovDoc::playoffsEnabled() const {
    return fileSize(filePath(".sch")) >= static_cast<long long>(kPlayoffAreaOffset);
}

void CKovDoc::toggleStatsAfterGame() {
    showStatsAfterGame = autoPlay == 1 ? 0 : 1 - showStatsAfterGame;
}

bool CKovDoc::choosePlayType(CGameUi& ui) {
    // Runs before the dialog model is built, so the file is created even if the dialog is then
    // cancelled.
    ensureScheduleFile();
    CPlayTypeModel model(playType, leagueName, dataFolder);
    if (!ui.choosePlayType(model)) return false;
    playType = model.pressOk();
    // The result is not used: cancelling the team choice keeps the earlier singleTeam, and the
    // play type still counts as chosen.
    if (playType == 3) chooseSingleTeam(ui);
    return true;
}

bool CKovDoc::chooseSingleTeam(CGameUi& ui) {
    CSelectTeamModel model(leagueName, dataFolder);
    if (!ui.selectTeam(model)) return false;
    singleTeam = model.pressOk();
    return true;
}

bool CKovDoc::chooseTeams(CGameUi& ui) {
    // Done before the dialog opens, so it holds even after a cancel. On OK each side's
    // substitution flag simply follows its computer flag.
    if (computerVisitor == 0) computerSubsVisitor = 0;
    if (computerHome == 0) computerSubsHome = 0;
    CSelectTeamsModel model(leagueName, dataFolder,
                            CTeamSelection{visitorName, homeName, computerVisitor, computerHome, homeCourtAdvantage});
    if (!ui.selectTeams(model)) return false;
    computerVisitor = computerSubsVisitor = model.computerVisitor ? 1 : 0;
    computerHome = computerSubsHome = model.computerHome ? 1 : 0;
    homeCourtAdvantage = model.homeCourtAdvantage ? 1 : 0;
    // The two names are taken as a pair, decided by the visitor; with none chosen the earlier pair
    // stays and is loaded again.
    if (!model.chosenVisitor().empty()) {
        visitorName = model.chosenVisitor();
        homeName = model.chosenHome();
    }
    if (visitorName.empty() || homeName.empty()) return false;
    loadGameTeams();
    return true;
}

// Uses averages as they stand, so they should be computed beforehand. Placing comes first because
// the statistics are looked up by the names in the slots.
void CKovDoc::loadGameTeams() {
    const CGameTeamsData data = readGameTeams(dataFolder, leagueName, visitorName, homeName);
    placeGameTeams(game, data, averages);
    loadGameStatistics();
    dressGameTeams();
}

void CKovDoc::dressGameTeams() {
    compactTeams(game, injuriesCountForGame());
    applyDepthFallback(game);
    buildRotations(game, rotation);
}

void CKovDoc::loadGameStatistics() {
    // Slots count from 1, so entry 0 stays empty.
    std::array<std::string, kGameSlots + 1> slotNames;
    for (int slot = 1; slot <= kGameSlots; ++slot) slotNames[slot] = game.players[slot].name;
    // The namespace is spelled out because the member of the same name hides the free function.
    simList = brellion::loadGameStatistics(filePath(".sta"), game.leagueTeamNames, visitorName, homeName,
                                           statHalfForPlayType(playType), slotNames);
    applyGameStatistics(game, simList);
}

// "leagues/demo.lge" splits into folder "leagues/" and name "demo"; without a slash the folder is
// empty. The extension is matched in lower case only, and the name is checked before either field
// is assigned.
std::optional<std::string> CKovDoc::openLeaguePath(const std::string& chosenPath) {
    const auto separator = chosenPath.find_last_of('/');
    const std::string folder = separator == std::string::npos ? std::string() : chosenPath.substr(0, separator + 1);
    std::string name = chosenPath.substr(folder.size());
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".lge") == 0) name.resize(name.size() - 4);
    if (auto problem = leagueNameProblem(name)) return problem;
    leagueName = name;
    dataFolder = folder;
    return std::nullopt;
}

}  // namespace brellion
