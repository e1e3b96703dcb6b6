#include "reports/PlayoffOdds.h"

#include "data/LeagueAverages.h"
#include "data/LeagueFile.h"
#include "data/RosterFile.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "engine/HeadlessGame.h"
#include "engine/GameSetup.h"
#include "engine/LeagueCalibration.h"
#include "season/playoff_bracket.h"
#include "season/SeasonRunner.h"
#include "season/playoffs.h"
#include "season/standings.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include <sched.h>

namespace brellion {

namespace {

constexpr double kLowPercentile = 0.1;
constexpr double kHighPercentile = 0.9;
constexpr auto kProgressInterval = std::chrono::milliseconds(50);

using CTeamInjuries = std::array<int, kTeamSlots + 1>;  // by roster record

// The league as its files hold it, read once and shared by every thread.
struct CLeagueSnapshot {
    CLeagueDef league;
    std::string schedulePath;
    CScheduleGrid grid;
    std::optional<CPlayoffArea> area;
    CLeagueAverages averages;
    CEngineTuning tuning;
    CTeamStrengths strengths;
    CLeagueTeamNames leagueTeamNames;
    std::array<CPlacedTeam, kMaxTeams + 1> teams{};  // by team number, placed once for every game
    std::array<CTeamInjuries, kMaxTeams + 1> injuries{};     // games still to miss
    std::vector<CGridPosition> seasonGames;  // unplayed, in schedule order; none once the playoffs started
    int mostGames = 0;                       // the most season games of any team

    bool isTeam(int number) const {
        return number >= 1 && number <= kMaxTeams && !league.teams[number - 1].name.empty();
    }
};

// A player's injury as the statistics file keeps it, matched by name in his team's block.
void readInjuries(const std::string& path, CLeagueSnapshot& s, int number) {
    const int block = statisticsBlockIndex(s.leagueTeamNames, s.league.teams[number - 1].name);
    if (block < 0) return;
    const CTeamStatistics records = readTeamStatistics(path, block, EStatHalf::Season);
    for (int r = 1; r <= kTeamSlots; ++r)
        for (int k = 1; k <= kStatPlayerRecords; ++k)
            if (!records[k].statName.empty() && records[k].statName == s.teams[number].players[r].name) {
                s.injuries[number][r] = records[k].statInjury;
                break;
            }
}

void listSeasonGames(CLeagueSnapshot& s) {
    std::array<int, kMaxTeams + 1> games{};
    for (int month = 0; month < kSeasonMonths; ++month)
        for (int day = 0; day < kDays; ++day)
            for (int slot = 0; slot < kDaySlots; ++slot) {
                const CScheduleSlot& cell = s.grid.at(month, day, slot);
                if (cell.matchup <= 0 || !s.isTeam(cell.visitor()) || !s.isTeam(cell.home())) continue;
                ++games[cell.visitor()];
                ++games[cell.home()];
                if (!cell.played() && !s.area) s.seasonGames.push_back({month, day, slot});
            }
    s.mostGames = *std::max_element(games.begin(), games.end());
}

CLeagueSnapshot readSnapshot(const std::string& folder, const std::string& leagueName) {
    const CLeagueFiles files(folder, leagueName);
    CLeagueSnapshot s;
    if (!readLeagueFile(folder, leagueName, s.league))
        throw std::runtime_error("League \"" + leagueName + "\" has no league file " + files.league());
    s.schedulePath = files.schedule();
    s.grid = readScheduleGrid(folder, leagueName);
    s.area = readPlayoffArea(folder, leagueName);
    s.leagueTeamNames = s.league.teamNames();
    const std::string rosterPath = files.roster();
    const std::string statisticsPath = files.statistics();
    const bool haveRosters = fileExists(rosterPath);
    if (haveRosters) {
        s.averages = leagueAveragesFromTotals(rosterPath);
        s.tuning = leaguePlayTuning(folder, leagueName);
        s.strengths = leaguePlayStrengths(folder, leagueName);
    }
    for (int number = 1; number <= kMaxTeams; ++number) {
        if (!s.isTeam(number) || !haveRosters) continue;
        s.teams[number] =
            placeTeam(readTeamByName(rosterPath, s.league.teams[number - 1].name, false), s.averages, s.tuning);
        if (fileExists(statisticsPath)) readInjuries(statisticsPath, s, number);
    }
    listSeasonGames(s);
    return s;
}

// Plays the runs of one thread: the remaining season games in schedule order,
// then the playoffs, all in memory, with the computer running every team.
class CSeasonSimulator {
public:
    explicit CSeasonSimulator(const CLeagueSnapshot& league) : league(league) {
        CGameContext& context = game.context;
        context.playType = EPlayType::League;
        context.homeCourtAdvantage = true;
        context.computerVisitor = context.computerSubsVisitor = true;
        context.computerHome = context.computerSubsHome = true;
        context.injuriesOn = league.league.injuries;
        // The league's own averages and tuning, as its season games play.
        context.averages = league.averages;
        context.tuning = league.tuning;
        context.strengths = league.strengths;
    }

