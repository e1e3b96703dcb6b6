/*
 * Builds tables of typed cells from the standings, leaders, statistics, schedule, archive and game
 * log data, and writes such a table as CSV or JSON. The table builders store fractional numbers
 * unrounded; a column's decimals take effect only when exportCsv or exportJson writes the cell.
 * Cells belong to columns by position alone, so a column list and the code that fills its rows
 * must change together. exportFormatOfPath chooses a format from a path, and exportText passes a
 * table to the matching writer.
 */
#include "reports/export_tables.h"

#include "data/Archive.h"
#include "data/stat_format.h"
#include "reports/ActualStatsModel.h"
#include "reports/LeadersModel.h"
#include "reports/SimulatedStatsModel.h"
#include "season/ArchiveViews.h"
#include "season/StandingsModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace brellion {

namespace {

// A field is quoted when it holds a separator, a quote or a line end; quotes
// inside are doubled.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        // Adds one extra quote ahead of each quote in the text, so 6'8" becomes "6'8""" once the
        // outer quotes are on.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

// The decimals matter only to a double: 46.666 with 1 decimal gives "46.7", while a whole 12 stays
// "12". An empty cell and an empty text both come out as nothing.
std::string cellText(const CExportCell& cell, int decimals) {
    if (const auto* number = std::get_if<long long>(&cell)) return std::to_string(*number);
    if (const auto* number = std::get_if<double>(&cell)) return formatText("%.*f", decimals, *number);
    if (const auto* text = std::get_if<std::string>(&cell)) return csvField(*text);
    return "";
}

// Unlike the CSV, this tells an empty cell (null) from an empty text ("").
nlohmann::ordered_json cellJson(const CExportCell& cell, int decimals) {
    if (const auto* number = std::get_if<long long>(&cell)) return *number;
    if (const auto* number = std::get_if<double>(&cell)) {
        // Rounds by scaling: 0.6667 with 3 decimals becomes 666.7, then 667, then 0.667. The
        // result is still a number, so 0.5 is not padded to 0.500 as it is in the CSV.
        const double scale = std::pow(10.0, decimals);
        return std::round(*number * scale) / scale;
    }
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    return nullptr;
}

// Names the integer type outright, so that an int does not leave the choice between the cell's
// number types to the variant's conversion rules.
CExportCell whole(long long value) { return value; }
CExportCell text(const std::string& value) { return value; }

// The order here is the order in which statRow fills its cells. Both lists are built on the first
// call and live until the program ends, so the returned reference stays valid.
const std::vector<CExportColumn>& statColumns(bool injury) {
    static const std::vector<CExportColumn> actual = {
        {"team"}, {"name"}, {"g"},      {"mpg", 1}, {"fgm"},    {"fga"},    {"fg%", 1}, {"3gm"},    {"3ga"},
        {"3g%", 1}, {"ftm"},  {"fta"},  {"ft%", 1}, {"ppg", 1}, {"oreb", 2}, {"reb", 2}, {"ast", 2}, {"stl", 2},
        {"to", 2},  {"blk", 2}, {"pf"}};
    // Copies the shared columns, so a change to them reaches both lists and injury stays last.
    static const std::vector<CExportColumn> simulated = [] {
        std::vector<CExportColumn> columns = actual;
        columns.push_back({"injury"});
        return columns;
    }();
    return injury ? simulated : actual;
}

// A team line gets an empty minutes cell instead of the 0.0 held in its values. The injury flag
// must be the one given to statColumns: the writers go by the columns, and a cell beyond them
// would be left out.
std::vector<CExportCell> statRow(const std::string& team, const CStatValues& v, bool injury) {
    std::vector<CExportCell> row = {text(team),        text(v.name),      whole(v.g),
                                    v.teamLine ? CExportCell() : CExportCell(v.mpg),
                                    whole(v.fgm),      whole(v.fga),      v.fgPct,
                                    whole(v.threeMade), whole(v.threeAttempted), v.threePct,
                                    whole(v.ftm),      whole(v.fta),      v.ftPct,
                                    v.ppg,             v.oreb,            v.reb,
                                    v.ast,             v.stl,             v.to,
                                    v.blk,             whole(v.pf)};
    if (injury) row.push_back(whole(v.injury));
    return row;
}

// Where a game of a log was played, then against whom.
std::vector<CExportCell> gameLogStart(const CGameLogEntry& entry) {
    return {whole(entry.id), text(entry.date), text(entry.home ? "home" : "away"), text(entry.opponent)};
}

std::vector<CExportCell> teamLogRow(const CGameLogEntry& entry) {
    std::vector<CExportCell> row = gameLogStart(entry);
    row.insert(row.end(),
               {text(entry.won() ? "W" : "L"), whole(entry.scored), whole(entry.allowed), whole(entry.overtimes)});
    return row;
}

// entry.line is followed without a check, so it must be set. gameLogExport comes here only when
// the model is not a team's.
std::vector<CExportCell> playerLogRow(const CGameLogEntry& entry) {
    const CBoxLine& b = *entry.line;
    std::vector<CExportCell> row = gameLogStart(entry);
    // Twos and threes are stored apart: 5 twos and 2 threes give fgm 7 and 3gm 2. The reb cell
    // likewise includes the offensive rebounds already given in orb.
    row.insert(row.end(), {whole(b.minutes()), whole(b.fgm2 + b.fgm3), whole(b.fga2 + b.fga3), whole(b.fgm3),
                           whole(b.fga3), whole(b.ftm), whole(b.fta), whole(b.orb), whole(b.orb + b.drb), whole(b.ast),
                           whole(b.stl), whole(b.tov), whole(b.blk), whole(b.pf), whole(b.points())});
    return row;
}

}  // namespace

