#pragma once

#include "cli/cli_command.h"
#include "data/Prompt.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// What the season commands share: questions asked on the terminal and lists of
// lines as JSON.
namespace brellion::cli {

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

inline std::string jsonLines(const std::vector<std::string>& lines) {
    std::string array = "[";
    for (std::size_t i = 0; i < lines.size(); ++i) array += (i ? "," : "") + jsonString(lines[i]);
    return array + "]";
}

}  // namespace brellion::cli
