#pragma once

#include "data/TeamControl.h"

#include <array>
#include <string>

// The league file (.lge): playoff format, round series, conference and division
// names, the teams in their numbering order, and the injuries switch.
namespace brellion {

class CLeagueTransaction;

constexpr std::size_t kLeagueFileSize = 4004;

struct CLeagueTeamEntry {
    std::string name;
    ETeamControl control = ETeamControl::Simulate;
    std::string conference;
    std::string division;
};

struct CLeagueDef {
    std::string playoffFormat;
    std::array<std::string, 4> roundSeries;     // rounds 1..4 at 0..3
    std::array<std::string, 2> conferenceName;  // conferences 1..2 at 0..1
    std::array<std::string, 4> divisionName;    // divisions 1..4 at 0..3
    int teamCount = 0;
    std::array<CLeagueTeamEntry, 32> teams;  // team number n at n - 1
    int injuries = 0;

    // The 1-based number of the team of that exact name, or 0.
    int teamNumber(const std::string& name) const;
    // The name of team `number`; empty for a number that is no team of the league.
    const std::string& teamName(int number) const;
};

std::string leagueFilePath(const std::string& folder, const std::string& leagueName);

// Recreates the file whole.
void writeLeagueFile(const std::string& folder, const std::string& leagueName, const CLeagueDef& def);
void writeLeagueFile(CLeagueTransaction& tx, const CLeagueDef& def);

// False when the file does not exist. A short file reads as empty fields; never
// more than 32 teams are read.
bool readLeagueFile(const std::string& folder, const std::string& leagueName, CLeagueDef& def);

// The codec of the file image, shared with the fuzzers.
CLeagueDef decodeLeague(std::string_view image);
std::string encodeLeague(const CLeagueDef& def);

}  // namespace brellion
