/*
 * Estimates each team's chances by playing the season on many times from its present state and
 * counting the outcomes. computePlayoffOdds gives each thread its own simulator and COddsTally,
 * adds the tallies once the runs are done, and returns both the odds and the raw counts as text.
 * mergePlayoffOdds adds such texts from several jobs into an empty tally and takes the same path
 * through oddsFromTally. Tallies can be added only when their histograms have the same length,
 * which follows from the snapshot's mostGames.
 */
#include "reports/PlayoffOdds.h"

#include "reports/ShardTallies.h"

#include "data/file_io.h"
#include "season/playoff_bracket.h"
#include "season/playoffs.h"
#include "season/standings.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace brellion {

namespace {

// The counts of one thread's runs; whole numbers, so adding the threads' tallies
// gives the same odds in any order.
struct COddsTally {
    // The arrays are indexed by team number from 1; entry 0 stays without counts, though addJson
    // reads the histogram length from it.
    std::array<CRunHistogram, kMaxTeams + 1> winsHistogram;
    std::array<long long, kMaxTeams + 1> winsSum{};
    std::array<int, kMaxTeams + 1> divisionTitles{};
    std::array<int, kMaxTeams + 1> playoffPlaces{};
    // Rounds count from 0 in the second index, so the winners of round 1 are in column 0.
    std::array<std::array<int, kPlayoffRounds>, kMaxTeams + 1> roundsWon{};
    std::array<int, kMaxTeams + 1> championships{};

    explicit COddsTally(int mostGames) { winsHistogram.fill(CRunHistogram(mostGames)); }

    void add(const CLeagueSnapshot& league, const CSeasonSimulator& run) {
        // The table comes from the run's final grid, not from the snapshot's. It is seeded before
        // divisionWinner is read, in Division mode whatever playoff format the league has.
        CStandingTable table = computeTeamStandings(league.league, run.grid);
        seedPlayoffTeams(table, league.league, EPlayoffMode::Division);
        for (const CTeamStanding& team : table) {
            // Entries that are no team are passed over, and the upper bound keeps the number
            // within the arrays.
            if (!team.isTeam() || team.teamNumber > kMaxTeams) continue;
            winsHistogram[team.teamNumber].add(team.overall.wins);
            winsSum[team.teamNumber] += team.overall.wins;
            if (team.divisionWinner) ++divisionTitles[team.teamNumber];
        }
        // A run without a playoff area still counts for wins and division titles, but adds no
        // place and no round.
        if (run.area) addPlayoffs(*run.area);
        if (run.champion && *run.champion >= 1 && *run.champion <= kMaxTeams) ++championships[*run.champion];
    }

    // Plain sums, team by team. The other tally must have been built with the same number of
    // games, or the histograms would not correspond.
    void merge(const COddsTally& other) {
        for (int t = 1; t <= kMaxTeams; ++t) {
            winsHistogram[t].merge(other.winsHistogram[t]);
            winsSum[t] += other.winsSum[t];
            divisionTitles[t] += other.divisionTitles[t];
            playoffPlaces[t] += other.playoffPlaces[t];
            for (int r = 0; r < kPlayoffRounds; ++r) roundsWon[t][r] += other.roundsWon[t][r];
            championships[t] += other.championships[t];
        }
    }

    // Writes counts rather than percentages because only counts can be added: 30 of 100 runs and
    // 90 of 200 make 120 of 300, or 40%, while the mean of 30% and 45% would be 37.5%.
    nlohmann::ordered_json teamsJson(const CLeagueSnapshot& league) const {
        auto teams = nlohmann::ordered_json::array();
        for (int t = 1; t <= kMaxTeams; ++t)
            if (league.isTeam(t))
                teams.push_back({{"team", t},
                                 {"wins", winsHistogram[t].valueCounts()},
                                 {"winsSum", winsSum[t]},
                                 {"divisionTitles", divisionTitles[t]},
                                 {"playoffPlaces", playoffPlaces[t]},
                                 {"roundsWon", roundsWon[t]},
                                 {"championships", championships[t]}});
        return teams;
    }

