#pragma once

#include "data/RosterFile.h"
#include "data/StatisticsFile.h"

#include <cstddef>
#include <string>

// Where tests reach into the league files' bytes, built from the codec's own sizes.
namespace brellion::test {

// Roster file: half B (the original data) repeats half A's layout a half-file further on,
// its team blocks and totals one byte later still.
constexpr std::size_t kRosterHalfSize = kRosterFileSize / 2;
constexpr std::size_t kRosterHalfBTeamsOffset = kRosterHalfSize + 1;
// A team block: its 32-byte name, then its players' records.
constexpr std::size_t kRosterTeamBlockSize = 32 + kTeamSlots * kPlayerRecordSize;
constexpr std::size_t kRosterTotalsOffset = kMaxTeams * kRosterTeamBlockSize;
// The league totals: games (2 bytes), nine sums and the production (6 each).
constexpr std::size_t kRosterTotalsSize = 2 + 10 * 6;
constexpr std::size_t kRosterTeamsAndTotalsSize = kRosterTotalsOffset + kRosterTotalsSize;
// Half A's free agents sit where the format puts them, past the totals.
constexpr std::size_t kRosterFreeAgentsOffset = 56001;
constexpr std::size_t kRosterFreeAgentsSize = kFreeAgentSlots * kPlayerRecordSize;

// One half's team blocks with its totals, and its free agents, as `image` stores them.
inline std::string rosterTeamsAndTotals(const std::string& image, ERosterHalf half) {
    return image.substr(half == ERosterHalf::A ? 0 : kRosterHalfBTeamsOffset, kRosterTeamsAndTotalsSize);
}
inline std::string rosterFreeAgents(const std::string& image, ERosterHalf half) {
    return image.substr(kRosterFreeAgentsOffset + (half == ERosterHalf::A ? 0 : kRosterHalfSize), kRosterFreeAgentsSize);
}

// Statistics file: each half starts with one byte, then the 32 team blocks of 32
// records (30 players, the team's totals, its opponents'); the season half's free
// agents follow its blocks.
constexpr std::size_t kStatHalfSize = kStatisticsFileSize / 2;
constexpr std::size_t kStatTeamBlockSize = kStatTeamRecords * kStatRecordSize;

// Record `record` (1..32) of team block `block` (0-based) in `half`.
constexpr std::size_t statRecordAt(EStatHalf half, int block, int record) {
    const std::size_t halfStart = 1 + (half == EStatHalf::Playoff ? kStatHalfSize : 0);
    return halfStart + kStatTeamBlockSize * block + kStatRecordSize * (record - 1);
}

// The season record of free agent `agent` (1..96).
constexpr std::size_t statFreeAgentOffset(int agent) { return statRecordAt(EStatHalf::Season, kMaxTeams, agent); }

}  // namespace brellion::test
