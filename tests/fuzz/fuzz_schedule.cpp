#include "data/ScheduleFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The fuzz input is placed at the start of the file or at the playoff area, so both
// the grid and the playoff records see arbitrary bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    brellion::CScheduleGrid grid = brellion::decodeScheduleGrid(input);
    brellion::nextGame(grid);
    std::string withPlayoffs(brellion::kPlayoffAreaOffset, '\0');
    withPlayoffs += input;
    if (auto area = brellion::decodePlayoffArea(withPlayoffs)) {
        std::string image;
        brellion::encodePlayoffArea(image, *area);
    }
    std::string image;
    brellion::encodeScheduleGrid(image, grid);
    return 0;
}
