#pragma once

#include "data/Random.h"

#include <string>
#include <vector>

namespace brellion {

constexpr std::size_t kMaxPlayerNameLength = 16;

// `count` invented player names ("First Last"), at most 16 characters each, no
// two alike and no two sharing a last name. The same generator state gives the
// same names. Last names are made of syllables that no well-known name uses
// whole, so that the names stay fictional.
std::vector<std::string> makePlayerNames(std::size_t count, CRandom& random);

}  // namespace brellion
