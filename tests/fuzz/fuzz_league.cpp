#include "data/LeagueFile.h"
#include "FuzzSupport.h"
#include "season/standings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any bytes read as some league; what is written from it reads back as the same
// league, and the standings' group list takes any league.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brellion;
    const std::string_view image(reinterpret_cast<const char*>(data), size);
    const CLeagueDef def = decodeLeague(image);
    const std::string written = encodeLeague(def);
    fuzz::requireSame(written, encodeLeague(decodeLeague(written)), "the league file's round trip");
    def.teamNumber("Bulls");
    for (const std::string& text : standingGroupTexts(def)) standingGroupOf(text);
    return 0;
}
