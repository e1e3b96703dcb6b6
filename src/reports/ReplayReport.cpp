/*
 * Plays a league's regular season many times and sets the real wins and player figures against the
 * simulated 10-90 % ranges. computeReplayReport gives each thread its own simulator and tally: box
 * lines add up into one run's totals, endRun turns these into histogram counts, and the tallies
 * are merged once the runs are over. mergeReplayReport plays nothing and gets the same kind of
 * tally from the counts the shards wrote. Both then go through reportFromTally, which takes
 * percentiles from the histograms. Players are known by their position in the compared list
 * throughout, so that list must come out the same in every shard.
 */
#include "reports/ReplayReport.h"

#include "data/LeagueFiles.h"
#include "data/RealResultsFile.h"
#include "data/file_io.h"
#include "data/stat_format.h"
#include "reports/ShardTallies.h"
#include "season/standings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace brellion {

namespace {

// The per-game figures' histograms count tenths up to these (higher counts as these).
constexpr std::array<int, kReplayStatCount> kHighestTenths = {0, 600, 700, 400, 300};
// Both tables are indexed by EReplayStat and must keep its order.
constexpr const char* kStatNames[kReplayStatCount] = {"games", "minutes", "points", "rebounds", "assists"};
constexpr const char* kStatTitles[kReplayStatCount] = {"G", "Min/G", "Pts/G", "Reb/G", "Ast/G"};

// A player's season so far in one run.
struct CRunTotals {
    int games = 0;
    int minutes = 0;
    int points = 0;
    int rebounds = 0;
    int assists = 0;
};

// A compared player: his team's number and roster record.
struct CComparedPlayer {
    // Both numbers count from 1 and index the snapshot's teams and their players directly.
    int team = 0;
    int record = 0;
};

// Rounds to the nearest tenth, so 12.36 becomes 124 and 12.34 becomes 123.
int tenths(double value) { return static_cast<int>(std::lround(value * 10)); }

// The figures of a season line up: games, then minutes, points, rebounds and
// assists per game (in tenths for the histograms).
std::array<double, kReplayStatCount> figuresOf(int games, double minutes, double points, double rebounds,
                                               double assists) {
    return {static_cast<double>(games), perGame(minutes, games), perGame(points, games), perGame(rebounds, games),
            perGame(assists, games)};
}

// The real season goes through the same figuresOf as the simulated ones, so both sides are
// averaged alike. Threes add one point each, which takes them as already counted at two among the
// total field goals.
std::array<double, kReplayStatCount> realFigures(const CPlayer& p) {
    return figuresOf(p.games, p.minutes, 2.0 * p.totalFgMade(2) + p.threeMade + p.ftMade, p.totalRebounds(2),
                     p.assists);
}

// Gives the unit the histograms count in: 70 games stay 70, while 31.46 minutes become 315. Real
// figures must pass through here too before they are compared with a percentile.
int histogramValue(int stat, double figure) { return stat == kReplayGames ? static_cast<int>(figure) : tenths(figure); }

// The counts of one thread's runs; whole numbers, so adding the threads' tallies
// gives the same report in any order.
class CReplayTally {
public:
    // Keeps references to the league and the compared list, so both must outlive the tally. The
    // histograms are sized here, and two tallies match bin for bin only when built from the same
    // league and list.
    CReplayTally(const CLeagueSnapshot& league, const std::vector<CComparedPlayer>& compared)
        : league(league), compared(compared) {
        wins.fill(CRunHistogram(league.mostGames));
        for (std::size_t p = 0; p < compared.size(); ++p) {
            std::array<CRunHistogram, kReplayStatCount> histograms;
            histograms[kReplayGames] = CRunHistogram(league.mostGames);
            // Starts after games, whose histogram is bounded by the season's length; the first
            // entry of kHighestTenths is therefore not used.
            for (int stat = kReplayMinutes; stat < kReplayStatCount; ++stat)
                histograms[stat] = CRunHistogram(kHighestTenths[stat]);
            figures.push_back(histograms);
        }
    }

    // Indexed by team number, so slot 0 stays unused.
    std::array<CRunHistogram, kMaxTeams + 1> wins;
    // The exact sum of wins, kept beside the histogram so that the mean comes from whole numbers
    // and does not depend on how threads or shards were split.
    std::array<long long, kMaxTeams + 1> winsSum{};
    std::vector<std::array<CRunHistogram, kReplayStatCount>> figures;  // by compared player

