/*
 * Plays one season with its playoffs and one archived exhibition, once for the whole suite, and
 * lets each test export tables from that league. The helper exported() fetches a table as CSV from
 * standard output and as JSON from a file, checks that they agree field by field, and returns the
 * JSON rows. The tests then compare these rows with the archive opened directly, with printed game
 * logs or with a box score. Since the league is shared, a test must not play further games or
 * change it; the tests here write only scratch files to the home folder.
 */
#include "data/Archive.h"
#include "data/LeagueFiles.h"
#include "data/file_io.h"
#include "fixtures/FixtureLeague.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

// export games and export gamelog: the archive of a played season as CSV and
// JSON, read back and held against the archive and the game logs.
namespace brellion {
namespace {

using CJson = nlohmann::ordered_json;
using CCsv = std::vector<std::vector<std::string>>;

// RFC 4180 read back: a quoted field may hold separators, line ends and doubled quotes.
CCsv csvRows(const std::string& text) {
    // One row is open from the start, so rows.back() is valid at the first character. The text a,b
    // followed by CRLF gives the row {a, b} and a new empty row, which is dropped at the end.
    CCsv rows(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Must be tested before the single quote, or the first of two quotes would end the field.
        // Inside quotes, a""b is read as a"b. At the last character compare() sees a shorter
        // piece, so it neither matches nor reads past the end.
        if (quoted && c == '"' && text.compare(i, 2, "\"\"") == 0) {
            field += '"';
            ++i;
        } else if (c == '"') {
            // Opening and closing quotes only switch the state and are not part of the field.
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            rows.back().push_back(std::move(field));
            // A string that has been moved from holds an unspecified value, so it is emptied
            // explicitly before the next field.
            field.clear();
        } else if (!quoted && text.compare(i, 2, "\r\n") == 0) {
            rows.back().push_back(std::move(field));
            field.clear();
            rows.emplace_back();
            // Skips the line feed; the loop itself steps over the carriage return.
            ++i;
        } else {
            // Commas and line ends inside quotes arrive here too and are kept as text.
            field += c;
        }
    }
    // After a final CRLF the open row and field are both empty. Without it the last record would
    // still be open, and pop_back() below would drop it, so this check has to come first.
    EXPECT_TRUE(rows.back().empty() && field.empty() && !quoted) << "the last line ends with CRLF";
    rows.pop_back();
    return rows;
}

// Strings are taken without their JSON quotes, as the CSV reader returns them; a number keeps its
// JSON spelling, so 12 becomes the text 12.
std::string jsonFieldText(const CJson& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

class CliArchiveExport : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, when no fixture object exists
    // yet; that is why the shared state is static and held by pointers. The home folder comes
    // first, since the league is written into it and run() uses its path.
    static void SetUpTestSuite() {
        home = new test::CTempDir;
        league = new CLeagueDef(test::makeFixtureLeague(home->path()));
        ASSERT_EQ(run("--seed 4 season --to-end --playoffs").exitCode, 0);
        // Adds exactly one exhibition to the archive; the test of the games table counts on that
        // number.
        const test::CCliRun exhibition =
            run("--seed 6 play --archive --visitor " + test::shellQuote(league->teamName(1)) + " --home " +
                test::shellQuote(league->teamName(2)));
        ASSERT_EQ(exhibition.exitCode, 0) << exhibition.err;
    }
    static void TearDownTestSuite() {
        delete league;
        delete home;
    }

    static test::CCliRun run(const std::string& arguments) {
        return test::runCli("--home " + test::shellQuote(home->path()) + " --league fix " + arguments);
    }

    // Both formats of one table, the JSON written to a file; each JSON row
    // holds the CSV row's fields under its header's names, in order.
    static CJson exported(const std::string& table) {
        const test::CCliRun csv = run("export " + table);
        EXPECT_EQ(csv.exitCode, 0) << table << ": " << csv.err;
        // Each call overwrites the same file, which is fine because the rows are parsed into a
        // value before the function returns. No format option is given, so the file name is the
        // only sign that JSON is wanted.
        const std::string path = home->file("table.json");
        const test::CCliRun written = run("export " + table + " --output " + test::shellQuote(path));
        EXPECT_EQ(written.exitCode, 0) << table << ": " << written.err;
        EXPECT_EQ(written.out, "");
        const CJson rows = CJson::parse(readAll(path));
        const CCsv lines = csvRows(csv.out);
        // The CSV has a header line that the JSON lacks: 10 rows need 11 lines.
        EXPECT_EQ(lines.size(), rows.size() + 1) << table;
        // The size check above does not stop the function, so the loop guards both indexes itself.
        for (std::size_t r = 0; r < rows.size() && r + 1 < lines.size(); ++r) {
            std::vector<std::string> keys, fields;
            // The comparison with the header depends on ordered_json, which keeps the keys in the
            // order of the file; the plain json type would sort them by name.
            for (const auto& item : rows[r].items()) {
                keys.push_back(item.key());
                fields.push_back(jsonFieldText(item.value()));
            }
            EXPECT_EQ(keys, lines[0]) << table;
            EXPECT_EQ(fields, lines[r + 1]) << table << " row " << r;
        }
        return rows;
    }

    static std::string archivePath() { return CLeagueFiles(home->path(), "fix").archive(); }

    static test::CTempDir* home;
    static CLeagueDef* league;
};

// Static members need a definition outside the class; they stay null until SetUpTestSuite has run.
test::CTempDir* CliArchiveExport::home = nullptr;
CLeagueDef* CliArchiveExport::league = nullptr;

TEST_F(CliArchiveExport, TheGamesAreEveryArchivedGameOfTheSeasonWithItsScore) {
    const CJson rows = exported("games");
    const CArchive archive(archivePath());
    // Keyed by id because a game is listed for both of its teams: the second listing overwrites
    // the first, and the game counts once.
    std::map<long long, CArchivedGame> archived;
    for (int t = 1; t <= league->teamCount; ++t)
        for (const CArchivedGame& game : archive.teamGames(league->teamName(t))) archived[game.id] = game;
    ASSERT_EQ(rows.size(), archived.size());

    std::map<std::string, int> kinds;
    for (const CJson& row : rows) {
        // at() throws for an id the archive does not hold, so an invented row fails the test here.
        const CArchivedGame& game = archived.at(row.at("id").get<long long>());
        ++kinds[row.at("kind").get<std::string>()];
        EXPECT_EQ(row.at("visitor"), game.visitor().team);
        EXPECT_EQ(row.at("home"), game.home().team);
        EXPECT_EQ(row.at("visitor score"), game.visitor().score);
        EXPECT_EQ(row.at("home score"), game.home().score);
        // Four periods are a game without overtime; five give 1.
        EXPECT_EQ(row.at("overtimes"), game.periods - 4);
    }
    int played = 0;
    // A schedule row without a home score has not been played, and the remaining ones must equal
    // the archived games of kind season.
    for (const CJson& game : exported("schedule")) played += game.at("home score").is_null() ? 0 : 1;
    // Indexing the map with a kind that never occurred yields 0, so a missing kind shows up as a
    // failed comparison.
    EXPECT_EQ(kinds["season"], played);
    EXPECT_GT(kinds["playoff"], 0);
    EXPECT_EQ(kinds["exhibition"], 1);
    EXPECT_EQ(rows.at(0).at("date"), "Oct 1");
}

TEST_F(CliArchiveExport, OneTeamsGamesAreItsGamelog) {
    const std::string team = league->teamName(3);
    const CJson games = exported("games --team " + test::shellQuote(team));
    const CJson log = exported("gamelog " + test::shellQuote(team));
    const CJson printed = CJson::parse(run("--json gamelog " + test::shellQuote(team)).out).at("games");
    // The loop below indexes all three lists with the same g, so their sizes must agree before it
    // starts; it also relies on all three being in the same order.
    ASSERT_FALSE(games.empty());
    ASSERT_EQ(games.size(), log.size());
    ASSERT_EQ(printed.size(), log.size());
    for (std::size_t g = 0; g < games.size(); ++g) {
        const bool home = games[g].at("home") == team;
        // Rules out a row in which the team does not play at all, which home == false alone would
        // take for an away game.
        EXPECT_TRUE(home || games[g].at("visitor") == team);
        const CJson& row = log[g];
        EXPECT_EQ(row.at("game"), games[g].at("id"));
        EXPECT_EQ(row.at("site"), home ? "home" : "away");
        EXPECT_EQ(row.at("opponent"), games[g].at(home ? "visitor" : "home"));
        EXPECT_EQ(row.at("score"), games[g].at(home ? "home score" : "visitor score"));
        // Taken from the printed log, so the opponent's score is checked against a source other
        // than the exported tables.
        EXPECT_EQ(row.at("opponent score"), printed[g].at("allowed"));
        EXPECT_EQ(row.at("result"), row.at("score") > row.at("opponent score") ? "W" : "L");
        EXPECT_EQ(row.at("date"), printed[g].at("date"));
    }
}

TEST_F(CliArchiveExport, APlayersLogHasHisLineOfEachGame) {
    const CJson team = CJson::parse(run("--json gamelog " + test::shellQuote(league->teamName(1))).out);
    const long long first = team.at("games").at(0).at("id");
    const CJson box = CJson::parse(run("--json boxscore --game " + std::to_string(first)).out);
    // Any player of the team's first game will do; coming from that game, his log must begin with
    // it.
    const CJson& starter = box.at(team.at("games").at(0).at("home").get<bool>() ? "home" : "visitor").at("lines").at(0);
    const std::string player = starter.at("name");

    const CJson rows = exported("gamelog " + test::shellQuote(player));
    const CJson printed = CJson::parse(run("--json gamelog " + test::shellQuote(player)).out).at("games");
    ASSERT_EQ(rows.size(), printed.size());
    EXPECT_EQ(rows.at(0).at("game"), first);
    // The box score stores made shots, not points: 4 twos, 2 threes and 3 free throws give 8 + 6 +
    // 3 = 17.
    EXPECT_EQ(rows.at(0).at("pts"),
              2 * starter.at("fgm2").get<int>() + 3 * starter.at("fgm3").get<int>() + starter.at("ftm").get<int>());
    EXPECT_EQ(rows.at(0).at("reb"), starter.at("orb").get<int>() + starter.at("drb").get<int>());
    // The first row was checked in detail; the totals extend the check of points to the whole log.
    int points = 0, printedPoints = 0;
    for (std::size_t g = 0; g < rows.size(); ++g) {
        points += rows[g].at("pts").get<int>();
        const CJson& line = printed[g].at("line");
        printedPoints += 2 * line.at("fgm2").get<int>() + 3 * line.at("fgm3").get<int>() + line.at("ftm").get<int>();
        EXPECT_EQ(rows[g].at("game"), printed[g].at("id"));
    }
    EXPECT_EQ(points, printedPoints);
}

// A refused export writes nothing: a file already there keeps its bytes.
TEST_F(CliArchiveExport, AMissingTeamOrPlayerIsRefusedAndNothingIsWritten) {
    // The errors are written here without the program's name and the line end, which the
    // comparison adds.
    const struct {
        std::string arguments;
        std::string error;
    } cases[] = {
        {"gamelog Nobody", "No archived game of \"Nobody\" in the league \"fix\"."},
        {"games --team Nobody", "No team named \"Nobody\" in the league \"fix\"."},
        {"gamelog", "Name the log: export gamelog TEAM|PLAYER."},
        {"games Nobody", "Only gamelog and history take a name: export gamelog TEAM|PLAYER, export history [SEASON]."},
    };
    const std::string path = home->file("kept.csv");
    for (const auto& [arguments, error] : cases) {
        // Written anew for each row, so that one export that spoils the file cannot make the
        // following rows fail.
        replaceFile(path, "kept\r\n");
        const test::CCliRun refused = run("export " + arguments + " --output " + test::shellQuote(path));
        EXPECT_EQ(refused.exitCode, 2) << arguments;
        EXPECT_EQ(refused.err, "brellion-cli: " + error + "\n") << arguments;
        EXPECT_EQ(refused.out, "") << arguments;
        EXPECT_EQ(readAll(path), "kept\r\n") << arguments;
    }
}

}  // namespace
}  // namespace brellion
