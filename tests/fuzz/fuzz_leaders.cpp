#include "data/LeagueAverages.h"
#include "FuzzSupport.h"
#include "reports/LeadersModel.h"
#include "data/StatisticsFile.h"
#include "roster/DemoLeague.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brellion::fuzz::useSparseImages(".sta");
    return 0;
}

// A whole statistics file (or a sparse one, see useSparseImages) beside the demo league's other files: a list of the
// League Leaders dialog.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brellion;
    // The demo league's files, read once; each input's records take the place of the last.
    static CLeadersFiles files = readLeadersFiles(fuzz::demoFolder(), kDemoLeagueName);
    static const CLeagueAverages averages = leagueAveragesFromTotals(fuzz::demoFolder() + kDemoLeagueName + ".dta");
    const std::string_view image = fuzz::imageOf({reinterpret_cast<const char*>(data), size});
    files.seasonRecords = decodeAllStatistics(image, EStatHalf::Season);
    files.playoffRecords = decodeAllStatistics(image, EStatHalf::Playoff);
    CLeadersSettings settings;
    settings.leagueName = kDemoLeagueName;
    settings.averages = averages;
    // Every list sorts all 1024 records: one source, mode, category and filter
    // per input, chosen by the input, keeps the run fast.
    const std::size_t choice = std::hash<std::string_view>{}(image);
    const ELeadersSource sources[] = {ELeadersSource::Simulated, ELeadersSource::Playoff, ELeadersSource::Actual};
    const ELeadersMode modes[] = {ELeadersMode::Players, ELeadersMode::TeamOffense, ELeadersMode::TeamDefense};
    settings.initialSource = sources[choice % 3];
    settings.initialMode = modes[choice / 3 % 3];
    CLeadersModel model(settings, files);
    model.selectCategory(static_cast<int>(choice / 9 % kLeaderCategoryCount));
    model.clickPosition(static_cast<EPositionFilter>(choice / 9 / kLeaderCategoryCount % 6));
    // Freed within the run that made them: libFuzzer runs an input again,
    // looking for a leak, whenever it allocated more than it freed.
    files.seasonRecords = {};
    files.playoffRecords = {};
    return 0;
}
