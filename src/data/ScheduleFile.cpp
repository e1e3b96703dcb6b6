/*
 * Maps the schedule file to a season grid and a playoff area, and back. The grid is an array of
 * ten-byte slots from byte 0, the playoff area a short header and twelve-byte game records from
 * byte 72000; the length of the file alone tells whether the playoffs have started. The codecs
 * work on bytes in memory, and the functions around them fetch those bytes from the file or from a
 * CLeagueTransaction. Writers given a folder and league commit their own transaction, the others
 * leave that to the caller.
 */
#include "data/ScheduleFile.h"

#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "data/fixed_field.h"

#include <algorithm>
#include <utility>

namespace brellion {

const std::array<const char*, 13> kMonthNames = {"Oct", "Nov", "Dec", "Jan", "Feb", "Mar", "Apr",
                                                 "May", "Jun", "Jul", "Aug", "Sep", "Post"};

// The month must be 0 to 11, since kPostMonth would index past the table. February is month 4
// because the season starts in October: (4, true) gives 28 + 1 = 29.
int seasonMonthDays(int month, bool leapYear) {
    constexpr int kFebruary = 4;
    constexpr std::array<int, kSeasonMonths> kLengths = {31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30};
    return kLengths[month] + (month == kFebruary && leapYear ? 1 : 0);
}

namespace {

constexpr std::size_t kGameDaysOffset = 72046;
constexpr std::size_t kGameDaySize = 96;
constexpr std::size_t kGameRecordSize = 12;

// Month, day and slot all count from 0, and 496 is 31 days of 16 slots. Month 1, day 2, slot 3
// gives 10 * (496 + 32 + 3) = 5310.
std::size_t slotOffset(int month, int day, int slot) {
    return 10 * (496 * month + 16 * day + slot);
}

// A game-day holds 8 records of 12 bytes. The 28 game-days end at 72046 + 28 * 96 = 74734, which
// is kScheduleFileEnd.
std::size_t gameOffset(int gameDay, int seriesSlot) {
    return kGameDaysOffset + kGameDaySize * gameDay + kGameRecordSize * seriesSlot;
}

}  // namespace

bool CScheduleGrid::seasonInProgress() const {
    for (int m = 0; m < kSeasonMonths; ++m)
        for (const auto& day : slots[m])
            for (const auto& slot : day)
                if (slot.result > 0) return true;
    return false;
}

int CScheduleGrid::seasonGames() const {
    int games = 0;
    for (int m = 0; m < kSeasonMonths; ++m)
        for (const auto& day : slots[m])
            for (const auto& slot : day) games += slot.matchup > 0 ? 1 : 0;
    return games;
}

// Clears the results of the "Post" month too, unlike the season queries above, which stop before
// it. The matchups stay.
void CScheduleGrid::clearResults() {
    for (auto& month : slots)
        for (auto& day : month)
            for (auto& slot : day) slot.result = 0;
}

std::optional<CGridPosition> nextGame(const CScheduleGrid& grid) {
    for (int m = 0; m < kSeasonMonths; ++m)
        for (int d = 0; d < kDays; ++d)
            for (int s = 0; s < kDaySlots; ++s) {
                const auto& slot = grid.at(m, d, s);
                if (slot.matchup > 0 && slot.result == 0) return CGridPosition{m, d, s};
            }
    return std::nullopt;
}

namespace {

constexpr std::size_t kSlotSize = 10;
constexpr std::size_t kGridSlots = kGridEnd / kSlotSize;

// Slot i of the file.
template <typename Grid>
auto& slotAt(Grid& grid, std::size_t i) {
    // The inverse of slotOffset, without the factor of ten: slot 531 gives month 531 / 496 = 1,
    // day 33 % 31 = 2 and slot 531 % 16 = 3. As a template it serves both const and mutable grids.
    return grid.slots[i / (kDays * kDaySlots)][i / kDaySlots % kDays][i % kDaySlots];
}

// A number field that reads as 0 at its first byte or two, as nearly every
// field of a season's empty slots does ("0" and zero fill, or zeros).
bool zeroField(std::string_view image, std::size_t offset) {
    // Reads the first byte unchecked, so the caller must make sure that the offset lies inside the
    // image.
    const char first = image[offset];
    return first == '\0' || (first == '0' && offset + 1 < image.size() && image[offset + 1] == '\0');
}

// The slots [first, last) whose bytes meet the bytes [begin, end) of the grid.
std::pair<std::size_t, std::size_t> slotsMeeting(std::size_t begin, std::size_t end) {
    // Rounds the start down and the end up to whole slots: bytes [25, 41) give slots [2, 5).
    // Capping the end before adding also keeps a huge value from wrapping around, and a start past
    // the grid gives an empty range.
    const std::size_t last = std::min(kGridSlots, (std::min(end, kGridEnd) + kSlotSize - 1) / kSlotSize);
    return {std::min(begin / kSlotSize, last), last};
}

}  // namespace

// Slots in the range are assigned even when empty, so old contents of the grid do not survive
// there; slots outside it keep theirs.
void decodeScheduleSlots(std::string_view image, std::size_t begin, std::size_t end, CScheduleGrid& grid) {
    const auto [first, last] = slotsMeeting(begin, end);
    for (std::size_t i = first; i < last; ++i) {
        const std::size_t offset = kSlotSize * i;
        CScheduleSlot& slot = slotAt(grid, i);
        // Past the end of a short file, and on most of a season's days, a slot is empty.
        if (offset >= image.size() ||
            (offset + kSlotSize <= image.size() && zeroField(image, offset) && zeroField(image, offset + 4))) {
            slot = {};
            continue;
        }
        // Negative numbers become 0, which the rest of the code takes as empty or not played.
        slot.matchup = std::max(0, readNumber(image, offset, 4));
        slot.result = std::max(0, readNumber(image, offset + 4, 6));
    }
}

void encodeScheduleSlots(std::string& image, std::size_t begin, std::size_t end, const CScheduleGrid& grid) {
    const auto [first, last] = slotsMeeting(begin, end);
    for (std::size_t i = first; i < last; ++i) {
        writeNumber(image, kSlotSize * i, 4, slotAt(grid, i).matchup);
        writeNumber(image, kSlotSize * i + 4, 6, slotAt(grid, i).result);
    }
}

CScheduleGrid decodeScheduleGrid(std::string_view image) {
    CScheduleGrid grid;
    decodeScheduleSlots(image, 0, kGridEnd, grid);
    return grid;
}

void encodeScheduleGrid(std::string& image, const CScheduleGrid& grid) {
    // Room for the whole grid at once: grown field by field it would be copied over and over.
    if (image.size() < kGridEnd) image.resize(kGridEnd, '\0');
    encodeScheduleSlots(image, 0, kGridEnd, grid);
}

std::string_view scheduleBytes(const std::string& path, std::string& read) {
    // The cap keeps padding after the last game-day from being decoded or counted as further days.
    return std::string_view(fileBytesOrBlank(path, 0, read)).substr(0, kScheduleFileEnd);
}

CScheduleGrid readScheduleGrid(const std::string& folder, const std::string& league) {
    const std::string path = CLeagueFiles(folder, league).schedule();
    if (!fileExists(path)) return CScheduleGrid{};
    std::string read;
    return decodeScheduleGrid(scheduleBytes(path, read));
}

void writeScheduleGrid(const std::string& folder, const std::string& league, const CScheduleGrid& grid,
                       bool truncate) {
    CLeagueTransaction tx(folder, league);
    writeScheduleGrid(tx, grid, truncate);
    tx.commit();
}

void writeScheduleGrid(CLeagueTransaction& tx, const CScheduleGrid& grid, bool truncate) {
    const std::string path = tx.files().schedule();
    // This has to come before the image is fetched below. The replacement is 59520 zero bytes, too
    // short for a playoff area, so playoffsStarted is false for the new file.
    if (truncate) tx.replace(path, std::string(kGridEnd, '\0'));
    encodeScheduleGrid(tx.image(path, kGridEnd), grid);
}

// The cell counts from 0 and must lie in a season month, as the "Post" month has no bytes in the
// file. The + 4 skips the matchup: for month 1, day 2, slot 3, a 102 to 99 game writes 102099 at
// 5314.
void writeScheduleResult(CLeagueTransaction& tx, const CGridPosition& cell, int result) {
    std::string field;
    writeNumber(field, 0, 6, result);
    tx.write(tx.files().schedule(), slotOffset(cell.month, cell.day, cell.slot) + 4, field, kGridEnd);
}

void createBlankSchedule(const std::string& folder, const std::string& league) {
    // The blank size covers the grid but stays below 72000, so a new schedule does not count as
    // having playoffs.
    ensureFile(CLeagueFiles(folder, league).schedule(), kBlankScheduleSize);
}

bool playoffsStarted(const std::string& folder, const std::string& league) {
    return fileSize(CLeagueFiles(folder, league).schedule()) > static_cast<long long>(kPlayoffAreaOffset);
}

// Goes by the size of the image and does not look at the marker byte at 72000.
std::optional<CPlayoffArea> decodePlayoffArea(std::string_view image) {
    if (image.size() <= kPlayoffAreaOffset) return std::nullopt;
    CPlayoffArea area;
    for (int round = 0; round < kPlayoffRounds; ++round)
        area.seriesPattern[round] = readText(image, kPlayoffAreaOffset + 1 + 10 * round, 10);
    area.currentRound = readNumber(image, 72041, 1);
    area.roundCount = readNumber(image, 72042, 1);
    // Only complete game-days count. The test guards the unsigned subtraction, which would wrap
    // around for an image that ends within the header.
    const std::size_t daysPresent =
        image.size() > kGameDaysOffset ? (image.size() - kGameDaysOffset) / kGameDaySize : 0;
    // Rounds up, so a round begun counts as written: 7 days give 1 round, 8 days give 2.
    const int roundsPresent = static_cast<int>((daysPresent + kPlayoffDaysPerRound - 1) / kPlayoffDaysPerRound);
    area.roundsWritten = std::clamp(roundsPresent, 0, kPlayoffRounds);
    // Decodes all 28 game-days whatever number of rounds was found; the count is reported apart in
    // roundsWritten.
    for (int g = 0; g < kPlayoffGameDays; ++g)
        for (int k = 0; k < kSeriesSlots; ++k) {
            const std::size_t offset = gameOffset(g, k);
            CPlayoffGame& game = area.games[g][k];
            game.visitor = std::max(0, readNumber(image, offset, 2));
            game.visitorScore = std::max(0, readNumber(image, offset + 2, 3));
            game.visitorWins = std::max(0, readNumber(image, offset + 5, 1));
            game.home = std::max(0, readNumber(image, offset + 6, 2));
            game.homeScore = std::max(0, readNumber(image, offset + 8, 3));
            game.homeWins = std::max(0, readNumber(image, offset + 11, 1));
        }
    return area;
}

void encodePlayoffArea(std::string& image, const CPlayoffArea& area) {
    // Room for the whole area at once: grown field by field, the image would be
    // copied again each time its capacity doubled.
    image.reserve(kScheduleFileEnd);
    // Fills the gap between the grid and the playoff area with zeros when the image is shorter.
    if (image.size() < kPlayoffAreaOffset) image.resize(kPlayoffAreaOffset, '\0');
    // Writing this byte makes the image longer than 72000 bytes, the condition that
    // playoffsStarted and decodePlayoffArea test.
    writeText(image, kPlayoffAreaOffset, 1, "Y");
    for (int round = 0; round < kPlayoffRounds; ++round)
        writeText(image, kPlayoffAreaOffset + 1 + 10 * round, 10, area.seriesPattern[round], '\0');
    writeNumber(image, 72041, 1, area.currentRound);
    writeNumber(image, 72042, 1, area.roundCount);
    // These three bytes fill the header up to the first game record at 72046; decodePlayoffArea
    // does not read them.
    writeNumber(image, 72043, 2, 0);
    writeNumber(image, 72045, 1, 0);
    // Two rounds give 14 game-days, ending at 72046 + 14 * 96 = 73390. The image is not shortened,
    // so game-days already stored beyond that stay.
    const int days = std::clamp(area.roundsWritten, 0, kPlayoffRounds) * kPlayoffDaysPerRound;
    for (int g = 0; g < days; ++g)
        for (int k = 0; k < kSeriesSlots; ++k) {
            const std::size_t offset = gameOffset(g, k);
            const CPlayoffGame& game = area.games[g][k];
            writeNumber(image, offset, 2, game.visitor);
            writeNumber(image, offset + 2, 3, game.visitorScore);
            writeNumber(image, offset + 5, 1, game.visitorWins);
            writeNumber(image, offset + 6, 2, game.home);
            writeNumber(image, offset + 8, 3, game.homeScore);
            writeNumber(image, offset + 11, 1, game.homeWins);
        }
}

std::optional<CPlayoffArea> readPlayoffArea(const std::string& folder, const std::string& league) {
    const std::string path = CLeagueFiles(folder, league).schedule();
    if (!playoffsStarted(folder, league)) return std::nullopt;
    std::string read;
    return decodePlayoffArea(scheduleBytes(path, read));
}

std::optional<CPlayoffArea> readPlayoffArea(CLeagueTransaction& tx) {
    // Judges by the transaction's image, not by the file's size as the other form does, so an area
    // written earlier in the same transaction is found.
    return decodePlayoffArea(tx.image(tx.files().schedule()));
}

void writePlayoffArea(const std::string& folder, const std::string& league, const CPlayoffArea& area) {
    CLeagueTransaction tx(folder, league);
    writePlayoffArea(tx, area);
    tx.commit();
}

void writePlayoffArea(CLeagueTransaction& tx, const CPlayoffArea& area) {
    encodePlayoffArea(tx.image(tx.files().schedule(), kGridEnd), area);
}

}  // namespace brellion
