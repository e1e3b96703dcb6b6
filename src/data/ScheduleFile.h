#pragma once

#include "data/LeagueFiles.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The schedule file (.sch): the season grid and, once the playoffs have
// started, the playoff area from offset 72000.
namespace brellion {

class CLeagueTransaction;

constexpr std::size_t kBlankScheduleSize = 64000;
constexpr std::size_t kGridEnd = 59520;
constexpr std::size_t kPlayoffAreaOffset = 72000;
// Nothing is read past the last round's game-days: a file padded beyond them
// is read no further.
constexpr std::size_t kScheduleFileEnd = 74734;
constexpr int kSeasonMonths = 12;
constexpr int kPostMonth = 12;  // in memory only: the playoff games for the views
constexpr int kDays = 31;
constexpr int kDaySlots = 16;

extern const std::array<const char*, 13> kMonthNames;  // "Oct" .. "Sep", "Post"

// The calendar days of season month 0 (Oct) .. 11 (Sep): the grid has 31 of
// every month, a real season's games fall on these; February has 29 in a leap year.
int seasonMonthDays(int month, bool leapYear = false);

struct CScheduleSlot {
    int matchup = 0;  // visitor * 100 + home; 0 = empty
    int result = 0;   // visitor score * 1000 + home score; 0 = not played

    int visitor() const { return matchup / 100; }
    int home() const { return matchup % 100; }
    int visitorScore() const { return result / 1000; }
    int homeScore() const { return result % 1000; }
    bool played() const { return result > 0; }
};

// 13 months (12 = "Post") x 31 days x 16 slots.
struct CScheduleGrid {
    std::array<std::array<std::array<CScheduleSlot, kDaySlots>, kDays>, kSeasonMonths + 1> slots{};

    CScheduleSlot& at(int month, int day, int slot) { return slots[month][day][slot]; }
    const CScheduleSlot& at(int month, int day, int slot) const { return slots[month][day][slot]; }

    // Any result in the season grid (months 0..11).
    bool seasonInProgress() const;
    // The games of the season grid, played or not.
    int seasonGames() const;
    void clearResults();
};

struct CGridPosition {
    int month = 0;
    int day = 0;
    int slot = 0;
};

// The first scheduled, unplayed game in the order month, day, slot (season months only).
std::optional<CGridPosition> nextGame(const CScheduleGrid& grid);

// The schedule file's bytes up to kScheduleFileEnd (none when it is missing),
// without a copy when the file is kept in memory: valid while `read` lives and
// this process writes no file.
std::string_view scheduleBytes(const std::string& path, std::string& read);

// A short or missing file leaves the remaining slots empty.
CScheduleGrid readScheduleGrid(const std::string& folder, const std::string& league);

// truncate: the file is recreated (the playoff area is lost); otherwise the grid
// is written over the existing file and everything from offset 59520 on is kept.
void writeScheduleGrid(const std::string& folder, const std::string& league, const CScheduleGrid& grid,
                       bool truncate);
void writeScheduleGrid(CLeagueTransaction& tx, const CScheduleGrid& grid, bool truncate);
// One game's result (visitor * 1000 + home), the rest of the file as it is.
void writeScheduleResult(CLeagueTransaction& tx, const CGridPosition& cell, int result);

void createBlankSchedule(const std::string& folder, const std::string& league);

// True when the file is longer than 72000 bytes.
bool playoffsStarted(const std::string& folder, const std::string& league);

// One playoff game record (12 bytes).
struct CPlayoffGame {
    int visitor = 0;
    int visitorScore = 0;
    int visitorWins = 0;
    int home = 0;
    int homeScore = 0;
    int homeWins = 0;
};

constexpr int kPlayoffRounds = 4;
constexpr int kPlayoffDaysPerRound = 7;  // a best-of-seven at most
constexpr int kPlayoffGameDays = kPlayoffRounds * kPlayoffDaysPerRound;
constexpr int kSeriesSlots = 8;

// The playoff area. Game-day g belongs to round g / 7 + 1 and is game g % 7 + 1
// of that round's series.
struct CPlayoffArea {
    std::array<std::string, kPlayoffRounds> seriesPattern;  // rounds 1..4 at 0..3
    int currentRound = 1;
    int roundCount = 1;
    std::array<std::array<CPlayoffGame, kSeriesSlots>, kPlayoffGameDays> games{};
    int roundsWritten = 1;  // how many rounds' game-days the file holds
};

// Empty when the playoffs have not started.
std::optional<CPlayoffArea> readPlayoffArea(const std::string& folder, const std::string& league);
// The playoff area as the transaction leaves it so far.
std::optional<CPlayoffArea> readPlayoffArea(CLeagueTransaction& tx);

// Writes the playoff area (its first `roundsWritten` rounds of game-days) after the
// grid, keeping the grid as it is.
void writePlayoffArea(const std::string& folder, const std::string& league, const CPlayoffArea& area);
void writePlayoffArea(CLeagueTransaction& tx, const CPlayoffArea& area);

// Codecs of the file image, shared with the fuzzers.
CScheduleGrid decodeScheduleGrid(std::string_view image);
void encodeScheduleGrid(std::string& image, const CScheduleGrid& grid);
// Only the slots whose bytes meet the bytes [begin, end) of the image: a slot
// reads from its own ten bytes alone.
void decodeScheduleSlots(std::string_view image, std::size_t begin, std::size_t end, CScheduleGrid& grid);
void encodeScheduleSlots(std::string& image, std::size_t begin, std::size_t end, const CScheduleGrid& grid);
std::optional<CPlayoffArea> decodePlayoffArea(std::string_view image);
void encodePlayoffArea(std::string& image, const CPlayoffArea& area);

}  // namespace brellion
