#include "engine/GameSetup.h"
#include "engine/Rotation.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

struct CTestPlayer {
    const char* name;
    const char* position;
    int depth[6];  // PG..C at 1..5
    double mpg;
    double trueRating;
};

// Puts players into the visitor's slots 1, 2, ... of a game.
CGame gameWith(std::initializer_list<CTestPlayer> players) {
    CGame game(1);
    int slot = 0;
    for (const auto& s : players) {
        CPlayer& p = game.players[++slot];
        p.name = s.name;
        p.position = s.position;
        for (int f = 1; f <= kPositions; ++f) setDepthAt(p, f, s.depth[f]);
        p.trueRating = s.trueRating;
        game.changeRates(slot).minutesPerGame = s.mpg;
    }
    return game;
}

// Seven players: a 1st at every position, two reserves.
CGame sevenMan() {
    return gameWith({
        {"Point One", "PG", {0, 1, 0, 0, 0, 0}, 34, 20},
        {"Shoot Two", "SG", {0, 0, 1, 0, 0, 0}, 32, 18},
        {"Small Three", "SF", {0, 0, 0, 1, 0, 0}, 30, 16},
        {"Power Four", "PF", {0, 0, 0, 0, 1, 0}, 28, 14},
        {"Center Five", " C", {0, 0, 0, 0, 0, 1}, 26, 12},
        {"Guard Six", "PG", {0, 2, 2, 0, 0, 0}, 20, 8},
        {"Big Seven", "PF", {0, 0, 0, 5, 2, 2}, 10, 4},
    });
}

TEST(Rotation, PlansASevenManTeam) {
    const CGame game = sevenMan();
    CRotationTable table;
    buildRotations(game, table);
    const auto& t = table[1];
    // Starters and primary players are the 1sts.
    for (int f = 1; f <= kPositions; ++f) {
        EXPECT_EQ(t[f][0].slot, f);
        EXPECT_EQ(t[f][1].slot, f);
    }
    EXPECT_DOUBLE_EQ(t[1][0].key, 260);  // trueRating + 240
    EXPECT_DOUBLE_EQ(t[1][1].key, 274);  // MPG + 240
    // Bench: the 2nd guard at both guard spots, the big man elsewhere ("ok" at SF is not listed).
    const int bench[6] = {0, 6, 6, 7, 7, 7};
    const double benchKey[6] = {0, 212, 212, 154, 154, 154};
    const int listed[6] = {0, 1, 1, 0, 1, 1};
    for (int f = 1; f <= kPositions; ++f) {
        EXPECT_EQ(t[f][2].slot, bench[f]) << f;
        EXPECT_DOUBLE_EQ(t[f][2].key, benchKey[f]) << f;
        EXPECT_EQ(t[f][2].listed, listed[f]) << f;
        EXPECT_EQ(t[f][3].slot, 0) << f;
    }
    // Spares: each reserve serves once, then the starters cover.
    const int spare[6] = {0, 6, 2, 7, 4, 5};
    for (int f = 1; f <= kPositions; ++f) EXPECT_EQ(t[f][9].slot, spare[f]) << f;
    // Planned minutes, scale 32, after the reserves' shared minutes are taken off.
    const double starterMinutes[6] = {0, 18, 2, 14, -6, -28};
    const double reliefMinutes[6] = {0, 14, 16, 18, 20, 22};
    for (int f = 1; f <= kPositions; ++f) {
        EXPECT_DOUBLE_EQ(t[f][0].minutes, starterMinutes[f]) << f;
        EXPECT_DOUBLE_EQ(t[f][2].minutes, reliefMinutes[f]) << f;
    }
    // The home rows stay empty.
    for (int f = 1; f <= kPositions; ++f) EXPECT_EQ(table[2][f][0].slot, 0);
}

TEST(Rotation, TheBetterOfTwoFirstsStarts) {
    const CGame game = gameWith({
        {"First Guard", "PG", {0, 1, 0, 0, 0, 0}, 30, 9.5},
        {"Better Guard", "PG", {0, 1, 0, 0, 0, 0}, 20, 12.0},
    });
    CRotationTable table;
    buildRotations(game, table);
    EXPECT_EQ(table[1][1][0].slot, 2);
    EXPECT_DOUBLE_EQ(table[1][1][0].key, 252);
    // The primary player is chosen by minutes among those listed at the position.
    EXPECT_EQ(table[1][1][1].slot, 1);
}

