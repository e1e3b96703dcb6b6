// The League Leaders on a full league: 32 teams of 14 players with a real-life
// season in the roster file and a simulated 82-game season (plus playoffs for
// half the league) in the statistics file. Opening reads all three files and
// computes every derived value; a re-sort is one change of category.
#include "engine/GameContext.h"
#include "data/LeagueFile.h"
#include "data/RosterFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "data/Random.h"
#include "reports/LeadersModel.h"
#include "BenchFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace brellion;

constexpr int kTeams = 32;
constexpr int kPlayers = 14;
constexpr const char* kLeague = "bench";
const char* const kPositions[] = {"PG", "SG", "SF", "PF", " C"};

// A season's counts for a player of `minutes` minutes in split form (two-pointers
// and defensive rebounds apart), as the statistics file holds them.
void fillSplitCounts(CPlayer& player, int minutes, CRandom& random) {
    const int share = minutes / 48;
    player.minutes = minutes;
    player.fgAttempted = share * (10 + random.rnd(8));
    player.fgMade = player.fgAttempted * (40 + random.rnd(15)) / 100;
    player.threeAttempted = share * random.rnd(6);
    player.threeMade = player.threeAttempted * (25 + random.rnd(20)) / 100;
    player.ftAttempted = share * random.rnd(8);
    player.ftMade = player.ftAttempted * (60 + random.rnd(30)) / 100;
    player.offRebounds = share * random.rnd(4);
    player.rebounds = share * (2 + random.rnd(8));
    player.assists = share * random.rnd(9);
    player.steals = share * random.rnd(3);
    player.turnovers = share * random.rnd(4);
    player.blocks = share * random.rnd(3);
    player.fouls = share * (1 + random.rnd(4));
}

// The same season as real-life totals (three-pointers and offensive rebounds included).
CPlayer rosterPlayer(const std::string& name, int index, CRandom& random) {
    CPlayer player;
    player.name = name;
    player.position = kPositions[index % 5];
    player.games = 60 + random.rnd(22);
    fillSplitCounts(player, player.games * (40 - 2 * index), random);
    player.fgMade += player.threeMade;
    player.fgAttempted += player.threeAttempted;
    player.rebounds += player.offRebounds;
    return player;
}

CSimPlayer statRecord(const std::string& name, int games, int minutes, CRandom& random) {
    CSimPlayer record;
    record.statName = name;
    record.games = games;
    fillSplitCounts(record, minutes, random);
    return record;
}

std::size_t recordOffset(EStatHalf half, int team, int record) {
    return (half == EStatHalf::Season ? 1 : 144001) + 2880 * team + kStatRecordSize * (record - 1);
}

void writeTeamStatistics(std::string& image, EStatHalf half, int team, const CRosterData& roster, int games,
                         CRandom& random) {
    for (int s = 1; s <= kPlayers; ++s) {
        const int minutes = games * (40 - 2 * s);
        writeStatRecord(image, recordOffset(half, team, s),
                        statRecord(roster.teams[team + 1][s].name, games, minutes, random));
    }
    writeStatRecord(image, recordOffset(half, team, 31),
                    statRecord(roster.teamNames[team + 1], games, games * 240, random));
    writeStatRecord(image, recordOffset(half, team, 32), statRecord("Rivals", games, games * 240, random));
}

void writeFullLeague(const std::string& folder) {
    CRandom random(42);
    CLeagueDef league;
    CRosterData roster;
    league.teamCount = kTeams;
    for (int t = 1; t <= kTeams; ++t) {
        const std::string team = "Team " + std::to_string(t);
        league.teams[t - 1].name = roster.teamNames[t] = team;
        for (int s = 1; s <= kPlayers; ++s)
            roster.teams[t][s] = rosterPlayer(team + " Player " + std::to_string(s), s, random);
    }
    writeLeagueFile(folder, kLeague, league);
    const std::string rosterPath = folder + kLeague + ".dta";
    ensureRosterFile(rosterPath);
    writeHalf(rosterPath, ERosterHalf::A, roster);

    std::string statistics(kStatisticsFileSize, '\0');
    for (int t = 0; t < kTeams; ++t) {
        writeTeamStatistics(statistics, EStatHalf::Season, t, roster, 82, random);
        if (t % 2 == 0) writeTeamStatistics(statistics, EStatHalf::Playoff, t, roster, 4 + t % 7, random);
    }
    replaceFile(CLeagueFiles(folder, kLeague).statistics(), statistics);
}

CLeadersSettings leadersSettings(const std::string& folder) {
    CLeadersSettings settings;
    settings.dataFolder = folder;
    settings.leagueName = kLeague;
    settings.averages = leagueAveragesFromTotals(folder + kLeague + ".dta");
    return settings;
}

void BM_OpenLeaders(benchmark::State& state) {
    CBenchFolder folder;
    writeFullLeague(folder.path());
    const CLeadersSettings settings = leadersSettings(folder.path());
    for (auto _ : state) {
        CLeadersModel model(settings);
        benchmark::DoNotOptimize(model.lines().data());
    }
}

// Each iteration picks the next category, so every one is a real re-sort of
// both simulated ranges (1024 entries) and a new list.
void BM_ResortLeaders(benchmark::State& state) {
    CBenchFolder folder;
    writeFullLeague(folder.path());
    CLeadersModel model(leadersSettings(folder.path()));
    model.clickSource(static_cast<ELeadersSource>(state.range(0)));
    int category = 0;
    for (auto _ : state) {
        model.selectCategory(category);
        category = (category + 1) % kLeaderCategoryCount;
        benchmark::DoNotOptimize(model.lines().data());
    }
    state.counters["lines"] = static_cast<double>(model.lines().size());
}

BENCHMARK(BM_OpenLeaders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResortLeaders)
    ->Arg(static_cast<int>(ELeadersSource::Simulated))
    ->Arg(static_cast<int>(ELeadersSource::Actual))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
