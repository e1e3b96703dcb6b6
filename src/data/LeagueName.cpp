/*
 * Tests a league name against one rule after another and returns the message for the first one it
 * breaks.
 */
#include "data/LeagueName.h"

namespace brellion {

std::optional<std::string> leagueNameProblem(const std::string& name) {
    if (name.empty() || name.find_first_not_of(' ') == std::string::npos)
        return "The league name is empty.";
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return "The league name \"" + name + "\" may not contain a path separator.";
    if (name.find("..") != std::string::npos)
        return "The league name \"" + name + "\" may not contain \"..\".";
    // Taken as unsigned so that bytes from 0x80 up, as in UTF-8 letters, do not count as below
    // 0x20.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return "The league name may not contain control characters.";
    return std::nullopt;
}

}  // namespace brellion
