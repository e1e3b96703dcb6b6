#include "data/LeagueFile.h"
#include "data/ScheduleFile.h"
#include "FuzzSupport.h"
#include "ScheduleImages.h"
#include "season/TeamStanding.h"
#include "season/playoffs.h"
#include "season/standings.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brellion::fuzz::useScheduleImages();
    return 0;
}

// A whole schedule file of the demo league (or a sparse one, see
// useSparseImages): its standings in every group with
// their lines, every team's record against each opponent, and the playoffs'
// first round seeded from them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brellion;
    static const CLeagueDef league = decodeLeague(fuzz::demoFile(".lge"));
    const CScheduleGrid& grid = fuzz::scheduleGridOf(fuzz::imageOf({reinterpret_cast<const char*>(data), size})).grid;
    CStandingTable table = computeTeamStandings(league, grid);
    for (const std::string& text : standingGroupTexts(league))
        for (const CStandingRow& row : standingRows(table, standingGroupOf(text)))
            standingLine(table[row.place], row.gamesBehind);
    for (const CTeamStanding& team : table)
        for (const COpponentRecord& opponent : opponentRecords(table, team)) opponentLine(opponent);
    firstPlayoffRound(league, grid);
    return 0;
}
