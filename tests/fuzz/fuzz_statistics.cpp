#include "data/StatisticsFile.h"
#include "FuzzSupport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace brellion;

// The record read from the image, written and read again, writes the same bytes.
void checkRecord(std::string_view image, std::size_t offset) {
    if (fuzz::unchangedFromBase(image, offset, kStatRecordSize)) return;
    const std::string_view bytes = image.substr(std::min(offset, image.size()), kStatRecordSize);
    if (!fuzz::firstSeen(bytes, static_cast<int>(bytes.size()))) return;
    std::string written;
    writeStatRecord(written, 0, readStatRecord(image, offset));
    std::string again;
    writeStatRecord(again, 0, readStatRecord(written, 0));
    fuzz::requireSame(written, again, "the statistics record's round trip");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brellion::fuzz::useSparseImages(".sta");
    return 0;
}

// A whole statistics file (or a sparse one, see useSparseImages): each record of both halves, as decodeAllStatistics
// reads them, written reads back as the same record. Records seen before, or
// unchanged from the base of a sparse input, are not checked again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view image = fuzz::imageOf({reinterpret_cast<const char*>(data), size});
    for (auto half : {EStatHalf::Season, EStatHalf::Playoff})
        for (int team = 0; team < 32; ++team)
            for (int record = 1; record <= kStatTeamRecords; ++record)
                checkRecord(image, statRecordOffset(half, team, record));
    return 0;
}
