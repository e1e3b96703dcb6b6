/*
 * Lets the user rearrange both floor lineups on copies, so the game itself is untouched while the
 * dialog is open. The constructor copies the game's state and shows one team; showTeam rebuilds
 * the roster list, and a double click writes the picked slot into the lineup. pressOk has the
 * final check.
 */
#include "engine/SubstituteModel.h"

namespace brellion {

namespace {

const char* const kLineupPrefix[kPositions + 1] = {"", "PG ", "SG ", "SF ", "PF ", " C "};

}  // namespace

// The first match wins, so a tired player's mark hides a foul-out or injury. Disqualification is
// therefore tested on the box line, not on the mark.
std::string conditionMark(const CBoxLine& line) {
    if (line.energy < 0) return " t";
    if (line.pf >= kFouledOut) return " *";
    if (line.gameInjury > 0) return " i";
    return {};
}

std::string substituteDialogText(const std::string& playText) {
    std::string shown = playText;
    // Working in place matters: a blanked mark no longer blanks its follower, so "A..B C" becomes
    // "A. B C".
    for (std::size_t i = 1; i + 1 < shown.size(); ++i)
        if (shown[i - 1] == '.' || shown[i - 1] == '!') shown[i] = ' ';
    return shown;
}

CSubstituteModel::CSubstituteModel(const CGameContext& doc, ESide teamWithBall, const std::string& playText)
    : playText(substituteDialogText(playText)),
      computerSubsVisitor(doc.computerSubsVisitor),
      computerSubsHome(doc.computerSubsHome),
      lineup(doc.onFloor),
      box(doc.game.box),
      teamNames{std::string(), doc.visitorName, doc.homeName} {
    for (int slot = 1; slot <= kGameSlots; ++slot) {
        names[slot] = doc.game.players[slot].name;
        positions[slot] = doc.game.players[slot].position;
    }
    // Comes last because building the roster reads the copied names, positions and box lines.
    showTeam(teamWithBall);
}

void CSubstituteModel::showTeam(ESide team) {
    shownTeam = team;
    teamText = teamNames[team];
    rosterSelected = 0;
    lineupSelected = 0;
    buildRoster();
}

void CSubstituteModel::buildRoster() {
    roster.clear();
    rosterSlots.clear();
    const int first = firstSlotOf(shownTeam);
    for (int slot = first; slot < first + kDressed; ++slot) {
        if (names[slot].empty()) continue;
        roster.push_back(positions[slot] + " " + names[slot] + conditionMark(box[slot]));
        // Empty slots are skipped, so a list index is not a slot offset; this parallel list maps
        // it back.
        rosterSlots.push_back(slot);
    }
}

std::vector<std::string> CSubstituteModel::lineupLines() const {
    std::vector<std::string> lines;
    for (int position = 1; position <= kPositions; ++position) {
        const int slot = lineup[shownTeam][position];
        lines.push_back(kLineupPrefix[position] + names[slot] + conditionMark(box[slot]));
    }
    return lines;
}

void CSubstituteModel::selectRoster(int index) {
    if (index >= 0 && index < static_cast<int>(roster.size())) rosterSelected = index;
}

void CSubstituteModel::selectLineup(int index) {
    if (index >= 0 && index < kPositions) lineupSelected = index;
}

void CSubstituteModel::doubleClickRoster(int index) {
    if (index < 0 || index >= static_cast<int>(rosterSlots.size())) return;
    const int slot = rosterSlots[index];
    if (disqualified(slot)) return;
    for (int position = 1; position <= kPositions; ++position)
        if (lineup[shownTeam][position] == slot) return;
    // The selection counts from 0, lineup positions from 1. Whoever held the position leaves the
    // lineup.
    lineup[shownTeam][lineupSelected + 1] = slot;
}

bool CSubstituteModel::pressOk(CPrompt& prompt) const {
    // Checks both teams, not just the shown one: a player disqualified while on the floor is in
    // the copied lineup from the start.
    for (const ESide team : kBothSides)
        for (int position = 1; position <= kPositions; ++position)
            if (disqualified(lineup[team][position])) {
                prompt.message("Disqualified player in the lineup.");
                return false;
            }
    return true;
}

}  // namespace brellion
