#include "data/RosterFile.h"
#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A whole roster file: both halves read, plain and tolerant, and a half written
// from what was read reads back as the same half.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brellion;
    const std::string_view image(reinterpret_cast<const char*>(data), size);
    for (auto half : {ERosterHalf::A, ERosterHalf::B})
        for (bool tolerant : {false, true}) {
            const CRosterData read = decodeRosterData(image, half, tolerant);
            std::string written(kRosterFileSize, '\0');
            encodeHalf(written, half, read);
            std::string again(kRosterFileSize, '\0');
            encodeHalf(again, half, decodeRosterData(written, half, false));
            fuzz::requireSame(written, again, "the roster half's round trip");
        }
    decodeTotals(image);
    return 0;
}
