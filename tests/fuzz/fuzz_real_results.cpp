#include "data/RealResultsFile.h"
#include "data/file_io.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any bytes as a league's real results: the games, or a clear error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        brellion::decodeRealResults(text, "fuzz.rea");
    } catch (const brellion::CFileError&) {
    }
    return 0;
}
