#include "data/RosterFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any bytes must read as some roster, in both halves, plain and tolerant.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view image(reinterpret_cast<const char*>(data), size);
    for (auto half : {brellion::ERosterHalf::A, brellion::ERosterHalf::B})
        for (bool tolerant : {false, true}) brellion::decodeRosterData(image, half, tolerant);
    brellion::decodeTotals(image);
    return 0;
}
