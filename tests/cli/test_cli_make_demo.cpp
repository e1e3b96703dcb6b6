/*
 * Runs the command-line program's make-demo command against a temporary home folder and compares
 * the resulting league files byte for byte with a second copy that the fixture writes straight
 * through writeDemoLeague. The tests go through a first creation, a repeat on an unchanged demo, a
 * refusal once a file has been altered or removed, and the --force replacement. The last test
 * reaches the same files without make-demo, by running another command on the demo league.
 */
#include "data/ScheduleFile.h"
#include "data/file_io.h"
#include "roster/DemoLeague.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace brellion {
namespace {

// Joined to "demo" to give the names of the files that must match the reference copy.
constexpr const char* kExtensions[] = {".dta", ".lge", ".sch", ".sta"};

class CliMakeDemoTest : public ::testing::Test {
protected:
    test::CTempDir home;
    test::CTempDir reference;

    void SetUp() override { writeDemoLeague(reference.path()); }
    // Another current league, so that the demo is not installed before the command runs.
    std::string base() const { return "--home " + test::shellQuote(home.path()) + " --league other "; }

    void expectDemoAsMade() const {
        for (const char* extension : kExtensions)
            EXPECT_EQ(readAll(home.file(std::string("demo") + extension)),
                      readAll(reference.file(std::string("demo") + extension)))
                << extension;
    }
};

TEST_F(CliMakeDemoTest, WritesTheDemoLeagueIntoTheDataFolder) {
    const test::CCliRun run = test::runCli(base() + "make-demo");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Demo league \"demo\" ready in " + home.path() + "\n");
    expectDemoAsMade();
    EXPECT_FALSE(fileExists(home.file("season.txt")));

    // The demo already exists here but is unchanged, so a second run succeeds without --force.
    const test::CCliRun again = test::runCli(base() + "--json make-demo");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(nlohmann::ordered_json::parse(again.out),
              nlohmann::ordered_json({{"league", "demo"}, {"folder", home.path()}}));
}

TEST_F(CliMakeDemoTest, ReplacesAPlayedDemoOnlyWithForce) {
    ASSERT_EQ(test::runCli(base() + "make-demo").exitCode, 0);
    CScheduleGrid grid = readScheduleGrid(home.path(), "demo");
    // A result packs both scores as visitor * 1000 + home, so 100090 is 100 to 90. One such result
    // is enough for the demo to count as changed.
    grid.at(0, 0, 0).result = 100090;
    writeScheduleGrid(home.path(), "demo", grid, false);
    const std::string played = readAll(home.file("demo.sch"));

    const test::CCliRun refused = test::runCli(base() + "make-demo");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "brellion-cli: The demo league in " + home.path() +
                               " has been changed (games played or players edited); use --force to replace it\n");
    EXPECT_EQ(readAll(home.file("demo.sch")), played);

    const test::CCliRun forced = test::runCli(base() + "make-demo --force");
    ASSERT_EQ(forced.exitCode, 0) << forced.err;
    expectDemoAsMade();
}

TEST_F(CliMakeDemoTest, ALeagueWithAMissingFileIsNotTheDemo) {
    ASSERT_EQ(test::runCli(base() + "make-demo").exitCode, 0);
    // An absent file counts as a change too, so plain make-demo exits with 2 and --force restores
    // all four files.
    removeFile(home.file("demo.sta"));
    EXPECT_EQ(test::runCli(base() + "make-demo").exitCode, 2);
    ASSERT_EQ(test::runCli(base() + "make-demo --force").exitCode, 0);
    expectDemoAsMade();
}

TEST_F(CliMakeDemoTest, AnyCommandOnTheDemoInstallsIt) {
    // base() is not used here because its --league option would select another league; without it
    // the command works on the demo.
    const test::CCliRun run = test::runCli("--home " + test::shellQuote(home.path()) + " schedule");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, 5), "Oct1 ");
    expectDemoAsMade();
}

}  // namespace
}  // namespace brellion
