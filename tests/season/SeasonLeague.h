#pragma once

#include "data/LeagueFile.h"
#include "data/Prompt.h"
#include "data/ScheduleFile.h"
#include "support/ScriptedPrompt.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

// Small hand-made leagues and seasons for the season tests.
namespace brellion::test {

struct CTestTeam {
    std::string name;
    int division = 1;  // 1, 2 in conference "East"; 3, 4 in "West"
    ETeamControl control = ETeamControl::Simulate;
};

// Divisions "Atlantic", "Central" (conference "East"), "Midwest", "Pacific"
// ("West"). Teams must be listed in division order, as the league file keeps them.
CLeagueDef makeLeague(const std::vector<CTestTeam>& teams, const std::string& playoffFormat = "",
                      const std::array<std::string, 4>& rounds = {"None", "None", "None", "None"});

// Games put one after another into the grid: slot by slot, day by day.
class CSeason {
public:
    CScheduleGrid grid;

    void game(int visitor, int home, int visitorScore, int homeScore);
    void unplayed(int visitor, int home);
    // `wins` wins over `opponent` and `losses` losses to it, half of each at home.
    void record(int team, int opponent, int wins, int losses);
    // Every pair of the listed teams meets once; the team listed earlier wins.
    void roundRobin(const std::vector<int>& strongestFirst);

private:
    int placed = 0;
    CScheduleSlot& nextSlot();
};

}  // namespace brellion::test
