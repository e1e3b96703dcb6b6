#include "ScheduleImages.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace brellion::fuzz {

namespace {

constexpr std::size_t kDayBytes = 10 * kDaySlots;

// Not sanitized: this is the harness, run over every byte of every input.
__attribute__((no_sanitize("address", "undefined"))) bool sameBytes(const char* a, const char* b,
                                                                    std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace

void useScheduleImages() { useSparseImages(".sch"); }

CScheduleImage scheduleGridOf(std::string_view image) {
    static CScheduleGrid grid;
    static std::vector<CByteRange> changed;
    // The grid's bytes of this input and of the last, zero past a file's end.
    static std::string current(kGridEnd, '\0');
    static std::string last;
    const std::size_t present = std::min(image.size(), kGridEnd);
    std::memcpy(current.data(), image.data(), present);
    std::memset(current.data() + present, 0, kGridEnd - present);
    changed.clear();
    for (std::size_t day = 0; day < kGridEnd; day += kDayBytes) {
        if (!last.empty() && sameBytes(current.data() + day, last.data() + day, kDayBytes)) continue;
        if (!changed.empty() && changed.back().end == day)
            changed.back().end += kDayBytes;
        else
            changed.push_back({day, day + kDayBytes});
    }
    for (const CByteRange& range : changed) decodeScheduleSlots(current, range.start, range.end, grid);
    last.swap(current);
    if (current.empty()) current.assign(kGridEnd, '\0');
    return {grid, changed};
}

}  // namespace brellion::fuzz
