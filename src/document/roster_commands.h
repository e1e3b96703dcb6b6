#pragma once

#include "data/Prompt.h"
#include "document/KovDoc.h"
#include "roster/EditPlayersModel.h"
#include "roster/TradeModel.h"

#include <optional>
#include <string>
#include <vector>

// The trade screen's commands by the names of teams and players, for those who
// show no screen: each first checks and returns the refusal, then acts on the
// player editor's copy and saves as its OK saves.
namespace brellion {

// Who runs the team while the command runs ("Play" or "Simulate"; not saved).
// Refuses a team the league does not have.
std::optional<std::string> setTeamControl(CTradeModel& trade, const std::string& team, const std::string& control,
                                          const std::string& league);

struct CPoolMove {
    std::string team;
    std::string player;
    bool signing = true;  // false: a release
};

// Sign or Release: selects the team and the player on the screen; the refusal,
// or nothing when the button carries the move out.
std::optional<std::string> poolMoveProblem(CTradeModel& trade, const CPoolMove& move, const std::string& league);
// After the check: presses the button, hands the screen back to the editor and
// saves; the reason the save was refused, or nothing.
std::optional<std::string> carryOutPoolMove(CKovDoc& doc, CEditPlayersModel& editor, CTradeModel& trade,
                                            const CPoolMove& move);

struct CTradeOffer {
    std::string teamA;
    std::string teamB;
    std::vector<std::string> give;  // by teamA
    std::vector<std::string> get;   // from teamB
};

// Selects both teams and offers the players; the refusal, or nothing when Attempt
// Trade may be pressed.
std::optional<std::string> tradeProblem(CTradeModel& trade, const CTradeOffer& offer, const std::string& league);

struct CTradeAttempt {
    bool carriedOut = false;
    std::optional<std::string> saveRefusal;
};

// After the check: Attempt Trade answered through `prompt`; a trade carried out
// is handed back to the editor and saved.
CTradeAttempt attemptTrade(CKovDoc& doc, CEditPlayersModel& editor, CTradeModel& trade, CPrompt& prompt);

}  // namespace brellion
