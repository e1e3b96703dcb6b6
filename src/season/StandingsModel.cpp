/*
 * Turns a league's teams and season grid into the texts and chart lines of a standings view. The
 * constructor computes the team records and group names once, and the selections then pick and
 * format from them. A group gives its rows, and a row gives the team whose opponents are listed,
 * so a selection rebuilds whatever hangs below it. Chart lines are worked out from the stored grid
 * on request, for the group selected at that moment.
 */
#include "season/StandingsModel.h"

#include "data/file_io.h"

#include <utility>

namespace brellion {

CStandingsModel::CStandingsModel(const CLeagueDef& league, const CScheduleGrid& grid, std::string dataFolder)
    : grid(grid),
      records(computeTeamStandings(league, grid)), folderText(std::move(dataFolder)),
      groupTexts(standingGroupTexts(league)) {
    // With no groups, index 0 fails the range check and the model starts with nothing selected and
    // empty lists.
    selectGroup(0);
}

CStandingsModel CStandingsModel::open(const std::string& dataFolder, const std::string& leagueName) {
    CLeagueDef league;
    readLeagueFile(dataFolder, leagueName, league);
    return CStandingsModel(league, readScheduleGrid(dataFolder, leagueName), dataFolder);
}

void CStandingsModel::selectGroup(int index) {
    groupRows.clear();
    lines.clear();
    groupIndex = index >= 0 && index < static_cast<int>(groupTexts.size()) ? index : -1;
    if (groupIndex >= 0) {
        groupRows = standingRows(records, standingGroupOf(groupTexts[groupIndex]));
        for (const CStandingRow& row : groupRows) lines.push_back(standingLine(records[row.place], row.gamesBehind));
    }
    // A new group moves the line selection back to its first row; an empty group leaves it at -1
    // with the opponents cleared.
    selectLine(0);
}

void CStandingsModel::selectLine(int index) {
    opponentRecordsShown.clear();
    opponents.clear();
    lineIndex = index >= 0 && index < static_cast<int>(groupRows.size()) ? index : -1;
    if (lineIndex < 0) return;
    opponentRecordsShown = opponentRecords(records, records[groupRows[lineIndex].place]);
    for (const COpponentRecord& opponent : opponentRecordsShown) opponents.push_back(opponentLine(opponent));
}

std::optional<CStandingsModel> openStandingsDialog(const std::string& dataFolder, const std::string& leagueName,
                                                   CPrompt& prompt) {
    createBlankSchedule(dataFolder, leagueName);
    if (!fileExists(CLeagueFiles(dataFolder, leagueName).league())) {
        prompt.message("Current league not created");
        return std::nullopt;
    }
    return CStandingsModel::open(dataFolder, leagueName);
}

std::vector<CChartLine> CStandingsModel::raceLines() const {
    std::vector<CChartLine> lines;
    std::vector<int> numbers;
    for (const CStandingRow& row : groupRows) {
        lines.push_back({records[row.place].name, {{0.0, 0.0}}});
        numbers.push_back(records[row.place].teamNumber);
    }
    // One running wins-minus-losses count per chart line, under the same index as numbers. Won,
    // lost, won on three played days gives the points (0,0), (1,1), (2,0), (3,1).
    std::vector<int> margin(numbers.size(), 0);
    int dayNumber = 0;
    for (int m = 0; m < kSeasonMonths; ++m)
        for (int d = 0; d < kDays; ++d) {
            bool played = false;
            for (const CScheduleSlot& slot : grid.slots[m][d]) {
                if (!slot.played()) continue;
                played = true;
                const bool visitorWon = slot.visitorScore() > slot.homeScore();
                for (std::size_t i = 0; i < numbers.size(); ++i) {
                    if (numbers[i] == slot.visitor()) margin[i] += visitorWon ? 1 : -1;
                    if (numbers[i] == slot.home()) margin[i] += visitorWon ? -1 : 1;
                }
            }
            // A day without a played game takes no place on the x axis. On a counted day an idle
            // team repeats its margin, so the lines keep equal lengths.
            if (!played) continue;
            ++dayNumber;
            for (std::size_t i = 0; i < numbers.size(); ++i)
                lines[i].points.push_back({static_cast<double>(dayNumber), static_cast<double>(margin[i])});
        }
    return lines;
}

}  // namespace brellion
