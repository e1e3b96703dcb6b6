/*
 * Prepares the game's player table before the tip: rosters become players with rates and fresh box
 * lines, absences are set, the dressed players are moved to the front of their side, and starters
 * and pace are worked out. The steps share the slots of CGame and depend on order. Placing teams
 * overwrites the injuries, so statistics and absences come after it. Both use the slot numbers of
 * the full roster, so they come before compacting. The functions that look only at the first
 * kDressed slots, such as those for starting fives and chart gaps, expect a compacted side.
 */
#include "engine/GameSetup.h"

#include "data/LeagueAverages.h"
#include "data/LeagueFile.h"
#include "data/file_io.h"
#include "engine/Rotation.h"
#include "data/ratings.h"
#include "engine/EngineTuning.h"

#include <algorithm>
#include <cmath>

namespace brellion {

namespace {

// Stands in when the league has no roster file: numbered slots without players.
CTeamRoster emptyRoster() {
    CTeamRoster roster;
    for (int slot = 1; slot <= kTeamSlots; ++slot) roster[slot].slot = slot;
    return roster;
}

// Adds up counted totals only. Rates and derived values do not add, so computeTeamRates works them
// out from the sums.
void addStatistics(CPlayer& sums, const CPlayer& p) {
    sums.games += p.games;
    sums.minutes += p.minutes;
    sums.fgMade += p.fgMade;
    sums.fgAttempted += p.fgAttempted;
    sums.ftMade += p.ftMade;
    sums.ftAttempted += p.ftAttempted;
    sums.threeMade += p.threeMade;
    sums.threeAttempted += p.threeAttempted;
    sums.offRebounds += p.offRebounds;
    sums.rebounds += p.rebounds;
    sums.assists += p.assists;
    sums.steals += p.steals;
    sums.turnovers += p.turnovers;
    sums.blocks += p.blocks;
    sums.fouls += p.fouls;
}

// The usual teammates' better values: while he plays, his four places beside
// him are shared among the others in proportion to the minutes they can share
// with him, the fewer of his and theirs (a reserve plays beside reserves more
// than a share of the team's minutes would say).
void setUsualSupport(const CPlayer* players, CPlayerRates* rates, int count) {
    // Players without minutes are left out, both as the one supported and as a teammate.
    auto plays = [](const CPlayer& p) { return !p.isEmpty() && p.minutes > 0; };
    for (int i = 0; i < count; ++i) {
        if (!plays(players[i])) continue;
        double shared = 0.0;
        double weighted = 0.0;
        for (int j = 0; j < count; ++j) {
            if (j == i || !plays(players[j])) continue;
            // Reads betterValue, which placePlayer must have worked out for the whole group
            // beforehand.
            const double together = std::min(players[i].minutes, players[j].minutes);
            shared += together;
            weighted += players[j].betterValue * together;
        }
        // Four times the weighted mean: teammates worth 2 and 6 who share 30 and 10 minutes with
        // him give 4 * (60 + 60) / 40 = 12. With nobody to share minutes, the value he had stays.
        if (shared > 0) rates[i].usualSupport = 4 * weighted / shared;
    }
}

// Each player's share of the team's real minutes, 240 a game: a player who
// missed games is planned at his share, not at his minutes per game played.
// Those missed games are then in his share already, so he gets hurt no more
// often than the least-hurt player.
void setMinutesShare(CPlacedTeam& team, double teamMinutes) {
    if (teamMinutes <= 0) return;
    for (int i = 1; i <= kTeamSlots; ++i)
        if (!team.players[i].isEmpty()) {
            // In a season of 82 games the team has 19680 minutes. A player with 1230 of them, 41
            // games at 30 minutes, is planned at 1230 / 19680 * 240 = 15.
            team.rates[i].minutesPerGame = team.players[i].minutes / teamMinutes * 240;
            team.rates[i].injuryRisk = kLeastInjuryRisk;
        }
}

// The order matters: the derived values are worked out on the copy before computePlayerRates reads
// it, and the starting energy is the stamina found in those rates.
void placePlayer(CPlacedTeam& team, int i, const CPlayer& source, const CLeagueAverages& lg) {
    CPlayer& player = team.players[i];
    player = source;
    player.computeBetterValue(2, lg.lgFga48, lg.lgFta48, lg.lgThreeFga48);
    computeProduction(player, 2);
    player.computeTrueRating(player.injuryGames);
    player.setLastNameFrom(player.name);
    team.rates[i] = computePlayerRates(player, lg);
    CBoxLine& box = team.box[i];
    box = CBoxLine{};
    box.name = player.name;
    box.energy = team.rates[i].stamina;
    team.statInjury[i] = 0;
}

void emptySlot(CGame& game, int slot) {
    game.players[slot] = CPlayer{};
    game.changeRates(slot) = CPlayerRates{};
    game.box[slot] = CBoxLine{};
}

// Moves the players who can dress to the front of the side in their old order, up to kDressed, and
// empties the slots behind them. The target never passes the slot being read, so no player is
// overwritten before his turn. statInjury does not move along, so afterwards it no longer matches
// the players by slot.
void compactTeam(CGame& game, ESide team, bool injuriesCount) {
    const int first = firstSlotOf(team);
    int next = first;
    for (int slot = first; slot < first + kSlotsPerSide && next < first + kDressed; ++slot) {
        const bool injured = injuriesCount && game.statInjury[slot] >= 1;
        if (game.players[slot].active != 1 || injured) continue;
        if (slot != next) {
            game.players[next] = game.players[slot];
            game.changeRates(next) = game.rates(slot);
            game.box[next] = game.box[slot];
        }
        ++next;
    }
    // This also removes players who could dress but came after the limit was reached.
    for (int slot = next; slot < first + kSlotsPerSide; ++slot) emptySlot(game, slot);
}

// Which positions each neighbouring chart covers when nobody is charted at one.
struct CNeighbours {
    int first;
    int second;
};
// Indexed by the position nobody is charted at; row 0 is a filler. A gap at position 1, for
// instance, is covered by those charted at 2 or 3.
constexpr CNeighbours kFallbackNeighbours[kPositions + 1] = {{0, 0}, {2, 3}, {1, 3}, {2, 4}, {3, 5}, {4, 3}};

void applyTeamDepthFallback(CGame& game, ESide team) {
    const int first = firstSlotOf(team);
    bool charted[kPositions + 1] = {};
    for (int slot = first; slot < first + kDressed; ++slot)
        for (int f = 1; f <= kPositions; ++f)
            if (depthAt(game.players[slot], f) > 0) charted[f] = true;
    // Which positions are gaps is settled beforehand, but the depths are read as they stand. A
    // player given position 1 here can therefore also cover a gap at 2, whose neighbours are 1 and
    // 3. The depth of 5 puts him behind those charted higher.
    for (int f = 1; f <= kPositions; ++f) {
        if (charted[f]) continue;
        const CNeighbours n = kFallbackNeighbours[f];
        for (int slot = first; slot < first + kDressed; ++slot) {
            CPlayer& player = game.players[slot];
            if (depthAt(player, n.first) > 0 || depthAt(player, n.second) > 0) setDepthAt(player, f, 5);
        }
    }
}

// Indexed by side, with entry 0 unused: the simList records whose games count tells how many games
// each team has played.
constexpr int kTeamTotalsRecord[] = {0, 61, 63};
constexpr int kFewestDressed = 5;  // in CGameStatistics::simList, by side

// Games a player sits out from this one on (0: he plays). A player who missed
// n real games misses them in about sqrt(n) runs; a run starts with the
// chance that spreads the runs still to come over the games left.
int absenceFor(CRandom& random, int realGames, int scheduled, int gamesPlayed, int gamesLeft) {
    // The games he may still play. Once they are used up he is out for all that remain.
    const int mayPlay = realGames - gamesPlayed;
    if (mayPlay <= 0) return gamesLeft;
    const int toMiss = gamesLeft - mayPlay;
    if (toMiss <= 0) return 0;
    const int seasonMissed = std::max(1, scheduled - realGames);
    // With 82 games scheduled and 66 played in reality, 16 are missed: 4 runs of 4 games each.
    const double runs = std::max(1.0, std::round(std::sqrt(seasonMissed)));
    const double runLength = seasonMissed / runs;
    // A run starts with the chance toMiss / (runLength * gamesLeft). In that example, before the
    // first game, it is 16 / (4 * 82), about 0.049. As games go by without an absence the chance
    // rises, because gamesLeft shrinks while toMiss stays.
    if (random.uni(1.0) * runLength * gamesLeft >= toMiss) return 0;
    // The length varies between half and one and a half times the usual run, 2 to 6 games for a
    // run of 4. It is capped at toMiss, so he cannot fall short of his real games through it.
    const int length = static_cast<int>(std::lround(runLength * (0.5 + random.uni(1.0))));
    return std::clamp(length, 1, toMiss);
}

// A generator of a game's own draws before it starts (absences, starting
// fives), apart from the game's: game seeds follow each other (gameSeed), and
// so would the first draws of their generators; mixed, neighbouring games draw
// unrelated ones. Each kind of draw has its own `salt`.
constexpr std::uint32_t kAbsenceSalt = 0;
// Differs from the absence salt, so that the starting fives do not repeat the draws of the
// absences in the same game.
constexpr std::uint32_t kStartsSalt = 0x27d4eb2fu;

// Every step of the mixing can be undone, so with the same salt two different game seeds never end
// in the same generator seed.
CRandom setupRandom(std::uint32_t gameSeed, std::uint32_t salt) {
    std::uint32_t h = gameSeed ^ salt;
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return CRandom(h);
}

bool dressable(const CGame& game, int slot) {
    return !game.players[slot].isEmpty() && game.players[slot].active == 1 && game.statInjury[slot] == 0;
}

// A team keeps at least kFewestDressed players: beyond that, those who have
// played their real games play on.
void keepSideToRealGames(CGame& game, CGameStatistics& statistics, ESide side, const CRealStays& stays,
                         CRandom& random) {
    // Absences are measured in team games, so what is left of a player's stay counts from the
    // games the team has played, not from his own.
    const int teamGames = statistics.simList[kTeamTotalsRecord[static_cast<int>(side)]].games;
    const int first = firstSlotOf(side);
    int dressed = 0;
    for (int slot = first; slot < first + kSlotsPerSide; ++slot) dressed += dressable(game, slot) ? 1 : 0;
    for (int slot = first; slot < first + kSlotsPerSide; ++slot) {
        const int gamesLeft = stays[slot].to - teamGames;
        const int record = statistics.recordOfSlot[slot];
        // A player already out keeps the absence he has and takes no new draw, and one whose stay
        // is over is left alone.
        if (gamesLeft <= 0 || record == 0 || game.players[slot].isEmpty() || game.statInjury[slot] > 0) continue;
        if (dressable(game, slot) && dressed <= kFewestDressed) continue;
        CSimPlayer& entry = statistics.simList[record];
        const int stay = stays[slot].to - stays[slot].from;
        const int absence = absenceFor(random, game.players[slot].games, stay, entry.games, gamesLeft);
        if (absence == 0) continue;
        // The count goes down at once, so players in later slots are held back as soon as the side
        // reaches its minimum.
        if (dressable(game, slot)) --dressed;
        // Written to the record and to the game alike: the record carries the absence, the game's
        // copy keeps him out of this one.
        entry.statInjury = absence;
        game.statInjury[slot] = absence;
    }
}

// The dressed players of a side with their chance to start, and whether any start is known.
struct CStartChances {
    // Runs parallel to shares: the same index means the same player in both.
    std::vector<int> slots;
    std::vector<double> shares;  // real starts over real games
    bool known = false;
};

CStartChances startChances(const CGame& game, ESide side, const std::string& team, const CStartsIndex& starts) {
    CStartChances chances;
    const int first = firstSlotOf(side);
    for (int slot = first; slot < first + kDressed; ++slot) {
        const CPlayer& player = game.players[slot];
        if (player.isEmpty()) continue;
        const auto found = starts.find({team, player.name});
        // A player without a starts entry, or without games to divide by, gets a share of 0 and
        // can come in only through fillFive. More starts than games count as a share of 1.
        const bool known = found != starts.end() && player.games > 0;
        chances.known = chances.known || known;
        chances.slots.push_back(slot);
        chances.shares.push_back(known ? std::min(1.0, static_cast<double>(found->second) / player.games) : 0.0);
    }
    return chances;
}

// Each share scaled so that the chances add up to five, none above 1 (those
// that would be are 1, and the rest scaled again).
std::vector<double> fiveStartChances(const std::vector<double>& shares) {
    // Shares of 1, 0.9, 0.9, 0.5, 0.5 and 0.2 add up to 4, so the first pass multiplies by 5/4 and
    // takes the first three above 1. They become certain, and the 2 places left are spread over
    // the remaining 1.2: 0.83, 0.83 and 0.33. Each repeated pass makes at least one more player
    // certain, so the loop ends.
    std::vector<double> chances(shares.size(), 0.0);
    std::vector<bool> certain(shares.size(), false);
    for (bool settled = false; !settled;) {
        settled = true;
        double open = 0.0;
        double places = kPositions;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            if (certain[i])
                places -= 1;
            else
                open += shares[i];
        }
        for (std::size_t i = 0; i < shares.size(); ++i) {
            if (certain[i]) continue;
            // With no shares left to scale, the chances are 0 and the total stays below five.
            chances[i] = open > 0 && places > 0 ? shares[i] * places / open : 0.0;
            if (chances[i] >= 1.0) {
                certain[i] = true;
                chances[i] = 1.0;
                settled = false;
            }
        }
    }
    return chances;
}

// Systematic sampling: one draw picks five players, each with his chance.
std::vector<int> drawFive(const CStartChances& side, CRandom& random) {
    // The chances are laid end to end, and five marks one apart, starting at the draw, pick the
    // players they fall on. With chances 1, 1, 1, 0.83, 0.83 and 0.33, a draw of 0.4 puts the last
    // mark at 4.4, on the fifth player; a draw of 0.7 puts it at 4.7, on the sixth. As no chance
    // is above 1, nobody is meant to hold two marks.
    const std::vector<double> chances = fiveStartChances(side.shares);
    const double draw = random.uni(1.0);
    std::vector<int> chosen;
    double before = 0.0;
    int mark = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        const double after = before + chances[i];
        bool picked = false;
        for (; mark < kPositions && draw + mark < after; ++mark) picked = true;
        if (picked) chosen.push_back(side.slots[i]);
        before = after;
    }
    return chosen;
}

