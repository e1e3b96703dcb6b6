/*
 * Checks how the league command prints a definition and refuses a league it cannot open. The
 * definition is written directly with writeLeagueFile, so the printed fields can be compared with
 * known values without running another command first. Refusals are checked by exit code 2 and, for
 * the league names, by the exact message.
 */
#include "data/LeagueFile.h"
#include "data/file_io.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace brellion {
namespace {

class CliLeagueTest : public ::testing::Test {
protected:
    test::CTempDir home;

    std::string base() const { return "--home " + test::shellQuote(home.path()) + " "; }

    // Teams are stored from index 0 but printed from number 1, so teams[1], the Jazz, appears as "
    // 2 Jazz ".
    void writeLeague() {
        CLeagueDef def;
        def.playoffFormat = "2 teams per conference";
        def.roundSeries = {"2 of 3", "4 of 7", "None", "None"};
        def.conferenceName = {"Eastern", "Western"};
        def.divisionName = {"Atlantic", "Central", "Midwest", "Pacific"};
        def.teamCount = 2;
        def.teams[0] = {"Bulls", ETeamControl::Play, "Eastern", "Central"};
        def.teams[1] = {"Jazz", ETeamControl::Simulate, "Western", "Midwest"};
        def.injuries = 1;
        writeLeagueFile(home.path(), "spring", def);
    }
};

TEST_F(CliLeagueTest, PrintsTheDefinitionAsTextAndJson) {
    writeLeague();
    test::CCliRun text = test::runCli(base() + "--league spring league");
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("Playoff format: 2 teams per conference\n"), std::string::npos);
    EXPECT_NE(text.out.find(" 2 Jazz "), std::string::npos);
    test::CCliRun json = test::runCli(base() + "--league spring --json league");
    ASSERT_EQ(json.exitCode, 0);
    using CJson = nlohmann::ordered_json;
    // The whole document is compared, and ordered_json also compares the order of the keys, so a
    // field added or moved in the command must be added or moved here. Lists of plain strings
    // become arrays; lists of pairs that start with a string become objects.
    EXPECT_EQ(CJson::parse(json.out),
              CJson({{"name", "spring"},
                     {"playoffFormat", "2 teams per conference"},
                     {"roundSeries", {"2 of 3", "4 of 7", "None", "None"}},
                     {"conferenceName", {"Eastern", "Western"}},
                     {"divisionName", {"Atlantic", "Central", "Midwest", "Pacific"}},
                     {"teamCount", 2},
                     {"injuries", 1},
                     {"teams",
                      {{{"number", 1}, {"name", "Bulls"}, {"control", "Play"}, {"conference", "Eastern"},
                        {"division", "Central"}},
                       {{"number", 2}, {"name", "Jazz"}, {"control", "Simulate"}, {"conference", "Western"},
                        {"division", "Midwest"}}}}}));
}

TEST_F(CliLeagueTest, RefusesUnknownAndUnsafeLeaguesWithoutWriting) {
    test::CCliRun missing = test::runCli(base() + "--league nope league");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "brellion-cli: League \"nope\" not found: no file " + home.path() + "nope.lge\n");
    test::CCliRun unsafe = test::runCli(base() + "--league ../escape league");
    EXPECT_EQ(unsafe.exitCode, 2);
    EXPECT_EQ(unsafe.err, "brellion-cli: The league name \"../escape\" may not contain a path separator.\n");
    // Comes after both refused names, so it covers the missing league and the one with a path
    // separator.
    EXPECT_FALSE(fileExists(home.path() + "season.txt"));
    // An unknown option shares the exit code of a refused league; its message is left open.
    test::CCliRun bad = test::runCli(base() + "league --no-such-flag");
    EXPECT_EQ(bad.exitCode, 2);
}

}  // namespace
}  // namespace brellion
