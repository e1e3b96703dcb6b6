#pragma once

#include <vector>

// The built-in help: one topic per dialog (its context number) and one for the game screen.
namespace brellion {

enum EHelpTopic : int {
    kHelpGameScreen = 0,
    kHelpChoosePlayType = 1,
    kHelpGameStatistics = 2,
    kHelpSimulatedStats = 3,
    kHelpActualStats = 4,
    kHelpEditPlayers = 5,
    kHelpDraft = 6,
    kHelpLeaders = 7,
    kHelpLeagueSetup = 8,
    kHelpLeagueSchedule = 9,
    kHelpStandings = 10,
    kHelpSubstitute = 11,
    kHelpTeamSchedule = 12,
    kHelpSelectTeams = 13,
    kHelpTrade = 14,
    kHelpPlaySpeed = 15,
    kHelpPlayoffResults = 16,
    kHelpFidelity = 17,
    kHelpSimulateSeason = 18,
    kHelpSimulateDays = 19,
    kHelpSimulatePlayoffs = 20,
    kHelpImportSeason = 21,
    kHelpCalibrate = 22,
    kHelpPlayoffOdds = 23,
    kHelpExport = 24,
    kHelpLeagueHome = 25,
    kHelpAsPlayed = 26,
    kHelpBoxScore = 27,
    kHelpRecords = 28,
    kHelpReplayReport = 29,
    kHelpPlayerPage = 30,
};

struct CHelpTopic {
    int context;
    const char* title;
    const char* text;
};

const std::vector<CHelpTopic>& helpTopics();
// The topic of a context number; the game screen's topic for an unknown number.
const CHelpTopic& helpTopic(int context);

}  // namespace brellion
