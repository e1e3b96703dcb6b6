/*
 * Converts between the bytes of the statistics file and player records, and carries game results
 * and roster changes into them. A game first goes through loadGameStatistics, which matches stored
 * records to game slots; addGameToStatistics then adds the box lines to that same CGameStatistics
 * and patches the changed records in the file. After roster edits, rekeyStatistics rebuilds the
 * season half's player and free-agent records from the new name lists. The reading functions share
 * one image decoder and treat a missing file as zero bytes, which decode to empty records. The
 * writing functions come in pairs: one commits its own transaction, the other leaves the commit to
 * its caller.
 */
#include "data/StatisticsFile.h"

#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "data/fixed_field.h"

#include <algorithm>

namespace brellion {

namespace {

constexpr std::size_t kTeamBlockSize = kStatTeamRecords * kStatRecordSize;  // 2880
// Distance between the same record in the two halves. The season half uses 32 * 2880 = 92160 bytes
// for team blocks, so the free agents follow at 1 + 92160 = 92161 and end well before the playoff
// half at 144001.
constexpr std::size_t kHalfDistance = 144000;
constexpr std::size_t kFreeAgentRecordsOffset = 92161;
constexpr int kRosterSlots = 15;

std::size_t halfOffset(EStatHalf half) { return half == EStatHalf::Season ? 1 : 1 + kHalfDistance; }

// The given offset must belong to `half`: a season offset passed with Playoff would wrap below
// zero, as the type is unsigned.
std::size_t otherHalfOffset(EStatHalf half, std::size_t offset) {
    return half == EStatHalf::Season ? offset + kHalfDistance : offset - kHalfDistance;
}

// `n` counts from 1: free agent 1 is at 92161, free agent 2 at 92251.
std::size_t freeAgentOffset(int n) { return kFreeAgentRecordsOffset + kStatRecordSize * (n - 1); }

// The fifteen counts after name, injury and games, in file order.
struct CCountField {
    std::size_t offset;
    int CPlayer::*record;
    int CBoxLine::*box;
};

// Offsets are relative to the record's start. Each count is 4 wide, so the last one, at 86, ends
// exactly at the record size of 90. Reading, writing and adding all go through this table, so a
// changed entry affects all three alike.
constexpr CCountField kCountFields[] = {
    {38, &CPlayer::fgMade, &CBoxLine::fgm2},          {42, &CPlayer::fgAttempted, &CBoxLine::fga2},
    {46, &CPlayer::ftMade, &CBoxLine::ftm},           {50, &CPlayer::ftAttempted, &CBoxLine::fta},
    {54, &CPlayer::threeMade, &CBoxLine::fgm3},       {58, &CPlayer::threeAttempted, &CBoxLine::fga3},
    {62, &CPlayer::offRebounds, &CBoxLine::orb},      {66, &CPlayer::rebounds, &CBoxLine::drb},
    {70, &CPlayer::assists, &CBoxLine::ast},          {74, &CPlayer::steals, &CBoxLine::stl},
    {78, &CPlayer::turnovers, &CBoxLine::tov},        {82, &CPlayer::blocks, &CBoxLine::blk},
    {86, &CPlayer::fouls, &CBoxLine::pf},
};

CSimPlayer emptyRecord(const std::string& name) {
    CSimPlayer record;
    record.name = name;
    record.statName = name;
    return record;
}

// Resets games, minutes and injury along with the counts; just the name in statName survives, and
// is copied to `name` too.
void clearCounts(CSimPlayer& record) {
    const std::string name = record.statName;
    record = emptyRecord(name);
}

void writeNameAndInjury(std::string& image, std::size_t offset, const std::string& name, int injury) {
    writeText(image, offset, 16, name);
    writeNumber(image, offset + 16, 16, injury);
}

// Adds one box line to a record, as a finished game does.
void addBoxLine(CSimPlayer& record, const CBoxLine& line, int newInjury) {
    // A line without playing time adds no game, but its minutes and counts are still added. The
    // injury count is replaced, not summed.
    const bool played = line.secondsPlayed > 0;
    record.statInjury = newInjury;
    if (played) record.games += 1;
    record.minutes += line.minutes();
    for (const auto& field : kCountFields) record.*field.record += line.*field.box;
}

// Games still to miss after this one. Someone who played takes the count from the game (5 gives
// 4); someone who sat out counts his stored one down (3 gives 2). Zero stays zero.
int newInjuryCount(const CSimPlayer& record, const CBoxLine& line) {
    const int count = line.secondsPlayed > 0 ? line.gameInjury - 1 : record.statInjury - 1;
    return std::max(0, count);
}

// The team's record for a player: his own, else the first free one (cleared); 0 when none.
int recordForPlayer(CGameStatistics& stats, int first, const std::string& name) {
    // The search by name covers the whole team before a free record is considered; otherwise a gap
    // ahead of the player's record would give him a second one. Zero can mean "none" because
    // simList[0] is unused.
    for (int i = first; i < first + kStatPlayerRecords; ++i)
        if (stats.simList[i].statName == name) return i;
    for (int i = first; i < first + kStatPlayerRecords; ++i)
        if (stats.simList[i].statName.empty()) {
            stats.simList[i].statName = name;
            clearCounts(stats.simList[i]);
            return i;
        }
    return 0;
}

CTeamStatistics decodeTeamBlock(std::string_view image, EStatHalf half, int team) {
    CTeamStatistics records;
    for (int r = 1; r <= kStatTeamRecords; ++r) records[r] = readStatRecord(image, statRecordOffset(half, team, r));
    return records;
}

}  // namespace

bool isRecordOf(const CSimPlayer& record, const std::string& name) {
    // Unused records have an empty statName, so an empty name has to be refused or it would match
    // them.
    return !name.empty() && record.statName == name.substr(0, 16);
}

const CSimPlayer* findPlayerRecord(const std::vector<CSimPlayer>& records, int block, const std::string& name) {
    const auto named = [&name](const CSimPlayer& record) { return isRecordOf(record, name); };
    // Block 2 starts at index 64, and its players are 64 to 93. A negative block gives
    // records.size(), which fails the range check below and leaves just the search through all
    // blocks. The returned pointer points into `records` and lasts no longer than its elements.
    const std::size_t first = block >= 0 ? static_cast<std::size_t>(block) * kStatTeamRecords : records.size();
    if (first + kStatPlayerRecords <= records.size()) {
        const auto own = records.begin() + static_cast<std::ptrdiff_t>(first);
        const auto found = std::find_if(own, own + kStatPlayerRecords, named);
        if (found != own + kStatPlayerRecords) return &*found;
    }
    const auto found = std::find_if(records.begin(), records.end(), named);
    return found == records.end() ? nullptr : &*found;
}

std::size_t statRecordOffset(EStatHalf half, int team, int record) {
    // Team 1's totals in the season half: 1 + 2880 * 1 + 90 * 30 = 5581; in the playoff half
    // 149581. Nothing is range-checked here, so callers must pass a valid block and a record from
    // 1.
    return halfOffset(half) + kTeamBlockSize * team + kStatRecordSize * (record - 1);
}

CSimPlayer readStatRecord(std::string_view image, std::size_t offset) {
    CSimPlayer record;
    // A record no player has used is zero bytes, which read as the empty record.
    const std::string_view bytes = offset < image.size() ? image.substr(offset, kStatRecordSize) : std::string_view();
    // An offset past the end gives an empty view, which also counts as all zero, so a short image
    // yields empty records there.
    if (bytes.find_first_not_of('\0') == std::string_view::npos) return record;
    record.statName = readText(image, offset, 16);
    record.name = record.statName;
    record.statInjury = readNumber(image, offset + 16, 16);
    record.games = readNumber(image, offset + 32, 2);
    record.minutes = readNumber(image, offset + 34, 4);
    for (const auto& field : kCountFields) record.*field.record = readNumber(image, offset + field.offset, 4);
    return record;
}

// Stores statName, not name, so a record whose statName was blanked is written without a name.
void writeStatRecord(std::string& image, std::size_t offset, const CSimPlayer& record) {
    writeNameAndInjury(image, offset, record.statName, record.statInjury);
    writeNumber(image, offset + 32, 2, record.games);
    writeNumber(image, offset + 34, 4, record.minutes);
    for (const auto& field : kCountFields) writeNumber(image, offset + field.offset, 4, record.*field.record);
}

int statisticsBlockIndex(const CLeagueTeamNames& leagueTeamNames, const std::string& teamName) {
    int found = -1;
    // Unused league entries may be empty too, and an empty team name must not be taken for one of
    // them.
    if (teamName.empty()) return found;
    for (int t = 0; t < kMaxTeams; ++t)
        if (leagueTeamNames[t] == teamName) found = t;
    return found;
}

CTeamStatistics readTeamStatistics(const std::string& path, int team, EStatHalf half) {
    if (team < 0 || team >= kMaxTeams) return {};
    // Holds the bytes when no kept image exists; the decoder works on a view of them, so it must
    // live until decoding is done.
    std::string read;
    return decodeTeamBlock(fileBytesOrBlank(path, kStatisticsFileSize, read), half, team);
}

std::vector<CSimPlayer> readAllStatistics(const std::string& path, EStatHalf half) {
    std::string read;
    return decodeAllStatistics(fileBytesOrBlank(path, kStatisticsFileSize, read), half);
}

std::vector<CSimPlayer> decodeAllStatistics(std::string_view image, EStatHalf half) {
    std::vector<CSimPlayer> records;
    records.reserve(kMaxTeams * kStatTeamRecords);
    // findPlayerRecord computes block starts from this order, with totals and opponents records
    // included, so none may be left out.
    for (int t = 0; t < kMaxTeams; ++t)
        for (int r = 1; r <= kStatTeamRecords; ++r)
            records.push_back(readStatRecord(image, statRecordOffset(half, t, r)));
    return records;
}

std::array<CSimPlayer, 97> readFreeAgentStatistics(const std::string& path) {
    std::string read;
    const std::string& image = fileBytesOrBlank(path, kStatisticsFileSize, read);
    std::array<CSimPlayer, 97> records;
    for (int n = 1; n <= 96; ++n) records[n] = readStatRecord(image, freeAgentOffset(n));
    return records;
}

CGameStatistics loadGameStatistics(const std::string& path, const CLeagueTeamNames& leagueTeamNames,
                                   const std::string& visitorName, const std::string& homeName, EStatHalf half,
                                   const std::array<std::string, 31>& slotNames) {
    std::string read;
    const std::string& image = fileBytesOrBlank(path, kStatisticsFileSize, read);
    CGameStatistics stats;
    const std::string* names[] = {&visitorName, &homeName};
    for (int side = 0; side < 2; ++side) {
        const int team = statisticsBlockIndex(leagueTeamNames, *names[side]);
        CTeamStatistics records = team >= 0 ? decodeTeamBlock(image, half, team) : CTeamStatistics{};
        for (int r = 1; r <= kStatPlayerRecords; ++r) {
            int matched = 0;
            // Compares with all thirty slots, those of both teams, and stops at the first equal
            // name.
            for (int s = 1; s <= 30 && !matched; ++s)
                if (!records[r].statName.empty() && slotNames[s] == records[r].statName) matched = s;
            // A record whose player is not in the game loses its name in memory, which makes it
            // free for recordForPlayer. Its injury count stays, and addGameToStatistics still
            // counts it down.
            records[r].statName = matched ? slotNames[matched] : std::string();
            const int index = side * kStatPlayerRecords + r;
            stats.simList[index] = records[r];
            if (matched) stats.recordOfSlot[matched] = index;
        }
        // Set even when the team has no block, so the totals entry carries the team's name in any
        // case. The visitor's pair goes to 61 and 62, the home team's to 63 and 64.
        records[kStatTotalsRecord].statName = *names[side];
        stats.simList[61 + 2 * side] = records[kStatTotalsRecord];
        stats.simList[62 + 2 * side] = records[kStatOpponentsRecord];
    }
    return stats;
}

void addGameToStatistics(const std::string& path, int side, const CLeagueTeamNames& leagueTeamNames,
                         const std::string& teamName, EStatHalf half, CGameStatistics& stats,
                         const std::array<CBoxLine, 31>& box) {
    CLeagueTransaction tx = CLeagueTransaction::ofFile(path);
    addGameToStatistics(tx, path, side, leagueTeamNames, teamName, half, stats, box);
    tx.commit();
}

void addGameToStatistics(CLeagueTransaction& tx, const std::string& path, int side,
                         const CLeagueTeamNames& leagueTeamNames, const std::string& teamName,
                         EStatHalf half, CGameStatistics& stats, const std::array<CBoxLine, 31>& box) {
    const int team = statisticsBlockIndex(leagueTeamNames, teamName);
    // A team outside the league leaves both the file and `stats` untouched.
    if (team < 0) return;
    // Record by record in place: a game changes a few dozen of the file's 3,200 records.
    std::string bytes;
    const auto write = [&](std::size_t offset) { tx.write(path, offset, bytes, kStatisticsFileSize); };
    // Here `side` is 1 or 2. Each side has fifteen slots: the first thirteen are read as players
    // below, and the last, 15 or 30, holds the team line.
    const int firstSlot = side == 1 ? 1 : 16;
    const int firstRecord = side == 1 ? 1 : 31;
    const int totalsIndex = side == 1 ? 61 : 63;
    const CBoxLine& ownTotals = box[side == 1 ? 15 : 30];
    const CBoxLine& otherTotals = box[side == 1 ? 30 : 15];

    // Taken before any box line is added, because adding one overwrites statInjury and the
    // countdown at the end needs the values as loaded.
    std::array<int, kStatPlayerRecords + 1> loadedInjury{};
    for (int r = 1; r <= kStatPlayerRecords; ++r) loadedInjury[r] = stats.simList[firstRecord + r - 1].statInjury;

    auto record = [&](int index, int recordNumber, const CBoxLine& line) {
        CSimPlayer& entry = stats.simList[index];
        // Must come before addBoxLine, which replaces the stored injury count this is computed
        // from.
        const int injury = newInjuryCount(entry, line);
        const std::size_t offset = statRecordOffset(half, team, recordNumber);
        bytes.clear();
        writeNameAndInjury(bytes, 0, entry.statName, injury);
        // Writes just the 32 bytes of name and injury, so the other half's games and counts stay
        // as they are.
        write(otherHalfOffset(half, offset));
        addBoxLine(entry, line, injury);
        bytes.clear();
        writeStatRecord(bytes, 0, entry);
        write(offset);
    };

    for (int s = firstSlot; s < firstSlot + 13; ++s) {
        if (box[s].name.empty()) continue;
        const int index = recordForPlayer(stats, firstRecord, box[s].name);
        // With no record of his own and none free, the player's line is dropped. Home index 35
        // becomes record 35 - 31 + 1 = 5.
        if (index) record(index, index - firstRecord + 1, box[s]);
    }
    // The names are set before each call because `record` writes the entry's statName to the file.
    // The opponents record is named from the team's own line but counts the other side's.
    stats.simList[totalsIndex].statName = teamName;
    record(totalsIndex, kStatTotalsRecord, ownTotals);
    stats.simList[totalsIndex + 1].statName = ownTotals.name;
    record(totalsIndex + 1, kStatOpponentsRecord, otherTotals);

    // Counts down every injury that was loaded, including those of players absent from the game.
    // It patches just the injury field of this half, and runs last, so for these records its value
    // replaces the one written above.
    for (int r = 1; r <= kStatPlayerRecords; ++r)
        if (loadedInjury[r] > 0) {
            bytes.clear();
            writeNumber(bytes, 0, 16, loadedInjury[r] - 1);
            write(statRecordOffset(half, team, r) + 16);
        }
}

void rekeyStatistics(const std::string& path, const std::array<std::array<std::string, 16>, kMaxTeams>& teamPlayerNames,
                     const std::array<std::string, 97>& freeAgentNames) {
    CLeagueTransaction tx = CLeagueTransaction::ofFile(path);
    rekeyStatistics(tx, path, teamPlayerNames, freeAgentNames);
    tx.commit();
}

void rekeyStatistics(CLeagueTransaction& tx, const std::string& path,
                     const std::array<std::array<std::string, 16>, kMaxTeams>& teamPlayerNames,
                     const std::array<std::string, 97>& freeAgentNames) {
    std::string& image = tx.image(path, kStatisticsFileSize);
    // Copies all records before the first write, since the loops below overwrite the same image
    // while later players still need their old records. Free agents come last, so a team record
    // wins when a name occurs twice.
    std::vector<CSimPlayer> existing = decodeAllStatistics(image, EStatHalf::Season);
    for (int n = 1; n <= 96; ++n) existing.push_back(readStatRecord(image, freeAgentOffset(n)));

    auto recordFor = [&](const std::string& name) {
        if (!name.empty())
            for (const auto& record : existing)
                if (record.statName == name) return record;
        // A player without an old record starts with zero counts. An empty slot also comes here,
        // without searching for an unused record.
        return emptyRecord(name);
    };

    for (int t = 0; t < kMaxTeams; ++t) {
        for (int s = 1; s <= kRosterSlots; ++s)
            writeStatRecord(image, statRecordOffset(EStatHalf::Season, t, s), recordFor(teamPlayerNames[t][s]));
        // Clears the records beyond the fifteen slots, so no player stays in a block he has left.
        // Totals, opponents and the playoff half are not touched.
        for (int r = kRosterSlots + 1; r <= kStatPlayerRecords; ++r)
            writeStatRecord(image, statRecordOffset(EStatHalf::Season, t, r), emptyRecord(""));
    }
    for (int n = 1; n <= 96; ++n) writeStatRecord(image, freeAgentOffset(n), recordFor(freeAgentNames[n]));
}

}  // namespace brellion
