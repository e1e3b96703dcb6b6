/*
 * Keeps played games in an SQLite file and answers questions about them. A league game travels as
 * bytes: archiveGameOperation encodes it, and applyArchiveOperations decodes a group and stores it
 * in one transaction through a connection kept between calls. archiveExhibition stores a single
 * game through a connection of its own. CArchive reads through a read-only connection, after
 * bringing an older schema up to date where it can. The kept connection and the known rosters are
 * shared by the whole process, each under its own mutex; where both are held, the connection's is
 * taken first.
 */
#include "data/Archive.h"

#include "data/Checksum.h"
#include "data/byte_codec.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

namespace brellion {

namespace {

// 'BRLN': what tells our archive from any other SQLite database.
constexpr int kApplicationId = 0x42524c4e;
// An operation's first byte. A game's fields follow its letter; clearing the season is the letter
// alone.
constexpr char kGameOperation = 'G';
constexpr char kClearSeasonOperation = 'R';
// Exhibitions are numbered past every league game's cell in their season.
constexpr long long kSeasonIds = 1000000;
// Season 3 has its exhibitions from 3200000 up to 3399999. A league game's cell adds month * 10000
// + day * 100 + slot, which stays below 200000 for months up to 19.
constexpr long long kExhibitionIds = 200000;
// A side's team line is slot 15 of its lines.
constexpr int kTeamLineSlot = 15;

// Each step takes the schema from the version before it to its own.
constexpr std::array<const char*, kArchiveVersion> kSchemaSteps = {
    // 1: the games with their box lines (JSON), and the rosters they were played with.
    "CREATE TABLE meta(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
    "INSERT INTO meta VALUES('current_season', 1);"
    "CREATE TABLE rosters(hash INTEGER PRIMARY KEY, records BLOB NOT NULL);"
    "CREATE TABLE games(id INTEGER PRIMARY KEY, season INTEGER NOT NULL, kind INTEGER NOT NULL,"
    " month INTEGER NOT NULL, day INTEGER NOT NULL, slot INTEGER NOT NULL,"
    " visitor TEXT NOT NULL, home TEXT NOT NULL, visitor_score INTEGER NOT NULL, home_score INTEGER NOT NULL,"
    " periods INTEGER NOT NULL, tie_decided INTEGER NOT NULL, visitor_periods TEXT NOT NULL,"
    " home_periods TEXT NOT NULL, visitor_lines TEXT NOT NULL, home_lines TEXT NOT NULL,"
    " visitor_roster INTEGER, home_roster INTEGER, replay BLOB);",
    // 2: a team's games found by index; every box line as a row, for the sqlite3 shell.
    "CREATE INDEX games_visitor ON games(visitor);"
    "CREATE INDEX games_home ON games(home);"
    "CREATE VIEW box_lines(game, side, slot, player, seconds, fgm2, fga2, fgm3, fga3, ftm, fta, orb, drb, ast,"
    " stl, tov, blk, pf, injury) AS"
    " SELECT g.id, s.side, l.value->>0, l.value->>1, l.value->>2, l.value->>3, l.value->>4, l.value->>5,"
    " l.value->>6, l.value->>7, l.value->>8, l.value->>9, l.value->>10, l.value->>11, l.value->>12,"
    " l.value->>13, l.value->>14, l.value->>15, l.value->>16"
    " FROM games g, (SELECT 1 AS side UNION ALL SELECT 2) s,"
    " json_each(CASE s.side WHEN 1 THEN g.visitor_lines ELSE g.home_lines END) l;",
    // 3: every box line's figures as a row, for the records: a season's top
    // lines are read off small indexes of its notable lines, where the JSON
    // would be parsed again for each figure.
    "CREATE TABLE lines(game INTEGER NOT NULL, season INTEGER NOT NULL, kind INTEGER NOT NULL,"
    " side INTEGER NOT NULL, slot INTEGER NOT NULL, player TEXT NOT NULL, seconds INTEGER NOT NULL,"
    " points INTEGER NOT NULL, rebounds INTEGER NOT NULL, assists INTEGER NOT NULL, steals INTEGER NOT NULL,"
    " blocks INTEGER NOT NULL, threes INTEGER NOT NULL, PRIMARY KEY(game, side, slot)) WITHOUT ROWID;"
    "INSERT INTO lines SELECT b.game, g.season, g.kind, b.side, b.slot, b.player, b.seconds,"
    " 2 * b.fgm2 + 3 * b.fgm3 + b.ftm, b.orb + b.drb, b.ast, b.stl, b.blk, b.fgm3"
    " FROM box_lines b JOIN games g ON g.id = b.game;"
    "CREATE INDEX lines_points ON lines(kind, season, points) WHERE slot < 15 AND points >= 30;"
    "CREATE INDEX lines_rebounds ON lines(kind, season, rebounds) WHERE slot < 15 AND rebounds >= 15;"
    "CREATE INDEX lines_assists ON lines(kind, season, assists) WHERE slot < 15 AND assists >= 12;"
    "CREATE INDEX lines_steals ON lines(kind, season, steals) WHERE slot < 15 AND steals >= 5;"
    "CREATE INDEX lines_blocks ON lines(kind, season, blocks) WHERE slot < 15 AND blocks >= 5;"
    "CREATE INDEX lines_threes ON lines(kind, season, threes) WHERE slot < 15 AND threes >= 5;"
    "CREATE INDEX lines_team_points ON lines(kind, season, points) WHERE slot = 15;"
    "CREATE INDEX games_margin ON games(kind, season, abs(visitor_score - home_score));",
};

// How the records rank a figure, by ERecordFigure: its value, the lines it
// is of, and the lines its index holds (a player's notable games only, so a
// season's top ten are read off a small index; a season of fewer notable
// games is ranked by a scan of its lines).
struct CFigureSql {
    // An SQL expression over the columns of lines, or of games when the lines member is null.
    const char* value;
    const char* lines;
    // Null when there is no smaller set to try first; gameHighs then runs a single query.
    const char* notable;
};

// Indexed by the value of ERecordFigure, so the order has to follow the enum. The conditions
// repeat the WHERE clauses of the schema's partial indexes: SQLite uses such an index only when
// the query's own condition implies it, so a changed threshold has to change in both places.
constexpr std::array<CFigureSql, 8> kFigureSql = {{
    {"points", "slot < 15", "points >= 30"},
    {"rebounds", "slot < 15", "rebounds >= 15"},
    {"assists", "slot < 15", "assists >= 12"},
    {"steals", "slot < 15", "steals >= 5"},
    {"blocks", "slot < 15", "blocks >= 5"},
    {"threes", "slot < 15", "threes >= 5"},
    {"points", "slot = 15", nullptr},
    {"abs(visitor_score - home_score)", nullptr, nullptr},
}};

// "28 31 25 20": a side's points by period, as the games table keeps them.
std::string periodsText(const std::vector<int>& points) {
    std::string text;
    for (const int p : points) {
        if (!text.empty()) text += ' ';
        text += std::to_string(p);
    }
    return text;
}

// The reverse of periodsText. It stops at the first thing that is not a number and keeps what it
// has: "28 31 x" gives 28 and 31, and an empty text gives no periods.
std::vector<int> periodsOf(std::string_view text) {
    std::vector<int> points;
    while (!text.empty()) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc()) break;
        points.push_back(value);
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    return points;
}

// A side's box lines as the games table keeps them: a JSON array of
// [slot, "player", seconds, fgm2, ... injury], one per line.
void appendNumber(std::string& text, int value) {
    // Sixteen characters hold any 32-bit int, whose longest form, "-2147483648", has eleven; so
    // to_chars cannot run out of room and its error is not looked at.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

// A line in slot 3 with the name Al and 1800 seconds begins [3,"Al",1800, and the remaining counts
// follow in the order of kArchivedCounts. The box_lines view picks the figures by position and
// CLinesReader expects the same order, so a count cannot be moved or inserted without changing
// both.
std::string linesText(const std::vector<CArchivedLine>& lines) {
    std::string text = "[";
    text.reserve(lines.size() * 64);
    for (const CArchivedLine& line : lines) {
        // Longer than the opening bracket means that a line has been written already.
        if (text.size() > 1) text += ',';
        text += '[';
        appendNumber(text, line.slot);
        text += ",\"";
        for (const char c : line.line.name) {
            if (c == '"' || c == '\\') {
                text += '\\';
                text += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                text += escaped;
            } else {
                text += c;
            }
        }
        text += '"';
        for (const auto count : kArchivedCounts) {
            text += ',';
            appendNumber(text, line.line.*count);
        }
        text += ']';
    }
    return text + "]";
}

// Reads what linesText wrote; none for anything else.
class CLinesReader {
public:
    explicit CLinesReader(std::string_view text) : rest(text) {}

    // Meant to be called once for a reader, since it uses up the text. One deviation anywhere, or
    // anything left after the closing bracket, makes the whole result none; a partly read list is
    // never returned. An empty list is handled first because the loop expects at least one line.
    std::optional<std::vector<CArchivedLine>> lines() {
        std::vector<CArchivedLine> lines;
        if (!take('[')) return std::nullopt;
        if (take(']')) return rest.empty() ? std::optional(lines) : std::nullopt;
        do {
            CArchivedLine line;
            if (!take('[') || !number(line.slot) || !take(',') || !name(line.line.name)) return std::nullopt;
            for (const auto count : kArchivedCounts)
                if (!take(',') || !number(line.line.*count)) return std::nullopt;
            if (!take(']')) return std::nullopt;
            lines.push_back(std::move(line));
        } while (take(','));
        if (!take(']') || !rest.empty()) return std::nullopt;
        return lines;
    }

private:
    // What is still to be read. It only views the caller's text, which has to live while reading;
    // the lines returned own their names and do not depend on it.
    std::string_view rest;

    // Moves on only when the character matches, which lets lines() use it both to demand a
    // character and to ask whether one is there.
    bool take(char c) {
        if (rest.empty() || rest.front() != c) return false;
        rest.remove_prefix(1);
        return true;
    }
    bool number(int& value) {
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) return false;
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return true;
    }
    bool escaped(char& c) {
        if (rest.empty()) return false;
        c = rest.front();
        rest.remove_prefix(1);
        if (c != 'u') return true;
        unsigned code = 0;
        if (rest.size() < 4 || std::from_chars(rest.data(), rest.data() + 4, code, 16).ptr != rest.data() + 4 ||
            code > 0xff)
            return false;
        rest.remove_prefix(4);
        c = static_cast<char>(code);
        return true;
    }
    // Appends to value, so the caller passes an empty one. The first quote without a backslash
    // before it ends the name, and a text that runs out earlier is refused by the last take.
    bool name(std::string& value) {
        if (!take('"')) return false;
        while (!rest.empty() && rest.front() != '"') {
            char c = rest.front();
            rest.remove_prefix(1);
            if (c == '\\' && !escaped(c)) return false;
            value += c;
        }
        return take('"');
    }
};

std::optional<std::vector<CArchivedLine>> linesOf(std::string_view text) { return CLinesReader(text).lines(); }

// A game as its operation carries it: the texts and numbers of its row.
struct COperationSide {
    std::string team;
    long long score = 0;
    std::string periods;
    std::vector<CArchivedLine> lines;
    // Zero means that no roster is known for the side. A hash with an empty roster means that the
    // archive is expected to hold the records already.
    unsigned long long rosterHash = 0;
    std::string roster;
};

struct COperationGame {
    long long kind = 0;
    CGridPosition cell;
    std::array<COperationSide, 2> sides;
    long long periods = 0;
    bool tieDecided = false;
    std::string replay;
};

// The game's id and season are left behind on purpose of the format: an operation names only the
// cell, and the archive's current season at the time of writing completes it.
COperationGame operationGameOf(const CArchivedGame& game) {
    COperationGame row;
    row.kind = static_cast<long long>(game.kind);
    row.cell = game.cell;
    for (std::size_t i = 0; i < 2; ++i) {
        const CArchivedSide& side = game.sides[i];
        row.sides[i] = COperationSide{side.team, side.score, periodsText(side.periodPoints), side.lines,
                                      side.rosterHash, side.roster};
    }
    row.periods = game.periods;
    row.tieDecided = game.tieDecided;
    row.replay = game.replay;
    return row;
}

void writeLines(CByteWriter& out, const std::vector<CArchivedLine>& lines) {
    out.number(static_cast<long long>(lines.size()));
    for (const CArchivedLine& line : lines) {
        out.number(line.slot);
        out.text(line.line.name);
        for (const auto count : kArchivedCounts) out.number(line.line.*count);
    }
}

// Reads the fields in the order writeLines wrote them. Each line has the counts and two fields
// more, the slot and the name, which is where the 2 comes from.
std::vector<CArchivedLine> readLines(CByteReader& in) {
    std::vector<CArchivedLine> lines(static_cast<std::size_t>(in.count(kArchivedCounts.size() + 2)));
    for (CArchivedLine& line : lines) {
        line.slot = static_cast<int>(in.number());
        line.line.name = in.text();
        for (const auto count : kArchivedCounts) line.line.*count = static_cast<int>(in.number());
    }
    return lines;
}

// None for anything that is not exactly one whole league game. The fields have to be read in the
// order archiveGameOperation writes them, so a change to one of the two needs the same change in
// the other.
std::optional<COperationGame> decodeGame(std::string_view operation) {
    if (operation.empty() || operation[0] != kGameOperation) return std::nullopt;
    CByteReader in(operation.substr(1));
    COperationGame game;
    game.kind = in.number();
    game.cell.month = static_cast<int>(in.number());
    game.cell.day = static_cast<int>(in.number());
    game.cell.slot = static_cast<int>(in.number());
    for (COperationSide& side : game.sides) {
        side.team = in.text();
        side.score = in.number();
        side.periods = in.text();
        side.lines = readLines(in);
        side.rosterHash = static_cast<unsigned long long>(in.number());
        side.roster = in.text();
    }
    game.periods = in.number();
    game.tieDecided = in.number() != 0;
    game.replay = in.text();
    // Checked once after all the reads, before any value is used. Bytes left over also refuse the
    // operation.
    if (!in.ok() || !in.atEnd()) return std::nullopt;
    // Exhibitions are refused too: they are stored by archiveExhibition and have no cell from
    // which an id could be made.
    if (game.kind != static_cast<long long>(EArchivedKind::Season) &&
        game.kind != static_cast<long long>(EArchivedKind::Playoff))
        return std::nullopt;
    // Day and slot get two digits each in the game's id. A day of 100 in month 2 would add 20000 +
    // 10000 = 30000, the same as day 0 of month 3, and one game would replace another.
    if (game.cell.month < 0 || game.cell.month > kPostMonth || game.cell.day < 0 || game.cell.day > 99 ||
        game.cell.slot < 0 || game.cell.slot > 99)
        return std::nullopt;
    return game;
}

// Sorts SQLite's errors into two kinds that callers treat differently: a damaged file is a
// CArchiveError, for which applyArchiveOperations gives up quietly, and everything else is a
// CFileError, which it lets through to its caller.
[[noreturn]] void failOn(sqlite3* db, const std::string& path) {
    const int code = sqlite3_extended_errcode(db);
    const std::string message = sqlite3_errmsg(db);
    // An extended code keeps its primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        throw CArchiveError("The game archive " + path + " is damaged (" + message + ")");
    throw CFileError("Cannot write " + path + ": " + message);
}

// Owns one prepared statement and finalizes it at the end, so it has to be destroyed before its
// connection is closed. The path is held by reference for error messages and has to outlive the
// statement.
class CStatement {
public:
    CStatement(sqlite3* db, const std::string& path, const char* sql) : db(db), path(path) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) failOn(db, path);
    }
    ~CStatement() { sqlite3_finalize(statement); }
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;

    // Parameters count from 1, while the columns read by number() and text() count from 0.
    // Returning the statement lets calls be chained.
    CStatement& bind(int index, long long value) {
        sqlite3_bind_int64(statement, index, value);
        return *this;
    }
    CStatement& bind(int index, const std::string& value) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so a temporary string such as the
        // result of linesText may be bound.
        sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    CStatement& bindBlob(int index, const std::string& value) {
        sqlite3_bind_blob(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // The next row; false at the end.
    bool step() {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) failOn(db, path);
        return false;
    }
    // For statements used again and again. Clearing the bindings matters as much as the reset: a
    // parameter the next game does not bind is then NULL instead of the previous game's value.
    void run() {
        step();
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    // Ends a query that was not read to its last row, so that it can be bound and run again.
    void reset() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    long long number(int column) const { return sqlite3_column_int64(statement, column); }
    std::string text(int column) const {
        // Reading the column as a blob keeps zero bytes inside the value. SQLite returns a null
        // pointer for NULL and for an empty blob, and both become an empty string.
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
    }

private:
    sqlite3* db;
    const std::string& path;
    sqlite3_stmt* statement = nullptr;
};

void execute(sqlite3* db, const std::string& path, const std::string& sql) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) failOn(db, path);
}

