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
    // window and in season runs): every move whose team has played its part of
    // the schedule is made, each one transaction of the league: his slot on the
    // team he leaves becomes inactive, his slot on the team he joins active,
    // and the move is marked done. His statistics stay on the team he left; the
    // team he joins keeps a record of its own for him. Returns the moves made;
    // none when the league is not played as played.
    std::vector<CPlayerMove> makeDueMoves(const std::string& dataFolder, const std::string& leagueName,
                                          const CLeagueDef& league, const CScheduleGrid& schedule);

private:
    // The league's as-played file as last read, decoded again only when it changes.
    std::string text;
    bool asPlayed = false;
    std::vector<CPlayerMove> moves;

    void readMoves(const std::string& dataFolder, const std::string& leagueName);
};

}  // namespace brellion
