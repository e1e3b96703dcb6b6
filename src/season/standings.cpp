/*
 * Turns the standings table into the texts and rows of the League Standings lists. A group's text
 * is its name plus a suffix, and the same suffix later leads back to the group, so both directions
 * share the constants. standingRows orders the table in place and its rows refer to that order by
 * index, so they hold only until the table is ordered again.
 */
#include "season/standings.h"

#include <cstdio>

namespace brellion {

namespace {

const std::string kConferenceSuffix = " Conference";
const std::string kDivisionSuffix = " Division";

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string number(int value) { return std::to_string(value); }

std::string formatted(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::vector<std::string> standingGroupTexts(const CLeagueDef& league) {
    std::vector<std::string> texts;
    for (const std::string& name : league.conferenceName)
        if (!name.empty()) texts.push_back(name + kConferenceSuffix);
    for (const std::string& name : league.divisionName)
        if (!name.empty()) texts.push_back(name + kDivisionSuffix);
    return texts;
}

CStandingGroup standingGroupOf(const std::string& text) {
    // Only the end counts: "West Conference Division" is the division "West Conference".
    if (endsWith(text, kConferenceSuffix)) return {false, text.substr(0, text.size() - kConferenceSuffix.size())};
    if (endsWith(text, kDivisionSuffix)) return {true, text.substr(0, text.size() - kDivisionSuffix.size())};
    return {};
}

std::vector<CStandingRow> standingRows(CStandingTable& table, const CStandingGroup& group) {
    orderGroup(table, group);
    std::vector<CStandingRow> rows;
    for (int place = 0; place < kMaxTeams; ++place) {
        if (!group.contains(table[place])) continue;
        double gamesBehind = 0.0;
        if (!rows.empty()) {
            const CWonLost& leader = table[rows.front().place].overall;
            const CWonLost& record = table[place].overall;
            // Half the sum of the win and loss gaps: behind a leader at 10-4, a team at 8-6 gives
            // (2 + 2) / 2.0 = 2.0 and one at 9-4 gives 0.5.
            gamesBehind = ((leader.wins - record.wins) + (record.losses - leader.losses)) / 2.0;
        }
        rows.push_back({place, gamesBehind});
    }
    return rows;
}

std::string standingLine(const CTeamStanding& team, double gamesBehind) {
    char line[256];
    // The widths are minimums, so a percentage such as 0.625 takes five characters in its field of
    // three. The temporary strings live until the call ends, which keeps their c_str() pointers
    // valid.
    std::snprintf(line, sizeof line, "%-16s %3s %3s %3s %4s %3s %3s %3s %3s %3s %3s %3s %3s", team.name.c_str(),
                  number(team.overall.wins).c_str(), number(team.overall.losses).c_str(),
                  formatted("%.3f", team.pct).c_str(), formatted("%.1f", gamesBehind).c_str(),
                  number(team.conferenceRecord.wins).c_str(), number(team.conferenceRecord.losses).c_str(),
                  number(team.divisionRecord.wins).c_str(), number(team.divisionRecord.losses).c_str(),
                  number(team.home.wins).c_str(), number(team.home.losses).c_str(), number(team.away.wins).c_str(),
                  number(team.away.losses).c_str());
    return line;
}

std::vector<COpponentRecord> opponentRecords(const CStandingTable& table, const CTeamStanding& team) {
    std::vector<COpponentRecord> records;
    for (int number = 1; number <= kMaxTeams; ++number) {
        // Looks up by team number, since a team's place changes when the table is ordered;
        // headToHead is indexed by number as well.
        const CTeamStanding* opponent = findStanding(table, number);
        if (opponent == nullptr || opponent->name.empty()) continue;
        records.push_back({opponent->name, team.headToHead[number]});
    }
    return records;
}

std::string opponentLine(const COpponentRecord& opponent) {
    char line[128];
    std::snprintf(line, sizeof line, "%-16s %3s %3s", opponent.name.c_str(), number(opponent.record.wins).c_str(),
                  number(opponent.record.losses).c_str());
    return line;
}

}  // namespace brellion
