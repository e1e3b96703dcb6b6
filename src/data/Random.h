#pragma once

#include <array>
#include <cstdint>

namespace brellion {

constexpr std::uint32_t kRandomMultiplier = 214013u;
constexpr std::uint32_t kRandomIncrement = 2531011u;
constexpr int kMaxRandomSkip = 16;

// n steps of state = a * state + c composed into one: state = A * state + C.
struct CRandomJump {
    std::uint32_t multiplier = 1;
    std::uint32_t increment = 0;
};

constexpr std::array<CRandomJump, kMaxRandomSkip + 1> randomJumps() {
    std::array<CRandomJump, kMaxRandomSkip + 1> table{};
    for (int n = 1; n <= kMaxRandomSkip; ++n)
        table[n] = {table[n - 1].multiplier * kRandomMultiplier,
                    table[n - 1].increment * kRandomMultiplier + kRandomIncrement};
    return table;
}

// The classic C runtime generator (0..32767), one per game, so that a seed
// replays a game exactly: every draw is taken in the order the rules state.
class CRandom {
public:
    explicit CRandom(std::uint32_t seed) : state(seed) {}

    // Seeded from the clock, as a new game is by default.
    static std::uint32_t clockSeed();

    // The next raw value, 0..32767.
    int next() {
        state = state * kMultiplier + kIncrement;
        return static_cast<int>((state >> 16) & 0x7fff);
    }

    // Steps over n draws (0..kMaxRandomSkip) whose values would decide nothing, in one
    // step: the draw after them is the one it would have been.
    void skip(int n) { state = state * kJumps[n].multiplier + kJumps[n].increment; }

    // An integer 1..n: trunc(n * r / 32768) + 1.
    int rnd(int n) { return static_cast<int>(n * (next() / 32768.0)) + 1; }

    // A real in [0, x).
    double uni(double x) { return next() / 32768.0 * x; }

    std::uint32_t seed() const { return initialSeed; }

private:
    static constexpr std::uint32_t kMultiplier = kRandomMultiplier;
    static constexpr std::uint32_t kIncrement = kRandomIncrement;
    static constexpr std::array<CRandomJump, kMaxRandomSkip + 1> kJumps = randomJumps();

    std::uint32_t state;
    std::uint32_t initialSeed = state;
};

}  // namespace brellion