// Fewer than five drawn (too few who started): those with most minutes fill in.
void fillFive(const CGame& game, const CStartChances& side, std::vector<int>& chosen) {
    // The sort is stable, so players with equal minutes keep their slot order and the same seed
    // gives the same five.
    std::vector<int> others;
    for (const int slot : side.slots)
        if (std::find(chosen.begin(), chosen.end(), slot) == chosen.end()) others.push_back(slot);
    std::stable_sort(others.begin(), others.end(),
                     [&game](int a, int b) { return game.rates(a).minutesPerGame > game.rates(b).minutesPerGame; });
    for (std::size_t i = 0; i < others.size() && chosen.size() < kPositions; ++i) chosen.push_back(others[i]);
}

// The five at positions: each at his listed one first, then where the chart
// has him nearest the top, then wherever is left.
std::array<int, kPositions + 1> placeFive(const CGame& game, std::vector<int> chosen) {
    // Each pass fills only positions still empty and takes the player off the list, so nobody
    // stands at two of them. Given five players every position gets one; with fewer, some stay 0.
    std::array<int, kPositions + 1> five{};
    auto take = [&](int f, auto fits) {
        for (auto it = chosen.begin(); it != chosen.end(); ++it)
            if (five[f] == 0 && fits(*it)) {
                five[f] = *it;
                // Erasing makes the iterator unusable, so the search has to stop right here.
                chosen.erase(it);
                return;
            }
    };
    for (int f = 1; f <= kPositions; ++f)
        take(f, [&](int slot) { return listedPosition(game.players[slot].position) == f; });
    for (int depth = 1; depth <= 5; ++depth)
        for (int f = 1; f <= kPositions; ++f)
            take(f, [&](int slot) { return depthAt(game.players[slot], f) == depth; });
    for (int f = 1; f <= kPositions; ++f) take(f, [](int) { return true; });
    return five;
}

}  // namespace

