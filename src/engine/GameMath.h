#pragma once

#include <algorithm>
#include <cmath>

// Small numeric rules shared by the game engine.
namespace brellion {

// trunc(x) as an int. Rates of a record without minutes are not numbers; the
// draws then fall back as the rules say, so such a value reads as 0 here
// instead of an undefined conversion.
inline int truncToInt(double x) {
    if (!(x == x)) return 0;
    return static_cast<int>(std::clamp(x, -2.0e9, 2.0e9));
}

// The fatigue factor: 1 while energy is zero or above, 0.01 less for every 30
// seconds below zero.
inline double fatigueFactor(int energy) {
    return energy >= 0 ? 1.0 : std::min(1.0, (energy / 30.0 + 100) / 100);
}

// `whenTrue` when the condition holds, else `otherwise`, chosen by arithmetic
// instead of a branch. For a condition that a draw decides, which no processor
// predicts, a mispredicted branch costs more than the arithmetic.
inline int pickIf(bool condition, int whenTrue, int otherwise) {
    return otherwise + static_cast<int>(condition) * (whenTrue - otherwise);
}

// The same for reals; a value not chosen never reaches the result, so one that
// is not a number is harmless.
inline double pickIf(bool condition, double whenTrue, double otherwise) {
    const double values[2] = {otherwise, whenTrue};
    return values[condition];
}

// Weighted choice among n ranges laid end to end: the range (previous running
// total, own running total] that contains u wins, a later one replacing an
// earlier; `fallback` when none does. Ranges are 1-based in the result.
template <int N>
int pickRange(const double (&weights)[N], double u, int fallback) {
    int result = 0;
    double previous = 0.0;
    double running = 0.0;
    for (int i = 0; i < N; ++i) {
        running += weights[i];
        result = pickIf((u > previous) & (u <= running), i + 1, result);
        previous = running;
    }
    return result ? result : fallback;
}

}  // namespace brellion
