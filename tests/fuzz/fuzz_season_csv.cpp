#include "roster/SeasonImport.h"
#include "roster/season_csv.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any bytes as a season's player totals: the rows read and the league made of
// them, or a clear error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brellion;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        parseSeasonCsv(text, "fuzz.csv");
        CImportOptions options;
        options.games = 4;  // a short schedule keeps the run fast
        importSummaryLines(importSeason(text, "fuzz.csv", options));
    } catch (const CImportError&) {
    }
    return 0;
}
