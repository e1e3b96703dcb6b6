/*
 * Checks the calibration switch of a league and the figures that calibration show lists. The
 * switch is set by calibration on and off or by import-season, and is kept for each league in a
 * .cal file. When the import is also given a schedule with real results, home court and team
 * defence are derived from them, and a later show must list those figures. Each test works in its
 * own home, where the league has to be made or imported before its calibration can be shown.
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
    // Asks the program itself through its JSON output. ASSERT_EQ cannot be used in a function that
    // returns a value, so a failed show is recorded by EXPECT_EQ and an output that is not JSON
    // then makes parse() throw.
    bool on(const std::string& league) const {
        const test::CCliRun show = run("--league " + league + " --json calibration show");
        EXPECT_EQ(show.exitCode, 0) << show.err;
        return nlohmann::json::parse(show.out).at("calibration").get<bool>();
    }
};

TEST_F(CliCalibration, OnOffAndShowWithTheConstants) {
    ASSERT_EQ(run("make-demo").exitCode, 0);
    EXPECT_FALSE(on("demo"));
    // Comes after on(), which ran calibration show, and so also proves that showing the setting
    // does not create the file.
    EXPECT_FALSE(fileExists(home.file("demo.cal")));
    const test::CCliRun turnedOn = run("calibration on");
    ASSERT_EQ(turnedOn.exitCode, 0) << turnedOn.err;
    EXPECT_EQ(turnedOn.out, "Calibration to league averages is on for the league demo.\n");
    EXPECT_TRUE(on("demo"));
    const test::CCliRun show = run("calibration show");
    EXPECT_NE(show.out.find("Calibration to league averages: on (league demo)\n"), std::string::npos);
    // The blanks between the columns are part of the text searched for, so a change of column
    // width fails here as well as a changed figure.
    EXPECT_NE(show.out.find("paceScale                      1.000     1.048\n"), std::string::npos) << show.out;
    EXPECT_NE(show.out.find("shootingFoulDraw               0.500     0.624\n"), std::string::npos) << show.out;
    ASSERT_EQ(run("calibration off").exitCode, 0);
    EXPECT_FALSE(on("demo"));
}

TEST_F(CliCalibration, ErrorsLeaveTheFileAsItWas) {
    ASSERT_EQ(run("make-demo").exitCode, 0);
    // Not even valid JSON. Turning the switch on would have to replace the file, yet the command
    // must refuse and keep the bytes.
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
    // The league is on from the first import, and --force imports over it. The switch must follow
    // the new import instead of keeping its earlier value.
    ASSERT_EQ(run("--league real import-season --force --classic " + csv).exitCode, 0);
    EXPECT_FALSE(on("real"));
}

// The Celtics allow 90 a game and the Lakers 110; the Celtics win all four, so the home teams win half.
TEST_F(CliCalibration, ShowListsTheHomeCourtAndTheTeamsDefencesOfTheRealResults) {
    std::vector<test::CCsvPlayer> players = test::teamOf("BOS", 8);
    const std::vector<test::CCsvPlayer> lakers = test::teamOf("LAL", 8);
    players.insert(players.end(), lakers.begin(), lakers.end());
    replaceFile(home.file("season.csv"), test::nbaComFile(players));
    // The PTS after each team is that team's score, and dates are quoted because they contain
    // commas. The Celtics score 110 + 110 + 112 + 108 = 440, or 110 a game, and the Lakers 90 + 90
    // + 88 + 92 = 360, or 90 a game. The second and fourth games are the home wins, 2 of 4.
    replaceFile(home.file("schedule.csv"), "Date,Start (ET),Visitor/Neutral,PTS,Home/Neutral,PTS,,,Attend.,Arena,Notes\n"
                                           "\"Tue, Oct 24, 2023\",,Boston Celtics,110,Los Angeles Lakers,90,,,,,\n"
                                           "\"Fri, Nov 3, 2023\",,Los Angeles Lakers,90,Boston Celtics,110,,,,,\n"
                                           "\"Fri, Dec 1, 2023\",,Boston Celtics,112,Los Angeles Lakers,88,,,,,\n"
                                           "\"Fri, Jan 5, 2024\",,Los Angeles Lakers,92,Boston Celtics,108,,,,,\n");
    const std::string csv = test::shellQuote(home.file("season.csv"));
    const test::CCliRun imported =
        run("--league real import-season " + csv + " --schedule " + test::shellQuote(home.file("schedule.csv")));
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    // With home teams winning just half of their games, no home advantage is left and the scale is
    // 0. The import prints it with two decimals, show with three.
    EXPECT_NE(imported.out.find("Home court and team defence from the real results: home court 0.00 times"),
              std::string::npos)
        << imported.out;
    const test::CCliRun show = run("--league real calibration show");
    EXPECT_NE(show.out.find("homeCourtScale                 1.000     0.000\n"), std::string::npos) << show.out;
    EXPECT_NE(show.out.find("Team defence (points of field-goal percentage the opponents shoot beyond the players' "
                            "figures):\n  Celtics"),
              std::string::npos)
        << show.out;
    const nlohmann::json json = nlohmann::json::parse(run("--league real --json calibration show").out);
    EXPECT_TRUE(json.at("fromResults").get<bool>());
    // Stops the test if a team is missing, since the lines below index both entries.
    ASSERT_EQ(json.at("teamDefense").size(), 2u);
    EXPECT_EQ(json.at("teamDefense")[0].at("team"), "Celtics");
    // Negative means that opponents shoot worse than the players' figures suggest. The Celtics,
    // allowing 90 a game, must be below zero and the Lakers, allowing 110, above it.
    EXPECT_LT(json.at("teamDefense")[0].at("defense").get<double>(), 0.0);
    EXPECT_GT(json.at("teamDefense")[1].at("defense").get<double>(), 0.0);

    // The same players imported without a schedule: there are no results to derive anything from,
    // so the home court scale stays at 1.000 and no team defences are listed.
    const test::CCliRun plain = run("--league plain import-season " + csv);
    EXPECT_NE(plain.out.find("Home court and team defence: no real results, the engine's usual home court and the "
                             "players' figures alone\n"),
              std::string::npos)
        << plain.out;
    const test::CCliRun plainShow = run("--league plain calibration show");
    EXPECT_NE(plainShow.out.find("homeCourtScale                 1.000     1.000\n"), std::string::npos);
    EXPECT_NE(plainShow.out.find("Team defence: no real results, the players' figures alone\n"), std::string::npos);
}

}  // namespace
}  // namespace brellion
