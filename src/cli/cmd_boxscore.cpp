/*
 * Finds one archived game and shows it as text or as one JSON value. Parsing fills a shared
 * options struct; the callback turns that into a game number, taken as given or searched by day
 * and team, and opens a single model on it. Both forms of output are built from that model. A game
 * that cannot be named or found is refused before the first line is printed.
 */
#include "cli/cli_command.h"
#include "cli/season_cli.h"
#include "data/Archive.h"
#include "season/ArchiveViews.h"

#include <memory>
#include <ostream>
#include <vector>

// brellion-cli boxscore: a past game from the archive, its line score and both
// box scores, and on request its play-by-play told again.
namespace brellion::cli {

namespace {

struct CBoxScoreOptions {
    std::vector<std::string> date;  // MON DAY
    std::string team;
    long long game = 0;
    bool plays = false;
};

long long requestedGame(const CCliContext& context, const CBoxScoreOptions& options) {
    // A positive number wins over --date and --team, which are then not looked at. Zero, the
    // default, counts as not given.
    if (options.game > 0) return options.game;
    if (options.date.size() != 2 || options.team.empty())
        throw CCliError("Name the game: --game ID, or --date MON DAY and --team TEAM.");
    const int month = monthIndex(options.date[0]);
    int day = 0;
    try {
        // Text with no leading number and a number too big for an int both throw, and both end as
        // the same refusal.
        day = std::stoi(options.date[1]);
    } catch (const std::exception&) {
        throw CCliError("Unknown day \"" + options.date[1] + "\": use 1 to 31.");
    }
    const CArchive archive(context.files().archive());
    // The archive is searched with days counted from 0, so Nov 12 is looked up as day 11, while
    // the refusal below names the day as typed.
    const std::optional<long long> id = archive.findGame(month, day - 1, options.team);
    if (!id)
        throw CCliError("No archived game of " + options.team + " on " + kMonthNames[month] + " " +
                        std::to_string(day) + " in the league \"" + context.leagueName + "\".");
    return *id;
}

CJson sideJson(const CArchivedSide& side) {
    // Started as an array so that a side without lines gives [] and not null.
    CJson lines = CJson::array();
    for (const CArchivedLine& line : side.lines) lines.push_back(boxLineJson(line.line.name, line.slot, line.line));
    return CJson{{"team", side.team}, {"score", side.score}, {"periods", side.periodPoints}, {"lines", lines}};
}

// The note also tells whether the plays were told again: toldAgain is true only when it equals
// kReplayed. Without --plays the plays key is left out, not empty.
CJson boxScoreJson(const CBoxScoreModel& model, bool plays) {
    const CArchivedGame& game = model.game;
    CJson json{{"id", game.id},
               {"season", game.season},
               {"kind", archivedKindText(game.kind)},
               {"date", archivedDateText(game)},
               {"periods", game.periods},
               {"tieDecided", game.tieDecided},
               {"visitor", sideJson(game.visitor())},
               {"home", sideJson(game.home())},
               {"toldAgain", model.note == CBoxScoreModel::kReplayed},
               {"note", model.note}};
    if (plays) json["plays"] = model.plays;
    return json;
}

void printBoxScore(std::ostream& out, const CBoxScoreModel& model, bool plays) {
    out << model.title << "\n\n";
    for (const std::string& line : model.lineScore) out << line << "\n";
    for (const ESide team : kBothSides) {
        out << "\n" << CGameStatsModel::kHeader << "\n";
        for (const std::string& line : model.box.teamLines(team)) out << line << "\n";
    }
    out << "\n" << model.note << "\n";
    if (!plays) return;
    out << "\n";
    for (const std::string& line : model.plays) out << line << "\n";
}

void runBoxScore(CCliContext& context, const CBoxScoreOptions& options) {
    const long long id = requestedGame(context, options);
    // A number given with --game has not been looked up until here; an empty result is reported as
    // a missing game.
    const std::optional<CBoxScoreModel> model = openBoxScore(context.files().archive(), id);
    if (!model) throw CCliError("No archived game " + std::to_string(id) + " in the league \"" + context.leagueName + "\".");
    if (context.json)
        printJson(context, boxScoreJson(*model, options.plays));
    else
        printBoxScore(*context.out, *model, options.plays);
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto options = std::make_shared<CBoxScoreOptions>();
    CLI::App* command = root.add_subcommand("boxscore", "A past game's line score and box scores, from the archive");
    command->add_option("--date", options->date, "The game's month and day (Nov 12)")->expected(2);
    command->add_option("--team", options->team, "A team that played that day");
    command->add_option("--game", options->game, "The game's number in the archive");
    command->add_flag("--plays", options->plays, "Its play-by-play too, told again from its seed");
    // The callback holds a share of the options because this setup returns before parsing fills
    // them.
    command->callback([&context, options] { runBoxScore(context, *options); });
});

}  // namespace

}  // namespace brellion::cli
