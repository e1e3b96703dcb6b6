/*
 * Checks a proposed trade between two teams, attempts it and prints what came of it. The parser
 * fills a CTradeRequest, and runTrade opens the editor session, applies the control switches,
 * refuses a bad offer and lets attemptTrade do the rest. A CRecordingPrompt stands in for the
 * dialogs: it is given the --yes flag as its answer and keeps the texts it was asked or shown,
 * from which printOutcome tells an accepted trade from a refused one.
 */
#include "cli/roster_cli.h"
#include "document/roster_commands.h"

#include <memory>
#include <ostream>

// brellion-cli trade: the trade screen's Attempt Trade between two teams; only
// --yes carries an accepted trade out, and then the editor saves.
namespace brellion::cli {

namespace {

struct CTradeRequest {
    std::string teamA;
    std::string teamB;
    std::vector<std::string> give;
    std::vector<std::string> get;
    std::vector<std::string> controls;
    bool confirmed = false;
};

// Splits at each comma and keeps everything between as it stands, spaces included: "A, B" gives
// "A" and " B", "A,,B" has an empty name in the middle, and an empty text gives one empty name,
// not an empty list.
std::vector<std::string> splitNames(const std::string& names) {
    std::vector<std::string> list;
    std::size_t begin = 0;
    for (std::size_t comma; (comma = names.find(',', begin)) != std::string::npos; begin = comma + 1)
        list.push_back(names.substr(begin, comma - begin));
    list.push_back(names.substr(begin));
    return list;
}

// Teams and slots count from 1, and empty slots are left out. The list starts over at each
// matching team, so a name held by two teams gives the later one's players; an unknown name gives
// an empty array.
CJson rosterJson(const CRosterWorkingSet& set, const std::string& team) {
    CJson names = CJson::array();
    for (int t = 1; t <= kMaxTeams; ++t)
        if (set.rosters.teamNames[t] == team) {
            names = CJson::array();
            for (int s = 1; s <= kTeamSlots; ++s)
                if (!set.rosters.teams[t][s].isEmpty()) names.push_back(set.rosters.teams[t][s].name);
        }
    return names;
}

void printOutcome(const CCliContext& context, const CTradeRequest& request, const CRecordingPrompt& prompt,
                  bool carriedOut, const CRosterWorkingSet& set) {
    const std::string message = !prompt.asked.empty() ? prompt.asked.front()
                                : !prompt.shown.empty() ? prompt.shown.front()
                                                        : "";
    // Being asked at all is the sign of acceptance, whatever the answer was; a refused trade only
    // shows a message. So a trade can be accepted and still not carried out.
    const bool accepted = !prompt.asked.empty();
    if (context.json) {
        CJson value = {{"message", message}, {"accepted", accepted}, {"carriedOut", carriedOut}};
        if (carriedOut) {
            value[request.teamA] = rosterJson(set, request.teamA);
            value[request.teamB] = rosterJson(set, request.teamB);
            value["freeAgents"] = set.freeAgentCount;
        }
        printJson(context, value);
        return;
    }
    std::ostream& out = *context.out;
    if (!message.empty()) out << message << "\n";
    if (carriedOut)
        out << "Trade carried out and saved.\n";
    else if (accepted)
        out << "Not carried out: --yes carries an accepted trade out.\n";
    else if (message.empty())
        out << "Nothing happens: the same team is on both sides.\n";
}

void runTrade(const CCliContext& context, const CTradeRequest& request) {
    CEditorSession session(context);
    CTradeModel trade = session.editor.openTrading();
    // The switches come before the offer is checked, because tradeProblem and attemptTrade both
    // work on the trade model that the switches change.
    applyControlSwitches(trade, request.controls, context);
    const CTradeOffer offer{request.teamA, request.teamB, request.give, request.get};
    if (auto refusal = tradeProblem(trade, offer, context.leagueName)) throw CCliError(*refusal);
    CRecordingPrompt prompt(request.confirmed);
    const CTradeAttempt outcome = attemptTrade(session.doc, session.editor, trade, prompt);
    // A refused save is thrown before printOutcome, so the text "carried out and saved" cannot
    // appear for it.
    if (outcome.saveRefusal) throw CCliError(*outcome.saveRefusal);
    printOutcome(context, request, prompt, outcome.carriedOut, trade.workingSet());
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    // The options write into this object during parsing, long after this function has returned;
    // the callbacks' copies of the pointer keep it alive until then.
    auto request = std::make_shared<CTradeRequest>();
    CLI::App* command =
        root.add_subcommand("trade", "Attempt a trade as the trade screen does; --yes carries an accepted one out");
    command->add_option("TEAM_A", request->teamA, "The first team")->required();
    command->add_option("TEAM_B", request->teamB, "The second team")->required();
    command->add_option_function<std::string>(
        "--give", [request](const std::string& names) { request->give = splitNames(names); },
        "Players TEAM_A offers, separated by commas (at most 4)");
    command->add_option_function<std::string>(
        "--get", [request](const std::string& names) { request->get = splitNames(names); },
        "Players TEAM_B offers, separated by commas (at most 4)");
    addControlOption(command, request->controls);
    command->add_flag("--yes", request->confirmed, "Answer OK when the trade is accepted: carry it out and save");
    command->footer("A computer-controlled team decides by the strength of its best twelve; between two\n"
                    "user-controlled teams the trade needs only --yes. Prints the screen's message.");
    command->callback([&context, request] { runTrade(context, *request); });
    context.markWriting(command);
});

}  // namespace

}  // namespace brellion::cli
