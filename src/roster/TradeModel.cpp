/*
 * Holds the state behind a screen for trades, releases and signings, and applies each confirmed
 * action to one working set of rosters. Selections are kept as list rows; teamNumbers turns a team
 * row into a team number, and namedSlots and namedFreeAgents turn a player row into a slot, with 0
 * for none. These lists are worked out again from the set at each call, so they follow any change
 * to it. The offers are kept as names instead, and are emptied whenever rosters change. A press
 * method checks first, then changes the set, then resets the selections that the change made
 * stale.
 */
#include "roster/TradeModel.h"

#include "data/LeagueFile.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace brellion {

namespace {

// The number is passed even when the format has no place for it, since printf ignores surplus
// arguments. Text beyond 95 characters is cut.
std::string formatted(const char* format, const std::string& first, int number = 0) {
    char text[96];
    std::snprintf(text, sizeof text, format, first.c_str(), number);
    return text;
}

// A trade roster line: the name, or the name with the games still missed.
std::string rosterLine(const CPlayer& player, bool rebuilt) {
    // The count is left-aligned in two places: 5 games give "*5 " and 12 give "*12".
    if (player.injuryGames >= 1) return formatted("%s *%-2d", player.name, player.injuryGames);
    // A rebuilt list pads one blank further: a 5-letter name fills 16 characters at first and 17
    // after a rebuild.
    return formatted(rebuilt ? "%-16s " : "%-16s", player.name);
}

// A sign-and-release line: position and name, and the games still missed.
std::string poolLine(const CPlayer& player, bool rebuilt) {
    char text[96];
    // The trailing blank goes the other way round from rosterLine: here the first form has it and
    // the rebuilt one does not.
    if (player.injuryGames >= 1)
        std::snprintf(text, sizeof text, "%s %s *%-2d", player.position.c_str(), player.name.c_str(),
                      player.injuryGames);
    else
        std::snprintf(text, sizeof text, rebuilt ? "%s %-16s" : "%s %-16s ", player.position.c_str(),
                      player.name.c_str());
    return text;
}

std::string count(int value) { return std::to_string(value); }

// Multiplying by 100.0 before dividing keeps the fraction: 7 of 15 gives "46.7". No attempts give
// "0.0" instead of a division by zero.
std::string percent(int made, int attempted) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", attempted == 0 ? 0.0 : made * 100.0 / attempted);
    return text;
}

// A per-game value; exactly 0 is written "0".
std::string perGame(int total, int games) {
    // A player without games is divided by 1, so his totals show unchanged.
    const double value = static_cast<double>(total) / (games == 0 ? 1 : games);
    // Only a true zero takes this short form; 1 in 82 games is about 0.012 and still prints as
    // "0.0".
    if (value == 0) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// A row of -1, which stands for no selection, fails here, so callers need no test of their own for
// it.
bool validRow(int row, std::size_t size) { return row >= 0 && row < static_cast<int>(size); }

}  // namespace

std::string playerDetailsLine(const CPlayer& p) {
    const int g = p.games;
    char first[160], second[120], third[160];
    // Points count a made three within fgMade at 2 and add 1 for it: 8 field goals, 2 of them
    // threes, and 3 free throws make 16 + 2 + 3 = 21.
    std::snprintf(first, sizeof first, "%-16s %3s g  %4s mpg  %5s fgp  %5s 3gp  %5s ftp  %4s ppg  ", p.name.c_str(),
                  count(g).c_str(), perGame(p.minutes, g).c_str(), percent(p.fgMade, p.fgAttempted).c_str(),
                  percent(p.threeMade, p.threeAttempted).c_str(), percent(p.ftMade, p.ftAttempted).c_str(),
                  perGame(2 * p.fgMade + p.threeMade + p.ftMade, g).c_str());
    std::snprintf(second, sizeof second, "%5s reb  %5s ast  %4s stl  %4s to  %4s blk        ",
                  perGame(p.rebounds, g).c_str(), perGame(p.assists, g).c_str(), perGame(p.steals, g).c_str(),
                  perGame(p.turnovers, g).c_str(), perGame(p.blocks, g).c_str());
    // These are season totals, except offensive rebounds, which are per game.
    std::snprintf(third, sizeof third, "%4s fgm  %4s fga %3s 3gm  %3s 3ga  %4s ftm  %4s fta  %4s orb  %4s pf  ",
                  count(p.fgMade).c_str(), count(p.fgAttempted).c_str(), count(p.threeMade).c_str(),
                  count(p.threeAttempted).c_str(), count(p.ftMade).c_str(), count(p.ftAttempted).c_str(),
                  perGame(p.offRebounds, g).c_str(), count(p.fouls).c_str());
    return std::string(first) + second + third;
}

