#pragma once

#include "data/Archive.h"
#include "engine/Game.h"
#include "engine/GameScreen.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// A league game between the engine and the archive: what of a finished game the
// archive keeps, and the game told again from it. A game the computer played on
// both sides is told again by replaying it: the engine is deterministic, so the
// seed, the rosters at tip-off, their injuries, the league averages, the tuning
// and the options of the game give every draw again, and with it the box score,
// the score flow and the play-by-play (told in full, even when the game was
// played without text). That takes a few kilobytes a game, where the text of
// its play-by-play would take tens. A game a person played on one side keeps
// its box and line score, but cannot be told again.
namespace brellion {

class CGameContext;

// Each side's points in each period, from the score after every possession.
std::array<std::vector<int>, 2> periodPoints(const std::vector<CScorePoint>& scoreFlow, int periods,
                                             const CPerSide<int>& finalScore);

// The document's game just finished on `cell` with that score, before its lines
// go into the season totals; the screen gives its score flow.
CArchivedGame archivedGameOf(const CGameContext& doc, const CGridPosition& cell, const CPerSide<int>& score,
                             const CGameScreen& screen);

// One step of a game told again, as the game screen showed it.
struct CToldStep {
    int period = 0;
    int clock = 0;
    CPerSide<int> score{};
    std::string text;
};

// An archived game as its slots held it at the final buzzer.
struct CGameBox {
    std::array<CPlayer, kGameSlots + 1> players;  // the names only
    std::array<CBoxLine, kGameSlots + 1> box;
};

// The archived box lines in their game slots.
CGameBox archivedBox(const CArchivedGame& game);

struct CToldGame {
    CGameBox box;
    std::vector<CScorePoint> scoreFlow;
    std::vector<CToldStep> steps;
    // The replay gave the archived box score line for line.
    bool matchesArchive = false;
};

// The game replayed with its play-by-play; none when it cannot be told again
// (a person played a side, or its inputs are damaged).
std::optional<CToldGame> tellArchivedGame(const CArchivedGame& game);

}  // namespace brellion
