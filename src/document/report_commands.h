#pragma once

#include "document/KovDoc.h"
#include "data/StatisticsFile.h"
#include "reports/LeadersModel.h"

#include <optional>
#include <string>

// The document's side of the report commands: what each does before its dialog
// opens, and what the dialog opens with. None of them opens while the computer
// plays automatically.
namespace brellion {

// "Leade&rs\tF11": settles the league and updates the four rating averages
// (when the roster file exists); it only reads, so a missing statistics or
// roster file reads as blank and is not made. The first source is the playoffs
// during a playoff game type, the simulated season otherwise.
std::optional<CLeadersSettings> leadersCommand(CKovDoc& doc);
// What the Leaders dialog opens with, the files left as they are (a missing
// one reads as empty): for those who only read.
CLeadersSettings leadersSettings(CKovDoc& doc);

// What a statistics view opens with.
struct CStatsViewSettings {
    std::string dataFolder;
    std::string leagueName;
    EStatHalf half = EStatHalf::Season;  // the Simulated Stats view only
};

// "S&imulated\tF7": settles the league, making no missing file; the playoff
// half during a playoff game type, the season half otherwise.
std::optional<CStatsViewSettings> simulatedStatsCommand(CKovDoc& doc);

// "&Actual\tF8": settles the league, making no missing file.
std::optional<CStatsViewSettings> actualStatsCommand(CKovDoc& doc);

}  // namespace brellion
