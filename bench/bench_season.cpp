// A whole season of the demo league as a user runs it: the command-line
// program started as a process of its own, `season --to-end --playoffs`, its
// games written to disk in groups. Each run starts from a freshly made demo
// league (untimed); the time is the process's, from its start to its exit.
#include "BenchFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string cliCommand(const std::string& home, const std::string& arguments) {
    return std::string("'") + BRELLION_CLI_PATH + "' --home '" + home + "' " + arguments;
}

// The games the run played, from its summary ("1261 games played (...").
int runSeason(const std::string& home, const std::string& options) {
    FILE* run = ::popen(cliCommand(home, "--seed 42 season --to-end --playoffs " + options).c_str(), "r");
    if (!run) return 0;
    int games = 0;
    char line[256];
    while (std::fgets(line, sizeof line, run))
        if (std::sscanf(line, "%d games played", &games) == 1) break;
    while (std::fgets(line, sizeof line, run)) {
    }
    return ::pclose(run) == 0 ? games : 0;
}

void playSeasons(benchmark::State& state, const std::string& options) {
    long long games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CBenchFolder home;
        if (std::system((cliCommand(home.path(), "make-demo") + " > /dev/null").c_str()) != 0)
            state.SkipWithError("make-demo failed.");
        state.ResumeTiming();
        const int played = runSeason(home.path(), options);
        if (played == 0) state.SkipWithError("The season did not run.");
        games += played;
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}

// Flushed to disk in groups, as `season` runs by default.
void BM_Season(benchmark::State& state) { playSeasons(state, ""); }
BENCHMARK(BM_Season)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the flushes left to the system (`--no-sync`).
void BM_SeasonNoSync(benchmark::State& state) { playSeasons(state, "--no-sync"); }
BENCHMARK(BM_SeasonNoSync)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
