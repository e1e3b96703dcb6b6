/*
 * Checks the page of one player, which brings together his roster entry, his real and simulated
 * statistics and his archived games. The first fixture writes a small handmade league, so that
 * lookups and per-game figures can be compared with known numbers; a test that changes a file does
 * so before it constructs the page. The second fixture plays a whole season with playoffs once for
 * all its tests and compares the page with what the archive itself returns. Those tests share one
 * folder and only read from it, so their order does not matter.
 */
#include "reports/PlayerPageModel.h"

#include "data/Archive.h"
#include "data/LeagueFiles.h"
#include "data/RosterFile.h"
#include "data/file_io.h"
#include "fixtures/FixtureLeague.h"
#include "fixtures/ReportLeague.h"
#include "reports/ActualStatsModel.h"
#include "reports/SimulatedStatsModel.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

using test::CReportLeague;
using test::rosterPlayer;
using test::statRecord;

// Two teams with a name on both, a name longer than a statistics record
// keeps, a free agent; one player's real and simulated season in full.
class CPlayerPageTest : public ::testing::Test {
protected:
    CPlayerPageTest() : league({"Knicks", "Bulls"}) {
        CPlayer& same = league.player(1, 1);
        // A reference into the league, so the assignments below change the roster entry that
        // write() later stores. Real field goals include the threes: 50 made, 10 of them threes,
        // and 20 free throws give 2 * 50 + 10 + 20 = 130 points in 10 games.
        same = rosterPlayer("Sam Same", "PG", 10, 300);
        same.fgMade = 50;
        same.threeMade = 10;
        same.ftMade = 20;
        same.rebounds = 40;
        same.assists = 30;
        same.steals = 10;
        same.blocks = 5;
        same.turnovers = 20;
        same.offMovement = 7;
        same.defPost = 3;
        same.depthPG = 1;
        league.player(1, 2) = rosterPlayer("Bartholomew Longname-Smith", "SF", 8, 100);
        league.player(2, 1) = rosterPlayer("Sam Same", " C", 5, 50);
        league.freeAgent(1) = rosterPlayer("Fred Free", "SG", 3, 20);

        // Unlike the roster entry, this record keeps twos and threes apart and splits the
        // rebounds: 8 twos, 2 threes and 4 free throws give 16 + 6 + 4 = 26 points in 2 games, and
        // 2 + 6 = 8 rebounds.
        CSimPlayer season = statRecord("Sam Same", 2, 60);
        season.fgMade = 8;  // two-pointers: the record's split form
        season.threeMade = 2;
        season.ftMade = 4;
        season.offRebounds = 2;
        season.rebounds = 6;  // defensive
        season.assists = 4;
        season.steals = 2;
        season.blocks = 1;
        season.turnovers = 3;
        league.setRecord(EStatHalf::Season, 1, 1, season);
        league.setRecord(EStatHalf::Playoff, 1, 1, statRecord("Sam Same", 1, 20));
        // Filed under his old team's block until the player editor saves.
        league.setRecord(EStatHalf::Season, 2, 5, statRecord("Bartholomew Long", 4, 40));
        // Has to come after the players and records are set, because the pages under test are
        // built from the league's folder and not from this object.
        league.write();
    }

    // Builds a new page on each call. With a null record the player comes from the roster files;
    // otherwise the caller's record takes their place.
    CPlayerPageModel page(const std::string& name, const std::string& team, const CPlayer* record = nullptr) {
        return CPlayerPageModel(league.folder(), CReportLeague::kName, {name, team}, record);
    }

    CReportLeague league;
};

