/*
 * Decides trades between two teams and carries out signings and releases on a roster working set.
 * evaluateTrade deals the players into two new rosters, lets a computer team fill up from the free
 * agents, rates and sorts them, and has candidateResult build a changed copy; the set passed in is
 * not altered. Signings and releases do change the set in place, so signRefusal or releaseRefusal
 * must have returned nothing first. Slots count from 1, and the pool must stay without gaps,
 * because freeAgentCount doubles as the index of its last player.
 */
#include "roster/trade_rules.h"

#include "data/ratings.h"

#include <algorithm>
#include <utility>

namespace brellion {

namespace {

// Below kTeamSlots on purpose of these rules: trades and signings fill slots 1 to 14 and leave the
// slots after them alone or empty.
constexpr int kTeamSlotsKept = 14;
constexpr int kRosterToFill = 12;
constexpr int kStrengthPlayers = 12;
// Compared whole with a player's position, so the leading space of the last entry counts.
const char* const kPositions[] = {"PG", "SG", "SF", "PF", " C"};

// The empty-name test keeps a vacant slot from counting as offered, whatever the list holds.
bool offers(const CTradeSide& side, const std::string& name) {
    return !name.empty() && std::find(side.offered.begin(), side.offered.end(), name) != side.offered.end();
}

std::string filled(std::string text, const std::string& first, const std::string& second = "") {
    if (auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, first);
    if (auto at = text.find("%2"); at != std::string::npos) text.replace(at, 2, second);
    return text;
}

// The summed trueRating of the first 12 named, active players in slot order.
double oldStrength(const CTeamRoster& team) {
    // With fewer than 12 such players the sum just covers those found; the new strength, in
    // contrast, is left unset in that case.
    double sum = 0.0;
    int counted = 0;
    for (int s = 1; s <= kTeamSlots && counted < kStrengthPlayers; ++s)
        if (!team[s].isEmpty() && team[s].active > 0) {
            sum += team[s].trueRating;
            ++counted;
        }
    return sum;
}

// The free agents a trade may sign, marked as they are picked.
class CFreeAgentPicker {
public:
    // Holds a reference to the set's pool, so the set must outlive the picker. Picks are noted
    // here and the pool itself stays unchanged.
    explicit CFreeAgentPicker(const CRosterWorkingSet& set) : pool(set.rosters.freeAgents) {}

    // The best named free agent not yet picked who passes `fits` (trueRating 0 or
    // more; the later one of equal values); 0 when none.
    template <class F>
    int pick(F fits) {
        int best = 0;
        for (int n = 1; n <= kFreeAgentSlots; ++n) {
            const CPlayer& agent = pool[n];
            // The negated comparison also turns away a rating that is not a number, which a plain
            // `< 0` test would let through.
            if (picked[n] || agent.isEmpty() || !(agent.trueRating >= 0) || !fits(agent)) continue;
            if (best == 0 || agent.trueRating >= pool[best].trueRating) best = n;
        }
        if (best) picked[best] = true;
        return best;
    }

