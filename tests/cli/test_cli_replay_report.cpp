/*
 * Runs replay-report, which sets the real results of a season beside repeated simulations of it,
 * on two fixture leagues, one with real results and one without. The JSON must be the same on any
 * of the tested numbers of threads, and merged shards must print what a single run prints. Further
 * tests fix the start of the text report and the messages for a league without real results, a
 * missing --runs and tallies of another command.
 */
#include "fixtures/ReplayLeague.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace brellion {
namespace {

class CliReplayReportTest : public ::testing::Test {
protected:
    test::CTempDir home;

    // Both leagues share one home folder. "made" is built with the last argument false, and the
    // refusal test relies on it having no real results.
    void SetUp() override {
        test::makeReplayLeague(home.path(), "real");
        test::makeReplayLeague(home.path(), "made", false);
    }
    // The league is "real" unless a test names another.
    std::string base(const std::string& league = "real") const {
        return "--home " + test::shellQuote(home.path()) + " --league " + league + " --seed 5 ";
    }
};

TEST_F(CliReplayReportTest, TheJsonHoldsTeamsPlayersAndSharesTheSameOnAnyThreads) {
    const test::CCliRun one = test::runCli(base() + "replay-report --runs 4 --threads 1 --json");
    const test::CCliRun two = test::runCli(base() + "replay-report --runs 4 --threads 2 --json");
    ASSERT_EQ(one.exitCode, 0) << one.err;
    // Everything below reads the first output only; this comparison makes those checks hold for
    // the second as well.
    EXPECT_EQ(one.out, two.out);
    EXPECT_EQ(one.err, "") << "the progress bar is for a terminal, not a redirected stderr";
    const auto report = nlohmann::json::parse(one.out);
    EXPECT_EQ(report["league"], "real");
    EXPECT_EQ(report["runs"], 4);
    EXPECT_EQ(report["seed"], 5);
    // No option sets this, so it is the default of the command.
    EXPECT_EQ(report["minMinutes"], 1000);
    ASSERT_EQ(report["teams"].size(), 6u);
    const auto& celtics = report["teams"][0];
    EXPECT_EQ(celtics["team"], "Celtics");
    // The real record comes from the fixture and is exact. The simulated figures are checked only
    // for being present, since their values depend on the simulation.
    EXPECT_EQ(celtics["wins"], 40);
    EXPECT_EQ(celtics["losses"], 0);
    for (const char* key : {"meanWins", "winsP10", "winsP90", "percentile", "inside"})
        EXPECT_TRUE(celtics.contains(key)) << key;
    ASSERT_EQ(report["players"].size(), 23u);
    const auto& player = report["players"][0];
    for (const char* key : {"team", "player", "realMinutes"}) EXPECT_TRUE(player.contains(key)) << key;
    for (const char* figure : {"games", "minutes", "points", "rebounds", "assists"}) {
        SCOPED_TRACE(figure);
        const auto& f = player[figure];
        // The simulated range is tested by its order, not its values: the 10 % bound may equal the
        // 90 % bound but not exceed it.
        EXPECT_LE(f["p10"].get<double>(), f["p90"].get<double>());
        EXPECT_TRUE(f["inside"].is_boolean());
        EXPECT_TRUE(f["real"].is_number());
        // "of" is the total behind each share and must match the length of the list: 23 players
        // for each figure here, 6 teams below.
        EXPECT_EQ(report["inside"][figure]["of"], 23);
    }
    EXPECT_EQ(report["players"][0]["games"]["real"], 40);
    EXPECT_EQ(report["inside"]["teams"]["of"], 6);
}

TEST_F(CliReplayReportTest, TheTextGivesTheSharesThenTheTables) {
    const test::CCliRun run = test::runCli(base() + "replay-report --runs 2");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The text must begin with this and stops just before the first number that depends on the
    // simulation.
    EXPECT_EQ(run.out.rfind("Real vs replay of \"real\"\n2 runs of the regular season from opening day, seed 5; * "
                            "outside 10-90 %\nTeams inside their 10-90 % range of wins: ",
                            0),
              0u);
    // The row of the Celtics must follow directly after the column heads, and the match ends after
    // the real record, before the simulated columns.
    EXPECT_NE(run.out.find("\nteam              real     mean  10-90   pctile\nCeltics           40-0 "),
              std::string::npos);
    EXPECT_NE(run.out.find("\nteam         player              G 10-90  Min/G 10-90      Pts/G"), std::string::npos);
}

// The two refusals have different causes: "made" lacks the data to compare with, while the second
// command has a good league but no number of runs. The second message is only searched for
// "--runs".
TEST_F(CliReplayReportTest, RefusedWithoutRealResultsOrRuns) {
    const test::CCliRun made = test::runCli(base("made") + "replay-report --runs 2");
    EXPECT_EQ(made.exitCode, 2);
    EXPECT_EQ(made.out, "");
    EXPECT_EQ(made.err,
              "brellion-cli: League \"made\" has no real results to compare with: import its season with "
              "its schedule\n");
    const test::CCliRun noRuns = test::runCli(base() + "replay-report");
    EXPECT_EQ(noRuns.exitCode, 2);
    EXPECT_NE(noRuns.err.find("--runs"), std::string::npos) << noRuns.err;
}

// Five runs do not divide evenly by two, so the shards differ in size and the merge must weigh
// them by their runs to match the whole.
TEST_F(CliReplayReportTest, MergedShardsReportExactlyWhatOneRunOfAllDoes) {
    std::string merge = base() + "replay-report merge";
    for (int index = 0; index < 2; ++index) {
        // Quoted once here, so the same text serves the shard command and the merge command.
        const std::string tally = test::shellQuote(home.path() + "replay" + std::to_string(index) + ".json");
        const test::CCliRun shard =
            test::runCli(base() + "replay-report --runs 5 --shard " + std::to_string(index) + "/2 --tallies " + tally);
        ASSERT_EQ(shard.exitCode, 0) << shard.err;
        merge.append(" ").append(tally);
    }
    for (const char* json : {"", " --json"}) {
        const test::CCliRun whole = test::runCli(base() + "replay-report --runs 5" + json);
        const test::CCliRun merged = test::runCli(merge + json);
        ASSERT_EQ(merged.exitCode, 0) << merged.err;
        EXPECT_EQ(merged.out, whole.out) << json;
    }
}

// Made with the same league and seed, so the command that wrote the file is what sets it apart. It
// is also a complete job, written without --shard, so no missing shard can be the reason for the
// refusal.
TEST_F(CliReplayReportTest, TalliesOfTheOddsAreNotTalliesOfTheReport) {
    const std::string odds = home.path() + "odds.json";
    ASSERT_EQ(test::runCli(base() + "odds --runs 2 --tallies " + test::shellQuote(odds)).exitCode, 0);
    const test::CCliRun run = test::runCli(base() + "replay-report merge " + test::shellQuote(odds));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "brellion-cli: " + odds + " is not a tally file of replay-report\n");
}

}  // namespace
}  // namespace brellion
