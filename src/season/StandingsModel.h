#pragma once

#include "data/Prompt.h"
#include "data/chart_series.h"
#include "season/standings.h"

#include <optional>
#include <string>
#include <vector>

// The "League Standings" dialog without its toolkit. It computes everything when
// it opens and writes nothing.
namespace brellion {

class CStandingsModel {
public:
    static constexpr const char* kTitle = "League Standings";
    static constexpr const char* kStandingsHeader =
        "team                w   l  pct   gb    conf    div     home    away ";
    static constexpr const char* kOpponentsHeader = " vs. opponent       w   l";

    // Selects the first group, its first line and that team's opponents.
    CStandingsModel(const CLeagueDef& league, const CScheduleGrid& grid, std::string dataFolder);

    // Reads the league and schedule files afresh.
    static CStandingsModel open(const std::string& dataFolder, const std::string& leagueName);

    const std::string& dataFolderText() const { return folderText; }
    const std::vector<std::string>& groups() const { return groupTexts; }
    int selectedGroup() const { return groupIndex; }
    const std::vector<std::string>& standingLines() const { return lines; }
    const std::vector<CStandingRow>& rows() const { return groupRows; }
    int selectedLine() const { return lineIndex; }
    const std::vector<std::string>& opponentLines() const { return opponents; }
    const std::vector<COpponentRecord>& opponentRows() const { return opponentRecordsShown; }
    const CStandingTable& table() const { return records; }
    // The standings race of the selected group: one line per team of it, in
    // standings order, with its games above .500 (wins minus losses) after
    // each day of the season that had a played game (x: that day's number
    // among them, 0 before the first).
    std::vector<CChartLine> raceLines() const;

    // Events. An index outside the list clears that list's selection and what hangs on it.
    void selectGroup(int index);
    void selectLine(int index);

private:
    CScheduleGrid grid;
    CStandingTable records;
    std::string folderText;
    std::vector<std::string> groupTexts;
    int groupIndex = -1;
    std::vector<CStandingRow> groupRows;
    std::vector<std::string> lines;
    int lineIndex = -1;
    std::vector<COpponentRecord> opponentRecordsShown;
    std::vector<std::string> opponents;
};

// The Standings command before the dialog opens: a blank schedule file is made
// when missing; without a league file the user is told "Current league not
// created" and nothing opens.
std::optional<CStandingsModel> openStandingsDialog(const std::string& dataFolder, const std::string& leagueName,
                                                   CPrompt& prompt);

}  // namespace brellion
