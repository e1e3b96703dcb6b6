#include "cli/cli_command.h"
#include "cli/season_cli.h"
#include "season/StandingsModel.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <ostream>

// brellion-cli standings: the League Standings dialog's lists, group by group, or
// one team's record against every team.
namespace brellion::cli {

namespace {

struct CStandingsOptions {
    std::string group;
    std::string opponentsOf;
};

std::string jsonRecord(const CWonLost& record) {
    return "[" + std::to_string(record.wins) + "," + std::to_string(record.losses) + "]";
}

std::string jsonNumber(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string jsonTeam(const CTeamStanding& team, double gamesBehind) {
    std::string object = "{\"name\":" + jsonString(team.name);
    object.append(",\"wins\":").append(std::to_string(team.overall.wins));
    object.append(",\"losses\":").append(std::to_string(team.overall.losses));
    object.append(",\"pct\":").append(jsonNumber("%.3f", team.pct));
    object.append(",\"gamesBehind\":").append(jsonNumber("%.1f", gamesBehind));
    object.append(",\"conference\":").append(jsonRecord(team.conferenceRecord));
    object.append(",\"division\":").append(jsonRecord(team.divisionRecord));
    object.append(",\"home\":").append(jsonRecord(team.home));
    object.append(",\"away\":").append(jsonRecord(team.away));
    return object + "}";
}

std::string jsonRows(const CStandingsModel& model) {
    std::string rows = "[";
    for (std::size_t i = 0; i < model.rows().size(); ++i) {
        const CStandingRow& row = model.rows()[i];
        rows.append(i ? "," : "").append(jsonTeam(model.table()[row.place], row.gamesBehind));
    }
    return rows + "]";
}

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
    std::vector<int> shown;
    if (!onlyGroup.empty()) shown.push_back(groupIndex(context, model, onlyGroup));
    for (int i = 0; onlyGroup.empty() && i < static_cast<int>(model.groups().size()); ++i) shown.push_back(i);
    if (context.json) out << "{\"league\":" << jsonString(context.leagueName) << ",\"groups\":[";
    for (std::size_t k = 0; k < shown.size(); ++k) {
        model.selectGroup(shown[k]);
        const std::string& group = model.groups()[shown[k]];
        if (context.json) {
            out << (k ? "," : "") << "{\"group\":" << jsonString(group)
                << ",\"header\":" << jsonString(CStandingsModel::kStandingsHeader)
                << ",\"lines\":" << jsonLines(model.standingLines()) << ",\"teams\":" << jsonRows(model) << "}";
            continue;
        }
        out << (k ? "\n" : "") << group << "\n" << CStandingsModel::kStandingsHeader << "\n";
        for (const std::string& line : model.standingLines()) out << line << "\n";
    }
    if (context.json) out << "]}\n";
}

void printOpponents(const CCliContext& context, const CStandingsModel& model, const std::string& teamName) {
    const CStandingTable& table = model.table();
    const auto team = std::find_if(table.begin(), table.end(), [&teamName](const CTeamStanding& standing) {
        return standing.isTeam() && standing.name == teamName;
    });
    if (team == table.end())
        throw CCliError("Team \"" + teamName + "\" is not in league \"" + context.leagueName + "\"");
    const std::vector<COpponentRecord> opponents = opponentRecords(table, *team);
    std::ostream& out = *context.out;
    if (!context.json) {
        out << CStandingsModel::kOpponentsHeader << "\n";
        for (const COpponentRecord& opponent : opponents) out << opponentLine(opponent) << "\n";
        return;
    }
    std::vector<std::string> lines;
    std::string records = "[";
    for (std::size_t i = 0; i < opponents.size(); ++i) {
        lines.push_back(opponentLine(opponents[i]));
        records += (i ? "," : "") + std::string("{\"name\":") + jsonString(opponents[i].name) +
                   ",\"wins\":" + std::to_string(opponents[i].record.wins) +
                   ",\"losses\":" + std::to_string(opponents[i].record.losses) + "}";
    }
    out << "{\"league\":" << jsonString(context.leagueName) << ",\"team\":" << jsonString(teamName)
        << ",\"header\":" << jsonString(CStandingsModel::kOpponentsHeader) << ",\"lines\":" << jsonLines(lines)
        << ",\"opponents\":" << records << "]}\n";
}

void runStandings(const CCliContext& context, const CStandingsOptions& options) {
    context.requireLeagueFile();
    CStandingsModel model = CStandingsModel::open(context.dataFolder, context.leagueName);
    if (!options.opponentsOf.empty())
        printOpponents(context, model, options.opponentsOf);
    else
        printGroups(context, model, options.group);
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto options = std::make_shared<CStandingsOptions>();
    CLI::App* command = root.add_subcommand("standings", "The regular-season standings, group by group");
    command->add_option("--group", options->group, "Only this group, as listed (\"Eastern Conference\")");
    command->add_option("--opponents", options->opponentsOf, "This team's record against every team instead");
    command->callback([&context, options] { runStandings(context, *options); });
});

}  // namespace

}  // namespace brellion::cli
