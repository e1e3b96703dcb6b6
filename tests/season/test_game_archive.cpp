#include "season/GameArchive.h"

#include "data/Archive.h"
#include "data/AsPlayedFile.h"
#include "data/CalibrationFile.h"
#include "data/LeagueFiles.h"
#include "data/LeagueTransaction.h"
#include "data/RosterFile.h"
#include "data/StatisticsFile.h"
#include "season/SeasonRunner.h"
#include "fixtures/FixtureLeague.h"
#include "support/LeagueChecks.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Every game of a season goes into the archive, and any of them is told again
// exactly as it was played.
namespace brellion {
namespace {

class GameArchiveTest : public ::testing::Test {
protected:
    test::CTempDir folder;
    CLeagueDef league = test::makeFixtureLeague(folder.path());

    CArchive archive() const { return CArchive(CLeagueFiles(folder.path(), "fix").archive()); }

    // Every archived game, each once.
    std::vector<CArchivedGame> archivedGames() const {
        std::map<long long, CArchivedGame> games;
        const CArchive opened = archive();
        for (int team = 1; team <= league.teamCount; ++team)
            for (const CArchivedGame& game : opened.teamGames(league.teamName(team))) games[game.id] = *opened.game(game.id);
        std::vector<CArchivedGame> list;
        for (auto& [id, game] : games) list.push_back(std::move(game));
        return list;
    }

    void playSeasonAndPlayoffs(std::uint32_t seed) {
        CSeasonRunner runner(folder.path(), "fix", seed);
        ASSERT_TRUE(runner.run(CSeasonPlan{.playoffs = true}));
    }

    void expectEveryGameToldAgain() const {
        const std::vector<CArchivedGame> games = archivedGames();
        ASSERT_FALSE(games.empty());
        for (const CArchivedGame& game : games) {
            const std::optional<CToldGame> told = tellArchivedGame(game);
            ASSERT_TRUE(told.has_value());
            EXPECT_TRUE(told->matchesArchive) << game.id;
        }
    }
};

// The box score comes back line for line, and the final score and each
// period's points agree with the play-by-play told again.
TEST_F(GameArchiveTest, EveryGameOfASeasonAndItsPlayoffsIsToldAgainAsPlayed) {
    playSeasonAndPlayoffs(11);
    EXPECT_EQ(test::archiveDisagreement(folder.path(), "fix"), "");
    const std::vector<CArchivedGame> games = archivedGames();
    ASSERT_GE(games.size(), 10u);
    int playoffGames = 0;
    for (const CArchivedGame& game : games) {
        const std::optional<CToldGame> told = tellArchivedGame(game);
        ASSERT_TRUE(told.has_value()) << game.id;
        EXPECT_TRUE(told->matchesArchive) << game.id;
        ASSERT_FALSE(told->steps.empty());
        EXPECT_EQ(told->steps.back().score[ESide::Visitor], game.visitor().score);
        EXPECT_EQ(told->steps.back().score[ESide::Home], game.home().score);
        const auto points = periodPoints(told->scoreFlow, game.periods,
                                         CPerSide<int>{0, game.visitor().score, game.home().score});
        EXPECT_EQ(points[0], game.visitor().periodPoints) << game.id;
        EXPECT_EQ(points[1], game.home().periodPoints) << game.id;
        playoffGames += game.kind == EArchivedKind::Playoff ? 1 : 0;
    }
    EXPECT_GT(playoffGames, 0);
}

// Injured players sitting out and a calibrated engine are inputs of the game too.
TEST_F(GameArchiveTest, AGameOfACalibratedLeagueWithInjuriesIsToldAgainAsPlayed) {
    CLeagueTransaction tx(folder.path(), "fix");
    writeCalibrationOption(tx, true);
    tx.commit();
    playSeasonAndPlayoffs(3);
    bool injuredSatOut = false;
    for (const CArchivedGame& game : archivedGames()) {
        const std::optional<CToldGame> told = tellArchivedGame(game);
        ASSERT_TRUE(told.has_value());
        EXPECT_TRUE(told->matchesArchive) << game.id;
        for (const CArchivedSide& side : game.sides)
            for (const CArchivedLine& line : side.lines) injuredSatOut = injuredSatOut || line.line.gameInjury > 0;
    }
    EXPECT_TRUE(injuredSatOut);
}

// A league played as it was: the real absences and minutes are inputs as well.
TEST_F(GameArchiveTest, AGameOfALeaguePlayedAsItWasIsToldAgainAsPlayed) {
    CLeagueTransaction tx(folder.path(), "fix");
    writeCalibrationOption(tx, true);
    writeAsPlayedOption(tx, true);
    tx.commit();
    playSeasonAndPlayoffs(4);
    expectEveryGameToldAgain();
}

// The starting fives drawn from the real starts (each player started half his
// games) are inputs too: the roster file does not hold them.
TEST_F(GameArchiveTest, AGameWhoseFivesWereDrawnFromTheRealStartsIsToldAgainAsPlayed) {
    std::vector<CPlayerStarts> starts;
    for (int team = 1; team <= league.teamCount; ++team)
        for (const CPlayer& player :
             readTeamByName(CLeagueFiles(folder.path(), "fix").roster(), league.teamName(team), false))
            if (!player.isEmpty()) starts.push_back({player.name, league.teamName(team), player.games / 2});
    CLeagueTransaction tx(folder.path(), "fix");
    writeCalibrationOption(tx, true);
    writeAsPlayed(tx, true, {}, starts);
    tx.commit();
    playSeasonAndPlayoffs(6);
    expectEveryGameToldAgain();
}

TEST_F(GameArchiveTest, AnArchivedBoxScoreThatDiffersFromItsReplayIsToldAsSuch) {
    playSeasonAndPlayoffs(5);
    CArchivedGame game = archivedGames().front();
    game.sides[1].lines.front().line.ast += 1;
    const std::optional<CToldGame> told = tellArchivedGame(game);
    ASSERT_TRUE(told.has_value());
    EXPECT_FALSE(told->matchesArchive);
    game.replay.resize(game.replay.size() / 2);
    EXPECT_FALSE(tellArchivedGame(game).has_value());
}

// A season restarted leaves none of its games in the archive.
TEST_F(GameArchiveTest, TheArchiveHoldsExactlyThePlayedGamesAfterAReset) {
    playSeasonAndPlayoffs(2);
    CLeagueTransaction tx(folder.path(), "fix");
    tx.replace(tx.files().statistics(), std::string(kStatisticsFileSize, '\0'));
    tx.replace(tx.files().schedule(), std::string(kBlankScheduleSize, '\0'));
    tx.archive(archiveClearSeasonOperation());
    tx.commit();
    EXPECT_TRUE(archivedGames().empty());
    EXPECT_EQ(test::archiveDisagreement(folder.path(), "fix"), "");
}

TEST(PeriodPointsTest, EachPeriodHasThePointsScoredInIt) {
    const std::vector<CScorePoint> flow = {{100, 2, 0}, {720, 20, 25}, {1000, 22, 27}, {2880, 80, 80}, {3000, 85, 82}};
    const auto points = periodPoints(flow, 5, CPerSide<int>{0, 86, 82});
    EXPECT_EQ(points[0], (std::vector<int>{20, 2, 0, 58, 6}));
    EXPECT_EQ(points[1], (std::vector<int>{25, 2, 0, 53, 2}));
}

}  // namespace
}  // namespace brellion
