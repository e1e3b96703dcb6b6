#include "reports/SimulatedStatsModel.h"

#include "data/LeagueFile.h"
#include "data/stat_format.h"
#include "reports/column_sort.h"

namespace brellion {

namespace {

constexpr int kTotalsRecord = 31;
constexpr int kOpponentsRecord = 32;

// One decimal, or "0.0" with nothing attempted; a perfect record shows "100".
std::string fieldGoalPercent(int made, int attempted) {
    if (attempted == 0) return oneDecimal(0.0);
    const double pct = static_cast<double>(made) / attempted * 100;
    return pct == 100.0 ? "100" : oneDecimal(pct);
}

std::array<std::string, 32> readLeagueTeamNames(const std::string& folder, const std::string& league) {
    std::array<std::string, 32> names;
    CLeagueDef def;
    if (readLeagueFile(folder, league, def))
        for (int t = 0; t < 32; ++t) names[t] = def.teams[t].name;
    return names;
}

}  // namespace

bool simulatedStatLines(const CSimPlayer& record, int r, CStatLinePair& lines) {
    const std::string name = r == kOpponentsRecord ? "opponents" : record.statName;
    const int g = record.games;
    if (name.empty() || record.minutes <= 0 || g <= 0) return false;
    const bool teamLine = r == kTotalsRecord || r == kOpponentsRecord;
    const int fgm = record.fgMade + record.threeMade;
    const int fga = record.fgAttempted + record.threeAttempted;
    const double perGameDivisor = g;
    lines.shooting = formatText(
        "%-16s %3s %4s %4s %4s %5s %3s %4s %5s %4s %4s %5s %5s", name.c_str(), intText(g).c_str(),
        teamLine ? "" : oneDecimal(record.minutes / perGameDivisor).c_str(), intText(fgm).c_str(),
        intText(fga).c_str(), fieldGoalPercent(fgm, fga).c_str(), intText(record.threeMade).c_str(),
        intText(record.threeAttempted).c_str(), percentText(record.threeMade, record.threeAttempted).c_str(),
        intText(record.ftMade).c_str(), intText(record.ftAttempted).c_str(),
        percentText(record.ftMade, record.ftAttempted).c_str(),
        oneDecimalOrZero((2 * fgm + record.threeMade + record.ftMade) / perGameDivisor).c_str());
    lines.other = formatText(
        "%-16s %6s %6s %6s %6s %6s %6s %4s %4s", name.c_str(),
        twoDecimalsOrZero(record.offRebounds / perGameDivisor).c_str(),
        twoDecimalsOrZero(record.offRebounds / perGameDivisor + record.rebounds / perGameDivisor).c_str(),
        twoDecimalsOrZero(record.assists / perGameDivisor).c_str(),
        twoDecimalsOrZero(record.steals / perGameDivisor).c_str(),
        twoDecimalsOrZero(record.turnovers / perGameDivisor).c_str(),
        twoDecimalsOrZero(record.blocks / perGameDivisor).c_str(), intText(record.fouls).c_str(),
        intText(record.statInjury).c_str());
    return true;
}

CSimulatedStatsModel::CSimulatedStatsModel(const std::string& dataFolder, const std::string& leagueName,
                                           EStatHalf half)
    : statisticsPath(statisticsFilePath(dataFolder, leagueName)),
      leagueTeamNames(readLeagueTeamNames(dataFolder, leagueName)),
      shownHalf(half) {
    for (const std::string& name : leagueTeamNames)
        if (!name.empty()) teamList.push_back(name);
    selectTeam(0);
}

void CSimulatedStatsModel::selectTeam(int index) {
    if (index < 0 || index >= static_cast<int>(teamList.size())) return;
    selected = index;
    rebuild();
}

void CSimulatedStatsModel::clickSeason() {
    shownHalf = EStatHalf::Season;
    rebuild();
}

void CSimulatedStatsModel::clickPlayoff() {
    shownHalf = EStatHalf::Playoff;
    rebuild();
}

void CSimulatedStatsModel::rebuild() {
    if (selected < 0) return;
    const int block = statisticsBlockIndex(leagueTeamNames, teamList[selected]);
    const CTeamStatistics records = readTeamStatistics(statisticsPath, block, shownHalf);
    shooting.clear();
    other.clear();
    playerLines = 0;
    CStatLinePair lines;
    for (int r = 1; r <= kStatTeamRecords; ++r) {
        if (!simulatedStatLines(records[r], r, lines)) continue;
        shooting.push_back(lines.shooting);
        other.push_back(lines.other);
        if (r <= kStatPlayerRecords) ++playerLines;
    }
}

void CSimulatedStatsModel::clickShootingHeader(int position) { sortPlayers(shooting, kShootingHeader, position); }

void CSimulatedStatsModel::clickOtherHeader(int position) { sortPlayers(other, kOtherHeader, position); }

void CSimulatedStatsModel::sortPlayers(const std::vector<std::string>& source, const char* header, int position) {
    const std::vector<std::size_t> order = orderByColumn(source, playerLines, header, headerColumnAt(header, position));
    applyOrder(shooting, order);
    applyOrder(other, order);
}

}  // namespace brellion
