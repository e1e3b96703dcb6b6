/*
 * Turns a team's statistics records into numbers and into two fixed-width lines each, and keeps
 * the lists the dialog shows. The constructor, a team selection and the two radios all lead to
 * rebuild, which reads the team's block of the statistics file again and refills the lists,
 * dropping any sorting. A header click reorders the two text lists together but leaves shownValues
 * in record order.
 */
#include "reports/SimulatedStatsModel.h"

#include "data/LeagueFile.h"
#include "data/stat_format.h"
#include "reports/column_sort.h"

namespace brellion {

namespace {


// One decimal, or "0.0" with nothing attempted; a perfect record shows "100".
std::string fieldGoalPercent(int made, int attempted) {
    // Avoids dividing by zero. Otherwise 7 of 15 gives 46.67 and shows "46.7", while 9 of 9 gives
    // exactly 100 and loses its decimal.
    if (attempted == 0) return oneDecimal(0.0);
    const double pct = static_cast<double>(made) / attempted * 100;
    return pct == 100.0 ? "100" : oneDecimal(pct);
}

CLeagueTeamNames readLeagueTeamNames(const std::string& folder, const std::string& league) {
    CLeagueDef def;
    readLeagueFile(folder, league, def);
    return def.teamNames();
}

}  // namespace

bool simulatedStatValues(const CSimPlayer& record, int r, CStatValues& values) {
    // The opponents' record gets a fixed name, so it cannot be turned away below for an empty one.
    const std::string name = r == kStatOpponentsRecord ? "opponents" : record.statName;
    const int g = record.games;
    // Also keeps the per-game divisions below from dividing by zero games.
    if (name.empty() || record.minutes <= 0 || g <= 0) return false;
    const double perGameDivisor = g;
    values = {};
    values.name = name;
    values.teamLine = r == kStatTotalsRecord || r == kStatOpponentsRecord;
    values.g = g;
    values.mpg = values.teamLine ? 0.0 : record.minutes / perGameDivisor;
    // fgMade leaves the threes out, so both field goal totals add them.
    values.fgm = record.fgMade + record.threeMade;
    values.fga = record.fgAttempted + record.threeAttempted;
    values.fgPct = percentOf(values.fgm, values.fga);
    values.threeMade = record.threeMade;
    values.threeAttempted = record.threeAttempted;
    values.threePct = percentOf(record.threeMade, record.threeAttempted);
    values.ftm = record.ftMade;
    values.fta = record.ftAttempted;
    values.ftPct = percentOf(record.ftMade, record.ftAttempted);
    // Each three is already counted as 2 within fgm, so adding threeMade once more makes it 3.
    // With 300 twos, 100 threes and 150 free throws this is 2 * 400 + 100 + 150 = 1050 points, or
    // 21.0 over 50 games.
    values.ppg = (2 * values.fgm + record.threeMade + record.ftMade) / perGameDivisor;
    values.oreb = record.offRebounds / perGameDivisor;
    values.reb = record.offRebounds / perGameDivisor + record.rebounds / perGameDivisor;
    values.ast = record.assists / perGameDivisor;
    values.stl = record.steals / perGameDivisor;
    values.to = record.turnovers / perGameDivisor;
    values.blk = record.blocks / perGameDivisor;
    // Fouls and injury stay totals, unlike the per-game figures above.
    values.pf = record.fouls;
    values.injury = record.statInjury;
    return true;
}

bool simulatedStatLines(const CSimPlayer& record, int r, CStatLinePair& lines) {
    CStatValues v;
    if (!simulatedStatValues(record, r, v)) return false;
    // A team line passes an empty text for the minutes, which still fills its four characters and
    // keeps the later columns in place. The temporary strings behind c_str() live until the whole
    // statement ends, so they outlast the call.
    lines.shooting = formatText(
        "%-16s %3s %4s %4s %4s %5s %3s %4s %5s %4s %4s %5s %5s", v.name.c_str(), intText(v.g).c_str(),
        v.teamLine ? "" : oneDecimal(v.mpg).c_str(), intText(v.fgm).c_str(), intText(v.fga).c_str(),
        fieldGoalPercent(v.fgm, v.fga).c_str(), intText(v.threeMade).c_str(), intText(v.threeAttempted).c_str(),
        percentText(v.threeMade, v.threeAttempted).c_str(), intText(v.ftm).c_str(), intText(v.fta).c_str(),
        percentText(v.ftm, v.fta).c_str(), oneDecimalOrZero(v.ppg).c_str());
    lines.other = formatText("%-16s %6s %6s %6s %6s %6s %6s %4s %4s", v.name.c_str(), twoDecimalsOrZero(v.oreb).c_str(),
                             twoDecimalsOrZero(v.reb).c_str(), twoDecimalsOrZero(v.ast).c_str(),
                             twoDecimalsOrZero(v.stl).c_str(), twoDecimalsOrZero(v.to).c_str(),
                             twoDecimalsOrZero(v.blk).c_str(), intText(v.pf).c_str(), intText(v.injury).c_str());
    return true;
}

CSimulatedStatsModel::CSimulatedStatsModel(const std::string& dataFolder, const std::string& leagueName,
                                           EStatHalf half)
    : folder(dataFolder),
      league(leagueName),
      statisticsPath(CLeagueFiles(dataFolder, leagueName).statistics()),
      leagueTeamNames(readLeagueTeamNames(dataFolder, leagueName)),
      shownHalf(half) {
    // leagueTeamNames keeps its empty entries because rebuild looks up the statistics block in it;
    // teamList drops them, so an index into one is not an index into the other.
    for (const std::string& name : leagueTeamNames)
        if (!name.empty()) teamList.push_back(name);
    // Must follow the filling of teamList. In a league without teams it returns at once, and
    // selected stays -1.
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
    // Without a team there is nothing to read, though a radio click has still changed shownHalf.
    if (selected < 0) return;
    const int block = statisticsBlockIndex(leagueTeamNames, teamList[selected]);
    const CTeamStatistics records = readTeamStatistics(statisticsPath, block, shownHalf);
    shooting.clear();
    other.clear();
    shownValues.clear();
    playerLines = 0;
    CStatLinePair lines;
    CStatValues values;
    // Records are used from index 1. Player records come before the team lines, so the first
    // playerLines entries are the players even when some records are skipped.
    for (int r = 1; r <= kStatTeamRecords; ++r) {
        if (!simulatedStatLines(records[r], r, lines)) continue;
        // The result needs no check: simulatedStatLines has just accepted the same record by the
        // same test.
        simulatedStatValues(records[r], r, values);
        shooting.push_back(lines.shooting);
        other.push_back(lines.other);
        shownValues.push_back(values);
        if (r <= kStatPlayerRecords) ++playerLines;
    }
}

void CSimulatedStatsModel::clickShootingHeader(int position) { sortPlayers(shooting, kShootingHeader, position); }

void CSimulatedStatsModel::clickOtherHeader(int position) { sortPlayers(other, kOtherHeader, position); }

void CSimulatedStatsModel::sortPlayers(const std::vector<std::string>& source, const char* header, int position) {
    // The source is itself one of the two lists, so the order is worked out once, before either
    // changes. Applying it to both keeps the two lines of a player at the same index.
    const std::vector<std::size_t> order = orderByColumn(source, playerLines, header, headerColumnAt(header, position));
    applyOrder(shooting, order);
    applyOrder(other, order);
}

}  // namespace brellion
