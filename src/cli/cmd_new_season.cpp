/*
 * Archives the finished season and starts the next one, then reports the outcome as text lines or
 * JSON. The callback first makes sure the season may be closed, then loads the document, and
 * startNewSeason does the work on it. The options choose the player totals file and whether a new
 * schedule is made. A refusal or an import failure becomes a CCliError, and the report is printed
 * only after the new season has started.
 */
#include "cli/cli_command.h"
#include "document/new_season_command.h"
#include "roster/season_csv.h"

#include <memory>
#include <ostream>

// brellion-cli new-season: League > New Season.
namespace brellion::cli {

namespace {

struct CNewSeasonOptions {
    // Empty when --totals is not given.
    std::string totals;
    // The check on the option admits only keep and make, so runNewSeason needs to test for just
    // one of them.
    std::string schedule = "keep";
};

// Missing values are written as null, so these four keys are present in any outcome: a finished
// season of 0, an empty champion name and an absent warning all become null.
CJson outcomeJson(const CCliContext& context, const CNewSeasonOutcome& outcome) {
    CJson json{{"league", context.leagueName},
               {"finishedSeason", outcome.finishedSeason == 0 ? CJson(nullptr) : CJson(outcome.finishedSeason)},
               {"champion", outcome.champion.empty() ? CJson(nullptr) : CJson(outcome.champion)},
               {"archiveWarning", outcome.archiveWarning ? CJson(*outcome.archiveWarning) : CJson(nullptr)}};
    // The rosters key is left out altogether when the rosters did not change, so a script has to
    // test for it before reading the four lists.
    if (outcome.rostersChanged)
        json["rosters"] = CJson{{"stayed", outcome.rosters.stayed},
                                {"moved", outcome.rosters.moved},
                                {"joined", outcome.rosters.joined},
                                {"left", outcome.rosters.left}};
    return json;
}

void runNewSeason(const CCliContext& context, const CNewSeasonOptions& options) {
    context.requireLeagueFile();
    // Asked before the document is loaded, so a season that cannot be closed yet is refused with
    // nothing changed by this function.
    if (auto refusal = newSeasonRefusal(context.dataFolder, context.leagueName)) throw CCliError(*refusal);
    CKovDoc doc = context.document();
    CNewSeasonOutcome outcome;
    try {
        // Without --seed the seed is 1 and not a clock value, so repeating the command on the same
        // data passes the same seed.
        outcome = startNewSeason(doc, {options.totals, options.schedule == "make", context.seed.value_or(1)});
    } catch (const CImportError& error) {
        throw CCliError(error.what());
    }
    if (context.json) return printJson(context, outcomeJson(context, outcome));
    for (const std::string& line : newSeasonLines(context.leagueName, outcome)) *context.out << line << "\n";
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    // Shared with the callback, which runs after this lambda has returned and the parser has
    // filled the options.
    auto options = std::make_shared<CNewSeasonOptions>();
    CLI::App* command =
        root.add_subcommand("new-season", "Keep the finished season in the history and start the next one");
    command->footer(
        "The season must be finished: every regular-season game played, and the playoffs decided or\n"
        "never started. Its standings, playoff results, champion, every player's line (simulated\n"
        "beside real) and the leaders go into the archive; results, playoffs and statistics are\n"
        "cleared and the rosters kept. With --totals (the forms of import-season) each player found\n"
        "by name takes his new record on the team the file puts him on, newcomers join and the others\n"
        "leave. --schedule make: a new regular season of as many games (seeded by --seed).");
    command->add_option("--totals", options->totals, "The next season's player totals (CSV)");
    command->add_option("--schedule", options->schedule, "keep (default) or make")
        ->check(CLI::IsMember({"keep", "make"}));
    context.markWriting(command);
    command->callback([&context, options] { runNewSeason(context, *options); });
});

}  // namespace

}  // namespace brellion::cli
