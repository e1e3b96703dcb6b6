#pragma once

#include "data/CalibrationFile.h"
#include "data/AsPlayedFile.h"
#include "data/LeagueAverages.h"
#include "data/LeagueFiles.h"
#include "data/PlayType.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
#include "engine/EngineTuning.h"
#include "engine/Game.h"
#include "engine/GameSetup.h"
#include "engine/Rotation.h"

#include <array>
#include <optional>
#include <string>

namespace brellion {

class CGameUi;
class CLeagueDriver;

// One row of 100 marks per game slot for the stratified make draw.
using CShotBuckets = std::array<std::array<unsigned char, 100>, kGameSlots + 1>;
// onFloor[side][position]: the game slot playing there, 0 for none.
using CFloorLineup = CPerSide<std::array<int, kPositions + 1>>;

// What games and league play need of the program's state: the current league,
// the selection of the next game, the mode switches, the league averages and
// the engine's game-wide tables. The document is one; headless runs make their own.
class CGameContext {
public:
    std::string dataFolder;
    std::string leagueName = "demo";

    std::string visitorName;
    std::string homeName;
    bool computerVisitor = false;
    bool computerHome = false;
    bool computerSubsVisitor = false;
    bool computerSubsHome = false;
    bool homeCourtAdvantage = true;
    EPlayType playType = EPlayType::Exhibition;
    std::string singleTeam;
    bool playoffsStarted = false;
    bool autoPlay = false;
    bool showStatsAfterGame = false;
    bool gameInProgress = false;
    bool autoPlayLeague = true;
    bool backgroundPainted = false;

    CLeagueAverages averages;
    CEngineTuning tuning;  // the classic constants unless the league is calibrated
    CTeamStrengths strengths;  // none unless the league is calibrated to its real results
    std::vector<CPlayerMove> playerMoves;  // of a league played as played, read with the tuning
    CStartsIndex playerStarts;             // the same league's real starts
    CScheduleGrid schedule;
    CGameStatistics simList;

    // The game engine's game-wide state.
    bool injuriesOn = false;  // the league's option, copied when a league game is set up
    bool tipDone = false;
    CFloorLineup onFloor{};
    CRotationTable rotation{};
    CPerSide<int> teamFouls{};  // in the current period
    CShotBuckets shotBuckets{};
    CGame game;
    CStartingFives startingFives{};  // the game's, drawn as it was dressed (none: its depth charts')
    CPlacedTeams placedTeams;
    CLeagueDriver* leagueDriver = nullptr;  // league play, when available (not owned)

    CLeagueFiles files() const { return {dataFolder, leagueName}; }

    // At every game start (when the roster file exists); also the engine's
    // tuning, derived again only when the league's files changed.
    void computeLeagueAverages();

    // What a dead writer left is settled; a view that only reads stops here
    // and reads a missing file as blank.
    void settleLeague() const;
    // The "ensure a file exists" rule for the league's files, for commands
    // that write them (under the league's writer lock).
    void ensureScheduleFile() const;
    void ensureRosterFile() const;
    void ensureStatisticsFile() const;

    // While the computer plays by itself, the league and player commands do nothing.
    bool leagueCommandsIgnored() const { return autoPlay; }

    // Select Teams: on OK the selection is taken and, with both names set, the
    // teams are loaded. Returns true when they were loaded.
    bool chooseTeams(CGameUi& ui);
    // Loads the two selected teams into `game` and plans their rotations.
    void loadGameTeams();
    // The last steps of loadGameTeams, once both teams are in their slots:
    // the players who dress, the depth-chart fallback and the rotations.
    void dressGameTeams() { dressGameTeams(injuriesCountForGame()); }
    // The same for a game whose caller decides whether injured players sit out,
    // and, to replay one, its starting fives as they were drawn.
    void dressGameTeams(bool injuriesCount, const std::optional<CStartingFives>& fives = std::nullopt);
    // Both teams' statistics records into simList, and their injuries into the game.
    void loadGameStatistics();
    // League and playoff games chosen by the league driver count injuries;
    // exhibitions dress injured players.
    bool injuriesCountForGame() const { return isLeaguePlay(playType) && leagueDriver != nullptr; }

private:
    std::string tunedFor;  // what the tuning was derived from: the files' names, sizes and times

    // A season game of a league played as it was: the real absences stand for
    // in-game injuries.
    void keepToRealGames();

    void refreshTuning();
};

}  // namespace brellion