    CScheduleGrid grid;
    std::optional<CPlayoffArea> area;
    std::optional<int> champion;

    void play(std::uint32_t seed) {
        runSeed = seed;
        gamesPlayed = 0;
        grid = league.grid;
        area = league.area;
        injuries = league.injuries;
        champion.reset();
        for (const CGridPosition& at : league.seasonGames) {
            CScheduleSlot& cell = grid.at(at.month, at.day, at.slot);
            if (const auto score = playGame(cell.visitor(), cell.home()))
                cell.result = score->first * 1000 + score->second;
        }
        if (!area) area = firstPlayoffRound(league.league, grid);
        if (area) playPlayoffs();
    }

private:
    const CLeagueSnapshot& league;
    CHeadlessGame game;
    std::array<CTeamInjuries, kMaxTeams + 1> injuries{};
    std::uint32_t runSeed = 0;
    std::uint32_t gamesPlayed = 0;

    // Each series game after the one before; a game that cannot start ends the run's playoffs.
    void playPlayoffs() {
        for (;;) {
            const CPlayoffState state = advancePlayoffs(*area, league.league, grid);
            if (state.openedNextRound) continue;
            champion = state.champion;
            if (!state.next) return;
            const CPlayoffNextGame& next = *state.next;
            const auto score = playGame(next.visitor, next.home);
            if (!score) return;
            if (!recordPlayoffGame(*area, next, score->first, score->second))
                throw std::runtime_error(gameDateText(EPlayType::Playoff, {kPostMonth, next.gameDay, next.slot}) +
                                         " has no place in the playoff area of " + league.schedulePath);
        }
    }

    // The final score, or nothing when a roster cannot start.
    std::optional<std::pair<int, int>> playGame(int visitor, int home) {
        if (!league.isTeam(visitor) || !league.isTeam(home)) return std::nullopt;
        CGameContext& context = game.context;
        context.visitorName = league.league.teams[visitor - 1].name;
        context.homeName = league.league.teams[home - 1].name;
        const CPerSide<int> numbers{0, visitor, home};
        CGameSetup setup = CGameSetup::placed([&](CGameContext& doc) {
            for (const ESide side : kBothSides) {
                putPlacedTeam(doc.game, side, league.teams[numbers[side]]);
                for (int r = 1; r <= kTeamSlots; ++r)
                    doc.game.statInjury[firstSlotOf(side) + r - 1] = injuries[numbers[side]][r];
            }
            doc.dressGameTeams(true);
        });
        setup.commentary = false;
        const CGameResult result = game.playGame(setup, gameSeed(runSeed, gamesPlayed++));
        if (!result.started()) return std::nullopt;
        for (const ESide side : kBothSides) updateInjuries(side, numbers[side]);
        return std::pair{result.score[ESide::Visitor], result.score[ESide::Home]};
    }

    // As the statistics write keeps them: a player still out has one game less
    // to miss; one hurt in this game misses the injury's games less this one.
    void updateInjuries(ESide side, int number) {
        const CGame& played = game.context.game;
        const auto& players = league.teams[number].players;
        CTeamInjuries& counts = injuries[number];
        std::array<int, kTeamSlots + 1> hurt{};
        for (int slot = firstSlotOf(side); slot < firstSlotOf(side) + kDressed; ++slot) {
            const CBoxLine& line = played.box[slot];
            if (line.name.empty() || line.secondsPlayed <= 0 || line.gameInjury <= 0) continue;
            for (int r = 1; r <= kTeamSlots; ++r)
                if (players[r].name == line.name) {
                    hurt[r] = line.gameInjury;
                    break;
                }
        }
        for (int r = 1; r <= kTeamSlots; ++r)
            counts[r] = counts[r] > 0 ? counts[r] - 1 : std::max(0, hurt[r] - 1);
    }
};

// The counts of one thread's runs; whole numbers, so adding the threads' tallies
// gives the same odds in any order.
struct COddsTally {
    std::array<std::vector<int>, kMaxTeams + 1> winsHistogram;
    std::array<long long, kMaxTeams + 1> winsSum{};
    std::array<int, kMaxTeams + 1> divisionTitles{};
    std::array<int, kMaxTeams + 1> playoffPlaces{};
    std::array<std::array<int, kPlayoffRounds>, kMaxTeams + 1> roundsWon{};
    std::array<int, kMaxTeams + 1> championships{};

