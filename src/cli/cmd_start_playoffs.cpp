#include "cli/cli_command.h"
#include "cli/season_cli.h"
#include "season/LeagueScheduleModel.h"
#include "season/playoffs.h"

#include <iostream>
#include <memory>

// brellion-cli start-playoffs: what Start Playoffs in the League Schedule dialog
// does, with the same checks and question.
namespace brellion::cli {

namespace {

void printFirstGames(const CCliContext& context, const CLeagueScheduleModel& dialog) {
    std::ostream& out = *context.out;
    const auto& visitors = dialog.visitors();
    const auto& homes = dialog.homes();
    if (context.json) {
        out << "{\"league\":" << jsonString(context.leagueName) << ",\"started\":true,\"games\":[";
        for (std::size_t i = 0; i < visitors.size() && i < homes.size(); ++i)
            out << (i ? "," : "") << "{\"visitor\":" << jsonString(visitors[i]) << ",\"home\":" << jsonString(homes[i])
                << "}";
        out << "]}\n";
        return;
    }
    out << "Playoffs started for the league " << context.leagueName << ". Post 1:\n";
    for (std::size_t i = 0; i < visitors.size() && i < homes.size(); ++i)
        out << visitors[i] << " at " << homes[i] << "\n";
}

void runStartPlayoffs(const CCliContext& context, bool confirmed) {
    context.requireLeagueFile();
    if (auto problem = startPlayoffsProblem(context.dataFolder, context.leagueName)) throw CCliError(*problem);
    CLeagueScheduleModel dialog(context.dataFolder, context.leagueName);
    CTerminalPrompt terminal(std::cin, *context.err);
    CSilentPrompt yes(true);
    dialog.pressStartPlayoffs(confirmed ? static_cast<CPrompt&>(yes) : terminal);
    if (!dialog.startedNow()) {
        if (context.json)
            *context.out << "{\"league\":" << jsonString(context.leagueName) << ",\"started\":false,\"games\":[]}\n";
        else
            *context.out << "Nothing changed.\n";
        return;
    }
    printFirstGames(context, dialog);
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto confirmed = std::make_shared<bool>(false);
    CLI::App* command =
        root.add_subcommand("start-playoffs", "End the regular season: seed the teams and write the first round");
    command->add_flag("--yes", *confirmed, "Do not ask for confirmation");
    context.markWriting(command);
    command->callback([&context, confirmed] { runStartPlayoffs(context, *confirmed); });
});

}  // namespace

}  // namespace brellion::cli
