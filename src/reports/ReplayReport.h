#pragma once

#include "reports/SeasonRuns.h"
#include "reports/ShardTallies.h"
#include "season/TeamStanding.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Real against replay: the regular season of a league with real results
// played many times in memory from opening day, and the real figures set
// against the simulated 10-90 % ranges: each team's wins, and each regular's
// games and per-game minutes, points, rebounds and assists.
namespace brellion {

// Players with at least this many real minutes are compared.
constexpr int kReplayMinMinutes = 1000;

struct CReplayTeam {
    int team = 0;  // team number
    std::string name;
    CWonLost real;            // from the real results
    double meanWins = 0.0;    // over the runs
    int winsLow = 0;          // 10th percentile
    int winsHigh = 0;         // 90th percentile
    double percentile = 0.0;  // of the real wins among the runs' (those below and half of those level), 0..100

    bool inside() const { return real.wins >= winsLow && real.wins <= winsHigh; }
};

// The player figures, in the order of the table.
enum EReplayStat { kReplayGames, kReplayMinutes, kReplayPoints, kReplayRebounds, kReplayAssists, kReplayStatCount };

// A figure real and its range over the runs. Games are whole numbers; the
// per-game figures are compared in tenths, as they are shown.
struct CReplayFigure {
    double real = 0.0;
    double low = 0.0;   // 10th percentile
    double high = 0.0;  // 90th percentile
    bool inside = false;
};

struct CReplayPlayer {
    std::string team;
    std::string name;
    int realMinutes = 0;
    std::array<CReplayFigure, kReplayStatCount> figures{};
};

// How many of the compared figures fall inside their ranges.
struct CReplayShare {
    int inside = 0;
    int of = 0;

    double percent() const { return of > 0 ? 100.0 * inside / of : 0.0; }
};

struct CReplayReport {
    int runs = 0;  // fewer than asked when cancelled
    bool cancelled = false;
    std::uint32_t seed = 0;
    std::vector<CReplayTeam> teams;      // by real wins, most first
    std::vector<CReplayPlayer> players;  // team by team in league order, most real minutes first
    CReplayShare teamsInside;            // real wins
    std::array<CReplayShare, kReplayStatCount> playersInside{};  // per figure; points are the players' share
    // The whole-number counts behind the report, as JSON: the tallies of every
    // shard of one seed's runs add up to exactly the report of all of them.
    std::string tallies;
};

// Why the league cannot be compared with its replay: no league file, or no
// real results (the league was not imported with its schedule); none when it can.
std::optional<std::string> replayReportRefusal(const std::string& folder, const std::string& leagueName);

// Reads the league's files once and writes nothing. Throws std::runtime_error
// with the refusal above, CFileError when the real results are damaged.
CReplayReport computeReplayReport(const std::string& folder, const std::string& leagueName, const CRunOptions& options);

// The report of all the runs whose shards' tallies are given, exactly as one
// job playing them all would give it. Throws std::runtime_error as
// mergeShardTallies() does, and with the refusal above.
CReplayReport mergeReplayReport(const std::string& folder, const std::string& leagueName,
                                const std::vector<CTallySource>& tallies);

// The figures' names as the JSON and the summary give them ("points").
const char* replayStatName(int stat);

// The tables' lines, in a fixed-pitch font.
std::string replayTeamHeader();
std::string replayTeamLine(const CReplayTeam& team);
std::string replayPlayerHeader();
std::string replayPlayerLine(const CReplayPlayer& player);
// The shares inside the ranges, and the runs.
std::vector<std::string> replaySummaryLines(const CReplayReport& report);

}  // namespace brellion
