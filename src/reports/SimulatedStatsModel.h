#pragma once

#include "data/StatisticsFile.h"

#include <array>
#include <string>
#include <vector>

// The Simulated Stats dialog without its toolkit: one team's simulated season or
// playoff totals, two lines per record.
namespace brellion {

// The numbers of one shown record, before they become the texts of its two lines.
struct CStatValues {
    std::string name;
    bool teamLine = false;  // a team's totals or its opponents': no minutes per game
    int g = 0;
    double mpg = 0.0;
    int fgm = 0;
    int fga = 0;
    double fgPct = 0.0;
    int threeMade = 0;
    int threeAttempted = 0;
    double threePct = 0.0;
    int ftm = 0;
    int fta = 0;
    double ftPct = 0.0;
    double ppg = 0.0;
    double oreb = 0.0;
    double reb = 0.0;
    double ast = 0.0;
    double stl = 0.0;
    double to = 0.0;
    double blk = 0.0;
    int pf = 0;
    int injury = 0;
};

class CSimulatedStatsModel {
public:
    static constexpr const char* kShootingHeader =
        " Name               g  mpg  fgm  fga   fg% 3gm  3ga   3g%  ftm  fta   ft%   ppg";
    static constexpr const char* kOtherHeader =
        "Name               oreb    reb    ast    stl    to     blk   pf  injury";

    // Reads the league's team list and shows its first team; the statistics file
    // must exist (the Simulated command ensures it).
    CSimulatedStatsModel(const std::string& dataFolder, const std::string& leagueName, EStatHalf half);

    // The league's non-empty team names in league order (list 107).
    const std::vector<std::string>& teams() const { return teamList; }
    int selectedTeam() const { return selected; }  // -1 when the league has no team
    EStatHalf half() const { return shownHalf; }
    const std::string& dataFolder() const { return folder; }  // where an export is offered
    const std::string& leagueName() const { return league; }

    const std::vector<std::string>& shootingLines() const { return shooting; }  // list 1171
    const std::vector<std::string>& otherLines() const { return other; }        // list 1215
    const std::vector<CStatValues>& values() const { return shownValues; }      // one per line pair

    // Events: selecting a team (an index outside the list is ignored), and the
    // "season" and "playoff" radios.
    void selectTeam(int index);
    // A click on a list's header at a character position: the players' lines of
    // both lists are ordered by that column of the list (names alphabetically,
    // numbers from the highest); team lines stay below them. Selecting a team
    // shows the file's order again.
    void clickShootingHeader(int position);
    void clickOtherHeader(int position);
    void clickSeason();
    void clickPlayoff();

private:
    void rebuild();
    void sortPlayers(const std::vector<std::string>& source, const char* header, int position);

    std::string folder;
    std::string league;
    std::string statisticsPath;
    CLeagueTeamNames leagueTeamNames;
    std::vector<std::string> teamList;
    int selected = -1;
    EStatHalf shownHalf;
    std::vector<std::string> shooting;
    std::vector<std::string> other;
    std::vector<CStatValues> shownValues;
    std::size_t playerLines = 0;  // the lines before the team's totals
};

// The two lines of one statistics record (r = 1..32); none when it is not shown.
struct CStatLinePair {
    std::string shooting;
    std::string other;
};
bool simulatedStatLines(const CSimPlayer& record, int r, CStatLinePair& lines);

// False when the record is not shown.
bool simulatedStatValues(const CSimPlayer& record, int r, CStatValues& values);

}  // namespace brellion
