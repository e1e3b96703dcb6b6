#include "cli/cli_command.h"

#include "data/AsPlayedFile.h"
#include "data/league_option.h"
#include "data/RealResultsFile.h"

#include <memory>
#include <ostream>

// brellion-cli as-played: whether the league's seasons are played as they were
// (each player in at most his real games, at his real minutes per game).
namespace brellion::cli {

namespace {

const char* onOff(bool on) { return on ? "on" : "off"; }

void printShow(const CCliContext& context, bool on) {
    const CRealResults real = readRealResults(context.dataFolder, context.leagueName);
    if (context.json)
        return printJson(context, {{"league", context.leagueName},
                                   {"asPlayed", on},
                                   {"realResults", real.season.size()},
                                   {"realPlayoffResults", real.playoffs.size()}});
    std::ostream& out = *context.out;
    out << "Play seasons as played: " << onOff(on) << " (league " << context.leagueName << ")\n";
    out << "Real results: " << real.season.size() << " regular season, " << real.playoffs.size() << " playoffs\n";
}

void setOption(const CCliContext& context, bool on) {
    setLeagueOption(context.dataFolder, context.leagueName, readAsPlayedOption, writeAsPlayedOption, on);
    if (context.json) return printJson(context, {{"league", context.leagueName}, {"asPlayed", on}});
    *context.out << "Play seasons as played is " << onOff(on) << " for the league " << context.leagueName << ".\n";
}

void runAsPlayed(const CCliContext& context, const std::string& action) {
    context.requireLeagueFile();
    if (action == "show") return printShow(context, readAsPlayedOption(context.dataFolder, context.leagueName));
    setOption(context, action == "on");
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto action = std::make_shared<std::string>();
    CLI::App* command = root.add_subcommand(
        "as-played", "Play the league's seasons as they were played (each player in his real games), or show it");
    command->add_option("action", *action, "on, off or show")->required()->check(CLI::IsMember({"on", "off", "show"}));
    context.markWriting(command);
    command->callback([&context, action] { runAsPlayed(context, *action); });
});

}  // namespace

}  // namespace brellion::cli
