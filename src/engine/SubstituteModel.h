#pragma once

#include "engine/GameContext.h"
#include "data/Prompt.h"

#include <array>
#include <string>
#include <vector>

namespace brellion {

// The "Substitute Players" dialog on copies of the game's players, box lines,
// both floor lineups and the two computer-substitution switches. It has only
// OK, which refuses a lineup with a disqualified player.
class CSubstituteModel {
public:
    // Opens on `teamWithBall`.
    CSubstituteModel(const CGameContext& doc, ESide teamWithBall, const std::string& playText);

    ESide shownTeam = ESide::Visitor;
    std::string teamText;  // the shown team's name
    std::string playText;  // as the read-only field shows it
    bool computerSubsVisitor = false;
    bool computerSubsHome = false;
    CFloorLineup lineup{};
    int rosterSelected = 0;
    int lineupSelected = 0;  // 0..4 for PG..C

    // "Roster": position, name and his conditionMark().
    const std::vector<std::string>& rosterLines() const { return roster; }
    // "Lineup": "PG " .. " C ", the name and the same mark, so that a player
    // who fouled out or got hurt on the floor is seen there too.
    std::vector<std::string> lineupLines() const;

    void showTeam(ESide team);  // buttons "Visitor" and "Home"
    void selectRoster(int index);
    void selectLineup(int index);
    // Puts the roster line's player at the selected lineup position, unless he
    // has fouled out, is injured or is already in the lineup.
    void doubleClickRoster(int index);
    // True when the dialog closes; otherwise the message has been shown.
    bool pressOk(CPrompt& prompt) const;

private:
    std::array<std::string, kGameSlots + 1> names;
    std::array<std::string, kGameSlots + 1> positions;
    std::array<CBoxLine, kGameSlots + 1> box;
    CPerSide<std::string> teamNames;
    std::vector<std::string> roster;
    std::vector<int> rosterSlots;

    bool disqualified(int slot) const { return box[slot].pf >= kFouledOut || box[slot].gameInjury > 0; }
    void buildRoster();
};

// A player's mark in the lists of the Substitute dialog and on the game screen:
// " t" tired, otherwise " *" fouled out, otherwise " i" injured, else nothing.
std::string conditionMark(const CBoxLine& line);

// The play text as the dialog's field shows it: from left to right, every
// character that follows a "." or "!" becomes a blank, except the last one.
std::string substituteDialogText(const std::string& playText);

}  // namespace brellion
