/*
 * Stores games and finished seasons in an SQLite file and reads them back, including files that
 * are damaged, foreign, too new or of an older schema. Changes are made as encoded operation
 * strings, which are applied directly or carried by a league transaction, and which must give the
 * same archive when applied twice. Reading goes through CArchive, opened after the writes. Where a
 * test needs a file the archive code would not write itself, execute() changes it with plain SQL.
 */
#include "data/Archive.h"

#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "support/ArchiveSchema.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

// The archive as a database: its operations, and what it does with a file
// that cannot be an archive.
namespace brellion {
namespace {

// The home side wins by one, and the periods add up to the scores: for 99 points the visitors get
// 24 + 24 + 24 + 27 and the home side 1 + 2 + 3 + 94 = 100. The season is not set, which lets the
// archive place the game in its current one.
CArchivedGame gameOn(int month, int day, int slot, const std::string& visitor, const std::string& home, int points) {
    CArchivedGame game;
    game.cell = {month, day, slot};
    game.sides[0].team = visitor;
    game.sides[1].team = home;
    game.sides[0].score = points;
    game.sides[1].score = points + 1;
    game.sides[0].periodPoints = {points / 4, points / 4, points / 4, points - 3 * (points / 4)};
    game.sides[1].periodPoints = {1, 2, 3, points - 5};
    // Quotes, an apostrophe and a tab have to survive both the encoding and the SQL.
    CBoxLine line{"Dan \"Q\" O'Neil\t"};
    line.secondsPlayed = 1800;
    line.fgm2 = 5;
    line.fga2 = 9;
    line.gameInjury = 2;
    game.sides[0].lines = {CArchivedLine{1, line}};
    line.name = "Bo Jax";
    // The home side also gets a line under its own team name in slot 15, which is a team line and
    // no player's. A game therefore has three box lines, one visiting and two at home.
    game.sides[1].lines = {CArchivedLine{1, line}, CArchivedLine{15, CBoxLine{home}}};
    // The hash is taken from the very text stored beside it, so the roster can be looked up by it
    // later.
    game.sides[0].rosterHash = rosterHash("visitor records");
    game.sides[0].roster = "visitor records";
    // The length is given because the first byte is zero; without it the string would come out
    // empty.
    game.replay = std::string("\0\1\2", 3);
    return game;
}

// Goes past the archive code straight to SQLite, which creates the file if there is none. It
// returns void because the ASSERT macros require that, and a failed one leaves only this function,
// not the calling test.
void execute(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class ArchiveTest : public ::testing::Test {
protected:
    test::CTempDir dir;
    // Initialised from dir, which must stay declared before it. This only forms the name; no file
    // exists until something is stored.
    std::string path = dir.file("x.db");
};

TEST_F(ArchiveTest, AGameComesBackAsStoredAndStoringItAgainKeepsOneCopy) {
    const CArchivedGame stored = gameOn(1, 4, 2, "Knicks", "Bulls", 99);
    const std::string operation = archiveGameOperation(stored);
    // Repeats the operation within one call and again in a second call, the two ways a duplicate
    // can arrive.
    applyArchiveOperations(path, {operation, operation}, false);
    applyArchiveOperations(path, {operation}, false);

    const CArchive archive(path);
    ASSERT_EQ(archive.teamGames("Bulls").size(), 1u);
    // The id follows from season and cell, so the test can name the game without searching for it.
    const std::optional<CArchivedGame> game = archive.game(archivedGameId(1, {1, 4, 2}));
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->season, 1);
    EXPECT_EQ(game->visitor().team, "Knicks");
    EXPECT_EQ(game->home().score, 100);
    EXPECT_EQ(game->visitor().periodPoints, stored.visitor().periodPoints);
    ASSERT_EQ(game->visitor().lines.size(), 1u);
    EXPECT_EQ(game->visitor().lines[0].line, stored.visitor().lines[0].line);
    EXPECT_EQ(game->home().lines.size(), 2u);
    EXPECT_EQ(game->visitor().roster, "visitor records");
    EXPECT_EQ(game->replay, stored.replay);
    EXPECT_TRUE(archiveHoldsRoster(path, stored.visitor().rosterHash));

    // Bo Jax plays for the home side and this player only for the visitors, so one entry with side
    // 0 is expected.
    const std::vector<CArchivedPlayerGame> log = archive.playerGames("Dan \"Q\" O'Neil\t");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].side, 0);
    EXPECT_TRUE(archive.playerGames("Bulls").empty());  // a team line is no player's
    EXPECT_EQ(archive.findGame(1, 4, "Knicks"), game->id);
}

