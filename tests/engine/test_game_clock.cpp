#include "engine/Game.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

// The score chart, the rotation's windows and garbage time all read the time
// played from here; overtimes are five minutes after the 48 of regulation.
TEST(GameClock, ElapsedSecondsCountQuartersThenOvertimes) {
    const struct {
        int period;
        int clock;
        int elapsed;
    } cases[] = {
        {1, 720, 0},    {1, 1, 719},     {2, 720, 720},   {3, 360, 1800},
        {4, 0, 2880},   {5, 300, 2880},  {5, 0, 3180},    {6, 150, 3330},
    };
    CGame game(1);
    for (const auto& c : cases) {
        game.period = c.period;
        game.clock = c.clock;
        EXPECT_EQ(game.elapsedSeconds(), c.elapsed) << "period " << c.period << ", clock " << c.clock;
    }
}

}  // namespace
}  // namespace brellion
