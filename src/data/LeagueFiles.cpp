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

}  // namespace brellion
