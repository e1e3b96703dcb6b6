/*
 * Starts a league's season over after a confirmation. runReset checks the league, opens its
 * document, picks who answers the question and passes both to resetSeason, whose boolean result
 * decides what printOutcome reports.
 */
#include "cli/cli_command.h"
#include "cli/season_cli.h"
#include "document/season_commands.h"

#include <iostream>
#include <memory>

// brellion-cli reset: what Reset and then OK in the League Schedule dialog do.
namespace brellion::cli {

namespace {

void printOutcome(const CCliContext& context, bool reset) {
    std::ostream& out = *context.out;
    if (context.json) {
        printJson(context, CJson{{"league", context.leagueName}, {"reset", reset}});
        return;
    }
    if (reset)
        out << "The season of the league " << context.leagueName
            << " starts over: results cleared, playoffs dropped, statistics file recreated.\n";
    else
        out << "Nothing changed.\n";
}

void runReset(const CCliContext& context, bool confirmed) {
    context.requireLeagueFile();
    CKovDoc doc = context.document();
    // The prompt is given the error stream, which leaves the output stream to the result, so JSON
    // stays parseable even when a question is asked.
    CTerminalPrompt terminal(std::cin, *context.err);
    CSilentPrompt yes(true);
    // The two prompts have different types, so the cast to CPrompt& is what lets the conditional
    // choose between them without copying.
    printOutcome(context, resetSeason(doc, confirmed ? static_cast<CPrompt&>(yes) : terminal));
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto confirmed = std::make_shared<bool>(false);
    CLI::App* command = root.add_subcommand(
        "reset", "Start the season over: clear every result, drop the playoffs, empty the statistics file");
    command->add_flag("--yes", *confirmed, "Do not ask for confirmation");
    context.markWriting(command);
    command->callback([&context, confirmed] { runReset(context, *confirmed); });
});

}  // namespace

}  // namespace brellion::cli
