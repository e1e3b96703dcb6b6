/*
 * Lists the games of one team, one line per game text from the schedule model, or the same lines
 * within a JSON object. The model is opened first, the team is looked up in its list and selected,
 * and then the lines are read.
 */
#include "cli/cli_command.h"
#include "data/Prompt.h"
#include "season/TeamScheduleModel.h"

#include <algorithm>
#include <memory>
#include <ostream>

// brellion-cli team-schedule: one team's games as the Team Schedule dialog lists them.
namespace brellion::cli {

namespace {

void runTeamSchedule(const CCliContext& context, const std::string& team) {
    context.requireLeagueFile();
    // Opening the model needs a prompt; this one stands in for a dialog, so the command does not
    // wait for an answer.
    CSilentPrompt prompt;
    CTeamScheduleModel model = CTeamScheduleModel::open(context.dataFolder, context.leagueName, prompt);
    const auto found = std::find(model.teams().begin(), model.teams().end(), team);
    if (found == model.teams().end())
        throw CCliError("Team \"" + team + "\" is not in league \"" + context.leagueName + "\"");
    // The offset within teams() is the index selectTeam takes. Selection must precede
    // scheduleLines(), which gives the selected team's games.
    model.selectTeam(static_cast<int>(found - model.teams().begin()));
    if (context.json) {
        printJson(context, CJson{{"league", context.leagueName}, {"team", team}, {"lines", model.scheduleLines()}});
        return;
    }
    for (const std::string& line : model.scheduleLines()) *context.out << line << "\n";
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto team = std::make_shared<std::string>();
    CLI::App* command = root.add_subcommand("team-schedule", "One team's regular-season games and results");
    command->add_option("team", *team, "Team name, exactly as in the league")->required();
    command->callback([&context, team] { runTeamSchedule(context, *team); });
});

}  // namespace

}  // namespace brellion::cli
