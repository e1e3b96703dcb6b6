#include "data/CalibrationFile.h"

#include "data/LeagueTransaction.h"
#include "data/league_option.h"

namespace brellion {

namespace {

constexpr const char* kKey = "calibration";

}  // namespace

bool readCalibrationOption(const std::string& dataFolder, const std::string& leagueName) {
    return readLeagueOption(CLeagueFiles(dataFolder, leagueName).calibration(), kKey);
}

bool decodeCalibrationOption(std::string_view text, const std::string& path) {
    return decodeLeagueOption(text, path, kKey);
}

void writeCalibrationOption(CLeagueTransaction& tx, bool on) {
    writeLeagueOption(tx, tx.files().calibration(), kKey, on);
}

}  // namespace brellion