    const CPlayer& agent(int n) const { return pool[n]; }

private:
    const std::array<CPlayer, kFreeAgentSlots + 1>& pool;
    std::array<bool, kFreeAgentSlots + 1> picked{};
};

// The computer completes its roster: two players a position first, then up to 12.
void signForDecidingSide(const CRosterWorkingSet& set, const CTradeSide& a, const CTradeSide& b,
                         std::vector<CPlayer>& roster) {
    // A surplus gives a negative need and is skipped below: three point guards give 2 - 3 = -1,
    // one small forward gives 1.
    std::array<int, 5> need{};
    for (int p = 0; p < 5; ++p)
        need[p] = 2 - static_cast<int>(std::count_if(roster.begin(), roster.end(),
                                                     [&](const CPlayer& x) { return x.position == kPositions[p]; }));
    CFreeAgentPicker picker(set);
    for (int p = 0; p < 5; ++p) {
        while (need[p] > 0) {
            // Players whose team is one of the two trading are passed over here; the later fill to
            // 12 has no such test.
            const int n = picker.pick([&](const CPlayer& agent) {
                return agent.position == kPositions[p] && agent.team != a.name && agent.team != b.name;
            });
            if (!n) break;
            roster.push_back(picker.agent(n));
            --need[p];
        }
    }
    // A position that could not be covered ends the signing: the players already added stay, but
    // the roster is not filled up to 12.
    if (std::any_of(need.begin(), need.end(), [](int n) { return n > 0; })) return;
    while (static_cast<int>(roster.size()) < kRosterToFill) {
        const int n = picker.pick([](const CPlayer&) { return true; });
        if (!n) break;
        roster.push_back(picker.agent(n));
    }
}

// Ratings are left out of the comparison because evaluateTrade recomputes them on the roster
// copies, which may then differ from the same player in the pool.
bool samePlayer(const CPlayer& x, const CPlayer& y) { return x.name == y.name && x.minutes == y.minutes; }

// Each team keeps the first 14 of its new roster; the others go to the pool, and
// the free agents the deciding side keeps leave it. Empty when the pool overflows.
std::optional<CRosterWorkingSet> candidateResult(const CRosterWorkingSet& set, const CTradeSide& a,
                                                 const CTradeSide& b, const std::array<std::vector<CPlayer>, 3>& roster,
                                                 int deciding) {
    CRosterWorkingSet result = set;
    std::vector<CPlayer> pool;
    for (int n = 1; n <= kFreeAgentSlots; ++n)
        if (!set.rosters.freeAgents[n].isEmpty()) pool.push_back(set.rosters.freeAgents[n]);
    // Index 0 is a filler so that sides 1 and 2 index this array as they do `roster`.
    const int teams[3] = {0, a.team, b.team};
    for (int side = 1; side <= 2; ++side) {
        CTeamRoster& team = result.rosters.teams[teams[side]];
        // Clearing the slots loses nobody, since `roster` holds copies of the players. It also
        // leaves the slots past a short roster empty.
        for (int s = 1; s <= kTeamSlots; ++s) team[s] = emptySlot(s);
        // The order of `roster` decides who stays, so it must be sorted by now. With 16 players,
        // indexes 0 to 13 fill slots 1 to 14 and the last two go to the pool, unless they came
        // from there and are still in it.
        for (int i = 0; i < static_cast<int>(roster[side].size()); ++i) {
            const CPlayer& player = roster[side][i];
            if (i < kTeamSlotsKept) {
                team[i + 1] = player;
                team[i + 1].slot = i + 1;
            } else if (std::none_of(pool.begin(), pool.end(), [&](const CPlayer& x) { return samePlayer(x, player); })) {
                pool.push_back(player);
            }
        }
    }
    const auto& kept = roster[deciding];
    const std::size_t keptCount = std::min<std::size_t>(kept.size(), kTeamSlotsKept);
    // Signed free agents are still in the pool up to here, because signing only copied them.
    // Removing them before the size check matters: 95 agents plus 2 cut players less 1 signed
    // gives 96, which still fits.
    std::erase_if(pool, [&](const CPlayer& agent) {
        return std::any_of(kept.begin(), kept.begin() + keptCount, [&](const CPlayer& x) { return samePlayer(x, agent); });
    });
    if (pool.size() > static_cast<std::size_t>(kFreeAgentSlots)) return std::nullopt;
    for (int n = 1; n <= kFreeAgentSlots; ++n) {
        result.rosters.freeAgents[n] = n <= static_cast<int>(pool.size()) ? pool[n - 1] : emptySlot(n);
        result.rosters.freeAgents[n].slot = n;
    }
    result.freeAgentCount = static_cast<int>(pool.size());
    return result;
}

CTradeOutcome verdict(CTradeOutcome outcome, ETradeVerdict kind, std::string message) {
    outcome.verdict = kind;
    outcome.message = std::move(message);
    return outcome;
}

}  // namespace

// Works as an insertion sort by exchanges. Since equal ratings are exchanged too, a later player
// lands ahead of his equals: A, B and C with the same rating end as C, B, A. A library sort would
// not promise that order, and it decides who is among the first 12 and 14.
void orderByTrueRating(std::vector<CPlayer>& roster) {
    for (std::size_t i = 1; i < roster.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (roster[j].trueRating <= roster[i].trueRating) std::swap(roster[j], roster[i]);
}

// Checks run from cheap to costly, and the first that fails sets the verdict. A one-sided offer
// passes the first check, as only two empty lists mean no trade.
CTradeOutcome evaluateTrade(const CRosterWorkingSet& set, const CTradeSide& a, const CTradeSide& b) {
    CTradeOutcome outcome;
    if (a.offered.empty() && b.offered.empty())
        return verdict(outcome, ETradeVerdict::NoPlayers, "No players are involved in the trade.");
    if (!isUserControlled(a.control) && !isUserControlled(b.control))
        return verdict(outcome, ETradeVerdict::BothComputer,
                       "At least one team involved in a trade must be player controlled.");
    if (a.name == b.name) return verdict(outcome, ETradeVerdict::SameTeam, "");

    const CTeamRoster& teamA = set.rosters.teams[a.team];
    const CTeamRoster& teamB = set.rosters.teams[b.team];
    outcome.oldStrength = {0.0, oldStrength(teamA), oldStrength(teamB)};

    std::array<std::vector<CPlayer>, 3> roster;
    bool injury = false;
    for (int s = 1; s <= kTeamSlots; ++s) {
        const bool moves = offers(a, teamA[s].name);
        // Five games or more counts as an injury; a player out for four still moves. The flag is
        // only noted here and read after the strength test.
        injury = injury || (moves && teamA[s].injuryGames >= 5);
        if (!teamA[s].isEmpty()) roster[moves ? 2 : 1].push_back(teamA[s]);
    }
    for (int s = 1; s <= kTeamSlots; ++s) {
        const bool moves = offers(b, teamB[s].name);
        injury = injury || (moves && teamB[s].injuryGames >= 5);
        if (!teamB[s].isEmpty()) roster[moves ? 1 : 2].push_back(teamB[s]);
    }

    const bool betweenUsers = isUserControlled(a.control) && isUserControlled(b.control);
    // The computer's side decides when there is one. Between two users side 1 is a mere default,
    // since no strength is compared.
    outcome.decidingSide = betweenUsers || !isUserControlled(a.control) ? 1 : 2;
    const int deciding = outcome.decidingSide;
    // Has to come before the size check and the rating loop, so that signed free agents are
    // counted, rated and sorted with the others.
    if (!betweenUsers) signForDecidingSide(set, a, b, roster[deciding]);

    for (int side = 1; side <= 2; ++side) {
        if (static_cast<int>(roster[side].size()) > kMaxTradeRoster)
            return verdict(outcome, ETradeVerdict::TooLarge, "Trade refused: a team would have more than 20 players.");
        for (CPlayer& player : roster[side]) {
            computeProduction(player, 2);
            // Sorted as if healthy, then rated again with the real injury games for the sum. An
            // injured star thus keeps his place among the first 12 but adds only his reduced
            // rating.
            player.computeTrueRating(0);
        }
        orderByTrueRating(roster[side]);
        double sum = 0.0;
        for (std::size_t i = 0; i < roster[side].size(); ++i) {
            roster[side][i].computeTrueRating(roster[side][i].injuryGames);
            if (i < kStrengthPlayers) sum += roster[side][i].trueRating;
        }
        // Stays unset below 12 players, which a deciding computer team treats as a rejection.
        if (roster[side].size() >= kStrengthPlayers) outcome.newStrength[side] = sum;
    }

    auto result = candidateResult(set, a, b, roster, deciding);
    if (!result)
        return verdict(outcome, ETradeVerdict::TooLarge,
                       "Trade refused: the free agents would number more than 96.");
    // Stored before the decision, so a rejected trade also carries a candidate; callers must check
    // accepted() before using it.
    outcome.result = std::move(*result);

    const std::string& decider = deciding == 1 ? a.name : b.name;
    if (betweenUsers)
        return verdict(std::move(outcome), ETradeVerdict::AcceptedByUsers,
                       filled("%1 and %2 accept the trade.", a.name, b.name));
    // Equal strength is enough: 840.0 against an old 840.0 passes, 839.9 is rejected. Rejection
    // comes before the injury refusal when both apply.
    const auto& strength = outcome.newStrength[deciding];
    if (!strength || *strength < outcome.oldStrength[deciding])
        return verdict(std::move(outcome), ETradeVerdict::Rejected, filled("%1 rejects the trade.", decider));
    if (injury)
        return verdict(std::move(outcome), ETradeVerdict::InjuryRefused,
                       "Trade refused because of player injury of more than four games.");
    return verdict(std::move(outcome), ETradeVerdict::AcceptedByComputer, filled("%1 accept the trade.", decider));
}

namespace {

int namedCount(const std::array<CPlayer, kFreeAgentSlots + 1>& pool) {
    return static_cast<int>(std::count_if(pool.begin() + 1, pool.end(), [](const CPlayer& p) { return !p.isEmpty(); }));
}

int namedOnTeam(const CTeamRoster& team) {
    int count = 0;
    for (int s = 1; s <= kTeamSlotsKept; ++s) count += team[s].isEmpty() ? 0 : 1;
    return count;
}

}  // namespace

// The slot range is tested before the slot is read, and 0 for no selection fails there. The
// refusal for a computer team is the one marked to be shown.
std::optional<CRefusal> releaseRefusal(const CRosterWorkingSet& set, int team, ETeamControl control, int slot) {
    if (!isUserControlled(control)) return CRefusal{"Team releasing a player must be player controlled.", true};
    if (slot < 1 || slot > kTeamSlots || set.rosters.teams[team][slot].isEmpty())
        return CRefusal{"No player is selected."};
    const auto& pool = set.rosters.freeAgents;
    if (namedCount(pool) >= kFreeAgentSlots) return CRefusal{"The free agents already number 96."};
    const std::string& name = set.rosters.teams[team][slot].name;
    if (std::any_of(pool.begin() + 1, pool.end(), [&](const CPlayer& p) { return p.name == name; }))
        return CRefusal{"A free agent named " + name + " is already in the pool."};
    return std::nullopt;
}

// Appends the player to the pool, then closes the gap in the roster. With 40 free agents he
// becomes number 41; releasing slot 13 moves each later player down one and empties the last slot.
// The player must be copied out first, as the shift overwrites his slot.
void releasePlayer(CRosterWorkingSet& set, int team, int slot) {
    CTeamRoster& roster = set.rosters.teams[team];
    set.freeAgentCount += 1;
    set.rosters.freeAgents[set.freeAgentCount] = roster[slot];
    set.rosters.freeAgents[set.freeAgentCount].slot = set.freeAgentCount;
    for (int s = slot; s < kTeamSlots; ++s) {
        roster[s] = roster[s + 1];
        roster[s].slot = s;
    }
    roster[kTeamSlots] = emptySlot(kTeamSlots);
}

// A clash of names is refused as well as a full roster, since trades pick out offered players by
// name alone.
std::optional<CRefusal> signRefusal(const CRosterWorkingSet& set, int team, ETeamControl control, int agent) {
    if (!isUserControlled(control)) return CRefusal{"Team signing a free agent must be player controlled.", true};
    if (set.freeAgentCount <= 0) return CRefusal{"There are no free agents."};
    if (agent < 1 || agent > kFreeAgentSlots || set.rosters.freeAgents[agent].isEmpty())
        return CRefusal{"No free agent is selected."};
    const CTeamRoster& roster = set.rosters.teams[team];
    const std::string& teamName = set.rosters.teamNames[team];
    if (namedOnTeam(roster) >= kTeamSlotsKept) return CRefusal{teamName + " already has 14 players."};
    const std::string& name = set.rosters.freeAgents[agent].name;
    for (int s = 1; s <= kTeamSlotsKept; ++s)
        if (roster[s].name == name) return CRefusal{teamName + " already has a player named " + name + "."};
    return std::nullopt;
}

// Takes the first empty slot of 1 to 14 and closes the gap in the pool, renumbering as it goes:
// signing agent 95 moves 96 down to 95 and empties 96. The count drops with it, so the next
// release appends at the right place.
void signFreeAgent(CRosterWorkingSet& set, int team, int agent) {
    CTeamRoster& roster = set.rosters.teams[team];
    auto& pool = set.rosters.freeAgents;
    const auto* const free = std::find_if(roster.begin() + 1, roster.begin() + kTeamSlotsKept + 1,
                                          [](const CPlayer& p) { return p.isEmpty(); });
    // A full roster has no place for him: he stays in the pool.
    if (free == roster.begin() + kTeamSlotsKept + 1) return;
    const int slot = static_cast<int>(free - roster.begin());
    roster[slot] = pool[agent];
    roster[slot].slot = slot;
    for (int n = agent; n < kFreeAgentSlots; ++n) {
        pool[n] = pool[n + 1];
        pool[n].slot = n;
    }
    pool[kFreeAgentSlots] = emptySlot(kFreeAgentSlots);
    set.freeAgentCount -= 1;
}

}  // namespace brellion
