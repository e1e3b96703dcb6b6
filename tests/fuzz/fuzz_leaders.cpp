#include "data/LeagueAverages.h"
#include "FuzzSupport.h"
#include "reports/LeadersModel.h"
#include "data/StatisticsFile.h"
#include "roster/DemoLeague.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brellion::fuzz::useSparseImages(".sta");
    return 0;
}

namespace {

using namespace brellion;

// The records of one half as decodeAllStatistics reads them, read again only
// where the image differs from the base or the last image did: a record reads
// from its own bytes alone, and 1,024 records a run would take most of it.
void readChangedRecords(std::string_view image, EStatHalf half, std::vector<CSimPlayer>& records,
                        std::vector<bool>& differed) {
    differed.resize(records.size());
    for (int t = 0; t < kMaxTeams; ++t)
        for (int r = 1; r <= kStatTeamRecords; ++r) {
            const std::size_t index = static_cast<std::size_t>(t * kStatTeamRecords + r - 1);
            const std::size_t offset = statRecordOffset(half, t, r);
            const bool differs = !fuzz::unchangedFromBase(image, offset, kStatRecordSize);
            if (differs || differed[index]) records[index] = readStatRecord(image, offset);
            differed[index] = differs;
        }
}

}  // namespace

// A whole statistics file (or a sparse one, see useSparseImages) beside the demo league's other files: a list of the
// League Leaders dialog.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The demo league's files, read once; each input's records take the place of the last.
    static CLeadersFiles files = readLeadersFiles(fuzz::demoFolder(), kDemoLeagueName);
    static const CLeagueAverages averages = leagueAveragesFromTotals(fuzz::demoFolder() + kDemoLeagueName + ".dta");
    const std::string_view image = fuzz::imageOf({reinterpret_cast<const char*>(data), size});
    static std::vector<bool> seasonDiffered, playoffDiffered;
    readChangedRecords(image, EStatHalf::Season, files.seasonRecords, seasonDiffered);
    readChangedRecords(image, EStatHalf::Playoff, files.playoffRecords, playoffDiffered);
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
    // One model for the run, opened again on each input: a new one would
    // allocate its entries afresh, and ASan maps and clears them every time.
    static std::optional<CLeadersModel> model;
    if (model)
        model->open(settings, files);
    else
        model.emplace(settings, files);
    model->selectCategory(static_cast<int>(choice / 9 % kLeaderCategoryCount));
    model->clickPosition(static_cast<EPositionFilter>(choice / 9 / kLeaderCategoryCount % 6));
    return 0;
}
