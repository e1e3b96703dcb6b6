#include "cli/cli_command.h"
#include "cli/season_cli.h"
#include "data/Prompt.h"
#include "season/PlayoffResultsModel.h"
#include "season/playoffs.h"

#include <ostream>

// brellion-cli playoffs: the Playoff Results dialog's lines.
namespace brellion::cli {

namespace {

std::string championJson(const CCliContext& context) {
    const std::optional<CPlayoffArea> area = readPlayoffArea(context.dataFolder, context.leagueName);
    if (!area) return "null";
    const CPlayoffState state = playoffStateOf(*area);
    if (!state.champion) return "null";
    const CStandingTable table = readTeamStandings(context.dataFolder, context.leagueName);
    const CTeamStanding* champion = findStanding(table, *state.champion);
    return jsonString(champion != nullptr ? champion->name : std::string());
}

void runPlayoffs(const CCliContext& context) {
    context.requireLeagueFile();
    CSilentPrompt prompt;
    const CPlayoffResultsModel model = CPlayoffResultsModel::open(context.dataFolder, context.leagueName, prompt);
    std::ostream& out = *context.out;
    if (context.json) {
        out << "{\"league\":" << jsonString(context.leagueName) << ",\"champion\":" << championJson(context)
            << ",\"lines\":" << jsonLines(model.lines()) << "}\n";
        return;
    }
    for (const std::string& line : model.lines()) out << line << "\n";
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    CLI::App* command = root.add_subcommand("playoffs", "The playoff results, game by game, and the champion");
    command->callback([&context] { runPlayoffs(context); });
});

}  // namespace

}  // namespace brellion::cli
