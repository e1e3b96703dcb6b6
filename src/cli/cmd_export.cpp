/*
 * Builds one table of a league and writes it as CSV or JSON text. The option parser fills a
 * CExportOptions and its callback enters runExport, which checks that the arguments fit the table,
 * settles the format, has tableOf build a CExportTable and sends the finished text to standard
 * output or a file. tableOf picks the source by the table's name: the league's files, a report
 * model or the archive. Wrong arguments end in a CCliError before a single row is written.
 */
#include "cli/cli_command.h"
#include "cli/leaders_options.h"
#include "cli/season_cli.h"

#include "data/Archive.h"
#include "data/file_io.h"
#include "document/KovDoc.h"
#include "document/report_commands.h"
#include "reports/ActualStatsModel.h"
#include "reports/LeadersModel.h"
#include "reports/SimulatedStatsModel.h"
#include "reports/export_tables.h"
#include "season/ArchiveViews.h"
#include "season/StandingsModel.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <ostream>

// brellion-cli export: a table of the program as CSV or JSON, for a spreadsheet or a script.
namespace brellion::cli {

namespace {

// Filled by the parser before runExport reads it. An empty string stands for an option that was
// not given; source and category carry usable defaults instead, because the leaders table looks
// them up without testing for empty.
struct CExportOptions {
    std::string table;
    std::string name;    // gamelog: the team or the player; history: the season
    std::string player;  // history: his seasons
    std::string team;  // games: only this team's
    std::string format;
    std::string output;
    std::string source = "simulated";
    std::string category = "points per game";
};

// Points a blank document at the context's league. leadersSettings is handed this document, so the
// two fields have to be set before it is called.
void openLeague(CKovDoc& doc, const CCliContext& context) {
    doc.dataFolder = context.dataFolder;
    doc.leagueName = context.leagueName;
}

// Joins the tables of single teams by moving the model's team selection, so rows come out in the
// order of model.teams(). The model is changed on the way and ends with the last team selected.
template <typename Model, typename Export>
CExportTable everyTeam(Model& model, Export exportTeam) {
    CExportTable table;
    // The first team is exported without a selectTeam call, which relies on a new model already
    // showing team 0. With 30 teams that makes one call here and 29 in the loop, for t from 1 to
    // 29.
    appendRows(table, exportTeam(model));
    for (int t = 1; t < static_cast<int>(model.teams().size()); ++t) {
        model.selectTeam(t);
        appendRows(table, exportTeam(model));
    }
    return table;
}

// The simulated and playoff tables share this path and differ only in half, which tells the model
// which statistics to show.
CExportTable statisticsTable(const CCliContext& context, EStatHalf half) {
    CKovDoc doc;
    openLeague(doc, context);
    CSimulatedStatsModel model(context.dataFolder, context.leagueName, half);
    return everyTeam(model, simulatedStatsExport);
}

// Every archived game of the current season, or only those of one team.
CExportTable gamesTable(const CCliContext& context, const std::string& team) {
    // Without this check a misspelt team would match no game and yield an empty table that looks
    // like a valid answer.
    if (!team.empty() && !isLeagueTeam(context, team))
        throw CCliError("No team named \"" + team + "\" in the league \"" + context.leagueName + "\".");
    const CArchive archive(context.files().archive());
    std::vector<CArchivedGame> games = archive.seasonGames(archive.currentSeason());
    // A game goes only if the team is on neither side: for Boston, Boston at Chicago and Miami at
    // Boston stay, Miami at Chicago is dropped.
    if (!team.empty())
        std::erase_if(games, [&team](const CArchivedGame& game) {
            return game.visitor().team != team && game.home().team != team;
        });
    return archivedGamesExport(games);
}

// The champions by season; a finished season's players; a player's seasons.
CExportTable historyTable(const CCliContext& context, const CExportOptions& options) {
    const CArchive archive(context.files().archive());
    // The player is tested first, so his seasons are exported even if a season number was given
    // too.
    if (!options.player.empty()) {
        std::vector<CArchivedPlayerSeason> seasons = archive.playerSeasons(options.player);
        if (seasons.empty()) throw CCliError("No finished season holds a player named \"" + options.player + "\".");
        return playerSeasonsExport(seasons);
    }
    if (options.name.empty()) return championsExport(archive.finishedSeasons());
    int number = 0;
    // The end pointer matters as much as the error code: "12" is read to its end and accepted,
    // "12a" yields 12 but stops at the a, and "abc" sets the error.
    const auto [end, error] = std::from_chars(options.name.data(), options.name.data() + options.name.size(), number);
    // Stays empty both for text that is no number and for a number without a finished season, so
    // one message serves both cases.
    std::optional<CArchivedSeason> season;
    if (error == std::errc() && end == options.name.data() + options.name.size())
        season = archive.finishedSeason(number);
    if (!season)
        throw CCliError("No finished season \"" + options.name + "\" in the league \"" + context.leagueName + "\".");
    return playerSeasonsExport(season->players);
}

// Tests the names in turn; what matches none of them ends at the real statistics, which is how
// "players" gets there. A name added to the command's IsMember list therefore needs its own branch
// here, or it would export those statistics.
CExportTable tableOf(const CCliContext& context, const CExportOptions& options) {
    const std::string& name = options.table;
    if (name == "standings") return standingsExport(CStandingsModel::open(context.dataFolder, context.leagueName));
    if (name == "simulated") return statisticsTable(context, EStatHalf::Season);
    if (name == "playoff") return statisticsTable(context, EStatHalf::Playoff);
    if (name == "games") return gamesTable(context, options.team);
    if (name == "gamelog") return gameLogExport(archivedGameLog(context, options.name));
    if (name == "history") return historyTable(context, options);
    if (name == "schedule") {
        CLeagueDef league;
        readLeagueFile(context.dataFolder, context.leagueName, league);
        return scheduleExport(league, readScheduleGrid(context.dataFolder, context.leagueName));
    }
    CKovDoc doc;
    openLeague(doc, context);
    if (name == "leaders") {
        CLeadersSettings settings = leadersSettings(doc);
        // The source must be in the settings before the model is built from them, while the
        // category is selected on the finished model.
        settings.initialSource = kSources.at(options.source);
        CLeadersModel model(settings);
        model.selectCategory(categoryNumber(options.category));
        return leadersExport(model);
    }
    CActualStatsModel model(context.dataFolder, context.leagueName);
    return everyTeam(model, actualStatsExport);
}

void runExport(const CCliContext& context, const CExportOptions& options) {
    context.requireLeagueFile();
    // The parser treats the name as optional since most tables take none, so the one table that
    // cannot do without it is checked here.
    if (options.table == "gamelog" && options.name.empty())
        throw CCliError("Name the log: export gamelog TEAM|PLAYER.");
    if (options.table != "gamelog" && options.table != "history" && !options.name.empty())
        throw CCliError("Only gamelog and history take a name: export gamelog TEAM|PLAYER, export history [SEASON].");
    if (options.table != "history" && !options.player.empty())
        throw CCliError("Only history takes --player: export history --player NAME.");
    // An explicit --format has the last word: with --output stats.json and --format csv the file
    // holds CSV. With neither option the result is CSV.
    EExportFormat format = options.output.empty() ? EExportFormat::Csv : exportFormatOfPath(options.output);
    if (!options.format.empty()) format = options.format == "json" ? EExportFormat::Json : EExportFormat::Csv;
    // The whole text is made before the output file is touched, so an unknown team or season
    // throws here and leaves an existing file as it was.
    const std::string text = exportText(tableOf(context, options), format);
    if (options.output.empty()) {
        *context.out << text;
        return;
    }
    replaceFile(options.output, text);
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    // The callback holds a copy of this pointer, which keeps the options alive after the lambda
    // returns; the parser writes into them later through the references bound below.
    auto options = std::make_shared<CExportOptions>();
    CLI::App* command = root.add_subcommand("export", "Write a table as CSV or JSON");
    command->footer(
        "Tables: standings (every group), players (every team's real statistics), simulated and\n"
        "playoff (every team's simulated statistics), schedule (every game of the season with its\n"
        "score), leaders (players in --category of --source), games (every archived game of the\n"
        "season, or of --team), gamelog TEAM|PLAYER (the rows gamelog prints). One row per line of\n"
        "the view, with a header of column names; numbers as numbers.");
    command
        ->add_option("table", options->table,
                     "standings, players, simulated, playoff, schedule, leaders, games, gamelog or history")
        ->required()
        ->check(CLI::IsMember(
            {"standings", "players", "simulated", "playoff", "schedule", "leaders", "games", "gamelog", "history"}));
    command->add_option("name", options->name, "gamelog: a team of the league, or a player; history: a season");
    command->add_option("--player", options->player, "history: a player's seasons");
    command->add_option("--team", options->team, "games: only this team's");
    command->add_option("--format", options->format, "csv or json (default: by the output's name, else csv)")
        ->check(CLI::IsMember({"csv", "json"}));
    command->add_option("--output", options->output, "Write to this file instead of the standard output");
    // Limiting the value to the keys of kSources is what lets tableOf use at() without a missing
    // key.
    command->add_option("--source", options->source, "leaders: actual, simulated or playoff")
        ->check(CLI::IsMember(keysOf(kSources)));
    command->add_option("--category", options->category, "leaders: category number (0-30) or text");
    command->callback([&context, options] { runExport(context, *options); });
});

}  // namespace

}  // namespace brellion::cli
