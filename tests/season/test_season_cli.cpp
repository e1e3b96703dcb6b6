/*
 * Runs the command-line program as a child process on a small league "s" in a temporary folder and
 * compares its exit code, standard output, standard error and files with exact expectations. SetUp
 * writes the league and an empty schedule, and writeSeason replaces that schedule with one that
 * holds results. Commands go through run, or through answer when a question needs a reply on
 * standard input. State passes between commands through the files in the folder, so the order of
 * calls within a test matters.
 */
#include "SeasonLeague.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace brellion {
namespace {

using CJson = nlohmann::ordered_json;

// Team numbers count from 1 in the order of the list in SetUp. A matchup stores visitor * 100 +
// home, so Knicks at Celtics is 2 * 100 + 1 = 201.
constexpr int kCeltics = 1, kKnicks = 2, kJazz = 3, kSpurs = 4;

class SeasonCliTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so no test sees files left by
    // another.
    test::CTempDir home;

    void SetUp() override {
        writeLeagueFile(home.path(), "s",
                        test::makeLeague({{"Celtics", 1}, {"Knicks", 1}, {"Jazz", 3}, {"Spurs", 3}},
                                         "1 team per conference", {"2 of 3", "None", "None", "None"}));
        // With no game in the grid, a test that skips writeSeason starts from a season without
        // results.
        writeScheduleGrid(home.path(), "s", CScheduleGrid{}, true);
    }

    // The visitor comes first: Knicks lose 99-101 at Celtics and Spurs win 110-100 at Jazz. This
    // leaves one 1-0 team in each conference, plus one game still to play.
    void writeSeason() {
        test::CSeason season;
        season.game(kKnicks, kCeltics, 99, 101);
        season.game(kSpurs, kJazz, 110, 100);
        season.unplayed(kJazz, kCeltics);
        writeScheduleGrid(home.path(), "s", season.grid, true);
    }

    // Options placed here come before the command, so a test can pass "--json standings" as one
    // string.
    test::CCliRun run(const std::string& arguments) {
        return test::runCli("--home " + test::shellQuote(home.path()) + " --league s " + arguments);
    }

    // The reply reaches the program through a shell redirection, which is why the file name is
    // quoted and the text must end in a newline where a typed answer would.
    test::CCliRun answer(const std::string& arguments, const std::string& reply) {
        const std::string replyFile = home.file("reply");
        replaceFile(replyFile, reply);
        return run(arguments + " < " + test::shellQuote(replyFile));
    }
};

TEST_F(SeasonCliTest, StandingsOfOneGroupAndOfAllGroups) {
    writeSeason();
    const test::CCliRun atlantic = run("standings --group 'Atlantic Division'");
    ASSERT_EQ(atlantic.exitCode, 0) << atlantic.err;
    // Knicks are ((1 - 0) + (1 - 0)) / 2 = 1.0 games behind. Trailing blanks in the heading are
    // part of the expected text.
    EXPECT_EQ(atlantic.out,
              "Atlantic Division\n"
              "team                w   l  pct   gb    conf    div     home    away \n"
              "Celtics            1   0 1.000  0.0   1   0   1   0   1   0   0   0\n"
              "Knicks             0   1 0.000  1.0   0   1   0   1   0   0   0   1\n");
    const test::CCliRun all = run("standings");
    ASSERT_EQ(all.exitCode, 0);
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    EXPECT_EQ(all.out.rfind("East Conference\nteam", 0), 0u);
    EXPECT_NE(all.out.find("\n\nPacific Division\nteam                w   l  pct   gb "), std::string::npos);
    const CJson json = CJson::parse(run("--json standings --group 'West Conference'").out);
    ASSERT_EQ(json.at("groups").size(), 1u);
    const CJson& west = json.at("groups").at(0);
    EXPECT_EQ(west.at("group"), "West Conference");
    EXPECT_EQ(west.at("lines").at(0), "Spurs              1   0 1.000  0.0   1   0   1   0   0   0   1   0");
    // The ordered JSON type compares members in sequence, so this checks the order of the keys as
    // well as their values.
    EXPECT_EQ(west.at("teams").at(0), CJson({{"name", "Spurs"},
                                             {"wins", 1},
                                             {"losses", 0},
                                             {"pct", 1.0},
                                             {"gamesBehind", 0.0},
                                             {"conference", {1, 0}},
                                             {"division", {1, 0}},
                                             {"home", {0, 0}},
                                             {"away", {1, 0}}}));
    EXPECT_EQ(west.at("teams").at(1).at("pct"), 0.0);
    EXPECT_EQ(west.at("teams").at(1).at("gamesBehind"), 1.0);
}

TEST_F(SeasonCliTest, OpponentsOfATeam) {
    writeSeason();
    const test::CCliRun text = run("standings --opponents Knicks");
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // The list covers the whole league in team order, including the asked team itself, which stays
    // at 0-0.
    EXPECT_EQ(text.out,
              " vs. opponent       w   l\n"
              "Celtics            0   1\n"
              "Knicks             0   0\n"
              "Jazz               0   0\n"
              "Spurs              0   0\n");
    const CJson json = CJson::parse(run("--json standings --opponents Knicks").out);
    EXPECT_EQ(json.at("opponents").at(0), CJson({{"name", "Celtics"}, {"wins", 0}, {"losses", 1}}));
    EXPECT_EQ(json.at("lines").at(0), "Celtics            0   1");
}

