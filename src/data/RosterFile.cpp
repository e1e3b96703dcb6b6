/*
 * Turns the fixed-width roster file into players and back. The readers take the file's bytes, find
 * a team by its name or a record by its computed offset, and pass each 105-byte record through
 * readPlayerRecord; the writers run the same table of fields the other way, into an image lent by
 * a CLeagueTransaction. Writers that take only a path open and commit a transaction of their own,
 * while those given one leave the commit to the caller. Totals are gathered while a half's records
 * are written, so writing records without them leaves the stored totals as they were.
 */
#include "data/RosterFile.h"

#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "data/fixed_field.h"
#include "data/ratings.h"

#include <algorithm>
#include <map>

namespace brellion {

namespace {

// A 32-byte name followed by 15 records of 105 bytes. The 32 blocks of a half fill 51424 bytes,
// which is exactly where half A's totals begin.
constexpr std::size_t kTeamBlockSize = 32 + kTeamSlots * kPlayerRecordSize;  // 1607

// Half B is not half A moved by one constant: its team blocks and totals lie 72001 bytes further
// on, its free agents 72000. Take each offset from these functions instead of adding a fixed
// distance.
std::size_t teamsOffset(ERosterHalf half) { return half == ERosterHalf::A ? 0 : 72001; }
std::size_t totalsOffset(ERosterHalf half) { return half == ERosterHalf::A ? 51424 : 123425; }
std::size_t freeAgentsOffset(ERosterHalf half) { return half == ERosterHalf::A ? 56001 : 128001; }

// The number fields of a player record after the position, in file order.
struct CNumberField {
    // Counted from the start of the record, not of the file.
    std::size_t offset;
    std::size_t width;
    int CPlayer::*field;
};

// The fields follow one another without a gap, from 36 (after slot 2, name 32 and position 2) to
// 103 + 2 = 105, the record size. Reading and writing both walk this table, so a changed width has
// to move the later offsets and kPlayerRecordSize with it.
constexpr CNumberField kNumberFields[] = {
    {36, 2, &CPlayer::games},          {38, 4, &CPlayer::minutes},
    {42, 4, &CPlayer::fgMade},         {46, 4, &CPlayer::fgAttempted},
    {50, 4, &CPlayer::ftMade},         {54, 4, &CPlayer::ftAttempted},
    {58, 3, &CPlayer::threeMade},      {61, 3, &CPlayer::threeAttempted},
    {64, 3, &CPlayer::offRebounds},    {67, 4, &CPlayer::rebounds},
    {71, 4, &CPlayer::assists},        {75, 3, &CPlayer::steals},
    {78, 3, &CPlayer::turnovers},      {81, 3, &CPlayer::blocks},
    {84, 3, &CPlayer::fouls},          {87, 1, &CPlayer::offMovement},
    {88, 1, &CPlayer::defMovement},    {89, 1, &CPlayer::offPenetration},
    {90, 1, &CPlayer::defPenetration}, {91, 1, &CPlayer::offPost},
    {92, 1, &CPlayer::defPost},        {93, 1, &CPlayer::offTransition},
    {94, 1, &CPlayer::defTransition},  {95, 1, &CPlayer::clutch},
    {96, 1, &CPlayer::consistency},    {97, 1, &CPlayer::depthPG},
    {98, 1, &CPlayer::depthSG},        {99, 1, &CPlayer::depthSF},
    {100, 1, &CPlayer::depthPF},       {101, 1, &CPlayer::depthC},
    {102, 1, &CPlayer::active},        {103, 2, &CPlayer::teammateSupport},
};

constexpr int CPlayer::*kRatingFields[] = {
    &CPlayer::offMovement,   &CPlayer::defMovement, &CPlayer::offPenetration,
    &CPlayer::defPenetration, &CPlayer::offPost,    &CPlayer::defPost,
    &CPlayer::offTransition, &CPlayer::defTransition,
};

// Editors cannot work with zero games, minutes or ratings.
void applyTolerantDefaults(CPlayer& player, int position) {
    // The parameter is the record's number within its team or list, not the playing position
    // tested on the next line.
    if (player.slot == 0) player.slot = position;
    if (player.position.empty()) player.position = "PG";
    if (player.games == 0) player.games = 1;
    if (player.minutes == 0) player.minutes = 1;
    for (auto field : kRatingFields)
        if (player.*field == 0) player.*field = 1;
    if (player.clutch == 0) player.clutch = 2;
    if (player.consistency == 0) player.consistency = 2;
}

// Running totals of a half while its records are written.
struct CTotals {
    int games = 0;
    long long minutes = 0, fgAttempted = 0, ftAttempted = 0, threeAttempted = 0;
    long long offRebounds = 0, steals = 0, turnovers = 0, blocks = 0, fouls = 0;
    double production = 0.0;

