/*
 * Runs a draft in turns over a ranked pool of players. The constructor reads the teams and the
 * pool and ranks it; pressDraft then plays computer turns until a user's team is due, the round
 * ends or the draft is over, and doubleClickPlayer completes one awaited user pick. Players are
 * known by their entry, the index in the ranking, which the undrafted lists, the drafted flags and
 * the picks share. Picks are kept by draft position and turned into rosters by team number only
 * when pressOk saves them.
 */
#include "roster/DraftModel.h"

#include "data/LeagueFile.h"
#include "data/message_text.h"
#include "data/ratings.h"
#include "data/stat_format.h"
#include "engine/PlayByPlay.h"

#include <algorithm>
#include <utility>

namespace brellion {

namespace {

// The slots a computer-run team fills by position: 1..5 and 6..10 stand for PG, SG,
// SF, PF, C; 11..14 take the best remaining players of any position.
constexpr int kPositionalSlots = 10;
// One slot for each of the 14 rounds; the draft leaves slot 15 empty.
constexpr int kLastDraftSlot = 14;
constexpr int kActiveSlots = 12;

// Also turns away -1, the value the selected rows hold when there is nothing to select.
bool validRow(int row, std::size_t size) { return row >= 0 && row < static_cast<int>(size); }

}  // namespace

void writeDraft(const std::string& dataFolder, const std::string& leagueName, const CRosterData& rosters) {
    writeHalf(CLeagueFiles(dataFolder, leagueName).roster(), ERosterHalf::A, rosters);
}

std::string draftDetailsLine(const CPlayer& p) {
    const int g = p.games;
    const auto perGameText = [g](double value) { return oneDecimalOrZero(perGame(value, g)); };
    // fgMade includes the threes, so each three adds just one more point: 8 made, 3 of them
    // threes, and 4 free throws give 16 + 3 + 4 = 23.
    const int points = 2 * p.fgMade + p.threeMade + p.ftMade;
    return formatText("%-16s %3s g  %4s mpg  %5s fgp  %5s 3gp  %5s ftp  %4s ppg  ", p.name.c_str(),
                      intText(g).c_str(), perGameText(p.minutes).c_str(), percentText(p.fgMade, p.fgAttempted).c_str(),
                      percentText(p.threeMade, p.threeAttempted).c_str(), percentText(p.ftMade, p.ftAttempted).c_str(),
                      perGameText(points).c_str()) +
           formatText("%5s reb  %5s ast  %4s stl  %4s to  %4s blk         ", perGameText(p.rebounds).c_str(),
                      perGameText(p.assists).c_str(), perGameText(p.steals).c_str(), perGameText(p.turnovers).c_str(),
                      perGameText(p.blocks).c_str()) +
           formatText("%4s fgm  %4s fga %3s 3gm  %3s 3ga  %4s ftm  %4s fta  %4s orb  %4s pf  ",
                      intText(p.fgMade).c_str(), intText(p.fgAttempted).c_str(), intText(p.threeMade).c_str(),
                      intText(p.threeAttempted).c_str(), intText(p.ftMade).c_str(), intText(p.ftAttempted).c_str(),
                      perGameText(p.offRebounds).c_str(), intText(p.fouls).c_str());
}

const std::array<const char*, kDraftPositions>& CDraftModel::positionCaptions() {
    static const std::array<const char*, kDraftPositions> captions = {"Point Guards", "Shooting Guards",
                                                                      "Small Forwards", "Power Forwards", "Centers"};
    return captions;
}

CDraftModel::CDraftModel(std::string dataFolder, std::string leagueName, std::string sourceLeague,
                         bool includeAllPlayers, CRandom& random)
    : folder(std::move(dataFolder)), league(std::move(leagueName)), random(random) {
    // Entry 0 is the best player, so an empty slot needs -1; zeroed slots would read as picks of
    // him.
    for (auto& slots : picks) slots.fill(-1);
    loadLeague();
    loadPool(CLeagueFiles(folder, includeAllPlayers ? sourceLeague : league).roster(), includeAllPlayers);
    rankPlayers();
    orderRow = teams > 0 ? 0 : -1;
    playerRow = undrafted.empty() ? -1 : 0;
}

void CDraftModel::loadLeague() {
    CLeagueDef def;
    readLeagueFile(folder, league, def);
    // Unnamed league entries are skipped, which keeps draft positions without gaps: if teams 1, 2
    // and 4 have names, position 3 holds team number 4.
    for (int number = 1; number <= def.teamCount; ++number) {
        const CLeagueTeamEntry& entry = def.teams[number - 1];
        teamNames[number] = entry.name;
        if (entry.name.empty()) continue;
        ++teams;
        draftOrder[teams] = number;
        draftControl[teams] = entry.control;
    }
}

void CDraftModel::loadPool(const std::string& rosterPath, bool includeAllPlayers) {
    const CRosterData source = readAllTeams(rosterPath, ERosterHalf::A, true);
    // Works on a copy and computes its trueRating, the value rankPlayers sorts by.
    const auto take = [this](CPlayer player) {
        computeRawRatings(player, 2);
        computeProduction(player, 2);
        player.computeTrueRating(0);
        pool.push_back(std::move(player));
    };
    for (int team = 1; team <= kMaxTeams; ++team)
        for (int slot = 1; slot <= kTeamSlots; ++slot)
            if (!source.teams[team][slot].isEmpty()) take(source.teams[team][slot]);
    if (!includeAllPlayers) return;
    // The limit is tested for free agents only. 32 full teams of 15 already reach 480 and leave no
    // room for them.
    for (int agent = 1; agent <= kFreeAgentSlots; ++agent)
        if (!source.freeAgents[agent].isEmpty() && pool.size() < static_cast<std::size_t>(kMaxDraftPool))
            take(source.freeAgents[agent]);
}

// The ranking's own exchange order: trueRating highest first, of equal values
// the one later in the pool first.
void CDraftModel::rankPlayers() {
    ranking.resize(pool.size());
    for (std::size_t i = 0; i < pool.size(); ++i) ranking[i] = static_cast<int>(i);
    // After each outer pass the first i + 1 places are in order. Because equal values are
    // exchanged too, three equal players 0, 1, 2 go through 1, 0, 2 and end as 2, 1, 0; a stable
    // sort would leave them in pool order.
    for (std::size_t i = 0; i < ranking.size(); ++i)
        for (std::size_t j = 0; j <= i; ++j)
            if (pool[ranking[j]].trueRating <= pool[ranking[i]].trueRating) std::swap(ranking[j], ranking[i]);
    drafted.assign(ranking.size(), false);
    // Entries are added from best to worst, so the front of each list is its best player.
    // bestUndrafted depends on this.
    for (int entry = 0; entry < static_cast<int>(ranking.size()); ++entry) {
        undrafted.push_back(entry);
        const int position = positionOf(entry);
        if (position >= 0) positionEntries[position].push_back(entry);
    }
}

// Counts from 0. A player with a negative result appears under All Players only, so computer teams
// can reach him only through slots 11 to 14.
int CDraftModel::positionOf(int entry) const {
    return listedPosition(entryPlayer(entry).position) - 1;
}

std::vector<std::string> CDraftModel::allPlayerLines() const {
    std::vector<std::string> lines;
    for (int entry : undrafted) lines.push_back(entryPlayer(entry).name);
    return lines;
}

std::vector<std::string> CDraftModel::positionLines(int position) const {
    std::vector<std::string> lines;
    if (position < 0 || position >= kDraftPositions) return lines;
    for (int entry : positionEntries[position]) lines.push_back(entryPlayer(entry).name);
    return lines;
}

std::vector<std::string> CDraftModel::draftOrderLines() const {
    std::vector<std::string> lines;
    for (int position = 1; position <= teams; ++position) lines.push_back(teamNames[draftOrder[position]]);
    return lines;
}

std::vector<std::string> CDraftModel::controlLines() const {
    if (!validRow(orderRow, static_cast<std::size_t>(teams))) return {};
    return {controlText(draftControl[orderRow + 1])};
}

std::vector<std::string> CDraftModel::pickLines() const {
    std::vector<std::string> lines;
    if (!validRow(orderRow, static_cast<std::size_t>(teams))) return lines;
    for (int slot = 1; slot <= kTeamSlots; ++slot)
        if (const CPlayer* player = pickAt(orderRow + 1, slot))
            lines.push_back(formatText("%3s %-16s", player->position.c_str(), player->name.c_str()));
    return lines;
}

std::string CDraftModel::detailsLine() const {
    if (!validRow(playerRow, undrafted.size())) return "";
    return draftDetailsLine(entryPlayer(undrafted[playerRow]));
}

const CPlayer* CDraftModel::listedPlayer(int position, int row) const {
    const std::vector<int>* entries = position < 0                 ? &undrafted
                                      : position < kDraftPositions ? &positionEntries[position]
                                                                   : nullptr;
    if (!entries || !validRow(row, entries->size())) return nullptr;
    return &entryPlayer((*entries)[row]);
}

const CPlayer* CDraftModel::pickedPlayer(int row) const {
    // The row counts down on filled slots only, matching pickLines: with picks in slots 2 and 7,
    // row 1 is the player in slot 7.
    for (int slot = 1; slot <= kTeamSlots; ++slot)
        if (const CPlayer* player = pickAt(orderRow + 1, slot); player && row-- == 0) return player;
    return nullptr;
}

std::string CDraftModel::pickingTeam() const {
    return validRow(orderRow, static_cast<std::size_t>(teams)) ? teamNames[draftOrder[orderRow + 1]] : std::string();
}

const CPlayer* CDraftModel::pickAt(int position, int slot) const {
    // The bounds are tested before picks is indexed, so callers may pass position 0 or one past
    // the last team.
    if (position < 1 || position > teams || slot < 1 || slot > kTeamSlots || picks[position][slot] < 0) return nullptr;
    return &entryPlayer(picks[position][slot]);
}

void CDraftModel::selectOrder(int row) {
    if (validRow(row, static_cast<std::size_t>(teams))) orderRow = row;
}

void CDraftModel::clickControl() {
    if (!validRow(orderRow, static_cast<std::size_t>(teams))) return;
    // Changes the stored control in place. This is allowed during the draft as well, and
    // pressDraft reads it anew for each turn.
    ETeamControl& control = draftControl[orderRow + 1];
    control = otherControl(control);
}

void CDraftModel::doubleClickOrder(int row) {
    // The order is frozen once the draft starts: picks are stored by draft position, so a later
    // swap would hand them to another team.
    if (started || !validRow(row, static_cast<std::size_t>(teams))) return;
    orderRow = row;
    if (!remembered) {
        remembered = row;
        return;
    }
    // The first double-click only remembers a row; the second swaps the two. Control moves along
    // with the team, and choosing the same row twice merely clears the memory.
    std::swap(draftOrder[*remembered + 1], draftOrder[row + 1]);
    std::swap(draftControl[*remembered + 1], draftControl[row + 1]);
    remembered.reset();
}

void CDraftModel::selectPlayer(int row) {
    if (validRow(row, undrafted.size())) playerRow = row;
}

bool CDraftModel::everyoneDrafted() const { return undrafted.empty(); }

void CDraftModel::pressDraft(CPrompt& prompt) {
    // The check box takes effect here, so a change made between presses does not touch a user pick
    // already awaited.
    reverseEveryOtherRound = reverseBox;
    draftButton = false;
    if (teams == 0) over = true;
    if (over) return;
    started = true;
    roundReversed = round % 2 == 0 && reverseEveryOtherRound;
    if (firstPickOfRound()) log.push_back(formatText("* Start Round %d *", round));
    CPlayByPlay draws(random, "", "", nullptr);  // only its draws are used
    bool roundEnded = false;
    // Stops at the end of a round even if the next team is also run by the computer, so one press
    // plays at most one round.
    while (draftControl[pick] == ETeamControl::Simulate) {
        if (everyoneDrafted()) {
            over = true;
            break;
        }
        computerPick(pick, draws);
        roundEnded = advanceTurn();
        if (roundEnded || over) break;
    }
    // Selects the team whose turn is next, not the one that just picked.
    orderRow = pick - 1;
    if (over)
        log.push_back("* End of Draft *");
    else if (roundEnded)
        log.push_back(formatText("* End of Round %d *", round - 1));
    if (draftControl[pick] == ETeamControl::Play && round <= kDraftRounds) {
        prompt.message(insertStrings(kYourPick, {teamNames[draftOrder[pick]]}));
        // Opens doubleClickPlayer, which ignores clicks until this is set.
        awaiting = true;
    }
    draftButton = true;
    if (round == kDraftRounds + 1) over = true;
    if (over) draftButton = false;
}

int CDraftModel::chooseSlot(int position, CPlayByPlay& draws) const {
    const auto& slots = picks[position];
    // Slots 1 to 5 must be full before 6 to 10 are tried, which gives a team one player per
    // position before any backup.
    for (int base : {0, kDraftPositions}) {
        const bool anyEmpty = std::any_of(slots.begin() + base + 1, slots.begin() + base + kDraftPositions + 1,
                                          [](int entry) { return entry < 0; });
        if (!anyEmpty) continue;
        int slot = 0;
        // Draws again until an empty slot comes up; the check above guarantees one, or this would
        // not end. In the second group a draw of 3 means slot 8.
        do slot = base + draws.randomUpTo(kDraftPositions);
        while (slots[slot] >= 0);
        return slot;
    }
    for (int slot = kPositionalSlots + 1; slot <= kLastDraftSlot; ++slot)
        if (slots[slot] < 0) return slot;
    // Slot 0 tells bestUndrafted that the team is full.
    return 0;
}

int CDraftModel::bestUndrafted(int slot) const {
    if (slot < 1) return -1;
    // Slots 3 and 8 both give index 2, the small forwards. If that list is empty the result is -1,
    // even while other positions still have players.
    const std::vector<int>& list = slot <= kPositionalSlots ? positionEntries[(slot - 1) % kDraftPositions] : undrafted;
    return list.empty() ? -1 : list.front();
}

void CDraftModel::computerPick(int position, CPlayByPlay& draws) {
    const int slot = chooseSlot(position, draws);
    const int entry = bestUndrafted(slot);
    if (entry >= 0) enterPick(position, slot, entry);
    // A turn without a player is logged too, with a blank name, and still counts as the team's
    // turn.
    logPick(position, entry);
    if (entry >= 0) removeLines(entry);
}

void CDraftModel::enterPick(int position, int slot, int entry) {
    drafted[entry] = true;
    picks[position][slot] = entry;
}

void CDraftModel::logPick(int position, int entry) {
    // In a reversed round pick runs downwards, so it is turned round for the log: with 29 teams,
    // position 29 is Pick 1.
    log.push_back(formatText("Round %d Pick %d", round, roundReversed ? teams - pick + 1 : pick));
    log.push_back(teamNames[draftOrder[position]] + " select " + (entry >= 0 ? entryPlayer(entry).name : ""));
}

void CDraftModel::removeLines(int entry) {
    // Searches by entry, not by row, since the same player stands at different rows in the two
    // lists. Erasing keeps the rest in ranking order.
    const auto removeFrom = [entry](std::vector<int>& list) {
        const auto found = std::find(list.begin(), list.end(), entry);
        if (found != list.end()) list.erase(found);
    };
    removeFrom(undrafted);
    const int position = positionOf(entry);
    if (position >= 0) removeFrom(positionEntries[position]);
    // Drafting the last line moves the selection up one, or to -1 when the list is empty.
    if (playerRow >= static_cast<int>(undrafted.size())) playerRow = static_cast<int>(undrafted.size()) - 1;
}

bool CDraftModel::advanceTurn() {
    pick += roundReversed ? -1 : 1;
    const bool roundEnded = pick > teams || pick < 1;
    if (roundEnded) {
        ++round;
        const bool nextReversed = reverseEveryOtherRound && !roundReversed;
        // With 29 teams and reversal on, position 29 closes round 1 and opens round 2, and
        // position 1 closes round 2 and opens round 3. Without reversal each round starts at 1.
        pick = nextReversed ? teams : 1;
        roundReversed = nextReversed;
    }
    if (round > kDraftRounds) over = true;
    return roundEnded;
}

void CDraftModel::doubleClickPlayer(int position, int row) {
    if (!awaiting) return;
    const std::vector<int>& list = position < 0 ? undrafted : positionEntries[std::min(position, kDraftPositions - 1)];
    if (!validRow(row, list.size())) return;  // no line chosen: the request stays open
    // Taken as a number now, because list refers to a live list that removeLines shortens below.
    const int entry = list[row];
    awaiting = false;
    roundReversed = round % 2 == 0 && reverseEveryOtherRound;
    if (firstPickOfRound()) log.push_back(formatText("* Start Round %d *", round));
    if (everyoneDrafted()) {
        over = true;
        log.push_back("* End of Draft *");
        draftButton = false;
        return;
    }
    // Kept because advanceTurn moves pick on before the selected row is set.
    const int picker = pick;
    // A user's pick goes into the first empty slot whatever his position, unlike the computer's
    // positional slots.
    int slot = 1;
    while (slot <= kLastDraftSlot && picks[picker][slot] >= 0) ++slot;
    const bool taken = !drafted[entry] && slot <= kLastDraftSlot;
    if (taken) enterPick(picker, slot, entry);
    logPick(picker, taken ? entry : -1);
    const bool roundEnded = advanceTurn();
    if (taken) removeLines(entry);
    // Keeps the picking team selected, so its new player shows in pickLines. Computer turns do not
    // follow by themselves but wait for the next pressDraft.
    orderRow = picker - 1;
    if (over) {
        log.push_back("* End of Draft *");
        draftButton = false;
    } else if (roundEnded) {
        log.push_back(formatText("* End of Round %d *", round - 1));
    }
}

CRosterData CDraftModel::draftedRosters() const {
    CRosterData rosters;
    for (int team = 1; team <= kMaxTeams; ++team) {
        rosters.teamNames[team] = teamNames[team];
        // Finds the draft position of a team number. A number outside the draft ends at teams + 1,
        // where pickAt returns null, so its roster is written with empty slots.
        int position = 1;
        while (position <= teams && draftOrder[position] != team) ++position;
        for (int slot = 1; slot <= kTeamSlots; ++slot) {
            CPlayer player;
            if (const CPlayer* picked = pickAt(position, slot)) player = *picked;
            // Set for the first twelve slots even when they are empty; later slots keep the value
            // of their own record.
            if (slot <= kActiveSlots) player.active = 1;
            rosters.teams[team][slot] = player;
        }
    }
    return rosters;
}

bool CDraftModel::pressOk(CPrompt& prompt) {
    // round is the one in progress, so it must reach 11 before ten are complete.
    if (round <= 10) {
        prompt.message(kTenRounds);
        return false;
    }
    if (!prompt.askYesNo(kSaveQuestion)) return false;
    writeDraft(folder, league, draftedRosters());
    return true;
}

// Nothing needs undoing, since picks live only in this model until pressOk writes them.
bool CDraftModel::pressCancel(CPrompt& prompt) { return prompt.askYesNo(kCancelQuestion); }

}  // namespace brellion