    // Adds one game's line to the run in progress, for any player, compared or not. A line without
    // playing time adds no game, so it does not lower the per-game figures.
    void addLine(int team, int record, const CBoxLine& line) {
        CRunTotals& total = totals[team][record];
        total.games += line.secondsPlayed > 0 ? 1 : 0;
        total.minutes += line.minutes();
        total.points += line.points();
        total.rebounds += line.orb + line.drb;
        total.assists += line.ast;
    }

    // Closes a run: call it after the simulator has played and before it plays again, since the
    // standings are read from its grid. Each team and each compared player adds exactly one value
    // per histogram.
    void endRun(const CSeasonSimulator& run) {
        for (const CTeamStanding& team : computeTeamStandings(league.league, run.grid)) {
            // The standings may hold rows that are no team, and the arrays end at kMaxTeams.
            if (!team.isTeam() || team.teamNumber > kMaxTeams) continue;
            wins[team.teamNumber].add(team.overall.wins);
            winsSum[team.teamNumber] += team.overall.wins;
        }
        for (std::size_t p = 0; p < compared.size(); ++p) {
            const CRunTotals& t = totals[compared[p].team][compared[p].record];
            const auto values = figuresOf(t.games, t.minutes, t.points, t.rebounds, t.assists);
            for (int stat = 0; stat < kReplayStatCount; ++stat)
                figures[p][stat].add(histogramValue(stat, values[stat]));
        }
        // Without this reset the next run's games would add to this one's and the averages would
        // cover several seasons.
        totals = {};
    }

    // Adds finished runs only; the totals of a run in progress are not carried over. Both tallies
    // must come from the same league and compared list, as players are matched by position.
    void merge(const CReplayTally& other) {
        for (int t = 1; t <= kMaxTeams; ++t) {
            wins[t].merge(other.wins[t]);
            winsSum[t] += other.winsSum[t];
        }
        for (std::size_t p = 0; p < figures.size(); ++p)
            for (int stat = 0; stat < kReplayStatCount; ++stat) figures[p][stat].merge(other.figures[p][stat]);
    }

    // Teams carry their number, but players are written by position in the compared list, with
    // their histograms in EReplayStat order. A reader needs the same league to know whose counts
    // they are.
    nlohmann::ordered_json countsJson() const {
        auto teams = nlohmann::ordered_json::array();
        for (int t = 1; t <= kMaxTeams; ++t)
            if (league.isTeam(t))
                teams.push_back({{"team", t}, {"wins", wins[t].valueCounts()}, {"winsSum", winsSum[t]}});
        auto players = nlohmann::ordered_json::array();
        for (const auto& histograms : figures) {
            auto player = nlohmann::ordered_json::array();
            for (const CRunHistogram& histogram : histograms) player.push_back(histogram.valueCounts());
            players.push_back(std::move(player));
        }
        return {{"teams", std::move(teams)}, {"players", std::move(players)}};
    }

    // Adds a shard's counts; false when they do not fit this league's teams and players.
    bool addJson(const nlohmann::ordered_json& counts) {
        // The counts are read into a separate tally and merged only when all of them fit, so a
        // refused shard leaves this one unchanged. A missing key throws from at() instead of
        // returning false.
        CReplayTally shard(league, compared);
        std::array<bool, kMaxTeams + 1> seen{};
        for (const auto& team : counts.at("teams")) {
            const int t = team.at("team").get<int>();
            // A team listed twice is refused, as its second entry would replace the first.
            if (!league.isTeam(t) || seen[t]) return false;
            seen[t] = true;
            if (!readCounts(team.at("wins"), shard.wins[t])) return false;
            shard.winsSum[t] = team.at("winsSum").get<long long>();
        }
        // Unknown teams were refused above, so this finds league teams the shard left out, whose
        // wins would otherwise be too few for the runs.
        for (int t = 1; t <= kMaxTeams; ++t)
            if (league.isTeam(t) != seen[t]) return false;
        const auto& players = counts.at("players");
        if (players.size() != figures.size()) return false;
        for (std::size_t p = 0; p < figures.size(); ++p) {
            // The sizes must be checked before the indexing below, because operator[] on a
            // constant JSON array does not check its range.
            if (players[p].size() != kReplayStatCount) return false;
            for (int stat = 0; stat < kReplayStatCount; ++stat)
                if (!readCounts(players[p][stat], shard.figures[p][stat])) return false;
        }
        merge(shard);
        return true;
    }

private:
    const CLeagueSnapshot& league;
    const std::vector<CComparedPlayer>& compared;

