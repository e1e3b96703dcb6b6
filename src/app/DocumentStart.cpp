#include "app/DocumentStart.h"

#include "document/KovDoc.h"
#include "data/LeagueName.h"
#include "data/file_io.h"
#include "roster/DemoLeague.h"

namespace brellion {

namespace {

constexpr const char* kDemoLeague = "demo";

bool anyLeagueFileExists(const CKovDoc& document) {
    for (const char* extension : {".dta", ".lge", ".sch", ".sta"})
        if (fileExists(document.filePath(extension))) return true;
    return false;
}

}  // namespace

std::optional<std::string> startDocument(CKovDoc& document, const std::string& homeFolder) {
    document.onNewDocument(homeFolder);
    std::optional<std::string> problem = leagueNameProblem(document.leagueName);
    if (problem) document.setLeagueName(kDemoLeague);
    if (document.leagueName == kDemoLeague && !anyLeagueFileExists(document)) {
        ensureFolder(document.dataFolder);
        writeDemoLeague(document.dataFolder);
    }
    return problem;
}

}  // namespace brellion
