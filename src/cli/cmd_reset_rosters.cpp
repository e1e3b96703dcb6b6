/*
 * Puts a league's rosters back to the original data through an editor session. The reset is
 * pressed on the session's editor with either the terminal or an automatic yes as the answer, and
 * resetDone() then decides both whether the session is saved and what is reported.
 */
#include "cli/roster_cli.h"
#include "cli/season_cli.h"

#include <iostream>
#include <memory>

// brellion-cli reset-rosters: the player editor's Reset Rosters and then OK: the
// original data (half B of the roster file) becomes the current rosters.
namespace brellion::cli {

namespace {

void runResetRosters(const CCliContext& context, bool confirmed) {
    CEditorSession session(context);
    // A reference into the session, so the reset made here is what session.save() works on.
    CEditPlayersModel& editor = session.editor;
    CTerminalPrompt terminal(std::cin, *context.err);
    CSilentPrompt yes(true);
    editor.pressResetRosters(confirmed ? static_cast<CPrompt&>(yes) : terminal);
    // After a declined question nothing is saved, and the output says reset false or "Nothing
    // changed."
    if (editor.resetDone()) session.save();
    if (context.json) {
        printJson(context, CJson{{"league", context.leagueName}, {"reset", editor.resetDone()}});
        return;
    }
    if (editor.resetDone())
        *context.out << "The rosters of the league " << context.leagueName << " are back to the original data.\n";
    else
        *context.out << "Nothing changed.\n";
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto confirmed = std::make_shared<bool>(false);
    CLI::App* command = root.add_subcommand(
        "reset-rosters", "Put the rosters and free agents back to the original data, then save");
    command->add_flag("--yes", *confirmed, "Do not ask for confirmation");
    command->callback([&context, confirmed] { runResetRosters(context, *confirmed); });
    context.markWriting(command);
});

}  // namespace

}  // namespace brellion::cli
