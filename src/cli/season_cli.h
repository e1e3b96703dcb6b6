#pragma once

#include "cli/cli_command.h"
#include "data/BoxLine.h"
#include "data/Prompt.h"

#include <istream>
#include <ostream>
#include <string>

namespace brellion {
class CGameLogModel;
}

// What the season commands share: questions asked on the terminal, months named.
namespace brellion::cli {

// The season month of that name ("Oct".."Sep", any case): its index into
// kMonthNames. Refused (CCliError) for anything else.
int monthIndex(const std::string& name);

// A box line as the play and boxscore commands print it in JSON.
CJson boxLineJson(const std::string& name, int slot, const CBoxLine& line);

bool isLeagueTeam(const CCliContext& context, const std::string& name);

// The game log `gamelog` and `export gamelog` show: a team's when `name` is a
// team of the league, else the player's. Refused when no archived game has it.
CGameLogModel archivedGameLog(const CCliContext& context, const std::string& name);

// Questions go to `out` (stderr, so that stdout stays clean for scripts); a line
// starting with y or Y answers yes, anything else or no input at all answers no.
class CTerminalPrompt : public CPrompt {
public:
    CTerminalPrompt(std::istream& in, std::ostream& out) : in(in), out(out) {}

    void message(const std::string& text) override { out << text << "\n"; }
    bool askYesNo(const std::string& text) override { return ask(text + " [y/N] "); }
    bool askOkCancel(const std::string& text) override { return ask(text + " [y/N] "); }

private:
    std::istream& in;
    std::ostream& out;

    bool ask(const std::string& question) {
        out << question << std::flush;
        std::string answer;
        if (!std::getline(in, answer)) {
            out << "\n";
            return false;
        }
        return !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
    }
};

}  // namespace brellion::cli
