#pragma once

#include "data/BoxLine.h"
#include "data/CalibrationFile.h"
#include "data/LeagueAverages.h"
#include "data/LeagueFile.h"
#include "data/ScheduleFile.h"
#include "engine/EngineTuning.h"
#include "engine/GameSetup.h"
#include "engine/HeadlessGame.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Seasons played many times in memory (Monte Carlo), for the playoff odds and
// the replay report: the league read once, the runs spread over threads, each
// run depending only on the base seed and its number, so that runs may be
// split into parts whose tallies add up exactly. Nothing is written.
namespace brellion {

// What a run keeps of each of a team's roster records (1..15) between games.
struct CTeamRunState {
    std::array<int, kTeamSlots + 1> injury{};  // games still to miss
    std::array<int, kTeamSlots + 1> games{};   // season games played
    int teamGames = 0;                         // the team's season games played
};

// Where the runs start.
enum class ESeasonStart {
    Now,         // the league as its files hold it: results, playoffs and injuries so far
    OpeningDay,  // every season game unplayed, nobody hurt, no playoffs
};

// The league read once and shared by every thread.
struct CLeagueSnapshot {
    CLeagueDef league;
    std::string schedulePath;
    CScheduleGrid grid;
    std::optional<CPlayoffArea> area;
    CLeagueAverages averages;
    CEngineTuning tuning;
    CTeamStrengths strengths;
    CStartsIndex playerStarts;  // a league played as it was: its real starts
    CLeagueTeamNames leagueTeamNames;
    std::array<CPlacedTeam, kMaxTeams + 1> teams{};  // by team number, placed once for every game
    std::array<CTeamRunState, kMaxTeams + 1> start{};
    std::array<int, kMaxTeams + 1> scheduled{};  // each team's season games in the schedule
    std::vector<CGridPosition> seasonGames;      // unplayed, in schedule order; none once the playoffs started
    int mostGames = 0;                           // the most season games of any team
    std::string fingerprint;                     // of the files read, so shards of another league state do not mix

    bool isTeam(int number) const {
        return number >= 1 && number <= kMaxTeams && !league.teams[number - 1].name.empty();
    }
};

// Throws std::runtime_error when the league file is missing.
CLeagueSnapshot readLeagueSnapshot(const std::string& folder, const std::string& leagueName, ESeasonStart start);

// Plays the runs of one thread, all in memory, with the computer running every
// team: the remaining season games in schedule order, then (when asked) the
// playoffs. A league played as it was keeps each player to his real games in
// the season, with the absences drawn from the game seeds, as its season does.
class CSeasonSimulator {
public:
    explicit CSeasonSimulator(const CLeagueSnapshot& league);

    // Each box line of a season game that belongs to a roster record: the
    // team's number and the record (1..15).
    std::function<void(int team, int record, const CBoxLine& line)> seasonLine;

    CScheduleGrid grid;
    std::optional<CPlayoffArea> area;
    std::optional<int> champion;

    void play(std::uint32_t seed, bool playoffs);

private:
    const CLeagueSnapshot& league;
    CHeadlessGame game;
    std::array<CTeamRunState, kMaxTeams + 1> state{};
    std::uint32_t runSeed = 0;
    std::uint32_t gamesPlayed = 0;

    void playPlayoffs();
    std::optional<std::pair<int, int>> playGame(int visitor, int home, bool seasonGame);
    void keepToRealGames(CGameContext& doc, const CPerSide<int>& numbers);
    void afterGame(ESide side, int number, bool seasonGame);
};

// The seed of run `run`: each run gets its own generator sequence from the base
// seed and its number, so the tallies do not depend on how runs share threads.
std::uint32_t seasonRunSeed(std::uint32_t base, int run);

// The CPUs this process may run on (its affinity mask, which a batch system or
// `taskset` narrows), at least one: the default number of threads for the runs.
int usableCpuCount();

// Runs I, I+N, I+2N, ... of a Monte Carlo job split into N shards, so that
// each shard may play on another machine and their tallies be added up.
struct CRunShard {
    int index = 0;
    int count = 1;

    bool whole() const { return count == 1; }
    int runsOf(int total) const { return index < total ? (total - index + count - 1) / count : 0; }
    int run(int k) const { return index + k * count; }
};

// "I/N" with 0 <= I < N; nothing for any other text.
std::optional<CRunShard> parseRunShard(const std::string& text);

struct CRunOptions {
    int runs = 1000;  // of the whole job, whichever shard this is
    CRunShard shard;
    int threads = 1;
    std::uint32_t seed = 0;
    // Called now and then on the calling thread with the runs done so far;
    // returning false cancels (the runs done are still counted).
    std::function<bool(int done, int total)> progress;
};

struct CRunsDone {
    int runs = 0;  // of the shard; fewer than asked when cancelled
    bool cancelled = false;
};

// Plays the shard's runs of 0..options.runs-1 on the options' threads:
// `playRun(thread, run)` on thread 0..threads-1 with the run's number in the
// whole job, keeping whatever it tallies per thread. The
// calling thread reports progress meanwhile. A run's exception stops the
// others and is thrown again here.
CRunsDone playRuns(const CRunOptions& options, const std::function<void(int thread, int run)>& playRun);

// The threads playRuns() uses for these options.
int runThreads(const CRunOptions& options);

// Counts of a whole number over the runs (wins, games, a figure in tenths);
// whole counts, so adding the threads' histograms gives the same in any order.
class CRunHistogram {
public:
    explicit CRunHistogram(int highest = 0) : counts(static_cast<std::size_t>(std::max(0, highest)) + 1, 0) {}
    // From the counts of 0, 1, 2, ... as valueCounts() gave them (a shard's tally).
    static CRunHistogram fromCounts(std::vector<int> counts);

    // Values beyond the highest count as the highest, below 0 as 0.
    void add(int value);
    void merge(const CRunHistogram& other);
    int runs() const;
    const std::vector<int>& valueCounts() const { return counts; }
    // The smallest value that at least `share` of the runs do not exceed (0 without runs).
    int percentile(double share) const;
    // In percent of the runs: those below `value`, and half of those at it.
    double rankOf(int value) const;

private:
    std::vector<int> counts;
};

// The 10th and 90th percentiles that the reports show as a run's range.
constexpr double kLowPercentile = 0.1;
constexpr double kHighPercentile = 0.9;

}  // namespace brellion