TEST_F(CPlayerPageTest, FindsThePlayerAListShowsByItsTeamFirstThenByNameAlone) {
    struct CCase {
        const char* name;
        const char* team;
        const char* title;
        bool onARoster;
    };
    // The team decides between the two players named Sam Same. An empty team, or one that is not
    // in this league such as the Lakers, falls back to the name alone, and then the Knicks' player
    // is found before the Bulls' one. An unknown name still gets a title, without a position. The
    // two spaces before C come from the position being stored as " C".
    const CCase cases[] = {
        {"Sam Same", "Knicks", "Sam Same, PG, Knicks", true},
        {"Sam Same", "Bulls", "Sam Same,  C, Bulls", true},
        {"Sam Same", "", "Sam Same, PG, Knicks", true},
        {"Sam Same", "Lakers", "Sam Same, PG, Knicks", true},
        // As Simulated Stats shows him: the first 16 characters.
        {"Bartholomew Long", "Knicks", "Bartholomew Longname-Smith, SF, Knicks", true},
        {"Fred Free", "", "Fred Free, SG, Free Agents", true},
        {"Nobody Known", "Bulls", "Nobody Known, Bulls", false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.team);
        const CPlayerPageModel shown = page(c.name, c.team);
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(shown.player.has_value(), c.onARoster);
        EXPECT_EQ(shown.ratingLines.empty(), !c.onARoster);
        EXPECT_EQ(shown.realShooting.size(), c.onARoster ? 1u : 0u);
    }
}

TEST_F(CPlayerPageTest, ShowsRatingsAndTheRealAndSimulatedSeasonsAsTheStatisticsViewsDo) {
    const CPlayerPageModel shown = page("Sam Same", "Knicks");
    // Stops the test before the fixed indices below, up to 5, could run past the end.
    ASSERT_GE(shown.ratingLines.size(), 6u);
    EXPECT_EQ(shown.ratingLines[0].rfind("Position PG   active", 0), 0u) << shown.ratingLines[0];
    // The 7 is offMovement and the 3 in the next line's third column is defPost, so the two values
    // set by the fixture also prove that the columns are in the right order.
    EXPECT_EQ(shown.ratingLines[2], "Offense          7           1     1          1");
    EXPECT_EQ(shown.ratingLines[3], "Defense          1           1     3          1");
    EXPECT_EQ(shown.ratingLines[5], "Depth chart: PG 1st  SG -----  SF -----  PF -----  C -----");

    CPlayer real = league.player(1, 1);
    // The page labels this line "Real" instead of repeating the player's name, so the copy is
    // renamed before the expected lines are made from it.
    real.name = "Real";
    CStatLinePair expected;
    ASSERT_TRUE(actualStatLines(real, expected));
    EXPECT_EQ(shown.realShooting, std::vector<std::string>{expected.shooting});
    EXPECT_EQ(shown.realOther, std::vector<std::string>{expected.other});
    ASSERT_EQ(shown.simulatedShooting.size(), 2u);
    EXPECT_EQ(shown.simulatedShooting[0].rfind("Season ", 0), 0u);
    EXPECT_EQ(shown.simulatedShooting[1].rfind("Playoffs ", 0), 0u);
    EXPECT_EQ(shown.simulatedOther.size(), 2u);
}

TEST_F(CPlayerPageTest, ChartsEachFigurePerGameRealAgainstTheSimulatedSeason) {
    struct CFigureCase {
        const char* name;
        double real;
        double simulated;
    };
    // Real: 10 games; simulated: 2 games, field goals and rebounds in split form.
    const CFigureCase expected[] = {{"Pts", 13.0, 13.0}, {"Reb", 4.0, 4.0}, {"Ast", 3.0, 2.0},
                                    {"Stl", 1.0, 1.0},   {"Blk", 0.5, 0.5}, {"TO", 2.0, 1.5}};
    const CPlayerPageModel shown = page("Sam Same", "Knicks");
    ASSERT_EQ(shown.figures.size(), std::size(expected));
    for (std::size_t i = 0; i < shown.figures.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(shown.figures[i].name, expected[i].name);
        ASSERT_TRUE(shown.figures[i].real && shown.figures[i].simulated);
        EXPECT_DOUBLE_EQ(*shown.figures[i].real, expected[i].real);
        EXPECT_DOUBLE_EQ(*shown.figures[i].simulated, expected[i].simulated);
        EXPECT_FALSE(shown.figures[i].estimated);
    }
    // Before his first game there is nothing simulated to chart.
    for (const CPlayerPageFigure& figure : page("Fred Free", "").figures) EXPECT_FALSE(figure.simulated);
}