TEST(Rotation, NoStarterByRatingFallsToTheFirstListedPlayer) {
    const CGame game = gameWith({
        {"Lost Guard", "PG", {0, 1, 0, 0, 0, 0}, 30, 0.0},
        {"Other Guard", "PG", {0, 0, 0, 0, 0, 0}, 20, -3.0},
    });
    CRotationTable table;
    buildRotations(game, table);
    EXPECT_EQ(table[1][1][0].slot, 1);
    EXPECT_DOUBLE_EQ(table[1][1][0].key, 270);  // MPG + 240, not the rating
}

TEST(Rotation, BenchKeysAndTheDepthPass) {
    // At SF: a 3rd who is the primary PF, a 2nd who is the only SG (so primary
    // there too) and a listed SF who is not on the chart.
    const CGame game = gameWith({
        {"Wing Starter", "SF", {0, 0, 0, 1, 0, 0}, 30, 10},
        {"Big Starter", "PF", {0, 0, 0, 3, 1, 0}, 30, 10},
        {"Young Wing", "SG", {0, 0, 0, 2, 0, 0}, 8, 1},
        {"Listed Wing", "SF", {0, 0, 0, 0, 0, 0}, 14, 1},
    });
    CRotationTable table;
    buildRotations(game, table);
    const auto& sf = table[1][3];
    // Keys: Big Starter 30 + 96, Young Wing 8 + 96, Listed Wing 14 + 48. Sorted by
    // key the 3rd comes first; the depth pass puts the 2nd before him.
    EXPECT_EQ(table[1][2][1].slot, 3);
    EXPECT_EQ(sf[1].slot, 1);
    EXPECT_EQ(sf[2].slot, 3);
    EXPECT_EQ(sf[3].slot, 2);
    EXPECT_EQ(sf[4].slot, 4);
    EXPECT_DOUBLE_EQ(sf[2].key, 104);
    EXPECT_DOUBLE_EQ(sf[3].key, 126);
    EXPECT_DOUBLE_EQ(sf[4].key, 62);
    EXPECT_EQ(sf[3].listed, 1);
    EXPECT_EQ(sf[4].listed, 0);
}

TEST(Compaction, DressesTwelveActivePlayersAndSkipsTheInjuredInLeagueGames) {
    CGame game(1);
    for (int slot = 1; slot <= 15; ++slot) {
        game.players[slot].name = "Player " + std::to_string(slot);
        game.players[slot].active = slot == 2 ? 0 : 1;
        game.box[slot].name = game.players[slot].name;
    }
    game.statInjury[3] = 2;
    CGame exhibition = game;
    compactTeams(game, true);
    compactTeams(exhibition, false);
    // League game: slots 2 (inactive) and 3 (injured) are left out; 14 is the 12th player.
    EXPECT_EQ(game.players[1].name, "Player 1");
    EXPECT_EQ(game.players[2].name, "Player 4");
    EXPECT_EQ(game.players[12].name, "Player 14");
    EXPECT_EQ(game.box[12].name, "Player 14");
    for (int slot = 13; slot <= 15; ++slot) EXPECT_TRUE(game.players[slot].isEmpty()) << slot;
    // Exhibition: the injured player dresses, the 13th active one does not.
    EXPECT_EQ(exhibition.players[2].name, "Player 3");
    EXPECT_EQ(exhibition.players[12].name, "Player 13");
    EXPECT_TRUE(exhibition.players[13].isEmpty());
    // The injuries stay where they were.
    EXPECT_EQ(game.statInjury[3], 2);
}

TEST(DepthFallback, NeighboursCoverAnUnchartedPosition) {
    CGame game = gameWith({
        {"Guard", "PG", {0, 1, 1, 0, 0, 0}, 30, 5},
        {"Wing", "SF", {0, 0, 0, 1, 0, 0}, 30, 5},
        {"Forward", "PF", {0, 0, 0, 0, 1, 0}, 30, 5},
        {"Other", "PF", {0, 0, 0, 0, 2, 0}, 30, 5},
    });
    applyDepthFallback(game);
    // Nobody at C: the power forwards and small forwards get "ok" there.
    EXPECT_EQ(game.players[1].depthC, 0);
    EXPECT_EQ(game.players[2].depthC, 5);
    EXPECT_EQ(game.players[3].depthC, 5);
    EXPECT_EQ(game.players[4].depthC, 5);
    // Charted positions are left alone.
    EXPECT_EQ(game.players[1].depthSF, 0);
    EXPECT_EQ(game.players[2].depthPG, 0);
}

}  // namespace
}  // namespace brellion