// A player listed twice for the same team keeps the later entry.
CStartsIndex indexStarts(const std::vector<CPlayerStarts>& starts) {
    CStartsIndex index;
    for (const CPlayerStarts& entry : starts) index[{entry.team, entry.player}] = entry.started;
    return index;
}

// Reads the game's seed without drawing from its generator, so the game's own draws stay where
// they were.
CStartingFives drawStartingFives(const CGame& game, const CPerSide<std::string>& teams, const CStartsIndex& starts) {
    CStartingFives fives{};
    CRandom random = setupRandom(game.random.seed(), kStartsSalt);
    for (const ESide side : kBothSides) {
        const CStartChances chances = startChances(game, side, teams[side], starts);
        // Such a side takes no draw and keeps its zeros, which startFives treats as no change to
        // the chart.
        if (!chances.known || chances.slots.size() < kPositions) continue;
        std::vector<int> chosen = drawFive(chances, random);
        fillFive(game, chances, chosen);
        fives[side] = placeFive(game, chosen);
    }
    return fives;
}

void startFives(CGame& game, const CStartingFives& fives) {
    for (const ESide side : kBothSides) {
        // Index 0 is never a position and is always 0, so the search begins after it.
        if (std::find(fives[side].begin() + 1, fives[side].end(), 0) != fives[side].end()) continue;
        const int first = firstSlotOf(side);
        for (int f = 1; f <= kPositions; ++f) {
            // Whoever else was first at this position steps back to second, leaving a single
            // starter there.
            for (int slot = first; slot < first + kDressed; ++slot)
                if (depthAt(game.players[slot], f) == 1 && slot != fives[side][f]) setDepthAt(game.players[slot], f, 2);
            setDepthAt(game.players[fives[side][f]], f, 1);
        }
    }
}

