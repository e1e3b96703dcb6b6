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
        if (u > previous && u <= running) result = i + 1;
        previous = running;
    }
    return result ? result : fallback;
}

}  // namespace brellion
