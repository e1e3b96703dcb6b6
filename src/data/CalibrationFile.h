#pragma once

#include <string>
#include <string_view>

// Whether a league plays with the engine calibrated to its own averages: our
// own small settings file beside the league's files, `<league>.cal`, holding
// {"calibration": true} (JSON, room for more settings). No file means off.
namespace brellion {

class CLeagueTransaction;

// Throws CFileError naming the file when it cannot be read or is damaged.
bool readCalibrationOption(const std::string& dataFolder, const std::string& leagueName);
// The same from the file's bytes; `path` names the file in the error.
bool decodeCalibrationOption(std::string_view text, const std::string& path);

// Part of the transaction: the file with the option (replaced whole).
void writeCalibrationOption(CLeagueTransaction& tx, bool on);

}  // namespace brellion
