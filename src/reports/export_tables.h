#pragma once

#include "data/LeagueFile.h"
#include "data/ScheduleFile.h"

#include <string>
#include <variant>
#include <vector>

// Every table the program shows as it leaves the program: a header of column
// names and one row per line of the view, numbers as numbers. Written as CSV
// (RFC 4180) or as JSON (a list of objects, one per row).
namespace brellion {

class CStandingsModel;
class CLeadersModel;
class CSimulatedStatsModel;
class CActualStatsModel;
class CGameLogModel;
struct CArchivedGame;
struct CArchivedSeason;
struct CArchivedPlayerSeason;

// Empty (a value the view leaves blank), a whole number, a number or a text.
using CExportCell = std::variant<std::monostate, long long, double, std::string>;

struct CExportColumn {
    std::string name;
    int decimals = 0;  // of a number: as many as the view shows
};

struct CExportTable {
    std::vector<CExportColumn> columns;
    std::vector<std::vector<CExportCell>> rows;
};

enum class EExportFormat { Csv, Json };

std::string exportCsv(const CExportTable& table);
std::string exportJson(const CExportTable& table);
std::string exportText(const CExportTable& table, EExportFormat format);

// The format a file name asks for: JSON for ".json", CSV otherwise.
EExportFormat exportFormatOfPath(const std::string& path);

// What the window says once a table is written: "Exported to PATH".
std::string exportedMessage(const std::string& path);

// Every group of the standings, in group-list order, the group's leader first.
CExportTable standingsExport(const CStandingsModel& model);
// The ranking list as shown, in the shown category.
CExportTable leadersExport(const CLeadersModel& model);
// The shown team's lines; a table for several teams joins them with appendRows.
CExportTable simulatedStatsExport(const CSimulatedStatsModel& model);
CExportTable actualStatsExport(const CActualStatsModel& model);
// Every scheduled game of the season grid in date order, with its score once played.
CExportTable scheduleExport(const CLeagueDef& league, const CScheduleGrid& grid);

// Archived games in the order given: number, date, kind, both teams and
// their points, overtimes.
CExportTable archivedGamesExport(const std::vector<CArchivedGame>& games);
// The rows `gamelog` prints: a team's results, or a player's line in each game.
CExportTable gameLogExport(const CGameLogModel& model);

// The finished seasons' champions (empty: no playoffs), oldest first.
CExportTable championsExport(const std::vector<CArchivedSeason>& seasons);
// Players' season lines, simulated beside real: a finished season's, or a
// player's seasons.
CExportTable playerSeasonsExport(const std::vector<CArchivedPlayerSeason>& lines);

void appendRows(CExportTable& table, const CExportTable& more);

}  // namespace brellion
