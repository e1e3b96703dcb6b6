#pragma once

#include "data/CalibrationFile.h"
#include "data/LeagueAverages.h"
#include "data/RosterFile.h"
#include "data/ratings.h"

#include <array>
#include <string>

// The player editor's rosters in memory, which the trade screen works on too:
// the league's team names and rosters (team numbers 1..32) and the free agents
// with their count. Nothing reaches a file until the editor saves.
namespace brellion {

struct CRosterWorkingSet {
    CRosterData rosters;
    int freeAgentCount = 0;
};

// Minutes of every team's slots when the editor opened (teams 1..32).
using CLeagueMinutes = std::array<CTeamMinutes, kMaxTeams + 1>;

constexpr const char* kFreeAgentsText = "Free Agents";

// The measures the editor and the trade screen keep current on every player they
// load: raw ratings, production and the season value (real statistics).
void rateLoadedPlayer(CPlayer& player, double lgProduction48);

// Named free agents from slot 1 in their order, the rest empty records; the count
// becomes the number of named ones.
void packFreeAgents(CRosterWorkingSet& set);

// The 32 team names of the league file (empty ones where the league has no team).
std::array<std::string, kMaxTeams + 1> leagueTeamNames(const std::string& folder, const std::string& league);

// An empty player record of a roster slot: a default player in that slot.
CPlayer emptySlot(int slot);

// The player editor's save, one change of the league: teammate support updated
// where minutes changed, both halves of the roster file written (half A made
// equal to half B after a reset), the statistics file re-keyed to the new
// rosters and, when given, the players' estimated statistics.
void saveRosters(const std::string& folder, const std::string& league, const CRosterWorkingSet& set,
                 const CLeagueMinutes& minutesAtOpen, const CLeagueAverages& averages, bool resetDone,
                 const CEstimatedStats* estimated = nullptr);

}  // namespace brellion