TEST_F(SeasonCliTest, UnknownNamesAreRefused) {
    const test::CCliRun group = run("standings --group 'Nowhere Division'");
    EXPECT_EQ(group.exitCode, 2);
    EXPECT_EQ(group.err, "brellion-cli: Group \"Nowhere Division\" is not in league \"s\"\n");
    const test::CCliRun team = run("standings --opponents Lakers");
    EXPECT_EQ(team.err, "brellion-cli: Team \"Lakers\" is not in league \"s\"\n");
    const test::CCliRun schedule = run("team-schedule Lakers");
    EXPECT_EQ(schedule.exitCode, 2);
    EXPECT_EQ(schedule.err, "brellion-cli: Team \"Lakers\" is not in league \"s\"\n");
    // This calls runCli directly because run would put "--league s" on the command line.
    const test::CCliRun league = test::runCli("--home " + test::shellQuote(home.path()) + " --league none playoffs");
    EXPECT_EQ(league.exitCode, 2);
}

TEST_F(SeasonCliTest, TeamSchedule) {
    writeSeason();
    const test::CCliRun text = run("team-schedule Celtics");
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // The team's own score comes first, so the stored 99-101 reads 101 99 for the home side. An
    // unplayed game keeps the separators, hence the two trailing spaces.
    EXPECT_EQ(text.out, "Oct1 Knicks 101 99 W\nOct1 Jazz  \n");
    EXPECT_EQ(CJson::parse(run("--json team-schedule Celtics").out),
              CJson({{"league", "s"}, {"team", "Celtics"}, {"lines", {"Oct1 Knicks 101 99 W", "Oct1 Jazz  "}}}));
}

TEST_F(SeasonCliTest, StartPlayoffsChecksAsksAndWrites) {
    // The --yes option answers the question but does not bypass the check for played games.
    const test::CCliRun early = run("start-playoffs --yes");
    EXPECT_EQ(early.exitCode, 2);
    EXPECT_EQ(early.err, "brellion-cli: No game of the league \"s\" has been played: the playoffs cannot start\n");
    writeSeason();
    const test::CCliRun declined = answer("start-playoffs", "n\n");
    ASSERT_EQ(declined.exitCode, 0) << declined.err;
    EXPECT_EQ(declined.out, "Nothing changed.\n");
    // The question goes to standard error, which keeps standard output down to the result of the
    // command.
    EXPECT_EQ(declined.err, "Are you sure you want end the regular season and start the playoffs? [y/N] ");
    EXPECT_FALSE(playoffsStarted(home.path(), "s"));
    const test::CCliRun started = answer("start-playoffs", "y\n");
    ASSERT_EQ(started.exitCode, 0) << started.err;
    // The format takes one team per conference, so the two 1-0 teams meet.
    EXPECT_EQ(started.out, "Playoffs started for the league s. Post 1:\nCeltics at Spurs\n");
    EXPECT_TRUE(playoffsStarted(home.path(), "s"));
    const test::CCliRun again = run("start-playoffs --yes");
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_EQ(again.err, "brellion-cli: The playoffs of the league \"s\" have already started\n");
    // Playoffs that have started without a result get a different text from playoffs that do not
    // exist, which ResetDropsThePlayoffs checks.
    const test::CCliRun results = run("playoffs");
    EXPECT_EQ(results.out, "No playoff results for the league s\n");
    EXPECT_EQ(CJson::parse(run("--json playoffs").out),
              CJson({{"league", "s"}, {"champion", nullptr}, {"lines", {"No playoff results for the league s"}}}));
}

TEST_F(SeasonCliTest, StartPlayoffsNeedsAFormat) {
    // This league replaces the one from SetUp and is made without playoff arguments. The games
    // written next rule out the refusal for an unplayed season, leaving the format as the cause.
    writeLeagueFile(home.path(), "s", test::makeLeague({{"Celtics", 1}, {"Knicks", 1}}));
    writeSeason();
    const test::CCliRun run1 = run("start-playoffs --yes");
    EXPECT_EQ(run1.exitCode, 2);
    EXPECT_EQ(run1.err, "brellion-cli: The league \"s\" has no playoff format\n");
}

TEST_F(SeasonCliTest, ResetAsksThenStartsTheSeasonOver) {
    writeSeason();
    // A full-size file of nonzero bytes makes it visible whether the reset really rewrites the
    // statistics.
    replaceFile(home.file("s.sta"), std::string(kStatisticsFileSize, '5'));
    const test::CCliRun declined = answer("reset", "no\n");
    ASSERT_EQ(declined.exitCode, 0) << declined.err;
    EXPECT_EQ(declined.out, "Nothing changed.\n");
    EXPECT_TRUE(readScheduleGrid(home.path(), "s").seasonInProgress());
    const test::CCliRun reset = answer("reset", "yes\n");
    ASSERT_EQ(reset.exitCode, 0) << reset.err;
    EXPECT_EQ(reset.out, "The season of the league s starts over: results cleared, playoffs dropped, "
                         "statistics file recreated.\n");
    const CScheduleGrid grid = readScheduleGrid(home.path(), "s");
    EXPECT_FALSE(grid.seasonInProgress());
    // The reset clears results but keeps the schedule, so the first slot still holds 201.
    EXPECT_EQ(grid.at(0, 0, 0).matchup, kKnicks * 100 + kCeltics);
    EXPECT_EQ(readAll(home.file("s.sta")), std::string(kStatisticsFileSize, '\0'));
    // A second reset also succeeds, although the season has already been cleared.
    EXPECT_EQ(CJson::parse(run("--json reset --yes").out), CJson({{"league", "s"}, {"reset", true}}));
}

TEST_F(SeasonCliTest, ResetDropsThePlayoffs) {
    writeSeason();
    ASSERT_EQ(run("start-playoffs --yes").exitCode, 0);
    ASSERT_EQ(run("reset --yes").exitCode, 0);
    EXPECT_FALSE(playoffsStarted(home.path(), "s"));
    EXPECT_EQ(run("playoffs").out, "No playoff scheduled for the league s\n");
}

}  // namespace
}  // namespace brellion
