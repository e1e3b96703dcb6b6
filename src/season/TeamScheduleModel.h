#pragma once

#include "data/AsPlayedFile.h"
#include "data/LeagueFile.h"
#include "data/Prompt.h"
#include "data/chart_series.h"
#include "data/ScheduleFile.h"

#include <optional>
#include <string>
#include <vector>

// The "Team Schedule" dialog without its toolkit: one team's regular-season games
// with dates, opponents, scores and W or L. Reads the files when it opens.
namespace brellion {

// The lines of one team's games (team number 1..32), in date order. A move
// made of a traded player is marked on the line of his last game for the team
// he left, " (Jimmy Butler to 76ers)", and of the first game after it of the
// team he joined, " (Jimmy Butler from Timberwolves)".
std::vector<std::string> teamScheduleLines(const CLeagueDef& league, const CScheduleGrid& grid, int team,
                                           const std::vector<CPlayerMove>& moves = {});

// The points chart of one team: "Points for" and "Points against" by its
// played games in date order (x: the game's number, 1 first).
std::vector<CChartLine> teamPointsLines(const CScheduleGrid& grid, int team);

class CTeamScheduleModel {
public:
    static constexpr const char* kTitle = "Team Schedule";

    // Selects the first team.
    CTeamScheduleModel(const CLeagueDef& league, const CScheduleGrid& grid, std::vector<CPlayerMove> moves = {});

    // A missing league file is reported ("League not created") and the lists stay empty.
    static CTeamScheduleModel open(const std::string& dataFolder, const std::string& leagueName, CPrompt& prompt);

    const std::vector<std::string>& teams() const { return teamNames; }
    int selectedTeam() const { return teamIndex; }
    // The league number of the team at a place of the team list.
    int teamNumberAt(int index) const;
    const std::vector<std::string>& scheduleLines() const { return lines; }
    // The cell of the game on that line of the schedule, when it has been played.
    std::optional<CGridPosition> playedGameAt(int line) const;
    // Where its games' box scores are kept; empty for a model made without files.
    std::string archivePath;
    // The selected team's points chart; empty lines when no team is selected.
    std::vector<CChartLine> pointsLines() const;

    // An index outside the list clears the selection and the schedule list.
    void selectTeam(int index);

private:
    CLeagueDef league;
    CScheduleGrid grid;
    std::vector<CPlayerMove> moves;
    std::vector<std::string> teamNames;
    std::vector<int> teamNumbers;
    int teamIndex = -1;
    std::vector<std::string> lines;
};

}  // namespace brellion