long long pragmaNumber(sqlite3* db, const std::string& path, const char* pragma) {
    CStatement statement(db, path, pragma);
    return statement.step() ? statement.number(0) : 0;
}

struct CConnection {
    sqlite3* db = nullptr;
    // Closing a null handle does nothing. With statements still open sqlite3_close refuses and the
    // connection stays open, so owners of both have to let the statements go first.
    ~CConnection() { sqlite3_close(db); }
};

// The schema's version once the archive is known to be ours (0: a new, empty
// database); throws CArchiveError for another program's database or a newer one.
int checkedVersion(sqlite3* db, const std::string& path) {
    const long long application = pragmaNumber(db, path, "PRAGMA application_id");
    const long long version = pragmaNumber(db, path, "PRAGMA user_version");
    if (application != kApplicationId) {
        // All three have to hold before a file counts as new. A database with tables but without
        // an application id belongs to someone else and is not taken over.
        if (application == 0 && version == 0 && pragmaNumber(db, path, "SELECT count(*) FROM sqlite_master") == 0)
            return 0;
        throw CArchiveError("The file " + path + " is not a game archive of Brellion Basketball");
    }
    if (version > kArchiveVersion)
        throw CArchiveError("The game archive " + path + " has schema version " + std::to_string(version) +
                            ", newer than this program's " + std::to_string(kArchiveVersion) +
                            "; it is read by a newer version of Brellion Basketball");
    if (version < 1) throw CArchiveError("The game archive " + path + " is damaged (no schema version)");
    return static_cast<int>(version);
}

