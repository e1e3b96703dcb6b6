/*
 * Turns a chosen file name into a league name by stripping the league extension and then applying
 * the rules for names, which can also be checked alone. Both checks return the message for the
 * user, so an empty optional means success.
 */
#include "data/LeagueName.h"

#include "data/LeagueFiles.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace brellion {

std::optional<std::string> leagueNameProblem(const std::string& name) {
    if (name.empty() || name.find_first_not_of(' ') == std::string::npos)
        return "The league name is empty.";
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return "The league name \"" + name + "\" may not contain a path separator.";
    if (name.find("..") != std::string::npos)
        return "The league name \"" + name + "\" may not contain \"..\".";
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 letters, do not turn negative and count as
    // control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return "The league name may not contain control characters.";
    return std::nullopt;
}

namespace {

bool endsWithLeagueExtension(std::string_view fileName) {
    const std::string_view extension = kLeagueExtension;
    // The length test comes first: a shorter name would put the start of the comparison before its
    // beginning.
    return fileName.size() >= extension.size() &&
           std::equal(extension.begin(), extension.end(), fileName.end() - extension.size(),
                      [](char want, char got) { return want == std::tolower(static_cast<unsigned char>(got)); });
}

}  // namespace

std::optional<std::string> leagueOfFileName(const std::string& fileName, std::string& league) {
    std::string name = fileName;
    // "Spring.LGE" becomes "Spring", while ".lge" alone becomes empty and is refused below.
    if (endsWithLeagueExtension(name)) name.resize(name.size() - std::string_view(kLeagueExtension).size());
    else if (const auto dot = name.rfind('.'); dot != std::string::npos && dot + 1 < name.size())
        return "\"" + fileName + "\" is not a league file: its name ends in \"" + kLeagueExtension + "\".";
    if (auto problem = leagueNameProblem(name)) return problem;
    // Set only after every check, so a refusal leaves the caller's value as it was.
    league = name;
    return std::nullopt;
}

}  // namespace brellion
