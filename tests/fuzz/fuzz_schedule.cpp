#include "data/ScheduleFile.h"
#include "FuzzSupport.h"
#include "ScheduleImages.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace brellion;

// The slots that differ from the last input's, written from what they read
// and read again: the same bytes. The others were checked with an input before.
void checkGrid(std::string_view image) {
    const auto [grid, changed] = fuzz::scheduleGridOf(image);
    nextGame(grid);
    grid.seasonInProgress();
    // Of the grid's whole size, once: the slots are written in place.
    static std::string written(kGridEnd, '\0');
    static std::string again(kGridEnd, '\0');
    static CScheduleGrid reread;
    for (const fuzz::CByteRange& range : changed) {
        encodeScheduleSlots(written, range.start, range.end, grid);
        decodeScheduleSlots(written, range.start, range.end, reread);
        encodeScheduleSlots(again, range.start, range.end, reread);
        const std::size_t length = range.end - range.start;
        fuzz::requireSame(std::string_view(written).substr(range.start, length),
                          std::string_view(again).substr(range.start, length), "the season grid's round trip");
    }
}

// The playoff area as written, written again from what it reads: the same bytes.
void checkPlayoffRoundTrip(std::string_view image) {
    const std::optional<CPlayoffArea> area = decodePlayoffArea(image);
    if (!area) return;
    static std::string written;
    static std::string again;
    written.clear();
    encodePlayoffArea(written, *area);
    again.clear();
    encodePlayoffArea(again, *decodePlayoffArea(written));
    fuzz::requireSame(written, again, "the playoff area's round trip");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brellion::fuzz::useScheduleImages();
    return 0;
}

// A whole schedule file (or a sparse one, see useSparseImages); a short one's
// first bytes are also placed at the playoff area, so that the playoff records
// see the bytes of any seed. A playoff area seen before in the run is not
// checked again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view image = fuzz::imageOf({reinterpret_cast<const char*>(data), size});
    checkGrid(image);
    if (image.size() > kPlayoffAreaOffset &&
        fuzz::firstSeen(image.substr(kPlayoffAreaOffset, kScheduleFileEnd - kPlayoffAreaOffset), 2))
        checkPlayoffRoundTrip(image.substr(0, kScheduleFileEnd));
    const std::string_view head = image.substr(0, kScheduleFileEnd - kPlayoffAreaOffset);
    if (image.size() <= kPlayoffAreaOffset && fuzz::firstSeen(head, 3)) {
        static std::string placed;
        placed.assign(kPlayoffAreaOffset, '\0');
        placed.append(head);
        checkPlayoffRoundTrip(placed);
    }
    return 0;
}
