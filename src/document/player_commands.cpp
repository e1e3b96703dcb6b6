/*
 * Prepares and opens the player editor, refreshing the averages before ensuring the files, so a
 * league without a roster file keeps its earlier averages.
 */
#include "document/player_commands.h"

namespace brellion {

std::optional<CEditPlayersModel> openPlayerEditor(CKovDoc& doc) {
    if (doc.leagueCommandsIgnored() || !doc.editTradeEnabled()) return std::nullopt;
    doc.updateRatingAverages();
    doc.ensureRosterFile();
    doc.ensureStatisticsFile();
    return CEditPlayersModel(doc.dataFolder, doc.leagueName, doc.averages);
}

}  // namespace brellion