TEST_F(CPlayerPageTest, FindsATradedPlayersRecordInHisOldTeamsBlock) {
    const CPlayerPageModel shown = page("Bartholomew Long", "Knicks");
    ASSERT_EQ(shown.simulatedShooting.size(), 1u);
    // The 4 is the number of games in the record filed under the Bulls, although the page was
    // asked for a Knicks player.
    EXPECT_EQ(shown.simulatedShooting[0].rfind("Season             4 ", 0), 0u) << shown.simulatedShooting[0];
}

TEST_F(CPlayerPageTest, TheCallersOwnRecordStandsForTheRosterFiles) {
    // An edited copy that is never written: the files still say PG and 7, so SG and 9 can only
    // come from the record passed in.
    CPlayer edited = league.player(1, 1);
    edited.position = "SG";
    edited.offMovement = 9;
    const CPlayerPageModel shown = page("Sam Same", "Knicks", &edited);
    EXPECT_EQ(shown.title, "Sam Same, SG, Knicks");
    EXPECT_EQ(shown.ratingLines[2].substr(0, 18), "Offense          9");
}

TEST_F(CPlayerPageTest, AnUnusableArchiveIsNamedAndTheRestStillShows) {
    // Must happen before the page is built. The 4096 bytes of x are no database, so the game log
    // and career are missing, while ratings and simulated lines come from other files and stay.
    replaceFile(league.path(".db"), std::string(4096, 'x'));
    const CPlayerPageModel shown = page("Sam Same", "Knicks");
    EXPECT_FALSE(shown.gameLog);
    EXPECT_TRUE(shown.career.empty());
    EXPECT_EQ(shown.archiveNote, *archiveProblem(league.path(".db")));
    EXPECT_FALSE(shown.ratingLines.empty());
    EXPECT_EQ(shown.simulatedShooting.size(), 2u);
}

// A played season of the fixture league, with its playoffs, in the archive.
class CPlayerPageArchiveTest : public ::testing::Test {
protected:
    // Runs once before the first test of this suite, since playing a full season for each test
    // would repeat the same work. The shared folder is therefore static and is deleted in
    // TearDownTestSuite.
    static void SetUpTestSuite() {
        folder = new test::CTempDir;
        test::makeFixtureLeague(folder->path());
        ASSERT_EQ(test::runCli("--home " + test::shellQuote(folder->path()) +
                               " --league fix --seed 5 season --to-end "
                               "--playoffs")
                      .exitCode,
                  0);
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }

    static std::string archivePath() { return CLeagueFiles(folder->path(), "fix").archive(); }
    // The Knicks' first player.
    static std::string knick() {
        return readTeamByName(CLeagueFiles(folder->path(), "fix").roster(), "Knicks", false)[1].name;
    }

    static test::CTempDir* folder;
};

test::CTempDir* CPlayerPageArchiveTest::folder = nullptr;

TEST_F(CPlayerPageArchiveTest, TheCareerCountsEachArchivedSeasonAndItsPlayoffsApart) {
    const CPlayerPageModel shown(folder->path(), "fix", {knick(), "Knicks"});
    const CArchive archive(archivePath());
    int season = 0;
    int playoffs = 0;
    for (const CArchivedPlayerGame& played : archive.playerGames(knick()))
        ++(played.game.kind == EArchivedKind::Playoff ? playoffs : season);
    ASSERT_GT(season, 0);
    ASSERT_FALSE(shown.career.empty());
    EXPECT_EQ(shown.career[0].name, "1");
    EXPECT_EQ(shown.career[0].games, season);
    // Whether this player has playoff games depends on how the season went, so the second career
    // line is checked only if the archive holds any.
    if (playoffs > 0) {
        ASSERT_EQ(shown.career.size(), 2u);
        EXPECT_EQ(shown.career[1].name, "1 playoffs");
        EXPECT_EQ(shown.career[1].games, playoffs);
    }
    EXPECT_EQ(shown.careerLines().size(), shown.career.size());
    ASSERT_TRUE(shown.gameLog);
    // The game log does not separate the two kinds: 30 season and 4 playoff games, for example,
    // would make 34 entries here but two career lines.
    EXPECT_EQ(shown.gameLog->entries.size(), static_cast<std::size_t>(season + playoffs));
    EXPECT_TRUE(shown.archiveNote.empty());
}

