/*
 * Runs the command-line program as a user would and checks its exit code, output and error text.
 * Each test has a home folder of its own, shared by the commands within that test, so a season
 * played by one command is there for the next. The bench is held to a stored checksum, while a
 * single game is checked as text and as JSON and repeated with the same and another seed.
 */
#include "data/file_io.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace brellion {
namespace {

class CliGameTest : public ::testing::Test {
protected:
    test::CTempDir home;  // the demo league is installed there on the first command

    // --home goes in front, so `arguments` may begin with other options before the command name.
    // The path is quoted because it passes through a shell.
    test::CCliRun run(const std::string& arguments) {
        return test::runCli("--home " + test::shellQuote(home.path()) + " " + arguments);
    }
};

// getline drops the line ends and adds no empty line after the last one, so "a\nb\n" gives two
// lines and back() is "b".
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(CliGameTest, BenchMatchesTheStoredChecksum) {
    // A change that alters game results changes this value; update the file on purpose.
    const std::string stored = readAll(std::string(BRELLION_SOURCE_DIR) + "/tests/golden/bench_checksum.txt");
    const test::CCliRun bench = run("--seed 42 bench");
    ASSERT_EQ(bench.exitCode, 0) << bench.err;
    EXPECT_EQ(bench.out, stored);
}

// The bench plays a demo league of its own: a calibrated, half-played demo
// league in the home folder moves its value only when named with --league.
TEST_F(CliGameTest, BenchIgnoresTheHomeFoldersLeagueUnlessNamed) {
    const std::string stored = readAll(std::string(BRELLION_SOURCE_DIR) + "/tests/golden/bench_checksum.txt");
    // Both commands must succeed, or the demo league would stay as installed and the comparisons
    // below would prove nothing.
    ASSERT_EQ(run("calibration on").exitCode, 0);
    ASSERT_EQ(run("--seed 3 season --games 200").exitCode, 0);
    // Read after the season but before the benches, so the comparison at the end covers both of
    // them.
    const std::string statistics = readAll(home.file("demo.sta"));
    EXPECT_EQ(run("--seed 42 bench").out, stored);
    const test::CCliRun named = run("--league demo --seed 42 bench");
    ASSERT_EQ(named.exitCode, 0) << named.err;
    EXPECT_NE(named.out, stored);
    EXPECT_EQ(readAll(home.file("demo.sta")), statistics);  // a bench writes nothing
}

TEST_F(CliGameTest, BenchTimingTellsTheEngineApartFromTheFiles) {
    const auto lines = linesOf(run("--seed 42 bench --timing").out);
    ASSERT_EQ(lines.size(), 2u);
    // linesOf took off the line end that the stored file has, so it is put back.
    EXPECT_EQ(lines[0] + "\n", readAll(std::string(BRELLION_SOURCE_DIR) + "/tests/golden/bench_checksum.txt"));
    // rfind from position 0 can match only at the start, which makes this a prefix test. The times
    // vary from run to run and are not compared.
    EXPECT_EQ(lines[1].rfind("100 games in ", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find(" games/s; the engine alone "), std::string::npos) << lines[1];
}

TEST_F(CliGameTest, PlayTellsEveryStepThenBothBoxScores) {
    const test::CCliRun game = run("--seed 7 play --visitor Celtics --home Lakers");
    ASSERT_EQ(game.exitCode, 0) << game.err;
    EXPECT_EQ(game.out.rfind("Jump Ball\n\nThe ", 0), 0u);
    const auto lines = linesOf(game.out);
    const std::string header = "Name              min fgm fga 3gm 3ga ftm fta orb reb ast stl  to blk  pf pts";
    int headers = 0;
    for (const auto& line : lines) headers += line == header;
    EXPECT_EQ(headers, 2);
    // 240 minutes are five players for 48. The home team's line closes the output, so its box
    // score is the second.
    EXPECT_EQ(lines.back().rfind("Lakers           240", 0), 0u);
    // The seed alone settles the game: the same one repeats it to the letter, another one changes
    // it.
    EXPECT_EQ(run("--seed 7 play --visitor Celtics --home Lakers").out, game.out);
    EXPECT_NE(run("--seed 8 play --visitor Celtics --home Lakers").out, game.out);
    // Nothing is written: the statistics file is still all zeros.
    EXPECT_EQ(readAll(home.file("demo.sta")), std::string(288000, '\0'));
}

TEST_F(CliGameTest, PlayAsJson) {
    const test::CCliRun game = run("--seed 7 --json play --visitor Celtics --home Lakers --no-home-court");
    ASSERT_EQ(game.exitCode, 0) << game.err;
    using CJson = nlohmann::ordered_json;
    // ordered_json keeps the keys as they stand in the output, so the list below checks their
    // order as well as their names.
    const CJson json = CJson::parse(game.out);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"visitor", "home", "seed", "score", "periods", "steps", "box"}));
    EXPECT_EQ(json.at("visitor"), "Celtics");
    EXPECT_EQ(json.at("home"), "Lakers");
    EXPECT_EQ(json.at("seed"), 7);
    // Overtime adds periods to the four quarters.
    EXPECT_GE(json.at("periods"), 4);
    const CJson& steps = json.at("steps");
    // The clock counts in seconds: 720 is a full 12-minute quarter.
    EXPECT_EQ(steps.front(), CJson({{"period", 1},
                                    {"clock", 720},
                                    {"possession", 1},
                                    {"scoreVisitor", 0},
                                    {"scoreHome", 0},
                                    {"text", "Jump Ball"}}));
    // The final score must be the running score of the last step, so the two cannot drift apart.
    EXPECT_EQ(json.at("score"), CJson({{"visitor", steps.back().at("scoreVisitor")},
                                       {"home", steps.back().at("scoreHome")}}));
    // Each side's team line comes last, named after the team; nobody sits on it.
    const CJson& visitorTeam = json.at("box").at("visitor").back();
    EXPECT_EQ(visitorTeam.at("slot"), 15);
    EXPECT_EQ(visitorTeam.at("name"), "Celtics");
    EXPECT_EQ(visitorTeam.at("gameInjury"), 0);
    EXPECT_EQ(visitorTeam.at("secondsPlayed"), 0);
    EXPECT_EQ(json.at("box").at("home").back().at("slot"), 30);
    EXPECT_EQ(json.at("box").at("home").back().at("name"), "Lakers");
    // Without home court the game differs from the one with it.
    EXPECT_NE(run("--seed 7 --json play --visitor Celtics --home Lakers").out, game.out);
}

TEST_F(CliGameTest, PlayRefusesATeamOutsideTheLeague) {
    const test::CCliRun game = run("play --visitor Celtics --home Nobody");
    EXPECT_EQ(game.exitCode, 2);
    // No --league was given, so the message names the demo league. The refusal goes to the error
    // stream and leaves the output empty.
    EXPECT_EQ(game.err, "brellion-cli: Team \"Nobody\" is not in league \"demo\".\n");
    EXPECT_EQ(game.out, "");
}

}  // namespace
}  // namespace brellion
