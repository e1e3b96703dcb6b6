/*
 * Turns the text of a season totals table into player rows, team rows and a list of import
 * problems. Text passes through libcsv into records. The first record that is not blank is the
 * header, which fixes the format and the column positions, and the later records are read against
 * that layout. Faults that make the table unreadable throw CImportError, while odd but usable
 * values are adjusted or left out and counted by kind in the result. A season total row has to
 * come directly before its team rows, because the reading loop remembers only the latest total.
 */
#include "roster/season_csv.h"

#include "data/CalibrationFile.h"

#include <csv.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

namespace brellion {

namespace {

// A count column: its name in each format, the widest value its roster field
// holds and, for a statistic the league did not always record, its mark: such a
// column may be absent, and its empty cell is unknown rather than 0.
struct CStatColumn {
    // A pointer to member, so that one loop can fill the different fields of a player from this
    // table.
    int CPlayer::*field;
    const char* nbaCom;
    const char* reference;
    int max;
    // An EEstimatedStat bit; 0 makes the column required and its empty cell a reported 0.
    unsigned unrecorded = 0;
};

// The order matters: keepConsistent names columns by their position here (2 is field goals made, 9
// is rebounds), so a row inserted or moved needs those numbers changed too.
constexpr CStatColumn kStatColumns[] = {
    {&CPlayer::games, "GP", "G", 99},
    {&CPlayer::minutes, "MIN", "MP", 9999},
    {&CPlayer::fgMade, "FGM", "FG", 9999},
    {&CPlayer::fgAttempted, "FGA", "FGA", 9999},
    {&CPlayer::threeMade, "FG3M", "3P", 999},
    {&CPlayer::threeAttempted, "FG3A", "3PA", 999},
    {&CPlayer::ftMade, "FTM", "FT", 9999},
    {&CPlayer::ftAttempted, "FTA", "FTA", 9999},
    {&CPlayer::offRebounds, "OREB", "ORB", 999, kEstimatedOffRebounds},
    {&CPlayer::rebounds, "REB", "TRB", 9999},
    {&CPlayer::assists, "AST", "AST", 9999},
    {&CPlayer::steals, "STL", "STL", 999, kEstimatedSteals},
    {&CPlayer::turnovers, "TOV", "TOV", 999, kEstimatedTurnovers},
    {&CPlayer::blocks, "BLK", "BLK", 999, kEstimatedBlocks},
    {&CPlayer::fouls, "PF", "PF", 999},
};

// The largest possible index, so it has to be skipped wherever column positions are compared or
// used to reach a field.
constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

using CRecord = CCsvRecord;

// What libcsv hands over, gathered into records with the line each starts on.
struct CCollector {
    std::vector<CRecord> records;
    CRecord current;
    // Advanced by readRecords between calls to the parser, not by the callbacks.
    int line = 1;
    bool inRecord = false;

    static void field(void* text, std::size_t length, void* data) {
        auto* self = static_cast<CCollector*>(data);
        // Taken at the first field only, so a line end quoted in a later field does not move the
        // record's line.
        if (!self->inRecord) self->current.line = self->line;
        self->inRecord = true;
        self->current.fields.emplace_back(static_cast<const char*>(text), length);
    }
    static void endOfRecord(int, void* data) {
        auto* self = static_cast<CCollector*>(data);
        // An end without a field before it adds no record.
        if (!self->inRecord) return;
        self->records.push_back(std::move(self->current));
        // A moved-from record has unspecified contents, so the next one starts from a fresh
        // object.
        self->current = {};
        self->inRecord = false;
    }
};

std::vector<CRecord> readRecords(std::string_view text, const std::string& fileName) {
    // Left in place, the byte order mark would become part of the first column's name and that
    // column would not be found.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    csv_parser parser;
    // Strict mode makes a misplaced quote an error, and the strict finish does the same for a
    // quote still open at the end of the text.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) throw CImportError(fileName + ": cannot start the CSV reader");
    CCollector collector;
    bool damaged = false;
    // Line by line, so that each record knows the line it starts on.
    while (!text.empty() && !damaged) {
        const std::size_t end = text.find('\n');
        // The line end belongs to the piece handed over; a last line without one is simply the
        // rest of the text.
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        // csv_parse returns how many bytes it took, so fewer than it was given means it stopped at
        // an error.
        damaged = csv_parse(&parser, text.data(), length, CCollector::field, CCollector::endOfRecord, &collector) != length;
        text.remove_prefix(length);
        // Not advanced after an error, so the message names the line where the parser stopped.
        if (!damaged) ++collector.line;
    }
    // Finishing also delivers a last record that has no line end after it.
    if (!damaged) damaged = csv_fini(&parser, CCollector::field, CCollector::endOfRecord, &collector) != 0;
    // Released before the throw below, since the C parser has no destructor to do it.
    csv_free(&parser);
    if (damaged)
        throw CImportError(fileName + ": line " + std::to_string(collector.line) +
                           ": damaged CSV (a quote that is not closed or stray text after one)");
    return collector.records;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    // A character that is not blank exists here, so the second search succeeds. In " 12 " the
    // first is at 1 and the last at 2, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// True for a line of bare separators such as ",,," as well as for cells holding only blanks.
bool isBlank(const CRecord& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& field) { return trimmed(field).empty(); });
}

// The columns of the header line by name.
class CHeader {
public:
    CHeader(const CRecord& record, const std::string& fileName) : fileName(fileName), line(record.line) {
        // emplace keeps the entry already there, so of two columns with the same name the leftmost
        // counts.
        for (std::size_t i = 0; i < record.fields.size(); ++i) columns.emplace(trimmed(record.fields[i]), i);
    }

