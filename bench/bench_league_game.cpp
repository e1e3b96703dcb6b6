// League play as a season runs it: the driver finds the next game of the demo
// league's schedule, the game is played, and its end rewrites the schedule and
// statistics files. When the season runs out it starts over (untimed).
#include "engine/GameContext.h"
#include "data/CalibrationFile.h"
#include "data/LeagueTransaction.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "engine/HeadlessGame.h"
#include "roster/DemoLeague.h"
#include "season/LeaguePlayDriver.h"
#include "BenchFolder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace brellion;

class CLeagueBench {
public:
    CBenchFolder folder;
    CHeadlessGame game;
    CGameContext& doc = game.context;
    CHeadlessGameUi& ui = game.ui;
    CLeaguePlayDriver driver;

    explicit CLeagueBench(bool calibrated = false) {
        writeDemoLeague(folder.path());
        if (calibrated) {
            CLeagueTransaction tx(folder.path(), kDemoLeagueName);
            writeCalibrationOption(tx, true);
            tx.commit();
        }
        doc.dataFolder = folder.path();
        doc.leagueName = kDemoLeagueName;
        doc.leagueDriver = &driver;
        driver.everyTeamSimulated = true;
        doc.playType = EPlayType::League;
    }

    bool seasonOver = false;
    std::uint32_t gamesPlayed = 0;

    // The same season again: no results, empty statistics.
    void restartSeason() {
        seasonOver = false;
        CScheduleGrid grid = readScheduleGrid(doc.dataFolder, doc.leagueName);
        grid.clearResults();
        writeScheduleGrid(doc.dataFolder, doc.leagueName, grid, true);
        replaceFile(doc.files().statistics(), std::string(kStatisticsFileSize, '\0'));
    }

    // From the game start to the records of its end, as auto-play runs it.
    bool playLeagueGame() {
        doc.autoPlay = true;
        doc.autoPlayLeague = true;
        if (!game.playGame(CGameSetup::nextLeagueGame(), gameSeed(42, gamesPlayed++)).recorded) return false;
        seasonOver = !nextGame(doc.schedule);
        return true;
    }
};

void playLeagueGames(benchmark::State& state, bool calibrated) {
    auto bench = std::make_unique<CLeagueBench>(calibrated);
    for (auto _ : state) {
        if (bench->seasonOver) {
            state.PauseTiming();
            bench->restartSeason();
            state.ResumeTiming();
        }
        if (!bench->playLeagueGame()) state.SkipWithError("No league game started.");
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_LeagueGame(benchmark::State& state) { playLeagueGames(state, false); }

BENCHMARK(BM_LeagueGame)->Unit(benchmark::kMillisecond);

// The same with the engine calibrated to the demo league's own averages.
void BM_CalibratedLeagueGame(benchmark::State& state) { playLeagueGames(state, true); }

BENCHMARK(BM_CalibratedLeagueGame)->Unit(benchmark::kMillisecond);

// The driver's part of a game start alone: the files read and the next game chosen.
void BM_FindLeagueGame(benchmark::State& state) {
    auto bench = std::make_unique<CLeagueBench>();
    CGridPosition cell;
    for (auto _ : state) {
        bench->doc.playType = EPlayType::League;
        benchmark::DoNotOptimize(bench->driver.findLeagueGame(bench->doc, bench->ui, cell));
    }
}

BENCHMARK(BM_FindLeagueGame)->Unit(benchmark::kMicrosecond);

}  // namespace
