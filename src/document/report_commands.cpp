/*
 * Settles the league for the report dialogs and gathers the settings they open with; an empty
 * result tells the caller to open none.
 */
#include "document/report_commands.h"

namespace brellion {

std::optional<CLeadersSettings> leadersCommand(CKovDoc& doc) {
    if (doc.leagueCommandsIgnored()) return std::nullopt;
    doc.settleLeague();
    return leadersSettings(doc);
}

CLeadersSettings leadersSettings(CKovDoc& doc) {
    // Must come before the averages are copied below, which would otherwise be those of an earlier
    // update.
    doc.updateRatingAverages();
    CLeadersSettings settings;
    settings.dataFolder = doc.dataFolder;
    settings.leagueName = doc.leagueName;
    settings.averages = doc.averages;
    settings.initialMode = ELeadersMode::Players;
    settings.initialSource = doc.playType == EPlayType::Playoff ? ELeadersSource::Playoff : ELeadersSource::Simulated;
    return settings;
}

std::optional<CStatsViewSettings> simulatedStatsCommand(CKovDoc& doc) {
    // Only auto-play stops the two statistics views, while leadersCommand goes by
    // leagueCommandsIgnored().
    if (doc.autoPlay) return std::nullopt;
    doc.settleLeague();
    return CStatsViewSettings{doc.dataFolder, doc.leagueName, statHalfForPlayType(doc.playType)};
}

std::optional<CStatsViewSettings> actualStatsCommand(CKovDoc& doc) {
    if (doc.autoPlay) return std::nullopt;
    doc.settleLeague();
    return CStatsViewSettings{doc.dataFolder, doc.leagueName, EStatHalf::Season};
}

}  // namespace brellion