// A reset leaves exhibitions; the next season's games would come after.
TEST_F(ArchiveTest, ClearingTheSeasonRemovesItsLeagueGamesOnly) {
    applyArchiveOperations(path, {archiveGameOperation(gameOn(0, 0, 0, "Knicks", "Bulls", 90))}, true);
    // Uses the same cell as the league game before it. The two must be kept apart by kind, not by
    // month, day and slot.
    const long long exhibition = archiveExhibition(path, gameOn(0, 0, 0, "Jazz", "Bulls", 80));
    // The order counts: the clearing comes first, so the Spurs game stored after it in the same
    // call stays.
    applyArchiveOperations(path, {archiveClearSeasonOperation(), archiveGameOperation(gameOn(0, 1, 0, "Jazz", "Spurs", 70))},
                           true);
    const CArchive archive(path);
    const std::vector<CArchivedGame> bulls = archive.teamGames("Bulls");
    // The Bulls played in both earlier games; only the exhibition is left.
    ASSERT_EQ(bulls.size(), 1u);
    EXPECT_EQ(bulls[0].id, exhibition);
    EXPECT_EQ(bulls[0].kind, EArchivedKind::Exhibition);
    EXPECT_EQ(archive.teamGames("Spurs").size(), 1u);
}

TEST_F(ArchiveTest, OnlyWholeOperationsAreValid) {
    const std::string operation = archiveGameOperation(gameOn(2, 3, 4, "Knicks", "Bulls", 88));
    EXPECT_TRUE(validArchiveOperation(operation));
    EXPECT_TRUE(validArchiveOperation(archiveClearSeasonOperation()));
    // Cuts at nothing, one byte, the middle and one byte short of the end. An operation has to be
    // complete, and the extra byte below shows that it may not run on either.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, operation.size() / 2, operation.size() - 1})
        EXPECT_FALSE(validArchiveOperation(operation.substr(0, size))) << size;
    EXPECT_FALSE(validArchiveOperation(operation + "x"));
    // Complete in form, but with a month outside the year: the values are checked as well as the
    // length.
    EXPECT_FALSE(validArchiveOperation(archiveGameOperation(gameOn(13, 0, 0, "Knicks", "Bulls", 88))));
}

// The league goes on without its archive, which is left as it was.
TEST_F(ArchiveTest, AFileThatCannotBeTheArchiveIsNamedAndLeftAlone) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        std::string problem;
    } cases[] = {
        {"damaged", [](const std::string& file) { replaceFile(file, std::string(5000, 'x')); },
         "The game archive " + path + " is damaged (file is not a database)"},
        {"foreign", [](const std::string& file) { execute(file, "CREATE TABLE notes(text)"); },
         "The file " + path + " is not a game archive of Brellion Basketball"},
        {"newer",
         [](const std::string& file) {
             // The application id is set too, so the file is not turned away as foreign and the
             // version decides. Counting from kArchiveVersion keeps this case one ahead when the
             // schema moves on.
             execute(file, "PRAGMA application_id=1112689742; PRAGMA user_version=" +
                               std::to_string(kArchiveVersion + 1) + "; CREATE TABLE games(id)");
         },
         "The game archive " + path + " has schema version " + std::to_string(kArchiveVersion + 1) +
             ", newer than this program's " + std::to_string(kArchiveVersion) +
             "; it is read by a newer version of Brellion Basketball"},
    };
    for (const auto& [what, make, problem] : cases) {
        // SQLite opens a file that exists, so without the removal the SQL of the next case would
        // run against the one left by the case before.
        removeFile(path);
        make(path);
        // Taken after the file is made and before the archive code first sees it, so that even the
        // check for problems may not touch it.
        const std::string before = readAll(path);
        EXPECT_EQ(archiveProblem(path), problem) << what;
        EXPECT_EQ(archiveOffWarning(path), problem + "; games are not archived and the file is left as it is") << what;
        // Applying to such a file must neither throw nor write: the operation is dropped.
        applyArchiveOperations(path, {archiveGameOperation(gameOn(0, 0, 0, "Knicks", "Bulls", 90))}, true);
        EXPECT_EQ(readAll(path), before) << what;
        try {
            // Reading is stricter than applying. The constructor throws, with the same text that
            // archiveProblem gives.
            const CArchive archive(path);
            ADD_FAILURE() << what << " opened";
        } catch (const CArchiveError& error) {
            EXPECT_EQ(error.what(), problem) << what;
        }
    }
}

