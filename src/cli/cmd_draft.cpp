/*
 * Runs a draft through the dialog's own model with no user present: it sets the order, hands the
 * teams to the computer, presses Draft until the model says the draft is over, then presses OK to
 * save. Before the model is built, the checks settle which league supplies the players and whether
 * the rosters can be used. The picks and the log are printed only after OK has succeeded.
 */
#include "cli/cli_command.h"
#include "data/LeagueFile.h"
#include "data/LeagueName.h"
#include "data/file_io.h"
#include "roster/DraftModel.h"

#include <memory>
#include <ostream>
#include <sstream>

// brellion-cli draft: a whole draft of the current league in which the computer
// picks for every team, saved as the League Draft dialog's OK saves it.
namespace brellion::cli {

namespace {

struct CDraftOptions {
    std::string source;
    // With neither of these two flags set, the team counts of the two leagues decide which players
    // are drafted.
    bool allPlayers = false;
    bool keptPlayers = false;
    bool noReverse = false;
    std::string order;
};

// Yes to saving; every message kept as the reason for a refusal.
class CDraftAnswers : public CPrompt {
public:
    std::vector<std::string> messages;
    void message(const std::string& text) override { messages.push_back(text); }
    bool askYesNo(const std::string&) override { return true; }
    bool askOkCancel(const std::string&) override { return true; }
};

void checkRoster(const std::string& path, const std::string& league) {
    if (!fileExists(path)) throw CCliError("League \"" + league + "\" has no roster file " + path);
    if (auto problem = rosterFileProblem(path)) throw CCliError(*problem);
}

// Gives -1 for a league file that cannot be read. The current league then fails the check for at
// least one team, and a source never matches a valid count.
int teamCountOf(const CCliContext& context, const std::string& league) {
    CLeagueDef def;
    if (!readLeagueFile(context.dataFolder, league, def)) return -1;
    return def.teamCount;
}

// Names are not trimmed: "A, B" gives "A" and " B". An empty list gives no names, which leaves the
// draft order as it was.
std::vector<std::string> splitNames(const std::string& list) {
    std::vector<std::string> names;
    std::stringstream stream(list);
    for (std::string name; std::getline(stream, name, ',');) names.push_back(name);
    return names;
}

// The listed teams take the first draft positions, by the dialog's exchanges of two lines.
void reorder(CDraftModel& model, const std::string& order, const std::string& league) {
    std::vector<std::string> wanted = splitNames(order);
    for (std::size_t position = 0; position < wanted.size(); ++position) {
        // Read again each round, because an exchange moves two lines. With A B C D and --order C,A
        // the lines become C B A D, then C A B D.
        const std::vector<std::string> lines = model.draftOrderLines();
        // Lines before position are settled, so the search starts there; a name found only before
        // it was listed twice. One name more than there are teams searches from the end and is
        // refused.
        const auto found = std::find(lines.begin() + static_cast<long>(position), lines.end(), wanted[position]);
        if (found == lines.end()) {
            const bool listed = std::find(lines.begin(), lines.end(), wanted[position]) != lines.end();
            throw CCliError("The team \"" + wanted[position] + "\" " +
                            (listed ? "is listed twice in --order." : "is not in league " + league + "."));
        }
        model.doubleClickOrder(static_cast<int>(position));
        model.doubleClickOrder(static_cast<int>(found - lines.begin()));
    }
}

void computerForEveryTeam(CDraftModel& model) {
    for (int row = 0; row < model.teamCount(); ++row) {
        model.selectOrder(row);
        // The control shown belongs to the selected row, hence selectOrder first. A team already
        // at Simulate is not clicked, since a click changes the setting.
        if (model.controlLines().front() != "Simulate") model.clickControl();
    }
}

CJson picksJson(const CDraftModel& model) {
    CJson teams = CJson::array();
    const std::vector<std::string> names = model.draftOrderLines();
    // Positions and slots count from 1, but names from 0. Slots without a pick are left out, so
    // the slot numbers may have gaps.
    for (int position = 1; position <= model.teamCount(); ++position) {
        CJson players = CJson::array();
        for (int slot = 1; slot <= kTeamSlots; ++slot)
            if (const CPlayer* player = model.pickAt(position, slot))
                players.push_back({{"slot", slot}, {"name", player->name}, {"position", player->position}});
        teams.push_back({{"draftPosition", position}, {"team", names[position - 1]}, {"players", players}});
    }
    return teams;
}

void draft(const CCliContext& context, const CDraftOptions& options) {
    context.requireLeagueFile();
    const std::string source = options.source.empty() ? context.leagueName : options.source;
    if (auto problem = leagueNameProblem(source)) throw CCliError(*problem);
    const int teams = teamCountOf(context, context.leagueName);
    if (teams < 1) throw CCliError("The league " + context.leagueName + " has no teams to draft for.");
    // A flag decides if given. Otherwise equal team counts mean all players: 30 teams drafting
    // from a source of 30 get the whole league, 8 teams from a source of 30 only the kept teams'
    // players. Without --source the two counts are the same league's and so equal.
    const bool allPlayers =
        options.allPlayers || (!options.keptPlayers && teamCountOf(context, source) == teams);
    checkRoster(CLeagueFiles(context.dataFolder, allPlayers ? source : context.leagueName).roster(),
                allPlayers ? source : context.leagueName);
    // The check above may have looked at the source's roster, so the league being drafted gets its
    // own.
    if (auto problem = rosterFileProblem(context.files().roster())) throw CCliError(*problem);

    CRandom random(context.seed ? *context.seed : CRandom::clockSeed());
    CDraftModel model(context.dataFolder, context.leagueName, source, allPlayers, random);
    reorder(model, options.order, context.leagueName);
    computerForEveryTeam(model);
    model.setReverse(!options.noReverse);
    CDraftAnswers answers;
    while (!model.draftOver()) model.pressDraft(answers);
    if (!model.pressOk(answers)) throw CCliError(answers.messages.empty() ? "The draft was not saved." : answers.messages.back());

    if (context.json) {
        printJson(context, {{"league", context.leagueName},
                            {"source", source},
                            {"allPlayers", allPlayers},
                            {"picks", picksJson(model)},
                            {"log", model.logLines()}});
        return;
    }
    for (const std::string& line : model.logLines()) *context.out << line << "\n";
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto options = std::make_shared<CDraftOptions>();
    auto* command = root.add_subcommand("draft", "Draft the current league's rosters, the computer picking for every team");
    command->add_option("--source", options->source, "The league whose players are drafted (default: the current one)");
    auto* all = command->add_flag("--all-players", options->allPlayers,
                                  "Every player of the source league, free agents included");
    command->add_flag("--kept-players", options->keptPlayers,
                      "Only the players of the teams the league kept from the source league")
        ->excludes(all);
    command->add_flag("--no-reverse", options->noReverse, "Every round in the same order");
    command->add_option("--order", options->order, "Teams in draft order, separated by commas");
    command->callback([&context, options] { draft(context, *options); });
    // pressOk writes the league, so the command needs the writer's lock; unmarked, it would run
    // under the readers' lock.
    context.markWriting(command);
});

}  // namespace

}  // namespace brellion::cli
