/*
 * Builds win-loss records from the season grid and orders the teams of one conference or division.
 * Each decided game is entered twice, once from each side, and the percentages are worked out
 * after the last game. Ordering swaps whole records inside the table, so afterwards a record's
 * place no longer tells its team number. Callers then find a team by the number stored in the
 * record.
 */
#include "season/TeamStanding.h"

#include <algorithm>
#include <utility>

namespace brellion {

namespace {

bool validTeamNumber(int number) { return number >= 1 && number <= kMaxTeams; }

// Enters the game for one side only; the caller makes a second call with the roles and the result
// reversed.
void addResult(CTeamStanding& team, const CTeamStanding& opponent, bool won, bool atHome) {
    team.overall.add(won);
    (atHome ? team.home : team.away).add(won);
    team.headToHead[opponent.teamNumber].add(won);
    if (team.conference == opponent.conference) team.conferenceRecord.add(won);
    if (team.division == opponent.division) team.divisionRecord.add(won);
}

void computeRates(CTeamStanding& team) {
    team.pct = team.overall.pct();
    team.divisionPct = team.divisionRecord.pct();
    team.conferencePct = team.conferenceRecord.pct();
    team.winMargin = team.overall.wins - team.overall.losses;
    // Starts at 1 because the array is indexed by team number and place 0 is unused.
    for (int k = 1; k <= kMaxTeams; ++k) team.headToHeadPct[k] = team.headToHead[k].pct();
}

// q goes ahead of p.
bool ranksAhead(const CTeamStanding& q, const CTeamStanding& p, bool divisionGroup) {
    if (p.divisionWinner != q.divisionWinner) return q.divisionWinner;
    if (p.pct != q.pct) return p.pct < q.pct;
    if (p.winMargin != q.winMargin) return p.winMargin < q.winMargin;
    if (!divisionGroup) return p.conferencePct < q.conferencePct;
    if (p.divisionPct != q.divisionPct) return p.divisionPct < q.divisionPct;
    return p.conferencePct < q.conferencePct;
}

// An insertion sort by swapping. The members before q are already in order; when table[q] beats
// one of them they trade, and the displaced record is carried on towards q. Only members trade
// places, so other records stay put. Fully equal members may still change their relative order
// when a better one is inserted ahead of them.
void sortMembers(CStandingTable& table, const CStandingGroup& group) {
    for (int q = 0; q < kMaxTeams; ++q) {
        if (!group.contains(table[q])) continue;
        for (int p = 0; p < q; ++p)
            if (group.contains(table[p]) && ranksAhead(table[q], table[p], group.division))
                std::swap(table[q], table[p]);
    }
}

int nextMember(const CStandingTable& table, const CStandingGroup& group, int after) {
    for (int i = after + 1; i < kMaxTeams; ++i)
        if (group.contains(table[i])) return i;
    return -1;
}

// Teams that never met both have 0.0 and a split series gives both .500, so neither case causes a
// swap.
bool lostHeadToHead(const CTeamStanding& team, const CTeamStanding& next) {
    return team.overall == next.overall && team.divisionWinner == next.divisionWinner &&
           team.headToHeadPct[next.teamNumber] < next.headToHeadPct[team.teamNumber];
}

// After a swap the loser sits at the next member's place and is compared again from there. It can
// therefore drop several places, while a winner rises by one. With A, B, C level and A beaten by
// both, the order becomes B, C, A.
void headToHeadPass(CStandingTable& table, const CStandingGroup& group) {
    for (int i = 0; i < kMaxTeams; ++i) {
        if (!group.contains(table[i])) continue;
        const int next = nextMember(table, group, i);
        if (next < 0) return;
        if (lostHeadToHead(table[i], table[next])) std::swap(table[i], table[next]);
    }
}

}  // namespace

CStandingTable computeTeamStandings(const CLeagueDef& league, const CScheduleGrid& grid) {
    CStandingTable table;
    const int count = std::clamp(league.teamCount, 0, kMaxTeams);
    for (int t = 0; t < kMaxTeams; ++t) {
        // Places beyond the team count are numbered as well, but keep an empty name and so are not
        // teams.
        table[t].teamNumber = t + 1;
        if (t >= count) continue;
        const CLeagueTeamEntry& entry = league.teams[t];
        table[t].name = entry.name;
        table[t].control = entry.control;
        table[t].conference = entry.conference;
        table[t].division = entry.division;
    }
    for (int m = 0; m < kSeasonMonths; ++m)
        for (const auto& day : grid.slots[m])
            for (const CScheduleSlot& slot : day) {
                const int v = slot.visitor();
                const int h = slot.home();
                // Equal scores count for nobody, which also leaves out games still at 0 to 0.
                if (!validTeamNumber(v) || !validTeamNumber(h) || slot.visitorScore() == slot.homeScore()) continue;
                const bool visitorWon = slot.visitorScore() > slot.homeScore();
                // Number minus 1 finds the record only because the table is still in team-number
                // order here. The names of conferences and divisions must be in place already,
                // since addResult compares them.
                CTeamStanding& visitor = table[v - 1];
                CTeamStanding& home = table[h - 1];
                addResult(visitor, home, visitorWon, false);
                addResult(home, visitor, !visitorWon, true);
            }
    for (CTeamStanding& team : table) computeRates(team);
    return table;
}

CStandingTable readTeamStandings(const std::string& folder, const std::string& leagueName) {
    CLeagueDef league;
    readLeagueFile(folder, leagueName, league);
    return computeTeamStandings(league, readScheduleGrid(folder, leagueName));
}

// Searches by stored number because ordering moves records. The pointer refers to a place in the
// table, so a later ordering can put another team there.
const CTeamStanding* findStanding(const CStandingTable& table, int number) {
    for (const CTeamStanding& team : table)
        if (team.teamNumber == number) return &team;
    return nullptr;
}

bool CStandingGroup::contains(const CTeamStanding& team) const {
    return team.isTeam() && !name.empty() && (division ? team.division : team.conference) == name;
}

// The sort must come first: the head-to-head pass compares neighbouring members only.
void orderGroup(CStandingTable& table, const CStandingGroup& group) {
    sortMembers(table, group);
    headToHeadPass(table, group);
}

}  // namespace brellion
