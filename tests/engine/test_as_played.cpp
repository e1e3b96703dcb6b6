/*
 * Plays simulated seasons game by game to check that a player is held out of just enough games to
 * end on his real count. One CGameStatistics is carried through a row of fresh CGame objects: the
 * record's injury count goes into the game, keepToRealGamesWithin decides, and the outcome goes
 * back into the record before the next game. Other tests call the rule once on a prepared game,
 * check how realStays turns moves into ranges of games, and check that a team keeps five players
 * and a starter at an open position.
 */
#include "engine/Game.h"
#include "engine/GameSetup.h"
#include "engine/Rotation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brellion {
namespace {

// Index in simList of the visiting team's own record; its games go up after every game, whether
// the player appeared or not.
constexpr int kVisitorTotals = 61;

// One visitor who played `realGames` of the team's `scheduled` games (beside five
// teammates who have no record yet, so play), through a
// season of games each seeded from `seed`: which games he plays. Between games
// his record counts down as the recording does.
std::vector<bool> gamesPlayed(int realGames, int scheduled, std::uint32_t seed,
                              const std::vector<CPlayerMove>& moves = {}) {
    CGameStatistics statistics;
    statistics.recordOfSlot[1] = 1;
    std::vector<bool> played;
    for (int n = 0; n < scheduled; ++n) {
        // Seasons share no game seed: with n below 82, season 7 uses 7000 to 7081 and season 8
        // uses 8000 to 8081.
        CGame game(seed * 1000 + static_cast<std::uint32_t>(n));
        game.players[1].name = "Half Season";
        game.players[1].games = realGames;
        for (int slot = 2; slot <= 6; ++slot) game.players[slot].name = "Every Game " + std::to_string(slot);
        // Each CGame starts fresh, so an absence that lasts several games has to be brought in
        // from the record.
        game.statInjury[1] = statistics.simList[1].statInjury;
        // In both lists index 1 is the visitors and 2 the home team.
        keepToRealGamesWithin(game, statistics, realStays(game, {"", "Visitors", "Home"}, {0, scheduled, 0}, moves));
        const bool plays = game.statInjury[1] == 0;
        played.push_back(plays);
        CSimPlayer& record = statistics.simList[1];
        // Either branch moves the record on by one game: an appearance brings him nearer to
        // realGames, an absence shortens the time he is still out.
        if (plays) ++record.games;
        else --record.statInjury;
        ++statistics.simList[kVisitorTotals].games;
    }
    return played;
}

int count(const std::vector<bool>& played) { return static_cast<int>(std::count(played.begin(), played.end(), true)); }

// Absences in a row count as one run.
int absenceRuns(const std::vector<bool>& played) {
    // A run starts at a missed game that opens the season or follows a played one: played, missed,
    // missed, played, missed gives 2.
    int runs = 0;
    for (std::size_t n = 0; n < played.size(); ++n)
        if (!played[n] && (n == 0 || played[n - 1])) ++runs;
    return runs;
}

struct CSeasonCase {
    int realGames;
    int scheduled;
    // An upper limit for absenceRuns, not the number expected.
    int mostRuns;
};

class KeepToRealGames : public ::testing::TestWithParam<CSeasonCase> {};

TEST_P(KeepToRealGames, APlayerAppearsInHisRealGamesMissingTheOthersInAFewRuns) {
    const CSeasonCase season = GetParam();
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const std::vector<bool> played = gamesPlayed(season.realGames, season.scheduled, seed);
        EXPECT_EQ(count(played), season.realGames) << "seed " << seed;
        EXPECT_LE(absenceRuns(played), season.mostRuns) << "seed " << seed;
    }
}

// Missing 5 of 10 games one at a time would make 5 runs, so a limit of 4 asks for at least two
// absences in a row.
INSTANTIATE_TEST_SUITE_P(Seasons, KeepToRealGames,
                         ::testing::Values(CSeasonCase{82, 82, 0}, CSeasonCase{81, 82, 1}, CSeasonCase{5, 10, 4},
                                           CSeasonCase{39, 82, 12}, CSeasonCase{70, 82, 7}, CSeasonCase{1, 82, 3}));

TEST(KeepToRealGamesSeeds, TheSameSeedsGiveTheSameAbsencesAndOthersOthers) {
    EXPECT_EQ(gamesPlayed(39, 82, 7), gamesPlayed(39, 82, 7));
    int differing = 0;
    // Each of the four other seasons adds 1 if it differs from season 7; one of them may turn out
    // the same.
    for (std::uint32_t seed = 8; seed < 12; ++seed) differing += gamesPlayed(39, 82, seed) != gamesPlayed(39, 82, 7);
    EXPECT_GE(differing, 3);
}

