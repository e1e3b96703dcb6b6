#pragma once

#include "data/CalibrationFile.h"
#include "data/Player.h"
#include "reports/SimulatedStatsModel.h"

#include <string>
#include <vector>

// The Actual Stats dialog without its toolkit: one team's real-life statistics
// from the roster file, two lines per player.
namespace brellion {

class CActualStatsModel {
public:
    static constexpr const char* kShootingHeader =
        " Name              g  mpg   fgm  fga  fg%  3gm 3ga  3g%   ftm  fta  ft%   ppg";
    static constexpr const char* kOtherHeader = "Name               oreb    reb    ast   stl    to   blk   pf";

    // Reads the league's team list and shows its first team; the roster file must
    // exist (the Actual command ensures it).
    CActualStatsModel(const std::string& dataFolder, const std::string& leagueName);

    // The league's non-empty team names in league order (list 107).
    const std::vector<std::string>& teams() const { return teamList; }
    int selectedTeam() const { return selected; }  // -1 when the league has no team
    const std::string& dataFolder() const { return folder; }  // where an export is offered
    const std::string& leagueName() const { return league; }

    const std::vector<std::string>& shootingLines() const { return shooting; }  // list 108
    const std::vector<std::string>& otherLines() const { return other; }        // list 1215
    const std::vector<CStatValues>& values() const { return shownValues; }      // one per line pair
    // What a "-" of the shown lines stands for; empty when they have none.
    std::string estimatedNote() const;

    // Selecting a team; an index outside the list is ignored.
    void selectTeam(int index);
    // A click on a list's header at a character position: the players' lines of
    // both lists are ordered by that column of the list (names alphabetically,
    // numbers from the highest); team lines stay below them. Selecting a team
    // shows the file's order again.
    void clickShootingHeader(int position);
    void clickOtherHeader(int position);

private:
    void rebuild();
    void sortPlayers(const std::vector<std::string>& source, const char* header, int position);

    std::string folder;
    std::string league;
    std::string rosterPath;
    CEstimatedStats estimated;
    unsigned shownEstimates = 0;  // of the shown players
    std::vector<std::string> teamList;
    int selected = -1;
    std::vector<std::string> shooting;
    std::vector<std::string> other;
    std::vector<CStatValues> shownValues;
    std::size_t playerLines = 0;  // the lines before the team's totals
};

// The two lines of one roster player; none for an empty slot. A statistic
// marked in `estimated` (EEstimatedStat bits) shows as "-".
bool actualStatLines(const CPlayer& player, CStatLinePair& lines, unsigned estimated = 0);
bool actualStatValues(const CPlayer& player, CStatValues& values);

}  // namespace brellion
