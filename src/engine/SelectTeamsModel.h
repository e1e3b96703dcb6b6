#pragma once

#include "data/Prompt.h"

#include <string>
#include <vector>

namespace brellion {

// What the Select Teams dialog opens with.
struct CTeamSelection {
    std::string visitorName;
    std::string homeName;
    bool computerVisitor = false;
    bool computerHome = false;
    bool homeCourtAdvantage = true;
};

// The "Select Teams" dialog: visitor and home lists, the computer boxes, home
// court and the swap box.
class CSelectTeamsModel {
public:
    CSelectTeamsModel(const std::string& leagueName, const std::string& dataFolder, const CTeamSelection& current);

    std::vector<std::string> teams;  // both lists
    int visitorSelected = -1;        // the current team, else the first entry
    int homeSelected = -1;           // never the visitor's entry when the league has two teams
    std::string leagueText;  // "Current League"
    bool computerVisitor = false;
    bool computerHome = false;
    bool homeCourtAdvantage = true;
    bool swapHomeAndVisitor = false;

    static constexpr const char* kSameTeamMessage = "Choose two different teams: a team cannot play itself.";

    void selectVisitor(int index);
    void selectHome(int index);
    // OK: refused (with the message, the dialog stays open) when both lists
    // name the same team; true when the dialog may close.
    bool pressOk(CPrompt& prompt) const;

    // The names OK takes: both selected ones, exchanged when the swap box is
    // checked; both empty when a list has no selection.
    std::string chosenVisitor() const;
    std::string chosenHome() const;

private:
    bool bothSelected() const { return visitorSelected >= 0 && homeSelected >= 0; }
    int indexOf(const std::string& name) const;
};

}  // namespace brellion
