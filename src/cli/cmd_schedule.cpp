/*
 * Lists a league's season grid or replaces it with a newly made one. Without a subcommand,
 * listSchedule walks the grid by month, day and slot. With make, makeSeason checks the league and
 * the request, builds the schedule in memory, and then writes the grid and clears the archive's
 * season in one transaction. Month names are turned into grid indices by monthIndex, which is
 * visible outside this unit.
 */
#include "cli/cli_command.h"
#include "cli/season_cli.h"
#include "data/Archive.h"
#include "data/LeagueFile.h"
#include "data/LeagueTransaction.h"
#include "data/ScheduleFile.h"
#include "data/file_io.h"
#include "season/ScheduleMaker.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <ostream>
#include <vector>

// brellion-cli schedule: the season grid game by game; schedule make: a new
// regular season from the schedule maker.
namespace brellion::cli {

namespace {

// A slot of a damaged file may name no team: it still gets a readable name.
std::string teamName(const CLeagueDef& def, int number) {
    const std::string& name = def.teamName(number);
    return name.empty() ? "Team " + std::to_string(number) : name;
}

// The existence check comes before the read, so callers get either a loaded definition or an
// exception.
CLeagueDef requireLeague(const CCliContext& context) {
    context.requireLeagueFile();
    CLeagueDef def;
    readLeagueFile(context.dataFolder, context.leagueName, def);
    return def;
}

// "Oct1 Knicks at Bulls", and " 101-99" (visitor's score first) once played.
std::string gameLine(const CLeagueDef& def, int month, int day, const CScheduleSlot& slot) {
    std::string line =
        gridDayName(month, day) + " " + teamName(def, slot.visitor()) + " at " + teamName(def, slot.home());
    if (slot.played()) line += " " + std::to_string(slot.visitorScore()) + "-" + std::to_string(slot.homeScore());
    return line;
}

void listSchedule(const CCliContext& context) {
    const CLeagueDef def = requireLeague(context);
    const std::string path = CLeagueFiles(context.dataFolder, context.leagueName).schedule();
    // Checked before reading, so a missing file ends in a message with its path rather than in a
    // listing.
    if (!fileExists(path)) throw CCliError("League \"" + context.leagueName + "\" has no schedule file " + path);
    const CScheduleGrid grid = readScheduleGrid(context.dataFolder, context.leagueName);
    std::ostream& out = *context.out;
    CJson games = CJson::array();
    for (int m = 0; m < kSeasonMonths; ++m)
        for (int d = 0; d < kDays; ++d)
            for (int s = 0; s < kDaySlots; ++s) {
                const CScheduleSlot& slot = grid.at(m, d, s);
                // A matchup of 0 or less marks an unused slot. Skipping it can leave gaps in the
                // printed slot numbers, because they are positions in the grid and not a running
                // count.
                if (slot.matchup <= 0) continue;
                if (!context.json) {
                    out << gameLine(def, m, d, slot) << "\n";
                    continue;
                }
                // Indices are zero-based in the grid and one-based in the output: d = 0 and s = 2
                // come out as day 1, slot 3.
                games.push_back(CJson{{"month", kMonthNames[m]},
                                      {"day", d + 1},
                                      {"slot", s + 1},
                                      {"visitor", slot.visitor()},
                                      {"home", slot.home()},
                                      {"visitorScore", slot.visitorScore()},
                                      {"homeScore", slot.homeScore()}});
            }
    // Text lines were already written inside the loop, but JSON has to be one array; a grid
    // without games still prints an empty one.
    if (context.json) printJson(context, games);
}


// Throws when a new schedule would discard results and returns quietly otherwise. The playoffs are
// tested first, so their message wins when the season grid has results as well.
void refuseWhileSeasonRuns(const CCliContext& context) {
    const std::string quoted = "\"" + context.leagueName + "\"";
    if (playoffsStarted(context.dataFolder, context.leagueName))
        throw CCliError("The playoffs of league " + quoted + " have started; a new schedule would lose them.");
    if (readScheduleGrid(context.dataFolder, context.leagueName).seasonInProgress())
        throw CCliError("The season of league " + quoted + " has results; a new schedule would lose them.");
}

// homeGames is indexed by team number, so entry 0 is skipped and the range covers teams 1 to
// teams. It needs at least one team, since both iterators are dereferenced. Counts of 41, 42 and
// 41 give "41 to 42"; equal counts give the single number.
std::string homeGamesText(const CMadeSchedule& made, int teams) {
    const auto first = made.homeGames.begin() + 1;
    const auto [low, high] = std::minmax_element(first, first + teams);
    return *low == *high ? std::to_string(*low) : std::to_string(*low) + " to " + std::to_string(*high);
}

void printMade(const CCliContext& context, const CLeagueDef& def, const CMadeSchedule& made, int games) {
    std::ostream& out = *context.out;
    const std::string firstDay = gridDayName(made.first.month, made.first.day);
    const std::string lastDay = gridDayName(made.last.month, made.last.day);
    if (context.json) {
        const auto firstTeam = made.homeGames.begin() + 1;
        printJson(context, CJson{{"league", context.leagueName},
                                 {"teams", def.teamCount},
                                 {"gamesPerTeam", games},
                                 {"games", made.gameCount},
                                 {"first", firstDay},
                                 {"last", lastDay},
                                 {"shortTeam", made.shortTeam},
                                 {"homeGames", std::vector<int>(firstTeam, firstTeam + def.teamCount)}});
        return;
    }
    out << "Schedule of league \"" << context.leagueName << "\": " << made.gameCount << " games from " << firstDay
        << " to " << lastDay << ".\n";
    // shortTeam is a team number, with 0 meaning that the games divide evenly. For example, 29
    // teams x 81 games is 2349 team games; each game uses two, so one team plays 80 and 1174 games
    // are made.
    if (made.shortTeam)
        out << def.teamCount << " teams x " << games << " games is odd: the " << teamName(def, made.shortTeam)
            << " play " << games - 1 << " games, every other team " << games << ".\n";
    else
        out << "Every team plays " << games << " games.\n";
    out << "Home games per team: " << homeGamesText(made, def.teamCount) << ".\n";
}

struct CMakeOptions {
    int games = 0;
    std::string startMonth = "Oct";
};

// Whatever can refuse the request runs before the transaction is opened: the league check, the
// running season, the month name, the request's values and the schedule maker itself. A refusal
// therefore leaves the old schedule in place.
void makeSeason(const CCliContext& context, const CMakeOptions& options) {
    const CLeagueDef def = requireLeague(context);
    refuseWhileSeasonRuns(context);
    // The seed falls back to a fixed 1 rather than to the clock, so repeating the command without
    // --seed asks for the same schedule.
    const CScheduleRequest request{options.games, monthIndex(options.startMonth), context.seed.value_or(1)};
    if (auto problem = scheduleRequestProblem(def, request)) throw CCliError(*problem);
    CMadeSchedule made;
    try {
        made = makeSchedule(def, request);
    } catch (const CScheduleError& e) {
        // Rethrown as the error type the other refusals here use, with the maker's message kept.
        throw CCliError(e.what());
    }
    // A new schedule has no game played: the archive's season goes with the old one's results.
    CLeagueTransaction tx(context.dataFolder, context.leagueName);
    // The grid and the archive change go through the same transaction, so they are committed
    // together; writing them separately could leave old archived results beside a new schedule.
    writeScheduleGrid(tx, made.grid, true);
    tx.archive(archiveClearSeasonOperation());
    tx.commit();
    // Printed after the commit, so a failure to write is not preceded by a success message.
    printMade(context, def, made, options.games);
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    CLI::App* command =
        root.add_subcommand("schedule", "Every scheduled game of the season grid, with the score once played");
    command->footer(
        "Every scheduled game of the season grid, one a line: \"Oct1 Knicks at Bulls\", followed by the\n"
        "score as \" 101-99\" (visitor's points first) once played. --json: an array of objects with\n"
        "month (\"Oct\" .. \"Sep\"), day (1-31), slot (1-16), visitor and home (team numbers),\n"
        "visitorScore and homeScore (both 0 while not played).");
    // Zero is allowed so that plain "schedule" still lists the games.
    command->require_subcommand(0, 1);
    auto options = std::make_shared<CMakeOptions>();
    CLI::App* make = command->add_subcommand("make", "Make a new regular season for the league");
    make->footer(
        "Make a new regular season for the league and save it as the schedule editor does (the playoff\n"
        "area is dropped). Every team plays --games games (one team one fewer when teams x games is\n"
        "odd), half of them at home; more against division rivals, then the own conference, then the\n"
        "other one; nobody twice a day or three days in a row. The same league and --seed (default 1)\n"
        "give the same season. Refused while the season has results.");
    make->add_option("--games", options->games, "Games per team, 1 to 99")->required();
    make->add_option("--start-month", options->startMonth, "First month of the season (Oct .. Sep), default Oct");
    make->callback([&context, options] { makeSeason(context, *options); });
    // Just the subcommand is marked as writing, since listing reads the league without changing
    // it.
    context.markWriting(make);
    // CLI11 runs the parent's callback even when a subcommand was given, so without this test make
    // would also print the whole new schedule.
    command->callback([&context, make] {
        if (!make->parsed()) listSchedule(context);
    });
});

}  // namespace

// Returns the index into kMonthNames, ignoring case: "oct" matches "Oct", while "October" is
// refused because the lengths differ. The length test also keeps std::equal from reading past the
// shorter name, and the unsigned char casts are needed because std::tolower is undefined for
// negative values.
int monthIndex(const std::string& name) {
    for (int m = 0; m < kSeasonMonths; ++m) {
        const std::string month = kMonthNames[m];
        if (name.size() == month.size() &&
            std::equal(name.begin(), name.end(), month.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return m;
    }
    throw CCliError("Unknown month \"" + name +
                    "\": use one of Oct, Nov, Dec, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep.");
}

}  // namespace brellion::cli