// A cell counts once, whichever side the team is on. A team number of 0 or less gives 0.
int scheduledGames(const CScheduleGrid& schedule, int team) {
    int games = 0;
    for (int m = 0; m < kSeasonMonths; ++m)
        for (const auto& day : schedule.slots[m])
            for (const CScheduleSlot& cell : day)
                if (cell.matchup > 0 && (cell.visitor() == team || cell.home() == team)) ++games;
    return team > 0 ? games : 0;
}

// Names a starter for positions that have neither a first on the chart nor a player listed there.
// Players who start elsewhere are passed over. As the chart is read afresh each time, one named
// for an earlier position is not named again.
void coverEveryPosition(CGame& game) {
    for (const ESide side : kBothSides) {
        const int first = firstSlotOf(side);
        auto startsSomewhere = [&game](int slot) {
            for (int f = 1; f <= kPositions; ++f)
                if (depthAt(game.players[slot], f) == 1) return true;
            return false;
        };
        for (int f = 1; f <= kPositions; ++f) {
            int best = 0;
            // Stops at the first empty slot, so the players must stand without gaps, as compacting
            // leaves them.
            for (int slot = first; slot < first + kDressed && !game.players[slot].isEmpty(); ++slot) {
                const CPlayer& player = game.players[slot];
                if (depthAt(player, f) == 1 || listedPosition(player.position) == f) {
                    // A negative value marks the position as covered, as opposed to 0, nobody
                    // found yet.
                    best = -1;
                    break;
                }
                const int depth = depthAt(player, f);
                if (startsSomewhere(slot)) continue;
                const int bestDepth = best > 0 ? depthAt(game.players[best], f) : 0;
                // The first free player is taken whatever his chart says, then gives way to a
                // charted one, and that one to any charted higher. Free players with depths 0, 3
                // and 2 end with the one at 2.
                if (best == 0 || (depth > 0 && (bestDepth == 0 || depth < bestDepth))) best = slot;
            }
            if (best > 0) setDepthAt(game.players[best], f, 1);
        }
    }
}

