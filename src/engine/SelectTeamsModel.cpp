/*
 * Holds the choices of the Select Teams dialog as indexes into one shared team list. The
 * constructor turns the current names into indexes, the select methods move them, and pressOk
 * checks them before the chosen names are read.
 */
#include "engine/SelectTeamsModel.h"

#include "engine/SelectTeamModel.h"

namespace brellion {

CSelectTeamsModel::CSelectTeamsModel(const std::string& leagueName, const std::string& dataFolder,
                                     const CTeamSelection& current)
    : teams(leagueTeamChoices(dataFolder, leagueName)),
      visitorSelected(indexOf(current.visitorName)),
      homeSelected(indexOf(current.homeName)),
      leagueText(leagueName),
      computerVisitor(current.computerVisitor),
      computerHome(current.computerHome),
      homeCourtAdvantage(current.homeCourtAdvantage) {
    // Also separates two unknown names, which both fall back to entry 0. The step wraps: with
    // three teams, visitor 2 gives home 0.
    if (homeSelected == visitorSelected && teams.size() > 1)
        homeSelected = (visitorSelected + 1) % static_cast<int>(teams.size());
}

bool CSelectTeamsModel::pressOk(CPrompt& prompt) const {
    // A missing selection passes, and the chosen names are then empty.
    if (!bothSelected() || visitorSelected != homeSelected) return true;
    prompt.message(kSameTeamMessage);
    return false;
}

int CSelectTeamsModel::indexOf(const std::string& name) const {
    for (int i = 0; i < static_cast<int>(teams.size()); ++i)
        if (teams[i] == name) return i;
    return teams.empty() ? -1 : 0;
}

void CSelectTeamsModel::selectVisitor(int index) {
    if (index >= 0 && index < static_cast<int>(teams.size())) visitorSelected = index;
}

void CSelectTeamsModel::selectHome(int index) {
    if (index >= 0 && index < static_cast<int>(teams.size())) homeSelected = index;
}

std::string CSelectTeamsModel::chosenVisitor() const {
    if (!bothSelected()) return {};
    return teams[swapHomeAndVisitor ? homeSelected : visitorSelected];
}

std::string CSelectTeamsModel::chosenHome() const {
    if (!bothSelected()) return {};
    return teams[swapHomeAndVisitor ? visitorSelected : homeSelected];
}

}  // namespace brellion
