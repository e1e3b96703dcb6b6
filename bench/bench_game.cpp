// One complete game, from the two teams as read from the files to the final
// buzzer, with and without the play-by-play texts: setup of rates and rotations, the tip,
// every possession, substitutions and the end of the game.
#include "engine/ExhibitionRunner.h"
#include "engine/GameSetup.h"
#include "roster/DemoLeague.h"
#include "BenchFolder.h"

#include <benchmark/benchmark.h>

namespace {

using namespace brellion;

// state.range(0): 1 with the play-by-play text, 0 without (the same results).
void BM_CompleteGame(benchmark::State& state) {
    CBenchFolder folder;
    writeDemoLeague(folder.path());
    CExhibitionRunner runner(folder.path(), "demo");
    CGameContext& doc = runner.context;
    CGameController& controller = runner.controller;
    doc.visitorName = "Celtics";
    doc.homeName = "Lakers";
    doc.computerVisitor = doc.computerSubsVisitor = true;
    doc.computerHome = doc.computerSubsHome = true;
    doc.computeLeagueAverages();
    const CGameTeamsData teams = readGameTeams(doc.dataFolder, doc.leagueName, doc.visitorName, doc.homeName);
    placeGameTeams(doc.game, teams, doc.averages, doc.tuning, doc.placedTeams);
    doc.loadGameStatistics();
    const CGameStatistics statistics = doc.simList;

    controller.screen.commentary = state.range(0) == 1;
    std::uint32_t seed = 1;
    controller.seedSource = [&seed] { return seed++; };
    std::size_t possessions = 0;
    for (auto _ : state) {
        controller.exitGame();
        placeGameTeams(doc.game, teams, doc.averages, doc.tuning, doc.placedTeams);
        applyGameStatistics(doc.game, statistics);
        doc.dressGameTeams();
        if (!controller.beginGame()) state.SkipWithError("The demo teams did not start.");
        controller.screen.newGamePending = false;
        while (!controller.screen.gameOver) {
            controller.playStep();
            ++possessions;
        }
        benchmark::DoNotOptimize(controller.screen.score);
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
    state.counters["steps/game"] =
        benchmark::Counter(static_cast<double>(possessions) / static_cast<double>(state.iterations()));
}

BENCHMARK(BM_CompleteGame)->Arg(1)->Arg(0)->ArgName("text")->Unit(benchmark::kMicrosecond);

// The setup alone: rates, dressing, depth charts, rotations and the starters.
void BM_GameSetup(benchmark::State& state) {
    CBenchFolder folder;
    writeDemoLeague(folder.path());
    CExhibitionRunner runner(folder.path(), "demo");
    CGameContext& doc = runner.context;
    doc.visitorName = "Celtics";
    doc.homeName = "Lakers";
    doc.computeLeagueAverages();
    const CGameTeamsData teams = readGameTeams(doc.dataFolder, doc.leagueName, doc.visitorName, doc.homeName);
    placeGameTeams(doc.game, teams, doc.averages, doc.tuning, doc.placedTeams);
    doc.loadGameStatistics();
    const CGameStatistics statistics = doc.simList;
    for (auto _ : state) {
        runner.controller.exitGame();
        placeGameTeams(doc.game, teams, doc.averages, doc.tuning, doc.placedTeams);
        applyGameStatistics(doc.game, statistics);
        doc.dressGameTeams();
        benchmark::DoNotOptimize(runner.controller.beginGame());
    }
}

BENCHMARK(BM_GameSetup)->Unit(benchmark::kMicrosecond);

}  // namespace
