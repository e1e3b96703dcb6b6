#pragma once

#include "data/ScheduleFile.h"

#include <string>
#include <vector>

// The league at a glance, as the window shows it while no game is on: where the
// season stands, the top of each group, the last and the next day, the leaders
// and which of the next steps can be taken.
namespace brellion {

struct CLeagueHome {
    std::string leagueName;
    // "Regular season, game 12 of 1189", "Playoffs, round 2", "Champion: Bulls",
    // "No games scheduled" or "League not created".
    std::string phase;
    std::string nextDate;  // "Nov 12", "Playoffs, round 2 game 3"; empty without a next game
    // Per group: its name, then its first teams' standing lines.
    std::vector<std::vector<std::string>> standings;
    std::vector<std::string> lastDay;         // "Nov 11  Knicks 102 at Bulls 99"
    std::vector<CGridPosition> lastDayGames;  // the game of each line of lastDay, for its box score
    std::string archivePath;                  // where those games are kept
    std::vector<std::string> nextDay;         // "Nov 12  Knicks at Bulls"
    // Per category ("Points", "Rebounds", "Assists"): its name, then its first players.
    std::vector<std::vector<std::string>> leaders;
    bool nextGameExists = false;     // Play and the simulate buttons
    bool regularSeasonLeft = false;  // a day, a week, to the end
    bool playoffsCanStart = false;   // the regular season is over, the playoffs not started
    bool championDecided = false;
};

// What the window's home shows of the files of `leagueName`; a league without
// files gives its name and "League not created".
CLeagueHome readLeagueHome(const std::string& folder, const std::string& leagueName);

// The beginnings of the phase texts.
constexpr const char* kRegularSeasonGame = "Regular season, game ";
constexpr const char* kRegularSeasonOver = "Regular season over";
constexpr const char* kChampion = "Champion: ";

// The first lines of each group, and the first players of each category.
constexpr int kHomeStandingsShown = 3;
constexpr int kHomeLeadersShown = 3;

}  // namespace brellion