TEST(KeepToRealGamesSeeds, APlayerWithoutARecordYetOrAlreadyOutIsLeftAlone) {
    CGameStatistics statistics;
    CGame game(1);
    game.players[1].name = "New";
    // One real game in 82 would call for many absences, but slot 1 has no entry in recordOfSlot to
    // count them by.
    game.players[1].games = 1;
    game.players[2].name = "Hurt";
    game.players[2].games = 1;
    game.statInjury[2] = 4;
    statistics.recordOfSlot[2] = 2;
    statistics.simList[2].statInjury = 4;
    statistics.simList[2].games = 1;  // has had his one game
    keepToRealGames(game, statistics, {0, 82, 0});
    EXPECT_EQ(game.statInjury[1], 0);
    EXPECT_EQ(game.statInjury[2], 4);
}

// He leaves the visitors after their 12th of 20 games (his slot is inactive
// from then on): his 10 real games for them come within those 12.
TEST(KeepToRealGamesSeeds, ATradedPlayerPlaysHisGamesForATeamWithinHisStay) {
    const std::vector<CPlayerMove> moves{{"Half Season", "Visitors", "Others", 12}};
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const std::vector<bool> played = gamesPlayed(10, 20, seed, moves);
        // The helper leaves him in slot 1 for all 20 games, so only the first 12 entries bear on
        // his stay; he misses 2 of them.
        EXPECT_EQ(count({played.begin(), played.begin() + 12}), 10) << "seed " << seed;
    }
}

TEST(RealStays, EachSlotsStayIsTheScheduleCutByItsPlayersMoves) {
    CGame game(1);
    game.players[1].name = "Leaves";
    game.players[2].name = "Joins";
    game.players[3].name = "Stays";
    game.players[16].name = "Leaves";  // the same name on the other team is not his
    const std::vector<CPlayerMove> moves{{"Leaves", "Bulls", "Knicks", 30}, {"Joins", "Knicks", "Bulls", 41}};
    const CRealStays stays = realStays(game, {"", "Bulls", "Heat"}, {0, 82, 80}, moves);
    // A stay counts games from 0 and stops before `to`: a leaver's move at 30 gives 0 to 30, a
    // joiner's at 41 gives 41 to 82. Slot 16 is on the Heat, so it takes their 80 games.
    const struct {
        int slot;
        int from;
        int to;
    } kStays[] = {{1, 0, 30}, {2, 41, 82}, {3, 0, 82}, {16, 0, 80}};
    for (const auto& stay : kStays) {
        EXPECT_EQ(stays[stay.slot].from, stay.from) << "slot " << stay.slot;
        EXPECT_EQ(stays[stay.slot].to, stay.to) << "slot " << stay.slot;
    }
}

// Six dressed visitors; the only center is out.
CGame teamWithoutItsCenter() {
    CGame game(1);
    const char* positions[] = {"PG", "SG", "SF", "PF", "PG", "SF"};
    for (int slot = 1; slot <= 6; ++slot) {
        CPlayer& player = game.players[slot];
        player.name = "Player " + std::to_string(slot);
        player.position = positions[slot - 1];
        player.active = 1;
        // Slots 1 to 4 start at positions 1 to 4, which leaves position 5 without a starter.
        if (slot <= 4) setDepthAt(player, slot, 1);
    }
    setDepthAt(game.players[5], 5, 0);
    setDepthAt(game.players[6], 5, 5);  // "ok" at center
    return game;
}

TEST(CoverEveryPosition, TheBenchPlayerChartedNearestStartsAnUncoveredPosition) {
    CGame game = teamWithoutItsCenter();
    coverEveryPosition(game);
    EXPECT_EQ(depthAt(game.players[6], 5), 1);
    EXPECT_EQ(depthAt(game.players[5], 5), 0);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(depthAt(game.players[slot], 5), 0) << "starters keep their place";
    const CGame covered = game;
    coverEveryPosition(game);
    EXPECT_TRUE(game.players == covered.players) << "a covered team is left as it is";
}

TEST(KeepToRealGamesSeeds, ATeamKeepsFiveDressedWhateverTheirGames) {
    CGame game = teamWithoutItsCenter();
    CGameStatistics statistics;
    for (int slot = 1; slot <= 6; ++slot) {
        statistics.recordOfSlot[slot] = slot;
        statistics.simList[slot].games = 10;  // every one has played his real games
        game.players[slot].games = 10;
    }
    keepToRealGames(game, statistics, {0, 82, 0});
    int dressed = 0;
    for (int slot = 1; slot <= 6; ++slot) dressed += game.statInjury[slot] == 0 ? 1 : 0;
    // All six have used up their 10 games and would sit out by that count alone; the floor of five
    // lets only one go.
    EXPECT_EQ(dressed, 5);
}

}  // namespace
}  // namespace brellion
