/*
 * Shows a league's finished seasons in one of three views: the champions, one season, or one
 * player's career. runHistory picks the view from the options and asks a CHistoryModel for the
 * text lines. For JSON the champions come from that model too, while a season or a career is read
 * from the archive again as records and turned into objects by the builders above it.
 */
#include "cli/cli_command.h"
#include "data/Archive.h"
#include "reports/SeasonHistory.h"

#include <memory>
#include <ostream>

// brellion-cli history: the champions by season, a finished season, or a
// player's career.
namespace brellion::cli {

namespace {

// Season 0 means that none was given. The parser accepts only positive numbers, so a user cannot
// type that value.
struct CHistoryOptions {
    int season = 0;
    std::string player;
};

// Walks a table of names and member pointers, so a column added to kSeasonTotalsColumns shows up
// here without further change. Points are not taken from a field but computed by points(), hence
// the separate line.
CJson totalsJson(const CSeasonTotals& totals) {
    CJson json = CJson::object();
    for (const auto& [name, field] : kSeasonTotalsColumns) json[name] = totals.*field;
    json["points"] = totals.points();
    return json;
}

// A season without a champion stays in the list with null, so the list has one entry for each
// season passed in.
CJson championsJson(const std::vector<CArchivedSeason>& seasons) {
    CJson list = CJson::array();
    for (const CArchivedSeason& season : seasons)
        list.push_back({{"season", season.season},
                        {"champion", season.champion.empty() ? CJson(nullptr) : CJson(season.champion)}});
    return CJson{{"champions", list}};
}

// Used for both a career and a season's player list, which keeps the two JSON forms alike.
CJson playerSeasonJson(const CArchivedPlayerSeason& line) {
    return {{"season", line.season},
            {"player", line.player},
            {"team", line.team},
            {"simulated", totalsJson(line.simulated)},
            {"real", totalsJson(line.real)}};
}

// Turns the nested lists into arrays first and assembles the object at the end. The playoff
// results go in as the archive's lines, not split into fields as standings and leaders are.
CJson seasonJson(const CArchivedSeason& season) {
    CJson standings = CJson::array();
    for (const CArchivedStanding& row : season.standings)
        standings.push_back({{"group", row.group},
                             {"place", row.place},
                             {"team", row.team},
                             {"wins", row.wins},
                             {"losses", row.losses},
                             {"gamesBehind", row.gamesBehind}});
    CJson leaders = CJson::array();
    for (const CArchivedLeader& leader : season.leaders)
        leaders.push_back({{"category", leader.category},
                           {"rank", leader.rank},
                           {"player", leader.player},
                           {"team", leader.team},
                           {"value", leader.value}});
    CJson players = CJson::array();
    for (const CArchivedPlayerSeason& line : season.players) players.push_back(playerSeasonJson(line));
    return {{"season", season.season}, {"champion", season.champion.empty() ? CJson(nullptr) : CJson(season.champion)},
            {"standings", standings},  {"playoffs", season.playoffLines},
            {"leaders", leaders},      {"players", players}};
}

void printLines(const CCliContext& context, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) *context.out << line << "\n";
}

// Each view returns as soon as it is written, so the order of the tests sets the precedence:
// player, then champions, then a single season.
void runHistory(const CCliContext& context, const CHistoryOptions& options) {
    context.requireLeagueFile();
    CHistoryModel model(context.files().archive());
    if (!options.player.empty()) {
        // A result that tests true carries the reason for the refusal. Throwing here also means
        // that the lines and the JSON below are made only for a player the model accepted.
        if (auto refusal = model.showPlayer(options.player)) throw CCliError(*refusal);
        if (!context.json) return printLines(context, model.lines());
        CJson seasons = CJson::array();
        for (const CArchivedPlayerSeason& line : CArchive(context.files().archive()).playerSeasons(options.player))
            seasons.push_back(playerSeasonJson(line));
        return printJson(context, CJson{{"player", options.player}, {"seasons", seasons}});
    }
    // Reached without a player, so no season number here means that the command was called without
    // arguments.
    if (options.season == 0) {
        if (context.json) return printJson(context, championsJson(model.seasons()));
        if (model.seasons().empty())
            *context.out << "No finished season in the league \"" << context.leagueName << "\" yet (see new-season).\n";
        return printLines(context, model.lines());
    }
    // This check protects the JSON branch at the end, which dereferences the archive's answer for
    // the same season without testing it.
    if (!model.selectSeason(options.season))
        throw CCliError("Season " + std::to_string(options.season) + " of the league \"" + context.leagueName +
                        "\" is not finished.");
    if (!context.json) return printLines(context, model.lines());
    printJson(context, seasonJson(*CArchive(context.files().archive()).finishedSeason(options.season)));
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto options = std::make_shared<CHistoryOptions>();
    CLI::App* command = root.add_subcommand("history", "The champions by season, a finished season, a career");
    command->footer(
        "Without arguments the champion of each finished season; SEASON: its standings, playoff results\n"
        "and leaders; --player NAME: his seasons, simulated beside real, and his career.");
    // The option is kept in a variable because --player names it in excludes: a season and a
    // player together are refused during parsing.
    CLI::Option* season =
        command->add_option("season", options->season, "A finished season's number")->check(CLI::PositiveNumber);
    command->add_option("--player", options->player, "A player's career")->excludes(season);
    // The options are captured by shared pointer and so outlive this lambda; the context is
    // captured by reference and must still exist when the command runs.
    command->callback([&context, options] { runHistory(context, *options); });
});

}  // namespace

}  // namespace brellion::cli
