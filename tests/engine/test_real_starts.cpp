#include "engine/Game.h"
#include "engine/GameSetup.h"
#include "engine/PlayGame.h"
#include "engine/Rotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace brellion {
namespace {

constexpr const char* kTeam = "Visitors";
constexpr int kSeasonGames = 82;

struct CFixturePlayer {
    const char* name;
    const char* position;
    int depth;  // at his position
    int games;
    int started;  // -1: no starts known
    double minutes;
};

// Eight dressed visitors: four who started every game, a shooting guard and
// the bench guard who each started half of theirs, a forward who never
// started and a center who never started with fewer minutes.
const std::vector<CFixturePlayer> kEight = {
    {"Point Starter", "PG", 1, 80, 80, 34},  {"Guard Starter", "SG", 1, 80, 40, 30},
    {"Wing Starter", "SF", 1, 80, 80, 33},   {"Forward Starter", "PF", 1, 80, 80, 32},
    {"Center Starter", " C", 1, 80, 80, 31}, {"Half Starter", "SG", 2, 80, 40, 26},
    {"Never Forward", "PF", 2, 80, 0, 20},   {"Never Center", " C", 2, 80, 0, 12},
};

CGame teamOf(const std::vector<CFixturePlayer>& players, std::uint32_t seed) {
    CGame game(seed);
    for (std::size_t i = 0; i < players.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        CPlayer& player = game.players[slot];
        player.name = players[i].name;
        player.position = players[i].position;
        player.games = players[i].games;
        player.active = 1;
        player.trueRating = 10;
        setDepthAt(player, listedPosition(player.position), players[i].depth);
        game.changeRates(slot).minutesPerGame = players[i].minutes;
    }
    return game;
}

std::vector<CPlayerStarts> startsOf(const std::vector<CFixturePlayer>& players) {
    std::vector<CPlayerStarts> starts;
    for (const CFixturePlayer& player : players)
        if (player.started >= 0) starts.push_back({player.name, kTeam, player.started});
    return starts;
}

const CPerSide<std::string> kTeams{"", kTeam, "Home"};

// The visitors' five as the rotation starts them, after the draw of game `seed`.
std::vector<std::string> startersOf(const std::vector<CFixturePlayer>& players, std::uint32_t seed) {
    CGame game = teamOf(players, seed);
    startFives(game, drawStartingFives(game, kTeams, indexStarts(startsOf(players))));
    CRotationTable rotation{};
    buildRotations(game, rotation);
    std::vector<std::string> five;
    for (int f = 1; f <= kPositions; ++f) five.push_back(game.players[rotation[ESide::Visitor][f][0].slot].name);
    return five;
}

// How many of a season's games each player starts.
std::map<std::string, int> seasonStarts(const std::vector<CFixturePlayer>& players, std::uint32_t seasonSeed) {
    std::map<std::string, int> starts;
    for (int n = 0; n < kSeasonGames; ++n)
        for (const std::string& name : startersOf(players, gameSeed(seasonSeed, static_cast<std::uint32_t>(n))))
            ++starts[name];
    return starts;
}

TEST(RealStarts, EachPlayerStartsAboutHisRealShareOfTheGamesAndFiveStartEveryGame) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        const std::map<std::string, int> starts = seasonStarts(kEight, seed);
        int total = 0;
        for (const auto& [name, games] : starts) total += games;
        EXPECT_EQ(total, kPositions * kSeasonGames) << "seed " << seed;
        for (const char* always : {"Point Starter", "Wing Starter", "Forward Starter", "Center Starter"})
            EXPECT_EQ(starts.at(always), kSeasonGames) << always << ", seed " << seed;
        for (const char* half : {"Half Starter", "Guard Starter"}) {
            EXPECT_GE(starts.at(half), 25) << half << ", seed " << seed;
            EXPECT_LE(starts.at(half), 57) << half << ", seed " << seed;
        }
        EXPECT_EQ(starts.count("Never Forward"), 0u) << "seed " << seed;
        EXPECT_EQ(starts.count("Never Center"), 0u) << "seed " << seed;
    }
}

// With two starters missing, the five is filled by those who never started
// with most minutes.
TEST(RealStarts, APlayerWhoNeverStartedStartsOnlyWhenTooFewOthersCan) {
    std::vector<CFixturePlayer> players(kEight.begin(), kEight.end());
    players.erase(players.begin() + 2, players.begin() + 4);  // the wing and the forward are out
    players[0].started = 0;                                   // and the point guard never started
    const std::map<std::string, int> starts = seasonStarts(players, 3);
    EXPECT_EQ(starts.at("Guard Starter"), kSeasonGames);
    EXPECT_EQ(starts.at("Half Starter"), kSeasonGames);
    EXPECT_EQ(starts.at("Center Starter"), kSeasonGames);
    EXPECT_EQ(starts.at("Point Starter"), kSeasonGames) << "most minutes of those who never started";
    EXPECT_EQ(starts.at("Never Forward"), kSeasonGames);
    EXPECT_EQ(starts.count("Never Center"), 0u);
}

TEST(RealStarts, TheSameSeedDrawsTheSameFivesAndOtherSeedsOthers) {
    EXPECT_EQ(seasonStarts(kEight, 7), seasonStarts(kEight, 7));
    std::vector<std::vector<std::string>> fives;
    for (std::uint32_t n = 0; n < 10; ++n) fives.push_back(startersOf(kEight, gameSeed(7, n)));
    EXPECT_NE(std::count(fives.begin(), fives.end(), fives.front()), 10) << "ten games, one five";
}

// A team whose starts the league does not know (its players' starts are for
// another team) starts as its depth chart says.
TEST(RealStarts, ATeamWithoutKnownStartsKeepsItsDepthChart) {
    const CGame game = teamOf(kEight, 11);
    const CStartingFives fives = drawStartingFives(game, {"", "Others", "Home"}, indexStarts(startsOf(kEight)));
    EXPECT_EQ(fives, CStartingFives{});
    CGame started = game;
    startFives(started, fives);
    EXPECT_TRUE(started.players == game.players);
}

// Each starter at his own position, whoever the chart started there on the bench.
TEST(RealStarts, TheFiveStartAtTheirPositionsAndTheChartsStartersComeOffTheBench) {
    for (std::uint32_t n = 0; n < 20; ++n) {
        CGame game = teamOf(kEight, gameSeed(5, n));
        const CStartingFives fives = drawStartingFives(game, kTeams, indexStarts(startsOf(kEight)));
        startFives(game, fives);
        const int guard = fives[ESide::Visitor][2];
        EXPECT_TRUE(game.players[guard].name == "Half Starter" || game.players[guard].name == "Guard Starter");
        EXPECT_EQ(depthAt(game.players[guard], 2), 1);
        const int benched = game.players[guard].name == "Half Starter" ? 2 : 6;
        EXPECT_EQ(depthAt(game.players[benched], 2), 2);
        for (int f = 1; f <= kPositions; ++f)
            EXPECT_EQ(listedPosition(game.players[fives[ESide::Visitor][f]].position), f) << "position " << f;
    }
}

}  // namespace
}  // namespace brellion
