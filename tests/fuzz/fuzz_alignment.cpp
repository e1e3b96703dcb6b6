#include "fixtures/SeasonCsv.h"
#include "roster/SeasonImport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Any bytes as the alignment file of an import: a small season of eight teams
// made into a league with the names, divisions, controls and playoffs the file
// gives, or a clear error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brellion;
    static const std::string season = [] {
        std::vector<test::CCsvPlayer> players;
        for (const char* team : {"BOS", "NYK", "MIA", "ORL", "LAL", "UTA", "PHX", "SAC"})
            for (const test::CCsvPlayer& player : test::teamOf(team, 6)) players.push_back(player);
        return test::nbaComFile(players);
    }();
    CImportOptions options;
    options.games = 4;  // a short schedule keeps the run fast
    options.alignmentText.assign(reinterpret_cast<const char*>(data), size);
    options.alignmentName = "fuzz.json";
    try {
        importSummaryLines(importSeason(season, "fuzz.csv", options));
    } catch (const CImportError&) {
    }
    return 0;
}
