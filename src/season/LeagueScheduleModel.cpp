/*
 * Shows a league schedule one day at a time and lets it be edited before the season has results.
 * The constructor reads the files into a grid, and showDay turns the cells of the chosen day into
 * parallel lists of visitors, homes, scores and controls, plus a pool of teams without a game.
 * Clicks and buttons change these lists; storeShownDay carries them back into the grid when
 * another day is shown or OK is pressed. While inProgress is set the lists are for viewing, and
 * the editing methods return early.
 */
#include "season/LeagueScheduleModel.h"

#include "data/LeagueFile.h"
#include "data/sorted_list.h"
#include "season/playoffs.h"

#include <algorithm>
#include <utility>

namespace brellion {

namespace {

// Zero becomes an empty text, so a score of 0 and no score look the same in the lists.
std::string scoreText(int score) { return score == 0 ? std::string() : std::to_string(score); }

bool validIndex(int index, std::size_t size) { return index >= 0 && index < static_cast<int>(size); }

bool contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

CLeagueScheduleModel::CLeagueScheduleModel(std::string dataFolder, std::string leagueName)
    : folder(std::move(dataFolder)), league(std::move(leagueName)) {
    CLeagueDef def;
    readLeagueFile(folder, league, def);
    // Team numbers start at 1 and the file's entries at 0: team 1 is def.teams[0]. Numbers beyond
    // teamCount keep an empty name, which namesTeam takes as no team.
    for (int number = 1; number <= std::min(def.teamCount, kMaxTeams); ++number) {
        const CLeagueTeamEntry& entry = def.teams[number - 1];
        teamTable[number] = CScheduleTeam{entry.name, number, entry.control};
    }
    monthTexts.assign(kMonthNames.begin(), kMonthNames.end());
    for (int d = 1; d <= kDays; ++d) dayTexts.push_back(std::to_string(d));

    schedule = readScheduleGrid(folder, league);
    playoffsOn = brellion::playoffsStarted(folder, league);
    // Taken before loadPlayoffGames puts playoff games into the grid, so it reflects the schedule
    // file alone.
    inProgress = schedule.seasonInProgress();
    // These flags only tell the dialog which buttons to enable; the edit methods test inProgress
    // themselves.
    editButtonsEnabled = !(inProgress && !playoffsOn);
    startEnabled = inProgress;
    std::optional<CGridPosition> next;
    if (playoffsOn) loadPlayoffGames(next);
    else next = nextGame(schedule);
    // Both values are zero-based indexes: day 0 is the one shown as "1".
    month = next ? next->month : 0;
    day = next ? next->day : kDays - 1;
    showDay();
}

// Leaves next as it was when there is no playoff state or no game left in it, so the constructor
// falls back to its default day.
void CLeagueScheduleModel::loadPlayoffGames(std::optional<CGridPosition>& next) {
    startEnabled = false;
    const std::optional<CPlayoffState> state = loadPlayoffs(folder, league);
    if (!state) return;
    state->putIntoGrid(schedule);
    if (state->next) next = CGridPosition{kPostMonth, state->next->gameDay, state->next->slot};
}

bool CLeagueScheduleModel::teamSelected(int index) const {
    return validIndex(index, teamSelection.size()) && teamSelection[index];
}

bool CLeagueScheduleModel::namesTeam(int number) const {
    return number >= 1 && number <= kMaxTeams && !teamTable[number].name.empty();
}

// Gives 0 for an empty or unknown name, and the lowest number when two teams share a name.
int CLeagueScheduleModel::numberOf(const std::string& name) const {
    for (int number = 1; number <= kMaxTeams; ++number)
        if (!name.empty() && teamTable[number].name == name) return number;
    return 0;
}

void CLeagueScheduleModel::selectMonth(int index) {
    if (!validIndex(index, monthTexts.size())) return;
    month = index;
    showDay();
}

void CLeagueScheduleModel::selectDay(int index) {
    if (!validIndex(index, dayTexts.size())) return;
    day = index;
    showDay();
}

// A read-only day is never stored: its lists are the slots as read, and storing
// them back could move a matchup away from its result.
void CLeagueScheduleModel::storeShownDay() {
    // The first showDay comes here with shownMonth still -1, when there is no shown day to keep.
    if (shownMonth < 0 || inProgress) return;
    // Only complete pairs are stored. With 3 visitors and 2 homes, slots 0 and 1 are written and
    // the rest blanked; the third visitor is back in the team pool when the day is shown again.
    const int pairs = static_cast<int>(std::min(visitorList.size(), homeList.size()));
    for (int slot = 0; slot < kDaySlots; ++slot) {
        CScheduleSlot& entry = schedule.at(shownMonth, shownDay, slot);
        // A matchup packs both team numbers: visitor 5 at home team 12 gives 512. When there is no
        // pair at all, the slots are left as they are.
        if (slot < pairs) entry.matchup = numberOf(visitorList[slot]) * 100 + numberOf(homeList[slot]);
        else if (pairs > 0) entry.matchup = 0;
    }
}

// The old day must be stored first, while the lists and shownMonth/shownDay still belong together;
// after that the lists are rebuilt from the grid.
void CLeagueScheduleModel::showDay() {
    storeShownDay();
    shownMonth = month;
    shownDay = day;
    for (auto* list : {&teamList, &visitorList, &homeList, &visitorScoreList, &homeScoreList, &controlList})
        list->clear();
    teamSelection.clear();
    visitorRow = -1;
    homeRow = -1;
    pickedEntry.reset();
    for (const CScheduleSlot& slot : schedule.slots[shownMonth][shownDay])
        if (namesTeam(slot.visitor()) && namesTeam(slot.home())) addShownGame(slot);
    for (int number = 1; number <= kMaxTeams; ++number) {
        const std::string& name = teamTable[number].name;
        if (!name.empty() && !contains(visitorList, name) && !contains(homeList, name)) insertTeam(name);
    }
}

// Adds one entry to each of the five game lists, so that a row means the same game in all of them.
// The caller has checked both team numbers.
void CLeagueScheduleModel::addShownGame(const CScheduleSlot& slot) {
    const CScheduleTeam& visitor = teamTable[slot.visitor()];
    const CScheduleTeam& home = teamTable[slot.home()];
    visitorList.push_back(visitor.name);
    homeList.push_back(home.name);
    visitorScoreList.push_back(scoreText(slot.visitorScore()));
    homeScoreList.push_back(scoreText(slot.homeScore()));
    const bool userPlays = visitor.control == ETeamControl::Play || home.control == ETeamControl::Play;
    controlList.push_back(controlText(userPlays ? ETeamControl::Play : ETeamControl::Simulate));
}

void CLeagueScheduleModel::insertTeam(const std::string& name) {
    const auto place = sortedPlace(teamList, name);
    // The selection flag goes in first because inserting into teamList invalidates place, which is
    // needed to work out the index.
    teamSelection.insert(teamSelection.begin() + (place - teamList.begin()), false);
    teamList.insert(place, name);
}

void CLeagueScheduleModel::setTeamSelected(int index, bool selected) {
    if (validIndex(index, teamSelection.size())) teamSelection[index] = selected;
}

// Moves the selected teams from the pool to the given list. The grid does not change until the day
// is stored.
void CLeagueScheduleModel::addSelectedTeams(std::vector<std::string>& list) {
    if (inProgress) return;
    std::vector<std::string> remaining;
    for (std::size_t i = 0; i < teamList.size(); ++i) {
        if (!teamSelection[i]) {
            remaining.push_back(teamList[i]);
            continue;
        }
        if (!contains(visitorList, teamList[i]) && !contains(homeList, teamList[i])) list.push_back(teamList[i]);
    }
    teamList = std::move(remaining);
    teamSelection.assign(teamList.size(), false);
    // Selecting the first remaining team lets repeated presses add one team after another.
    if (!teamSelection.empty()) teamSelection.front() = true;
}

void CLeagueScheduleModel::pressAddToVisitor() { addSelectedTeams(visitorList); }

void CLeagueScheduleModel::pressAddToHome() { addSelectedTeams(homeList); }

void CLeagueScheduleModel::clickVisitor(int row) { clickEntry(false, row); }

void CLeagueScheduleModel::clickHome(int row) { clickEntry(true, row); }

// The first click picks an entry and the second swaps it with the one clicked, in the same list or
// across the two. With "Bulls" picked in visitor row 0, a click on "Heat" in home row 2 puts Bulls
// in home row 2 and Heat in visitor row 0.
void CLeagueScheduleModel::clickEntry(bool homeSide, int row) {
    std::vector<std::string>& list = homeSide ? homeList : visitorList;
    if (!validIndex(row, list.size())) return;
    (homeSide ? homeRow : visitorRow) = row;
    if (inProgress) return;
    if (!pickedEntry) {
        pickedEntry = CPickedEntry{homeSide, row, list[row]};
        return;
    }
    std::vector<std::string>& pickedList = pickedEntry->homeList ? homeList : visitorList;
    std::string clickedText = list[row];
    list[row] = pickedEntry->text;
    if (validIndex(pickedEntry->row, pickedList.size())) pickedList[pickedEntry->row] = std::move(clickedText);
    pickedEntry.reset();
}

void CLeagueScheduleModel::pressRemove() {
    if (inProgress) return;
    pickedEntry.reset();
    if (validIndex(visitorRow, visitorList.size())) {
        visitorList.erase(visitorList.begin() + visitorRow);
        // Without a visitor left, storeShownDay finds no pair and writes nothing, so the slot is
        // blanked here; otherwise showDay would bring the removed game back.
        if (visitorRow < kDaySlots) schedule.at(shownMonth, shownDay, visitorRow).matchup = 0;
    }
    if (validIndex(homeRow, homeList.size())) homeList.erase(homeList.begin() + homeRow);
    showDay();
    // showDay has set both rows to -1, so the new selection must be made after it.
    visitorRow = visitorList.empty() ? -1 : 0;
    homeRow = homeList.empty() ? -1 : 0;
}

// Clears results but keeps the matchups. inProgress is cleared before showDay, which makes the
// shown day editable and lets it be stored again.
void CLeagueScheduleModel::pressReset(CPrompt& prompt) {
    if (!prompt.askYesNo(kResetQuestion)) return;
    for (int m = 0; m < kSeasonMonths; ++m)
        for (auto& days : schedule.slots[m])
            for (CScheduleSlot& slot : days) slot.result = 0;
    resetChosen = true;
    inProgress = false;
    playoffsOn = false;
    editButtonsEnabled = true;
    startEnabled = true;
    showDay();
}

void CLeagueScheduleModel::pressStartPlayoffs(CPrompt& prompt) {
    if (playoffsOn || !inProgress) return;
    if (!prompt.askYesNo(kStartPlayoffsQuestion)) return;
    playoffsOn = true;
    playoffsStartedNow = true;
    // The playoffs must be started before loadPlayoffGames reads their state. The next game it
    // finds is not used: the view goes to the first day of kPostMonth.
    startPlayoffs(folder, league);
    std::optional<CGridPosition> next;
    loadPlayoffGames(next);
    month = kPostMonth;
    day = 0;
    showDay();
}

bool CLeagueScheduleModel::pressOk(CPrompt& prompt) {
    if (!inProgress) {
        // No showDay follows an OK, so the edits of the shown day are stored here, even if the
        // question is then answered with no.
        storeShownDay();
        if (!prompt.askYesNo(kSaveQuestion)) return false;
    }
    closedWithOk = true;
    return true;
}

bool CLeagueScheduleModel::pressCancel(CPrompt& prompt) {
    return inProgress || prompt.askYesNo(kCancelQuestion);
}

// The row serves as the slot index. A month from kSeasonMonths on gives nothing.
std::optional<CGridPosition> CLeagueScheduleModel::playedGameAt(int row) const {
    if (month < 0 || month >= kSeasonMonths || day < 0 || day >= kDays || row < 0 || row >= kDaySlots)
        return std::nullopt;
    if (!schedule.at(month, day, row).played()) return std::nullopt;
    return CGridPosition{month, day, row};
}

}  // namespace brellion
