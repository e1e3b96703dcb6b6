/*
 * Compares a league's real figures with its simulated ones and prints them as text or JSON.
 * runFidelity turns the sort title into a column number, builds one CFidelityModel, sorts it and
 * then passes it unchanged to printText or to the JSON builders. The figures come from the model;
 * the builders only arrange them and send those that may be missing or long through rounded.
 */
#include "cli/cli_command.h"

#include "reports/FidelityModel.h"

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

// brellion-cli fidelity: the league's real figures against its simulated ones,
// per team game and for each player with enough real minutes.
namespace brellion::cli {

namespace {

// The default for the minutes is the model's own constant, so the command follows if that constant
// changes.
struct CFidelityOptions {
    int minMinutes = CFidelityModel::kDefaultMinMinutes;
    std::string sort;  // a column title of the players' table; empty: the league's order
};

// Searches the column titles for an exact match, so case and spaces count: "Pts/48 Real" is a
// title, "pts/48 real" is not. An unknown title throws instead of quietly leaving the list
// unsorted.
int sortColumn(const std::string& title) {
    for (int column = 0; column < CFidelityModel::kPlayerColumns; ++column)
        if (CFidelityModel::playerColumnTitle(column) == title) return column;
    throw CCliError("Unknown column \"" + title +
                    "\": give Team, Player, or a statistic's title with Real, Sim or Diff, as \"Pts/48 Real\"");
}

// Hundredths are plenty for a figure per game or a difference.
CJson rounded(const std::optional<double>& value) {
    // A missing figure becomes JSON null, which a reader can tell apart from a true 0.
    if (!value) return nullptr;
    // 12.3456 becomes 1234.56, then 1235, then 12.35. std::round takes halves away from zero, so a
    // difference and its negative round to the same size.
    return std::round(*value * 100) / 100;
}

// Rows keep the model's order. The unit differs from row to row, so it is written beside the
// figures it applies to.
CJson leagueJson(const CFidelityModel& model) {
    CJson rows = CJson::array();
    for (const CFidelityLeagueRow& row : model.leagueRows())
        rows.push_back(CJson{{"statistic", row.statistic},
                             {"real", rounded(row.real)},
                             {"estimated", row.estimated},
                             {"simulated", rounded(row.simulated)},
                             {"difference", rounded(row.difference())},
                             {"relativeDifference", rounded(row.relativeDifference())},
                             {"unit", row.percentage ? "percent" : "per team game"}});
    return rows;
}

// Players appear in the order the model holds them, so runFidelity has to sort before this is
// called.
CJson playersJson(const CFidelityModel& model) {
    CJson players = CJson::array();
    for (const CFidelityPlayer& player : model.players()) {
        // Keyed by the statistic's title, so titles must be distinct: a repeated one would
        // overwrite the earlier figures of the same player.
        CJson figures = CJson::object();
        for (int stat = 0; stat < kFidelityStatCount; ++stat)
            figures[fidelityStatTitle(stat)] = CJson{{"real", rounded(player.realValue(stat))},
                                                     {"estimated", player.estimated[stat]},
                                                     {"simulated", rounded(player.simulatedValue(stat))},
                                                     {"difference", rounded(player.difference(stat))}};
        players.push_back(CJson{{"team", player.team},
                                {"name", player.name},
                                {"realMinutes", player.realMinutes},
                                {"figures", figures}});
    }
    return players;
}

// The unit is chosen for each error row and applies to both medians; the player count is passed
// through unrounded.
CJson errorsJson(const CFidelityModel& model) {
    CJson errors = CJson::array();
    for (const CFidelityError& error : model.errors())
        errors.push_back(CJson{{"statistic", error.statistic},
                               {"unit", error.points ? "points" : "percent"},
                               {"players", error.players},
                               {"median", rounded(error.median)},
                               {"medianAbsolute", rounded(error.medianAbsolute)}});
    return errors;
}

// Writes three blocks with blank lines between them: the league, the players under two header
// lines, and the summary. The lines arrive formatted from the model, so rounded plays no part in
// the text output.
void printText(std::ostream& out, const CFidelityModel& model) {
    out << CFidelityModel::leagueHeader() << "\n";
    for (const std::string& line : model.leagueLines()) out << line << "\n";
    out << "\n" << model.playerGroupHeader() << "\n" << model.playerHeader() << "\n";
    for (const std::string& line : model.playerLines()) out << line << "\n";
    out << "\n";
    for (const std::string& line : model.summaryLines()) out << line << "\n";
}

void runFidelity(CCliContext& context, const CFidelityOptions& options) {
    context.requireLeagueFile();
    // Valid columns start at 0, which leaves -1 free to mean that no sorting was asked for.
    // Looking the title up first reports a wrong one before the model is built.
    const int column = options.sort.empty() ? -1 : sortColumn(options.sort);
    CFidelityModel model(context.dataFolder, context.leagueName, options.minMinutes);
    model.sortByColumn(column);
    if (!context.json) {
        printText(*context.out, model);
        return;
    }
    // minMinutes is read back from the model and not from the options, so the output states the
    // limit the model itself reports.
    printJson(context, CJson{{"league", context.leagueName},
                             {"minMinutes", model.minMinutes()},
                             {"realTeamGames", rounded(model.realTeamGames())},
                             {"simulatedTeamGames", model.simulatedTeamGames()},
                             {"table", leagueJson(model)},
                             {"players", playersJson(model)},
                             {"errors", errorsJson(model)},
                             {"summary", model.summaryLines()}});
}

// This object is built during static initialization and hands over the lambda that adds the
// command. The unnamed namespace lets other commands use the same variable name without a clash at
// link time.
const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto options = std::make_shared<CFidelityOptions>();
    CLI::App* command =
        root.add_subcommand("fidelity", "The league's real figures against its simulated ones, league and players");
    // Zero is allowed and a negative number is refused during parsing, before the model could
    // receive it.
    command->add_option("--min-minutes", options->minMinutes, "Players with at least this many real minutes")
        ->check(CLI::NonNegativeNumber);
    command->add_option("--sort", options->sort, "Players ordered by this column, as \"Reb/48 Real\" or \"Player\"");
    command->callback([&context, options] { runFidelity(context, *options); });
});

}  // namespace

}  // namespace brellion::cli
