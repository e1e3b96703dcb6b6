#pragma once

#include "data/ScheduleFile.h"
#include "engine/Side.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace brellion {

class CGameContext;
class CGameController;

// The engine's one way to play a game: a setup (how the two teams get into
// it), a seed and an observer of its steps give its result. The window's Play
// button steps the same core one press at a time (CGameController); headless
// runs play whole games through CHeadlessGame.
struct CGameSetup {
    enum class ETeams {
        FromRosters,     // an exhibition of two teams read from the league's roster file by name
        NextLeagueGame,  // the league driver picks the next game and records its end
        Placed,          // the caller puts teams already placed in memory into the game
    };

    ETeams teams = ETeams::FromRosters;
    std::string visitor;
    std::string home;
    bool homeCourt = true;
    // Puts both teams into the document's game and dresses them (Placed only).
    std::function<void(CGameContext&)> place;
    // Off for games nobody reads: the commentary still takes its draws, so the
    // results are those of the game told in full, but no text is made.
    bool commentary = true;

    // Both teams run by the computer; nothing is written to the league's files.
    static CGameSetup fromRosters(std::string visitor, std::string home, bool homeCourt);
    static CGameSetup nextLeagueGame();
    static CGameSetup placed(std::function<void(CGameContext&)> place);
};

// A game as it ended; a game that did not start has only its refusal.
struct CGameResult {
    std::optional<std::string> refusal;  // why the game did not start
    CPerSide<int> score{};
    int periods = 0;                     // 4, or 4 and the overtimes
    bool tieDecided = false;             // the overtime cap ended it with a deciding free throw
    bool recorded = false;               // a league game whose end went to the league's files
    CGridPosition scheduleCell;          // the league game's cell (playoffs: game-day and series slot)

    bool started() const { return !refusal; }
    bool overtime() const { return periods > 4; }
};

// Called after the step that sets the game up and after every step of it.
using CGameObserver = std::function<void(const CGameController&)>;

// The seed of game `index` of a run seeded from `base`.
std::uint32_t gameSeed(std::uint32_t base, std::uint32_t index);

}  // namespace brellion