// Without moves, every stay ends with the team's schedule.
void keepToRealGames(CGame& game, CGameStatistics& statistics, const CPerSide<int>& scheduled) {
    keepToRealGamesWithin(game, statistics, realStays(game, {}, scheduled, {}));
}

// Works out between which team games a player belongs to the side. In a schedule of 82, one who
// came after game 30 has a stay from 30 to 82, so 52 games; one who left after game 30 has a stay
// ending at 30. Moves are matched by the player's name, and neither end goes past the schedule.
CRealStays realStays(const CGame& game, const CPerSide<std::string>& teams, const CPerSide<int>& scheduled,
                     const std::vector<CPlayerMove>& moves) {
    CRealStays stays{};
    for (const ESide side : kBothSides) {
        const int first = firstSlotOf(side);
        for (int slot = first; slot < first + kSlotsPerSide; ++slot) {
            CRealStay& stay = stays[slot];
            stay.to = scheduled[side];
            for (const CPlayerMove& move : moves) {
                if (move.player != game.players[slot].name) continue;
                if (move.to == teams[side]) stay.from = std::min(move.after, stay.to);
                if (move.from == teams[side]) stay.to = std::min(move.after, stay.to);
            }
        }
    }
    return stays;
}

// Both sides draw from one generator in turn, so the second side's absences depend on how many
// draws the first one took.
void keepToRealGamesWithin(CGame& game, CGameStatistics& statistics, const CRealStays& stays) {
    CRandom random = setupRandom(game.random.seed(), kAbsenceSalt);
    for (const ESide side : kBothSides) keepSideToRealGames(game, statistics, side, stays, random);
}

