/*
 * Checks that skipping random draws is equivalent to making them, for several seeds and skip
 * lengths from 0 to kMaxRandomSkip.
 */
#include "data/Random.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

TEST(RandomSkip, SteppingOverDrawsLeavesTheGeneratorWhereDrawingThemWould) {
    for (std::uint32_t seed : {0u, 1u, 42u, 0xdeadbeefu, 0xffffffffu})
        for (int n = 0; n <= kMaxRandomSkip; ++n) {
            CRandom drawn(seed);
            CRandom skipped(seed);
            for (int i = 0; i < n; ++i) drawn.next();
            skipped.skip(n);
            // Comparing three draws makes a chance match of differing states unlikely.
            for (int i = 0; i < 3; ++i) EXPECT_EQ(skipped.next(), drawn.next()) << "seed " << seed << ", " << n << " skipped";
        }
}

}  // namespace
}  // namespace brellion
