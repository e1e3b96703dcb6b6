#include "data/CalibrationFile.h"

#include "data/LeagueTransaction.h"
#include "data/file_io.h"

#include <nlohmann/json.hpp>

namespace brellion {

namespace {

CFileError damaged(const std::string& path) {
    return CFileError(path + ": damaged calibration settings (expected {\"calibration\": true or false})");
}

}  // namespace

bool readCalibrationOption(const std::string& dataFolder, const std::string& leagueName) {
    const std::string path = CLeagueFiles(dataFolder, leagueName).calibration();
    if (!fileExists(path)) return false;
    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(readAll(path));
    } catch (const nlohmann::json::parse_error&) {
        throw damaged(path);
    }
    if (!settings.is_object() || !settings.contains("calibration") || !settings["calibration"].is_boolean())
        throw damaged(path);
    return settings["calibration"].get<bool>();
}

void writeCalibrationOption(CLeagueTransaction& tx, bool on) {
    const nlohmann::json settings = {{"calibration", on}};
    tx.replace(tx.files().calibration(), settings.dump(2) + "\n");
}

}  // namespace brellion
