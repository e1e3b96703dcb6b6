#pragma once

#include "data/Player.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reading a season's player totals from a CSV file: NBA.com totals or a
// Basketball-Reference "Totals" table, told apart by their header line.
namespace brellion {

// A file that cannot be imported; the message names the file, and where it can,
// the line and the column. Nothing has been written.
class CImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ESeasonFormat { NbaCom, BasketballReference };

// "NBA.com totals" or "Basketball-Reference totals".
const char* seasonFormatName(ESeasonFormat format);

// One player's whole season as the file gives it.
struct CSeasonRow {
    int line = 0;           // of his row (a traded player's season total)
    std::string name;       // as written, UTF-8
    std::string team;       // abbreviation of the team he finished the season with
    std::string position;   // the file's position text; empty when the file has none
    CPlayer stats;          // games, minutes and the thirteen counts, real totals
    unsigned unknown = 0;   // EEstimatedStat marks of the counts the file did not record (read as 0)
    int seasonLine = 0;     // on a traded player's row for one of his teams: the line of his season total
    std::optional<int> started;  // games started ("GS"), when the file has them
};

// One kind of problem (in one column), the rows it was found on and the first of
// them: a line number, with the player and his value where they tell more.
struct CImportProblem {
    struct CRow {
        int line = 0;
        std::string detail;
    };
    static constexpr std::size_t kShownRows = 5;

    std::string kind;  // `column "TOV" empty, read as 0`
    int count = 0;
    std::vector<CRow> firstRows;

    // `column "TOV" empty, read as 0: 276 rows (lines 2, 3, 4, 5, 6 and 271 more)`
    std::string text() const;
};

// Counts one more row under its kind of problem, the kinds in the order first found.
void addImportProblem(std::vector<CImportProblem>& problems, const std::string& kind, int line,
                      const std::string& detail = "");

struct CSeasonFile {
    ESeasonFormat format = ESeasonFormat::NbaCom;
    std::string teamColumn;  // the header's name of the team column
    std::string season;      // the first data row's SEASON ("2023-24"); empty when the file has none
    int rowsRead = 0;
    std::vector<CSeasonRow> players;
    // Every row that counts for one team (a traded player's rows for each of his
    // teams, not his season total): what the teams themselves did.
    std::vector<CSeasonRow> teamRows;
    // Rows left out or read only in part.
    std::vector<CImportProblem> problems;
};

// One line of a CSV file (or several, where a quoted field holds line ends).
struct CCsvRecord {
    int line = 0;  // where it starts
    std::vector<std::string> fields;
};

// The records of a CSV file (RFC 4180, a UTF-8 byte order mark skipped), blank
// ones left out. Throws CImportError naming the line of a damaged quote.
std::vector<CCsvRecord> readCsvRecords(std::string_view text, const std::string& fileName);

// The field without the blanks around it.
std::string trimmedCsvField(const std::string& field);

// Throws CImportError for a file without a known header, a missing column, a
// field that is not a number, or a damaged line. Offensive rebounds, steals,
// blocks and turnovers, which leagues did not always record, may be absent or
// empty: the row marks them unknown.
CSeasonFile parseSeasonCsv(std::string_view text, const std::string& fileName);

}  // namespace brellion
