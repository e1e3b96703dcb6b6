/*
 * Turns the text of a season's schedule table into a list of games with team numbers, scores and a
 * slot within the day. The header row fixes where the columns are, and CScheduleReader then checks
 * and converts the rows one at a time. The first row that breaks a rule throws a CImportError with
 * its line, so a caller gets the whole list or none of it. Slots are counted while reading, so
 * they follow the order of the rows.
 */
#include "roster/schedule_csv.h"

#include "data/ScheduleFile.h"
#include "roster/season_csv.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

namespace brellion {

namespace {

// Months count from October as 0, so from this index on a date falls in the season's second
// calendar year.
constexpr int kJanuaryIndex = 3;  // of kMonthNames

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Thus 2000 is a leap year and 1900 is not.
bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

struct CDate {
    int month = 0;  // 0 = Oct
    int day = 1;
    int year = 0;
};

// "Tue, Oct 16, 2018" or "Oct 16, 2018".
std::optional<CDate> parseDate(const std::string& text) {
    std::string rest = text;
    const std::size_t comma = rest.find(',');
    // A weekday is dropped only if its comma comes within the first four characters and another
    // comma follows. In "Oct 16, 2018" the first comma is at position 6, so the text stays whole.
    if (comma != std::string::npos && comma <= 3 && rest.find(',', comma + 1) != std::string::npos)
        rest = rest.substr(comma + 1);
    char monthName[4] = {};
    int day = 0;
    int year = 0;
    int consumed = 0;
    // %n does not count towards the result, so 3 means that month, day and year were all read.
    // Only blanks may follow what was consumed. The width of 3 fits monthName with its terminator,
    // and a month written out in full fails at its fourth letter.
    if (std::sscanf(rest.c_str(), " %3[A-Za-z] %d, %d%n", monthName, &day, &year, &consumed) != 3 ||
        rest.find_first_not_of(' ', consumed) != std::string::npos)
        return std::nullopt;
    for (int month = 0; month < kSeasonMonths; ++month)
        if (lowered(monthName) == lowered(kMonthNames[month])) return CDate{month, day, year};
    return std::nullopt;
}

// For season 2018, December must be in 2018 and January in 2019. The leap year test uses that
// calendar year, so Feb 29, 2020 is accepted in season 2019.
bool inSeason(const CDate& date, int season) {
    const int year = season + (date.month >= kJanuaryIndex ? 1 : 0);
    return date.year == year && date.day >= 1 && date.day <= seasonMonthDays(date.month, leapYear(year));
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The team the text names: its abbreviation or a name exactly, else the team
// whose name ends the text, the longest such name ("Charlotte Hornets" ends in
// "Nets" too). 0 for none.
int teamNamed(const std::string& text, const std::vector<CRealScheduleTeam>& teams) {
    const std::string wanted = lowered(text);
    int best = 0;
    std::size_t bestLength = 0;
    for (const CRealScheduleTeam& team : teams) {
        if (wanted == lowered(team.abbreviation)) return team.number;
        for (const std::string& name : team.names) {
            // An empty name would otherwise equal an empty field and be taken for that team.
            if (name.empty()) continue;
            const std::string candidate = lowered(name);
            if (wanted == candidate) return team.number;
            // Among endings of equal length the first team found stays.
            if (endsWith(wanted, candidate) && candidate.size() > bestLength) {
                best = team.number;
                bestLength = candidate.size();
            }
        }
    }
    return best;
}

struct CColumns {
    std::size_t date = 0;
    std::size_t visitor = 0;
    std::size_t visitorPoints = 0;
    std::size_t home = 0;
    std::size_t homePoints = 0;
    // The number of fields a row must have for the indexes above to exist.
    std::size_t needed = 0;
};

std::optional<std::size_t> columnOf(const CCsvRecord& header, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < header.fields.size(); ++i)
        if (std::find(names.begin(), names.end(), trimmedCsvField(header.fields[i])) != names.end()) return i;
    return std::nullopt;
}

CColumns columnsOf(const CCsvRecord& header, const std::string& fileName) {
    const auto date = columnOf(header, {"Date"});
    const auto visitor = columnOf(header, {"Visitor/Neutral", "Visitor"});
    const auto home = columnOf(header, {"Home/Neutral", "Home"});
    // Both point columns are headed "PTS", so they can't be told apart by name; each is the column
    // right after its team.
    auto pointsAfter = [&header](std::optional<std::size_t> team) {
        return team && *team + 1 < header.fields.size() && trimmedCsvField(header.fields[*team + 1]) == "PTS";
    };
    if (!date || !visitor || !home || !pointsAfter(visitor) || !pointsAfter(home))
        throw CImportError(fileName + ": line " + std::to_string(header.line) +
                           ": not a schedule table: expected the columns \"Date\", \"Visitor/Neutral\", \"PTS\", "
                           "\"Home/Neutral\", \"PTS\"");
    CColumns columns{*date, *visitor, *visitor + 1, *home, *home + 1, 0};
    // With Date at 0 and the points at 3 and 5, a row needs 6 fields. Columns beyond that may be
    // missing.
    columns.needed = std::max({columns.date, columns.visitorPoints, columns.homePoints}) + 1;
    return columns;
}

// Reads the rows of one table. The day counts build up from row to row, so another table needs a
// new reader.
class CScheduleReader {
public:
    CScheduleReader(const std::string& fileName, const std::vector<CRealScheduleTeam>& teams, int season)
        : fileName(fileName), teams(teams), season(season) {}

