#pragma once

#include <cstddef>
#include <set>
#include <string>

// Real players' names as the league files keep them: plain ASCII, at most 16
// characters (the statistics file's name field) and unique in the league.
namespace brellion {

// UTF-8 text in plain ASCII: Latin letters lose their diacritics ("Jokić" gives
// "Jokic"), other characters that are not ASCII are dropped, runs of blanks
// become one and the ends are trimmed. Bytes that are not valid UTF-8 are dropped.
std::string asciiFold(const std::string& utf8);

// A readable name of at most `width` characters: the name itself when it fits,
// else without a suffix ("Jr.", "III"), else the first name's initial and the
// rest ("G. Antetokounmpo"), else that cut to the width.
std::string shortPlayerName(const std::string& asciiName, std::size_t width);

// Names handed out one by one, none twice: a name already taken gets " 2",
// " 3" and so on, its text cut to make room.
class CUniqueNames {
public:
    explicit CUniqueNames(std::size_t width) : width(width) {}
    std::string take(const std::string& utf8Name);

private:
    std::size_t width;
    std::set<std::string> taken;
};

}  // namespace brellion
