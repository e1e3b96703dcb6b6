/*
 * Decodes any input as settings, once under a path with folders and once under a bare file name.
 */
#include "data/Settings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view image(reinterpret_cast<const char*>(data), size);
    brellion::decodeSettings(image, "/home/user/season.txt", false);
    brellion::decodeSettings(image, "season.txt", false);
    return 0;
}
