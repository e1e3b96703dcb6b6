#include "data/CalibrationFile.h"
#include "data/file_io.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any bytes as a league's calibration file: the option, or a clear error; the
// estimated statistics, or none; the team strengths, or the defaults.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        brellion::decodeCalibrationOption(text, "fuzz.cal");
    } catch (const brellion::CFileError&) {
    }
    brellion::decodeEstimatedStats(text);
    brellion::decodeTeamStrengths(text);
    return 0;
}
