/*
 * Runs the command line program on a temporary home and checks the calibration switch of a league:
 * its default, turning it on and off, the printed constants, the refusals and what a season import
 * leaves behind. The state is read back through a separate run of the program, so a test sees what
 * was stored and not what a command merely reported.
 */
#include "data/file_io.h"
#include "fixtures/SeasonCsv.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace brellion {
namespace {

class CliCalibration : public ::testing::Test {
protected:
    test::CTempDir home;

    test::CCliRun run(const std::string& arguments) const {
        return test::runCli("--home " + test::shellQuote(home.path()) + " " + arguments);
    }
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
    // failed run the parse may therefore throw, which also fails the test.
    bool on(const std::string& league) const {
        const test::CCliRun show = run("--league " + league + " --json calibration show");
        EXPECT_EQ(show.exitCode, 0) << show.err;
        return nlohmann::json::parse(show.out).at("calibration").get<bool>();
    }
};

TEST_F(CliCalibration, OnOffAndShowWithTheConstants) {
    ASSERT_EQ(run("make-demo").exitCode, 0);
    EXPECT_FALSE(on("demo"));
    // A league without a settings file counts as off, and asking for the state does not create
    // one.
    EXPECT_FALSE(fileExists(home.file("demo.cal")));
    const test::CCliRun turnedOn = run("calibration on");
    ASSERT_EQ(turnedOn.exitCode, 0) << turnedOn.err;
    EXPECT_EQ(turnedOn.out, "Calibration to league averages is on for the league demo.\n");
    EXPECT_TRUE(on("demo"));
    const test::CCliRun show = run("calibration show");
    EXPECT_NE(show.out.find("Calibration to league averages: on (league demo)\n"), std::string::npos);
    EXPECT_NE(show.out.find("paceScale                      1.000     1.048\n"), std::string::npos) << show.out;
    EXPECT_NE(show.out.find("shootingFoulDraw               0.500     0.624\n"), std::string::npos) << show.out;
    ASSERT_EQ(run("calibration off").exitCode, 0);
    EXPECT_FALSE(on("demo"));
}

TEST_F(CliCalibration, ErrorsLeaveTheFileAsItWas) {
    ASSERT_EQ(run("make-demo").exitCode, 0);
    // Turning calibration on could simply replace the file; the test demands that unreadable
    // settings are refused and kept byte for byte instead.
    replaceFile(home.file("demo.cal"), "{oops");
    const test::CCliRun damaged = run("calibration on");
    EXPECT_EQ(damaged.exitCode, 2);
    EXPECT_EQ(damaged.err, "brellion-cli: " + home.file("demo.cal") +
                               ": damaged calibration settings (expected {\"calibration\": true or false})\n");
    EXPECT_EQ(readAll(home.file("demo.cal")), "{oops");
    const test::CCliRun badAction = run("calibration maybe");
    EXPECT_EQ(badAction.exitCode, 2);
    const test::CCliRun missing = run("--league none calibration show");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "brellion-cli: League \"none\" not found: no file " + home.file("none.lge") + "\n");
}

TEST_F(CliCalibration, ImportTurnsItOnAndClassicKeepsItOff) {
    std::vector<test::CCsvPlayer> players = test::teamOf("BOS", 8);
    const std::vector<test::CCsvPlayer> lakers = test::teamOf("LAL", 8);
    players.insert(players.end(), lakers.begin(), lakers.end());
    replaceFile(home.file("season.csv"), test::nbaComFile(players));
    const std::string csv = test::shellQuote(home.file("season.csv"));
    const test::CCliRun imported = run("--league real import-season " + csv);
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.out.find("Calibration to league averages: on\n"), std::string::npos);
    EXPECT_TRUE(on("real"));
    ASSERT_EQ(run("--league classic import-season --classic " + csv).exitCode, 0);
    EXPECT_FALSE(on("classic"));
    // The league real was left on by the first import, so this shows that a classic import
    // switches the setting off and does not just leave it alone.
    ASSERT_EQ(run("--league real import-season --force --classic " + csv).exitCode, 0);
    EXPECT_FALSE(on("real"));
}

}  // namespace
}  // namespace brellion
