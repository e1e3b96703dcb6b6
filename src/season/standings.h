#pragma once

#include "season/TeamStanding.h"

#include <string>
#include <vector>

// The League Standings tables: the group list, the ordered lines of a group with
// games behind, and a team's record against every team.
namespace brellion {

// Conference 1 and 2 as "<name> Conference", then divisions 1 to 4 as
// "<name> Division"; empty names are left out.
std::vector<std::string> standingGroupTexts(const CLeagueDef& league);

// The group a group-list text stands for (no members when it names none).
CStandingGroup standingGroupOf(const std::string& text);

struct CStandingRow {
    int place = 0;  // index into the table
    double gamesBehind = 0.0;
};

// Orders the group (the table keeps that order for the next group) and gives its
// lines' rows, leader first.
std::vector<CStandingRow> standingRows(CStandingTable& table, const CStandingGroup& group);

std::string standingLine(const CTeamStanding& team, double gamesBehind);

struct COpponentRecord {
    std::string name;
    CWonLost record;  // the team's record against this opponent
};

// One entry per team number 1..32 with a name, the team itself included.
std::vector<COpponentRecord> opponentRecords(const CStandingTable& table, const CTeamStanding& team);

std::string opponentLine(const COpponentRecord& opponent);

}  // namespace brellion
