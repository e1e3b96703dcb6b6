/*
 * Checks the switch for playing seasons as played: set by the as-played command, set by
 * import-season, and kept for each league in a small JSON file in the home folder. Commands write
 * the setting through the program and on() reads it back through the library, so a wrong file
 * cannot hide behind matching output. Each test has a fresh home and must create its league before
 * using the switch.
 */
#include "data/AsPlayedFile.h"
#include "data/file_io.h"
#include "fixtures/SeasonCsv.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brellion {
namespace {

class CliAsPlayed : public ::testing::Test {
protected:
    test::CTempDir home;
    test::CCliRun run(const std::string& arguments) {
        return test::runCli("--home " + test::shellQuote(home.path()) + " " + arguments);
    }
    // Reads the stored option directly rather than parsing what the show command prints.
    bool on(const std::string& league) { return readAsPlayedOption(home.path(), league); }
};

TEST_F(CliAsPlayed, TurnsOnAndOffAndShows) {
    ASSERT_EQ(run("make-demo").exitCode, 0);
    EXPECT_FALSE(fileExists(home.file("demo.asp"))) << "off for every league it is not turned on for";
    const test::CCliRun shown = run("as-played show");
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(shown.out, "Play seasons as played: off (league demo)\nReal results: 0 regular season, 0 playoffs\n");
    const test::CCliRun turned = run("as-played on");
    EXPECT_EQ(turned.out, "Play seasons as played is on for the league demo.\n");
    EXPECT_TRUE(on("demo"));
    EXPECT_EQ(readAll(home.file("demo.asp")), "{\n  \"asPlayed\": true\n}\n");
    ASSERT_EQ(run("as-played off").exitCode, 0);
    EXPECT_FALSE(on("demo"));
}

TEST_F(CliAsPlayed, ADamagedFileIsReportedAndKept) {
    ASSERT_EQ(run("make-demo").exitCode, 0);
    // Well-formed JSON with the right key, but a number where true or false is required, so it is
    // the type of the value that gets refused.
    replaceFile(home.file("demo.asp"), "{\"asPlayed\": 1}");
    const test::CCliRun damaged = run("as-played off");
    EXPECT_EQ(damaged.exitCode, 2);
    EXPECT_EQ(damaged.err, "brellion-cli: " + home.file("demo.asp") +
                               ": damaged asPlayed settings (expected {\"asPlayed\": true or false})\n");
    EXPECT_EQ(readAll(home.file("demo.asp")), "{\"asPlayed\": 1}");
}

TEST_F(CliAsPlayed, ImportTurnsItOnAndClassicKeepsItOff) {
    // Both leagues are imported from this one file into the same home, so only --classic can
    // account for the different settings.
    std::vector<test::CCsvPlayer> players = test::teamOf("BOS", 8);
    const std::vector<test::CCsvPlayer> lakers = test::teamOf("LAL", 8);
    players.insert(players.end(), lakers.begin(), lakers.end());
    replaceFile(home.file("season.csv"), test::nbaComFile(players));
    const std::string csv = test::shellQuote(home.file("season.csv"));
    const test::CCliRun imported = run("--league real import-season " + csv);
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.out.find("Play seasons as played: on\n"), std::string::npos) << imported.out;
    EXPECT_TRUE(on("real"));
    ASSERT_EQ(run("--league classic import-season --classic " + csv).exitCode, 0);
    EXPECT_FALSE(on("classic"));
}

}  // namespace
}  // namespace brellion
