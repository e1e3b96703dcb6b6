#include "fixtures/FixtureLeague.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace brellion {
namespace {

class CliOddsTest : public ::testing::Test {
protected:
    test::CTempDir home;

    void SetUp() override { test::makeFixtureLeague(home.path()); }
    std::string base() const { return "--home " + test::shellQuote(home.path()) + " --league fix --seed 5 "; }
};

TEST_F(CliOddsTest, TheJsonIsTheSameOnOneThreadOrThree) {
    const test::CCliRun one = test::runCli(base() + "odds --runs 6 --threads 1 --json");
    const test::CCliRun three = test::runCli(base() + "odds --runs 6 --threads 3 --json");
    ASSERT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(one.out, three.out);
    const auto odds = nlohmann::json::parse(one.out);
    EXPECT_EQ(odds["runs"], 6);
    EXPECT_EQ(odds["rounds"], 2);
    EXPECT_EQ(odds["groups"][0]["group"], "Atlantic Division");
    EXPECT_EQ(odds["groups"][0]["teams"][0].size(), 10u);
    EXPECT_EQ(one.err, "") << "the progress bar is for a terminal, not a redirected stderr";
}

TEST_F(CliOddsTest, TheTextListsEveryTeamUnderItsDivision) {
    const test::CCliRun run = test::runCli(base() + "odds --runs 2 --threads 2");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Playoff odds of \"fix\": 2 runs, seed 5 (chances in percent)\n", 0), 0u);
    for (const char* team : {"Celtics", "Knicks", "Bulls", "Jazz", "Spurs", "Lakers"})
        EXPECT_NE(run.out.find(std::string("\n") + team + " "), std::string::npos) << team;
}

TEST_F(CliOddsTest, AMissingLeagueIsRefused) {
    const test::CCliRun run =
        test::runCli("--home " + test::shellQuote(home.path()) + " --league nowhere odds --runs 2");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "brellion-cli: League \"nowhere\" not found: no file " + home.path() + "nowhere.lge\n");
}

}  // namespace
}  // namespace brellion
