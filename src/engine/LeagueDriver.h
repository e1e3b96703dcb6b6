#pragma once

#include "data/ScheduleFile.h"
#include "engine/GameScreen.h"

#include <optional>
#include <string>

namespace brellion {

class CGameContext;
class CGameUi;

// League play: chooses the next game of the schedule or the playoffs at a game
// start and records a finished game. The engine writes no league file itself. The document holds one when league
// play is available; without one, every play type starts like an exhibition.
class CLeagueDriver {
public:
    virtual ~CLeagueDriver() = default;

    // Called at every game start, before any team is loaded. For a league or
    // playoff game it sets in the document the two team names, the computer
    // switches, homeCourtAdvantage, injuriesOn, the play type, the auto-play
    // switches and the schedule in memory, stores the game's grid cell (or
    // playoff game-day and series slot) in `cell`, and returns true: the teams
    // are then loaded without the Select Teams dialog. It may open the League
    // Schedule dialog through `ui` at the turn to the playoffs. Returns false
    // when the game is to be chosen as an exhibition.
    virtual bool findLeagueGame(CGameContext& doc, CGameUi& ui, CGridPosition& cell) = 0;

    // The end of a league or playoff game, as one change of the league: the
    // result (into the season grid's `cell`, or into the playoff area with the
    // series advanced, which may update `cell`) and both teams' box lines added
    // to the statistics file, and the game into the archive (its score flow from
    // `screen`). Nothing is recorded when the result has no place; the reason
    // is returned then, naming the file at fault.
    virtual std::optional<std::string> recordGame(CGameContext& doc, CGridPosition& cell, int visitorScore,
                                                  int homeScore, const CGameScreen& screen) = 0;

    // The game it chose is left unrecorded: it did not start, Exit Game left
    // it, or a new game took its place.
    virtual void leaveGame() {}
};

}  // namespace brellion
