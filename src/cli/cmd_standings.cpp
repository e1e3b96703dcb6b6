/*
 * Opens the standings model for a league and prints one of two views. By default it walks through
 * the groups, selects each in the model and prints the lines the model then holds; a group name
 * narrows this to one group. With a team given for --opponents, it instead looks that team up in
 * the table and lists its record against the others. Both views can come out as text or as JSON,
 * where the JSON carries the display lines along with the separate figures.
 */
#include "cli/cli_command.h"
#include "season/StandingsModel.h"

#include <algorithm>
#include <memory>
#include <ostream>

// brellion-cli standings: the League Standings dialog's lists, group by group, or
// one team's record against every team.
namespace brellion::cli {

namespace {

// An empty string means the option was not given. When both are set, opponentsOf decides and group
// is not looked at.
struct CStandingsOptions {
    std::string group;
    std::string opponentsOf;
};

// A record as [wins, losses].
CJson recordJson(const CWonLost& record) { return CJson::array({record.wins, record.losses}); }

// The games behind are passed in because they belong to the displayed row, while the other figures
// come from the team's table entry.
CJson teamJson(const CTeamStanding& team, double gamesBehind) {
    return CJson{{"name", team.name},
                 {"wins", team.overall.wins},
                 {"losses", team.overall.losses},
                 {"pct", team.pct},
                 {"gamesBehind", gamesBehind},
                 {"conference", recordJson(team.conferenceRecord)},
                 {"division", recordJson(team.divisionRecord)},
                 {"home", recordJson(team.home)},
                 {"away", recordJson(team.away)}};
}

// Each row holds a place, which is an index into the table, so the teams come out in the order of
// the selected group's rows. The result depends on the group selected last.
CJson rowsJson(const CStandingsModel& model) {
    CJson rows = CJson::array();
    for (const CStandingRow& row : model.rows()) rows.push_back(teamJson(model.table()[row.place], row.gamesBehind));
    return rows;
}

// The name must match exactly, including case. An unknown name ends the command with an error, so
// the caller can use the index unchecked.
int groupIndex(const CCliContext& context, const CStandingsModel& model, const std::string& group) {
    const auto found = std::find(model.groups().begin(), model.groups().end(), group);
    if (found == model.groups().end())
        throw CCliError("Group \"" + group + "\" is not in league \"" + context.leagueName + "\"");
    return static_cast<int>(found - model.groups().begin());
}

// Groups are shown in the order a user would pick them, since each group's order
// starts from the one the previous group left.
void printGroups(const CCliContext& context, CStandingsModel& model, const std::string& onlyGroup) {
    std::ostream& out = *context.out;
    // Indices into the model's groups: the single one asked for, or else all of them in order. The
    // loop below tests onlyGroup in its condition, so it adds nothing when a group was named.
    std::vector<int> shown;
    if (!onlyGroup.empty()) shown.push_back(groupIndex(context, model, onlyGroup));
    for (int i = 0; onlyGroup.empty() && i < static_cast<int>(model.groups().size()); ++i) shown.push_back(i);
    CJson groups = CJson::array();
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // Must come before the rows and lines are read, since they describe the selected group.
        // This is also why the model is not const here.
        model.selectGroup(shown[k]);
        const std::string& group = model.groups()[shown[k]];
        if (context.json) {
            groups.push_back(CJson{{"group", group},
                                   {"header", CStandingsModel::kStandingsHeader},
                                   {"lines", model.standingLines()},
                                   {"teams", rowsJson(model)}});
            continue;
        }
        // A blank line goes before each group but the first.
        out << (k ? "\n" : "") << group << "\n" << CStandingsModel::kStandingsHeader << "\n";
        for (const std::string& line : model.standingLines()) out << line << "\n";
    }
    // Printed once after the loop, so the output is a single JSON document however many groups
    // there are.
    if (context.json) printJson(context, CJson{{"league", context.leagueName}, {"groups", groups}});
}

void printOpponents(const CCliContext& context, const CStandingsModel& model, const std::string& teamName) {
    const CStandingTable& table = model.table();
    // The table can hold entries that are not teams; isTeam() keeps such an entry from matching by
    // name.
    const auto team = std::find_if(table.begin(), table.end(), [&teamName](const CTeamStanding& standing) {
        return standing.isTeam() && standing.name == teamName;
    });
    if (team == table.end())
        throw CCliError("Team \"" + teamName + "\" is not in league \"" + context.leagueName + "\"");
    // The iterator points into the model's table, so the model must stay unchanged while it is in
    // use.
    const std::vector<COpponentRecord> opponents = opponentRecords(table, *team);
    std::ostream& out = *context.out;
    if (!context.json) {
        out << CStandingsModel::kOpponentsHeader << "\n";
        for (const COpponentRecord& opponent : opponents) out << opponentLine(opponent) << "\n";
        return;
    }
    // Two parallel lists in the same order: the finished display lines, and the same records as
    // separate numbers. Entry i of both describes the same opponent.
    CJson lines = CJson::array();
    CJson records = CJson::array();
    for (const COpponentRecord& opponent : opponents) {
        lines.push_back(opponentLine(opponent));
        records.push_back(
            CJson{{"name", opponent.name}, {"wins", opponent.record.wins}, {"losses", opponent.record.losses}});
    }
    printJson(context, CJson{{"league", context.leagueName},
                             {"team", teamName},
                             {"header", CStandingsModel::kOpponentsHeader},
                             {"lines", lines},
                             {"opponents", records}});
}

// The league file is checked first, so a missing league is reported before the model is opened.
void runStandings(const CCliContext& context, const CStandingsOptions& options) {
    context.requireLeagueFile();
    CStandingsModel model = CStandingsModel::open(context.dataFolder, context.leagueName);
    if (!options.opponentsOf.empty())
        printOpponents(context, model, options.opponentsOf);
    else
        printGroups(context, model, options.group);
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    // Held by the callback as well, because the option fields are written during parsing, after
    // this lambda has ended.
    auto options = std::make_shared<CStandingsOptions>();
    CLI::App* command = root.add_subcommand("standings", "The regular-season standings, group by group");
    command->add_option("--group", options->group, "Only this group, as listed (\"Eastern Conference\")");
    command->add_option("--opponents", options->opponentsOf, "This team's record against every team instead");
    command->callback([&context, options] { runStandings(context, *options); });
});

}  // namespace

}  // namespace brellion::cli
