/*
 * Compares what different files of a league say about the same games. One check adds up a team's
 * games and points from the season grid and holds them against its statistics records; the other
 * maps played and archived games by calendar cell and compares the two maps. Both read the files
 * anew on each call and return a text for the first mismatch. A separate probe searches the
 * kernel's lock table for a waiter.
 */
#include "support/LeagueChecks.h"

#include "data/Archive.h"
#include "data/LeagueFile.h"
#include "data/LeagueFiles.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"

#include <fstream>
#include <map>
#include <tuple>
#include <sstream>
#include <sys/stat.h>

namespace brellion::test {

namespace {

// Threes are added apart from fgMade, not on top of it: 30 fgMade, 15 ftMade and 5 threeMade give
// 60 + 15 + 15 = 90.
int points(const CSimPlayer& line) { return 2 * line.fgMade + line.ftMade + 3 * line.threeMade; }

struct CGridTotals {
    int games = 0;
    int scored = 0;
    int allowed = 0;
};

CGridTotals gridTotals(const CScheduleGrid& grid, int team) {
    CGridTotals totals;
    for (int m = 0; m < kSeasonMonths; ++m)
        for (int d = 0; d < kDays; ++d)
            for (const CScheduleSlot& slot : grid.slots[m][d]) {
                if (!slot.played() || (slot.visitor() != team && slot.home() != team)) continue;
                const bool visitor = slot.visitor() == team;
                ++totals.games;
                totals.scored += visitor ? slot.visitorScore() : slot.homeScore();
                totals.allowed += visitor ? slot.homeScore() : slot.visitorScore();
            }
    return totals;
}

}  // namespace

bool someoneWaitsFor(const std::string& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) return false;
    // The leading colon ties the match to the start of the inode number: 123 matches the field
    // 08:01:123 but not 08:01:9123.
    const std::string inode = std::string(":").append(std::to_string(file.st_ino));
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        if (line.find(" -> ") == std::string::npos) continue;
        std::istringstream fields(line);
        for (std::string field; fields >> field;)
            if (field.size() > inode.size() && field.ends_with(inode)) return true;
    }
    return false;
}

std::string filesDisagreement(const std::string& folder, const std::string& league) {
    CLeagueDef def;
    if (!readLeagueFile(folder, league, def)) return "no league file";
    const CScheduleGrid grid = readScheduleGrid(folder, league);
    const std::string statistics = CLeagueFiles(folder, league).statistics();
    for (int team = 1; team <= def.teamCount; ++team) {
        const CGridTotals totals = gridTotals(grid, team);
        // Teams count from 1 but statistics blocks from 0. Record 31 is the team's totals and 32
        // its opponents', so the points in 32 are those allowed.
        const CTeamStatistics stats = readTeamStatistics(statistics, team - 1, EStatHalf::Season);
        if (stats[31].games != totals.games || points(stats[31]) != totals.scored ||
            points(stats[32]) != totals.allowed)
            return def.teams[team - 1].name + ": " + std::to_string(stats[31].games) + " games in the statistics, " +
                   std::to_string(totals.games) + " in the schedule";
    }
    return {};
}

std::string archiveDisagreement(const std::string& folder, const std::string& league) {
    using CCell = std::tuple<int, int, int>;
    std::map<CCell, std::pair<int, int>> played;  // scores by cell
    const CScheduleGrid grid = readScheduleGrid(folder, league);
    for (int m = 0; m < kSeasonMonths; ++m)
        for (int d = 0; d < kDays; ++d)
            for (int s = 0; s < kDaySlots; ++s)
                if (grid.slots[m][d][s].played())
                    played[{m, d, s}] = {grid.slots[m][d][s].visitorScore(), grid.slots[m][d][s].homeScore()};
    if (const std::optional<CPlayoffArea> area = readPlayoffArea(folder, league))
        for (int d = 0; d < kPlayoffGameDays; ++d)
            for (int s = 0; s < kSeriesSlots; ++s) {
                const CPlayoffGame& game = area->games[d][s];
                // A playoff game counts as played once either side has points; one at 0-0 is left
                // out.
                if (game.visitorScore > 0 || game.homeScore > 0) played[{kPostMonth, d, s}] = {game.visitorScore, game.homeScore};
            }
    const CArchive archive(CLeagueFiles(folder, league).archive());
    std::map<CCell, std::pair<int, int>> archived;
    const CLeagueDef def = [&] {
        CLeagueDef read;
        readLeagueFile(folder, league, read);
        return read;
    }();
    // A game can turn up under both of its teams. The cell key folds the two into one entry, so
    // the map's size counts games, not listings.
    for (int team = 1; team <= def.teamCount; ++team)
        for (const CArchivedGame& game : archive.teamGames(def.teamName(team)))
            if (game.season == archive.currentSeason() && game.kind != EArchivedKind::Exhibition)
                archived[{game.cell.month, game.cell.day, game.cell.slot}] = {game.visitor().score, game.home().score};
    for (const auto& [cell, score] : played) {
        const auto found = archived.find(cell);
        if (found == archived.end()) return "a played game is not archived";
        if (found->second != score) return "an archived game has another score";
    }
    // Each played cell has been found in the archive by now, so only extra archived cells can make
    // the sizes differ, such as 4 archived against 3 played.
    if (archived.size() != played.size()) return "a game is archived but not played";
    return {};
}

}  // namespace brellion::test
