#pragma once

#include <optional>
#include <string>

namespace brellion {

// League names become file names: a name that could reach another folder or
// hide in a control character is refused before any file is touched.
// Returns the message to show, or nothing when the name is fine.
std::optional<std::string> leagueNameProblem(const std::string& name);

// The league a chosen league file stands for, in `league`: the file name without
// its ".lge" (typed in any case). A file name with another extension is refused
// rather than taken whole, so that "Spring.txt" never makes files "Spring.txt.sch";
// so is a name that `leagueNameProblem` refuses. Returns the message to show, or
// nothing when `league` was set.
std::optional<std::string> leagueOfFileName(const std::string& fileName, std::string& league);

}  // namespace brellion
