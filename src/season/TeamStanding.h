#pragma once

#include "data/LeagueFile.h"
#include "data/RosterFile.h"
#include "data/ScheduleFile.h"

#include <array>
#include <string>

// The regular-season record of every team, computed from the season grid. The
// standings view and the playoff seeding both read it.
namespace brellion {

// A won-lost record. Wins and losses are kept apart, so a long season cannot
// carry losses into the wins; tie-breakers still compare the classic
// wins x 100 + losses form.
struct CWonLost {
    int wins = 0;
    int losses = 0;

    int encoded() const { return wins * 100 + losses; }
    double pct() const { return wins + losses == 0 ? 0.0 : static_cast<double>(wins) / (wins + losses); }
    void add(bool won) { won ? ++wins : ++losses; }
    bool operator==(const CWonLost&) const = default;
};

struct CTeamStanding {
    std::string name;
    ETeamControl control = ETeamControl::Simulate;
    std::string conference;
    std::string division;
    int teamNumber = 0;  // 1-based place in the league file (places without a team have one too)

    CWonLost overall;
    CWonLost divisionRecord;
    CWonLost conferenceRecord;
    CWonLost home;
    CWonLost away;
    double pct = 0.0;
    double divisionPct = 0.0;
    double conferencePct = 0.0;
    int winMargin = 0;
    std::array<CWonLost, kMaxTeams + 1> headToHead{};  // by opponent number; 0 unused
    std::array<double, kMaxTeams + 1> headToHeadPct{};
    bool divisionWinner = false;  // set by the playoff seeding only

    bool isTeam() const { return teamNumber > 0 && !name.empty(); }
};

// One record per place of the league file, in team-number order to begin with;
// the orderings below rearrange it.
using CStandingTable = std::array<CTeamStanding, kMaxTeams>;

// Only season months count; slots naming a team number outside 1..32 are skipped.
CStandingTable computeTeamStandings(const CLeagueDef& league, const CScheduleGrid& grid);

// From the files, read afresh. A missing league file gives no teams.
CStandingTable readTeamStandings(const std::string& folder, const std::string& leagueName);

// The record of team `number`, or nullptr.
const CTeamStanding* findStanding(const CStandingTable& table, int number);

// A conference or a division, by its name. A team without a name, or a group
// without a name, has no members.
struct CStandingGroup {
    bool division = false;
    std::string name;

    bool contains(const CTeamStanding& team) const;
};

// Orders the group's members among the places they hold (the other records stay
// where they are): better percentage, then better margin, then the division (or,
// for a conference, the conference) percentage; division winners always stand
// ahead of the other teams. Then one head-to-head pass: a member with the same
// record as the next member, who lost their meetings, changes places with it.
void orderGroup(CStandingTable& table, const CStandingGroup& group);

}  // namespace brellion
