#pragma once

#include <optional>
#include <string>

namespace brellion {

// League names become file names: a name that could reach another folder or
// hide in a control character is refused before any file is touched.
// Returns the message to show, or nothing when the name is fine.
std::optional<std::string> leagueNameProblem(const std::string& name);

}  // namespace brellion