    // Adds a shard's counts; false when they do not fit this league's teams.
    bool addJson(const CLeagueSnapshot& league, const nlohmann::ordered_json& teams) {
        // The shard is collected apart and merged at the very end, so a refusal halfway leaves
        // this tally as it was. Its length is taken back from the counts: a list of 83 stands for
        // 0 to 82 wins.
        COddsTally shard(static_cast<int>(winsHistogram[0].valueCounts().size()) - 1);
        std::array<bool, kMaxTeams + 1> seen{};
        for (const auto& team : teams) {
            // A missing field or one of the wrong type is not answered with false: the JSON
            // library throws.
            const int t = team.at("team").get<int>();
            // A team the league does not have, or one listed twice, refuses the whole shard; a
            // repeated team would otherwise replace its earlier counts.
            if (!league.isTeam(t) || seen[t]) return false;
            seen[t] = true;
            shard.winsHistogram[t] = CRunHistogram::fromCounts(team.at("wins").get<std::vector<int>>());
            // Wins counted over another number of games would not line up with this tally, so the
            // lengths must agree before anything is merged.
            if (shard.winsHistogram[t].valueCounts().size() != winsHistogram[t].valueCounts().size()) return false;
            shard.winsSum[t] = team.at("winsSum").get<long long>();
            shard.divisionTitles[t] = team.at("divisionTitles").get<int>();
            shard.playoffPlaces[t] = team.at("playoffPlaces").get<int>();
            team.at("roundsWon").get_to(shard.roundsWon[t]);
            shard.championships[t] = team.at("championships").get<int>();
        }
        // The other half of the check: each team of the league must have appeared. A missing one
        // would gain no counts while the number of runs grew, and its odds would come out too low.
        for (int t = 1; t <= kMaxTeams; ++t)
            if (league.isTeam(t) != seen[t]) return false;
        merge(shard);
        return true;
    }

private:
    // Marks instead of counting, so a team that turns up in several records of a run is counted
    // once for that run.
    static void countTeam(std::array<bool, kMaxTeams + 1>& seen, int team) {
        if (team >= 1 && team <= kMaxTeams) seen[team] = true;
    }