TEST_F(CPlayerPageArchiveTest, AGameLogLineOpensTheBoxScoreHePlayedIn) {
    const CPlayerPageModel shown(folder->path(), "fix", {knick(), "Knicks"});
    ASSERT_TRUE(shown.gameLog && !shown.gameLog->entries.empty());
    EXPECT_FALSE(shown.gameAt(-1));
    EXPECT_FALSE(shown.gameAt(static_cast<int>(shown.gameLog->entries.size())));
    // The first and last rows are the ends of the valid range; the row before and the row after it
    // gave no game above.
    for (int row : {0, static_cast<int>(shown.gameLog->entries.size()) - 1}) {
        const std::optional<long long> id = shown.gameAt(row);
        ASSERT_TRUE(id);
        const std::optional<CBoxScoreModel> box = openBoxScore(shown.archivePath, *id);
        ASSERT_TRUE(box);
        // The entry's home flag tells which side of the box score has to list him.
        const ESide side = shown.gameLog->entries[row].home ? ESide::Home : ESide::Visitor;
        const std::vector<std::string> players = box->linePlayers(side);
        EXPECT_NE(std::find(players.begin(), players.end(), knick()), players.end());
    }
}

// Each box-score line's player, so that a double-click on a line finds him.
TEST_F(CPlayerPageArchiveTest, TheBoxScoreNamesThePlayerOfEachOfItsLines) {
    const CArchive archive(archivePath());
    const std::vector<CArchivedGame> games = archive.teamGames("Knicks");
    ASSERT_FALSE(games.empty());
    const std::optional<CBoxScoreModel> box = openBoxScore(archivePath(), games.front().id);
    ASSERT_TRUE(box);
    for (const ESide side : {ESide::Visitor, ESide::Home}) {
        const std::vector<std::string> lines = box->box.teamLines(side);
        const std::vector<std::string> players = box->linePlayers(side);
        ASSERT_EQ(players.size(), lines.size());
        // The last line of a side belongs to no player, so its name is empty and the loop below
        // stops one short of it.
        EXPECT_TRUE(players.back().empty());
        for (std::size_t i = 0; i + 1 < players.size(); ++i) {
            ASSERT_FALSE(players[i].empty());
            // A line shows at most the first 16 characters of a name, so the full name is cut to
            // that length before it is compared.
            EXPECT_EQ(lines[i].rfind(players[i].substr(0, 16), 0), 0u) << lines[i];
        }
    }
}

TEST_F(CPlayerPageArchiveTest, TheGameLogKeepsOnlyTheSeasonAsked) {
    const CArchive archive(archivePath());
    const CGameLogModel every(archive, knick(), false);
    const CGameLogModel current(archive, knick(), false, archive.currentSeason());
    const CGameLogModel other(archive, knick(), false, archive.currentSeason() + 1);
    EXPECT_FALSE(every.entries.empty());
    // The archive holds a single season, so asking for the current one must drop nothing, and
    // asking for the next one must leave nothing.
    EXPECT_EQ(current.entries.size(), every.entries.size());
    EXPECT_TRUE(other.entries.empty());
    EXPECT_TRUE(other.splits.empty());
    EXPECT_TRUE(CGameLogModel(archive, "Knicks", true, archive.currentSeason() + 1).entries.empty());
}

}  // namespace
}  // namespace brellion
