/*
 * Times turning a CSV text of player totals into a league and writing that league to a temporary
 * folder; without the CSV the benchmark is skipped with an error.
 */
#include "BenchFolder.h"
#include "data/file_io.h"
#include "roster/SeasonImport.h"

#include <benchmark/benchmark.h>

namespace {

const std::string kSeasonFile = std::string(BRELLION_SOURCE_DIR) + "/../shared/data/player_totals_2023-24.csv";

// The 2023-24 NBA.com totals (572 players) made into a league and written, as
// `import-season` does.
void BM_ImportSeason2023(benchmark::State& state) {
    if (!brellion::fileExists(kSeasonFile)) {
        state.SkipWithError(("no " + kSeasonFile).c_str());
        return;
    }
    // The CSV is read outside the loop, so only parsing, league making and writing are timed.
    // Every iteration writes to the same folder and league name.
    const std::string text = brellion::readAll(kSeasonFile);
    CBenchFolder folder;
    for (auto _ : state) {
        const brellion::CSeasonImport imported = brellion::importSeason(text, kSeasonFile, {});
        brellion::writeImportedLeague(folder.path(), "nba2024", imported);
        benchmark::DoNotOptimize(imported.teamPlayers);
    }
}
BENCHMARK(BM_ImportSeason2023)->Unit(benchmark::kMillisecond);

}  // namespace