    bool has(const std::string& name) const { return columns.count(name) > 0; }

    std::size_t require(const std::string& name) const {
        const auto found = columns.find(name);
        if (found == columns.end()) throw CImportError(where() + ": missing column \"" + name + "\"");
        return found->second;
    }

    // The first of the names the header has.
    std::size_t requireOneOf(const std::string& first, const std::string& second) const {
        // When neither name is there, the error names the second one.
        return has(first) ? columns.at(first) : require(second);
    }

    std::size_t size() const { return columns.size(); }

private:
    std::string where() const { return fileName + ": line " + std::to_string(line); }

    std::string fileName;
    int line;
    std::map<std::string, std::size_t> columns;
};

// Positions of the fields within a record. An optional that is not set means the table has no such
// column or its format is not asked for it.
struct CLayout {
    ESeasonFormat format;
    std::size_t name;
    std::size_t team;
    std::optional<std::size_t> position;
    std::optional<std::size_t> season;
    std::optional<std::size_t> started;
    std::vector<std::size_t> stats;  // in the order of kStatColumns; kAbsent for a column the file lacks
    std::vector<std::string> statNames;
    std::string teamColumn;
};

CLayout layoutOf(const CHeader& header, const std::string& fileName, int line) {
    CLayout layout;
    if (header.has("PLAYER_NAME")) {
        layout.format = ESeasonFormat::NbaCom;
        layout.name = header.require("PLAYER_NAME");
        layout.team = header.require("TEAM_ABBREVIATION");
        layout.teamColumn = "TEAM_ABBREVIATION";
        if (header.has("SEASON")) layout.season = header.require("SEASON");
    } else if (header.has("Player")) {
        layout.format = ESeasonFormat::BasketballReference;
        layout.name = header.require("Player");
        layout.position = header.require("Pos");
        layout.teamColumn = header.has("Tm") ? "Tm" : "Team";
        layout.team = header.requireOneOf("Tm", "Team");
        if (header.has("GS")) layout.started = header.require("GS");
    } else {
        throw CImportError(fileName + ": line " + std::to_string(line) +
                           ": not a table of season totals: no column \"PLAYER_NAME\" (NBA.com) or \"Player\" "
                           "(Basketball-Reference)");
    }
    const bool nba = layout.format == ESeasonFormat::NbaCom;
    for (const CStatColumn& column : kStatColumns) {
        const std::string name = nba ? column.nbaCom : column.reference;
        // Only a column with a mark may be absent; the others go through require, which throws.
        // One entry is pushed for every table row either way, so the index i means the same
        // statistic in stats, statNames and kStatColumns.
        layout.stats.push_back(column.unrecorded && !header.has(name) ? kAbsent : header.require(name));
        layout.statNames.push_back(name);
    }
    return layout;
}

// Reads one file's rows; the messages name the file, the line and the column.
class CRowReader {
public:
    CRowReader(const std::string& fileName, CSeasonFile& file) : fileName(fileName), file(file) {}

