/*
 * Times the making of an 82-game schedule for a league of 32 teams built in memory, so no file is
 * read or written.
 */
#include "season/ScheduleMaker.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 32 teams, eight in each division: the largest league there is.
brellion::CLeagueDef fullLeague() {
    brellion::CLeagueDef def;
    def.conferenceName = {"Eastern", "Western"};
    def.divisionName = {"Atlantic", "Central", "Midwest", "Pacific"};
    for (int t = 0; t < 32; ++t) {
        def.teams[t].name = "Team " + std::to_string(t + 1);
        // Integer division fills the groups in order: t = 17 is "Team 18", in division 17 / 8 = 2
        // (Midwest) and conference 17 / 16 = 1 (Western).
        def.teams[t].division = def.divisionName[t / 8];
        def.teams[t].conference = def.conferenceName[t / 16];
    }
    def.teamCount = 32;
    return def;
}

void BM_ScheduleMaker32Teams82Games(benchmark::State& state) {
    const brellion::CLeagueDef league = fullLeague();
    std::uint32_t seed = 1;
    for (auto _ : state) {
        // The seed changes with each iteration, so the time is an average over many schedules
        // rather than that of one lucky or unlucky seed.
        brellion::CMadeSchedule made = brellion::makeSchedule(league, {82, 0, seed++});
        benchmark::DoNotOptimize(made.gameCount);
    }
}
BENCHMARK(BM_ScheduleMaker32Teams82Games)->Unit(benchmark::kMillisecond);

}  // namespace