// Schema 1 had no indexes for game logs, no view of the box lines and no rows of their figures.
TEST_F(ArchiveTest, AnArchiveOfTheFirstSchemaIsMigratedKeepingItsGames) {
    applyArchiveOperations(path, {archiveGameOperation(gameOn(0, 2, 1, "Knicks", "Bulls", 90))}, false);
    // An archive of the current schema is cut back to the old one, with its game still inside.
    // Setting user_version is what makes the program take it for schema 1.
    execute(path, "DROP VIEW box_lines; DROP TABLE lines; DROP INDEX games_margin; DROP INDEX games_visitor;"
                  " DROP INDEX games_home;" + std::string(test::kDropSeasonTables) + " PRAGMA user_version=1");
    // An old version is no problem to report, unlike a newer one.
    EXPECT_EQ(archiveProblem(path), std::nullopt);
    applyArchiveOperations(path, {archiveGameOperation(gameOn(0, 3, 1, "Knicks", "Bulls", 91))}, false);
    EXPECT_EQ(CArchive(path).teamGames("Knicks").size(), 2u);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*), (SELECT user_version FROM pragma_user_version) FROM box_lines",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // Two games of three lines each. The lines table was dropped, so the migration has to fill in
    // the three of the older game.
    EXPECT_EQ(sqlite3_column_int(statement, 0), 6);
    EXPECT_EQ(sqlite3_column_int(statement, 1), kArchiveVersion);
    // The statement has to go first: sqlite3_close refuses a connection that still has one open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// Holds the awkward cases on purpose: an empty playoff line, a player without simulated figures,
// and real totals that differ from the simulated ones only in games, 82 against 80, so that mixing
// up the two would show.
CArchivedSeason finishedSeason(int number) {
    CArchivedSeason season;
    season.season = number;
    season.champion = "Bulls";
    season.standings = {{"East Conference", 1, "Bulls", 50, 32, 0.0}, {"East Conference", 2, "Knicks", 45, 37, 5.0}};
    season.playoffLines = {"Bulls 50-32 at Knicks 45-37", ""};
    CSeasonTotals simulated;
    simulated.games = 80;
    simulated.fgm = 500;
    simulated.threeMade = 40;
    simulated.ftm = 200;
    CSeasonTotals real = simulated;
    real.games = 82;
    season.players = {{number, "Dan \"Q\" O'Neil\t", "Knicks", simulated, real}, {number, "Bo Jax", "Bulls", {}, real}};
    // The leader's value is text and comes back as written; it is not worked out from the totals
    // above.
    season.leaders = {{"points per game", 1, 1, "Dan \"Q\" O'Neil\t", "Knicks", "15.0"}};
    return season;
}

