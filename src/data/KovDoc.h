#pragma once

#include "data/LeagueFile.h"
#include "data/ScheduleFile.h"
#include "data/Settings.h"
#include "data/StatisticsFile.h"
#include "engine/Game.h"
#include "engine/Rotation.h"

#include <array>
#include <optional>
#include <string>

// The document: the one object that holds the running program's state. Every
// command reads the league's files when it runs; nothing is loaded at start.
namespace brellion {

// The league averages per 48 team-minutes (lgProduction48: per 48 player-minutes).
struct CLeagueAverages {
    double lgFga48 = 0.0;
    double lgThreeFga48 = 0.0;
    double lgFta48 = 0.0;
    double lgOreb48 = 0.0;
    double lgStl48 = 0.0;
    double lgTo48 = 0.0;
    double lgBlk48 = 0.0;
    double lgPf48 = 0.0;
    double lgProduction48 = 0.0;
    double lgEvents48 = 0.0;
};

// All ten averages from the roster file's totals block (n = minutes / 5 team games).
CLeagueAverages leagueAveragesFromTotals(const std::string& rosterPath);

class CGameUi;
class CLeagueDriver;

// One row of 100 marks per game slot for the stratified make draw.
using CShotBuckets = std::array<std::array<unsigned char, 100>, kGameSlots + 1>;
// onFloor[team][position]: the game slot playing there, 0 for none.
using CFloorLineup = std::array<std::array<int, kPositions + 1>, 3>;

class CKovDoc {
public:
    std::string settingsPath;
    std::string dataFolder;
    std::string leagueName = "demo";
    int playSpeed = 95;

    std::string visitorName;
    std::string homeName;
    int computerVisitor = 0;
    int computerHome = 0;
    int computerSubsVisitor = 0;
    int computerSubsHome = 0;
    int homeCourtAdvantage = 1;
    int playType = 1;
    std::string singleTeam;
    int playoffsStarted = 0;
    int autoPlay = 0;
    int showStatsAfterGame = 0;
    int gameInProgress = 0;
    int autoPlayLeague = 1;
    int backgroundPainted = 0;

    CLeagueAverages averages;
    std::array<std::string, 33> teamNames;
    CScheduleGrid schedule;
    CGameStatistics simList;

    // The game engine's game-wide state.
    int injuriesOn = 0;  // the league's option, copied when a league game is set up
    int tipDone = 0;
    CFloorLineup onFloor{};
    CRotationTable rotation{};
    std::array<int, 3> teamFouls{};  // in the current period; 1 visitor, 2 home
    CShotBuckets shotBuckets{};
    CGame game;
    CLeagueDriver* leagueDriver = nullptr;  // league play, when available (not owned)

    // Start-up: reads (or creates) season.txt in the home folder.
    void onNewDocument(const std::string& homeFolder);
    void saveSettings() const;

    std::string filePath(const std::string& extension) const { return dataFolder + leagueName + extension; }
    void setLeagueName(const std::string& name) { leagueName = name; }
    const std::string& getLeagueName() const { return leagueName; }

    // At every game start (when the roster file exists).
    void computeLeagueAverages();
    // The Leaders and Edit/Trade commands' update of four averages (when the roster file exists).
    void updateRatingAverages();

    // The "ensure a file exists" rule for the league's files.
    void ensureScheduleFile() const;
    void ensureRosterFile() const;
    void ensureStatisticsFile() const;

    // Enable and ignore rules of the commands.
    bool leagueCommandsIgnored() const { return autoPlay == 1; }
    bool openNewEnabled() const { return gameInProgress == 0; }
    bool typeEnabled() const { return gameInProgress == 0; }
    bool selectTeamsEnabled() const { return gameInProgress == 0; }
    bool editTradeEnabled() const { return gameInProgress == 0; }
    bool autoSpeedEnabled() const { return autoPlay == 0; }
    bool statsAfterGameChecked() const { return showStatsAfterGame == 1; }
    bool simulateChecked() const { return autoPlay == 1; }
    bool playoffsEnabled() const;

    // "S&tats": toggles, but always turns off during auto-play.
    void toggleStatsAfterGame();

    // "T&ype": the Choose play type dialog, then Select Team for a single team
    // league game. Returns true when the play type was chosen.
    bool choosePlayType(CGameUi& ui);
    // "Select Team": on OK the chosen team becomes singleTeam.
    bool chooseSingleTeam(CGameUi& ui);
    // Select Teams: on OK the selection is taken and, with both names set, the
    // teams are loaded. Returns true when they were loaded.
    bool chooseTeams(CGameUi& ui);
    // Loads the two selected teams into `game` and plans their rotations.
    void loadGameTeams();
    // The last steps of loadGameTeams, once both teams are in their slots:
    // the players who dress, the depth-chart fallback and the rotations.
    void dressGameTeams();
    // Both teams' statistics records into simList and the game's season records.
    void loadGameStatistics();
    // League and playoff games chosen by the league driver count injuries;
    // exhibitions dress injured players.
    bool injuriesCountForGame() const { return playType != 1 && leagueDriver != nullptr; }

    // Open/New with the path chosen in the file dialog; refuses a name that is not
    // a safe league name (returns the message) and changes nothing then.
    std::optional<std::string> openLeaguePath(const std::string& chosenPath);
};

}  // namespace brellion