    explicit COddsTally(int mostGames) {
        for (auto& histogram : winsHistogram) histogram.assign(mostGames + 1, 0);
    }

    void add(const CLeagueSnapshot& league, const CSeasonSimulator& run) {
        CStandingTable table = computeTeamStandings(league.league, run.grid);
        seedPlayoffTeams(table, league.league, EPlayoffMode::Division);
        for (const CTeamStanding& team : table) {
            if (!team.isTeam() || team.teamNumber > kMaxTeams) continue;
            const int wins = std::min(team.overall.wins, static_cast<int>(winsHistogram[team.teamNumber].size()) - 1);
            ++winsHistogram[team.teamNumber][wins];
            winsSum[team.teamNumber] += team.overall.wins;
            if (team.divisionWinner) ++divisionTitles[team.teamNumber];
        }
        if (run.area) addPlayoffs(*run.area);
        if (run.champion && *run.champion >= 1 && *run.champion <= kMaxTeams) ++championships[*run.champion];
    }

    void merge(const COddsTally& other) {
        for (int t = 1; t <= kMaxTeams; ++t) {
            for (std::size_t w = 0; w < winsHistogram[t].size(); ++w) winsHistogram[t][w] += other.winsHistogram[t][w];
            winsSum[t] += other.winsSum[t];
            divisionTitles[t] += other.divisionTitles[t];
            playoffPlaces[t] += other.playoffPlaces[t];
            for (int r = 0; r < kPlayoffRounds; ++r) roundsWon[t][r] += other.roundsWon[t][r];
            championships[t] += other.championships[t];
        }
    }

private:
    static void countTeam(std::array<bool, kMaxTeams + 1>& seen, int team) {
        if (team >= 1 && team <= kMaxTeams) seen[team] = true;
    }

