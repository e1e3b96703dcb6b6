/*
 * Turns a CSV file of a real season into a complete league on disk. importSeasonCommand first
 * refuses to replace an existing league, then gathers the optional alignment, schedule and playoff
 * texts into a CImportOptions and has importSeasonFile build a CSeasonImport in memory. Only when
 * that has succeeded does it create the folder, take the write lock and write the league. The same
 * CSeasonImport then feeds the JSON or text report.
 */
#include "cli/cli_command.h"

#include "data/LeagueFiles.h"
#include "data/Settings.h"
#include "data/file_io.h"
#include "roster/SeasonImport.h"

#include <memory>
#include <ostream>

// brellion-cli import-season: a real season's player totals become a league.
namespace brellion::cli {

namespace {

// Empty strings mark optional files that were not given. Of the paths only the season file is
// required by the parser.
struct CImportSeasonOptions {
    std::string file;
    std::string alignment;
    std::string schedule;
    std::string playoffs;
    int games = 82;
    bool force = false;
    bool classic = false;
};

// One file with a known league extension is enough to count as a league, so the leftovers of a
// partly deleted one also call for --force.
bool leagueExists(const CCliContext& context) {
    for (const char* extension : kLeagueFileExtensions)
        if (fileExists(context.files().withExtension(extension))) return true;
    return false;
}

// Each kind of problem carries its total count and a sample of rows, so count can be larger than
// the number of entries in firstRows.
CJson problemsJson(const std::vector<CImportProblem>& problems) {
    CJson list = CJson::array();
    for (const CImportProblem& problem : problems) {
        CJson rows = CJson::array();
        for (const CImportProblem::CRow& row : problem.firstRows)
            rows.push_back({{"line", row.line}, {"detail", row.detail}});
        list.push_back({{"problem", problem.kind}, {"count", problem.count}, {"firstRows", rows}});
    }
    return list;
}

// Reports what the import made of the file, from the same object that was written to disk.
CJson summaryJson(const CCliContext& context, const CSeasonImport& imported) {
    CJson teams = CJson::array();
    // league.teams and imported.teams are parallel: index t means the same team in both, and a
    // change to the order of one must be made to the other. The number shown is one higher, so
    // index 0 is team 1.
    for (int t = 0; t < imported.league.teamCount; ++t) {
        const CLeagueTeamEntry& entry = imported.league.teams[t];
        teams.push_back({{"number", t + 1},
                         {"abbreviation", imported.teams[t].abbreviation},
                         {"name", entry.name},
                         {"conference", entry.conference},
                         {"division", entry.division},
                         {"playersInFile", imported.teams[t].playersInFile}});
    }
    // "calibration" and "asPlayed" come from the same flag and cannot differ here. The two result
    // entries are counts of games, not the results themselves.
    return {{"league", context.leagueName},
            {"folder", context.dataFolder},
            {"format", seasonFormatName(imported.format)},
            {"rows", imported.rowsRead},
            {"season", imported.season},
            {"seasonSource", imported.seasonSource},
            {"unknownTeams", imported.unknownTeams},
            {"teamPlayers", imported.teamPlayers},
            {"freeAgents", imported.freeAgents},
            {"leftOut", imported.leftOut},
            {"playoffFormat", imported.league.playoffFormat},
            {"roundSeries", imported.league.roundSeries},
            {"teams", teams},
            {"renamed", imported.renamed},
            {"calibration", imported.calibrated},
            {"asPlayed", imported.calibrated},
            {"realSchedule", imported.realSchedule},
            {"realResults", imported.realResults.season.size()},
            {"realPlayoffResults", imported.realResults.playoffs.size()},
            {"problems", problemsJson(imported.problems)}};
}

// The order of the steps is what protects existing data: reading and parsing come first, so a bad
// input file throws while the league on disk is still untouched.
void importSeasonCommand(const CCliContext& context, const CImportSeasonOptions& options) {
    // With --force the check is passed over and the later write replaces the league.
    if (leagueExists(context) && !options.force)
        throw CCliError("League \"" + context.leagueName + "\" already exists in " + context.dataFolder +
                        "; use --force to replace it");
    CImportOptions importOptions;
    importOptions.games = options.games;
    // The option is stated the other way round: --classic turns calibration off, and without it
    // the league is calibrated.
    importOptions.calibrated = !options.classic;
    if (!options.alignment.empty()) {
        // The name travels with the text, as it does for the schedule and the playoffs, although
        // the text is already loaded.
        importOptions.alignmentName = options.alignment;
        try {
            // This file is read with readAll, which reports failure as a CFileError, so it has its
            // own handler; the one below catches only CImportError.
            importOptions.alignmentText = readAll(options.alignment);
        } catch (const CFileError&) {
            throw CCliError(options.alignment + ": cannot be read");
        }
    }
    // Declared outside the try block because the writing and the report after it still need the
    // result.
    CSeasonImport imported;
    try {
        if (!options.schedule.empty()) {
            importOptions.scheduleName = options.schedule;
            importOptions.scheduleText = readImportFile(options.schedule);
        }
        if (!options.playoffs.empty()) {
            importOptions.playoffsName = options.playoffs;
            importOptions.playoffsText = readImportFile(options.playoffs);
        }
        // Runs after the optional texts are loaded, since they are passed in through
        // importOptions.
        imported = importSeasonFile(options.file, importOptions);
    } catch (const CImportError& error) {
        // Import errors become CCliError with their message kept, the same type the command uses
        // for its other refusals.
        throw CCliError(error.what());
    }
    // The folder is made before the lock is taken, so a first import into a new folder has a place
    // to work in.
    ensureFolder(context.dataFolder);
    // The lock is held by this local object until the function returns, so it covers the write and
    // also the report.
    const CLeagueWriteLock hold = context.holdForCreating(context.leagueName);
    writeImportedLeague(context.dataFolder, context.leagueName, imported);
    if (context.json) return printJson(context, summaryJson(context, imported));
    std::ostream& out = *context.out;
    out << "League \"" << context.leagueName << "\" imported into " << context.dataFolder << "\n";
    for (const std::string& line : importSummaryLines(imported)) out << line << "\n";
    // Both lines follow the one calibrated flag, so they read "on" together or "off" together.
    out << "Calibration to league averages: " << (imported.calibrated ? "on" : "off") << "\n";
    out << "Play seasons as played: " << (imported.calibrated ? "on" : "off") << "\n";
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto options = std::make_shared<CImportSeasonOptions>();
    CLI::App* command =
        root.add_subcommand("import-season", "Make a league of a real season's player totals (CSV)");
    command->footer(
        "Reads NBA.com totals or a Basketball-Reference \"Totals\" table and writes a complete league\n"
        "named by --league: teams in two conferences of two divisions, rosters of each team's 14\n"
        "players with most minutes, free agents, ratings and an 82-game schedule (with --schedule the\n"
        "season's own games on their dates, their results and those of --playoffs kept beside the\n"
        "league). The league's games use the engine calibrated to the season's own averages unless\n"
        "--classic is given, and its seasons are played as they were (see as-played).");
    command->add_option("file", options->file, "The season's CSV file")->required();
    command->add_option("--alignment", options->alignment,
                        "JSON with the keys of `league --json`: names, groups, controls, playoffs");
    // Kept in a variable for the exclusion below: a real schedule brings its own games, so a
    // number of games per team cannot be asked for as well.
    CLI::Option* games = command->add_option("--games", options->games, "Games per team in the schedule (1-99)")
                             ->check(CLI::Range(1, 99));
    CLI::Option* schedule =
        command->add_option("--schedule", options->schedule,
                            "The season's games and results (Basketball-Reference schedule CSV)")
            ->excludes(games);
    // Playoff results are accepted only together with --schedule; without it parsing fails.
    command->add_option("--playoffs", options->playoffs, "The season's playoff results (the same form)")
        ->needs(schedule);
    command->add_flag("--force", options->force, "Replace a league of that name");
    command->add_flag("--classic", options->classic,
                      "Keep the classic engine (no calibration to the season's own averages, not as played)");
    command->callback([&context, options] { importSeasonCommand(context, *options); });
    // Marks this command as one that creates a league, unlike the commands that start by requiring
    // the league's file.
    context.markCreating(command);
});

}  // namespace

}  // namespace brellion::cli