CTradeModel::CTradeModel(std::string dataFolder, std::string leagueName, double lgProduction48,
                         CRosterWorkingSet workingSet)
    : folder(std::move(dataFolder)), league(std::move(leagueName)), set(std::move(workingSet)) {
    // The member of the same name hides the free function here, so the call has to name the
    // namespace.
    playoffsStarted = brellion::playoffsStarted(folder, league);
    CLeagueDef def;
    readLeagueFile(folder, league, def);
    for (int t = 1; t <= kMaxTeams; ++t) {
        const CLeagueTeamEntry& entry = def.teams[t - 1];
        controls[t] = entry.control;
        // A team without a name gets no row, so rows and team numbers can differ: with only teams
        // 1 and 3 named, row 1 is team 3. Its control is stored above all the same, as controls
        // goes by team number.
        if (entry.name.empty()) continue;
        teamLines.push_back(entry.name);
        teamNumbers.push_back(t);
    }
    // With a single team both sides start on row 0; with none, the rows stay at -1.
    if (!teamLines.empty()) {
        teamRowA = 0;
        teamRowB = teamLines.size() > 1 ? 1 : 0;
        poolTeam = 0;
    }
    // Packing comes before the loop over 1 to freeAgentCount, which does not test for empty slots.
    packFreeAgents(set);
    // The injuries must be in place before computeTrueRating, which takes injuryGames below.
    readInjuries();
    for (int t = 1; t <= kMaxTeams; ++t)
        for (int s = 1; s <= kTeamSlots; ++s) {
            CPlayer& player = set.rosters.teams[t][s];
            if (player.isEmpty()) continue;
            player.team = set.rosters.teamNames[t];
            rateLoadedPlayer(player, lgProduction48);
            player.computeTrueRating(player.injuryGames);
        }
    // Free agents are rated with the injury they came with, as readInjuries goes through team
    // slots only.
    for (int n = 1; n <= set.freeAgentCount; ++n) {
        CPlayer& agent = set.rosters.freeAgents[n];
        rateLoadedPlayer(agent, lgProduction48);
        agent.computeTrueRating(agent.injuryGames);
    }
    // This needs poolTeam set, since the list is that of the selected team.
    poolPlayer = poolPlayerLines().empty() ? -1 : 0;
}

// A team player's injury is that of the last season record filed under his name.
void CTradeModel::readInjuries() {
    const std::string path = CLeagueFiles(folder, league).statistics();
    // Without the file the players keep the injuries already in the working set, as does a player
    // with no record in it.
    if (!fileExists(path)) return;
    // The key is the name alone, so team players who share a name get the same injury.
    std::map<std::string, int> injuries;
    for (const CSimPlayer& record : readAllStatistics(path, EStatHalf::Season))
        if (!record.statName.empty()) injuries[record.statName] = record.statInjury;
    for (int t = 1; t <= kMaxTeams; ++t)
        for (int s = 1; s <= kTeamSlots; ++s) {
            CPlayer& player = set.rosters.teams[t][s];
            if (auto found = injuries.find(player.name); !player.isEmpty() && found != injuries.end())
                player.injuryGames = found->second;
        }
}

// Team numbers start at 1, which leaves 0 free to mean no team.
int CTradeModel::teamNumber(int row) const { return validRow(row, teamNumbers.size()) ? teamNumbers[row] : 0; }

// Empty slots take no line: with slots 1, 2 and 4 filled, row 2 is slot 4. Whatever shows or
// selects a roster row must go through this list.
std::vector<int> CTradeModel::namedSlots(int row) const {
    std::vector<int> slots;
    const int team = teamNumber(row);
    if (!team) return slots;
    for (int s = 1; s <= kTeamSlots; ++s)
        if (!set.rosters.teams[team][s].isEmpty()) slots.push_back(s);
    return slots;
}

std::vector<int> CTradeModel::namedFreeAgents() const {
    std::vector<int> agents;
    for (int n = 1; n <= kFreeAgentSlots; ++n)
        if (!set.rosters.freeAgents[n].isEmpty()) agents.push_back(n);
    return agents;
}

std::vector<std::string> CTradeModel::rosterLines(int side) const {
    std::vector<std::string> lines;
    const int team = teamNumber(teamRow(side));
    for (int s : namedSlots(teamRow(side))) lines.push_back(rosterLine(set.rosters.teams[team][s], rostersRebuilt));
    return lines;
}

