#pragma once

#include "data/AsPlayedFile.h"
#include "data/CalibrationFile.h"
#include "data/LeagueFile.h"
#include "data/RealResultsFile.h"
#include "data/RosterFile.h"
#include "data/ScheduleFile.h"
#include "roster/season_csv.h"

#include <string>
#include <string_view>
#include <vector>

// A real season's player totals made into a complete, playable league: teams in
// two conferences of two divisions, rosters of the players with most minutes,
// positions, depth charts, ratings, teammate support, free agents and a schedule.
namespace brellion {

struct CImportOptions {
    int games = 82;                // per team in the schedule
    std::string alignmentText;     // JSON with the keys `league --json` prints; empty: the real alignment
    std::string alignmentName;     // the alignment file's name, for messages
    bool calibrated = true;        // the engine calibrated to the season's own averages and the seasons
                                   // played as played (false: classic)
    // Basketball-Reference schedule tables (see schedule_csv.h); without a
    // schedule one of `games` per team is made, and there are no real results.
    std::string scheduleText;
    std::string scheduleName;  // the file's name, for messages; empty: no schedule
    std::string playoffsText;
    std::string playoffsName;  // empty: no real playoffs
};

// One team of the file and what it became.
struct CImportedTeam {
    std::string abbreviation;
    std::string name;
    int playersInFile = 0;
};

struct CSeasonImport {
    ESeasonFormat format = ESeasonFormat::NbaCom;
    CLeagueDef league;
    CRosterData rosters;  // team t (league order) at t; half A and half B alike
    CScheduleGrid schedule;
    std::vector<CImportedTeam> teams;  // league order
    int rowsRead = 0;
    int teamPlayers = 0;
    int freeAgents = 0;
    int leftOut = 0;  // players beyond the rosters and the 96 free agents
    std::string season;                 // "1990-91": the season whose teams were looked for
    std::string seasonSource;           // where the season was found: "the file's name" ...
    std::vector<std::string> unknownTeams;  // abbreviations no franchise had in the season
    std::vector<CImportProblem> problems;   // rows left out or read only in part
    std::vector<std::string> renamed;       // names stored otherwise than the file writes them
    bool calibrated = true;             // the league's calibration option as written
    CEstimatedStats estimated;          // of the players kept, the statistics the file did not record
    double realPaceRange = 0.0;         // the range of the teams' real paces over their mean
    bool realSchedule = false;          // the schedule is the season's own, from a file
    CRealResults realResults;           // of the schedule files, when given
    CTeamStrengths strengths;           // the home court and team defences its real results give
    // As played: a Basketball-Reference file's traded players go from team to
    // team, a roster slot on each (inactive on a later team until he moves).
    std::vector<CPlayerMove> moves;
    // As played: the games each roster player started for his team, where the file has them.
    std::vector<CPlayerStarts> starts;
};

// Throws CImportError (nothing written anywhere) for a file that cannot make a
// league: see parseSeasonCsv, and more than 32 teams, a team with fewer than 5
// players, a bad alignment or a schedule that cannot be made.
CSeasonImport importSeason(std::string_view csvText, const std::string& fileName, const CImportOptions& options);

// The same from a file; a file that cannot be read is a CImportError too.
CSeasonImport importSeasonFile(const std::string& path, const CImportOptions& options);

// A file's bytes for the import; one that cannot be read is a CImportError.
std::string readImportFile(const std::string& path);

// "A, B, C".
std::string joinedTexts(const std::vector<std::string>& texts);

// What was found, for the user to confirm: format, teams, players, problems.
std::vector<std::string> importSummaryLines(const CSeasonImport& imported);

// Writes the league's four files (roster, league, schedule, blank statistics)
// and its own ones (calibration settings with the estimated statistics, as
// played, real results), replacing any files of that name.
void writeImportedLeague(const std::string& folder, const std::string& leagueName, const CSeasonImport& imported);

}  // namespace brellion
