#include "data/AsPlayedFile.h"

#include "data/LeagueTransaction.h"
#include "data/league_option.h"

namespace brellion {

namespace {

constexpr const char* kKey = "asPlayed";

}  // namespace

bool readAsPlayedOption(const std::string& dataFolder, const std::string& leagueName) {
    return readLeagueOption(CLeagueFiles(dataFolder, leagueName).asPlayed(), kKey);
}

void writeAsPlayedOption(CLeagueTransaction& tx, bool on) { writeLeagueOption(tx, tx.files().asPlayed(), kKey, on); }

}  // namespace brellion
