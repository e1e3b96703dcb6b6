/*
 * Turns the players of one roster team into two fixed-width text lines each, shooting and other
 * figures, with a matching record of plain values. The constructor gathers the league's team names
 * and the marks of estimated statistics once; selecting a team then reads its roster block again
 * and refills the lists together. Sorting works on the printed lines and moves both lists by one
 * order, so a player's two lines keep the same index.
 */
#include "reports/ActualStatsModel.h"

#include "data/CalibrationFile.h"
#include "data/LeagueFile.h"
#include "data/RosterFile.h"
#include "data/stat_format.h"
#include "reports/column_sort.h"

namespace brellion {

// An empty name marks an empty slot: the result is false and values stays as the caller passed it.
// Otherwise values is reset first, so one record can serve player after player.
bool actualStatValues(const CPlayer& player, CStatValues& values) {
    if (player.name.empty()) return false;
    const int g = player.games;
    values = {};
    values.name = player.name;
    values.g = g;
    values.mpg = player.minutes == 0 ? 0.0 : perGame(player.minutes, g);
    values.fgm = player.fgMade;
    values.fga = player.fgAttempted;
    values.fgPct = percentOf(player.fgMade, player.fgAttempted);
    values.threeMade = player.threeMade;
    values.threeAttempted = player.threeAttempted;
    values.threePct = percentOf(player.threeMade, player.threeAttempted);
    values.ftm = player.ftMade;
    values.fta = player.ftAttempted;
    values.ftPct = percentOf(player.ftMade, player.ftAttempted);
    // Field goals made include the threes, so a three earns two points there and one more from
    // threeMade: 400 field goals, 100 of them threes, and 200 free throws give 200 + 100 + 800 =
    // 1100 points.
    values.ppg = perGame(player.ftMade + player.threeMade + 2 * player.fgMade, g);
    values.oreb = perGame(player.offRebounds, g);
    values.reb = perGame(player.rebounds, g);
    values.ast = perGame(player.assists, g);
    values.stl = perGame(player.steals, g);
    values.to = perGame(player.turnovers, g);
    values.blk = perGame(player.blocks, g);
    values.pf = player.fouls;
    return true;
}

namespace {

// A figure per game, or "-" for one the season's file did not record.
std::string perGameText(double value, unsigned estimated, unsigned mark) {
    // One mark is tested at a time, so a player can show "-" for steals and still have his blocks
    // printed.
    return estimated & mark ? "-" : twoDecimalsOrZero(value);
}

}  // namespace

bool actualStatLines(const CPlayer& player, CStatLinePair& lines, unsigned estimated) {
    CStatValues v;
    if (!actualStatValues(player, v)) return false;
    lines.shooting = formatText(
        "%-16s %3s %4s %4s %4s %5s %3s %3s %5s %4s %4s %5s %4s", v.name.c_str(), intText(v.g).c_str(),
        oneDecimalOrZero(v.mpg).c_str(), intText(v.fgm).c_str(), intText(v.fga).c_str(),
        percentText(v.fgm, v.fga).c_str(), intText(v.threeMade).c_str(), intText(v.threeAttempted).c_str(),
        percentText(v.threeMade, v.threeAttempted).c_str(), intText(v.ftm).c_str(), intText(v.fta).c_str(),
        percentText(v.ftm, v.fta).c_str(), oneDecimalOrZero(v.ppg).c_str());
    lines.other = formatText(
        "%-16s %6s %6s %6s %5s %5s %5s %4s", v.name.c_str(),
        perGameText(v.oreb, estimated, kEstimatedOffRebounds).c_str(), twoDecimalsOrZero(v.reb).c_str(),
        twoDecimalsOrZero(v.ast).c_str(), perGameText(v.stl, estimated, kEstimatedSteals).c_str(),
        perGameText(v.to, estimated, kEstimatedTurnovers).c_str(),
        perGameText(v.blk, estimated, kEstimatedBlocks).c_str(), intText(v.pf).c_str());
    return true;
}

CActualStatsModel::CActualStatsModel(const std::string& dataFolder, const std::string& leagueName)
    : folder(dataFolder),
      league(leagueName),
      rosterPath(CLeagueFiles(dataFolder, leagueName).roster()),
      estimated(readEstimatedStats(dataFolder, leagueName)) {
    CLeagueDef def;
    if (readLeagueFile(dataFolder, leagueName, def))
        for (const CLeagueTeamEntry& team : def.teams)
            if (!team.name.empty()) teamList.push_back(team.name);
    // With an empty team list the range check turns this call away, and selected stays -1.
    selectTeam(0);
}

void CActualStatsModel::selectTeam(int index) {
    // rebuild indexes teamList with selected unchecked, so no index outside the list may get past
    // this line.
    if (index < 0 || index >= static_cast<int>(teamList.size())) return;
    selected = index;
    rebuild();
}

// A league team without a block in the roster file shows no lines.
void CActualStatsModel::rebuild() {
    const CTeamRoster roster = readTeamByName(rosterPath, teamList[selected], false);
    shooting.clear();
    other.clear();
    shownValues.clear();
    CStatLinePair lines;
    CStatValues values;
    shownEstimates = 0;
    for (int s = 1; s <= kTeamSlots; ++s) {
        const unsigned playerMarks = estimatedStatsOf(estimated, roster[s].name);
        if (!actualStatLines(roster[s], lines, playerMarks)) continue;
        // Marks are gathered only from players who got lines, so estimatedNote explains just the
        // dashes this team can show.
        shownEstimates |= playerMarks;
        actualStatValues(roster[s], values);
        shooting.push_back(lines.shooting);
        other.push_back(lines.other);
        shownValues.push_back(values);
    }
    playerLines = shooting.size();
}

std::string CActualStatsModel::estimatedNote() const {
    if (!shownEstimates) return "";
    return "-: not recorded in the season's file (" + estimatedStatsText(shownEstimates) +
           "); the games play an estimate";
}

void CActualStatsModel::clickShootingHeader(int position) { sortPlayers(shooting, kShootingHeader, position); }

void CActualStatsModel::clickOtherHeader(int position) { sortPlayers(other, kOtherHeader, position); }

void CActualStatsModel::sortPlayers(const std::vector<std::string>& source, const char* header, int position) {
    // The order is worked out in full before either list moves, because source is itself one of
    // the two lists.
    const std::vector<std::size_t> order = orderByColumn(source, playerLines, header, headerColumnAt(header, position));
    applyOrder(shooting, order);
    applyOrder(other, order);
}

}  // namespace brellion
