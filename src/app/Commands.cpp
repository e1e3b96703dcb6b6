/*
 * Describes the program's commands as static data: one table with the full entry of each command,
 * and lists of command numbers for the menus and the two toolbars. A menu or toolbar takes its
 * numbers from its list and gets texts, shortcut, check state and help topic through findCommand,
 * so a text is changed in one place. The tables are local statics, built on the first call and
 * handed out by const reference. All callers therefore share one copy, and nobody frees or edits
 * it.
 */
#include "app/Commands.h"

#include "app/HelpTopics.h"

namespace brellion {

// The entries are filled by position in the field order of CCommandInfo: number, menu text,
// prompt, shortcut, checkable, help topic. Three neighbouring fields are plain strings, so
// swapping two of them still compiles and only shows up as wrong text on screen.
const std::vector<CCommandInfo>& commandTable() {
    // A key stands twice in an entry: after the tab in the menu text, where it is only shown, and
    // in the shortcut field. For kCmdPlayType these are "T&ype\tF2" and "F2"; a new key has to go
    // into both or the menu names the wrong one. The prompt also holds two texts, split at the
    // newline: for kCmdStandings "Display standings for current league" goes to the status bar and
    // "Standings" to the tool tip.
    static const std::vector<CCommandInfo> table = {
        {kCmdPlayType, "T&ype\tF2",
         "Choose exhibition game, full league season, or single team season \nChoose Game Type", "F2", false,
         kHelpChoosePlayType},
        {kCmdSimulate, "S&imulate\tF3", "Checked: Computer auto plays Unchecked: User plays\nAuto Play", "F3", true,
         kHelpGameScreen},
        {kCmdAutoSpeed, "A&uto Speed\tF12",
         "Adust speed of play by play descriptions during auto play\n Adjust play by play speed", "F12", false,
         kHelpPlaySpeed},
        {kCmdStatsAfterGame, "S&tats\tF4",
         "Checked: Automatically show stats after each game\nShow Stats After Game", "F4", true, kHelpGameStatistics},
        {kCmdExitGame, "Exit &Game", "Exits the game currently being played\nExit Current Game", "", false,
         kHelpGameScreen},
        {kCmdAppExit, "E&xit", "Quits Brellion\nExit", "", false, kHelpGameScreen},
        {kCmdSubstitute, "S&ubstitute\tF5", "Subsitute players for visiting and home teams\nSubstitute", "F5", false,
         kHelpSubstitute},
        {kCmdEditPlayers, "&Edit/Trade",
         "Edit, create, trade, sign and release players for the current league\nEdit Players", "", false,
         kHelpEditPlayers},
        {kCmdGameStats, "&Game\tF6", "Checked: current game stats displayed\nGame Stats", "F6", false,
         kHelpGameStatistics},
        {kCmdSimulatedStats, "S&imulated\tF7", "Checked: current season stats displayed\nSimulated Stats", "F7", false,
         kHelpSimulatedStats},
        {kCmdActualStats, "&Actual\tF8", "Checked: real life stats displayed\nActual Stats", "F8", false,
         kHelpActualStats},
        {kCmdFidelity, "&Fidelity...",
         "Compare the league's real statistics with its simulated ones, for the league and each player\nFidelity",
         "", false, kHelpFidelity},
        {kCmdReplayReport, "Real vs Re&play...",
         "Play the regular season many times from opening day and set each team's and player's real figures against "
         "the ranges of the runs\nReal vs Replay",
         "", false, kHelpReplayReport},
        {kCmdRecords, "&Records...", "Single-game highs and career leaders from the game archive\nRecords", "",
         false, kHelpRecords},
        {kCmdEditLeague, "E&dit/Draft",
         "Edit or create league data; teams, divisions, playoff format etc. Draft an entire new league.\nEdit League "
         "Data",
         "", false, kHelpLeagueSetup},
        {kCmdOpenLeague, "&Open/New\tF9", "Open current league name\nOpen League", "F9", false, kHelpGameScreen},
        {kCmdImportSeason, "&Import Season Statistics...",
         "Make a league of a real season's player totals (CSV)\nImport Season Statistics", "", false,
         kHelpImportSeason},
        {kCmdSchedule, "S&chedule", "Edit, create or reset season schedule for current league\nEdit League Schedule",
         "", false, kHelpLeagueSchedule},
        {kCmdPlayoffs, "&Playoffs", "Display results of playoff games\n Playoff Results", "", false,
         kHelpPlayoffResults},
        {kCmdPlayoffOdds, "Playoff Odd&s...",
         "Play the rest of the season and the playoffs many times and show each team's chances\nPlayoff Odds", "",
         false, kHelpPlayoffOdds},
        {kCmdStandings, "S&tandings\tF10", "Display standings for current league\nStandings", "F10", false,
         kHelpStandings},
        {kCmdLeaders, "Leade&rs\tF11", "Display leaders for current league\nLeaders", "F11", false, kHelpLeaders},
        {kCmdTeamResults, "T&eam Results", "Display schedule results for league teams\nTeam Results", "", false,
         kHelpTeamSchedule},
        {kCmdSimulateSeason, "Simulate to E&nd of Season",
         "Play the rest of the regular season, every team run by the computer\nSimulate to End of Season", "", false,
         kHelpSimulateSeason},
        {kCmdSimulateDays, "Simulate Da&ys...",
         "Play the games of the next days of the schedule, every team run by the computer\nSimulate Days", "",
         false, kHelpSimulateDays},
        {kCmdSimulatePlayoffs, "Simulate Playo&ffs",
         "Start the playoffs if needed and play them to the champion\nSimulate Playoffs", "", false,
         kHelpSimulatePlayoffs},
        {kCmdCalibrate, "Calibrate to League A&verages",
         "Checked: the engine plays the current league at the level of its own real averages\nCalibrate to League "
         "Averages",
         "", true, kHelpCalibrate},
        {kCmdAsPlayed, "Play Seasons as P&layed",
         "Checked: each player of the current league appears in at most his real games, at his real minutes per "
         "game\nPlay Seasons as Played",
         "", true, kHelpAsPlayed},
        {kCmdViewToolbar, "&Toolbar", "Show or hide the toolbar\nToggle ToolBar", "", true, kHelpGameScreen},
        {kCmdViewStatusBar, "&Status Bar", "Show or hide the status bar\nToggle StatusBar", "", true,
         kHelpGameScreen},
        {kCmdHelpFinder, "&Help Topics", "List Help topics\nHelp Topics", "", false, kHelpGameScreen},
        {kCmdAppAbout, "&About Brellion...", "Display program information, version number and copyright\nAbout", "",
         false, kHelpGameScreen},
        {kCmdContextHelp, "", "Display help for clicked buttons, menus and windows\nHelp", "Shift+F1", false,
         kHelpGameScreen},
    };
    return table;
}

// Looks a command up by scanning the table from the top, which is cheap at a few dozen entries.
// The pointer leads into the static table, so it stays valid after the call and must not be
// deleted.
const CCommandInfo* findCommand(int id) {
    for (const CCommandInfo& info : commandTable())
        if (info.id == id) return &info;
    // A number without an entry, such as 0, gives null, so a caller with a number from elsewhere
    // has to test the result.
    return nullptr;
}

// Menus and their items stand in list order. They hold numbers only, so a command needs its entry
// in commandTable before it can be listed here.
const std::vector<CMenuInfo>& menuTable() {
    // Each command of the table stands in exactly one menu, except kCmdContextHelp, which has an
    // empty menu text and is offered on the toolbar. Mnemonic letters are unique within a menu:
    // League already uses d, o, i, c, p, t, r, e, n, y, f, s, v and l, so a new item there needs a
    // letter that is still free.
    static const std::vector<CMenuInfo> menus = {
        {"Pl&ay", {kCmdPlayType, kCmdSimulate, kCmdAutoSpeed, kCmdStatsAfterGame, kCmdExitGame, kCmdAppExit}},
        {"&Players", {kCmdSubstitute, kCmdEditPlayers}},
        {"&Stats", {kCmdGameStats, kCmdSimulatedStats, kCmdActualStats, kCmdFidelity, kCmdReplayReport, kCmdRecords}},
        {"&League",
         {kCmdEditLeague, kCmdOpenLeague, kCmdImportSeason, kCmdSchedule, kCmdPlayoffs, kCmdStandings, kCmdLeaders,
          kCmdTeamResults, kCmdSimulateSeason, kCmdSimulateDays, kCmdSimulatePlayoffs, kCmdPlayoffOdds,
          kCmdCalibrate, kCmdAsPlayed}},
        {"&View", {kCmdViewToolbar, kCmdViewStatusBar}},
        {"&Help", {kCmdHelpFinder, kCmdAppAbout}},
    };
    return menus;
}

// The number of buttons is part of the return type, so adding one means changing 16 here, in the
// static below and in the header.
const std::array<int, 16>& toolbarCommands() {
    // A seventeenth number would not compile, but a missing one would: the array would end in a 0,
    // for which findCommand returns null.
    static const std::array<int, 16> buttons = {
        kCmdPlayType,  kCmdSimulate,       kCmdStatsAfterGame, kCmdExitGame,   kCmdSubstitute, kCmdEditPlayers,
        kCmdGameStats, kCmdSimulatedStats, kCmdActualStats,    kCmdEditLeague, kCmdOpenLeague, kCmdSchedule,
        kCmdStandings, kCmdLeaders,        kCmdTeamResults,    kCmdContextHelp};
    return buttons;
}

const std::array<int, 3>& simulateToolbarCommands() {
    // These three are also items of the League menu; both places refer to the same table entries,
    // so their texts cannot differ.
    static const std::array<int, 3> buttons = {kCmdSimulateSeason, kCmdSimulateDays, kCmdSimulatePlayoffs};
    return buttons;
}

// Unlike the prompts in the table this is a single text without a newline, so there is no tool tip
// half to split off.
const char* idlePrompt() { return "For Help, press F1"; }

}  // namespace brellion
