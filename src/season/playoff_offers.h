#pragma once

#include <array>
#include <string>
#include <vector>

// What the league setup offers for the playoffs of a league with given division
// sizes: the formats of the Playoffs list and the series of each round list.
namespace brellion {

// Division 1 to 4 sizes at 0..3.
using CDivisionSizes = std::array<int, 4>;

// The format texts in list order; none for three non-empty divisions.
std::vector<std::string> offeredPlayoffFormats(const CDivisionSizes& sizes);

// The texts of each round's list (rounds 1..4 at 0..3) for a chosen format:
// "1 of 1" to "4 of 7" for a round the playoff teams fill, else "None".
std::array<std::vector<std::string>, 4> offeredRoundSeries(const std::string& format, const CDivisionSizes& sizes);

}  // namespace brellion