    // Returns nothing for a row that is left out, after noting why, and throws for one that cannot
    // be read. The counts are read before the name and team are checked, so a malformed number
    // throws even in a row that would have been left out.
    std::optional<CSeasonRow> read(const CRecord& record, const CLayout& layout) {
        std::size_t columns = 0;
        for (const std::size_t column : layout.stats)
            if (column != kAbsent) columns = std::max(columns, column);
        // The highest position needed must lie inside the record: position 20 takes at least 21
        // fields. The games started and season columns are not part of this check, so their
        // readers test the length themselves.
        if (record.fields.size() <= std::max({columns, layout.name, layout.team, layout.position.value_or(0)}))
            throw CImportError(at(record.line) + ": " + std::to_string(record.fields.size()) +
                               " fields, too few for the header's columns");
        CSeasonRow row;
        row.line = record.line;
        row.name = trimmed(record.fields[layout.name]);
        row.team = trimmed(record.fields[layout.team]);
        if (layout.position) row.position = trimmed(record.fields[*layout.position]);
        for (std::size_t i = 0; i < layout.stats.size(); ++i) {
            if (unknown(record, layout.stats[i], layout.statNames[i], kStatColumns[i].unrecorded)) {
                // The mark tells later steps that this count was not read from the file.
                row.unknown |= kStatColumns[i].unrecorded;
                continue;
            }
            row.stats.*kStatColumns[i].field = count(record, layout.stats[i], layout.statNames[i], kStatColumns[i].max,
                                                     row.name);
        }
        // Needs the games already read, because starts are capped by them.
        readStarted(record, layout, row);
        // The first reason that applies is the only one reported for the row.
        if (row.name.empty()) return leaveOut(row, "no player name; left out", "");
        if (row.team.empty()) return leaveOut(row, "no team in column \"" + layout.teamColumn + "\"; left out", row.name);
        if (row.stats.games == 0 || row.stats.minutes == 0) return leaveOut(row, "played no minutes; left out", row.name);
        keepConsistent(row, layout);
        return row;
    }

private:
    std::string at(int line) const { return fileName + ": line " + std::to_string(line); }

    std::optional<CSeasonRow> leaveOut(const CSeasonRow& row, const std::string& kind, const std::string& detail) {
        addImportProblem(file.problems, kind, row.line, detail);
        return std::nullopt;
    }

    // A statistic the file did not record for the row: its column is absent or,
    // for one that leagues did not always record, its cell is empty.
    bool unknown(const CRecord& record, std::size_t index, const std::string& column, unsigned unrecorded) {
        // Noted once per row, so the problem's count shows how many rows are affected.
        if (index == kAbsent) {
            addImportProblem(file.problems, "column \"" + column + "\" absent, not recorded, estimated", record.line);
            return true;
        }
        // An empty cell in a column without a mark is not unknown; count reads it as 0 and reports
        // it.
        if (!unrecorded || !trimmed(record.fields[index]).empty()) return false;
        addImportProblem(file.problems, "column \"" + column + "\" empty, not recorded, estimated", record.line);
        return true;
    }

    // Gives a whole number from 0 to max. Empty text becomes 0 and a larger value becomes max,
    // both reported; text that is not a number, or is negative, throws.
    int count(const CRecord& record, std::size_t index, const std::string& column, int max, const std::string& player) {
        const std::string text = trimmed(record.fields[index]);
        const std::string place = "line " + std::to_string(record.line) + ", column \"" + column + "\"";
        if (text.empty()) {
            addImportProblem(file.problems, "column \"" + column + "\" empty, read as 0", record.line);
            return 0;
        }
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // Rejects text with no number at its start, text with something after the number such as
        // "12a", and the "inf" and "nan" that strtod accepts.
        if (end == text.c_str() || *end != '\0' || !std::isfinite(value))
            throw CImportError(fileName + ": " + place + ": \"" + text + "\" is not a number");
        if (value < 0) throw CImportError(fileName + ": " + place + ": " + text + " is below 0");
        // Fractions round to the nearest whole number, halves away from zero: 12.5 becomes 13, and
        // 0.4 minutes becomes 0, which leaves the row out as not played.
        const long long rounded = std::llround(value);
        if (rounded <= max) return static_cast<int>(rounded);
        addImportProblem(file.problems,
                         "column \"" + column + "\" too wide for its field, read as " + std::to_string(max),
                         record.line, player + " " + text);
        return max;
    }

