/*
 * Lists a league's named teams and keeps one selected by index; select ignores an index outside
 * the list, and pressOk gives an empty name for -1.
 */
#include "engine/SelectTeamModel.h"

#include "data/LeagueFile.h"

namespace brellion {

std::vector<std::string> leagueTeamChoices(const std::string& dataFolder, const std::string& leagueName) {
    CLeagueDef league;
    std::vector<std::string> names;
    if (!readLeagueFile(dataFolder, leagueName, league)) return names;
    for (const auto& team : league.teams)
        if (!team.name.empty()) names.push_back(team.name);
    return names;
}

// teams is declared before selected, so it is already filled when the starting index is chosen.
CSelectTeamModel::CSelectTeamModel(const std::string& leagueName, const std::string& dataFolder)
    : teams(leagueTeamChoices(dataFolder, leagueName)), selected(teams.empty() ? -1 : 0) {}

void CSelectTeamModel::select(int index) {
    if (index >= 0 && index < static_cast<int>(teams.size())) selected = index;
}

std::string CSelectTeamModel::pressOk() const { return selected < 0 ? std::string() : teams[selected]; }

}  // namespace brellion