// With no team selected this reads controls[0], an entry the constructor leaves at its initial
// value.
std::string CTradeModel::controlLine() const { return controlText(controls[teamNumber(poolTeam)]); }

std::vector<std::string> CTradeModel::poolPlayerLines() const {
    std::vector<std::string> lines;
    const int team = teamNumber(poolTeam);
    for (int s : namedSlots(poolTeam)) lines.push_back(poolLine(set.rosters.teams[team][s], poolRebuilt));
    return lines;
}

std::vector<std::string> CTradeModel::freeAgentLines() const {
    std::vector<std::string> lines;
    for (int n : namedFreeAgents()) lines.push_back(poolLine(set.rosters.freeAgents[n], poolRebuilt));
    return lines;
}

// The pointer leads into the working set, so fetch it again after a trade, release or signing
// instead of keeping it.
const CPlayer* CTradeModel::rosterPlayerAt(int side, int row) const {
    const auto slots = namedSlots(teamRow(side));
    return validRow(row, slots.size()) ? &set.rosters.teams[teamNumber(teamRow(side))][slots[row]] : nullptr;
}

const CPlayer* CTradeModel::poolPlayerAt(int row) const {
    const auto slots = namedSlots(poolTeam);
    return validRow(row, slots.size()) ? &set.rosters.teams[teamNumber(poolTeam)][slots[row]] : nullptr;
}

const CPlayer* CTradeModel::freeAgentAt(int row) const {
    const auto agents = namedFreeAgents();
    return validRow(row, agents.size()) ? &set.rosters.freeAgents[agents[row]] : nullptr;
}

// This name comes from the rosters, while teams() lists the names of the league file.
std::string CTradeModel::teamName(int row) const {
    const int team = teamNumber(row);
    return team ? set.rosters.teamNames[team] : std::string();
}

std::string CTradeModel::detailsLine() const {
    const auto slots = namedSlots(poolTeam);
    if (!validRow(poolPlayer, slots.size())) return "";
    return playerDetailsLine(set.rosters.teams[teamNumber(poolTeam)][slots[poolPlayer]]);
}

int CTradeModel::teamRowOf(const std::string& name) const {
    const auto found = std::find(teamLines.begin(), teamLines.end(), name);
    return found == teamLines.end() ? -1 : static_cast<int>(found - teamLines.begin());
}

// Gives the list row, not the slot, so the result can go straight to doubleClickRoster. The first
// of equal names wins.
int CTradeModel::rosterRowOf(int side, const std::string& name) const {
    const auto slots = namedSlots(teamRow(side));
    const int team = teamNumber(teamRow(side));
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (set.rosters.teams[team][slots[i]].name == name) return static_cast<int>(i);
    return -1;
}

int CTradeModel::poolPlayerRowOf(const std::string& name) const {
    const auto slots = namedSlots(poolTeam);
    const int team = teamNumber(poolTeam);
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (set.rosters.teams[team][slots[i]].name == name) return static_cast<int>(i);
    return -1;
}

int CTradeModel::freeAgentRowOf(const std::string& name) const {
    const auto agents = namedFreeAgents();
    for (std::size_t i = 0; i < agents.size(); ++i)
        if (set.rosters.freeAgents[agents[i]].name == name) return static_cast<int>(i);
    return -1;
}

// Offered names belong to the team that was selected, so that side's offers go, even when the same
// row is chosen again.
void CTradeModel::selectTeam(int side, int row) {
    if (!validRow(row, teamLines.size())) return;
    (side == 1 ? teamRowA : teamRowB) = row;
    (side == 1 ? offersA : offersB).clear();
}

void CTradeModel::doubleClickRoster(int side, int row) {
    const auto slots = namedSlots(teamRow(side));
    if (!validRow(row, slots.size())) return;
    const std::string& name = set.rosters.teams[teamNumber(teamRow(side))][slots[row]].name;
    auto& list = side == 1 ? offersA : offersB;
    // A full list or a name already offered leaves the offers as they are.
    if (static_cast<int>(list.size()) >= kMaxOffered || std::find(list.begin(), list.end(), name) != list.end())
        return;
    // Inserting at the upper bound keeps the list sorted, so it must not be appended to elsewhere.
    // The name refers into the roster, not into this list, so the insertion cannot move it.
    list.insert(std::upper_bound(list.begin(), list.end(), name), name);
}

