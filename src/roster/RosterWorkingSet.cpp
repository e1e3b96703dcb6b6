/*
 * Keeps the editor's rosters in memory in order and saves them. A save works on a tidied copy, so
 * the caller's working set stays as it was. Both roster halves, the statistics keyed by the copy's
 * names and any estimates go into one transaction, and the commit comes last.
 */
#include "roster/RosterWorkingSet.h"

#include "data/LeagueFile.h"
#include "data/LeagueTransaction.h"
#include "data/StatisticsFile.h"
#include "data/ratings.h"

namespace brellion {

void rateLoadedPlayer(CPlayer& player, double lgProduction48) {
    computeRawRatings(player, 2);
    computeProduction(player, 2);
    computeMvpValue(player, 2, 0.0, lgProduction48);
}

void packFreeAgents(CRosterWorkingSet& set) {
    auto& agents = set.rosters.freeAgents;
    // `count` never runs ahead of `n`, so packing in place overwrites no agent that is still to be
    // read. Agents in slots 2 and 5 move to 1 and 2, and slots from 3 on are emptied.
    int count = 0;
    for (int n = 1; n <= kFreeAgentSlots; ++n)
        if (!agents[n].isEmpty()) agents[++count] = agents[n];
    for (int n = count + 1; n <= kFreeAgentSlots; ++n) agents[n] = emptySlot(n);
    set.freeAgentCount = count;
}

std::array<std::string, kMaxTeams + 1> leagueTeamNames(const std::string& folder, const std::string& league) {
    CLeagueDef def;
    readLeagueFile(folder, league, def);
    std::array<std::string, kMaxTeams + 1> names;
    // The result counts teams from 1 and the league definition from 0; entry 0 stays empty.
    for (int t = 1; t <= kMaxTeams; ++t) names[t] = def.teams[t - 1].name;
    return names;
}

CPlayer emptySlot(int slot) {
    CPlayer player;
    player.slot = slot;
    return player;
}

namespace {

// What the editor writes: slot numbers as positions, teammate support brought
// up to date, slot 15 and nameless free agents as empty records.
CRosterData rostersToWrite(const CRosterWorkingSet& set, const CLeagueMinutes& minutesAtOpen,
                           const CLeagueAverages& averages) {
    CRosterData data = set.rosters;
    for (int t = 1; t <= kMaxTeams; ++t) {
        CTeamRoster& team = data.teams[t];
        for (int s = 1; s <= kTeamSlots; ++s) team[s].slot = s;
        // The last slot is emptied before the support is computed, so a player left there does not
        // count towards his teammates' support.
        team[kTeamSlots] = emptySlot(kTeamSlots);
        updateTeammateSupport(team, minutesAtOpen[t], averages.lgFga48, averages.lgFta48, averages.lgThreeFga48);
    }
    for (int n = 1; n <= kFreeAgentSlots; ++n)
        if (data.freeAgents[n].isEmpty()) data.freeAgents[n] = emptySlot(n);
    return data;
}

void rekeyToRosters(CLeagueTransaction& tx, const CRosterData& data) {
    // Teams count from 0 here but slots from 1, unlike `data.teams`, where both count from 1.
    std::array<std::array<std::string, 16>, kMaxTeams> teamPlayers;
    for (int t = 1; t <= kMaxTeams; ++t)
        for (int s = 1; s <= kTeamSlots; ++s) teamPlayers[t - 1][s] = data.teams[t][s].name;
    std::array<std::string, 97> freeAgents;
    for (int n = 1; n <= kFreeAgentSlots; ++n) freeAgents[n] = data.freeAgents[n].name;
    rekeyStatistics(tx, tx.files().statistics(), teamPlayers, freeAgents);
}

}  // namespace

void saveRosters(const std::string& folder, const std::string& league, const CRosterWorkingSet& set,
                 const CLeagueMinutes& minutesAtOpen, const CLeagueAverages& averages, bool resetDone,
                 const CEstimatedStats* estimated) {
    const CRosterData data = rostersToWrite(set, minutesAtOpen, averages);
    // Both halves and the statistics re-keyed by name are one change of the league.
    CLeagueTransaction tx(folder, league);
    const std::string rosterPath = tx.files().roster();
    writeHalf(tx, rosterPath, ERosterHalf::A, data);
    writeHalf(tx, rosterPath, ERosterHalf::B, data);
    if (resetDone)
        writeTeamsAndFreeAgents(tx, rosterPath,
                                decodeRosterData(tx.image(rosterPath, kRosterFileSize), ERosterHalf::B, false));
    // The names come from the tidied copy and not from `set`, so the statistics follow exactly the
    // rosters written above.
    rekeyToRosters(tx, data);
    if (estimated) writeEstimatedStats(tx, *estimated);
    tx.commit();
}

}  // namespace brellion
