#pragma once

#include "data/AsPlayedFile.h"
#include "data/LeagueAverages.h"
#include "data/RosterFile.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
#include "engine/EngineTuning.h"
#include "engine/Game.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace brellion {

// What the files give for setting up a game: both teams' names and fifteen
// roster records and the league file's team names.
struct CGameTeamsData {
    CPerSide<std::string> names;
    CPerSide<CTeamRoster> rosters;
    CLeagueTeamNames leagueTeamNames;
};

// Reads both teams by name; a team without a block, or a missing file, gives
// fifteen empty players.
CGameTeamsData readGameTeams(const std::string& dataFolder, const std::string& leagueName,
                             const std::string& visitorName, const std::string& homeName);

// One team's fifteen records as a game side holds them: with their derived
// values, rates, fresh box lines and no injuries yet, and the team rates.
// Placing a team once serves every game it plays.
struct CPlacedTeam {
    std::array<CPlayer, kTeamSlots + 1> players;
    std::array<CPlayerRates, kTeamSlots + 1> rates;
    std::array<CBoxLine, kTeamSlots + 1> box;
    std::array<int, kTeamSlots + 1> statInjury{};
    CPlayerRates teamRates;
};

CPlacedTeam placeTeam(const CTeamRoster& roster, const CLeagueAverages& averages, const CEngineTuning& tuning = {});

// The teams placed so far, by name. In a season a team plays dozens of games
// with the same roster: while its records, the averages and the tuning are
// what it was placed from, it is not placed again. Anything that differs
// places it afresh, so what it gives is always what placing would.
class CPlacedTeams {
public:
    const CPlacedTeam& place(const std::string& name, const CTeamRoster& roster, const CLeagueAverages& averages,
                             const CEngineTuning& tuning);

private:
    struct CEntry {
        CTeamRoster roster;
        CLeagueAverages averages;
        CEngineTuning tuning;
        CPlacedTeam team;
    };
    std::map<std::string, CEntry> entries;
};

// Puts each team's fifteen records into its slots (1..15, 16..30) with their
// derived values, rates and box lines, and both team rates.
void placeGameTeams(CGame& game, const CGameTeamsData& data, const CLeagueAverages& averages,
                    const CEngineTuning& tuning, CPlacedTeams& placed);

// Into the visitors' slots (1..15) or the home side's (16..30).
void putPlacedTeam(CGame& game, ESide side, const CPlacedTeam& team);

// Takes the injuries of the statistics records matched to slots.
void applyGameStatistics(CGame& game, const CGameStatistics& statistics);

// A season played as it was, before the teams are dressed: each player with a
// statistics record who has played his real games sits out the rest of the
// season; one who has more games left to miss than rest days may start a run
// of absences, drawn from the game's seed (not its generator) so that a seed
// replays a season.
// An absence is an injury of that many games, in the game and in the record
// (which counts it down as the team plays on). `scheduled`: each side's team's
// games in the season's schedule.
void keepToRealGames(CGame& game, CGameStatistics& statistics, const CPerSide<int>& scheduled);

// The team games [from, to) of a player's stay with the team of his slot: the
// whole schedule, or for a traded player the part between his moves.
struct CRealStay {
    int from = 0;
    int to = 0;
};
using CRealStays = std::array<CRealStay, kGameSlots + 1>;

// Each slot's stay: `scheduled` games, cut by the moves of its player from or to its team.
CRealStays realStays(const CGame& game, const CPerSide<std::string>& teams, const CPerSide<int>& scheduled,
                     const std::vector<CPlayerMove>& moves);

// The same as above with each slot's own stay: a player plays his real games within it.
void keepToRealGamesWithin(CGame& game, CGameStatistics& statistics, const CRealStays& stays);

// A season played as it was, once the teams are dressed: a position that no
// dressed player starts at or is listed at (its players are out) is started by
// the bench player charted nearest to it, so that the team fields its five.
void coverEveryPosition(CGame& game);

// Each side's starting five, the slot starting at each position (1..5); a
// side without one (all 0) starts as its depth chart says.
using CStartingFives = CPerSide<std::array<int, kPositions + 1>>;

// Real starts by team and player name.
using CStartsIndex = std::map<std::pair<std::string, std::string>, int>;
CStartsIndex indexStarts(const std::vector<CPlayerStarts>& starts);

// A season game played as it was, once the teams are dressed: a side whose
// dressed players' starts are known (`starts` of its team `teams[side]`) draws
// its five, each player with the chance his real starts are of his real games
// (scaled so that five start), from the game's seed so that a seed replays a
// season. A player who never started starts only when fewer than five others
// can; he and the other fill-ins are those with most minutes.
CStartingFives drawStartingFives(const CGame& game, const CPerSide<std::string>& teams, const CStartsIndex& starts);

// Each five's players start at their positions; whoever else the chart started
// there comes off the bench (2nd).
void startFives(CGame& game, const CStartingFives& fives);

// The team's games in the season's grid (0 for no team).
int scheduledGames(const CScheduleGrid& schedule, int team);

// Moves each team's active players (and, when injuries count, only the healthy
// ones) to its first slots, at most twelve, and empties the rest.
void compactTeams(CGame& game, bool injuriesCount);

// The usual teammates' support of each dressed player, worked out again from
// the players dressed for this game (the injured sit out).
void setDressedSupport(CGame& game);

// Grants "ok" at a position nobody of a team is charted at to the players
// charted at its neighbouring positions (in the game only).
void applyDepthFallback(CGame& game);

// The matchup's events per 48 minutes that the seconds of its possessions divide:
// both teams' attempts, turnovers and fouls drawn, less their offensive
// rebounds, measured against the league's.
double matchupPaceEvents(const CGame& game, const CLeagueAverages& averages);

// Average seconds a possession takes in this game, within the tuning's limits (13..16).
double computeSecondsPerPossession(const CGame& game, const CLeagueAverages& averages,
                                   const CEngineTuning& tuning = {});

}  // namespace brellion
