#include "data/Archive.h"

#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

// The archive as a database: its operations, and what it does with a file
// that cannot be an archive.
namespace brellion {
namespace {

CArchivedGame gameOn(int month, int day, int slot, const std::string& visitor, const std::string& home, int points) {
    CArchivedGame game;
    game.cell = {month, day, slot};
    game.sides[0].team = visitor;
    game.sides[1].team = home;
    game.sides[0].score = points;
    game.sides[1].score = points + 1;
    game.sides[0].periodPoints = {points / 4, points / 4, points / 4, points - 3 * (points / 4)};
    game.sides[1].periodPoints = {1, 2, 3, points - 5};
    CBoxLine line{"Dan \"Q\" O'Neil\t"};
    line.secondsPlayed = 1800;
    line.fgm2 = 5;
    line.fga2 = 9;
    line.gameInjury = 2;
    game.sides[0].lines = {CArchivedLine{1, line}};
    line.name = "Bo Jax";
    game.sides[1].lines = {CArchivedLine{1, line}, CArchivedLine{15, CBoxLine{home}}};
    game.sides[0].rosterHash = rosterHash("visitor records");
    game.sides[0].roster = "visitor records";
    game.replay = std::string("\0\1\2", 3);
    return game;
}

void execute(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class ArchiveTest : public ::testing::Test {
protected:
    test::CTempDir dir;
    std::string path = dir.file("x.db");
};

TEST_F(ArchiveTest, AGameComesBackAsStoredAndStoringItAgainKeepsOneCopy) {
    const CArchivedGame stored = gameOn(1, 4, 2, "Knicks", "Bulls", 99);
    const std::string operation = archiveGameOperation(stored);
    applyArchiveOperations(path, {operation, operation}, false);
    applyArchiveOperations(path, {operation}, false);

    const CArchive archive(path);
    ASSERT_EQ(archive.teamGames("Bulls").size(), 1u);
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

    const std::vector<CArchivedPlayerGame> log = archive.playerGames("Dan \"Q\" O'Neil\t");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].side, 0);
    EXPECT_TRUE(archive.playerGames("Bulls").empty());  // a team line is no player's
    EXPECT_EQ(archive.findGame(1, 4, "Knicks"), game->id);
}

// A reset leaves exhibitions; the next season's games would come after.
TEST_F(ArchiveTest, ClearingTheSeasonRemovesItsLeagueGamesOnly) {
    applyArchiveOperations(path, {archiveGameOperation(gameOn(0, 0, 0, "Knicks", "Bulls", 90))}, true);
    const long long exhibition = archiveExhibition(path, gameOn(0, 0, 0, "Jazz", "Bulls", 80));
    applyArchiveOperations(path, {archiveClearSeasonOperation(), archiveGameOperation(gameOn(0, 1, 0, "Jazz", "Spurs", 70))},
                           true);
    const CArchive archive(path);
    const std::vector<CArchivedGame> bulls = archive.teamGames("Bulls");
    ASSERT_EQ(bulls.size(), 1u);
    EXPECT_EQ(bulls[0].id, exhibition);
    EXPECT_EQ(bulls[0].kind, EArchivedKind::Exhibition);
    EXPECT_EQ(archive.teamGames("Spurs").size(), 1u);
}

TEST_F(ArchiveTest, OnlyWholeOperationsAreValid) {
    const std::string operation = archiveGameOperation(gameOn(2, 3, 4, "Knicks", "Bulls", 88));
    EXPECT_TRUE(validArchiveOperation(operation));
    EXPECT_TRUE(validArchiveOperation(archiveClearSeasonOperation()));
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, operation.size() / 2, operation.size() - 1})
        EXPECT_FALSE(validArchiveOperation(operation.substr(0, size))) << size;
    EXPECT_FALSE(validArchiveOperation(operation + "x"));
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
             execute(file, "PRAGMA application_id=1112689742; PRAGMA user_version=4; CREATE TABLE games(id)");
         },
         "The game archive " + path + " has schema version 4, newer than this program's 3; it is read by a newer "
                                      "version of Brellion Basketball"},
    };
    for (const auto& [what, make, problem] : cases) {
        removeFile(path);
        make(path);
        const std::string before = readAll(path);
        EXPECT_EQ(archiveProblem(path), problem) << what;
        EXPECT_EQ(archiveOffWarning(path), problem + "; games are not archived and the file is left as it is") << what;
        applyArchiveOperations(path, {archiveGameOperation(gameOn(0, 0, 0, "Knicks", "Bulls", 90))}, true);
        EXPECT_EQ(readAll(path), before) << what;
        try {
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
    execute(path, "DROP VIEW box_lines; DROP TABLE lines; DROP INDEX games_margin; DROP INDEX games_visitor;"
                  " DROP INDEX games_home; PRAGMA user_version=1");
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
    EXPECT_EQ(sqlite3_column_int(statement, 0), 6);
    EXPECT_EQ(sqlite3_column_int(statement, 1), kArchiveVersion);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// The archive's operations ride in the league's journal with the rest of the change.
TEST_F(ArchiveTest, ATransactionsOperationsReachTheArchiveWithItsFiles) {
    replaceFile(dir.file("x.sta"), std::string(100, 'a'));
    CLeagueTransaction dropped(dir.path(), "x");
    dropped.write(dir.file("x.sta"), 0, "b");
    dropped.archive(archiveGameOperation(gameOn(0, 0, 0, "Knicks", "Bulls", 90)));
    EXPECT_FALSE(fileExists(path));

    CLeagueTransaction tx(dir.path(), "x");
    tx.write(dir.file("x.sta"), 0, "c");
    tx.archive(archiveGameOperation(gameOn(0, 0, 1, "Jazz", "Bulls", 90)));
    tx.commit();
    EXPECT_EQ(readAll(dir.file("x.sta"))[0], 'c');
    const CArchive archive(path);
    ASSERT_EQ(archive.teamGames("Bulls").size(), 1u);
    EXPECT_EQ(archive.teamGames("Bulls")[0].visitor().team, "Jazz");
}

}  // namespace
}  // namespace brellion