    // An empty cell is a season that did not record starts; more than his games
    // is read as his games.
    void readStarted(const CRecord& record, const CLayout& layout, CSeasonRow& row) {
        if (!layout.started || record.fields.size() <= *layout.started) return;
        // Tested before count is called, which would turn the empty cell into a reported 0 instead
        // of leaving the starts unset.
        if (trimmed(record.fields[*layout.started]).empty()) return;
        const int started = count(record, *layout.started, "GS", 99, row.name);
        if (started > row.stats.games)
            addImportProblem(file.problems, "column \"GS\" more than \"G\", read as it", row.line,
                             row.name + " " + std::to_string(started) + " > " + std::to_string(row.stats.games));
        row.started = std::min(started, row.stats.games);
    }

    // A made count above its attempts (and the like) is cut to what fits beside it.
    void keepConsistent(CSeasonRow& row, const CLayout& layout) {
        CPlayer& p = row.stats;
        // The bound is passed by value at each call, so a later call sees what the earlier ones
        // cut.
        auto limit = [&](int CPlayer::*field, int bound, std::size_t column, const std::string& boundName) {
            if (p.*field <= bound) return;
            addImportProblem(file.problems,
                             "column \"" + layout.statNames[column] + "\" more than \"" + boundName + "\", read as it",
                             row.line, row.name + " " + std::to_string(p.*field) + " > " + std::to_string(bound));
            p.*field = bound;
        };
        // Attempts are cut before the counts measured against them. With 10 field goal attempts, 9
        // made, 12 three-point attempts and 11 made, the three-point attempts become 10, then the
        // threes made become 10 and finally 9.
        limit(&CPlayer::threeAttempted, p.fgAttempted, 5, layout.statNames[3]);
        limit(&CPlayer::fgMade, p.fgAttempted, 2, layout.statNames[3]);
        limit(&CPlayer::threeMade, p.threeAttempted, 4, layout.statNames[5]);
        limit(&CPlayer::threeMade, p.fgMade, 4, layout.statNames[2]);
        limit(&CPlayer::ftMade, p.ftAttempted, 6, layout.statNames[7]);
        // An offensive rebound count that was not recorded has nothing to compare;
        // estimateUnknownStats applies this limit to its estimate.
        if (!(row.unknown & kEstimatedOffRebounds)) limit(&CPlayer::offRebounds, p.rebounds, 8, layout.statNames[9]);
    }

    // Both are references, so the file name and the result must outlive the reader.
    const std::string& fileName;
    CSeasonFile& file;
};

// Accepts "TOT" and the forms "2TM" to "9TM", so "3TM" is a season total and "1TM" is an ordinary
// team.
bool isSeasonTotalRow(const std::string& team) {
    return team == "TOT" || (team.size() == 3 && team[0] >= '2' && team[0] <= '9' && team.substr(1) == "TM");
}

// A traded player's row for one of his teams counts for that team only; its
// problems are his season total's, reported there, and a row that cannot be
// read leaves the team without it.
void addTeamRow(CSeasonFile& file, const CRecord& record, const CLayout& layout, int seasonLine) {
    CSeasonFile scratch;
    // A named variable because the reader keeps a reference to it; a temporary would be gone
    // before read is called.
    const std::string unnamed;
    CRowReader reader(unnamed, scratch);
    try {
        if (std::optional<CSeasonRow> row = reader.read(record, layout)) {
            // Ties the team row to the line of the season total it is a part of.
            row->seasonLine = seasonLine;
            file.teamRows.push_back(std::move(*row));
        }
    } catch (const CImportError&) {
    }
}

}  // namespace

std::string CImportProblem::text() const {
    const bool detailed = std::any_of(firstRows.begin(), firstRows.end(), [](const CRow& row) { return !row.detail.empty(); });
    std::string rows;
    for (const CRow& row : firstRows) {
        if (!rows.empty()) rows += detailed ? "; " : ", ";
        rows += detailed ? "line " + std::to_string(row.line) + " " + row.detail : std::to_string(row.line);
    }
    if (!detailed) rows = (firstRows.size() == 1 ? "line " : "lines ") + rows;
    const int more = count - static_cast<int>(firstRows.size());
    if (more > 0) rows += " and " + std::to_string(more) + " more";
    return kind + ": " + std::to_string(count) + (count == 1 ? " row (" : " rows (") + rows + ")";
}

