#pragma once

#include "data/LeagueFiles.h"
#include "data/ScheduleFile.h"
#include "data/TeamControl.h"

#include <array>
#include <string>

// The league file (.lge): playoff format, round series, conference and division
// names, the teams in their numbering order, and the injuries switch.
namespace brellion {

class CLeagueTransaction;

constexpr std::size_t kLeagueFileSize = 4004;
constexpr int kMaxTeams = 32;

// The league file's team names in its order, empty beyond the team count: the
// statistics file keys its team blocks by them.
using CLeagueTeamNames = std::array<std::string, kMaxTeams>;

struct CLeagueTeamEntry {
    std::string name;
    ETeamControl control = ETeamControl::Simulate;
    std::string conference;
    std::string division;
};

struct CLeagueDef {
    std::string playoffFormat;
    std::array<std::string, kPlayoffRounds> roundSeries;  // rounds 1..4 at 0..3
    std::array<std::string, 2> conferenceName;  // conferences 1..2 at 0..1
    std::array<std::string, 4> divisionName;    // divisions 1..4 at 0..3
    int teamCount = 0;
    std::array<CLeagueTeamEntry, kMaxTeams> teams;  // team number n at n - 1
    int injuries = 0;

    // The 1-based number of the team of that exact name, or 0.
    int teamNumber(const std::string& name) const;
    // The name of team `number`; empty for a number that is no team of the league.
    const std::string& teamName(int number) const;
    CLeagueTeamNames teamNames() const;
};

// Recreates the file whole.
void writeLeagueFile(const std::string& folder, const std::string& leagueName, const CLeagueDef& def);
void writeLeagueFile(CLeagueTransaction& tx, const CLeagueDef& def);

// False when the file does not exist. A short file reads as empty fields; never
// more than kMaxTeams teams are read.
bool readLeagueFile(const std::string& folder, const std::string& leagueName, CLeagueDef& def);

// The codec of the file image, shared with the fuzzers.
CLeagueDef decodeLeague(std::string_view image);
std::string encodeLeague(const CLeagueDef& def);

}  // namespace brellion
