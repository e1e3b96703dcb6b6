/*
 * Plays a league's season many times in memory and counts the outcomes. readLeagueSnapshot() reads
 * the files once into a snapshot that the simulators only read, and play() copies the schedule,
 * playoff area and team state from it at the start, so one run leaves no results to the next.
 * playRuns() hands out run numbers to worker threads; a simulator holds the game in progress and
 * must not be shared between them. From game to game, injuries and game counts travel in `state`:
 * playGame() loads them and afterGame() moves them on.
 */
#include "reports/SeasonRuns.h"

#include "data/Checksum.h"
#include "data/LeagueFiles.h"
#include "data/RosterFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "engine/LeagueCalibration.h"
#include "season/SeasonRunner.h"
#include "season/playoffs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <utility>

#include <sched.h>

namespace brellion {

namespace {

// The wait between two progress calls, and so also roughly how long a cancel or the end of the
// last run may go unnoticed.
constexpr auto kProgressInterval = std::chrono::milliseconds(50);

// A player's injury and games as the statistics file keeps them, matched by
// name in his team's block, and the team's games from its totals.
void readRunState(const std::string& path, CLeagueSnapshot& s, int number) {
    // Without a statistics block the team keeps its zeroed state: nobody hurt and no games played.
    const int block = statisticsBlockIndex(s.leagueTeamNames, s.league.teams[number - 1].name);
    if (block < 0) return;
    const CTeamStatistics records = readTeamStatistics(path, block, EStatHalf::Season);
    CTeamRunState& state = s.start[number];
    state.teamGames = records[kStatTotalsRecord].games;
    for (int r = 1; r <= kTeamSlots; ++r)
        for (int k = 1; k <= kStatPlayerRecords; ++k)
            if (!records[k].statName.empty() && records[k].statName == s.teams[number].players[r].name) {
                state.injury[r] = records[k].statInjury;
                state.games[r] = records[k].games;
                break;
            }
}

// Counts every valid game for its two teams, played or not, but lists only the unplayed ones. With
// a playoff area present the list stays empty, so play() goes straight on to the playoffs.
void listSeasonGames(CLeagueSnapshot& s) {
    for (int month = 0; month < kSeasonMonths; ++month)
        for (int day = 0; day < kDays; ++day)
            for (int slot = 0; slot < kDaySlots; ++slot) {
                const CScheduleSlot& cell = s.grid.at(month, day, slot);
                if (cell.matchup <= 0 || !s.isTeam(cell.visitor()) || !s.isTeam(cell.home())) continue;
                ++s.scheduled[cell.visitor()];
                ++s.scheduled[cell.home()];
                if (!cell.played() && !s.area) s.seasonGames.push_back({month, day, slot});
            }
    s.mostGames = *std::max_element(s.scheduled.begin(), s.scheduled.end());
}

// The bytes of every file the runs depend on, hashed.
std::string leagueFingerprint(const CLeagueFiles& files) {
    CChecksum checksum;
    for (const std::string& path : {files.league(), files.roster(), files.schedule(), files.statistics(),
                                    files.calibration(), files.asPlayed(), files.realResults()}) {
        // The path goes in as well as the content, so a file that is absent still leaves its mark
        // and the same bytes under another path give another fingerprint.
        checksum.add(path);
        if (fileExists(path)) checksum.add(readAll(path));
    }
    // Sixteen hex digits and the terminating null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", checksum.result());
    return hex;
}

}  // namespace

std::optional<CRunShard> parseRunShard(const std::string& text) {
    int index = 0;
    int count = 0;
    char end = 0;
    // The %c catches trailing text: "2/4" fills two fields and passes, while "2/4x" fills three
    // and is refused.
    if (std::sscanf(text.c_str(), "%d/%d%c", &index, &count, &end) != 2) return std::nullopt;
    if (count < 1 || index < 0 || index >= count) return std::nullopt;
    return CRunShard{index, count};
}

CLeagueSnapshot readLeagueSnapshot(const std::string& folder, const std::string& leagueName, ESeasonStart start) {
    const CLeagueFiles files(folder, leagueName);
    CLeagueSnapshot s;
    s.fingerprint = leagueFingerprint(files);
    // The one file that is required. Without a roster file the teams are left empty, and the
    // averages, tuning and strengths keep their defaults.
    if (!readLeagueFile(folder, leagueName, s.league))
        throw std::runtime_error("League \"" + leagueName + "\" has no league file " + files.league());
    s.schedulePath = files.schedule();
    s.grid = readScheduleGrid(folder, leagueName);
    // The playoff area is read only for a start from now. From opening day the results are cleared
    // instead, which makes listSeasonGames() below list every game again.
    if (start == ESeasonStart::Now)
        s.area = readPlayoffArea(folder, leagueName);
    else
        s.grid.clearResults();
    s.leagueTeamNames = s.league.teamNames();
    const std::string rosterPath = files.roster();
    const std::string statisticsPath = files.statistics();
    const bool haveRosters = fileExists(rosterPath);
    if (haveRosters) {
        s.averages = leagueAveragesFromTotals(rosterPath);
        s.tuning = leaguePlayTuning(folder, leagueName);
        s.strengths = leaguePlayStrengths(folder, leagueName);
        if (s.tuning.asPlayed) s.playerStarts = indexStarts(readPlayerStarts(folder, leagueName));
    }
    // placeTeam() takes the averages and tuning, so both have to be loaded before this loop.
    // Injuries and games so far are read only when starting from now; otherwise `start` stays at
    // zero.
    for (int number = 1; number <= kMaxTeams; ++number) {
        if (!s.isTeam(number) || !haveRosters) continue;
        s.teams[number] =
            placeTeam(readTeamByName(rosterPath, s.league.teams[number - 1].name, false), s.averages, s.tuning);
        if (start == ESeasonStart::Now && fileExists(statisticsPath)) readRunState(statisticsPath, s, number);
    }
    listSeasonGames(s);
    return s;
}

// Keeps a reference to the snapshot, which must outlive the simulator. The settings made here hold
// for all its games; playGame() adds only what differs from one game to the next.
CSeasonSimulator::CSeasonSimulator(const CLeagueSnapshot& league) : league(league) {
    CGameContext& context = game.context;
    context.playType = EPlayType::League;
    context.homeCourtAdvantage = true;
    context.computerVisitor = context.computerSubsVisitor = true;
    context.computerHome = context.computerSubsHome = true;
    // The league's own averages and tuning, as its season games play.
    context.averages = league.averages;
    context.tuning = league.tuning;
    context.strengths = league.strengths;
    context.playerStarts = league.playerStarts;
}

// Everything a run changes is reset here, including the game counter that feeds the game seeds, so
// the same seed on the same snapshot starts from the same position.
void CSeasonSimulator::play(std::uint32_t seed, bool playoffs) {
    runSeed = seed;
    gamesPlayed = 0;
    grid = league.grid;
    area = league.area;
    state = league.start;
    champion.reset();
    for (const CGridPosition& at : league.seasonGames) {
        CScheduleSlot& cell = grid.at(at.month, at.day, at.slot);
        if (const auto score = playGame(cell.visitor(), cell.home(), true))
            cell.result = score->first * 1000 + score->second;
    }
    if (!playoffs) return;
    // A league already in its playoffs continues from its own area; otherwise the first round is
    // drawn up from the grid just completed.
    if (!area) area = firstPlayoffRound(league.league, grid);
    if (area) playPlayoffs();
}

// Each series game after the one before; a game that cannot start ends the run's playoffs.
void CSeasonSimulator::playPlayoffs() {
    for (;;) {
        const CPlayoffState playoffState = advancePlayoffs(*area, league.league, grid);
        // A new round was just opened, so the state is asked for again to obtain its first game.
        if (playoffState.openedNextRound) continue;
        champion = playoffState.champion;
        // No next game means the playoffs are over, with `champion` already set from the same
        // state.
        if (!playoffState.next) return;
        const CPlayoffNextGame& next = *playoffState.next;
        const auto score = playGame(next.visitor, next.home, false);
        if (!score) return;
        if (!recordPlayoffGame(*area, next, score->first, score->second))
            throw std::runtime_error(gameDateText(EPlayType::Playoff, {kPostMonth, next.gameDay, next.slot}) +
                                     " has no place in the playoff area of " + league.schedulePath);
    }
}

// The final score, or nothing when a roster cannot start.
std::optional<std::pair<int, int>> CSeasonSimulator::playGame(int visitor, int home, bool seasonGame) {
    if (!league.isTeam(visitor) || !league.isTeam(home)) return std::nullopt;
    CGameContext& context = game.context;
    context.visitorName = league.league.teams[visitor - 1].name;
    context.homeName = league.league.teams[home - 1].name;
    const CPerSide<int> numbers{0, visitor, home};
    // Only season games are tied to the real games; playoff games of the same league are played
    // with the ordinary injury rules.
    const bool asPlayed = seasonGame && league.tuning.asPlayed;
    CGameSetup setup = CGameSetup::placed([&](CGameContext& doc) {
        for (const ESide side : kBothSides) {
            putPlacedTeam(doc.game, side, league.teams[numbers[side]]);
            // The placed teams are shared by all runs and carry no run's injuries, so these come
            // from `state`. It must happen before the absences are drawn and the teams dressed, as
            // both steps follow it.
            for (int r = 1; r <= kTeamSlots; ++r)
                doc.game.statInjury[firstSlotOf(side) + r - 1] = state[numbers[side]].injury[r];
        }
        // The real absences stand for in-game injuries, as in the league's season.
        doc.injuriesOn = league.league.injuries && !asPlayed;
        if (asPlayed) keepToRealGames(doc, numbers);
        doc.dressGameTeams(true);
    });
    setup.commentary = false;
    // The counter moves on even when the game cannot start, so each attempt in a run uses a
    // different number for its seed.
    const CGameResult result = game.playGame(setup, gameSeed(runSeed, gamesPlayed++));
    if (!result.started()) return std::nullopt;
    // afterGame() reads the box score still held in `game.context`, so it has to run before the
    // next game is played.
    for (const ESide side : kBothSides) afterGame(side, numbers[side], seasonGame);
    return std::pair{result.score[ESide::Visitor], result.score[ESide::Home]};
}

// Both teams' records as the season's statistics would hold them, for the
// absences of this game; the absences drawn go into the run's state.
void CSeasonSimulator::keepToRealGames(CGameContext& doc, const CPerSide<int>& numbers) {
    CGameStatistics statistics;
    CPerSide<int> scheduled{};
    for (const ESide side : kBothSides) {
        const CTeamRunState& team = state[numbers[side]];
        // The visitor's records come first and the home team's follow after a full block of player
        // records, in the same order as their roster slots.
        const int firstRecord = side == ESide::Visitor ? 1 : 1 + kStatPlayerRecords;
        for (int r = 1; r <= kTeamSlots; ++r) {
            const int slot = firstSlotOf(side) + r - 1;
            if (doc.game.players[slot].isEmpty()) continue;
            CSimPlayer& record = statistics.simList[firstRecord + r - 1];
            record.games = team.games[r];
            record.statInjury = team.injury[r];
            // Ties the game slot to its record, which is how the absence rules find a player's
            // games. Empty slots are skipped and get no record.
            statistics.recordOfSlot[slot] = firstRecord + r - 1;
        }
        statistics.simList[side == ESide::Visitor ? 61 : 63].games = team.teamGames;
        scheduled[side] = league.scheduled[numbers[side]];
    }
    // The namespace is needed: inside this member function the plain name would find the member
    // itself.
    brellion::keepToRealGames(doc.game, statistics, scheduled);
    for (const ESide side : kBothSides)
        for (int r = 1; r <= kTeamSlots; ++r)
            state[numbers[side]].injury[r] = doc.game.statInjury[firstSlotOf(side) + r - 1];
}

// As the statistics write keeps them: a player still out has one game less
// to miss; one hurt in this game misses the injury's games less this one; one
// who played has a game more.
void CSeasonSimulator::afterGame(ESide side, int number, bool seasonGame) {
    // Injuries from this game are collected by roster record first and applied after the loop,
    // because box lines follow the game's slots and are matched to the roster by name.
    const CGame& played = game.context.game;
    const auto& players = league.teams[number].players;
    CTeamRunState& team = state[number];
    std::array<int, kTeamSlots + 1> hurt{};
    for (int slot = firstSlotOf(side); slot < firstSlotOf(side) + kDressed; ++slot) {
        const CBoxLine& line = played.box[slot];
        if (line.name.empty()) continue;
        for (int r = 1; r <= kTeamSlots; ++r)
            if (players[r].name == line.name) {
                // Only time on the floor counts as a game played or can bring an injury, but
                // `seasonLine` also receives the lines of dressed players who did not play.
                if (line.secondsPlayed > 0) {
                    hurt[r] = line.gameInjury;
                    if (seasonGame) ++team.games[r];
                }
                if (seasonGame && seasonLine) seasonLine(number, r, line);
                break;
            }
    }
    // An injury of 3 games becomes 2. For a player with none, an injury of 5 games leaves 4 to
    // miss, one of 1 game leaves none, and no injury stays at 0.
    for (int r = 1; r <= kTeamSlots; ++r)
        team.injury[r] = team.injury[r] > 0 ? team.injury[r] - 1 : std::max(0, hurt[r] - 1);
    if (seasonGame) ++team.teamGames;
}

std::uint32_t seasonRunSeed(std::uint32_t base, int run) {
    return gameSeed(base ^ 0x9e3779b9u, static_cast<std::uint32_t>(run));
}

int usableCpuCount() {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    // The call fails when the kernel's CPU mask does not fit into cpu_set_t. The fallback may
    // report 0 for unknown, hence the minimum of one.
    if (sched_getaffinity(0, sizeof mask, &mask) == 0) return std::max(1, CPU_COUNT(&mask));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int runThreads(const CRunOptions& options) {
    // More threads than runs would have nothing to do: shard 1/4 of 10 runs plays runs 1, 5 and 9,
    // so 8 threads are cut to 3. The inner max keeps the upper bound from falling below 1, which
    // std::clamp requires.
    return std::clamp(options.threads, 1, std::max(1, options.shard.runsOf(std::max(0, options.runs))));
}

CRunsDone playRuns(const CRunOptions& options, const std::function<void(int thread, int run)>& playRun) {
    const int total = options.shard.runsOf(std::max(0, options.runs));
    const int threads = runThreads(options);
    std::atomic<int> nextRun{0};
    std::atomic<int> done{0};
    std::atomic<bool> stop{false};
    std::exception_ptr failure;
    std::mutex failureLock;

    std::vector<std::thread> workers;
    for (int w = 0; w < threads; ++w)
        workers.emplace_back([&, w] {
            try {
                // Each worker takes the next free number, so long and short runs even out across
                // threads. `stop` is checked between runs only, so a run under way is finished and
                // counted.
                for (int k = nextRun++; k < total && !stop; k = nextRun++) {
                    playRun(w, options.shard.run(k));
                    ++done;
                }
            } catch (...) {
                // An exception leaving a thread would end the process, so it is kept for the
                // caller. If several workers fail, the last one stored is the one rethrown.
                const std::lock_guard<std::mutex> lock(failureLock);
                failure = std::current_exception();
                stop = true;
            }
        });
    bool cancelled = false;
    while (done < total && !stop) {
        std::this_thread::sleep_for(kProgressInterval);
        if (options.progress && !options.progress(done, total)) cancelled = true;
        if (cancelled) stop = true;
    }
    // Joining comes before reading `failure` and returning, since the workers use this function's
    // local variables.
    for (std::thread& worker : workers) worker.join();
    if (failure) std::rethrow_exception(failure);
    // The last regular report may have come before the final runs ended, so a completed job
    // reports its total once more.
    if (options.progress && !cancelled) options.progress(done, total);
    return {done, cancelled};
}

CRunHistogram CRunHistogram::fromCounts(std::vector<int> counts) {
    CRunHistogram histogram;
    // An empty tally keeps the single zero count of the default histogram, because add() needs at
    // least one count to clamp to.
    if (!counts.empty()) histogram.counts = std::move(counts);
    return histogram;
}

void CRunHistogram::add(int value) {
    ++counts[static_cast<std::size_t>(std::clamp(value, 0, static_cast<int>(counts.size()) - 1))];
}

void CRunHistogram::merge(const CRunHistogram& other) {
    // Counts above the shorter histogram's highest value are not added, so both should be made
    // with the same highest value.
    for (std::size_t v = 0; v < counts.size() && v < other.counts.size(); ++v) counts[v] += other.counts[v];
}

int CRunHistogram::runs() const { return std::accumulate(counts.begin(), counts.end(), 0); }

int CRunHistogram::percentile(double share) const {
    // The rank is the run to stop at, counted from the lowest: with counts 2, 5, 3 for the values
    // 0, 1, 2, a share of 0.1 gives rank 1 and value 0, and 0.9 gives rank 9 and value 2. The
    // minimum of 1 makes a share of 0 return the lowest value that occurred.
    const long long rank = std::max(1LL, static_cast<long long>(std::ceil(share * runs())));
    long long seen = 0;
    for (std::size_t value = 0; value < counts.size(); ++value) {
        seen += counts[value];
        if (seen >= rank) return static_cast<int>(value);
    }
    return 0;
}

double CRunHistogram::rankOf(int value) const {
    const int total = runs();
    if (total == 0) return 0.0;
    double below = 0.0;
    for (int v = 0; v < static_cast<int>(counts.size()); ++v) {
        if (v < value) below += counts[v];
        // Half of the equal runs count as below: with counts 2, 5, 3 the value 1 gets 2 + 2.5 =
        // 4.5 of 10 runs, or 45 percent. A value above the highest count gets 100, a negative one
        // 0.
        if (v == value) below += counts[v] / 2.0;
    }
    return 100.0 * below / total;
}

}  // namespace brellion