// New Season's operation keeps the season whole, however often it is applied,
// and makes the next one current; the career records add its sums.
TEST_F(ArchiveTest, AFinishedSeasonIsKeptOnceAndTheNextBecomesCurrent) {
    // Stored before the season is finished, so it belongs to season 1.
    applyArchiveOperations(path, {archiveGameOperation(gameOn(0, 0, 0, "Knicks", "Bulls", 90))}, false);
    const CArchivedSeason kept = finishedSeason(1);
    const std::string operation = archiveSeasonOperation(kept);
    EXPECT_TRUE(validArchiveOperation(operation));
    for (const std::size_t size : {std::size_t{1}, operation.size() / 2, operation.size() - 1})
        EXPECT_FALSE(validArchiveOperation(operation.substr(0, size))) << size;
    // Seasons are numbered from 1, so 0 is refused.
    EXPECT_FALSE(validArchiveOperation(archiveSeasonOperation(finishedSeason(0))));
    applyArchiveOperations(path, {operation}, false);
    applyArchiveOperations(path, {operation}, false);  // a journal applied again
    // The same cell as the first game, yet not a duplicate: the finished season moved the archive
    // on, and this game falls into season 2.
    applyArchiveOperations(path, {archiveGameOperation(gameOn(0, 0, 0, "Knicks", "Bulls", 70))}, false);

    const CArchive archive(path);
    // Still 2 after the operation was applied twice; the repeat may not advance the season again.
    EXPECT_EQ(archive.currentSeason(), 2);
    ASSERT_EQ(archive.finishedSeasons().size(), 1u);
    const std::optional<CArchivedSeason> read = archive.finishedSeason(1);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->champion, "Bulls");
    ASSERT_EQ(read->standings.size(), 2u);
    EXPECT_EQ(read->standings[1].team, "Knicks");
    EXPECT_EQ(read->standings[1].gamesBehind, 5.0);
    EXPECT_EQ(read->playoffLines, kept.playoffLines);
    ASSERT_EQ(read->players.size(), 2u);
    EXPECT_EQ(read->players[0].player, kept.players[0].player);
    EXPECT_EQ(read->players[0].simulated, kept.players[0].simulated);
    EXPECT_EQ(read->players[0].real, kept.players[0].real);
    EXPECT_EQ(read->leaders[0].value, "15.0");
    // Season 2 has a game but is not finished, so there is no record of it yet.
    EXPECT_FALSE(archive.finishedSeason(2).has_value());
    EXPECT_EQ(archive.playerSeasons("Bo Jax").size(), 1u);
    // Two games of ten points each, one in the finished season, one in the current.
    const std::vector<CArchivedFigure> points = archive.careerTotals({ERecordFigure::Points}, 5)[0];
    // One entry for each of the two players. The team line of the Bulls carries the name of no
    // player and may not become a third.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].value, 20);
    EXPECT_EQ(points[0].games, 2);
}

TEST_F(ArchiveTest, AnArchiveOfTheThirdSchemaIsMigratedForTheSeasons) {
    applyArchiveOperations(path, {archiveGameOperation(gameOn(0, 2, 1, "Knicks", "Bulls", 90))}, false);
    // Takes away just what the season tables add and sets the version back to 3; games and box
    // lines stay as they are.
    execute(path, std::string(test::kDropSeasonTables) + " PRAGMA user_version=3");
    EXPECT_EQ(archiveProblem(path), std::nullopt);
    // Asked before anything is written: an archive from before the seasons has to answer with none
    // instead of failing on tables it lacks.
    EXPECT_TRUE(CArchive(path).finishedSeasons().empty());
    applyArchiveOperations(path, {archiveSeasonOperation(finishedSeason(1))}, false);
    const CArchive archive(path);
    EXPECT_EQ(archive.finishedSeasons().size(), 1u);
    // The game was stored before the migration and has to outlast it.
    EXPECT_EQ(archive.teamGames("Knicks").size(), 1u);
}

// The archive's operations ride in the league's journal with the rest of the change.
TEST_F(ArchiveTest, ATransactionsOperationsReachTheArchiveWithItsFiles) {
    replaceFile(dir.file("x.sta"), std::string(100, 'a'));
    // Never committed, so neither its write nor its game may take effect; the archive file is not
    // even created.
    CLeagueTransaction dropped(dir.path(), "x");
    dropped.write(dir.file("x.sta"), 0, "b");
    dropped.archive(archiveGameOperation(gameOn(0, 0, 0, "Knicks", "Bulls", 90)));
    EXPECT_FALSE(fileExists(path));

    CLeagueTransaction tx(dir.path(), "x");
    tx.write(dir.file("x.sta"), 0, "c");
    // Another visitor and another slot than in the dropped transaction, so a game that slipped
    // through from there would appear as a second one.
    tx.archive(archiveGameOperation(gameOn(0, 0, 1, "Jazz", "Bulls", 90)));
    tx.commit();
    // The write at offset 0 and the archived game arrive through the same commit.
    EXPECT_EQ(readAll(dir.file("x.sta"))[0], 'c');
    const CArchive archive(path);
    ASSERT_EQ(archive.teamGames("Bulls").size(), 1u);
    EXPECT_EQ(archive.teamGames("Bulls")[0].visitor().team, "Jazz");
}

}  // namespace
}  // namespace brellion
