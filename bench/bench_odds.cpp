// Playoff odds: one run is the whole demo season from opening day and its
// playoffs, played in memory without commentary; 1,000 runs make the odds.
#include "reports/PlayoffOdds.h"
#include "roster/DemoLeague.h"
#include "BenchFolder.h"

#include <benchmark/benchmark.h>

namespace {

using namespace brellion;

void BM_OddsRuns(benchmark::State& state) {
    CBenchFolder folder;
    writeDemoLeague(folder.path());
    COddsOptions options;
    options.runs = static_cast<int>(state.range(0));
    options.threads = 1;
    options.seed = 42;
    for (auto _ : state) {
        const CPlayoffOdds odds = computePlayoffOdds(folder.path(), "demo", options);
        benchmark::DoNotOptimize(odds.runs);
    }
    state.counters["runs/s"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                  benchmark::Counter::kIsRate);
}

BENCHMARK(BM_OddsRuns)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
