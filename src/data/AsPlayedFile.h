#pragma once

#include <string>

// Whether a league plays its seasons as they were played: each player in at
// most his real games, at his real minutes per game. Our own small settings
// file beside the league's files, `<league>.asp`, holding {"asPlayed": true}.
// No file means off.
namespace brellion {

class CLeagueTransaction;

// Throws CFileError naming the file when it cannot be read or is damaged.
bool readAsPlayedOption(const std::string& dataFolder, const std::string& leagueName);

// Part of the transaction: the file with the option (replaced whole).
void writeAsPlayedOption(CLeagueTransaction& tx, bool on);

}  // namespace brellion
