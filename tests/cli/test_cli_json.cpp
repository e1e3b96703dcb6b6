/*
 * Runs the command-line program with --json for a table of commands and checks that the output
 * parses and holds the values the table names. Each row gets a new home folder, so no row depends
 * on what another one left behind. A second test compares the first word of the rows with the
 * subcommands that --help lists, which keeps the table complete. The last test puts a byte that is
 * not UTF-8 into a team name and checks that the JSON output still parses.
 */
#include "data/file_io.h"
#include "fixtures/SeasonCsv.h"
#include "reports/ActualStatsModel.h"
#include "reports/SimulatedStatsModel.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace brellion {
namespace {

using CJson = nlohmann::ordered_json;

// A command run with --json on the demo league of a fresh home, and values its
// output must hold, each at a JSON pointer.
// "HOME/" in the arguments stands for the home folder; `season.csv` and
// `schedule.csv` (two games of its teams) are written there first. Export writes a file format of its own: indented, many lines.
struct CJsonCase {
    // Placed after "--home ... --json ", so it may open with further global options such as
    // "--seed 42".
    std::string arguments;
    std::string before;  // run first, without --json, for a command that needs a played game
    // Only the pointers named here are checked; other fields of the output may change freely.
    // Array positions count from 0, so "/teams/1/name" is the second team.
    std::vector<std::pair<std::string, CJson>> expected;
    // False skips the count of newlines; the output must still end in one.
    bool oneLine = true;
};

// The two teams are the ones scheduleCsv() names in full, so an imported schedule finds its
// players.
std::string seasonCsv() {
    std::vector<test::CCsvPlayer> players = test::teamOf("BOS", 8);
    const std::vector<test::CCsvPlayer> lakers = test::teamOf("LAL", 8);
    players.insert(players.end(), lakers.begin(), lakers.end());
    return test::nbaComFile(players);
}

// Boston wins both games, 110-100 as visitor and 104-99 at home. The replay-report row expects 2
// wins for the Celtics from these scores, so change them together. The dates are quoted because
// they hold commas.
std::string scheduleCsv() {
    return "Date,Start (ET),Visitor/Neutral,PTS,Home/Neutral,PTS,,,Attend.,Arena,Notes\n"
           "\"Tue, Oct 24, 2023\",,Boston Celtics,110,Los Angeles Lakers,100,,,,,\n"
           "\"Fri, Oct 27, 2023\",,Los Angeles Lakers,99,Boston Celtics,104,,,,,\n";
}

// The slash is replaced too, so `home` must end in one. Each search starts again at the front, so
// `home` must not contain "HOME/" itself or the loop would not end.
std::string withHome(std::string arguments, const std::string& home) {
    for (std::size_t at; (at = arguments.find("HOME/")) != std::string::npos;) arguments.replace(at, 5, home);
    return arguments;
}

// The bench row takes its value from the stored file, so a new checksum is changed there and not
// here. Trailing newlines are cut off because the JSON value has none.
std::string goldenChecksum() {
    std::string stored = readAll(std::string(BRELLION_SOURCE_DIR) + "/tests/golden/bench_checksum.txt");
    while (!stored.empty() && stored.back() == '\n') stored.pop_back();
    return stored;
}

// A command may have several rows, as draft and league-setup do, because the coverage test
// collects the names in a set. An expected nullptr, as for "/champion", means that the key must be
// present with the value null; a missing key fails.
std::vector<CJsonCase> jsonCases() {
    return {
        {"--seed 42 bench", "", {{"/games", 100}, {"/seed", 42}, {"/checksum", goldenChecksum()}}},
        {"calibration show", "", {{"/league", "demo"}, {"/calibration", false}, {"/constants/1/name", "paceScale"}}},
        {"calibration on", "", {{"/league", "demo"}, {"/calibration", true}}},
        {"as-played show", "", {{"/league", "demo"}, {"/asPlayed", false}, {"/realResults", 0}}},
        {"as-played on", "", {{"/league", "demo"}, {"/asPlayed", true}}},
        {"--seed 5 draft", "", {{"/league", "demo"}, {"/allPlayers", true}, {"/log/0", "* Start Round 1 *"}}},
        {"league-setup " + std::string(BRELLION_SOURCE_DIR) + "/tests/fixtures/league_eight.json",
         "",
         {{"/league", "mine"}, {"/teamCount", 8}, {"/schedule", "blank"}}},
        {"fidelity --min-minutes 2000",
         "",
         {{"/league", "demo"}, {"/minMinutes", 2000}, {"/simulatedTeamGames", 0}, {"/table/0/statistic", "FGA"}}},
        {"leaders", "", {{"/source", "simulated"}, {"/category/text", "points per game"}}},
        {"leaders --categories", "", {{"/categories/30/number", 30}, {"/categories/30/text", "true ratings mvp"}}},
        {"league", "", {{"/teamCount", 29}, {"/teams/1/name", "Celtics"}}},
        {"make-demo", "", {{"/league", "demo"}}},
        {"--seed 7 play --visitor Celtics --home Lakers", "", {{"/visitor", "Celtics"}, {"/steps/0/text", "Jump Ball"}}},
        {"players", "", {{"/0/team", "76ers"}, {"/406/teamNumber", 0}}},
        {"boxscore --game 1000000", "--seed 1 season --games 1",
         {{"/id", 1000000}, {"/kind", "season"}, {"/visitor/team", "Pistons"}, {"/toldAgain", true}}},
        {"gamelog Pistons", "--seed 1 season --games 1", {{"/team", true}, {"/games/0/opponent", "Bulls"}}},
        {"records", "--seed 1 season --games 1",
         {{"/sections/0/title", "Season 1 highs"}, {"/sections/0/lists/7/category", "Team margin of victory"}}},
        {"playoffs", "", {{"/champion", nullptr}, {"/lines/0", "No playoff scheduled for the league demo"}}},
        {"reset --yes", "", {{"/league", "demo"}, {"/reset", true}}},
        {"schedule", "", {{"/0/month", "Oct"}, {"/0/home", 9}}},
        {"--seed 3 schedule make --games 10", "", {{"/games", 145}, {"/homeGames/28", 5}}},
        {"--seed 1 season --games 3", "", {{"/seasonGames", 3}, {"/seasonOver", false}}},
        {"standings", "", {{"/groups/0/group", "Eastern Conference"}, {"/groups/0/teams/1/name", "Celtics"}}},
        {"standings --opponents Celtics", "", {{"/team", "Celtics"}, {"/opponents/28/name", "Warriors"}}},
        {"start-playoffs --yes",
         "--seed 1 season --games 1",
         {{"/started", true}, {"/games/0", {{"visitor", "Celtics"}, {"home", "Bulls"}}}}},
        {"stats simulated Celtics",
         "",
         {{"/lists/0/header", CSimulatedStatsModel::kShootingHeader}, {"/lists/1/lines", CJson::array()}}},
        {"stats actual Lakers", "", {{"/team", "Lakers"}, {"/lists/1/header", CActualStatsModel::kOtherHeader}}},
        {"team-schedule Celtics", "", {{"/team", "Celtics"}, {"/lines/0", "Oct2 Hawks  "}}},
        {"--seed 2 draft", "", {{"/league", "demo"}, {"/picks/0/team", "76ers"}}},
        {"edit-player Celtics 1 --games 50", "", {{"/team", "Celtics"}, {"/games", 50}}},
        {"export standings --format json", "", {{"/0/team", "76ers"}, {"/0/w", 0}}, false},
        {"import-season HOME/season.csv --league real", "", {{"/league", "real"}, {"/calibration", true}}},
        {"league-setup " + std::string(BRELLION_SOURCE_DIR) + "/tests/fixtures/league_eight.json",
         "",
         {{"/league", "mine"}, {"/teamCount", 8}}},
        {"--seed 1 odds --runs 2 --threads 1", "", {{"/league", "demo"}, {"/runs", 2}}},
        {"--seed 1 --league real replay-report --runs 2 --threads 1",
         "--league real import-season HOME/season.csv --schedule HOME/schedule.csv",
         {{"/league", "real"}, {"/runs", 2}, {"/teams/0/team", "Celtics"}, {"/teams/0/wins", 2}}},
        {"release Celtics 'Perry Fennine' --control Celtics=Play", "", {{"/released", true}}},
        {"reset-rosters --yes", "", {{"/reset", true}}},
        {"sign Celtics 'Grady Tarbard' --control Celtics=Play", "", {{"/signed", true}}},
        {"trade Celtics --give 'Otis Jarvover' Heat --get 'Arlen Kelvock' --control Celtics=Play",
         "",
         {{"/message", "Heat rejects the trade."}, {"/accepted", false}}},
    };
}

// For "--seed 5 draft" the loop reads "--seed", drops "5", reads "draft" and stops. Each leading
// option is taken to have a value, so a bare flag in front would swallow the command name. It also
// reads the help lines, where the command is the first word after the indent.
std::string firstWord(const std::string& arguments) {
    std::istringstream words(arguments);
    std::string word;
    while (words >> word && word.rfind("--", 0) == 0) words >> word;  // skip a global option and its value
    return word;
}

// For tests that run several commands on one home folder; the table test makes a folder for each
// row instead.
class CliJsonTest : public ::testing::Test {
protected:
    test::CTempDir home;

