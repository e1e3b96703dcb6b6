#pragma once

#include "data/LeagueFile.h"
#include "data/ScheduleFile.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The playoffs in the schedule file's playoff area: starting them, finding the
// next game, recording results and opening each round when the one before ends.
// Every call reads what it needs from the files again.
namespace brellion {

class CLeagueTransaction;

struct CPlayoffNextGame {
    int gameDay = 0;  // 7 x (round - 1) + (game - 1)
    int slot = 0;     // series slot 0..7
    int visitor = 0;
    int home = 0;
    int visitorWins = 0;  // series wins before this game
    int homeWins = 0;
};

struct CPlayoffState {
    std::array<std::string, kPlayoffRounds> seriesPattern;
    int currentRound = 1;
    int roundCount = 0;
    // The playoff games by game-day and series slot, in the grid's encodings.
    std::array<std::array<CScheduleSlot, kSeriesSlots>, kPlayoffGameDays> games{};
    bool anyPlayoffResult = false;
    std::optional<CPlayoffNextGame> next;
    // Every game that can be played now, one per series still open, by game-day
    // and slot; `next` is the first of them.
    std::vector<CPlayoffNextGame> playable;
    // Set once every series of the last round is decided.
    std::optional<int> champion;
    // This load found the current round complete and wrote the next one; its
    // games are found by the next load.
    bool openedNextRound = false;

    bool underWay() const { return currentRound >= 1 && currentRound <= roundCount; }

    // Puts the games into month "Post" of a grid for the schedule views.
    void putIntoGrid(CScheduleGrid& grid) const;
};

// What the playoff area says, without opening a round.
CPlayoffState playoffStateOf(const CPlayoffArea& area);

// The same rules on a league held in memory (simulations read the files once
// and write nothing); the file operations below are built on them.

// Round 1 seeded from the season grid's records; nothing when the league has no
// playoff format.
std::optional<CPlayoffArea> firstPlayoffRound(const CLeagueDef& league, const CScheduleGrid& grid);

// What the area says; when every series of the current round is decided and a
// further round exists, the next round is opened in the area (openedNextRound).
CPlayoffState advancePlayoffs(CPlayoffArea& area, const CLeagueDef& league, const CScheduleGrid& grid);

// One game's score into the area at the game's place, the wins passed being
// those before the game; the winner's goes up by one (the home team wins a tie
// of scores). False, changing nothing, when the place is outside the area.
bool recordPlayoffGame(CPlayoffArea& area, const CPlayoffNextGame& game, int visitorScore, int homeScore);

// Why the playoffs cannot start now (they have started, no game has been played,
// or the league has no playoff format), or nothing. The League Schedule dialog
// lets these cases pass in silence; other callers tell the user.
std::optional<std::string> startPlayoffsProblem(const std::string& folder, const std::string& leagueName);

// Seeds the teams from the season's records, builds the bracket and writes the
// playoff area with round 1's series. Does nothing and returns false when the
// league has no playoff format (or no league file).
bool startPlayoffs(const std::string& folder, const std::string& leagueName);
bool startPlayoffs(CLeagueTransaction& tx);

// Empty when the playoffs have not started. When every series of the current
// round is decided and a further round exists, the next round is written.
std::optional<CPlayoffState> loadPlayoffs(const std::string& folder, const std::string& leagueName);
std::optional<CPlayoffState> loadPlayoffs(CLeagueTransaction& tx);

// Writes one game record; the wins passed are those before the game, and the
// winner's goes up by one (the home team wins a tie of scores). False, writing
// nothing, when there is no playoff area or the place is outside the area.
bool recordPlayoffResult(const std::string& folder, const std::string& leagueName, int gameDay, int slot,
                         int visitor, int visitorScore, int visitorWins, int home, int homeScore, int homeWins);
bool recordPlayoffResult(CLeagueTransaction& tx, int gameDay, int slot, int visitor, int visitorScore,
                         int visitorWins, int home, int homeScore, int homeWins);

// The end of a playoff game: finds the game again as the next game of the
// playoffs and records its score there. Gives the game's place and the series
// wins before it, or nothing (writing nothing) when the next playoff game is not
// between these two teams.
std::optional<CPlayoffNextGame> writePlayoffResult(const std::string& folder, const std::string& leagueName,
                                                   int visitor, int home, int visitorScore, int homeScore);
std::optional<CPlayoffNextGame> writePlayoffResult(CLeagueTransaction& tx, int visitor, int home,
                                                   int visitorScore, int homeScore);

}  // namespace brellion
