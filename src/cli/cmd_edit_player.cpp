/*
 * Drives the player editor's model as a user would: select the team and slot, press Clear, fill in
 * fields, press Calculate, save. Numbers stay text until the editor judges them. A bad team, slot
 * or field is refused before the save, so it never reaches the roster file. What is printed is
 * read back from that file, not taken from the editor.
 */
#include "cli/roster_cli.h"
#include "data/RosterFile.h"

#include <map>
#include <memory>
#include <optional>
#include <ostream>

// brellion-cli edit-player: one player of the editor changed as its fields,
// Clear and Calculate would change him, then saved as its OK saves.
namespace brellion::cli {

namespace {

constexpr const char* kFreeAgentsArgument = "free-agents";
// In the order of the editor's depth lists: the index here is the list number given to
// selectDepth.
const char* const kDepthKeys[kDepthLists] = {"depth-pg", "depth-sg", "depth-sf", "depth-pf", "depth-c"};

struct CEditRequest {
    std::string team;
    int slot = 0;
    // An option that is not given stays without a value and leaves its field as the editor had it.
    std::optional<std::string> name;
    std::optional<std::string> position;
    std::map<std::string, std::string> numbers;  // by field key
    std::array<std::optional<std::string>, kDepthLists> depth;
    std::optional<std::string> active;
    bool calculate = false;
    bool clear = false;
};

void selectPlayer(CEditPlayersModel& editor, const CEditRequest& request, const CCliContext& context) {
    const bool freeAgents = request.team == kFreeAgentsArgument;
    const int row = editor.teamRowOf(freeAgents ? kFreeAgentsText : request.team);
    // The editor's own label for the pool is refused as a team name, so only free-agents reaches
    // it.
    if (row < 0 || (!freeAgents && request.team == kFreeAgentsText))
        throw CCliError("No team named \"" + request.team + "\" in the league " + context.leagueName);
    const int slots = freeAgents ? kFreeAgentSlots : 14;
    if (request.slot < 1 || request.slot > slots)
        throw CCliError("SLOT must be 1 to " + std::to_string(slots) + (freeAgents ? " for the free agents" : " for a team"));
    // The editor opens with a player already shown, and leaving him can be refused; the first
    // recorded message then says why. Slots count from 1 on the command line but from 0 in
    // selectSlot: SLOT 3 is passed as 2.
    CRecordingPrompt prompt(true);
    if (!editor.selectTeam(row, prompt) || !editor.selectSlot(request.slot - 1, prompt))
        throw CCliError("The player shown first cannot be left: " + prompt.shown.front());
}

int listIndex(const std::vector<std::string>& items, const std::string& text) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    return -1;
}

// The text must be exactly one of the listed digits, so "05" and "3x" are refused. The index is
// the value because the list starts at "0".
int depthValue(const std::string& key, const std::string& text) {
    static const std::vector<std::string> digits = {"0", "1", "2", "3", "4", "5"};
    const int value = listIndex(digits, text);
    if (value < 0) throw CCliError("--" + key + ": Please enter an integer between 0 and 5.");
    return value;
}

// The fields as the user would type them; the editor's checks decide.
void fillFields(CEditPlayersModel& editor, const CEditRequest& request) {
    if (request.name) editor.setFieldText(kNameFieldId, *request.name);
    if (request.position) {
        // The editor's list holds C with a leading space, so a typed C is changed before the exact
        // match.
        const std::string position = *request.position == "C" ? " C" : *request.position;
        const int index = listIndex(CEditPlayersModel::positions(), position);
        if (index < 0) throw CCliError("--position must be one of PG, SG, SF, PF, C");
        editor.selectPosition(index);
    }
    // Fields are set in the editor's order, not the map's; those not given keep their text.
    for (const CEditField& field : editFields())
        if (auto found = request.numbers.find(field.key); found != request.numbers.end())
            editor.setFieldText(field.id, found->second);
    for (int list = 0; list < kDepthLists; ++list)
        if (request.depth[list]) editor.selectDepth(list, depthValue(kDepthKeys[list], *request.depth[list]));
    if (request.active) {
        if (*request.active != "0" && *request.active != "1") throw CCliError("--active takes 0 or 1");
        editor.setActive(*request.active == "1");
    }
    // The problem carries a field id, which the loop turns into the option's name. "name" stays
    // when no number field has that id.
    if (auto problem = editor.fieldProblem()) {
        std::string key = "name";
        for (const CEditField& field : editFields())
            if (field.id == problem->id) key = field.key;
        throw CCliError("--" + key + ": " + problem->message);
    }
}

// teamNumber 0 means the free agents. Slots are indexed from 1 here, so request.slot is used
// unchanged.
CPlayer savedPlayer(const CCliContext& context, const CEditRequest& request, int teamNumber) {
    const CRosterData saved = readAllTeams(context.files().roster(), ERosterHalf::A, false);
    return teamNumber ? saved.teams[teamNumber][request.slot] : saved.freeAgents[request.slot];
}

void printPlayer(const CCliContext& context, const std::string& team, const CPlayer& p) {
    if (context.json) {
        CJson value = {{"team", team}, {"slot", p.slot}, {"name", p.name}, {"position", p.position}};
        // field.field is a pointer to a member of CPlayer, so the list of fields drives both
        // outputs: a field added to it is printed without a change here.
        for (const CEditField& field : editFields()) value[field.key] = p.*field.field;
        value["depth"] = {p.depthPG, p.depthSG, p.depthSF, p.depthPF, p.depthC};
        value["active"] = p.active;
        value["teammateSupport"] = p.teammateSupport;
        printJson(context, value);
        return;
    }
    std::ostream& out = *context.out;
    out << "Saved " << team << " slot " << p.slot << ": " << (p.name.empty() ? "(empty)" : p.name) << " "
        << p.position << "\n";
    for (const CEditField& field : editFields()) out << " " << field.key << " " << p.*field.field;
    // The depths accepted are 0 to 5, so they print as one run of digits: 1, 0, 0, 2, 0 comes out
    // as 10020.
    out << "\n depth " << p.depthPG << p.depthSG << p.depthSF << p.depthPF << p.depthC << " active " << p.active
        << " support " << p.teammateSupport << "\n";
}

void runEditPlayer(const CCliContext& context, const CEditRequest& request) {
    CEditorSession session(context);
    CEditPlayersModel& editor = session.editor;
    selectPlayer(editor, request, context);
    const std::string team = editor.teamText();
    // Stays 0 for the free agents, for whom the loop never starts; a team's number is found by its
    // name.
    int teamNumber = 0;
    for (int t = 1; t <= kMaxTeams && !editor.freeAgentsShown(); ++t)
        if (editor.workingSet().rosters.teamNames[t] == team) teamNumber = t;
    // Clear has to precede the fields, or it would wipe what was just given; Calculate follows
    // them so that it works from the new statistics.
    if (request.clear) editor.pressClear();
    fillFields(editor, request);
    if (request.calculate) {
        CRecordingPrompt prompt(true);
        editor.pressCalculate(prompt);
    }
    session.save();
    printPlayer(context, team, savedPlayer(context, request, teamNumber));
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto request = std::make_shared<CEditRequest>();
    CLI::App* command = root.add_subcommand(
        "edit-player", "Create or edit one player as the player editor does, then save as its OK does");
    command->add_option("TEAM", request->team, "Team name, or free-agents for the pool")->required();
    command->add_option("SLOT", request->slot, "Slot: 1 to 14 for a team, 1 to 96 for the free agents")->required();
    command->add_option("--name", request->name, "Name (at most 16 characters; empty clears the slot's name)");
    command->add_option("--position", request->position, "PG, SG, SF, PF or C");
    for (const CEditField& field : editFields()) {
        const std::string description = std::string(field.label) + " (" + std::to_string(field.minimum) + " to " +
                                        std::to_string(field.maximum) + ")";
        // The text is stored unparsed, and only options given reach the map. The key is copied
        // into the lambda because that runs later, during parsing, when the loop variable is gone.
        command->add_option_function<std::string>(
            std::string("--") + field.key, [request, key = std::string(field.key)](const std::string& text) {
                request->numbers[key] = text;
            },
            description);
    }
    for (int list = 0; list < kDepthLists; ++list)
        command->add_option(std::string("--") + kDepthKeys[list], request->depth[list],
                            "Depth chart: 0 none, 1 to 4 1st to 4th, 5 ok");
    command->add_option("--active", request->active, "1: dresses for games, 0: does not");
    command->add_flag("--calculate", request->calculate, "Calculate the eight ratings from the statistics");
    command->add_flag("--clear", request->clear, "Clear the slot first (as the Clear button)");
    command->footer("Clear comes first, then the given fields, then Calculate; the fields are checked in the\n"
                    "editor's order with its ranges. Saving updates teammate support where minutes changed,\n"
                    "writes both halves of the roster file and re-keys the statistics file.");
    command->callback([&context, request] { runEditPlayer(context, *request); });
    // Puts the whole run, from opening the editor to reading the player back, under the writer's
    // lock.
    context.markWriting(command);
});

}  // namespace

}  // namespace brellion::cli
