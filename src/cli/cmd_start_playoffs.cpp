/*
 * Ends a league's regular season by starting its playoffs and prints the first pairings.
 * runStartPlayoffs first turns a refusal into an error, then lets startPlayoffs ask its question
 * through the chosen prompt. The dialog model it returns tells whether anything was started and
 * supplies the team names for printFirstGames.
 */
#include "cli/cli_command.h"
#include "cli/season_cli.h"
#include "document/season_commands.h"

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
        CJson games = CJson::array();
        // Visitors and homes are parallel lists paired by index; testing both sizes stops at the
        // shorter one, so no half pairing is printed.
        for (std::size_t i = 0; i < visitors.size() && i < homes.size(); ++i)
            games.push_back(CJson{{"visitor", visitors[i]}, {"home", homes[i]}});
        printJson(context, CJson{{"league", context.leagueName}, {"started", true}, {"games", games}});
        return;
    }
    out << "Playoffs started for the league " << context.leagueName << ". Post 1:\n";
    for (std::size_t i = 0; i < visitors.size() && i < homes.size(); ++i)
        out << visitors[i] << " at " << homes[i] << "\n";
}

void runStartPlayoffs(const CCliContext& context, bool confirmed) {
    context.requireLeagueFile();
    CKovDoc doc = context.document();
    // Asked before the prompts exist, so nobody has to confirm a start that would be refused
    // anyway.
    if (auto problem = startPlayoffsRefusal(doc)) throw CCliError(*problem);
    CTerminalPrompt terminal(std::cin, *context.err);
    CSilentPrompt yes(true);
    const CLeagueScheduleModel dialog = startPlayoffs(doc, confirmed ? static_cast<CPrompt&>(yes) : terminal);
    // Reached when no playoffs were started, for instance after a declined question. The JSON
    // keeps the same keys as on success, with an empty games array, so scripts can read both
    // alike.
    if (!dialog.startedNow()) {
        if (context.json)
            printJson(context, CJson{{"league", context.leagueName}, {"started", false}, {"games", CJson::array()}});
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
