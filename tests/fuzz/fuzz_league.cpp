#include "data/LeagueFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any bytes must read as some league, and what was read must write back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view image(reinterpret_cast<const char*>(data), size);
    brellion::CLeagueDef def = brellion::decodeLeague(image);
    brellion::encodeLeague(def);
    def.teamNumber("Bulls");
    return 0;
}
