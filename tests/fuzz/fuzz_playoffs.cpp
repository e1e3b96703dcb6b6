#include "data/LeagueFile.h"
#include "data/ScheduleFile.h"
#include "FuzzSupport.h"
#include "season/playoffs.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace brellion;

// More steps than the longest playoffs take: four rounds of seven games in
// eight series, and the opening of each round.
constexpr int kMostSteps = kPlayoffGameDays * kSeriesSlots + 8;

}  // namespace

// A whole schedule file of the demo league (a short one is also placed at the
// playoff area): the playoff state it gives, then the playoffs played on from
// it, each next game won by the home team, until no game is left.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const CLeagueDef league = decodeLeague(fuzz::demoFile(".lge"));
    const std::string input(reinterpret_cast<const char*>(data), size);
    CScheduleGrid grid = decodeScheduleGrid(input);
    std::optional<CPlayoffArea> area = decodePlayoffArea(input);
    if (!area) area = decodePlayoffArea(std::string(kPlayoffAreaOffset, '\0') + input);
    playoffStateOf(*area).putIntoGrid(grid);
    for (int step = 0; step < kMostSteps; ++step) {
        const CPlayoffState state = advancePlayoffs(*area, league, grid);
        if (state.next)
            recordPlayoffGame(*area, *state.next, 90, 100 + step % 3);
        else if (!state.openedNextRound)
            break;
    }
    return 0;
}
