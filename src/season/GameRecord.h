#pragma once

#include "data/ScheduleFile.h"
#include "engine/GameScreen.h"

#include <optional>
#include <string>

// The end of a league or playoff game, recorded as one change of the league.
namespace brellion {

class CGameContext;
class CLeagueTransaction;

// The game's result into the season grid's `cell` (the document's schedule
// too); false, writing nothing, when the cell is outside the grid.
bool placeSeasonResult(CLeagueTransaction& tx, CGameContext& doc, const CGridPosition& cell, int visitorScore,
                       int homeScore);

// The game's result into the playoff area with the series advanced; `cell`
// becomes its place. False, writing nothing, when the playoffs' next game is
// not between the document's two teams.
bool placePlayoffResult(CLeagueTransaction& tx, const CGameContext& doc, CGridPosition& cell, int visitorScore,
                        int homeScore);

// Both teams' box lines added to the statistics file's half of the play type.
void recordStatistics(CLeagueTransaction& tx, CGameContext& doc);

// Why the document's finished game has no place in the league's files, naming
// the file at fault.
std::string unplacedResultReason(const CGameContext& doc);

// The result, both teams' lines and the game's archive record in one
// transaction, or nothing at all when the result has no place: its reason is
// returned then.
std::optional<std::string> recordFinishedGame(CGameContext& doc, CGridPosition& cell, int visitorScore,
                                              int homeScore, const CGameScreen& screen);

}  // namespace brellion
