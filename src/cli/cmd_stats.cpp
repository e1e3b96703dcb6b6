/*
 * Adds a command that prints two lists of statistics for one team, as text or as JSON. Parsing
 * fills a CStatsOptions; the callback hands it to runStats, which builds the model for the view,
 * turns the team's name into that model's index, selects the team and only then reads the lines.
 * printLists gets pointers into the model, so the model has to live until it returns. A missing
 * league file or an unknown team ends the command with an error before anything is printed.
 */
#include "cli/cli_command.h"

#include "document/KovDoc.h"
#include "reports/ActualStatsModel.h"
#include "reports/SimulatedStatsModel.h"
#include "document/report_commands.h"

#include <algorithm>
#include <memory>
#include <ostream>

// brellion-cli stats: one team's lists of the Simulated Stats or Actual Stats dialog.
namespace brellion::cli {

namespace {

struct CStatsOptions {
    std::string view;
    std::string team;
};

struct CStatsList {
    const char* header;
    const std::vector<std::string>* lines;
};

// The index is a position in the list passed in, so it fits only the model that gave that list.
// The name has to match exactly, case and spaces included.
int teamIndex(const CCliContext& context, const std::vector<std::string>& teams, const std::string& team) {
    const auto found = std::find(teams.begin(), teams.end(), team);
    if (found == teams.end())
        throw CCliError("Team \"" + team + "\" is not in league \"" + context.leagueName + "\"");
    return static_cast<int>(found - teams.begin());
}

void printLists(const CCliContext& context, const CStatsOptions& options, const CStatsList (&lists)[2]) {
    std::ostream& out = *context.out;
    if (!context.json) {
        for (int i = 0; i < 2; ++i) {
            out << (i ? "\n" : "") << lists[i].header << "\n";
            for (const std::string& line : *lists[i].lines) out << line << "\n";
        }
        return;
    }
    CJson listsJson = CJson::array();
    for (const CStatsList& list : lists) listsJson.push_back(CJson{{"header", list.header}, {"lines", *list.lines}});
    printJson(context,
              CJson{{"league", context.leagueName}, {"view", options.view}, {"team", options.team}, {"lists", listsJson}});
}

void runStats(CCliContext& context, const CStatsOptions& options) {
    context.requireLeagueFile();
    CKovDoc doc;
    doc.dataFolder = context.dataFolder;
    doc.leagueName = context.leagueName;
    if (options.view == "actual") {
        CActualStatsModel model(context.dataFolder, context.leagueName);
        model.selectTeam(teamIndex(context, model.teams(), options.team));
        printLists(context, options,
                   {{CActualStatsModel::kShootingHeader, &model.shootingLines()},
                    {CActualStatsModel::kOtherHeader, &model.otherLines()}});
        return;
    }
    // The option's check lets three words through and "actual" has returned above, so what is left
    // besides "playoff" is "simulated".
    const EStatHalf half = options.view == "playoff" ? EStatHalf::Playoff : EStatHalf::Season;
    CSimulatedStatsModel model(context.dataFolder, context.leagueName, half);
    model.selectTeam(teamIndex(context, model.teams(), options.team));
    printLists(context, options,
               {{CSimulatedStatsModel::kShootingHeader, &model.shootingLines()},
                {CSimulatedStatsModel::kOtherHeader, &model.otherLines()}});
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    // Shared because the options are bound to its fields now but filled and read later, when the
    // command line is parsed and this function has returned.
    auto options = std::make_shared<CStatsOptions>();
    CLI::App* command = root.add_subcommand("stats", "One team's simulated, playoff or real-life statistics");
    command->add_option("view", options->view, "simulated, playoff or actual")
        ->required()
        ->check(CLI::IsMember({"simulated", "playoff", "actual"}));
    command->add_option("team", options->team, "Team name, exactly as in the league")->required();
    command->callback([&context, options] { runStats(context, *options); });
});

}  // namespace

}  // namespace brellion::cli