    // The arguments go in unquoted, so they can hold several words and must bring any quoting of
    // their own.
    test::CCliRun run(const std::string& arguments) const {
        return test::runCli("--home " + test::shellQuote(home.path()) + " " + arguments);
    }
};

// An ASSERT that fails in the loop ends the whole test, and the rows after it are not run. A wrong
// value is an EXPECT, so the remaining values and rows are still checked.
TEST(CliJson, EveryCommandPrintsOneLineOfJson) {
    for (const CJsonCase& c : jsonCases()) {
        SCOPED_TRACE(c.arguments);
        test::CTempDir home;
        const std::string base = "--home " + test::shellQuote(home.path()) + " ";
        // Written for each row, although just the import-season and replay-report rows read them.
        replaceFile(home.file("season.csv"), seasonCsv());
        replaceFile(home.file("schedule.csv"), scheduleCsv());
        // A failed preparation stops here, before it can look like a fault of the command under
        // test.
        if (!c.before.empty()) {
            ASSERT_EQ(test::runCli(base + withHome(c.before, home.path())).exitCode, 0);
        }
        const test::CCliRun result = test::runCli(base + "--json " + withHome(c.arguments, home.path()));
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // Asked before parse(), which would throw on bad text and lose the output that explains
        // the failure.
        ASSERT_TRUE(CJson::accept(result.out)) << result.out.substr(0, 300);
        if (c.oneLine) {
            EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1);
        }
        // back() needs a non-empty string; accept() has already refused empty output. Together
        // with the count of one, this puts the single newline at the very end.
        EXPECT_EQ(result.out.back(), '\n');
        const CJson json = CJson::parse(result.out);
        for (const auto& [pointer, expected] : c.expected) {
            const CJson::json_pointer at(pointer);
            // at() throws for a pointer that does not exist, so its presence is asserted first.
            ASSERT_TRUE(json.contains(at)) << pointer;
            EXPECT_EQ(json.at(at), expected) << pointer;
        }
    }
}

