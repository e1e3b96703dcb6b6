#include "roster/DemoLeague.h"
#include "BenchFolder.h"

#include <benchmark/benchmark.h>

namespace {

// The whole demo league: rosters with ratings and support, league file,
// 82-game schedule and a blank statistics file.
void BM_WriteDemoLeague(benchmark::State& state) {
    CBenchFolder folder;
    for (auto _ : state) brellion::writeDemoLeague(folder.path());
}
BENCHMARK(BM_WriteDemoLeague)->Unit(benchmark::kMillisecond);

}  // namespace
