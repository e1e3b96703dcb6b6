#pragma once

#include <array>
#include <optional>
#include <string>

namespace brellion {

// The files of a league, each named league + extension in the data folder.
constexpr std::array<const char*, 4> kLeagueFileExtensions = {".dta", ".lge", ".sch", ".sta"};

// League names become file names: a name that could reach another folder or
// hide in a control character is refused before any file is touched.
// Returns the message to show, or nothing when the name is fine.
std::optional<std::string> leagueNameProblem(const std::string& name);

}  // namespace brellion