    // The teams of round 1, and each round's series winners: the team whose
    // wins reached the round's wins needed in one of its records.
    void addPlayoffs(const CPlayoffArea& area) {
        std::array<bool, kMaxTeams + 1> qualified{};
        for (int slot = 0; slot < kSeriesSlots; ++slot) {
            const CPlayoffGame& game = area.games[0][slot];
            if (game.visitor < 1 || game.home < 1) continue;
            countTeam(qualified, game.visitor);
            countTeam(qualified, game.home);
        }
        for (int t = 1; t <= kMaxTeams; ++t) playoffPlaces[t] += qualified[t] ? 1 : 0;
        const int rounds = std::clamp(area.roundCount, 0, kPlayoffRounds);
        for (int round = 1; round <= rounds; ++round) {
            const int needed = patternWinsNeeded(area.seriesPattern[round - 1]);
            if (needed <= 0) continue;
            std::array<bool, kMaxTeams + 1> won{};
            for (int day = kPlayoffDaysPerRound * (round - 1); day < kPlayoffDaysPerRound * round; ++day)
                for (const CPlayoffGame& game : area.games[day]) {
                    if (game.visitor >= 1 && game.visitorWins == needed) countTeam(won, game.visitor);
                    if (game.home >= 1 && game.homeWins == needed) countTeam(won, game.home);
                }
            for (int t = 1; t <= kMaxTeams; ++t) roundsWon[t][round - 1] += won[t] ? 1 : 0;
        }
    }
};

// The smallest win total that at least `share` of the runs do not exceed.
int percentile(const std::vector<int>& histogram, int runs, double share) {
    const long long rank = std::max(1LL, static_cast<long long>(std::ceil(share * runs)));
    long long seen = 0;
    for (std::size_t wins = 0; wins < histogram.size(); ++wins) {
        seen += histogram[wins];
        if (seen >= rank) return static_cast<int>(wins);
    }
    return histogram.empty() ? 0 : static_cast<int>(histogram.size()) - 1;
}

double percent(long long count, int runs) { return runs > 0 ? 100.0 * static_cast<double>(count) / runs : 0.0; }

CTeamOdds teamOdds(const CTeamStanding& standing, const COddsTally& tally, int runs) {
    const int t = standing.teamNumber;
    CTeamOdds odds;
    odds.team = t;
    odds.name = standing.name;
    odds.record = standing.overall;
    odds.expectedWins = runs > 0 ? static_cast<double>(tally.winsSum[t]) / runs : 0.0;
    odds.winsLow = percentile(tally.winsHistogram[t], runs, kLowPercentile);
    odds.winsHigh = percentile(tally.winsHistogram[t], runs, kHighPercentile);
    odds.divisionTitle = percent(tally.divisionTitles[t], runs);
    odds.playoffPlace = percent(tally.playoffPlaces[t], runs);
    for (int r = 0; r < kPlayoffRounds; ++r) odds.roundWon[r] = percent(tally.roundsWon[t][r], runs);
    odds.championship = percent(tally.championships[t], runs);
    return odds;
}

// The divisions as the standings list them (the conferences when no division
// has a name), each in its standings order; every team once.
std::vector<COddsGroup> oddsGroups(const CLeagueSnapshot& league, const COddsTally& tally, int runs) {
    CStandingTable table = computeTeamStandings(league.league, league.grid);
    std::vector<std::string> divisions;
    std::vector<std::string> conferences;
    for (const std::string& text : standingGroupTexts(league.league))
        (standingGroupOf(text).division ? divisions : conferences).push_back(text);
    std::vector<COddsGroup> groups;
    std::array<bool, kMaxTeams + 1> shown{};
    for (const std::string& text : divisions.empty() ? conferences : divisions) {
        COddsGroup group{text, {}};
        for (const CStandingRow& row : standingRows(table, standingGroupOf(text))) {
            const CTeamStanding& team = table[row.place];
            if (team.teamNumber < 1 || team.teamNumber > kMaxTeams || shown[team.teamNumber]) continue;
            shown[team.teamNumber] = true;
            group.teams.push_back(teamOdds(team, tally, runs));
        }
        groups.push_back(std::move(group));
    }
    COddsGroup others{"Other teams", {}};
    for (const CTeamStanding& team : computeTeamStandings(league.league, league.grid))
        if (team.isTeam() && team.teamNumber <= kMaxTeams && !shown[team.teamNumber])
            others.teams.push_back(teamOdds(team, tally, runs));
    if (!others.teams.empty()) groups.push_back(std::move(others));
    return groups;
}

int roundCountOf(const CLeagueSnapshot& league) {
    if (league.area) return std::clamp(league.area->roundCount, 0, kPlayoffRounds);
    if (playoffFormatOf(league.league.playoffFormat).mode == EPlayoffMode::None) return 0;
    return playoffRoundCount(league.league);
}

}  // namespace

std::string oddsHeaderLine(int rounds) {
    std::string line = "team             record   wins  10-90     div  playoff";
    for (int r = 1; r <= rounds; ++r) line += "     R" + std::to_string(r);
    return line + "  champion";
}

std::string oddsTeamLine(const CTeamOdds& team, int rounds) {
    char part[200];
    std::snprintf(part, sizeof part, "%-16s %3d-%-3d %6.1f %3d-%-3d %6.1f %7.1f", team.name.c_str(), team.record.wins,
                  team.record.losses, team.expectedWins, team.winsLow, team.winsHigh, team.divisionTitle,
                  team.playoffPlace);
    std::string line = part;
    for (int r = 0; r < std::clamp(rounds, 0, kPlayoffRounds); ++r) {
        std::snprintf(part, sizeof part, " %6.1f", team.roundWon[r]);
        line += part;
    }
    std::snprintf(part, sizeof part, " %9.1f", team.championship);
    return line + part;
}

int usableCpuCount() {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0) return std::max(1, CPU_COUNT(&mask));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::uint32_t oddsRunSeed(std::uint32_t base, int run) { return gameSeed(base ^ 0x9e3779b9u, static_cast<std::uint32_t>(run)); }

CPlayoffOdds computePlayoffOdds(const std::string& folder, const std::string& leagueName,
                                const COddsOptions& options) {
    const CLeagueSnapshot league = readSnapshot(folder, leagueName);
    const int total = std::max(0, options.runs);
    const int threads = std::clamp(options.threads, 1, std::max(1, total));
    std::vector<COddsTally> tallies(threads, COddsTally(league.mostGames));
    std::atomic<int> nextRun{0};
    std::atomic<int> done{0};
    std::atomic<bool> stop{false};
    std::exception_ptr failure;
    std::mutex failureLock;

    std::vector<std::thread> workers;
    for (int w = 0; w < threads; ++w)
        workers.emplace_back([&, w] {
            try {
                auto simulator = std::make_unique<CSeasonSimulator>(league);
                for (int run = nextRun++; run < total && !stop; run = nextRun++) {
                    simulator->play(oddsRunSeed(options.seed, run));
                    tallies[w].add(league, *simulator);
                    ++done;
                }
            } catch (...) {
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
    for (std::thread& worker : workers) worker.join();
    if (failure) std::rethrow_exception(failure);
    if (options.progress && !cancelled) options.progress(done, total);

    for (int w = 1; w < threads; ++w) tallies[0].merge(tallies[w]);
    CPlayoffOdds odds;
    odds.runs = done;
    odds.cancelled = cancelled;
    odds.roundCount = roundCountOf(league);
    odds.seed = options.seed;
    odds.groups = oddsGroups(league, tallies[0], odds.runs);
    return odds;
}

}  // namespace brellion
