#pragma once

#include "data/ScheduleFile.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A league as a JSON file describes it for the Set Teams in League rules (the
// keys `league --json` prints), read and checked field by field before any of
// it reaches the dialog's model.
namespace brellion {

class CLeagueSetupInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CSetupTeam {
    std::string name;
    std::string control;  // "Play" or "Simulate"
    int division = 0;     // 0..3
};

struct CLeagueSetupInput {
    std::string league;
    std::string playoffFormat;
    std::array<std::string, kPlayoffRounds> roundSeries;
    std::array<std::string, 2> conferenceName;
    std::array<std::string, 4> divisionName;
    bool injuries = false;
    std::vector<CSetupTeam> teams;
};

// The league of the JSON text read from `fileName` (named in the messages);
// a text without "name" describes `defaultLeague`. Throws
// CLeagueSetupInputError naming the first field that is wrong.
CLeagueSetupInput readLeagueSetupInput(std::string_view text, const std::string& fileName,
                                       const std::string& defaultLeague);

}  // namespace brellion
