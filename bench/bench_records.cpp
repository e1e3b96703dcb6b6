// The record book of the demo league's archive: one simulated season with its
// playoffs, and the same season archived ten times over as seasons 1 to 10,
// played on (their games' lines summed for the career leaders), or finished
// by New Season (its sums kept). Each run opens the archive and reads every
// list the records show.
#include "data/Archive.h"
#include "data/LeagueFiles.h"
#include "roster/DemoLeague.h"
#include "season/ArchiveRecords.h"
#include "season/SeasonRunner.h"
#include "BenchFolder.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <string>

namespace {

using namespace brellion;

class CArchivedSeasons {
public:
    CBenchFolder folder;
    std::string archive = CLeagueFiles(folder.path(), kDemoLeagueName).archive();

    CArchivedSeasons(int seasons, bool finished) {
        writeDemoLeague(folder.path());
        CSeasonRunner(folder.path(), kDemoLeagueName, 42).run(CSeasonPlan{.playoffs = true});
        sqlite3* db = nullptr;
        sqlite3_open(archive.c_str(), &db);
        for (int season = 2; season <= seasons; ++season) {
            const std::string shift = std::to_string((season - 1) * 1000000LL);
            const std::string sql =
                "INSERT INTO games SELECT id + " + shift + ", " + std::to_string(season) +
                ", kind, month, day, slot, visitor, home, visitor_score, home_score, periods, tie_decided,"
                " visitor_periods, home_periods, visitor_lines, home_lines, visitor_roster, home_roster, replay"
                " FROM games WHERE season = 1;"
                "INSERT INTO lines SELECT game + " + shift + ", " + std::to_string(season) +
                ", kind, side, slot, player, seconds, points, rebounds, assists, steals, blocks, threes FROM lines"
                " WHERE season = 1;";
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
        for (int season = 1; finished && season <= seasons; ++season) {
            CArchivedSeason kept;
            kept.season = season;
            applyArchiveOperations(archive, {archiveSeasonOperation(kept)}, false);
        }
    }
};

void BM_RecordsOfASeason(benchmark::State& state) {
    static const CArchivedSeasons seasons(1, false);
    for (auto _ : state) benchmark::DoNotOptimize(CRecordsModel(CArchive(seasons.archive), 1).sections.size());
}
BENCHMARK(BM_RecordsOfASeason)->Unit(benchmark::kMillisecond);

void BM_RecordsOfTenSeasons(benchmark::State& state) {
    static const CArchivedSeasons seasons(10, false);
    for (auto _ : state) benchmark::DoNotOptimize(CRecordsModel(CArchive(seasons.archive), 0).sections.size());
}
BENCHMARK(BM_RecordsOfTenSeasons)->Unit(benchmark::kMillisecond);

void BM_RecordsOfTenFinishedSeasons(benchmark::State& state) {
    static const CArchivedSeasons seasons(10, true);
    for (auto _ : state) benchmark::DoNotOptimize(CRecordsModel(CArchive(seasons.archive), 0).sections.size());
}
BENCHMARK(BM_RecordsOfTenFinishedSeasons)->Unit(benchmark::kMillisecond);

}  // namespace
