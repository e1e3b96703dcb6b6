/*
 * Carries a league over to the rosters of an imported season. Teams are matched by name in both
 * directions, and a mismatch on either side throws before any player is compared. The old and the
 * new rosters are then compared by player name alone, which sorts the players into stayed, moved,
 * joined and left. Free agents take no part in that comparison, so a player who goes from a team
 * to the free agents counts as having left.
 */
#include "roster/NextSeason.h"

#include "roster/season_csv.h"

#include <map>

namespace brellion {

namespace {

// Team number of each player on a team of the rosters, by name.
std::map<std::string, int> teamOfPlayers(const CRosterData& rosters, int teamCount) {
    std::map<std::string, int> teams;
    for (int t = 1; t <= teamCount; ++t)
        for (int slot = 1; slot <= kTeamSlots; ++slot) {
            const CPlayer& player = rosters.teams[static_cast<std::size_t>(t)][static_cast<std::size_t>(slot)];
            // `emplace` keeps the first entry, so a name that stands on two teams counts for the
            // lower team number.
            if (!player.isEmpty()) teams.emplace(player.name, t);
        }
    return teams;
}

}  // namespace

CNextSeasonRosters nextSeasonRosters(const CLeagueDef& league, const CRosterData& current,
                                     const CSeasonImport& imported) {
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    CNextSeasonRosters next;
    next.rosters.teamNames = current.teamNames;
    for (int n = 1; n <= league.teamCount; ++n) {
        const std::string& name = league.teamName(n);
        // Team numbers start at 1, so 0 can stand for "not found".
        int found = 0;
        for (int t = 1; t <= imported.league.teamCount; ++t)
            if (imported.rosters.teamNames[static_cast<std::size_t>(t)] == name) found = t;
        if (found == 0)
            missing.push_back(name);
        else
            next.rosters.teams[static_cast<std::size_t>(n)] = imported.rosters.teams[static_cast<std::size_t>(found)];
    }
    for (int t = 1; t <= imported.league.teamCount; ++t)
        if (league.teamNumber(imported.rosters.teamNames[static_cast<std::size_t>(t)]) == 0)
            extra.push_back(imported.rosters.teamNames[static_cast<std::size_t>(t)]);
    if (!missing.empty() || !extra.empty()) {
        std::string message = "The next season's totals do not fit the league's teams:";
        if (!missing.empty()) message += " no players for " + joinedTexts(missing) + ";";
        if (!extra.empty()) message += " no team of the league named " + joinedTexts(extra) + ";";
        // Each part added above ends in a semicolon and at least one was added, so the last
        // character can become the full stop.
        message.back() = '.';
        throw CImportError(message);
    }
    next.rosters.freeAgents = imported.rosters.freeAgents;
    next.estimated = imported.estimated;
    next.paceRange = imported.realPaceRange;

    std::map<std::string, int> before = teamOfPlayers(current, league.teamCount);
    for (const auto& [name, team] : teamOfPlayers(next.rosters, league.teamCount)) {
        const auto old = before.find(name);
        if (old == before.end())
            next.joined.push_back(name);
        else if (old->second == team)
            next.stayed.push_back(name);
        else
            next.moved.push_back(name + " (" + league.teamName(old->second) + " -> " + league.teamName(team) + ")");
        // A matched player is taken out, so what remains in `before` after the loop are the
        // players no new team holds.
        if (old != before.end()) before.erase(old);
    }
    for (const auto& [name, team] : before) next.left.push_back(name);
    return next;
}

}  // namespace brellion
