#pragma once

#include "data/BoxLine.h"
#include "data/LeagueFile.h"
#include "data/LeagueFiles.h"
#include "data/PlayType.h"
#include "data/Player.h"

#include <array>
#include <string>
#include <vector>

// The simulated statistics file (.sta): a regular-season and a playoff half, one
// block of 32 records per team (30 players, the team's totals, its opponents'
// totals) and, in the regular-season half, one record per free agent.
namespace brellion {

class CLeagueTransaction;

constexpr std::size_t kStatisticsFileSize = 288000;
constexpr std::size_t kStatRecordSize = 90;
constexpr int kStatPlayerRecords = 30;
constexpr int kStatTotalsRecord = kStatPlayerRecords + 1;
constexpr int kStatOpponentsRecord = kStatPlayerRecords + 2;
constexpr int kStatTeamRecords = kStatOpponentsRecord;

enum class EStatHalf { Season, Playoff };

// The playoff half for a playoff game (play type 4), the season half otherwise.
inline EStatHalf statHalfForPlayType(EPlayType playType) {
    return playType == EPlayType::Playoff ? EStatHalf::Playoff : EStatHalf::Season;
}

// Where record 1..32 of the 0-based block `team` of the half starts in the file.
std::size_t statRecordOffset(EStatHalf half, int team, int record);

// Records 1..32 of one block (index 0 unused); `team` is the 0-based block index.
using CTeamStatistics = std::array<CSimPlayer, kStatTeamRecords + 1>;

// The 0-based block of a team: the last of the 32 league names equal to it; -1 when none.
int statisticsBlockIndex(const CLeagueTeamNames& leagueTeamNames, const std::string& teamName);

CTeamStatistics readTeamStatistics(const std::string& path, int team, EStatHalf half);

// Whether the record is the named player's: a record keeps the first 16 characters of his name.
bool isRecordOf(const CSimPlayer& record, const std::string& name);

// The player's record among those of readAllStatistics(): in the block of his
// team (0-based, -1 for none) first, then in any block, as a traded player's
// record moves to his new team only when the player editor saves. Null when none.
const CSimPlayer* findPlayerRecord(const std::vector<CSimPlayer>& records, int block, const std::string& name);

// The records of the 32 blocks in order (team t's record r at 32 * t + r - 1).
std::vector<CSimPlayer> readAllStatistics(const std::string& path, EStatHalf half);

// The 96 free-agent records of the season half (index 0 unused).
std::array<CSimPlayer, 97> readFreeAgentStatistics(const std::string& path);

// What a game keeps of its two teams' records: simList 1..30 the visitor's
// players, 31..60 the home team's, 61/62 the visitor's totals and opponents,
// 63/64 the home team's; recordOfSlot[s] the simList index matched to game slot s.
struct CGameStatistics {
    std::array<CSimPlayer, 65> simList;
    std::array<int, 31> recordOfSlot{};
};

// Loads both teams' blocks of the half, creating the file when missing.
// slotNames[s] is the name of the player in game slot s (1..30).
CGameStatistics loadGameStatistics(const std::string& path, const CLeagueTeamNames& leagueTeamNames,
                                   const std::string& visitorName, const std::string& homeName, EStatHalf half,
                                   const std::array<std::string, 31>& slotNames);

// Adds one side's box lines (side 1 visitor: slots 1..15, side 2 home: 16..30) to
// its team's records of the half, and copies names and injuries into the other half.
// Both team lines' seconds have already been raised by the caller.
void addGameToStatistics(const std::string& path, int side, const CLeagueTeamNames& leagueTeamNames,
                         const std::string& teamName, EStatHalf half, CGameStatistics& stats,
                         const std::array<CBoxLine, 31>& box);
void addGameToStatistics(CLeagueTransaction& tx, const std::string& path, int side,
                         const CLeagueTeamNames& leagueTeamNames, const std::string& teamName,
                         EStatHalf half, CGameStatistics& stats, const std::array<CBoxLine, 31>& box);

// After the player editor saved: each player's season record moves to the block
// of his current team. teams[t][s] for t 0..31, slots 1..15; freeAgents 1..96.
void rekeyStatistics(const std::string& path, const std::array<std::array<std::string, 16>, kMaxTeams>& teamPlayerNames,
                     const std::array<std::string, 97>& freeAgentNames);
void rekeyStatistics(CLeagueTransaction& tx, const std::string& path,
                     const std::array<std::array<std::string, 16>, kMaxTeams>& teamPlayerNames,
                     const std::array<std::string, 97>& freeAgentNames);

// Codecs of the file image, shared with tests and the fuzzers.
std::vector<CSimPlayer> decodeAllStatistics(std::string_view image, EStatHalf half);
CSimPlayer readStatRecord(std::string_view image, std::size_t offset);
void writeStatRecord(std::string& image, std::size_t offset, const CSimPlayer& record);

}  // namespace brellion
