#pragma once

#include "data/Prompt.h"
#include "document/KovDoc.h"

#include <string>

namespace brellion {

// "Import Season Statistics...": after the user chose a season file and a league
// name, shows what was found and any problems (OK/Cancel), asks before replacing
// a league of that name, writes the league into the data folder and makes it the
// current league. A bad name or file is reported and nothing is written.
// With a schedule file (and a playoffs file) the season's own games go on their
// dates and its results are kept beside the league.
// Returns true when the league was imported.
bool importSeasonCommand(CKovDoc& doc, const std::string& seasonPath, const std::string& leagueName, CPrompt& prompt,
                         const std::string& schedulePath = "", const std::string& playoffsPath = "");

// A league name offered for a season file: its name without folder and extension,
// cut to the 16 characters a league name may have.
std::string suggestedLeagueName(const std::string& seasonPath);

}  // namespace brellion
