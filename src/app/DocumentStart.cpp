/*
 * Loads the document first, then replaces an unusable league name, and installs demo files last,
 * so that they are looked for under the final name.
 */
#include "app/DocumentStart.h"

#include "document/KovDoc.h"
#include "data/LeagueName.h"
#include "roster/DemoLeague.h"

namespace brellion {

std::optional<std::string> startDocument(CKovDoc& document, const std::string& homeFolder) {
    document.onNewDocument(homeFolder);
    std::optional<std::string> problem = leagueNameProblem(document.leagueName);
    if (problem) document.setLeagueName(kDemoLeagueName);
    installDemoLeagueIfMissing(document.dataFolder, document.leagueName);
    return problem;
}

}  // namespace brellion
