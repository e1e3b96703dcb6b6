/*
 * Gives the roster commands their shared parts: an editing session on the league, the --control
 * option, and the commands that sign or release one player. A CEditorSession loads the document
 * and opens the editor on it, a trade model is opened from that editor, the switches are applied,
 * and then the move is checked and carried out. Refusals come back as optional texts and are
 * thrown here as CCliError.
 */
#include "cli/roster_cli.h"

#include "document/player_commands.h"
#include "document/roster_commands.h"

#include <memory>
#include <ostream>

namespace brellion::cli {

namespace {

struct CPoolRequest {
    std::string team;
    std::string player;
    std::vector<std::string> controls;
};

void printDone(const CCliContext& context, const CPoolRequest& request, bool signing, int freeAgents) {
    if (context.json) {
        printJson(context, CJson{{"team", request.team},
                                 {"player", request.player},
                                 {signing ? "signed" : "released", true},
                                 {"freeAgents", freeAgents}});
        return;
    }
    if (signing)
        *context.out << "Signed " << request.player << " for " << request.team << ".\n";
    else
        *context.out << "Released " << request.player << " from " << request.team << " to the free agents.\n";
}

// Both checks come before the editor is opened, so a missing league file or a document the editor
// cannot take stops the command with nothing changed.
CKovDoc documentToEdit(const CCliContext& context) {
    context.requireLeagueFile();
    CKovDoc doc = context.document();
    if (auto problem = playerEditorProblem(doc)) throw CCliError(*problem);
    return doc;
}

void runPoolCommand(const CCliContext& context, const CPoolRequest& request, bool signing) {
    CEditorSession session(context);
    CTradeModel trade = session.editor.openTrading();
    applyControlSwitches(trade, request.controls, context);
    const CPoolMove move{request.team, request.player, signing};
    // The check runs after the switches, since who controls the team is part of the trade model it
    // looks at. The free agents are counted only after the move, so the number printed includes
    // it.
    if (auto refusal = poolMoveProblem(trade, move, context.leagueName)) throw CCliError(*refusal);
    if (auto refusal = carryOutPoolMove(session.doc, session.editor, trade, move)) throw CCliError(*refusal);
    printDone(context, request, signing, trade.workingSet().freeAgentCount);
}

}  // namespace

// Members are built in the order the class declares them, doc before editor. The editor is opened
// from doc, so swapping the declarations would open it on an object not yet built.
CEditorSession::CEditorSession(const CCliContext& context)
    : doc(documentToEdit(context)), editor(openPlayerEditor(doc)) {}

void CEditorSession::save() {
    if (auto refusal = savePlayerEditor(doc, editor)) throw CCliError(*refusal);
}

void applyControlSwitches(CTradeModel& trade, const std::vector<std::string>& switches, const CCliContext& context) {
    for (const std::string& entry : switches) {
        // Splits at the last '=', so a team's name may contain one: "A=B=Play" is team "A=B" with
        // control "Play". An entry without '=' has an empty control text.
        const auto equals = entry.rfind('=');
        const std::string control = equals == std::string::npos ? "" : entry.substr(equals + 1);
        if (!controlOfText(control))
            throw CCliError("--control takes TEAM=Play or TEAM=Simulate, not \"" + entry + "\"");
        // Switches take effect one after another; a refusal at a later one ends the command, and
        // since they touch only the trade model, nothing has been saved.
        if (auto refusal = setTeamControl(trade, entry.substr(0, equals), control, context.leagueName))
            throw CCliError(*refusal);
    }
}

void addControlOption(CLI::App* command, std::vector<std::string>& switches) {
    // expected(1) makes each --control take a single value, so the team or player written after it
    // is not swallowed; TakeAll collects the values when the option is repeated.
    command->add_option("--control", switches,
                        "TEAM=Play or TEAM=Simulate: who runs the team while this command runs (not saved)")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

void addPoolCommand(CLI::App& root, CCliContext& context, bool signing) {
    auto request = std::make_shared<CPoolRequest>();
    CLI::App* command =
        signing ? root.add_subcommand("sign", "Sign a free agent for a user-controlled team, then save")
                : root.add_subcommand("release", "Release a player of a user-controlled team to the free agents, then save");
    command->add_option("TEAM", request->team, "The team")->required();
    command->add_option("PLAYER", request->player, signing ? "The free agent" : "The team's player")->required();
    addControlOption(command, request->controls);
    command->callback([&context, request, signing] { runPoolCommand(context, *request, signing); });
    context.markWriting(command);
}

}  // namespace brellion::cli
