/*
 * Decides whether a Simulate command may run, from the document's flags and the league's files,
 * and gives the first reason against it.
 */
#include "document/simulate_command.h"

#include "data/file_io.h"
#include "season/playoffs.h"

namespace brellion {

std::optional<std::string> simulateProblem(const CKovDoc& doc, ESimulation simulation) {
    if (doc.autoPlay) return kAutoPlayReason;
    if (doc.gameInProgress) return kGameInProgressReason;
    if (!fileExists(doc.files().league())) return "The league " + doc.leagueName + " has no league file";
    const std::optional<CPlayoffArea> area = readPlayoffArea(doc.dataFolder, doc.leagueName);
    // Once a playoff area exists the schedule is not looked at: Days and Playoffs both go on while
    // the playoffs are under way.
    if (area) {
        const CPlayoffState state = playoffStateOf(*area);
        if (simulation == ESimulation::SeasonToEnd) return "The regular season is over: the playoffs have started";
        if (state.champion || !state.underWay()) return "The playoffs are over";
        return std::nullopt;
    }
    const bool seasonLeft = nextGame(readScheduleGrid(doc.dataFolder, doc.leagueName)).has_value();
    // Playoffs needs the schedule played out, while the other two need a game left in it.
    if (simulation == ESimulation::Playoffs) {
        if (seasonLeft) return "Play the regular season to its end first";
        return startPlayoffsProblem(doc.dataFolder, doc.leagueName);
    }
    if (!seasonLeft) return "No game of the regular season is left to play";
    return std::nullopt;
}

}  // namespace brellion
