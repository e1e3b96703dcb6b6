// One complete game, from the two teams as read from the files to the final
// buzzer, with and without the play-by-play texts: setup of rates and rotations, the tip,
// every possession, substitutions and the end of the game.
#include "engine/GameSetup.h"
#include "engine/HeadlessGame.h"
#include "roster/DemoLeague.h"
#include "BenchFolder.h"

#include <benchmark/benchmark.h>

namespace {

using namespace brellion;

// The demo league's Celtics and Lakers, read from the files once; every game
// places them again from what was read, so the files are not timed.
struct CBenchTeams {
    CBenchFolder folder;
    CHeadlessGame game;
    CGameTeamsData teams;
    CGameStatistics statistics;

    CBenchTeams() {
        writeDemoLeague(folder.path());
        CGameContext& doc = game.context;
        doc.dataFolder = folder.path();
        doc.leagueName = "demo";
        doc.visitorName = "Celtics";
        doc.homeName = "Lakers";
        doc.computerVisitor = doc.computerSubsVisitor = 1;
        doc.computerHome = doc.computerSubsHome = 1;
        doc.computeLeagueAverages();
        teams = readGameTeams(doc.dataFolder, doc.leagueName, doc.visitorName, doc.homeName);
        placeGameTeams(doc.game, teams, doc.averages, doc.tuning, doc.placedTeams);
        doc.loadGameStatistics();
        statistics = doc.simList;
    }

    CGameSetup setup(bool commentary) const {
        CGameSetup placed = CGameSetup::placed([this](CGameContext& doc) {
            placeGameTeams(doc.game, teams, doc.averages, doc.tuning, doc.placedTeams);
            applyGameStatistics(doc.game, statistics);
            doc.dressGameTeams();
        });
        placed.commentary = commentary;
        return placed;
    }
};

// state.range(0): 1 with the play-by-play text, 0 without (the same results).
void BM_CompleteGame(benchmark::State& state) {
    CBenchTeams bench;
    CGameController& controller = bench.game.controller;
    const CGameSetup setup = bench.setup(state.range(0) == 1);
    std::uint32_t seed = 1;
    std::size_t possessions = 0;
    const CGameObserver countStep = [&possessions](const CGameController&) { ++possessions; };
    for (auto _ : state) {
        if (!controller.setUpGame(setup, seed++)) state.SkipWithError("The demo teams did not start.");
        benchmark::DoNotOptimize(controller.playToEnd(countStep));
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
    state.counters["steps/game"] =
        benchmark::Counter(static_cast<double>(possessions) / static_cast<double>(state.iterations()));
}

BENCHMARK(BM_CompleteGame)->Arg(1)->Arg(0)->ArgName("text")->Unit(benchmark::kMicrosecond);

// The same games, always 200 of them, so that bench/count_instructions.sh
// divides the instructions counted by a number that no timing decided.
void BM_CountedGames(benchmark::State& state) { BM_CompleteGame(state); }

BENCHMARK(BM_CountedGames)->Arg(1)->Arg(0)->ArgName("text")->Iterations(200)->Unit(benchmark::kMicrosecond);

// The setup alone: rates, dressing, depth charts, rotations and the starters.
void BM_GameSetup(benchmark::State& state) {
    CBenchTeams bench;
    const CGameSetup setup = bench.setup(true);
    std::uint32_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(bench.game.controller.setUpGame(setup, seed++));
}

BENCHMARK(BM_GameSetup)->Unit(benchmark::kMicrosecond);

}  // namespace
