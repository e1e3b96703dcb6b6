#pragma once

#include <cstdint>

namespace brellion {

// The classic C runtime generator (0..32767), one per game, so that a seed
// replays a game exactly: every draw is taken in the order the rules state.
class CRandom {
public:
    explicit CRandom(std::uint32_t seed) : state(seed) {}

    // Seeded from the clock, as a new game is by default.
    static std::uint32_t clockSeed();

    // The next raw value, 0..32767.
    int next() {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7fff);
    }

    // An integer 1..n: trunc(n * r / 32768) + 1.
    int rnd(int n) { return static_cast<int>(n * (next() / 32768.0)) + 1; }

    // A real in [0, x).
    double uni(double x) { return next() / 32768.0 * x; }

    std::uint32_t seed() const { return initialSeed; }

private:
    std::uint32_t state;
    std::uint32_t initialSeed = state;
};

}  // namespace brellion
