#pragma once

#include "data/LeagueLock.h"
#include "data/Settings.h"
#include "engine/GameContext.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

// The document: the one object that holds the running program's state. Every
// command reads the league's files when it runs; nothing is loaded at start.
namespace brellion {

class CKovDoc : public CGameContext {
public:
    std::string homeFolder;  // where season.txt and the window's settings are kept
    std::string settingsPath;
    int playSpeed = 95;

    // Start-up: reads (or creates) season.txt in the home folder.
    void onNewDocument(const std::string& homeFolder);
    void saveSettings() const;

    void setLeagueName(const std::string& name) { leagueName = name; }
    const std::string& getLeagueName() const { return leagueName; }

    // The Leaders and Edit/Trade commands' update of four averages (when the roster file exists).
    void updateRatingAverages();

    // The current league's writer's hold for a command that may save, taken
    // before its dialog reads the files: what it saves is what it showed, and
    // no other program writes in between. Refused (CLeagueInUse) while another
    // program writes the league.
    CLeagueWriteLock holdLeague() const { return CLeagueWriteLock(dataFolder, leagueName); }

    // Enable and ignore rules of the commands.
    bool openNewEnabled() const { return !gameInProgress; }
    bool typeEnabled() const { return !gameInProgress; }
    bool selectTeamsEnabled() const { return !gameInProgress; }
    bool editTradeEnabled() const { return !gameInProgress; }
    bool autoSpeedEnabled() const { return !autoPlay; }
    bool statsAfterGameChecked() const { return showStatsAfterGame; }
    bool simulateChecked() const { return autoPlay; }
    bool playoffsEnabled() const;
    // The league's calibration option; a damaged option file shows unchecked.
    bool calibrationChecked() const;
    bool calibrationEnabled() const { return !gameInProgress; }
    // The league's as-played option; shown as the calibration option is.
    bool asPlayedChecked() const;

    // "S&tats": toggles, but always turns off during auto-play.
    void toggleStatsAfterGame();
    // "Calibrate to League Averages": toggles the league's option in its file
    // (a damaged file is reported, not replaced).
    void toggleCalibration();
    // "Play Seasons as Played": the same for the as-played option.
    void toggleAsPlayed();

    // "T&ype": the Choose play type dialog, then Select Team for a single team
    // league game. Returns true when the play type was chosen.
    bool choosePlayType(CGameUi& ui);
    // "Select Team": on OK the chosen team becomes singleTeam.
    bool chooseSingleTeam(CGameUi& ui);

    // Open/New with the path chosen in the file dialog; refuses a name that is not
    // a safe league name (returns the message) and changes nothing then.
    std::optional<std::string> openLeaguePath(const std::string& chosenPath);

    // Who follows the league's state (the window's command states): told after every
    // command that changed the league, a switch of the current league and the end of a
    // simulate run, on the thread that ran it. The id removes the listener again.
    int addChangeListener(std::function<void()> listener);
    void removeChangeListener(int id);
    void announceChange() const;

private:
    std::map<int, std::function<void()>> changeListeners;
    int nextListenerId = 0;
};

}  // namespace brellion