// A new command needs its row in the table above.
TEST_F(CliJsonTest, TheTableHasEveryCommand) {
    const test::CCliRun help = run("--help");
    ASSERT_EQ(help.exitCode, 0) << help.err;
    const std::size_t list = help.out.find("Subcommands:\n");
    ASSERT_NE(list, std::string::npos) << help.out;
    std::istringstream lines(help.out.substr(list));
    std::set<std::string> commands;
    std::string line;
    // Drops the "Subcommands:" heading. The loop then takes the lines indented by two spaces and
    // ends at the first that is not.
    std::getline(lines, line);
    while (std::getline(lines, line) && line.rfind("  ", 0) == 0) commands.insert(firstWord(line));
    std::set<std::string> covered;
    for (const CJsonCase& c : jsonCases()) covered.insert(firstWord(c.arguments));
    // Equality works both ways: a command without a row fails, and so does a row whose command the
    // help no longer lists.
    EXPECT_EQ(covered, commands);
}

// Names are stored as bytes; one that is not UTF-8 is printed with a
// replacement character, so that the output still parses.
TEST_F(CliJsonTest, ANameThatIsNotUtf8StillGivesJson) {
    ASSERT_EQ(run("make-demo").exitCode, 0);
    const std::string leaguePath = home.file("demo.lge");
    std::string league = readAll(leaguePath);
    const std::size_t celtics = league.find("Celtics");  // team 2
    ASSERT_NE(celtics, std::string::npos);
    // Replaces the "e", so the file keeps its length. 0xE9 opens a three-byte UTF-8 sequence, but
    // the "l" after it cannot continue one, so the name is invalid.
    league[celtics + 1] = '\xE9';
    replaceFile(leaguePath, league);

    const test::CCliRun text = run("league");
    // Text output passes the stored byte through unchanged. The hex escape ends before "l", which
    // is not a hex digit.
    EXPECT_NE(text.out.find(" 2 C\xE9ltics "), std::string::npos) << text.out;
    for (const char* command : {"league", "standings"}) {
        const test::CCliRun json = run(std::string("--json ") + command);
        ASSERT_EQ(json.exitCode, 0) << json.err;
        EXPECT_TRUE(CJson::accept(json.out)) << command;
    }
    // EF BF BD is U+FFFD in UTF-8: the one bad byte becomes one replacement character and the
    // letters around it stay.
    EXPECT_EQ(CJson::parse(run("--json league").out).at("teams").at(1).at("name"), "C\xEF\xBF\xBDltics");
}

}  // namespace
}  // namespace brellion