    // The teams of round 1, and each round's series winners: the team whose
    // wins reached the round's wins needed in one of its records.
    void addPlayoffs(const CPlayoffArea& area) {
        std::array<bool, kMaxTeams + 1> qualified{};
        // The first playoff day shows who qualified; a slot lacking either team is skipped whole.
        for (int slot = 0; slot < kSeriesSlots; ++slot) {
            const CPlayoffGame& game = area.games[0][slot];
            if (game.visitor < 1 || game.home < 1) continue;
            countTeam(qualified, game.visitor);
            countTeam(qualified, game.home);
        }
        for (int t = 1; t <= kMaxTeams; ++t) playoffPlaces[t] += qualified[t] ? 1 : 0;
        // The clamp keeps a round count from the file within the arrays for rounds and patterns.
        const int rounds = std::clamp(area.roundCount, 0, kPlayoffRounds);
        for (int round = 1; round <= rounds; ++round) {
            const int needed = patternWinsNeeded(area.seriesPattern[round - 1]);
            // A round without a positive number of wins needed is skipped; with 0 needed, every
            // team at 0 wins would pass as a series winner.
            if (needed <= 0) continue;
            std::array<bool, kMaxTeams + 1> won{};
            // Each round has its own stretch of days: round 1 starts at day 0, round 2 at
            // kPlayoffDaysPerRound, and the end day belongs to the next round.
            for (int day = kPlayoffDaysPerRound * (round - 1); day < kPlayoffDaysPerRound * round; ++day)
                for (const CPlayoffGame& game : area.games[day]) {
                    if (game.visitor >= 1 && game.visitorWins == needed) countTeam(won, game.visitor);
                    if (game.home >= 1 && game.homeWins == needed) countTeam(won, game.home);
                }
            for (int t = 1; t <= kMaxTeams; ++t) roundsWon[t][round - 1] += won[t] ? 1 : 0;
        }
    }
};

// Without runs, as in a job stopped before its first one, the answer is 0 instead of a division by
// zero.
double percent(long long count, int runs) { return runs > 0 ? 100.0 * static_cast<double>(count) / runs : 0.0; }

// Mixes two sources: name and record are the standing as of now, the rest comes from the simulated
// runs. A wins sum of 4120 over 100 runs gives 41.2 expected wins.
CTeamOdds teamOdds(const CTeamStanding& standing, const COddsTally& tally, int runs) {
    const int t = standing.teamNumber;
    CTeamOdds odds;
    odds.team = t;
    odds.name = standing.name;
    odds.record = standing.overall;
    odds.expectedWins = runs > 0 ? static_cast<double>(tally.winsSum[t]) / runs : 0.0;
    odds.winsLow = tally.winsHistogram[t].percentile(kLowPercentile);
    odds.winsHigh = tally.winsHistogram[t].percentile(kHighPercentile);
    odds.divisionTitle = percent(tally.divisionTitles[t], runs);
    odds.playoffPlace = percent(tally.playoffPlaces[t], runs);
    for (int r = 0; r < kPlayoffRounds; ++r) odds.roundWon[r] = percent(tally.roundsWon[t][r], runs);
    odds.championship = percent(tally.championships[t], runs);
    return odds;
}

// The divisions as the standings list them (the conferences when no division
// has a name), each in its standings order; every team once.
std::vector<COddsGroup> oddsGroups(const CLeagueSnapshot& league, const COddsTally& tally, int runs) {
    // The order within the groups follows the present standings, not the simulated results.
    CStandingTable table = computeTeamStandings(league.league, league.grid);
    std::vector<std::string> divisions;
    std::vector<std::string> conferences;
    // The conditional picks the list that the text is added to; conferences are gathered too
    // because they are needed when no division turns up.
    for (const std::string& text : standingGroupTexts(league.league))
        (standingGroupOf(text).division ? divisions : conferences).push_back(text);
    std::vector<COddsGroup> groups;
    std::array<bool, kMaxTeams + 1> shown{};
    for (const std::string& text : divisions.empty() ? conferences : divisions) {
        COddsGroup group{text, {}};
        for (const CStandingRow& row : standingRows(table, standingGroupOf(text))) {
            const CTeamStanding& team = table[row.place];
            // The `shown` marks keep a team that belongs to two listed groups in the first one,
            // and tell the step below who is still missing.
            if (team.teamNumber < 1 || team.teamNumber > kMaxTeams || shown[team.teamNumber]) continue;
            shown[team.teamNumber] = true;
            group.teams.push_back(teamOdds(team, tally, runs));
        }
        groups.push_back(std::move(group));
    }
    // Teams that none of the listed groups held are gathered here so that nobody is lost; the
    // group is added only when it has a team.
    COddsGroup others{"Other teams", {}};
    for (const CTeamStanding& team : computeTeamStandings(league.league, league.grid))
        if (team.isTeam() && team.teamNumber <= kMaxTeams && !shown[team.teamNumber])
            others.teams.push_back(teamOdds(team, tally, runs));
    if (!others.teams.empty()) groups.push_back(std::move(others));
    return groups;
}

int roundCountOf(const CLeagueSnapshot& league) {
    // Once the playoffs exist, their own round count goes before the league's settings, which are
    // asked only while there is no area.
    if (league.area) return std::clamp(league.area->roundCount, 0, kPlayoffRounds);
    if (playoffFormatOf(league.league.playoffFormat).mode == EPlayoffMode::None) return 0;
    return playoffRoundCount(league.league);
}

CPlayoffOdds oddsFromTally(const CLeagueSnapshot& league, const COddsTally& tally, int runs, std::uint32_t seed) {
    CPlayoffOdds odds;
    odds.runs = runs;
    odds.roundCount = roundCountOf(league);
    odds.seed = seed;
    odds.groups = oddsGroups(league, tally, runs);
    return odds;
}

// Marks the tally text when it is written and is expected again on merging, so both ways must use
// this one constant.
constexpr const char* kOddsReport = "odds";

}  // namespace

