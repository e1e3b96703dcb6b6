#include "reports/ActualStatsModel.h"

#include "data/LeagueFile.h"
#include "data/RosterFile.h"
#include "data/stat_format.h"
#include "reports/column_sort.h"

namespace brellion {

bool actualStatLines(const CPlayer& player, CStatLinePair& lines) {
    if (player.name.empty()) return false;
    const int g = player.games;
    auto perGameOrZero = [g](int total) { return twoDecimalsOrZero(perGame(total, g)); };
    const std::string mpg = player.minutes == 0 ? "0" : oneDecimal(perGame(player.minutes, g));
    lines.shooting = formatText(
        "%-16s %3s %4s %4s %4s %5s %3s %3s %5s %4s %4s %5s %4s", player.name.c_str(), intText(g).c_str(),
        mpg.c_str(), intText(player.fgMade).c_str(), intText(player.fgAttempted).c_str(),
        percentText(player.fgMade, player.fgAttempted).c_str(), intText(player.threeMade).c_str(),
        intText(player.threeAttempted).c_str(), percentText(player.threeMade, player.threeAttempted).c_str(),
        intText(player.ftMade).c_str(), intText(player.ftAttempted).c_str(),
        percentText(player.ftMade, player.ftAttempted).c_str(),
        oneDecimalOrZero(perGame(player.ftMade + player.threeMade + 2 * player.fgMade, g)).c_str());
    lines.other = formatText("%-16s %6s %6s %6s %5s %5s %5s %4s", player.name.c_str(),
                             perGameOrZero(player.offRebounds).c_str(), perGameOrZero(player.rebounds).c_str(),
                             perGameOrZero(player.assists).c_str(), perGameOrZero(player.steals).c_str(),
                             perGameOrZero(player.turnovers).c_str(), perGameOrZero(player.blocks).c_str(),
                             intText(player.fouls).c_str());
    return true;
}

CActualStatsModel::CActualStatsModel(const std::string& dataFolder, const std::string& leagueName)
    : rosterPath(dataFolder + leagueName + ".dta") {
    CLeagueDef def;
    if (readLeagueFile(dataFolder, leagueName, def))
        for (const CLeagueTeamEntry& team : def.teams)
            if (!team.name.empty()) teamList.push_back(team.name);
    selectTeam(0);
}

void CActualStatsModel::selectTeam(int index) {
    if (index < 0 || index >= static_cast<int>(teamList.size())) return;
    selected = index;
    rebuild();
}

// A league team without a block in the roster file shows no lines.
void CActualStatsModel::rebuild() {
    const CTeamRoster roster = readTeamByName(rosterPath, teamList[selected], false);
    shooting.clear();
    other.clear();
    CStatLinePair lines;
    for (int s = 1; s <= kTeamSlots; ++s) {
        if (!actualStatLines(roster[s], lines)) continue;
        shooting.push_back(lines.shooting);
        other.push_back(lines.other);
    }
    playerLines = shooting.size();
}

void CActualStatsModel::clickShootingHeader(int position) { sortPlayers(shooting, kShootingHeader, position); }

void CActualStatsModel::clickOtherHeader(int position) { sortPlayers(other, kOtherHeader, position); }

void CActualStatsModel::sortPlayers(const std::vector<std::string>& source, const char* header, int position) {
    const std::vector<std::size_t> order = orderByColumn(source, playerLines, header, headerColumnAt(header, position));
    applyOrder(shooting, order);
    applyOrder(other, order);
}

}  // namespace brellion
