#pragma once

#include <string>

namespace brellion {

// The "Choose play type" dialog: three radio buttons and the current league.
class CPlayTypeModel {
public:
    // The schedule file is looked at only for the " playoffs" mark.
    CPlayTypeModel(int playType, const std::string& leagueName, const std::string& dataFolder);

    // 1 "Exhibition Game", 2 "League Game" (also shown for a playoff game),
    // 3 "Single Team League Game".
    int checked = 1;
    // "Current League": the name, followed by " playoffs" once they started.
    std::string leagueText;

    void check(int playType);
    // The play type that OK stores.
    int pressOk() const { return checked; }
};

}  // namespace brellion
