#pragma once

#include "data/PlayType.h"

#include <string>

namespace brellion {

// The "Choose play type" dialog: three radio buttons and the current league.
class CPlayTypeModel {
public:
    // The schedule file is looked at only for the " playoffs" mark.
    CPlayTypeModel(EPlayType playType, const std::string& leagueName, const std::string& dataFolder);

    // "Exhibition Game", "League Game" (also shown for a playoff game),
    // "Single Team League Game".
    EPlayType checked = EPlayType::Exhibition;
    // "Current League": the name, followed by " playoffs" once they started.
    std::string leagueText;

    void check(EPlayType playType);
    // The play type that OK stores.
    EPlayType pressOk() const { return checked; }
};

}  // namespace brellion
