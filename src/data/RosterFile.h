#pragma once

#include "data/LeagueFile.h"
#include "data/Player.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// The roster file (.dta): half A holds the current rosters, free agents and league
// totals; half B the same three parts as the "default original data".
namespace brellion {

class CLeagueTransaction;

constexpr std::size_t kRosterFileSize = 144000;
constexpr int kTeamSlots = 15;
constexpr int kFreeAgentSlots = 96;

enum class ERosterHalf { A, B };

// Slots 1..15 (index 0 unused).
using CTeamRoster = std::array<CPlayer, kTeamSlots + 1>;

// One half of the file in memory; teams and names are 1-based (index 0 unused).
struct CRosterData {
    std::array<std::string, kMaxTeams + 1> teamNames;
    std::array<CTeamRoster, kMaxTeams + 1> teams;
    std::array<CPlayer, kFreeAgentSlots + 1> freeAgents;  // 1..96
};

void ensureRosterFile(const std::string& path);

// The message for a roster file that exists with another size than 144000
// bytes; nothing when it is missing or sound in size.
std::optional<std::string> rosterFileProblem(const std::string& path);

// The offset just after the name of the block whose trimmed name is `teamName`;
// the last matching block wins. Empty when no block carries that name.
std::optional<std::size_t> findTeamBlock(const std::string& path, const std::string& teamName);
// The same in the file's bytes.
std::optional<std::size_t> findTeamBlockIn(std::string_view image, const std::string& teamName);

// The 15 players stored from `offset` (the first byte after a team name).
// Tolerant reads replace zeros that editors cannot use (see readPlayerRecord).
CTeamRoster decodeTeam(std::string_view image, std::size_t offset, bool tolerant);
CTeamRoster readTeam(const std::string& path, std::size_t offset, bool tolerant);

// A team's players found by name; 15 empty players when no block carries the name.
CTeamRoster readTeamByName(const std::string& path, const std::string& teamName, bool tolerant);

// 32 team names, their players and the 96 free agents of one half.
CRosterData readAllTeams(const std::string& path, ERosterHalf half, bool tolerant);
std::array<CPlayer, kFreeAgentSlots + 1> readFreeAgents(const std::string& path, ERosterHalf half,
                                                        bool tolerant);

// Half A's totals: games holds the largest games, production the production sum,
// the other counts their sums.
CPlayer readTotals(const std::string& path);

// Writes one half whole (team blocks, free agents, then the totals accumulated
// over exactly those records) into the existing file.
void writeHalf(const std::string& path, ERosterHalf half, const CRosterData& data);
void writeHalf(CLeagueTransaction& tx, const std::string& path, ERosterHalf half, const CRosterData& data);

// Half A's team blocks and free agents only; the totals block is left as it is.
void writeTeamsAndFreeAgents(const std::string& path, const CRosterData& data);
void writeTeamsAndFreeAgents(CLeagueTransaction& tx, const std::string& path, const CRosterData& data);

// Codecs of the file image, shared with tests and the fuzzers.
CRosterData decodeRosterData(std::string_view image, ERosterHalf half, bool tolerant);
CPlayer decodeTotals(std::string_view image);
// What writeHalf writes, into an image of at least kRosterFileSize bytes.
void encodeHalf(std::string& image, ERosterHalf half, const CRosterData& data);
constexpr std::size_t kPlayerRecordSize = 105;
CPlayer readPlayerRecord(std::string_view image, std::size_t offset, int position, bool tolerant);
// Where the record of a team's slot (team 1..32, slot 1..15) or of free agent
// n (1..96) starts in the file.
std::size_t playerRecordOffset(ERosterHalf half, int team, int slot);
std::size_t freeAgentRecordOffset(ERosterHalf half, int n);
void writePlayerRecord(std::string& image, std::size_t offset, int position, const CPlayer& player);

}  // namespace brellion