void openConnection(CConnection& connection, const std::string& path, int flags) {
    if (sqlite3_open_v2(path.c_str(), &connection.db, flags, nullptr) != SQLITE_OK) {
        // SQLite hands out a handle even when opening fails, and the error text is read from it;
        // CConnection closes it afterwards. Only without memory for the handle is it null.
        if (!connection.db) throw CFileError("Cannot open " + path + ": out of memory");
        failOn(connection.db, path);
    }
    sqlite3_extended_result_codes(connection.db, 1);
    // Waits up to ten seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(connection.db, 10000);
}

// Writable, created when missing, migrated to this program's schema.
void openForWriting(CConnection& connection, const std::string& path, bool synced) {
    // A writing connection is used by one thread at a time (the writer cache's
    // mutex, or a local one): SQLite's own locking of every call is not needed.
    openConnection(connection, path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
    const int version = checkedVersion(connection.db, path);
    if (version == 0) {
        execute(connection.db, path, "PRAGMA application_id=" + std::to_string(kApplicationId));
    }
    // Committed means on disk: the league's journal is marked applied only
    // after it. The rollback journal (SQLite's default) writes each page once,
    // where a write-ahead log would write it twice, and games are appended in
    // large groups.
    execute(connection.db, path, synced ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
    if (version == kArchiveVersion) return;
    execute(connection.db, path, "BEGIN IMMEDIATE");
    // kSchemaSteps[n] leads from version n to n + 1, so an archive at version 1 starts with
    // element 1, the step to version 2. The steps and the new version number share one
    // transaction: an interrupted migration leaves the earlier schema with its earlier number.
    for (int step = version; step < kArchiveVersion; ++step) execute(connection.db, path, kSchemaSteps[step]);
    execute(connection.db, path, "PRAGMA user_version=" + std::to_string(kArchiveVersion));
    execute(connection.db, path, "COMMIT");
}

// The statements that store games, prepared once for a connection.
struct CArchiveStatements {
    // Preparing needs the tables to exist, so the connection has to be at the current schema. The
    // members refer to db and path, and both have to outlive this object.
    CArchiveStatements(sqlite3* db, const std::string& path)
        : db(db), path(path), deleteGame(db, path, "DELETE FROM games WHERE id=?"),
          deleteLines(db, path, "DELETE FROM lines WHERE game=?"),
          insertRoster(db, path, "INSERT OR IGNORE INTO rosters(hash, records) VALUES(?, ?)"),
          findRoster(db, path, "SELECT 1 FROM rosters WHERE hash=?"),
          insertGame(db, path,
                     "INSERT INTO games(id, season, kind, month, day, slot, visitor, home, visitor_score, home_score,"
                     " periods, tie_decided, visitor_periods, home_periods, visitor_lines, home_lines,"
                     " visitor_roster, home_roster, replay) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)") {}

    sqlite3* db;
    const std::string& path;
    CStatement deleteGame;
    CStatement deleteLines;
    CStatement insertRoster;
    CStatement findRoster;
    CStatement insertGame;
    // By the number of rows: a game's lines go in with one statement.
    std::map<std::size_t, std::unique_ptr<CStatement>> insertLines;

    // One line takes 13 parameters, so a game of 24 lines gets a statement with 312. It is built
    // at the first game of that size and kept; the reference stays good while this object lives.
    CStatement& insertLinesStatement(std::size_t rows) {
        std::unique_ptr<CStatement>& statement = insertLines[rows];
        if (!statement) {
            std::string sql = "INSERT INTO lines(game, season, kind, side, slot, player, seconds, points, rebounds,"
                              " assists, steals, blocks, threes) VALUES";
            for (std::size_t row = 0; row < rows; ++row)
                sql += row == 0 ? "(?,?,?,?,?,?,?,?,?,?,?,?,?)" : ",(?,?,?,?,?,?,?,?,?,?,?,?,?)";
            statement = std::make_unique<CStatement>(db, path, sql.c_str());
        }
        return *statement;
    }
};

// The connection this process writes an archive through, kept between
// commits while the path names the same file: a season run commits a group a
// second, and would otherwise open it, read its schema and fill SQLite's page
// cache again each time.
struct CWriterCache {
    // Held by applyArchiveOperations for its whole transaction, since the connection is opened
    // without SQLite's own locking and the statements carry bindings from call to call.
    std::mutex mutex;
    std::string path;
    // Device and inode of the file the connection was opened on. They reveal that another file has
    // taken its place under the same path, which a comparison of paths would miss.
    std::pair<dev_t, ino_t> file{};
    std::unique_ptr<CConnection> connection;
    std::unique_ptr<CArchiveStatements> statements;  // of the connection, finalized before it closes

    // Under the mutex. Throws CArchiveError for a file that cannot be the archive.
    sqlite3* connectionTo(const std::string& to, bool synced) {
        // A schema changed since (by another program) is read afresh by a new connection.
        if (connection && to == path && identity(to) == file && checkedVersion(connection->db, to) == kArchiveVersion) {
            // The kept connection may have been set the other way by the previous call. It is set
            // here, before the caller's BEGIN, because SQLite does not change this setting inside
            // a transaction.
            execute(connection->db, to, synced ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
            return connection->db;
        }
        // Dropped before the new file is opened: if that throws, the cache is empty and not half
        // changed. The statements also refer to the path member, so they have to be gone before it
        // is assigned.
        drop();
        auto opened = std::make_unique<CConnection>();
        openForWriting(*opened, to, synced);
        path = to;
        // Taken after opening, because a missing file exists only from then on.
        file = identity(to);
        connection = std::move(opened);
        return connection->db;
    }

    // Prepared at first use, after connectionTo has brought the schema up to date. They get the
    // path member, not the caller's string, because they outlive the call.
    CArchiveStatements& statementsOf(sqlite3* db) {
        if (!statements) statements = std::make_unique<CArchiveStatements>(db, path);
        return *statements;
    }

    void drop() {
        // Statements first: the connection cannot close while they exist.
        statements.reset();
        connection.reset();
    }

    // A pair of zeros when the file cannot be examined. That differs from the identity of a file
    // once opened, so a deleted archive is opened anew and not written through the old handle.
    static std::pair<dev_t, ino_t> identity(const std::string& of) {
        struct stat status {};
        if (::stat(of.c_str(), &status) != 0) return {};
        return {status.st_dev, status.st_ino};
    }
};

CWriterCache& writerCache() {
    static CWriterCache cache;
    return cache;
}

// Also true for a missing file, so callers ask fileExists first.
bool unwritable(const std::string& path) { return ::access(path.c_str(), W_OK) != 0; }

long long currentSeasonOf(sqlite3* db, const std::string& path) {
    return pragmaNumber(db, path, "SELECT value FROM meta WHERE key='current_season'");
}

// The rosters each archive of this process is known to hold, by path: read
// once, then grown with every commit. Rosters are never removed, so an entry
// can only be missing, which costs a game's operation the records themselves.
struct CKnownRosters {
    // Guards byPath. It may be taken while the writer cache's mutex is held, but not the other way
    // round.
    std::mutex mutex;
    std::map<std::string, std::set<unsigned long long>> byPath;
};

CKnownRosters& knownRosters() {
    static CKnownRosters known;
    return known;
}

// One run of operations.
class CArchiveWriter {
public:
    // Reads the current season once, and every game of the run is filed under it. Callers build
    // the writer inside their transaction, where no other connection can write to the archive, so
    // the season still holds at the commit.
    CArchiveWriter(sqlite3* db, const std::string& path, CArchiveStatements& statements)
        : db(db), path(path), season(currentSeasonOf(db, path)), deleteGame(statements.deleteGame),
          deleteLines(statements.deleteLines), insertRoster(statements.insertRoster),
          findRoster(statements.findRoster), insertGame(statements.insertGame), statements(statements) {}

    // Deleting whatever the id held first makes storing repeatable: applying the same operation
    // twice, or playing a cell again, leaves one game with one set of lines.
    void store(long long id, const COperationGame& game) {
        deleteGame.bind(1, id).run();
        deleteLines.bind(1, id).run();
        insertGame.bind(1, id).bind(2, season).bind(3, game.kind);
        insertGame.bind(4, game.cell.month).bind(5, game.cell.day).bind(6, game.cell.slot);
        for (int side = 0; side < 2; ++side) {
            const COperationSide& row = game.sides[side];
            // Each pair of columns is visitor, then home: teams at 7 and 8, scores at 9 and 10,
            // periods at 13 and 14, lines at 15 and 16, rosters at 17 and 18. A roster or replay
            // that is not bound is stored as NULL.
            insertGame.bind(7 + side, row.team).bind(9 + side, row.score);
            insertGame.bind(13 + side, row.periods).bind(15 + side, linesText(row.lines));
            if (const auto roster = storedRoster(row)) insertGame.bind(17 + side, *roster);
        }
        insertGame.bind(11, game.periods).bind(12, game.tieDecided ? 1 : 0);
        if (!game.replay.empty()) insertGame.bindBlob(19, game.replay);
        insertGame.run();
        storeLines(id, game);
    }

    // Takes the current season's games whose kind is numbered below Exhibition, so its exhibitions
    // and all other seasons stay. The lines are deleted by hand because no foreign key ties them
    // to their games; rosters stay as well.
    void clearSeason() {
        const std::string where = " WHERE season=" + std::to_string(season) +
                                  " AND kind<" + std::to_string(static_cast<int>(EArchivedKind::Exhibition));
        execute(db, path, "DELETE FROM lines" + where);
        execute(db, path, "DELETE FROM games" + where);
    }

    long long seasonNumber() const { return season; }
    // The hashes of rosters whose records came with this run. They are certain to be in the
    // archive only once the transaction has been committed.
    const std::vector<unsigned long long>& rostersStored() const { return stored; }

private:
    sqlite3* db;
    const std::string& path;
    long long season;
    CStatement& deleteGame;
    CStatement& deleteLines;
    CStatement& insertRoster;
    CStatement& findRoster;
    CStatement& insertGame;
    CArchiveStatements& statements;
    std::vector<unsigned long long> stored;

    void storeLines(long long id, const COperationGame& game) {
        const std::size_t rows = game.sides[0].lines.size() + game.sides[1].lines.size();
        // With no lines the SQL would end after VALUES and could not be prepared.
        if (rows == 0) return;
        CStatement& insert = statements.insertLinesStatement(rows);
        // Parameters run on through the whole statement: the first line uses 1 to 13, the second
        // begins at 14. The order has to match the column list in insertLinesStatement.
        int column = 1;
        for (int side = 0; side < 2; ++side)
            for (const CArchivedLine& line : game.sides[side].lines) {
                insert.bind(column, id).bind(column + 1, season).bind(column + 2, game.kind).bind(column + 3, side + 1);
                const CBoxLine& box = line.line;
                insert.bind(column + 4, line.slot).bind(column + 5, box.name).bind(column + 6, box.secondsPlayed);
                // Points and rebounds are worked out here for new games and by schema step 3 for
                // games archived earlier. Both fill the same columns, so the two calculations have
                // to agree or old and new games would be ranked by different figures.
                insert.bind(column + 7, box.points()).bind(column + 8, box.orb + box.drb).bind(column + 9, box.ast);
                insert.bind(column + 10, box.stl).bind(column + 11, box.blk).bind(column + 12, box.fgm3);
                column += 13;
            }
        insert.run();
    }

    // The side's roster as the row names it: none when neither the operation
    // nor the archive holds its records.
    std::optional<long long> storedRoster(const COperationSide& side) {
        if (side.rosterHash == 0) return std::nullopt;
        // SQLite's integers are signed, so a hash with its top bit set is stored as a negative
        // number. rosterHashes casts it back to the same unsigned value.
        const auto key = static_cast<long long>(side.rosterHash);
        if (!side.roster.empty()) {
            // A hash already present keeps the records it has, so many games can name one roster
            // stored once.
            insertRoster.bind(1, key).bindBlob(2, side.roster).run();
            stored.push_back(side.rosterHash);
            return key;
        }
        findRoster.bind(1, key);
        const bool found = findRoster.step();
        // Only one row is read, so the query is still open here; it has to be reset before it can
        // be bound for the next side.
        findRoster.reset();
        return found ? std::optional(key) : std::nullopt;
    }
};

// An operation that cannot be decoded is passed over without an error and the rest of the run goes
// on; validArchiveOperation tells beforehand. The id combines the archive's season with the game's
// cell.
void applyOperation(CArchiveWriter& writer, const std::string& operation) {
    if (operation == archiveClearSeasonOperation()) {
        writer.clearSeason();
        return;
    }
    if (const std::optional<COperationGame> game = decodeGame(operation))
        writer.store(archivedGameId(static_cast<int>(writer.seasonNumber()), game->cell), *game);
}

// A game row as kGameColumns lists it.
CArchivedGame gameOfRow(const CStatement& row) {
    CArchivedGame game;
    game.id = row.number(0);
    game.season = static_cast<int>(row.number(1));
    game.kind = static_cast<EArchivedKind>(row.number(2));
    game.cell = CGridPosition{static_cast<int>(row.number(3)), static_cast<int>(row.number(4)),
                              static_cast<int>(row.number(5))};
    for (int side = 0; side < 2; ++side) {
        game.sides[side].team = row.text(6 + side);
        game.sides[side].score = static_cast<int>(row.number(8 + side));
        game.sides[side].periodPoints = periodsOf(row.text(12 + side));
    }
    game.periods = static_cast<int>(row.number(10));
    game.tieDecided = row.number(11) != 0;
    return game;
}

constexpr const char* kGameColumns =
    "id, season, kind, month, day, slot, visitor, home, visitor_score, home_score, periods, tie_decided,"
    " visitor_periods, home_periods";
constexpr const char* kGameOrder = " ORDER BY season, kind, month, day, slot, id";

// The condition goes into the SQL as it stands, so values belong in its ? parameters and not in
// the text.
std::string gameQuery(const std::string& extraColumns, const std::string& where) {
    return std::string("SELECT ") + kGameColumns + extraColumns + " FROM games WHERE " + where + kGameOrder;
}

std::vector<CArchivedGame> gamesOfRows(CStatement& row) {
    std::vector<CArchivedGame> games;
    while (row.step()) games.push_back(gameOfRow(row));
    return games;
}

// How a player's name appears in the lines' text.
std::string quotedName(const std::string& name) {
    // For the name Al the text begins [[0,"Al",0 and the part cut out is ,"Al", with its quotes
    // and commas. The delimiters keep Al from matching inside a longer name such as Alan, and
    // going through linesText gives the name the same escapes as in the archive.
    const std::string text = linesText({CArchivedLine{0, CBoxLine{name}}});
    return text.substr(text.find(",\""), text.find("\",") - text.find(",\"") + 2);
}

}  // namespace

// Season 3, month 2, day 14, slot 5 gives 3000000 + 20000 + 1400 + 5 = 3021405. The same cell
// always gives the same id, which is how a game played again replaces the earlier one.
long long archivedGameId(int season, const CGridPosition& cell) {
    return season * kSeasonIds + cell.month * 10000 + cell.day * 100 + cell.slot;
}

unsigned long long rosterHash(const std::string& records) {
    CChecksum sum;
    sum.add(records.data(), records.size());
    // Zero is kept for "no roster", so a checksum of 0 becomes 1.
    return std::max(sum.result(), 1ull);
}

// The first question about a path reads all its hashes, and later ones are answered from memory.
// The mutex stays held while the file is read; that cannot deadlock, because CArchive takes
// neither of the two mutexes.
bool archiveHoldsRoster(const std::string& path, unsigned long long hash) {
    CKnownRosters& known = knownRosters();
    const std::lock_guard<std::mutex> guard(known.mutex);
    auto found = known.byPath.find(path);
    if (found == known.byPath.end()) {
        // The entry is made before the file is read, so an archive that cannot be read leaves an
        // empty set and is not tried again. Later commits still add to it.
        std::set<unsigned long long>& hashes = known.byPath[path];
        try {
            const CArchive archive(path);
            for (const unsigned long long stored : archive.rosterHashes()) hashes.insert(stored);
        } catch (const CFileError&) {
            // An unusable archive stores nothing; its rosters do not matter.
        }
        found = known.byPath.find(path);
    }
    return found->second.count(hash) > 0;
}

// The field order is the format that decodeGame reads. Lists and texts go out in a form the reader
// can take back without separators of its own, and the season is not among the fields.
std::string archiveGameOperation(const CArchivedGame& game) {
    const COperationGame row = operationGameOf(game);
    CByteWriter out(std::string(1, kGameOperation));
    out.number(row.kind);
    out.number(row.cell.month);
    out.number(row.cell.day);
    out.number(row.cell.slot);
    for (const COperationSide& side : row.sides) {
        out.text(side.team);
        out.number(side.score);
        out.text(side.periods);
        writeLines(out, side.lines);
        out.number(static_cast<long long>(side.rosterHash));
        out.text(side.roster);
    }
    out.number(row.periods);
    out.number(row.tieDecided ? 1 : 0);
    out.text(row.replay);
    return out.bytes;
}

std::string archiveClearSeasonOperation() { return std::string(1, kClearSeasonOperation); }

// Decodes the whole operation and throws the result away, so it accepts exactly what
// applyOperation would carry out.
bool validArchiveOperation(std::string_view operation) {
    return operation == archiveClearSeasonOperation() || decodeGame(operation).has_value();
}

// None also for a missing file, which the first write creates. The archive is opened only for the
// checks its constructor makes, and that can bring an older schema up to date as a side effect.
std::optional<std::string> archiveProblem(const std::string& path) {
    if (!fileExists(path)) return std::nullopt;
    if (unwritable(path)) return "The game archive " + path + " cannot be written";
    try {
        const CArchive archive(path);
    } catch (const CArchiveError& error) {
        return std::string(error.what());
    } catch (const CFileError&) {
        return std::nullopt;  // unreadable now is not unusable: the write will say why
    }
    return std::nullopt;
}

std::optional<std::string> archiveOffWarning(const std::string& path) {
    const std::optional<std::string> problem = archiveProblem(path);
    if (!problem) return std::nullopt;
    return *problem + "; games are not archived and the file is left as it is";
}

// Applies the operations in order as one transaction, so either all of them are stored or none. An
// archive that is write-protected, damaged or not ours is skipped without an error; other
// failures, such as a full disk, are thrown.
void applyArchiveOperations(const std::string& path, const std::vector<std::string>& operations, bool synced) {
    const bool exists = fileExists(path);
    if (exists && unwritable(path)) return;
    // A missing archive has no season to clear.
    if (!exists && std::all_of(operations.begin(), operations.end(),
                               [](const std::string& operation) { return operation == archiveClearSeasonOperation(); }))
        return;
    CWriterCache& cache = writerCache();
    const std::lock_guard<std::mutex> guard(cache.mutex);
    std::vector<unsigned long long> stored;
    try {
        sqlite3* db = cache.connectionTo(path, synced);
        // IMMEDIATE takes the write lock at once, before the writer reads the current season, so
        // no other program can change it in between.
        execute(db, path, "BEGIN IMMEDIATE");
        try {
            CArchiveWriter writer(db, path, cache.statementsOf(db));
            for (const std::string& operation : operations) applyOperation(writer, operation);
            stored = writer.rostersStored();
        } catch (...) {
            cache.statements.reset();  // one may have stopped mid-step
            // Called directly and not through execute, which could throw a second error and hide
            // the one being passed on.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        execute(db, path, "COMMIT");
    } catch (const CArchiveError&) {
        // The next call opens the file afresh and checks it again, so archiving resumes once a
        // usable archive is in its place.
        cache.drop();
        return;  // archiving is off; the league's commands warn about it
    }
    // Only after the commit, because a roster that was rolled back must not be reported as held. A
    // path nobody has asked about gets no entry: the first question will read the file, these
    // rosters included.
    CKnownRosters& known = knownRosters();
    const std::lock_guard<std::mutex> rosters(known.mutex);
    const auto found = known.byPath.find(path);
    if (found != known.byPath.end()) found->second.insert(stored.begin(), stored.end());
}

// Unlike applyArchiveOperations it throws when the archive cannot be used, since the caller wants
// the new game's id. If anything fails before the commit, closing the connection rolls the
// transaction back.
long long archiveExhibition(const std::string& path, const CArchivedGame& game) {
    if (const auto problem = archiveProblem(path)) throw CArchiveError(*problem);
    CConnection connection;
    openForWriting(connection, path, true);
    execute(connection.db, path, "BEGIN IMMEDIATE");
    // Declared after the connection, so that it is destroyed first and its statements are
    // finalized before the connection closes.
    CArchiveStatements statements(connection.db, path);
    CArchiveWriter writer(connection.db, path, statements);
    const long long first = writer.seasonNumber() * kSeasonIds + kExhibitionIds;
    const long long next = pragmaNumber(connection.db, path,
                                        ("SELECT max(id) + 1 FROM games WHERE id >= " + std::to_string(first) +
                                         " AND id < " + std::to_string(first + kExhibitionIds))
                                            .c_str());
    // In season 3, with 3200004 as the highest exhibition, next is 3200005. Without any exhibition
    // max(id) is NULL, next reads as 0 and the first id, 3200000, is taken. The write lock keeps
    // two programs from choosing the same id.
    const long long id = std::max(first, next);
    COperationGame row = operationGameOf(game);
    // Set here whatever kind the caller's game has, so that clearing the season leaves it alone.
    row.kind = static_cast<long long>(EArchivedKind::Exhibition);
    writer.store(id, row);
    execute(connection.db, path, "COMMIT");
    return id;
}

// A missing file or an empty database is no error: db stays null, and the queries answer as for an
// archive without games.
CArchive::CArchive(const std::string& path) : path(path) {
    if (!fileExists(path)) return;
    auto connection = std::make_unique<CConnection>();
    openConnection(*connection, path, SQLITE_OPEN_READONLY);
    schema = checkedVersion(connection->db, path);
    if (schema == 0) return;
    // The records read the newest tables: an older schema is brought up to
    // date first when the file can be written.
    if (schema < kArchiveVersion && !unwritable(path)) {
        // The reading connection is closed before the migration and opened again afterwards; the
        // inner block makes sure that the writing one is closed by then. The version is read again
        // because it decides what requireRecords allows.
        connection.reset();
        {
            CConnection writer;
            openForWriting(writer, path, true);
        }
        connection = std::make_unique<CConnection>();
        openConnection(*connection, path, SQLITE_OPEN_READONLY);
        schema = checkedVersion(connection->db, path);
    }
    // The handle changes owner only at the very end. If something above throws, the destructor of
    // CArchive does not run, and it is the local connection that closes the handle.
    db = std::exchange(connection->db, nullptr);
}

// Guards the queries that read the lines table, which schema step 3 adds. The other queries need
// only the games and rosters tables and work on an older archive that cannot be written.
void CArchive::requireRecords() const {
    if (db && schema < kArchiveVersion)
        throw CArchiveError("The game archive " + path + " has the older schema version " + std::to_string(schema) +
                            " and cannot be written to bring it up to date for the records");
}

CArchive::~CArchive() { sqlite3_close(db); }

// Without an archive the answer is 1, the season with which a new one begins.
int CArchive::currentSeason() const { return db ? static_cast<int>(currentSeasonOf(db, path)) : 1; }

std::optional<CArchivedGame> CArchive::game(long long id) const {
    if (!db) return std::nullopt;
    CStatement row(db, path,
                   gameQuery(", visitor_lines, home_lines, (SELECT records FROM rosters WHERE hash=visitor_roster),"
                             " (SELECT records FROM rosters WHERE hash=home_roster), replay",
                             "id=?")
                       .c_str());
    row.bind(1, id);
    if (!row.step()) return std::nullopt;
    CArchivedGame game = gameOfRow(row);
    for (int side = 0; side < 2; ++side) {
        // Columns 14 and 15 are the lines, 16 and 17 the rosters, 18 the replay. Lines that cannot
        // be read become an empty list, and a roster the archive does not hold becomes an empty
        // string.
        game.sides[side].lines = linesOf(row.text(14 + side)).value_or(std::vector<CArchivedLine>{});
        game.sides[side].roster = row.text(16 + side);
    }
    game.replay = row.text(18);
    return game;
}

// Looks only at season games of the current season, not at playoffs or exhibitions. Should the
// team have two games that day, the one with the lower slot is taken.
std::optional<long long> CArchive::findGame(int month, int day, const std::string& team) const {
    if (!db) return std::nullopt;
    CStatement row(db, path,
                   "SELECT id FROM games WHERE season=(SELECT value FROM meta WHERE key='current_season') AND kind=0"
                   " AND month=? AND day=? AND (visitor=? OR home=?) ORDER BY slot");
    row.bind(1, month).bind(2, day).bind(3, team).bind(4, team);
    if (!row.step()) return std::nullopt;
    return row.number(0);
}

std::vector<CArchivedGame> CArchive::teamGames(const std::string& team) const {
    if (!db) return {};
    // ?1 stands in both places, so the name is bound once.
    CStatement row(db, path, gameQuery("", "visitor=?1 OR home=?1").c_str());
    row.bind(1, team);
    return gamesOfRows(row);
}

std::vector<CArchivedGame> CArchive::seasonGames(int season) const {
    if (!db) return {};
    CStatement row(db, path, gameQuery("", "season=?").c_str());
    row.bind(1, season);
    return gamesOfRows(row);
}

// The search for the quoted name inside the JSON text only narrows the games down; the lines are
// then parsed and the name compared exactly. The slot test keeps out the team line, whose name
// could equal a player's.
std::vector<CArchivedPlayerGame> CArchive::playerGames(const std::string& player) const {
    std::vector<CArchivedPlayerGame> games;
    if (!db) return games;
    CStatement row(db, path,
                   gameQuery(", visitor_lines, home_lines", "instr(visitor_lines, ?1) OR instr(home_lines, ?1)").c_str());
    row.bind(1, quotedName(player));
    while (row.step()) {
        const CArchivedGame game = gameOfRow(row);
        for (int side = 0; side < 2; ++side)
            for (const CArchivedLine& line : linesOf(row.text(14 + side)).value_or(std::vector<CArchivedLine>{}))
                if (line.slot < kTeamLineSlot && line.line.name == player) games.push_back({game, side, line});
    }
    return games;
}

std::vector<int> CArchive::seasons() const {
    requireRecords();
    std::vector<int> seasons;
    if (!db) return seasons;
    CStatement row(db, path, "SELECT DISTINCT season FROM games WHERE kind=0 ORDER BY season");
    while (row.step()) seasons.push_back(static_cast<int>(row.number(0)));
    return seasons;
}

// Column 14 is the side, 15 the name and 16 the figure. For lines the inner query picks the top
// rows first, so only those few are joined to their games. The margin comes from the games table
// alone and is credited to the winner: home_score > visitor_score gives side 1 for a home win and
// 0 otherwise.
std::vector<CArchivedFigure> CArchive::gameHighs(ERecordFigure figure, int season, int count) const {
    requireRecords();
    std::vector<CArchivedFigure> highs;
    if (!db) return highs;
    const CFigureSql& sql = kFigureSql[static_cast<std::size_t>(figure)];
    const std::string value = sql.value;
    const auto query = [&](const std::string& filter) {
        if (!sql.lines)
            return std::string("SELECT ") + kGameColumns +
                   ", home_score > visitor_score, CASE WHEN home_score > visitor_score THEN home ELSE visitor END, " +
                   value + " FROM games WHERE kind=0 AND season=?1 ORDER BY " + value + " DESC, id LIMIT ?2";
        return std::string("SELECT ") + kGameColumns + ", side - 1, player, figure FROM (SELECT game, side, player, " +
               value + " AS figure FROM lines WHERE kind=0 AND season=?1 AND " + sql.lines + filter + " ORDER BY " +
               value + " DESC, game, side LIMIT ?2) JOIN games ON id=game ORDER BY figure DESC, id, side";
    };
    const auto run = [&](const std::string& text) {
        // The query may run twice, and the second answer replaces the first instead of adding to
        // it.
        highs.clear();
        CStatement row(db, path, text.c_str());
        row.bind(1, season).bind(2, count);
        while (row.step())
            highs.push_back(
                CArchivedFigure{gameOfRow(row), static_cast<int>(row.number(14)), row.text(15), row.number(16), 1});
    };
    run(query(sql.notable ? std::string(" AND ") + sql.notable : std::string()));
    // With count 10 and only 7 games of 30 points or more, the first query gives 7 rows and this
    // one ranks all lines. When the first fills the count, nothing is missed: every line left out
    // lies below the threshold and so below all those found.
    if (sql.notable && static_cast<int>(highs.size()) < count) run(query(""));
    return highs;
}

// Takes figures of players' lines. The sums cover only slots below 15, and the margin would name
// columns that the lines table does not have. Players are told apart by name alone.
std::vector<std::vector<CArchivedFigure>> CArchive::careerTotals(const std::vector<ERecordFigure>& figures,
                                                                 int count) const {
    requireRecords();
    std::vector<std::vector<CArchivedFigure>> totals(figures.size());
    // Without figures there would be no ranking to put into the SQL, so it returns first.
    if (!db || figures.empty()) return totals;
    // One pass over the lines sums every figure; each ranking reads the sums.
    std::string sums;
    std::string rankings;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const std::string column = "total" + std::to_string(i);
        sums += ", sum(" + std::string(kFigureSql[static_cast<std::size_t>(figures[i])].value) + ") AS " + column;
        if (i > 0) rankings += " UNION ALL ";
        // Two figures give the sums total0 and total1, and each ranking begins with its position
        // in figures, by which the rows are sorted into totals below. The outer SELECT is needed
        // because SQLite allows ORDER BY and LIMIT in a part of a UNION ALL only inside a
        // subquery.
        rankings += "SELECT * FROM (SELECT " + std::to_string(i) + ", player, " + column +
                    ", games FROM careers ORDER BY " + column + " DESC, player LIMIT ?1)";
    }
    // MATERIALIZED makes SQLite work out the sums once and not again for each ranking. The
    // comparison seconds > 0 is 1 or 0, so games counts only those in which the player was on the
    // floor.
    const std::string query = "WITH careers AS MATERIALIZED (SELECT player, sum(seconds > 0) AS games" + sums +
                              " FROM lines WHERE kind=0 AND slot<15 GROUP BY player) " + rankings;
    CStatement row(db, path, query.c_str());
    row.bind(1, count);
    while (row.step())
        totals[static_cast<std::size_t>(row.number(0))].push_back(
            CArchivedFigure{{}, 0, row.text(1), row.number(2), static_cast<int>(row.number(3))});
    return totals;
}

std::vector<unsigned long long> CArchive::rosterHashes() const {
    std::vector<unsigned long long> hashes;
    if (!db) return hashes;
    CStatement row(db, path, "SELECT hash FROM rosters");
    while (row.step()) hashes.push_back(static_cast<unsigned long long>(row.number(0)));
    return hashes;
}

}  // namespace brellion
