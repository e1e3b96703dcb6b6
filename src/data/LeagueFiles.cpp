/*
 * Builds the paths of a league's files by plain joining of folder, name and extension, and splits
 * such a path back into folder and name.
 */
#include "data/LeagueFiles.h"

#include <utility>

namespace brellion {

CLeagueFiles::CLeagueFiles(std::string dataFolder, std::string leagueName)
    : folder(std::move(dataFolder)), name(std::move(leagueName)) {}

std::string CLeagueFiles::withExtension(std::string_view extension) const {
    std::string path = folder;
    path += name;
    path += extension;
    return path;
}

CLeagueFiles CLeagueFiles::ofFile(const std::string& path) {
    const std::size_t nameStart = path.find_last_of('/') + 1;  // 0 without a separator
    const std::size_t extension = path.find_last_of('.');
    // A dot before the name belongs to a folder: in "data/v1.2/demo" the last dot is at 7 and the
    // name starts at 10, so the name is all of "demo".
    const std::size_t nameEnd = extension == std::string::npos || extension < nameStart ? path.size() : extension;
    return CLeagueFiles(path.substr(0, nameStart), path.substr(nameStart, nameEnd - nameStart));
}

}  // namespace brellion
