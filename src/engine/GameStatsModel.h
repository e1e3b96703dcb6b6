#pragma once

#include "data/Player.h"
#include "data/BoxLine.h"
#include "data/chart_series.h"
#include "engine/GameScreen.h"

#include <array>
#include <string>
#include <vector>

// The Game Statistics dialog without its toolkit: the box score of the game in
// progress or just played, one team at a time.
namespace brellion {

class CGameStatsModel {
public:
    static constexpr const char* kHeader =
        "Name              min fgm fga 3gm 3ga ftm fta orb reb ast stl  to blk  pf pts";

    // Copies of the game's slots 1..30 and their box lines; opens on the home team.
    CGameStatsModel(const std::array<CPlayer, 31>& players, const std::array<CBoxLine, 31>& box,
                    const std::string& visitorName, const std::string& homeName);

    std::string visitorButton;  // captions of the two team buttons
    std::string homeButton;
    ESide shownTeam = ESide::Home;
    std::vector<CScorePoint> scoreFlow;  // the game's score by elapsed second

    // The game flow chart's line: the home team's lead in points (negative when
    // the visitor leads) by minute played, from the tip.
    CChartLine gameFlowLine() const;

    const std::vector<std::string>& lines() const { return shown; }  // list 107

    void showVisitor();
    void showHome();

    // The lines of one team: its players, then its totals line.
    std::vector<std::string> teamLines(ESide team) const;

private:
    std::array<std::string, 31> names;
    std::array<CBoxLine, 31> box;
    std::vector<std::string> shown;
};

// One box-score line; a team's totals line always shows 240 minutes.
std::string boxScoreLine(const std::string& name, const CBoxLine& line, bool teamLine);

}  // namespace brellion