CGameTeamsData readGameTeams(const std::string& dataFolder, const std::string& leagueName,
                             const std::string& visitorName, const std::string& homeName) {
    CGameTeamsData data;
    // The empty first entry makes the names line up with the side numbers.
    data.names = {"", visitorName, homeName};
    const std::string rosterPath = CLeagueFiles(dataFolder, leagueName).roster();
    const bool rosterExists = fileExists(rosterPath);
    for (const ESide team : kBothSides)
        data.rosters[team] = rosterExists ? readTeamByName(rosterPath, data.names[team], false) : emptyRoster();
    CLeagueDef league;
    // If the league file cannot be read, the team names stay empty and the rosters are still
    // returned.
    if (readLeagueFile(dataFolder, leagueName, league)) data.leagueTeamNames = league.teamNames();
    return data;
}

// Each record with its derived values, rates and fresh lines, then the team rates.
CPlacedTeam placeTeam(const CTeamRoster& roster, const CLeagueAverages& averages, const CEngineTuning& tuning) {
    // All players are placed before the support is worked out, because that compares each with his
    // teammates. Minutes shares come last and replace the minutesPerGame and injuryRisk that
    // placePlayer set.
    CPlacedTeam team;
    CPlayer sums;
    for (int record = 1; record <= kTeamSlots; ++record) {
        placePlayer(team, record, roster[record], averages);
        addStatistics(sums, roster[record]);
    }
    team.teamRates = computeTeamRates(sums, averages);
    if (tuning.supportFromRoster) setUsualSupport(&team.players[1], &team.rates[1], kTeamSlots);
    if (tuning.minutesFromShare) setMinutesShare(team, sums.minutes);
    return team;
}

// Copies the record of a roster to its slot on the side, record 1 to the first slot. The injuries
// become the placed team's zeros, so any known ones have to be applied afterwards.
void putPlacedTeam(CGame& game, ESide side, const CPlacedTeam& team) {
    for (int record = 1; record <= kTeamSlots; ++record) {
        const int slot = firstSlotOf(side) + record - 1;
        game.players[slot] = team.players[record];
        game.changeRates(slot) = team.rates[record];
        game.box[slot] = team.box[record];
        game.statInjury[slot] = team.statInjury[record];
    }
    game.teamRates[side] = team.teamRates;
}

