#pragma once

#include "data/ScheduleFile.h"
#include "engine/Side.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brellion {

// The score after a possession, at the game's elapsed seconds.
struct CScorePoint {
    int second = 0;
    int visitor = 0;
    int home = 0;
};

// What the game screen shows and remembers between Play steps, apart from the
// document: the score, who has the ball, the play text of the last step.
struct CGameScreen {
    ESide possession = ESide::Visitor;  // the team with the ball
    int ballHandler = 1;  // lineup position 1..5 of the player who finishes the possession
    CPerSide<int> score{};
    std::string playText = "Jump Ball";
    // Off for games nobody reads (simulations): the commentary still takes its
    // draws, so the results are those of a game told in full, but no text is made.
    bool commentary = true;
    // The names handed to the commentary: views of the game's own names (a
    // player's last name, a team's nickname), set before each event is told.
    std::string_view playerNameText;
    std::string_view teamNameText;
    bool gameOver = false;
    bool tieDecided = false;  // the overtime cap ended the game with a deciding free throw
    bool newGamePending = true;  // the next Play step starts a game
    bool garbageTime = false;
    int lastUpdate = 0;        // elapsed seconds at the last playing-time update
    CGridPosition scheduleCell;  // the league game being played (playoffs: game-day and series slot)
    bool leagueGame = false;   // the league driver chose this game: its end is recorded
    std::vector<CScorePoint> scoreFlow;  // the game's score from the tip on, for its flow chart
};

}  // namespace brellion
