/*
 * Builds one team's season as text lines and chart points from the schedule grid. A shared walk
 * visits the team's games in month, day and slot order; the schedule lines, the marks for moved
 * players and the lookup of a played game all count along that walk, so a line's index and a
 * game's position agree. The model keeps its own league, grid and moves, and selecting a team
 * rebuilds the lines from them.
 */
#include "season/TeamScheduleModel.h"

#include "data/LeagueFiles.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

namespace brellion {

namespace {


std::string scoreText(int score, bool played) { return played ? std::to_string(score) : std::string(); }

// Built by appending: chains of string + trip a false -Wrestrict warning in g++ 12.
std::string gameLine(const CLeagueDef& league, int month, int day, const CScheduleSlot& slot, bool atHome) {
    const int vs = slot.visitorScore();
    const int hs = slot.homeScore();
    // A score of 0-0 counts as not played: both scores stay blank, and neither comparison below
    // adds a W or L.
    const bool played = vs != 0 || hs != 0;
    std::string line = kMonthNames[month];
    line.append(std::to_string(day + 1)).append(" ");
    // The listed team's own score comes first on both branches. A home team that lost 99 to 102
    // reads "99 102 L", and the visitor's line for the same game reads "102 99 W".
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

namespace {

// Each scheduled game of the team in date order: its cell and whether it plays at home.
void forEachTeamGame(const CScheduleGrid& grid, int team,
                     const std::function<void(const CGridPosition&, const CScheduleSlot&, bool)>& game) {
    for (int m = 0; m < kSeasonMonths; ++m)
        for (int d = 0; d < kDays; ++d)
            for (int s = 0; s < kDaySlots; ++s) {
                const CScheduleSlot& slot = grid.slots[m][d][s];
                // A slot needs both teams to count as a game. As this test sits in the shared
                // walk, its users skip the same slots and their counts stay in step.
                if (slot.visitor() <= 0 || slot.home() <= 0) continue;
                if (slot.visitor() == team) game({m, d, s}, slot, false);
                if (slot.home() == team) game({m, d, s}, slot, true);
            }
}

}  // namespace

namespace {

// The nth scheduled game of the team is at index n - 1, played or not, which is also the index of
// its schedule line.
std::vector<CGridPosition> teamGameCells(const CScheduleGrid& grid, int team) {
    std::vector<CGridPosition> cells;
    forEachTeamGame(grid, team, [&cells](const CGridPosition& cell, const CScheduleSlot&, bool) { cells.push_back(cell); });
    return cells;
}

// Compares month first, then day, then slot, the same order in which the grid is walked.
bool before(const CGridPosition& a, const CGridPosition& b) {
    return std::tie(a.month, a.day, a.slot) < std::tie(b.month, b.day, b.slot);
}

// Each move made to or from the team (its team's game before it has been
// played), on the line of the game it follows or precedes.
void markMoves(std::vector<std::string>& lines, const CLeagueDef& league, const CScheduleGrid& grid, int team,
               const std::vector<CPlayerMove>& moves) {
    const std::vector<CGridPosition> cells = teamGameCells(grid, team);
    const std::string& name = league.teamName(team);
    for (const CPlayerMove& move : moves) {
        // The move's after is a 1-based count of games of the team he left: 3 means its third
        // scheduled game, fromCells[2]. Below 1 there is no such game to hang the mark on.
        if ((move.from != name && move.to != name) || move.after < 1) continue;
        const std::vector<CGridPosition> fromCells = teamGameCells(grid, league.teamNumber(move.from));
        if (move.after > static_cast<int>(fromCells.size())) continue;
        const CGridPosition& left = fromCells[move.after - 1];
        // A move takes effect on the lines only once that last game has been played; until then
        // neither team shows it.
        if (!grid.at(left.month, left.day, left.slot).played()) continue;
        if (move.from == name) {
            // Here the team he left is the one listed, so its game position serves directly as the
            // line index.
            lines[move.after - 1].append(" (").append(move.player).append(" to ").append(move.to).append(")");
            continue;
        }
        // The two teams have different schedules, so the game is found by date, not by count. It
        // must come strictly later; a higher slot on the same day qualifies. With no later game
        // the move gets no mark.
        const auto joined = std::find_if(cells.begin(), cells.end(), [&left](const CGridPosition& c) { return before(left, c); });
        if (joined != cells.end())
            lines[joined - cells.begin()].append(" (").append(move.player).append(" from ").append(move.from).append(")");
    }
}

}  // namespace

std::vector<std::string> teamScheduleLines(const CLeagueDef& league, const CScheduleGrid& grid, int team,
                                           const std::vector<CPlayerMove>& moves) {
    std::vector<std::string> lines;
    forEachTeamGame(grid, team, [&](const CGridPosition& cell, const CScheduleSlot& slot, bool atHome) {
        lines.push_back(gameLine(league, cell.month, cell.day, slot, atHome));
    });
    // Needs the complete list, because moves are written onto lines by index.
    markMoves(lines, league, grid, team, moves);
    return lines;
}

std::vector<CChartLine> teamPointsLines(const CScheduleGrid& grid, int team) {
    std::vector<CChartLine> lines{{"Points for", {}}, {"Points against", {}}};
    int game = 0;
    for (int m = 0; m < kSeasonMonths; ++m)
        for (int d = 0; d < kDays; ++d)
            for (const CScheduleSlot& slot : grid.slots[m][d]) {
                const bool visiting = slot.visitor() == team;
                if (!slot.played() || (!visiting && slot.home() != team) || slot.home() <= 0) continue;
                // The number rises only for games that pass the test above, so unplayed games
                // leave no gaps, and both chart lines get the same x for a game.
                const double x = ++game;
                const int own = visiting ? slot.visitorScore() : slot.homeScore();
                const int other = visiting ? slot.homeScore() : slot.visitorScore();
                lines[0].points.push_back({x, static_cast<double>(own)});
                lines[1].points.push_back({x, static_cast<double>(other)});
            }
    return lines;
}

CTeamScheduleModel::CTeamScheduleModel(const CLeagueDef& league, const CScheduleGrid& grid,
                                       std::vector<CPlayerMove> moves)
    : league(league), grid(grid), moves(std::move(moves)) {
    for (int number = 1; number <= std::min(league.teamCount, kMaxTeams); ++number) {
        // Places without a name are left out, so list places and league numbers can differ: with
        // teams at 1 and 3 only, list place 1 holds number 3. teamNumbers keeps the link.
        if (league.teams[number - 1].name.empty()) continue;
        teamNames.push_back(league.teams[number - 1].name);
        teamNumbers.push_back(number);
    }
    selectTeam(0);
}

CTeamScheduleModel CTeamScheduleModel::open(const std::string& dataFolder, const std::string& leagueName,
                                            CPrompt& prompt) {
    CLeagueDef league;
    // The message does not end the opening; a model is still built and returned.
    if (!readLeagueFile(dataFolder, leagueName, league)) prompt.message("League not created");
    CTeamScheduleModel model(league, readScheduleGrid(dataFolder, leagueName), readPlayerMoves(dataFolder, leagueName));
    model.archivePath = CLeagueFiles(dataFolder, leagueName).archive();
    return model;
}

std::optional<CGridPosition> CTeamScheduleModel::playedGameAt(int line) const {
    std::optional<CGridPosition> found;
    int index = 0;
    forEachTeamGame(grid, teamNumberAt(teamIndex), [&](const CGridPosition& cell, const CScheduleSlot& slot, bool) {
        // The index advances for unplayed games too, as they have lines of their own. Testing
        // played() first would skip the increment and shift the later lines.
        if (index++ == line && slot.played()) found = cell;
    });
    return found;
}

int CTeamScheduleModel::teamNumberAt(int index) const {
    // 0 stands for no team; the shared walk finds no games for it, since it passes over slots with
    // a team number of 0 or less.
    return index >= 0 && index < static_cast<int>(teamNumbers.size()) ? teamNumbers[index] : 0;
}

void CTeamScheduleModel::selectTeam(int index) {
    const int number = teamNumberAt(index);
    teamIndex = number > 0 ? index : -1;
    lines = number > 0 ? teamScheduleLines(league, grid, number, moves) : std::vector<std::string>{};
}

std::vector<CChartLine> CTeamScheduleModel::pointsLines() const {
    return teamPointsLines(grid, teamNumberAt(teamIndex));
}

}  // namespace brellion
