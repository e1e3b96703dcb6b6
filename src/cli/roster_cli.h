#pragma once

#include "cli/cli_command.h"
#include "data/Prompt.h"
#include "roster/EditPlayersModel.h"
#include "roster/TradeModel.h"

#include <string>
#include <vector>

// What the roster commands share: the player editor opened on the league as the
// Edit/Trade command opens it, saved as its OK saves, and the trade screen on it.
namespace brellion::cli {

// Keeps what the screens would show and answers every question alike.
class CRecordingPrompt : public CPrompt {
public:
    explicit CRecordingPrompt(bool answer) : answer(answer) {}
    void message(const std::string& text) override { shown.push_back(text); }
    bool askYesNo(const std::string& text) override { return ask(text); }
    bool askOkCancel(const std::string& text) override { return ask(text); }

    std::vector<std::string> shown;
    std::vector<std::string> asked;

private:
    bool ask(const std::string& text) {
        asked.push_back(text);
        return answer;
    }
    bool answer;
};

// Refuses (CCliError) a league without its league or roster file.
CEditPlayersModel openPlayerEditor(const CCliContext& context);

// The editor's OK, confirmed.
void savePlayerEditor(CEditPlayersModel& editor);

// The trade screen's row of a league team; refuses an unknown name.
int tradeTeamRow(const CTradeModel& trade, const std::string& name, const CCliContext& context);

// --control TEAM=Play|Simulate, as clicks on the team's control line.
void applyControlSwitches(CTradeModel& trade, const std::vector<std::string>& switches, const CCliContext& context);

void addControlOption(CLI::App* command, std::vector<std::string>& switches);

// The sign (signing) or release command: the trade screen's button for one team
// and one player, then saved.
void addPoolCommand(CLI::App& root, CCliContext& context, bool signing);

}  // namespace brellion::cli
