#pragma once

#include <string>
#include <string_view>

// A league's on/off setting kept in a small JSON file of our own beside its
// files, {"<key>": true}; no file means off. The calibration and as-played
// options are such files.
namespace brellion {

class CLeagueTransaction;

// Throws CFileError naming the file when it cannot be read or is damaged.
bool readLeagueOption(const std::string& path, const std::string& key);
// The same from the file's bytes; `path` names the file in the error.
bool decodeLeagueOption(std::string_view text, const std::string& path, const std::string& key);

// Part of the transaction: the file with the option (replaced whole).
void writeLeagueOption(CLeagueTransaction& tx, const std::string& path, const std::string& key, bool on);

// An option's reader and transaction writer (readCalibrationOption and
// writeCalibrationOption, say).
using CLeagueOptionReader = bool (*)(const std::string& dataFolder, const std::string& leagueName);
using CLeagueOptionWriter = void (*)(CLeagueTransaction& tx, bool on);

// The option set in a transaction of its own; a damaged file is reported
// (CFileError), not silently replaced.
void setLeagueOption(const std::string& dataFolder, const std::string& leagueName, CLeagueOptionReader read,
                     CLeagueOptionWriter write, bool on);

}  // namespace brellion