void addImportProblem(std::vector<CImportProblem>& problems, const std::string& kind, int line,
                      const std::string& detail) {
    // The kind's text is the key, so a value that differs from row to row belongs in the detail;
    // in the kind it would start a new problem each time.
    auto found = std::find_if(problems.begin(), problems.end(), [&kind](const CImportProblem& p) { return p.kind == kind; });
    // insert returns a valid position even if the vector had to move its elements.
    if (found == problems.end()) found = problems.insert(problems.end(), CImportProblem{kind, 0, {}});
    ++found->count;
    // Rows past the first kShownRows still raise the count, and text() reports the difference as
    // "more".
    if (found->firstRows.size() < CImportProblem::kShownRows) found->firstRows.push_back({line, detail});
}

std::vector<CCsvRecord> readCsvRecords(std::string_view text, const std::string& fileName) {
    std::vector<CRecord> records = readRecords(text, fileName);
    // Keeps the order, so the header is the first record left even when blank lines come before
    // it.
    records.erase(std::remove_if(records.begin(), records.end(), isBlank), records.end());
    return records;
}

std::string trimmedCsvField(const std::string& field) { return trimmed(field); }

const char* seasonFormatName(ESeasonFormat format) {
    return format == ESeasonFormat::NbaCom ? "NBA.com totals" : "Basketball-Reference totals";
}

CSeasonFile parseSeasonCsv(std::string_view text, const std::string& fileName) {
    const std::vector<CRecord> records = readCsvRecords(text, fileName);
    if (records.empty()) throw CImportError(fileName + ": the file is empty");
    const CHeader header(records.front(), fileName);
    const CLayout layout = layoutOf(header, fileName, records.front().line);

    CSeasonFile file;
    file.format = layout.format;
    file.teamColumn = layout.teamColumn;
    CRowReader reader(fileName, file);
    // A traded player's season row ("TOT") is followed by one row per team, the
    // team he finished with last.
    int seasonTotal = -1;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CRecord& record = records[i];
        // The length is tested here because a short record is refused only later, in read.
        const std::string name = record.fields.size() > layout.name ? trimmed(record.fields[layout.name]) : "";
        // Header lines repeated within the table and the league's average row are not players and
        // stay out of rowsRead.
        if (layout.format == ESeasonFormat::BasketballReference && (name == "Player" || name == "League Average"))
            continue;
        ++file.rowsRead;
        // Keeps looking until a row gives a season that is not empty.
        if (layout.season && file.season.empty() && record.fields.size() > *layout.season)
            file.season = trimmed(record.fields[*layout.season]);
        const std::string team = record.fields.size() > layout.team ? trimmed(record.fields[layout.team]) : "";
        // Say a "TOT" row is stored at index 5 and rows of the same name follow for AAA and BBB.
        // Each overwrites the team of player 5, which ends as BBB, and each goes to teamRows if it
        // can be read; neither becomes a player of its own.
        if (seasonTotal >= 0 && !isSeasonTotalRow(team) && name == file.players[seasonTotal].name) {
            file.players[seasonTotal].team = team;
            addTeamRow(file, record, layout, file.players[seasonTotal].line);
            continue;
        }
        // Another player or another total ends the run, so a later row with the same name is not
        // joined to the old total.
        seasonTotal = -1;
        std::optional<CSeasonRow> row = reader.read(record, layout);
        if (!row) continue;
        // The size before push_back is the index this row is about to get. An index stays valid as
        // the vector grows, where a pointer or reference might not. The copy for teamRows has to
        // be made before the row is moved below.
        if (isSeasonTotalRow(row->team)) seasonTotal = static_cast<int>(file.players.size());
        else file.teamRows.push_back(*row);
        file.players.push_back(std::move(*row));
    }
    // A total whose team was never replaced by a following team row still carries its total mark
    // here. It is reported before it is erased, while its line and name are still at hand.
    for (const CSeasonRow& row : file.players)
        if (isSeasonTotalRow(row.team))
            addImportProblem(file.problems, "a season total but no team row after it; left out", row.line, row.name);
    file.players.erase(std::remove_if(file.players.begin(), file.players.end(),
                                      [](const CSeasonRow& row) { return isSeasonTotalRow(row.team); }),
                       file.players.end());
    return file;
}

}  // namespace brellion
