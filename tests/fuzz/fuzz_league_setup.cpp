#include "season/LeagueSetupInput.h"
#include "season/LeagueSetupModel.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// Any bytes as the JSON file of `league-setup`: a league whose every team sits
// in one of its four divisions, with names the league files can hold, or a
// clear error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brellion;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const CLeagueSetupInput input = readLeagueSetupInput(text, "fuzz.json", "demo");
        if (input.teams.size() > static_cast<std::size_t>(kMaxTeams) ||
            input.league.size() > static_cast<std::size_t>(kMaxGroupNameLength))
            std::abort();
        for (const CSetupTeam& team : input.teams)
            if (team.division < 0 || team.division > 3 || team.name.empty() ||
                team.name.size() > static_cast<std::size_t>(kMaxGroupNameLength))
                std::abort();
    } catch (const CLeagueSetupInputError&) {
    }
    return 0;
}
