#include "data/StatisticsFile.h"
#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A whole statistics file: each half reads as its 1024 records, and each record
// written from them reads back as the same record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brellion;
    const std::string image(reinterpret_cast<const char*>(data), size);
    for (auto half : {EStatHalf::Season, EStatHalf::Playoff})
        for (const CSimPlayer& record : decodeAllStatistics(image, half)) {
            std::string written;
            writeStatRecord(written, 0, record);
            std::string again;
            writeStatRecord(again, 0, readStatRecord(written, 0));
            fuzz::requireSame(written, again, "the statistics record's round trip");
        }
    return 0;
}
