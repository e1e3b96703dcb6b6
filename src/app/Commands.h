#pragma once

#include <array>
#include <vector>

// The program's commands with their numbers, menu texts, prompts and shortcuts.
namespace brellion {

enum ECommand : int {
    kCmdEditPlayers = 32771,
    kCmdGameStats = 32779,
    kCmdSimulatedStats = 32780,
    kCmdActualStats = 32781,
    kCmdEditLeague = 32782,
    kCmdOpenLeague = 32783,
    kCmdSchedule = 32784,
    kCmdPlayType = 32786,
    kCmdSimulate = 32787,
    kCmdExitGame = 32788,
    kCmdStatsAfterGame = 32789,
    kCmdSubstitute = 32791,
    kCmdStandings = 32792,
    kCmdTeamResults = 32793,
    kCmdLeaders = 32794,
    kCmdAutoSpeed = 32807,
    kCmdPlayoffs = 32808,
    kCmdPlayoffOdds = 32809,
    kCmdImportSeason = 32830,
    kCmdSimulateSeason = 32850,
    kCmdSimulateDays = 32851,
    kCmdSimulatePlayoffs = 32852,
    kCmdCalibrate = 32853,
    kCmdAsPlayed = 32854,
    kCmdFidelity = 32860,
    kCmdRecords = 32861,
    kCmdReplayReport = 32862,
    kCmdAppAbout = 57664,
    kCmdAppExit = 57665,
    kCmdHelpFinder = 57667,
    kCmdContextHelp = 57669,
    kCmdViewToolbar = 59392,
    kCmdViewStatusBar = 59393,
};

struct CCommandInfo {
    int id = 0;
    const char* menuText = "";  // mnemonic and, after "\t", the shortcut shown
    const char* prompt = "";    // status-bar text, "\n", tool tip
    const char* shortcut = "";  // key sequence in portable text form; "" for none
    bool checkable = false;
    int helpTopic = 0;          // topic shown by context help on this command
};

struct CMenuInfo {
    const char* title;
    std::vector<int> commands;
};

const std::vector<CCommandInfo>& commandTable();
const CCommandInfo* findCommand(int id);
const std::vector<CMenuInfo>& menuTable();
const std::array<int, 16>& toolbarCommands();
// The second toolbar's buttons: the Simulate commands.
const std::array<int, 3>& simulateToolbarCommands();

// The two halves of a prompt.
const char* idlePrompt();

}  // namespace brellion
