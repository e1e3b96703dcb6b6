#pragma once

#include "reports/SeasonRuns.h"
#include "reports/ShardTallies.h"
#include "season/TeamStanding.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Playoff odds by Monte Carlo: the rest of the current season and the playoffs
// played many times in memory from the league as its files hold it now.
namespace brellion {

// One team's chances over the runs; chances in percent (0 to 100).
struct CTeamOdds {
    int team = 0;  // team number
    std::string name;
    CWonLost record;  // regular season so far
    double expectedWins = 0.0;  // at the end of the regular season
    int winsLow = 0;             // 10th percentile
    int winsHigh = 0;            // 90th percentile
    double divisionTitle = 0.0;
    double playoffPlace = 0.0;
    std::array<double, kPlayoffRounds> roundWon{};  // rounds 1..4 at 0..3
    double championship = 0.0;
};

// The teams of one division (or conference) in the order the standings give them.
struct COddsGroup {
    std::string title;
    std::vector<CTeamOdds> teams;
};

struct CPlayoffOdds {
    int runs = 0;  // the runs played: fewer than asked when cancelled
    bool cancelled = false;
    int roundCount = 0;
    std::uint32_t seed = 0;
    std::vector<COddsGroup> groups;
    // The whole-number counts behind the odds, as JSON: the tallies of every
    // shard of one seed's runs add up to exactly the odds of all of them.
    std::string tallies;
};

using COddsOptions = CRunOptions;

// The table's lines, in a fixed-pitch font: the column titles, then one line
// per team with its record, expected wins, their 10th to 90th percentile and
// the chances of the division title, a playoff place, each round and the title.
std::string oddsHeaderLine(int rounds);
std::string oddsTeamLine(const CTeamOdds& team, int rounds);

// Reads the league's files once and writes nothing. Throws std::runtime_error
// when the league file is missing.
CPlayoffOdds computePlayoffOdds(const std::string& folder, const std::string& leagueName,
                                const COddsOptions& options);

// The odds of all the runs whose shards' tallies are given, exactly as one
// job playing them all would give them. Throws std::runtime_error when a
// tally is damaged, shards are missing or repeated, the tallies come from
// different jobs, or the league changed since they were made.
CPlayoffOdds mergePlayoffOdds(const std::string& folder, const std::string& leagueName,
                              const std::vector<CTallySource>& tallies);

}  // namespace brellion
