#include "engine/GameSetup.h"

#include <gtest/gtest.h>

#include <functional>

namespace brellion {
namespace {

CLeagueAverages averages() {
    CLeagueAverages lg;
    lg.lgFga48 = 82;
    lg.lgThreeFga48 = 15;
    lg.lgFta48 = 25;
    lg.lgPf48 = 20;
    lg.lgTo48 = 14;
    return lg;
}

// Fifteen players who all played: no rate of theirs is not a number, so
// placings compare equal field by field.
CTeamRoster roster() {
    CTeamRoster team;
    for (int slot = 1; slot <= kTeamSlots; ++slot) {
        CPlayer& p = team[slot];
        p.slot = slot;
        p.name = "First Player" + std::to_string(slot);
        p.games = 60;
        p.minutes = 600 + 120 * slot;
        p.fgMade = 100 + 10 * slot;
        p.fgAttempted = 250 + 20 * slot;
        p.ftMade = 40;
        p.ftAttempted = 55;
        p.threeMade = 10 + slot;
        p.threeAttempted = 30 + 2 * slot;
        p.rebounds = 150;
        p.offRebounds = 40;
        p.assists = 60 + slot;
        p.steals = 20;
        p.turnovers = 35;
        p.blocks = 10;
        p.fouls = 90;
    }
    return team;
}

void expectPlacedAlike(const CPlacedTeam& placed, const CPlacedTeam& fresh) {
    EXPECT_EQ(placed.players, fresh.players);
    EXPECT_EQ(placed.rates, fresh.rates);
    EXPECT_EQ(placed.box, fresh.box);
    EXPECT_EQ(placed.teamRates, fresh.teamRates);
}

// A team placed before is taken as it was only while everything it was placed
// from is the same: any change of a record, the averages or the tuning places
// it afresh.
TEST(PlacedTeams, AnyChangeOfWhatATeamWasPlacedFromPlacesItAfresh) {
    struct CChange {
        const char* what;
        std::function<void(CTeamRoster&, CLeagueAverages&, CEngineTuning&)> apply;
    };
    const CChange changes[] = {
        {"nothing", [](CTeamRoster&, CLeagueAverages&, CEngineTuning&) {}},
        {"a player's minutes", [](CTeamRoster& r, CLeagueAverages&, CEngineTuning&) { r[3].minutes += 1; }},
        {"a player's name", [](CTeamRoster& r, CLeagueAverages&, CEngineTuning&) { r[4].name = "Other Name"; }},
        {"a player traded", [](CTeamRoster& r, CLeagueAverages&, CEngineTuning&) { r[12] = r[2]; }},
        {"a depth chart", [](CTeamRoster& r, CLeagueAverages&, CEngineTuning&) { r[5].depthSG = 2; }},
        {"the averages", [](CTeamRoster&, CLeagueAverages& lg, CEngineTuning&) { lg.lgFga48 = 84; }},
        {"the tuning", [](CTeamRoster&, CLeagueAverages&, CEngineTuning& t) { t.supportFromRoster = true; }},
    };
    for (const CChange& change : changes) {
        SCOPED_TRACE(change.what);
        CPlacedTeams placed;
        CTeamRoster team = roster();
        CLeagueAverages lg = averages();
        CEngineTuning tuning;
        placed.place("Celtics", team, lg, tuning);
        change.apply(team, lg, tuning);
        expectPlacedAlike(placed.place("Celtics", team, lg, tuning), placeTeam(team, lg, tuning));
    }
}

// Teams of other names, more than a league holds, each come out as placing gives.
TEST(PlacedTeams, ManyNamesEachGiveTheirOwnTeam) {
    CPlacedTeams placed;
    const CLeagueAverages lg = averages();
    for (int round = 0; round < 2; ++round)
        for (int number = 1; number <= 40; ++number) {
            CTeamRoster team = roster();
            team[1].minutes = 1000 + number;
            expectPlacedAlike(placed.place("Team " + std::to_string(number), team, lg, {}), placeTeam(team, lg));
        }
}

// Both sides into their slots, the visitor in 1..15 and the home team in 16..30.
TEST(PlacedTeams, AGameTakesEachSideIntoItsSlots) {
    CGameTeamsData data;
    data.names = {"", "Visitors", "Homers"};
    data.rosters[1] = roster();
    data.rosters[2] = roster();
    data.rosters[2][1].name = "Home Player";
    data.leagueTeamNames[0] = "Visitors";
    CPlacedTeams placed;
    CGame game;
    for (int again = 0; again < 2; ++again) {
        placeGameTeams(game, data, averages(), {}, placed);
        EXPECT_EQ(game.players[1].lastName, "Player1");
        EXPECT_EQ(game.players[16].lastName, "Player");
        EXPECT_EQ(game.box[16].name, "Home Player");
        EXPECT_EQ(game.rates(16), placeTeam(data.rosters[2], averages()).rates[1]);
        EXPECT_EQ(game.leagueTeamNames[0], "Visitors");
    }
}

}  // namespace
}  // namespace brellion
