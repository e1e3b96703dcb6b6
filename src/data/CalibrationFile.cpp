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
    return decodeCalibrationOption(readAll(path), path);
}

bool decodeCalibrationOption(std::string_view text, const std::string& path) {
    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {  // a syntax error, or a number beyond any type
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