    // Production is computed on a copy, because the player is const. The sum stays a double here
    // and loses its fraction once, in write: 10.6 and 10.6 give 21, not 20.
    void add(const CPlayer& player) {
        games = std::max(games, player.games);
        minutes += player.minutes;
        fgAttempted += player.fgAttempted;
        ftAttempted += player.ftAttempted;
        threeAttempted += player.threeAttempted;
        offRebounds += player.offRebounds;
        steals += player.steals;
        turnovers += player.turnovers;
        blocks += player.blocks;
        fouls += player.fouls;
        CPlayer rated = player;
        computeProduction(rated, 2);
        production += rated.production;
    }

    // Lays out 62 bytes: games in two, then ten sums of six bytes, sum i at offset + 2 + 6 * i.
    // Production is sum 9 and so lands at offset + 56, where decodeTotals looks for it. The order
    // of the array is the file format and must match the list there.
    void write(std::string& image, std::size_t offset) const {
        writeNumber(image, offset, 2, games);
        const long long sums[] = {minutes,     fgAttempted, ftAttempted, threeAttempted, offRebounds,
                                  steals,      turnovers,   blocks,      fouls,
                                  static_cast<long long>(production)};
        for (std::size_t i = 0; i < std::size(sums); ++i) writeNumber(image, offset + 2 + 6 * i, 6, sums[i]);
    }
};

// Teams and slots count from 1 and index 0 has no place in the file, hence the - 1 in both
// offsets: team 2 starts at base + 1607, its slot 1 at base + 1639. Null totals write the records
// without counting them.
void writeTeamBlocks(std::string& image, std::size_t base, const CRosterData& data, CTotals* totals) {
    for (int team = 1; team <= kMaxTeams; ++team) {
        std::size_t block = base + (team - 1) * kTeamBlockSize;
        writeText(image, block, 32, data.teamNames[team]);
        for (int slot = 1; slot <= kTeamSlots; ++slot) {
            const CPlayer& player = data.teams[team][slot];
            writePlayerRecord(image, block + 32 + (slot - 1) * kPlayerRecordSize, slot, player);
            if (totals) totals->add(player);
        }
    }
}

void writeFreeAgentBlock(std::string& image, std::size_t base, const CRosterData& data, CTotals* totals) {
    for (int n = 1; n <= kFreeAgentSlots; ++n) {
        writePlayerRecord(image, base + (n - 1) * kPlayerRecordSize, n, data.freeAgents[n]);
        if (totals) totals->add(data.freeAgents[n]);
    }
}

}  // namespace

// The position argument matters only to a tolerant read, as the number for a record whose stored
// slot is 0. A strict read returns zeros as they are stored.
CPlayer readPlayerRecord(std::string_view image, std::size_t offset, int position, bool tolerant) {
    CPlayer player;
    player.slot = readNumber(image, offset, 2);
    player.name = readText(image, offset + 2, 32);
    player.position = readRawText(image, offset + 34, 2);
    for (const auto& field : kNumberFields)
        player.*field.field = readNumber(image, offset + field.offset, field.width);
    if (tolerant) applyTolerantDefaults(player, position);
    return player;
}

// Takes the slot number from the position argument and ignores player.slot, so a player moved to
// another slot needs no renumbering before being written.
void writePlayerRecord(std::string& image, std::size_t offset, int position, const CPlayer& player) {
    writeNumber(image, offset, 2, position);
    writeText(image, offset + 2, 32, player.name);
    writeText(image, offset + 34, 2, player.position);
    for (const auto& field : kNumberFields)
        writeNumber(image, offset + field.offset, field.width, player.*field.field);
}

void ensureRosterFile(const std::string& path) { ensureFile(path, kRosterFileSize); }

std::optional<std::string> rosterFileProblem(const std::string& path) {
    const long long size = fileSize(path);
    // A negative size is a missing file and no problem here; an existing file of 0 bytes is one.
    if (size < 0 || size == static_cast<long long>(kRosterFileSize)) return std::nullopt;
    return "The roster file " + path + " is " + std::to_string(size) + " bytes long; a roster file is 144000 bytes.";
}

std::optional<std::size_t> findTeamBlock(const std::string& path, const std::string& teamName) {
    // This buffer may hold the bytes that the returned reference points to, so it has to outlive
    // their use, here and in the other readers.
    std::string read;
    return findTeamBlockIn(fileBytesOrBlank(path, kRosterFileSize, read), teamName);
}

CTeamRoster decodeTeam(std::string_view image, std::size_t offset, bool tolerant) {
    CTeamRoster roster;
    for (int slot = 1; slot <= kTeamSlots; ++slot)
        roster[slot] = readPlayerRecord(image, offset + (slot - 1) * kPlayerRecordSize, slot, tolerant);
    return roster;
}

// Searches half A only, whose blocks start at byte 0. The loop runs on after a match so that a
// later block of the same name wins. The result skips the name: a match in the third block, at
// 3214, gives 3246.
std::optional<std::size_t> findTeamBlockIn(std::string_view image, const std::string& teamName) {
    std::optional<std::size_t> found;
    for (int team = 0; team < kMaxTeams; ++team) {
        std::size_t block = team * kTeamBlockSize;
        // A block whose bytes do not begin with the name cannot carry it: only the others are read.
        if (!teamName.empty() && image.compare(std::min(block, image.size()), teamName.size(), teamName) != 0) continue;
        // The check above compares only the beginning: "New" also passes on a block named "New
        // York", and the full comparison here turns it down. An empty name skips that check and
        // can match a block with a blank name.
        if (readText(image, block, 32) == teamName) found = block + 32;
    }
    return found;
}

CTeamRoster readTeam(const std::string& path, std::size_t offset, bool tolerant) {
    std::string read;
    return decodeTeam(fileBytesOrBlank(path, kRosterFileSize, read), offset, tolerant);
}

CTeamRoster readTeamByName(const std::string& path, const std::string& teamName, bool tolerant) {
    std::string read;
    const std::string& image = fileBytesOrBlank(path, kRosterFileSize, read);
    const std::optional<std::size_t> offset = findTeamBlockIn(image, teamName);
    if (!offset) {
        // An unknown name still gives slots numbered 1 to 15, but the tolerant defaults are not
        // applied to them.
        CTeamRoster empty;
        for (int slot = 1; slot <= kTeamSlots; ++slot) empty[slot].slot = slot;
        return empty;
    }
    // A season reads each team for every game it plays, mostly with the same
    // records: the last decoding of each team is kept by its bytes, per thread.
    struct CDecoded {
        std::string records;
        CTeamRoster roster;
    };
    thread_local std::map<std::string, CDecoded> decoded;
    const std::string_view records = std::string_view(image).substr(std::min(*offset, image.size()), kTeamSlots * kPlayerRecordSize);
    // The key includes the tolerant flag because the two readings of the same bytes can differ.
    // The team's place in the file is not needed, as the decoding depends only on the 1575 bytes
    // of its records.
    CDecoded& last = decoded[path + (tolerant ? "\n+" : "\n-") + teamName];
    // Comparing the bytes makes explicit invalidation needless: changed records no longer match
    // and are decoded again. The bytes are stored after the roster, so a decoding that throws is
    // not taken for a finished one on the next call.
    if (last.records != records) {
        last.roster = decodeTeam(image, *offset, tolerant);
        last.records = records;
    }
    return last.roster;
}

std::array<CPlayer, kFreeAgentSlots + 1> readFreeAgents(const std::string& path, ERosterHalf half,
                                                        bool tolerant) {
    std::string read;
    const std::string& image = fileBytesOrBlank(path, kRosterFileSize, read);
    std::array<CPlayer, kFreeAgentSlots + 1> agents;
    for (int n = 1; n <= kFreeAgentSlots; ++n)
        agents[n] = readPlayerRecord(image, freeAgentsOffset(half) + (n - 1) * kPlayerRecordSize, n, tolerant);
    return agents;
}

// Half B, team 2, slot 3 gives 72001 + 1607 + 32 + 210 = 73850. The arguments are not checked; a
// team or slot of 0 would point into the bytes before the intended block or record.
std::size_t playerRecordOffset(ERosterHalf half, int team, int slot) {
    return teamsOffset(half) + (team - 1) * kTeamBlockSize + 32 + (slot - 1) * kPlayerRecordSize;
}

std::size_t freeAgentRecordOffset(ERosterHalf half, int n) {
    return freeAgentsOffset(half) + (n - 1) * kPlayerRecordSize;
}

CRosterData decodeRosterData(std::string_view image, ERosterHalf half, bool tolerant) {
    CRosterData data;
    for (int team = 1; team <= kMaxTeams; ++team) {
        data.teamNames[team] = readText(image, teamsOffset(half) + (team - 1) * kTeamBlockSize, 32);
        for (int slot = 1; slot <= kTeamSlots; ++slot)
            data.teams[team][slot] = readPlayerRecord(image, playerRecordOffset(half, team, slot), slot, tolerant);
    }
    for (int n = 1; n <= kFreeAgentSlots; ++n)
        data.freeAgents[n] = readPlayerRecord(image, freeAgentRecordOffset(half, n), n, tolerant);
    return data;
}

CRosterData readAllTeams(const std::string& path, ERosterHalf half, bool tolerant) {
    std::string read;
    return decodeRosterData(fileBytesOrBlank(path, kRosterFileSize, read), half, tolerant);
}

// Uses a CPlayer as a plain container for the sums. Fields without a stored total, such as
// rebounds and assists, keep their default values.
CPlayer decodeTotals(std::string_view image) {
    const std::size_t base = totalsOffset(ERosterHalf::A);
    CPlayer totals;
    totals.games = readNumber(image, base, 2);
    int CPlayer::*sums[] = {&CPlayer::minutes,     &CPlayer::fgAttempted, &CPlayer::ftAttempted,
                            &CPlayer::threeAttempted, &CPlayer::offRebounds, &CPlayer::steals,
                            &CPlayer::turnovers,   &CPlayer::blocks,      &CPlayer::fouls};
    for (std::size_t i = 0; i < std::size(sums); ++i) totals.*sums[i] = readNumber(image, base + 2 + 6 * i, 6);
    totals.production = readNumber(image, base + 56, 6);
    return totals;
}

CPlayer readTotals(const std::string& path) {
    std::string read;
    return decodeTotals(fileBytesOrBlank(path, kRosterFileSize, read));
}

void writeHalf(const std::string& path, ERosterHalf half, const CRosterData& data) {
    CLeagueTransaction tx = CLeagueTransaction::ofFile(path);
    writeHalf(tx, path, half, data);
    tx.commit();
}

void writeHalf(CLeagueTransaction& tx, const std::string& path, ERosterHalf half, const CRosterData& data) {
    encodeHalf(tx.image(path, kRosterFileSize), half, data);
}

// The totals are written last because the two calls before fill them, free agents included. Every
// slot is written even when its player is empty, so a default player overwrites the record that
// was there.
void encodeHalf(std::string& image, ERosterHalf half, const CRosterData& data) {
    CTotals totals;
    writeTeamBlocks(image, teamsOffset(half), data, &totals);
    writeFreeAgentBlock(image, freeAgentsOffset(half), data, &totals);
    totals.write(image, totalsOffset(half));
}

void writeTeamsAndFreeAgents(const std::string& path, const CRosterData& data) {
    CLeagueTransaction tx = CLeagueTransaction::ofFile(path);
    writeTeamsAndFreeAgents(tx, path, data);
    tx.commit();
}

// Passing no totals is what leaves the totals block alone; half B is not touched either. Use
// writeHalf when the totals should follow the changed records.
void writeTeamsAndFreeAgents(CLeagueTransaction& tx, const std::string& path, const CRosterData& data) {
    std::string& image = tx.image(path, kRosterFileSize);
    writeTeamBlocks(image, teamsOffset(ERosterHalf::A), data, nullptr);
    writeFreeAgentBlock(image, freeAgentsOffset(ERosterHalf::A), data, nullptr);
}

}  // namespace brellion
