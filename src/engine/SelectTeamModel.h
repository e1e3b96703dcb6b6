#pragma once

#include <string>
#include <vector>

namespace brellion {

// The league's team names in league order, empty names left out; none when
// the league file is missing.
std::vector<std::string> leagueTeamChoices(const std::string& dataFolder, const std::string& leagueName);

// The "Select Team" dialog: the team whose games a single team league plays.
class CSelectTeamModel {
public:
    CSelectTeamModel(const std::string& leagueName, const std::string& dataFolder);

    std::vector<std::string> teams;  // list "Choose Team"
    int selected = -1;               // the first team when there is one

    void select(int index);
    // The team that OK stores; empty when nothing is selected.
    std::string pressOk() const;
};

}  // namespace brellion
