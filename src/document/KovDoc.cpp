/*
 * Carries out the document's commands on the current league, which dataFolder and leagueName
 * identify together. Option toggles go to the league's files, while the play type, team and league
 * choices change only members here. Commands that switch the league or its options end with
 * announceChange, which calls the registered listeners on the same thread.
 */
#include "document/KovDoc.h"

#include "data/AsPlayedFile.h"
#include "data/CalibrationFile.h"
#include "data/league_option.h"
#include "data/LeagueName.h"
#include "data/LeagueTransaction.h"
#include "data/RosterFile.h"
#include "data/file_io.h"
#include "engine/GameUi.h"
#include "engine/PlayTypeModel.h"
#include "engine/SelectTeamModel.h"

namespace brellion {

void CKovDoc::onNewDocument(const std::string& homeFolder) {
    ensureFolder(homeFolder);
    const std::string path = homeFolder + kSettingsFileName;
    // A new file holds only zero bytes, so the reader is told whether it was just created.
    const bool created = ensureFile(path, 256);
    this->homeFolder = homeFolder;
    settingsPath = path;
    const CSettings settings = readSettingsFile(path, created);
    playSpeed = settings.playSpeed;
    dataFolder = settings.dataFolder;
    leagueName = settings.leagueName;
    shotBuckets = CShotBuckets{};
    onFloor = CFloorLineup{};
}

void CKovDoc::saveSettings() const {
    writeSettingsFile(settingsPath, CSettings{dataFolder, leagueName, playSpeed});
}

void CKovDoc::updateRatingAverages() {
    if (!fileExists(files().roster())) return;
    // The four values are copied one by one, so averages is never replaced as a whole.
    const CLeagueAverages fresh = leagueAveragesFromTotals(files().roster());
    averages.lgFta48 = fresh.lgFta48;
    averages.lgThreeFga48 = fresh.lgThreeFga48;
    averages.lgFga48 = fresh.lgFga48;
    averages.lgProduction48 = fresh.lgProduction48;
}

bool CKovDoc::playoffsEnabled() const {
    // A missing file has size -1 and so counts as disabled. The cast keeps the comparison signed;
    // as an unsigned number -1 would exceed any offset.
    return fileSize(files().schedule()) >= static_cast<long long>(kPlayoffAreaOffset);
}

void CKovDoc::toggleStatsAfterGame() {
    showStatsAfterGame = !autoPlay && !showStatsAfterGame;
}

namespace {

// Serves the check marks, so a file error becomes unchecked here, whereas toggleOption lets the
// same error through to its caller.
bool optionChecked(CLeagueOptionReader read, const std::string& dataFolder, const std::string& leagueName) {
    try {
        return read(dataFolder, leagueName);
    } catch (const CFileError&) {
        return false;
    }
}

void toggleOption(CLeagueOptionReader read, CLeagueOptionWriter write, const std::string& dataFolder,
                  const std::string& leagueName) {
    // The current state is read before setLeagueOption is entered, so a damaged file throws here
    // and the caller's announceChange is not reached.
    setLeagueOption(dataFolder, leagueName, read, write, !read(dataFolder, leagueName));
}

}  // namespace

bool CKovDoc::calibrationChecked() const { return optionChecked(readCalibrationOption, dataFolder, leagueName); }

void CKovDoc::toggleCalibration() {
    toggleOption(readCalibrationOption, writeCalibrationOption, dataFolder, leagueName);
    announceChange();
}

bool CKovDoc::asPlayedChecked() const { return optionChecked(readAsPlayedOption, dataFolder, leagueName); }

void CKovDoc::toggleAsPlayed() {
    toggleOption(readAsPlayedOption, writeAsPlayedOption, dataFolder, leagueName);
    announceChange();
}

bool CKovDoc::choosePlayType(CGameUi& ui) {
    ensureScheduleFile();
    CPlayTypeModel model(playType, leagueName, dataFolder);
    if (!ui.choosePlayType(model)) return false;
    playType = model.pressOk();
    // The result is ignored on purpose of the return value: cancelling Select Team keeps the new
    // play type and the previous singleTeam, and still returns true.
    if (playType == EPlayType::SingleTeam) chooseSingleTeam(ui);
    return true;
}

bool CKovDoc::chooseSingleTeam(CGameUi& ui) {
    CSelectTeamModel model(leagueName, dataFolder);
    if (!ui.selectTeam(model)) return false;
    singleTeam = model.pressOk();
    return true;
}

std::optional<std::string> CKovDoc::openLeaguePath(const std::string& chosenPath) {
    // The folder keeps its trailing separator: "a/b/X.y" splits into "a/b/" and "X.y". Without a
    // separator the folder is empty, meaning the working folder.
    const auto separator = chosenPath.find_last_of('/');
    const std::string folder = separator == std::string::npos ? std::string() : chosenPath.substr(0, separator + 1);
    std::string name;
    // The name goes into a local first, so a refusal returns before either member is touched.
    if (auto problem = leagueOfFileName(chosenPath.substr(folder.size()), name)) return problem;
    leagueName = name;
    dataFolder = folder;
    announceChange();
    return std::nullopt;
}

int CKovDoc::addChangeListener(std::function<void()> listener) {
    // Ids start at 1 and are not reused after a removal. The map is ordered by id, so listeners
    // are called in the order they were added.
    changeListeners[++nextListenerId] = std::move(listener);
    return nextListenerId;
}

void CKovDoc::removeChangeListener(int id) { changeListeners.erase(id); }

void CKovDoc::announceChange() const {
    for (const auto& [id, listener] : changeListeners) listener();
}

}  // namespace brellion
