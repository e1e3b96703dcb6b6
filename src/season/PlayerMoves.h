#pragma once

#include "data/AsPlayedFile.h"
#include "data/LeagueFile.h"
#include "data/ScheduleFile.h"

#include <string>
#include <vector>

// A season played as it was moves its traded players from team to team
// between games (see data/AsPlayedFile.h for the moves the import planned).
namespace brellion {

class CPlayerMover {
public:
    // Called before each league game (by the league play driver, so in the
    // window and in season runs): the moves whose team has played its part of
    // the schedule and that the rosters do not show yet are made, in one
    // transaction of the league: his slot on the team he leaves becomes
    // inactive, his slot on the team he joins active. Only the roster changes,
    // so a season run keeps its game groups. His statistics stay on the team he
    // left; the team he joins keeps a record of its own for him. Returns the
    // moves made; none when the league is not played as played.
    std::vector<CPlayerMove> makeDueMoves(const std::string& dataFolder, const std::string& leagueName,
                                          const CLeagueDef& league, const CScheduleGrid& schedule);

private:
    // The league's as-played file as last read, decoded again only when it changes.
    std::string text;
    bool asPlayed = false;
    std::vector<CPlayerMove> moves;
    std::vector<bool> settled;  // due and shown by the rosters: not looked at again

    void readMoves(const std::string& dataFolder, const std::string& leagueName);
};

// The games each team (1..32) has played in the season's grid.
std::array<int, kMaxTeams + 1> teamGamesPlayed(const CScheduleGrid& schedule);

}  // namespace brellion
