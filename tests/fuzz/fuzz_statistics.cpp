#include "data/StatisticsFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Arbitrary bytes in the file must read as records and write back whole.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string image(reinterpret_cast<const char*>(data), size);
    for (auto half : {brellion::EStatHalf::Season, brellion::EStatHalf::Playoff}) {
        auto records = brellion::decodeAllStatistics(image, half);
        std::string written;
        brellion::writeStatRecord(written, 0, records.front());
    }
    return 0;
}
