#include "cli/league_option_command.h"

#include "data/AsPlayedFile.h"
#include "data/RealResultsFile.h"

#include <ostream>

// brellion-cli as-played: whether the league's seasons are played as they were
// (each player in at most his real games, at his real minutes per game).
namespace brellion::cli {

namespace {

void showRealResults(const CCliContext& context, std::ostream& out) {
    const CRealResults real = readRealResults(context.dataFolder, context.leagueName);
    out << "Real results: " << real.season.size() << " regular season, " << real.playoffs.size() << " playoffs\n";
}

void showRealResultsJson(const CCliContext& context, CJson& json) {
    const CRealResults real = readRealResults(context.dataFolder, context.leagueName);
    json["realResults"] = real.season.size();
    json["realPlayoffResults"] = real.playoffs.size();
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    addLeagueOptionCommand(
        root, context,
        {"as-played", "Play the league's seasons as they were played (each player in his real games), or show it",
         "Play seasons as played", "asPlayed", readAsPlayedOption, writeAsPlayedOption, showRealResults,
         showRealResultsJson});
});

}  // namespace

}  // namespace brellion::cli
