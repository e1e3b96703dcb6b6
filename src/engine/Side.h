#pragma once

#include <array>
#include <cstddef>

namespace brellion {

// The two teams of a game. Their numbers, 1 and 2, are those the stored files
// and the per-side arrays (element 0 unused) use.
enum class ESide { Visitor = 1, Home = 2 };

constexpr std::array<ESide, 2> kBothSides{ESide::Visitor, ESide::Home};

constexpr ESide opponent(ESide side) { return side == ESide::Visitor ? ESide::Home : ESide::Visitor; }
constexpr int sideNumber(ESide side) { return static_cast<int>(side); }
// The side of a number that is 1 or 2; anything else is the visitors.
constexpr ESide sideOfNumber(int number) { return number == 2 ? ESide::Home : ESide::Visitor; }
// +1 for the home side, -1 for the visitors: the direction of the home-court edge.
constexpr int homeSign(ESide side) { return 2 * sideNumber(side) - 3; }

// Something kept for each side, indexed by the side (or by its number).
template <class T>
struct CPerSide : std::array<T, 3> {
    using std::array<T, 3>::operator[];
    constexpr T& operator[](ESide side) { return (*this)[static_cast<std::size_t>(side)]; }
    constexpr const T& operator[](ESide side) const { return (*this)[static_cast<std::size_t>(side)]; }
};

}  // namespace brellion