// Keeps placed teams by name and reuses one only when roster, averages and tuning are all equal to
// those it was made from; otherwise it is rebuilt in place. The reference returned holds its
// content only until a later call rebuilds that name or clears the entries.
const CPlacedTeam& CPlacedTeams::place(const std::string& name, const CTeamRoster& roster,
                                       const CLeagueAverages& averages, const CEngineTuning& tuning) {
    const auto found = entries.find(name);
    if (found != entries.end() && found->second.roster == roster && found->second.averages == averages &&
        found->second.tuning == tuning)
        return found->second.team;
    // A league has at most kMaxTeams names; more means other leagues were
    // played, whose teams are not likely to come back.
    if (found == entries.end() && entries.size() >= kMaxTeams) entries.clear();
    CEntry& entry = entries[name];
    entry.roster = roster;
    entry.averages = averages;
    entry.tuning = tuning;
    entry.team = placeTeam(roster, averages, tuning);
    return entry.team;
}

void placeGameTeams(CGame& game, const CGameTeamsData& data, const CLeagueAverages& averages,
                    const CEngineTuning& tuning, CPlacedTeams& placed) {
    game.leagueTeamNames = data.leagueTeamNames;
    // Each team is copied into the game before the next one is placed, since placing may clear the
    // entries.
    for (const ESide side : kBothSides)
        putPlacedTeam(game, side, placed.place(data.names[side], data.rosters[side], averages, tuning));
}

// A slot with record number 0 has no statistics and keeps the injury value it has.
void applyGameStatistics(CGame& game, const CGameStatistics& statistics) {
    for (int slot = 1; slot <= kGameSlots; ++slot)
        if (statistics.recordOfSlot[slot])
            game.statInjury[slot] = statistics.simList[statistics.recordOfSlot[slot]].statInjury;
}

void compactTeams(CGame& game, bool injuriesCount) {
    for (const ESide side : kBothSides) compactTeam(game, side, injuriesCount);
}

// Works the support out again among the dressed players alone, so it belongs after compacting.
void setDressedSupport(CGame& game) {
    for (const ESide side : kBothSides)
        setUsualSupport(&game.players[firstSlotOf(side)], &game.changeRates(firstSlotOf(side)), kDressed);
}

void applyDepthFallback(CGame& game) {
    for (const ESide side : kBothSides) applyTeamDepthFallback(game, side);
}

// With M the events of this matchup and L those of two league-average teams, each less five
// eighths of the offensive rebounds, the result is 2M - L. The matchup's distance from the league
// is thus doubled: M = 230 and L = 220 give 240.
double matchupPaceEvents(const CGame& game, const CLeagueAverages& lg) {
    double attempts = 0.0;  // both sides'
    for (const ESide team : kBothSides) {
        const CPlayerRates& r = game.teamRates[team];
        attempts += r.twoAttempts48 + r.threeAttempts48 + r.turnovers48 + r.foulsDrawn48 + 3;
    }
    const double r = (game.teamRates[ESide::Visitor].offRebounds48 + game.teamRates[ESide::Home].offRebounds48) * 5 / 8;
    return 2 * (attempts - r) - 2 * lg.lgEvents48 + 2 * lg.lgOreb48 * 5 / 8;
}

double computeSecondsPerPossession(const CGame& game, const CLeagueAverages& lg, const CEngineTuning& tuning) {
    double d = matchupPaceEvents(game, lg);
    // Stretches or shrinks the distance from paceCenter: with a centre of 200 and a spread of 0.5,
    // 220 becomes 210. A spread of 1 changes nothing.
    if (tuning.paceSpread != 1.0) d = tuning.paceCenter + tuning.paceSpread * (d - tuning.paceCenter);
    // More events mean shorter possessions: 2850 seconds left after the rebound deduction, over
    // 200 events, are 14.25 seconds at a scale of 1.
    const double seconds = (kRegulationSeconds - 2.5 * lg.lgOreb48) / d * tuning.paceScale;
    // A value that is not a number compares false with both limits and would slip through, so it
    // is tested for by itself and gets the minimum.
    if (std::isnan(seconds) || seconds < tuning.minSecondsPerPossession) return tuning.minSecondsPerPossession;
    return seconds > tuning.maxSecondsPerPossession ? tuning.maxSecondsPerPossession : seconds;
}

}  // namespace brellion
