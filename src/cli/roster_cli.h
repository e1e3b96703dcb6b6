#pragma once

#include "cli/cli_command.h"
#include "data/Prompt.h"
#include "document/KovDoc.h"
#include "roster/EditPlayersModel.h"
#include "roster/TradeModel.h"

#include <string>
#include <vector>

// What the roster commands share: the player editor opened on the league as the
// Edit/Trade command opens it, saved as its OK saves, and the trade screen on it.
namespace brellion::cli {

// The player editor opened on the league as Edit/Trade opens it (a missing roster
// or statistics file is created); refuses (CCliError) a league without its league file.
class CEditorSession {
public:
    explicit CEditorSession(const CCliContext& context);

    CKovDoc doc;
    CEditPlayersModel editor;

    // The editor's OK, confirmed; its refusal is thrown.
    void save();
};

// --control TEAM=Play|Simulate: who runs the team while the command runs.
void applyControlSwitches(CTradeModel& trade, const std::vector<std::string>& switches, const CCliContext& context);

void addControlOption(CLI::App* command, std::vector<std::string>& switches);

// The sign (signing) or release command: the trade screen's button for one team
// and one player, then saved.
void addPoolCommand(CLI::App& root, CCliContext& context, bool signing);

}  // namespace brellion::cli
