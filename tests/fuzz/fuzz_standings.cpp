#include "data/LeagueFile.h"
#include "data/ScheduleFile.h"
#include "FuzzSupport.h"
#include "season/TeamStanding.h"
#include "season/playoffs.h"
#include "season/standings.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A whole schedule file of the demo league: its standings in every group with
// their lines, every team's record against each opponent, and the playoffs'
// first round seeded from them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brellion;
    static const CLeagueDef league = decodeLeague(fuzz::demoFile(".lge"));
    const std::string input(reinterpret_cast<const char*>(data), size);
    const CScheduleGrid grid = decodeScheduleGrid(input);
    CStandingTable table = computeTeamStandings(league, grid);
    for (const std::string& text : standingGroupTexts(league))
        for (const CStandingRow& row : standingRows(table, standingGroupOf(text)))
            standingLine(table[row.place], row.gamesBehind);
    for (const CTeamStanding& team : table)
        for (const COpponentRecord& opponent : opponentRecords(table, team)) opponentLine(opponent);
    firstPlayoffRound(league, grid);
    return 0;
}
