#include "cli/roster_cli.h"

#include "data/LeagueAverages.h"
#include "data/file_io.h"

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

void runPoolCommand(const CCliContext& context, const CPoolRequest& request, bool signing) {
    CEditPlayersModel editor = openPlayerEditor(context);
    CTradeModel trade = editor.openTrading();
    applyControlSwitches(trade, request.controls, context);
    trade.selectPoolTeam(tradeTeamRow(trade, request.team, context));
    if (!(signing ? trade.signEnabled() : trade.releaseEnabled()))
        throw CCliError("No signings or releases while the playoffs are under way");
    const int row = signing ? trade.freeAgentRowOf(request.player) : trade.poolPlayerRowOf(request.player);
    if (row < 0)
        throw CCliError("No player named \"" + request.player + "\" " +
                        (signing ? "among the free agents" : "on " + request.team));
    signing ? trade.selectFreeAgent(row) : trade.selectPoolPlayer(row);
    if (auto refusal = signing ? trade.signRefusalNow() : trade.releaseRefusalNow()) throw CCliError(refusal->reason);
    CRecordingPrompt prompt(true);
    signing ? trade.pressSign(prompt) : trade.pressRelease(prompt);
    editor.takeBackTrading(trade);
    savePlayerEditor(editor);
    printDone(context, request, signing, trade.workingSet().freeAgentCount);
}

}  // namespace


CEditPlayersModel openPlayerEditor(const CCliContext& context) {
    context.requireLeagueFile();
    const std::string rosterPath = context.filePath(".dta");
    if (!fileExists(rosterPath))
        throw CCliError("League \"" + context.leagueName + "\" has no roster file " + rosterPath);
    return CEditPlayersModel(context.dataFolder, context.leagueName, leagueAveragesFromTotals(rosterPath));
}

void savePlayerEditor(CEditPlayersModel& editor) {
    CRecordingPrompt yes(true);
    if (!editor.pressOk(yes)) throw CCliError(yes.shown.empty() ? "Nothing saved." : yes.shown.front());
}

int tradeTeamRow(const CTradeModel& trade, const std::string& name, const CCliContext& context) {
    const int row = trade.teamRowOf(name);
    if (row < 0) throw CCliError("No team named \"" + name + "\" in the league " + context.leagueName);
    return row;
}

void applyControlSwitches(CTradeModel& trade, const std::vector<std::string>& switches, const CCliContext& context) {
    const int shownTeam = trade.poolTeamRow();
    for (const std::string& entry : switches) {
        const auto equals = entry.rfind('=');
        const std::string control = equals == std::string::npos ? "" : entry.substr(equals + 1);
        if (!controlOfText(control))
            throw CCliError("--control takes TEAM=Play or TEAM=Simulate, not \"" + entry + "\"");
        trade.selectPoolTeam(tradeTeamRow(trade, entry.substr(0, equals), context));
        for (int click = 0; click < 2 && trade.controlLine() != control; ++click) trade.clickControl();
    }
    trade.selectPoolTeam(shownTeam);
}

void addControlOption(CLI::App* command, std::vector<std::string>& switches) {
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
}

}  // namespace brellion::cli
