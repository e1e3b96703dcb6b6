/*
 * Builds the league files that report tests read. Names and roster players collect in memory,
 * statistics records go straight into a string laid out like the statistics file, and write() puts
 * all three on disk. Changes made after write() reach a reader only through another write().
 */
#include "ReportLeague.h"

#include "data/file_io.h"

namespace brellion::test {

namespace {

// Team and record count from 1, and the first half starts at 1, not 0. The halves lie 144000
// apart, room for 50 team blocks of 2880: team 2's first season record is at 2881.
std::size_t recordOffset(EStatHalf half, int team, int record) {
    const std::size_t halfStart = half == EStatHalf::Season ? 1 : 144001;
    return halfStart + 2880 * (team - 1) + kStatRecordSize * (record - 1);
}

}  // namespace

CReportLeague::CReportLeague(const std::vector<std::string>& teamNames)
    : statistics(kStatisticsFileSize, '\0') {
    league.teamCount = static_cast<int>(teamNames.size());
    // The league's team array counts from 0 but the roster's names from 1, hence the shifted
    // index.
    for (std::size_t i = 0; i < teamNames.size(); ++i) {
        league.teams[i].name = teamNames[i];
        roster.teamNames[i + 1] = teamNames[i];
    }
}

void CReportLeague::setRecord(EStatHalf half, int team, int record, const CSimPlayer& value) {
    writeStatRecord(statistics, recordOffset(half, team, record), value);
}

void CReportLeague::write() const {
    writeLeagueFile(folder(), kName, league);
    // Deleting the old roster file first makes every write start afresh, so nothing from an
    // earlier write stays behind.
    removeFile(path(".dta"));
    ensureRosterFile(path(".dta"));
    writeHalf(path(".dta"), ERosterHalf::A, roster);
    replaceFile(path(".sta"), statistics);
}

CPlayer rosterPlayer(const std::string& name, const std::string& position, int games, int minutes) {
    CPlayer player;
    player.name = name;
    player.position = position;
    player.games = games;
    player.minutes = minutes;
    return player;
}

CSimPlayer statRecord(const std::string& name, int games, int minutes) {
    CSimPlayer record;
    record.statName = name;
    record.name = name;
    record.games = games;
    record.minutes = minutes;
    return record;
}

}  // namespace brellion::test
