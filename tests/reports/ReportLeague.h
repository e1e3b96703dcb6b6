#pragma once

#include "data/LeagueFile.h"
#include "data/RosterFile.h"
#include "data/StatisticsFile.h"
#include "support/TempDir.h"

#include <string>
#include <vector>

// A small league written into a temporary folder for the report tests: league
// file, half A of the roster file and the statistics file, each record as given.
namespace brellion::test {

class CReportLeague {
public:
    static constexpr const char* kName = "reports";

    explicit CReportLeague(const std::vector<std::string>& teamNames);

    const std::string& folder() const { return dir.path(); }
    std::string path(const std::string& extension) const { return dir.path() + kName + extension; }

    // Team numbers are 1-based, as in the league file.
    CPlayer& player(int team, int slot) { return roster.teams[team][slot]; }
    std::string& rosterTeamName(int team) { return roster.teamNames[team]; }
    void setRecord(EStatHalf half, int team, int record, const CSimPlayer& value);

    // Writes the three files (again, after changes).
    void write() const;

private:
    CTempDir dir;
    CLeagueDef league;
    CRosterData roster;
    std::string statistics;
};

// A roster player with real-life games and minutes; everything else 0.
CPlayer rosterPlayer(const std::string& name, const std::string& position, int games, int minutes = 0);

// A statistics record with games and minutes; every count 0.
CSimPlayer statRecord(const std::string& name, int games, int minutes = 0);

}  // namespace brellion::test