    // A histogram's counts as a shard wrote them, as long as this one's.
    static bool readCounts(const nlohmann::ordered_json& counts, CRunHistogram& histogram) {
        // The target is still empty here and serves only for its length: a different length means
        // a different upper bound, and such histograms cannot be added bin by bin.
        CRunHistogram read = CRunHistogram::fromCounts(counts.get<std::vector<int>>());
        if (read.valueCounts().size() != histogram.valueCounts().size()) return false;
        histogram = std::move(read);
        return true;
    }

    // The current run's totals by team number and roster record, both from 1; endRun empties them.
    std::array<std::array<CRunTotals, kTeamSlots + 1>, kMaxTeams + 1> totals{};
};

// A thread's simulator, whose season lines go into the thread's tally.
struct CReplayWorker {
    // The callback holds this worker's address, so a worker must stay where it was built;
    // computeReplayReport keeps each one behind a unique_ptr for that reason.
    CReplayWorker(const CLeagueSnapshot& league, const std::vector<CComparedPlayer>& compared)
        : simulator(league), tally(league, compared) {
        simulator.seasonLine = [this](int team, int record, const CBoxLine& line) {
            tally.addLine(team, record, line);
        };
    }

    CSeasonSimulator simulator;
    CReplayTally tally;
};

// Lists teams by number and, within a team, players by falling real minutes. This order is the key
// to CReplayTally::figures and to the players in the JSON, so changing it changes what stored
// counts mean.
std::vector<CComparedPlayer> comparedPlayers(const CLeagueSnapshot& league) {
    std::vector<CComparedPlayer> compared;
    for (int t = 1; t <= kMaxTeams; ++t) {
        if (!league.isTeam(t)) continue;
        std::vector<CComparedPlayer> team;
        for (int r = 1; r <= kTeamSlots; ++r) {
            const CPlayer& player = league.teams[t].players[r];
            // The limit is inclusive: 1000 real minutes are enough, 999 are not.
            if (!player.isEmpty() && player.minutes >= kReplayMinMinutes) team.push_back({t, r});
        }
        // The stable sort leaves players with equal minutes in roster order, so every job on the
        // same league gets the same list.
        std::stable_sort(team.begin(), team.end(), [&](const CComparedPlayer& a, const CComparedPlayer& b) {
            return league.teams[t].players[a.record].minutes > league.teams[t].players[b.record].minutes;
        });
        compared.insert(compared.end(), team.begin(), team.end());
    }
    return compared;
}

// Counts each real game for both sides: 101 to 98 for the visitor is a win for him and a loss for
// the home team. A level score would count as not won for either.
std::array<CWonLost, kMaxTeams + 1> realRecords(const CRealResults& results) {
    std::array<CWonLost, kMaxTeams + 1> records{};
    auto credit = [&records](int team, bool won) {
        // Team numbers outside the array are passed over; the other side of the game still counts.
        if (team >= 1 && team <= kMaxTeams) records[team].add(won);
    };
    for (const CRealGame& game : results.season) {
        credit(game.visitor, game.visitorScore > game.homeScore);
        credit(game.home, game.homeScore > game.visitorScore);
    }
    return records;
}

std::vector<CReplayTeam> replayTeams(const CLeagueSnapshot& league, const CRealResults& results,
                                     const CReplayTally& tally, int runs) {
    const auto records = realRecords(results);
    std::vector<CReplayTeam> teams;
    for (int t = 1; t <= kMaxTeams; ++t) {
        if (!league.isTeam(t)) continue;
        CReplayTeam team;
        team.team = t;
        // The league file's teams count from 0, unlike the snapshot's teams and the tally's
        // arrays, which are indexed by the team number itself.
        team.name = league.league.teams[t - 1].name;
        team.real = records[t];
        // A job cancelled before its first run has no runs to divide by. Otherwise 4100 wins in
        // 100 runs give a mean of 41.0.
        team.meanWins = runs > 0 ? static_cast<double>(tally.winsSum[t]) / runs : 0.0;
        team.winsLow = tally.wins[t].percentile(kLowPercentile);
        team.winsHigh = tally.wins[t].percentile(kHighPercentile);
        team.percentile = tally.wins[t].rankOf(team.real.wins);
        teams.push_back(team);
    }
    // Teams with equal real wins stay in order of team number.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const CReplayTeam& a, const CReplayTeam& b) { return a.real.wins > b.real.wins; });
    return teams;
}

CReplayPlayer replayPlayer(const CLeagueSnapshot& league, const CComparedPlayer& compared,
                           const std::array<CRunHistogram, kReplayStatCount>& histograms) {
    const CPlayer& player = league.teams[compared.team].players[compared.record];
    CReplayPlayer row;
    row.team = league.league.teams[compared.team - 1].name;
    row.name = player.name;
    row.realMinutes = player.minutes;
    const auto real = realFigures(player);
    // The test for inside is made in histogram units and not on the unrounded figure, so the mark
    // agrees with the numbers shown. A real 25.04 counts as 250 and is inside a range that ends at
    // 250, shown as 25.0.
    for (int stat = 0; stat < kReplayStatCount; ++stat) {
        const double scale = stat == kReplayGames ? 1.0 : 10.0;
        const int low = histograms[stat].percentile(kLowPercentile);
        const int high = histograms[stat].percentile(kHighPercentile);
        const int value = histogramValue(stat, real[stat]);
        row.figures[stat] = {real[stat], low / scale, high / scale, value >= low && value <= high};
    }
    return row;
}

// Written into the tallies by computeReplayReport and expected by mergeReplayReport, so both must
// use this one name.
constexpr const char* kReplayReport = "replay-report";

// Shared by playing and merging, so equal counts give equal reports. The tally must have been
// built with this same compared list. The cancelled flag and the tallies text are left to the
// caller.
CReplayReport reportFromTally(const CLeagueSnapshot& league, const CRealResults& results,
                              const std::vector<CComparedPlayer>& compared, const CReplayTally& tally, int runs,
                              std::uint32_t seed) {
    CReplayReport report;
    report.runs = runs;
    report.seed = seed;
    report.teams = replayTeams(league, results, tally, runs);
    for (const CReplayTeam& team : report.teams) {
        report.teamsInside.inside += team.inside() ? 1 : 0;
        ++report.teamsInside.of;
    }
    for (std::size_t p = 0; p < compared.size(); ++p) {
        report.players.push_back(replayPlayer(league, compared[p], tally.figures[p]));
        for (int stat = 0; stat < kReplayStatCount; ++stat) {
            report.playersInside[stat].inside += report.players.back().figures[stat].inside ? 1 : 0;
            ++report.playersInside[stat].of;
        }
    }
    return report;
}

}  // namespace

