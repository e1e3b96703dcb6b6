#include "data/ScheduleFile.h"
#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace brellion;

// The season grid read, and written again from what it reads: the same bytes.
void checkGrid(std::string_view image) {
    const CScheduleGrid grid = decodeScheduleGrid(image);
    nextGame(grid);
    grid.seasonInProgress();
    // Of the grid's whole size: grown field by field it would be copied over and over.
    std::string written(kGridEnd, '\0');
    encodeScheduleGrid(written, grid);
    std::string again(kGridEnd, '\0');
    encodeScheduleGrid(again, decodeScheduleGrid(written));
    fuzz::requireSame(written, again, "the season grid's round trip");
}

// The playoff area as written, written again from what it reads: the same bytes.
void checkPlayoffRoundTrip(const std::string& image) {
    const std::optional<CPlayoffArea> area = decodePlayoffArea(image);
    if (!area) return;
    std::string written;
    encodePlayoffArea(written, *area);
    std::string again;
    encodePlayoffArea(again, *decodePlayoffArea(written));
    fuzz::requireSame(written, again, "the playoff area's round trip");
}

}  // namespace

// The input is a whole schedule file; a short one is also placed at the playoff
// area, so that the playoff records see the bytes of any seed. The grid and
// the area read each from its own bytes alone: one seen before in the run is
// not checked again (the grid's 5,952 slots take most of a run's time).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (fuzz::firstSeen(std::string_view(input).substr(0, kGridEnd), 1)) checkGrid(input);
    if (input.size() > kPlayoffAreaOffset && fuzz::firstSeen(std::string_view(input).substr(kPlayoffAreaOffset), 2))
        checkPlayoffRoundTrip(input);
    if (input.size() <= kPlayoffAreaOffset && fuzz::firstSeen(input, 3))
        checkPlayoffRoundTrip(std::string(kPlayoffAreaOffset, '\0') + input);
    return 0;
}
