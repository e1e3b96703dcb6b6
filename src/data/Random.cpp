/*
 * Makes a 32-bit seed from the wall clock by keeping the low bits of its microsecond count.
 */
#include "data/Random.h"

#include <chrono>

namespace brellion {

std::uint32_t CRandom::clockSeed() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace brellion