// The league file is looked for first, so a missing league is reported as such and not as one
// without results.
std::optional<std::string> replayReportRefusal(const std::string& folder, const std::string& leagueName) {
    const CLeagueFiles files(folder, leagueName);
    if (!fileExists(files.league())) return "League \"" + leagueName + "\" has no league file " + files.league();
    if (readRealResults(folder, leagueName).season.empty())
        return "League \"" + leagueName + "\" has no real results to compare with: import its season with its schedule";
    return std::nullopt;
}

CReplayReport computeReplayReport(const std::string& folder, const std::string& leagueName,
                                  const CRunOptions& options) {
    if (const auto refusal = replayReportRefusal(folder, leagueName)) throw std::runtime_error(*refusal);
    const CRealResults results = readRealResults(folder, leagueName);
    // Starts from opening day, so games already played in the league do not enter the runs as
    // fixed results.
    const CLeagueSnapshot league = readLeagueSnapshot(folder, leagueName, ESeasonStart::OpeningDay);
    const std::vector<CComparedPlayer> compared = comparedPlayers(league);
    const int threads = runThreads(options);
    // One slot per thread, filled by that thread at its first run, so the slots need no lock. A
    // thread that gets no run leaves its slot empty, hence the test before merging.
    std::vector<std::unique_ptr<CReplayWorker>> workers(threads);
    const CRunsDone done = playRuns(options, [&](int thread, int run) {
        if (!workers[thread]) workers[thread] = std::make_unique<CReplayWorker>(league, compared);
        // The seed depends on the job's seed and the run's number, not on the thread, so the
        // number of threads does not change the counts.
        workers[thread]->simulator.play(seasonRunSeed(options.seed, run), false);
        workers[thread]->tally.endRun(workers[thread]->simulator);
    });
    CReplayTally tally(league, compared);
    for (const auto& worker : workers)
        if (worker) tally.merge(worker->tally);
    // Uses the runs really played, not those asked for, as the means are divided by this number.
    CReplayReport report = reportFromTally(league, results, compared, tally, done.runs, options.seed);
    report.cancelled = done.cancelled;
    report.tallies = shardTallyText(kReplayReport, league.fingerprint, options, done.runs, tally.countsJson());
    return report;
}

