/*
 * Runs the odds command on a small fixture league and checks that its results depend on the seed
 * and the number of runs, not on how the work is divided. The same runs are played on one or three
 * threads, or in shards whose tally files are merged afterwards, and the printed output must be
 * identical. The other tests check refusals: tallies that do not form one job, a league that has
 * changed since, impossible shards and an unknown league.
 */
#include "fixtures/FixtureLeague.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include "data/file_io.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace brellion {
namespace {

class CliOddsTest : public ::testing::Test {
protected:
    test::CTempDir home;

    void SetUp() override { test::makeFixtureLeague(home.path()); }
    // The fixed seed makes two runs comparable. A test that needs another seed or league writes
    // out its own command instead of adding to this one.
    std::string base() const { return "--home " + test::shellQuote(home.path()) + " --league fix --seed 5 "; }
};

TEST_F(CliOddsTest, TheJsonIsTheSameOnOneThreadOrThree) {
    const test::CCliRun one = test::runCli(base() + "odds --runs 6 --threads 1 --json");
    const test::CCliRun three = test::runCli(base() + "odds --runs 6 --threads 3 --json");
    ASSERT_EQ(one.exitCode, 0) << one.err;
    // Compared as text, so the order and formatting of the output must not depend on the threads
    // either.
    EXPECT_EQ(one.out, three.out);
    const auto odds = nlohmann::json::parse(one.out);
    EXPECT_EQ(odds["runs"], 6);
    EXPECT_EQ(odds["rounds"], 2);
    EXPECT_EQ(odds["groups"][0]["group"], "Atlantic Division");
    // The number of entries for a team; a figure added to the output changes it.
    EXPECT_EQ(odds["groups"][0]["teams"][0].size(), 10u);
    EXPECT_EQ(one.err, "") << "the progress bar is for a terminal, not a redirected stderr";
}

TEST_F(CliOddsTest, TheTextListsEveryTeamUnderItsDivision) {
    const test::CCliRun run = test::runCli(base() + "odds --runs 2 --threads 2");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // rfind with position 0 can match only at the start, so this tests that the output begins with
    // the heading.
    EXPECT_EQ(run.out.rfind("Playoff odds of \"fix\": 2 runs, seed 5 (chances in percent)\n", 0), 0u);
    // The newline before and the space after make the name match as the first word of a line.
    for (const char* team : {"Celtics", "Knicks", "Bulls", "Jazz", "Spurs", "Lakers"})
        EXPECT_NE(run.out.find(std::string("\n") + team + " "), std::string::npos) << team;
}

class CliOddsShardTest : public CliOddsTest {
protected:
    std::string tally(int index) const { return home.path() + "shard" + std::to_string(index) + ".json"; }

    // Seven runs in three shards of 3, 2 and 2 runs, each with its tallies.
    void playShards() const {
        // Shards count from 0, so the three are "0/3", "1/3" and "2/3". ASSERT_EQ on failure
        // leaves this helper, not the test that called it.
        for (int index = 0; index < 3; ++index) {
            const test::CCliRun run = test::runCli(base() + "odds --runs 7 --shard " + std::to_string(index) +
                                                   "/3 --tallies " + test::shellQuote(tally(index)));
            ASSERT_EQ(run.exitCode, 0) << run.err;
        }
    }
    // The files are passed in the order given, so a test can choose the order and leave shards
    // out.
    std::string merge(const std::vector<int>& shards) const {
        std::string command = base() + "odds merge";
        for (const int index : shards) command.append(" ").append(test::shellQuote(tally(index)));
        return command;
    }
};

TEST_F(CliOddsShardTest, MergedShardsPrintExactlyWhatOneRunOfAllDoes) {
    playShards();
    for (const char* json : {"", " --json"}) {
        const test::CCliRun whole = test::runCli(base() + "odds --runs 7" + json);
        // The shards are given out of order on purpose: the result must not depend on the order of
        // the files.
        const test::CCliRun merged = test::runCli(merge({2, 0, 1}) + json);
        ASSERT_EQ(merged.exitCode, 0) << merged.err;
        EXPECT_EQ(merged.out, whole.out) << json;
    }
}

TEST_F(CliOddsShardTest, AMergeOfTalliesThatDoNotMakeOneJobIsRefused) {
    playShards();
    const std::string otherSeed = home.path() + "other.json";
    // A valid shard 2/3 of seven runs that differs from the others by its seed alone, 6 instead of
    // 5. base() cannot be used because it already sets the seed.
    ASSERT_EQ(test::runCli("--home " + test::shellQuote(home.path()) + " --league fix --seed 6 odds --runs 7 --shard 2/3 --tallies " + test::shellQuote(otherSeed))
                  .exitCode,
              0);
    const std::string damaged = home.path() + "damaged.json";
    // Valid JSON with a kind and a version, but without the tallies themselves, so parsing alone
    // is not enough to accept it.
    replaceFile(damaged, "{\"kind\": \"brellion odds tallies\", \"version\": 1, \"teams\": 3}");
    struct CCase {
        std::string files;
        std::string message;
    };
    // The second case passes three files for three shards, yet shard 1 comes twice and shard 2 not
    // at all, so counting the files would not find the mistake. The expected message names the
    // repeated file.
    const std::vector<CCase> cases = {
        {test::shellQuote(tally(0)) + " " + test::shellQuote(tally(2)), "Shard 1/3 is missing"},
        {test::shellQuote(tally(0)) + " " + test::shellQuote(tally(1)) + " " + test::shellQuote(tally(1)),
         tally(1) + " repeats shard 1/3"},
        {test::shellQuote(tally(0)) + " " + test::shellQuote(tally(1)) + " " + test::shellQuote(otherSeed),
         otherSeed + " belongs to another job (seed 6, 7 runs in 3 shards) than the first tally (seed 5, 7 runs in 3 "
                     "shards)"},
        {test::shellQuote(damaged), damaged + " is not a tally file of odds"},
        {test::shellQuote(home.path() + "none.json"), "No tally file " + home.path() + "none.json"},
    };
    for (const CCase& c : cases) {
        const test::CCliRun run = test::runCli(base() + "odds merge " + c.files);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_EQ(run.err, "brellion-cli: " + c.message + "\n");
    }
}

// The tallies are sound and complete; playing one more game changes the league's files, and that
// alone makes the merge fail. The message names the first file passed.
TEST_F(CliOddsShardTest, TalliesOfALeagueThatPlayedOnSinceAreRefused) {
    playShards();
    ASSERT_EQ(test::runCli(base() + "season --games 1").exitCode, 0);
    const test::CCliRun run = test::runCli(merge({0, 1, 2}));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "brellion-cli: " + tally(0) + " was made from other files of the league: they changed since\n");
}

TEST_F(CliOddsShardTest, AShardOutsideItsJobIsRefused) {
    for (const char* shard : {"3/3", "-1/3", "1/0", "1", "1/3x", "a/b"}) {
        const test::CCliRun run = test::runCli(base() + "odds --runs 7 --shard " + test::shellQuote(shard));
        EXPECT_EQ(run.exitCode, 2) << shard;
        EXPECT_EQ(run.err, std::string("brellion-cli: --shard takes I/N, the shard I of N with 0 <= I < N: ") +
                               shard + "\n");
    }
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