std::string exportCsv(const CExportTable& table) {
    std::string csv;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        if (c > 0) csv += ',';
        csv += csvField(table.columns[c].name);
    }
    csv += "\r\n";
    for (const auto& row : table.rows) {
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            if (c > 0) csv += ',';
            // A short row still gets its commas, so each line has as many fields as the header.
            if (c < row.size()) csv += cellText(row[c], table.columns[c].decimals);
        }
        csv += "\r\n";
    }
    return csv;
}

std::string exportJson(const CExportTable& table) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const auto& row : table.rows) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        // Each column gets its key, with null where the row is short, so the objects have the same
        // keys in column order. Names must be unique within a table, or a later cell would
        // overwrite an earlier one.
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            object[table.columns[c].name] = c < row.size() ? cellJson(row[c], table.columns[c].decimals) : nullptr;
        rows.push_back(std::move(object));
    }
    // The replace handler puts a substitute character where a text is not valid UTF-8; the default
    // handler would throw and lose the export.
    return rows.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string exportText(const CExportTable& table, EExportFormat format) {
    return format == EExportFormat::Json ? exportJson(table) : exportCsv(table);
}

EExportFormat exportFormatOfPath(const std::string& path) {
    const std::string suffix = ".json";
    // Compares backwards from the end, after the length check has made sure that the path has
    // enough characters. Only the path is lowered, so "games.JSON" is Json while "json" alone is
    // Csv. The cast matters because std::tolower is undefined for negative values.
    const bool json = path.size() >= suffix.size() &&
                      std::equal(suffix.rbegin(), suffix.rend(), path.rbegin(),
                                 [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    return json ? EExportFormat::Json : EExportFormat::Csv;
}

std::string exportedMessage(const std::string& path) { return "Exported to " + path; }

CExportTable standingsExport(const CStandingsModel& shown) {
    CExportTable table;
    table.columns = {{"group"},  {"team"},   {"w"},       {"l"},      {"pct", 3}, {"gb", 1},  {"conf w"}, {"conf l"},
                     {"div w"},  {"div l"},  {"home w"},  {"home l"}, {"away w"}, {"away l"}};
    // Each group is ordered from the order the previous one left, as in the dialog.
    CStandingsModel model = shown;
    for (int g = 0; g < static_cast<int>(model.groups().size()); ++g) {
        // Selecting a group changes the model's rows, so this works on the copy and leaves the
        // dialog's own selection alone.
        model.selectGroup(g);
        for (const CStandingRow& row : model.rows()) {
            // A row holds only its place in the full table; the team's name and records are read
            // from there.
            const CTeamStanding& team = model.table()[row.place];
            table.rows.push_back({text(model.groups()[g]), text(team.name), whole(team.overall.wins),
                                  whole(team.overall.losses), team.pct, row.gamesBehind,
                                  whole(team.conferenceRecord.wins), whole(team.conferenceRecord.losses),
                                  whole(team.divisionRecord.wins), whole(team.divisionRecord.losses),
                                  whole(team.home.wins), whole(team.home.losses), whole(team.away.wins),
                                  whole(team.away.losses)});
        }
    }
    return table;
}

CExportTable leadersExport(const CLeadersModel& model) {
    // Without a category this is negative, and the number column is then headed "value". Games get
    // no decimals, actual minutes per game 1 and the rest 2.
    const int category = model.selectedCategory();
    const bool games = category == kGamesCategory;
    const bool oneDecimal = category == kMinutesPerGameCategory && model.source() == ELeadersSource::Actual;
    CExportTable table;
    table.columns = {{"rank"}, {"name"}, {"team"},
                     {category >= 0 ? leaderCategoryTexts()[category] : "value", games ? 0 : oneDecimal ? 1 : 2}};
    // Games are rounded into a whole cell because a double would appear in the JSON as 82.0.
    for (const CLeaderRow& row : model.rows())
        table.rows.push_back({whole(row.rank), text(row.name), text(row.team),
                              games ? whole(std::llround(row.number)) : CExportCell(row.number)});
    return table;
}

CExportTable simulatedStatsExport(const CSimulatedStatsModel& model) {
    CExportTable table;
    table.columns = statColumns(true);
    // With no team selected the table keeps its columns and has no rows, so the CSV is just the
    // header line.
    if (model.selectedTeam() < 0) return table;
    const std::string& team = model.teams()[model.selectedTeam()];
    // values() is in record order, so sorting the dialog's lines does not change the export.
    for (const CStatValues& values : model.values()) table.rows.push_back(statRow(team, values, true));
    return table;
}

CExportTable actualStatsExport(const CActualStatsModel& model) {
    CExportTable table;
    table.columns = statColumns(false);
    if (model.selectedTeam() < 0) return table;
    const std::string& team = model.teams()[model.selectedTeam()];
    for (const CStatValues& values : model.values()) table.rows.push_back(statRow(team, values, false));
    return table;
}

CExportTable scheduleExport(const CLeagueDef& league, const CScheduleGrid& grid) {
    CExportTable table;
    table.columns = {{"month"}, {"day"}, {"visitor"}, {"home"}, {"visitor score"}, {"home score"}};
    // Team numbers start at 1, so team 1 is teams[0]. A number outside the league is written as it
    // is instead of being looked up.
    auto teamName = [&league](int number) {
        return number >= 1 && number <= league.teamCount ? league.teams[number - 1].name : std::to_string(number);
    };
    for (int m = 0; m < kSeasonMonths; ++m)
        for (int d = 0; d < kDays; ++d)
            for (int s = 0; s < kDaySlots; ++s) {
                const CScheduleSlot& slot = grid.at(m, d, s);
                // Slots without a matchup give no row, so rows run by month, day and slot with no
                // gaps.
                if (slot.matchup <= 0) continue;
                // The day is stored from 0 and written from 1. A game not yet played gets empty
                // scores, which keeps it apart from a score of 0.
                table.rows.push_back({text(kMonthNames[m]), whole(d + 1), text(teamName(slot.visitor())),
                                      text(teamName(slot.home())),
                                      slot.played() ? whole(slot.visitorScore()) : CExportCell(),
                                      slot.played() ? whole(slot.homeScore()) : CExportCell()});
            }
    return table;
}

CExportTable archivedGamesExport(const std::vector<CArchivedGame>& games) {
    CExportTable table;
    table.columns = {{"id"},   {"date"},       {"kind"},     {"visitor"}, {"visitor score"},
                     {"home"}, {"home score"}, {"overtimes"}};
    for (const CArchivedGame& game : games)
        table.rows.push_back({whole(game.id), text(archivedDateText(game)), text(archivedKindText(game.kind)),
                              text(game.visitor().team), whole(game.visitor().score), text(game.home().team),
                              whole(game.home().score), whole(archivedOvertimes(game))});
    return table;
}

CExportTable championsExport(const std::vector<CArchivedSeason>& seasons) {
    CExportTable table;
    table.columns = {{"season"}, {"champion"}};
    // A season without a champion gets an empty cell, so the JSON has null there.
    for (const CArchivedSeason& season : seasons)
        table.rows.push_back({whole(season.season), season.champion.empty() ? CExportCell{} : text(season.champion)});
    return table;
}

CExportTable playerSeasonsExport(const std::vector<CArchivedPlayerSeason>& lines) {
    CExportTable table;
    table.columns = {{"season"}, {"player"}, {"team"}};
    // The prefixes keep the two sets of column names distinct, which the JSON keys need. Their
    // order, simulated before real, must match the loop that fills the rows.
    for (const char* source : {"sim ", "real "}) {
        for (const auto& column : kSeasonTotalsColumns) table.columns.push_back({source + std::string(column.first)});
        table.columns.push_back({source + std::string("points")});
    }
    for (const CArchivedPlayerSeason& line : lines) {
        std::vector<CExportCell>& row = table.rows.emplace_back();
        row = {whole(line.season), text(line.player), text(line.team)};
        for (const CSeasonTotals* totals : {&line.simulated, &line.real}) {
            // Each entry pairs a column name with a pointer to a member of CSeasonTotals. Headings
            // and cells both come from this one list, so a new entry reaches both.
            for (const auto& column : kSeasonTotalsColumns) row.push_back(whole(totals->*column.second));
            row.push_back(whole(totals->points()));
        }
    }
    return table;
}

CExportTable gameLogExport(const CGameLogModel& model) {
    CExportTable table;
    table.columns = {{"game"}, {"date"}, {"site"}, {"opponent"}};
    // A team's log and a player's share the first four columns and differ after them, so the
    // columns added here must go with the row function used.
    if (model.team) {
        table.columns.insert(table.columns.end(), {{"result"}, {"score"}, {"opponent score"}, {"overtimes"}});
        for (const CGameLogEntry& entry : model.entries) table.rows.push_back(teamLogRow(entry));
        return table;
    }
    static const std::vector<CExportColumn> lineColumns = {{"min"}, {"fgm"}, {"fga"}, {"3gm"}, {"3ga"},
                                                           {"ftm"}, {"fta"}, {"orb"}, {"reb"}, {"ast"},
                                                           {"stl"}, {"to"},  {"blk"}, {"pf"},  {"pts"}};
    table.columns.insert(table.columns.end(), lineColumns.begin(), lineColumns.end());
    for (const CGameLogEntry& entry : model.entries) table.rows.push_back(playerLogRow(entry));
    return table;
}

// The first table with columns sets them for good, and those of later tables are not compared, so
// the caller must append only tables of the same layout. The two arguments must be different
// tables, since a vector cannot insert a range of its own elements.
void appendRows(CExportTable& table, const CExportTable& more) {
    if (table.columns.empty()) table.columns = more.columns;
    table.rows.insert(table.rows.end(), more.rows.begin(), more.rows.end());
}

}  // namespace brellion
