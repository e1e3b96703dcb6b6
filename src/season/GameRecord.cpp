#include "season/GameRecord.h"

#include "data/LeagueFile.h"
#include "data/LeagueTransaction.h"
#include "data/StatisticsFile.h"
#include "engine/Game.h"
#include "engine/GameContext.h"
#include "season/GameArchive.h"
#include "season/playoffs.h"

namespace brellion {

// This game's result, in the schedule in memory and in the file.
bool placeSeasonResult(CLeagueTransaction& tx, CGameContext& doc, const CGridPosition& cell, int visitorScore,
                        int homeScore) {
    if (cell.month < 0 || cell.month >= kSeasonMonths || cell.day < 0 || cell.day >= kDays || cell.slot < 0 ||
        cell.slot >= kDaySlots)
        return false;
    const int result = visitorScore * 1000 + homeScore;
    doc.schedule.at(cell.month, cell.day, cell.slot).result = result;
    writeScheduleResult(tx, cell, result);
    return true;
}

// The game just played is found again as the playoffs' next game, which gives
// its place and the series wins before it; it has none when the next game is
// no longer between these two teams.
bool placePlayoffResult(CLeagueTransaction& tx, const CGameContext& doc, CGridPosition& cell, int visitorScore,
                         int homeScore) {
    CLeagueDef league;
    if (!readLeagueFile(doc.dataFolder, doc.leagueName, league)) return false;
    const int visitor = league.teamNumber(doc.visitorName);
    const int home = league.teamNumber(doc.homeName);
    const std::optional<CPlayoffNextGame> game = writePlayoffResult(tx, visitor, home, visitorScore, homeScore);
    if (!game) return false;
    cell = CGridPosition{kPostMonth, game->gameDay, game->slot};
    return true;
}

// Both team lines gain 48 seconds before each side's lines are added, as the
// totals records have always been kept.
void recordStatistics(CLeagueTransaction& tx, CGameContext& doc) {
    const EStatHalf half = statHalfForPlayType(doc.playType);
    for (int side = 1; side <= 2; ++side) {
        doc.game.box[teamLineSlot(ESide::Visitor)].secondsPlayed += 48;
        doc.game.box[teamLineSlot(ESide::Home)].secondsPlayed += 48;
        addGameToStatistics(tx, doc.files().statistics(), side, doc.game.leagueTeamNames,
                            side == 1 ? doc.visitorName : doc.homeName, half, doc.simList, doc.game.box);
    }
}

// A playoff result is placed by the teams' names, which two teams of the
// league may share once its file is damaged.
std::string unplacedResultReason(const CGameContext& doc) {
    const std::string schedule = doc.files().schedule();
    if (doc.playType != EPlayType::Playoff)
        return "the season grid of the schedule file " + schedule + " has no such cell";
    CLeagueDef league;
    readLeagueFile(doc.dataFolder, doc.leagueName, league);
    for (const std::string* name : {&doc.visitorName, &doc.homeName}) {
        int teams = 0;
        for (int number = 1; number <= static_cast<int>(league.teams.size()); ++number)
            teams += league.teamName(number) == *name ? 1 : 0;
        if (teams > 1) return "the league file " + doc.files().league() + " names more than one team \"" + *name + "\"";
    }
    return "the playoff area of the schedule file " + schedule + " has no next game of " + doc.visitorName + " at " +
           doc.homeName;
}

std::optional<std::string> recordFinishedGame(CGameContext& doc, CGridPosition& cell, int visitorScore,
                                              int homeScore, const CGameScreen& screen) {
    CLeagueTransaction tx(doc.dataFolder, doc.leagueName);
    const bool placed = doc.playType == EPlayType::Playoff ? placePlayoffResult(tx, doc, cell, visitorScore, homeScore)
                                                           : placeSeasonResult(tx, doc, cell, visitorScore, homeScore);
    if (!placed) return unplacedResultReason(doc);
    tx.archive(archiveGameOperation(archivedGameOf(doc, cell, {0, visitorScore, homeScore}, screen)));
    recordStatistics(tx, doc);
    tx.commit();
    return std::nullopt;
}

}  // namespace brellion