    CRealGame read(const CCsvRecord& record, const CColumns& columns) {
        if (record.fields.size() < columns.needed)
            fail(record.line, std::to_string(record.fields.size()) + " fields, too few for the header's columns");
        const std::string dateText = trimmedCsvField(record.fields[columns.date]);
        const std::optional<CDate> date = parseDate(dateText);
        // fail does not return, so the date can be dereferenced from here on.
        if (!date) fail(record.line, "\"" + dateText + "\" is not a date like \"Tue, Oct 16, 2018\"");
        if (!inSeason(*date, season))
            fail(record.line, "the date \"" + dateText + "\" is not a day of October " + std::to_string(season) +
                                  " to September " + std::to_string(season + 1));
        CRealGame game;
        game.month = date->month;
        game.day = date->day;
        game.visitor = team(record, columns.visitor);
        game.home = team(record, columns.home);
        // The numbers are compared, so two spellings of one team are caught as well.
        if (game.visitor == game.home) fail(record.line, "a team plays itself");
        game.visitorScore = points(record, columns.visitorPoints);
        game.homeScore = points(record, columns.homePoints);
        // Both scores blank is allowed and leaves 0 to 0; a score for one side alone is not.
        if ((game.visitorScore > 0) != (game.homeScore > 0))
            fail(record.line, "one team's points are missing");
        // Comes last because it needs the month, the day and both teams.
        game.slot = slotFor(record.line, game, dateText);
        return game;
    }

private:
    [[noreturn]] void fail(int line, const std::string& why) const {
        throw CImportError(fileName + ": line " + std::to_string(line) + ": " + why);
    }

    int team(const CCsvRecord& record, std::size_t column) const {
        const std::string text = trimmedCsvField(record.fields[column]);
        const int number = teamNamed(text, teams);
        if (number == 0) fail(record.line, "the team \"" + text + "\" is not a team of the season's totals");
        return number;
    }

    int points(const CCsvRecord& record, std::size_t column) const {
        const std::string text = trimmedCsvField(record.fields[column]);
        // Blank is the one way to get 0, since a written 0 is refused below.
        if (text.empty()) return 0;
        char* end = nullptr;
        const long value = std::strtol(text.c_str(), &end, 10);
        // Trailing characters, as in "98x", leave end short of the terminator. A number too large
        // for long comes back as the largest long and fails the upper limit.
        if (*end != '\0' || value < 1 || value > 999)
            fail(record.line, "column \"PTS\": \"" + text + "\" is not a number of points from 1 to 999");
        return static_cast<int>(value);
    }

    int slotFor(int line, const CRealGame& game, const std::string& dateText) {
        // Days stay below 100, so a key belongs to one date: January 5 is 305.
        const int key = game.month * 100 + game.day;
        std::set<int>& busy = teamsOnDay[key];
        // insert reports false for a team already entered that day, by an earlier row as visitor
        // or as home.
        if (!busy.insert(game.visitor).second || !busy.insert(game.home).second)
            fail(line, "a team plays twice on " + dateText);
        // A new day starts at 0, so its first game gets slot 1.
        const int slot = ++gamesOnDay[key];
        if (slot > kDaySlots) fail(line, "more than " + std::to_string(kDaySlots) + " games on " + dateText);
        return slot;
    }

    // This and the teams are references, so the caller's objects must outlive the reader.
    const std::string& fileName;
    const std::vector<CRealScheduleTeam>& teams;
    int season;
    std::map<int, int> gamesOnDay;
    std::map<int, std::set<int>> teamsOnDay;
};

}  // namespace

std::vector<CRealGame> parseScheduleCsv(std::string_view text, const std::string& fileName,
                                        const std::vector<CRealScheduleTeam>& teams, int season) {
    const std::vector<CCsvRecord> records = readCsvRecords(text, fileName);
    if (records.empty()) throw CImportError(fileName + ": the file is empty");
    const CColumns columns = columnsOf(records.front(), fileName);
    CScheduleReader reader(fileName, teams, season);
    std::vector<CRealGame> games;
    for (std::size_t i = 1; i < records.size(); ++i) {
        // Basketball-Reference repeats its header within long tables.
        const CCsvRecord& record = records[i];
        // The size is tested first because a short row may lack the date column; such a row goes
        // on to read, which reports it.
        if (record.fields.size() > columns.date && trimmedCsvField(record.fields[columns.date]) == "Date") continue;
        games.push_back(reader.read(record, columns));
    }
    return games;
}

}  // namespace brellion