void CTradeModel::doubleClickOffer(int side, int row) {
    auto& list = side == 1 ? offersA : offersB;
    if (validRow(row, list.size())) list.erase(list.begin() + row);
}

CTradeSide CTradeModel::side(int which) const {
    const int row = teamRow(which);
    return CTradeSide{teamNumber(row), validRow(row, teamLines.size()) ? teamLines[row] : "",
                      controls[teamNumber(row)], offers(which)};
}

// The outcome carries its own resulting set, and the model's set is replaced only after OK; a
// refusal or a cancel leaves rosters and offers untouched.
bool CTradeModel::pressAttemptTrade(CPrompt& prompt) {
    if (!tradeEnabled() || teamRowA < 0 || teamRowB < 0) return false;
    CTradeOutcome outcome = evaluateTrade(set, side(1), side(2));
    if (!outcome.accepted()) {
        // A refusal may come without a message, and then nothing is shown.
        if (!outcome.message.empty()) prompt.message(outcome.message);
        return false;
    }
    if (!prompt.askOkCancel(outcome.message)) return false;
    set = std::move(outcome.result);
    packFreeAgents(set);
    // The offers name players as they stood before the trade, so both lists start afresh.
    offersA.clear();
    offersB.clear();
    rostersRebuilt = true;
    poolRebuilt = true;
    return true;
}

void CTradeModel::selectPoolTeam(int row) {
    if (!validRow(row, teamLines.size())) return;
    // The old player row counted lines of the former team, so no player stays selected.
    poolTeam = row;
    poolPlayer = -1;
}

void CTradeModel::clickControl() {
    const int team = teamNumber(poolTeam);
    if (!team) return;
    // The new control is the one that later trades and the release and sign checks are given.
    controls[team] = otherControl(controls[team]);
}

void CTradeModel::selectPoolPlayer(int row) {
    if (validRow(row, namedSlots(poolTeam).size())) poolPlayer = row;
}

void CTradeModel::selectFreeAgent(int row) {
    if (validRow(row, namedFreeAgents().size())) freeAgent = row;
}

void CTradeModel::refreshTradeRosters() {
    offersA.clear();
    offersB.clear();
}

// The stored row is checked against the present list, which may have become shorter since it was
// chosen.
int CTradeModel::selectedPoolSlot() const {
    const auto slots = namedSlots(poolTeam);
    return validRow(poolPlayer, slots.size()) ? slots[poolPlayer] : 0;
}

int CTradeModel::selectedFreeAgent() const {
    const auto agents = namedFreeAgents();
    return validRow(freeAgent, agents.size()) ? agents[freeAgent] : 0;
}

// pressRelease asks this same question, so a caller can learn the answer beforehand without
// showing a message or changing anything.
std::optional<CRefusal> CTradeModel::releaseRefusalNow() const {
    const int team = teamNumber(poolTeam);
    if (!team) return CRefusal{"No team is selected."};
    return releaseRefusal(set, team, controls[team], selectedPoolSlot());
}

std::optional<CRefusal> CTradeModel::signRefusalNow() const {
    const int team = teamNumber(poolTeam);
    if (!team) return CRefusal{"No team is selected."};
    return signRefusal(set, team, controls[team], selectedFreeAgent());
}

bool CTradeModel::pressRelease(CPrompt& prompt) {
    if (!releaseEnabled()) return false;
    if (auto refusal = releaseRefusalNow()) {
        if (refusal->shown) prompt.message(refusal->reason);
        return false;
    }
    // The slot is looked up from the row before the release changes the list.
    releasePlayer(set, teamNumber(poolTeam), selectedPoolSlot());
    poolRebuilt = true;
    // The old row may now mean another player or none, so the selection returns to the first line,
    // or to -1 when the team is empty.
    poolPlayer = poolPlayerLines().empty() ? -1 : 0;
    refreshTradeRosters();
    return true;
}

bool CTradeModel::pressSign(CPrompt& prompt) {
    if (!signEnabled()) return false;
    if (auto refusal = signRefusalNow()) {
        if (refusal->shown) prompt.message(refusal->reason);
        return false;
    }
    signFreeAgent(set, teamNumber(poolTeam), selectedFreeAgent());
    poolRebuilt = true;
    // Signing takes from the free agents, so it is their selection that is reset, where
    // pressRelease resets the pool player's.
    freeAgent = freeAgentLines().empty() ? -1 : 0;
    refreshTradeRosters();
    return true;
}

}  // namespace brellion
