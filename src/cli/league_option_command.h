#pragma once

#include "cli/cli_command.h"
#include "data/league_option.h"

#include <functional>
#include <ostream>

// The `on|off|show` commands of a league's options kept in files of our own
// (calibration, as-played): on and off set it in a transaction, show prints
// it with what the option's own details add.
namespace brellion::cli {

struct CLeagueOptionCommand {
    const char* name;         // the command: "calibration"
    const char* description;  // for --help
    const char* title;        // "Calibration to league averages"
    const char* jsonKey;      // "calibration"
    CLeagueOptionReader read;
    CLeagueOptionWriter write;
    // show's lines after the option's own, and the JSON's keys after its own.
    std::function<void(const CCliContext&, std::ostream&)> showText;
    std::function<void(const CCliContext&, CJson&)> showJson;
};

void addLeagueOptionCommand(CLI::App& root, CCliContext& context, const CLeagueOptionCommand& option);

}  // namespace brellion::cli