// The columns follow the formats of oddsTeamLine: a round takes 7 characters in both, "     R1"
// above " %6.1f", and the champion 10.
std::string oddsHeaderLine(int rounds) {
    std::string line = "team             record   wins  10-90     div  playoff";
    for (int r = 1; r <= rounds; ++r) line += "     R" + std::to_string(r);
    return line + "  champion";
}

std::string oddsTeamLine(const CTeamOdds& team, int rounds) {
    char part[200];
    // The name is padded to 16 characters but not cut, so a longer one pushes its line's columns
    // to the right. snprintf stops at the buffer's size.
    std::snprintf(part, sizeof part, "%-16s %3d-%-3d %6.1f %3d-%-3d %6.1f %7.1f", team.name.c_str(), team.record.wins,
                  team.record.losses, team.expectedWins, team.winsLow, team.winsHigh, team.divisionTitle,
                  team.playoffPlace);
    // The text is copied out before `part` is used again for the rounds and the title.
    std::string line = part;
    for (int r = 0; r < std::clamp(rounds, 0, kPlayoffRounds); ++r) {
        std::snprintf(part, sizeof part, " %6.1f", team.roundWon[r]);
        line += part;
    }
    std::snprintf(part, sizeof part, " %9.1f", team.championship);
    return line + part;
}

CPlayoffOdds computePlayoffOdds(const std::string& folder, const std::string& leagueName,
                                const COddsOptions& options) {
    const CLeagueSnapshot league = readLeagueSnapshot(folder, leagueName, ESeasonStart::Now);
    const int threads = runThreads(options);
    // One tally a thread means that the runs share no counters and need no lock; the sums are made
    // after playRuns returns.
    std::vector<COddsTally> tallies(threads, COddsTally(league.mostGames));
    std::vector<std::unique_ptr<CSeasonSimulator>> simulators(threads);
    const CRunsDone done = playRuns(options, [&](int thread, int run) {
        // Each thread makes its simulator at its first run and uses it again for the next ones; a
        // thread that gets no run makes none.
        if (!simulators[thread]) simulators[thread] = std::make_unique<CSeasonSimulator>(league);
        // The seed depends on the job's seed and the run's number, not on the thread, so the
        // number of threads does not change which seasons are played.
        simulators[thread]->play(seasonRunSeed(options.seed, run), true);
        tallies[thread].add(league, *simulators[thread]);
    });
    for (int w = 1; w < threads; ++w) tallies[0].merge(tallies[w]);
    // The percentages divide by the runs reported as done, not by those asked for: if 400 of 1000
    // were played, 100 titles are 25%.
    CPlayoffOdds odds = oddsFromTally(league, tallies[0], done.runs, options.seed);
    odds.cancelled = done.cancelled;
    // The raw counts of the summed tally go out with the snapshot's fingerprint, which
    // mergePlayoffOdds hands over again to match the tallies to its league.
    odds.tallies = shardTallyText(kOddsReport, league.fingerprint, options, done.runs, tallies[0].teamsJson(league));
    return odds;
}

CPlayoffOdds mergePlayoffOdds(const std::string& folder, const std::string& leagueName,
                              const std::vector<CTallySource>& tallies) {
    const CLeagueSnapshot league = readLeagueSnapshot(folder, leagueName, ESeasonStart::Now);
    COddsTally sum(league.mostGames);
    // Each source's counts go through addJson, whose false reports that they do not fit this
    // league. Runs and seed come from the merged job, since no run is played here.
    const CMergedJob job = mergeShardTallies(kOddsReport, league.fingerprint, tallies,
                                             [&](const nlohmann::ordered_json& counts) { return sum.addJson(league, counts); });
    return oddsFromTally(league, sum, job.runs, job.seed);
}

}  // namespace brellion
