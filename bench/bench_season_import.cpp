#include "BenchFolder.h"
#include "data/file_io.h"
#include "roster/SeasonImport.h"

#include <benchmark/benchmark.h>

namespace {

// A season's totals made into a league and written, as `import-season` does.
void importSeasonFile(benchmark::State& state, const char* fileName) {
    const std::string path = std::string(BRELLION_SOURCE_DIR) + "/../shared/data/" + fileName;
    if (!brellion::fileExists(path)) {
        state.SkipWithError(("no " + path).c_str());
        return;
    }
    const std::string text = brellion::readAll(path);
    CBenchFolder folder;
    for (auto _ : state) {
        const brellion::CSeasonImport imported = brellion::importSeason(text, path, {});
        brellion::writeImportedLeague(folder.path(), "season", imported);
        benchmark::DoNotOptimize(imported.teamPlayers);
    }
}

// The 2023-24 NBA.com totals (572 players).
void BM_ImportSeason2023(benchmark::State& state) { importSeasonFile(state, "player_totals_2023-24.csv"); }
BENCHMARK(BM_ImportSeason2023)->Unit(benchmark::kMillisecond);

// The 2018-19 Basketball-Reference totals (708 rows, traded players' team rows among them).
void BM_ImportSeason2018(benchmark::State& state) { importSeasonFile(state, "player_totals_2018-19_bbref.csv"); }
BENCHMARK(BM_ImportSeason2018)->Unit(benchmark::kMillisecond);

// The 1974-75 Basketball-Reference totals, three columns of empty cells.
void BM_ImportSeason1974(benchmark::State& state) { importSeasonFile(state, "player_totals_1974-75_bbref.csv"); }
BENCHMARK(BM_ImportSeason1974)->Unit(benchmark::kMillisecond);

}  // namespace
