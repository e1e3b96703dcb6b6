/*
 * Turns the season grid into text lines for one team at a time. The constructor builds a list of
 * named teams with their league numbers beside it, then selects the first. Selecting a place
 * translates it to a league number and rescans the grid, which the model keeps as its own copy
 * together with the league.
 */
#include "season/TeamScheduleModel.h"

#include <algorithm>

namespace brellion {

namespace {


std::string scoreText(int score, bool played) { return played ? std::to_string(score) : std::string(); }

// Built by appending: chains of string + trip a false -Wrestrict warning in g++ 12.
std::string gameLine(const CLeagueDef& league, int month, int day, const CScheduleSlot& slot, bool atHome) {
    const int vs = slot.visitorScore();
    const int hs = slot.homeScore();
    // A score of 0 to 0 stands for a game not yet played: both scores stay blank, and since
    // neither is lower, no W or L is added.
    const bool played = vs != 0 || hs != 0;
    std::string line = kMonthNames[month];
    line.append(std::to_string(day + 1)).append(" ");
    if (atHome) {
        line.append(league.teamName(slot.visitor())).append(" ").append(scoreText(hs, played));
        line.append(" ").append(scoreText(vs, played));
        if (vs < hs) line.append(" W");
        if (hs < vs) line.append(" L");
    } else {
        line.append("@").append(league.teamName(slot.home())).append(" ").append(scoreText(vs, played));
        line.append(" ").append(scoreText(hs, played));
        if (vs < hs) line.append(" L");
        if (hs < vs) line.append(" W");
    }
    return line;
}

}  // namespace

std::vector<std::string> teamScheduleLines(const CLeagueDef& league, const CScheduleGrid& grid, int team) {
    std::vector<std::string> lines;
    for (int m = 0; m < kSeasonMonths; ++m)
        for (int d = 0; d < kDays; ++d)
            for (const CScheduleSlot& slot : grid.slots[m][d]) {
                // A slot needs both teams to count as a game. This also means that team 0 matches
                // nothing.
                if (slot.visitor() <= 0 || slot.home() <= 0) continue;
                if (slot.visitor() == team) lines.push_back(gameLine(league, m, d, slot, false));
                if (slot.home() == team) lines.push_back(gameLine(league, m, d, slot, true));
            }
    return lines;
}

CTeamScheduleModel::CTeamScheduleModel(const CLeagueDef& league, const CScheduleGrid& grid)
    : league(league), grid(grid) {
    // Places without a name are skipped, so list places and league numbers can differ. If teams 1
    // and 3 have names and 2 has none, list place 1 holds number 3. The two vectors must grow
    // together.
    for (int number = 1; number <= std::min(league.teamCount, 32); ++number) {
        if (league.teams[number - 1].name.empty()) continue;
        teamNames.push_back(league.teams[number - 1].name);
        teamNumbers.push_back(number);
    }
    selectTeam(0);
}

CTeamScheduleModel CTeamScheduleModel::open(const std::string& dataFolder, const std::string& leagueName,
                                            CPrompt& prompt) {
    CLeagueDef league;
    if (!readLeagueFile(dataFolder, leagueName, league)) prompt.message("League not created");
    return CTeamScheduleModel(league, readScheduleGrid(dataFolder, leagueName));
}

// Returns 0 for an index outside the list. League numbers start at 1, so selectTeam can take 0 as
// "no team".
int CTeamScheduleModel::teamNumberAt(int index) const {
    return index >= 0 && index < static_cast<int>(teamNumbers.size()) ? teamNumbers[index] : 0;
}

void CTeamScheduleModel::selectTeam(int index) {
    const int number = teamNumberAt(index);
    teamIndex = number > 0 ? index : -1;
    lines = number > 0 ? teamScheduleLines(league, grid, number) : std::vector<std::string>{};
}

}  // namespace brellion