CReplayReport mergeReplayReport(const std::string& folder, const std::string& leagueName,
                                const std::vector<CTallySource>& tallies) {
    if (const auto refusal = replayReportRefusal(folder, leagueName)) throw std::runtime_error(*refusal);
    const CRealResults results = readRealResults(folder, leagueName);
    const CLeagueSnapshot league = readLeagueSnapshot(folder, leagueName, ESeasonStart::OpeningDay);
    const std::vector<CComparedPlayer> compared = comparedPlayers(league);
    // Starts empty and takes in each shard through addJson, whose false tells mergeShardTallies
    // that the counts do not fit. The fingerprint ties the shards to the league as it is now,
    // which the matching of players by position relies on.
    CReplayTally sum(league, compared);
    const CMergedJob job = mergeShardTallies(kReplayReport, league.fingerprint, tallies,
                                             [&](const nlohmann::ordered_json& counts) { return sum.addJson(counts); });
    return reportFromTally(league, results, compared, sum, job.runs, job.seed);
}

// The range check keeps an index such as kReplayStatCount from reading past the table.
const char* replayStatName(int stat) { return stat >= 0 && stat < kReplayStatCount ? kStatNames[stat] : ""; }

std::string replayTeamHeader() {
    char line[80];
    // Widths follow replayTeamLine: a record or range such as 38-47 takes seven columns, and the
    // second space after 10-90 stands above the mark.
    std::snprintf(line, sizeof line, "%-16s %-7s %6s  %-7s %6s", "team", " real", "mean", "10-90", "pctile");
    return line;
}

std::string replayTeamLine(const CReplayTeam& team) {
    char line[160];
    // A longer team name is not cut to 16 characters and pushes the later columns to the right.
    std::snprintf(line, sizeof line, "%-16s %3d-%-3d %6.1f %3d-%-3d%c %6.1f", team.name.c_str(), team.real.wins,
                  team.real.losses, team.meanWins, team.winsLow, team.winsHigh, team.inside() ? ' ' : '*',
                  team.percentile);
    return line;
}

std::string replayPlayerHeader() {
    char part[40];
    std::snprintf(part, sizeof part, "%-12s %-18s", "team", "player");
    std::string header = part;
    for (int stat = 0; stat < kReplayStatCount; ++stat) {
        // Each title and range heading together are as wide as the matching part of
        // replayPlayerLine: 10 columns for games and 17 for the others, mark included.
        if (stat == kReplayGames)
            std::snprintf(part, sizeof part, " %2s %-6s", kStatTitles[stat], "10-90");
        else
            std::snprintf(part, sizeof part, " %5s %-10s", kStatTitles[stat], "10-90");
        header += part;
    }
    // Removes the padding after the last heading.
    return header.substr(0, header.find_last_not_of(' ') + 1);
}

std::string replayPlayerLine(const CReplayPlayer& player) {
    char part[120];
    // The precision cuts long names to 12 and 18 characters, so the figures stay in their columns.
    std::snprintf(part, sizeof part, "%-12.12s %-18.18s", player.team.c_str(), player.name.c_str());
    std::string line = part;
    for (int stat = 0; stat < kReplayStatCount; ++stat) {
        const CReplayFigure& f = player.figures[stat];
        const char mark = f.inside ? ' ' : '*';
        if (stat == kReplayGames)
            std::snprintf(part, sizeof part, " %2.0f %2.0f-%-2.0f%c", f.real, f.low, f.high, mark);
        else
            std::snprintf(part, sizeof part, " %5.1f %4.1f-%-4.1f%c", f.real, f.low, f.high, mark);
        line += part;
    }
    return line;
}

std::vector<std::string> replaySummaryLines(const CReplayReport& report) {
    char line[200];
    std::vector<std::string> lines;
    std::snprintf(line, sizeof line, "%d runs of the regular season from opening day%s, seed %u; * outside 10-90 %%",
                  report.runs, report.cancelled ? " (cancelled)" : "", report.seed);
    lines.emplace_back(line);
    std::snprintf(line, sizeof line, "Teams inside their 10-90 %% range of wins: %d of %d (%.1f %%)",
                  report.teamsInside.inside, report.teamsInside.of, report.teamsInside.percent());
    lines.emplace_back(line);
    const CReplayShare& points = report.playersInside[kReplayPoints];
    std::snprintf(line, sizeof line,
                  "Players (%d+ real minutes) inside their range of points per game: %d of %d (%.1f %%)",
                  kReplayMinMinutes, points.inside, points.of, points.percent());
    lines.emplace_back(line);
    std::string figures = "Players inside by figure:";
    for (int stat = 0; stat < kReplayStatCount; ++stat) {
        // The comma goes before every figure but the first, which gives a line such as "games 80.0
        // %, minutes 75.0 %".
        std::snprintf(line, sizeof line, "%s %s %.1f %%", stat == 0 ? "" : ",", kStatNames[stat],
                      report.playersInside[stat].percent());
        figures += line;
    }
    lines.push_back(figures);
    return lines;
}

}  // namespace brellion
