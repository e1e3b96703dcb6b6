/*
 * Prints the lines of the playoff results model, as plain text or as JSON together with the
 * champion. The lines come from the model in both formats, while the champion is looked up
 * separately and for JSON only.
 */
#include "cli/cli_command.h"
#include "data/Prompt.h"
#include "season/PlayoffResultsModel.h"
#include "season/playoffs.h"

#include <ostream>

// brellion-cli playoffs: the Playoff Results dialog's lines.
namespace brellion::cli {

namespace {

// The champion's name; null while there is none.
CJson championJson(const CCliContext& context) {
    // Without a playoff area or without a decided champion the answer is null. A champion's number
    // that the standings do not contain gives an empty name instead, so a script can tell the two
    // cases apart.
    const std::optional<CPlayoffArea> area = readPlayoffArea(context.dataFolder, context.leagueName);
    if (!area) return nullptr;
    const CPlayoffState state = playoffStateOf(*area);
    if (!state.champion) return nullptr;
    const CStandingTable table = readTeamStandings(context.dataFolder, context.leagueName);
    const CTeamStanding* champion = findStanding(table, *state.champion);
    return champion != nullptr ? champion->name : std::string();
}

void runPlayoffs(const CCliContext& context) {
    context.requireLeagueFile();
    CSilentPrompt prompt;
    const CPlayoffResultsModel model = CPlayoffResultsModel::open(context.dataFolder, context.leagueName, prompt);
    if (context.json) {
        printJson(context,
                  CJson{{"league", context.leagueName}, {"champion", championJson(context)}, {"lines", model.lines()}});
        return;
    }
    for (const std::string& line : model.lines()) *context.out << line << "\n";
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    CLI::App* command = root.add_subcommand("playoffs", "The playoff results, game by game, and the champion");
    command->callback([&context] { runPlayoffs(context); });
});

}  // namespace

}  // namespace brellion::cli
