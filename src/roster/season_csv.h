#pragma once

#include "data/Player.h"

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
};

struct CSeasonFile {
    ESeasonFormat format = ESeasonFormat::NbaCom;
    std::string teamColumn;  // the header's name of the team column
    int rowsRead = 0;
    std::vector<CSeasonRow> players;
    // Rows left out or read only in part, one message each.
    std::vector<std::string> problems;
};

// Throws CImportError for a file without a known header, a missing column, a
// field that is not a number, or a damaged line.
CSeasonFile parseSeasonCsv(std::string_view text, const std::string& fileName);

}  // namespace brellion
