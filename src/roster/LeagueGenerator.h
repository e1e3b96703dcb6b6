#pragma once

#include "data/LeagueFile.h"
#include "data/RosterFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Generated leagues of fictional players: the bundled demo league and the small
// leagues that tests build. Every player's real statistics come from a role
// model (star, starters, rotation, bench) scaled so that the league's totals per
// team game match a real league's; ratings and teammate support are computed from
// them as the player editor would. Integer arithmetic only, so that the same plan
// gives the same files on every machine.
namespace brellion {

struct CLeaguePlan {
    std::string leagueName;
    std::array<std::string, 2> conferenceNames{"Eastern", "Western"};
    std::array<std::string, 4> divisionNames{"Atlantic", "Central", "Midwest", "Pacific"};
    std::array<std::vector<std::string>, 4> divisionTeams;
    std::string playoffFormat;
    std::array<std::string, kPlayoffRounds> roundSeries{"None", "None", "None", "None"};
    int injuries = 1;
    int playersPerTeam = 13;  // 12 dressed for a game, the others inactive; 8 to 14
    int freeAgents = 30;      // 0 to 96
    int scheduleGames = 82;   // per team, from Oct1
    // How far the best and the worst team stand from the average: better teams
    // shoot better, pass, defend and rebound more and lose the ball less. At 100
    // the best team shoots 2.5 points better than the league (0 to 300).
    int strengthSpread = 100;
    std::uint32_t seed = 1;
};

// The season the statistics stand for, and the minutes a team plays in it.
constexpr int kRealSeasonGames = 82;
constexpr int kTeamSeasonMinutes = kRealSeasonGames * 240;

// The league definition: each division's teams in alphabetical order without
// regard to case, every team "Simulate".
CLeagueDef leagueDefinitionOf(const CLeaguePlan& plan);

// The rosters of the plan's teams (in the numbering of `leagueDefinitionOf`) and
// its free agents. Teammate support is left at 0: it needs the league averages.
CRosterData generateRosters(const CLeaguePlan& plan);

// Writes the league file, the roster file (both halves alike, teammate support
// from the league averages of its totals block), the schedule and a blank
// statistics file into `folder`, replacing any files of that league.
void writeGeneratedLeague(const std::string& folder, const CLeaguePlan& plan);

}  // namespace brellion
