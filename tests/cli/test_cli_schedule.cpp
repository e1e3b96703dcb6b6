/*
 * Lists and makes season schedules through the command-line program and checks them against the
 * schedule file read back as a grid. Some tests first write results into that grid themselves, to
 * set up a season in progress, and then look at what the program prints or refuses. Expected team
 * names come from the league definition that SetUp keeps, and game counts are taken from the grid
 * rather than from the program's own summary. Where a schedule must stay or repeat exactly, the
 * whole file is compared byte for byte.
 */
#include "data/LeagueFile.h"
#include "data/ScheduleFile.h"
#include "data/file_io.h"
#include "fixtures/FixtureLeague.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace brellion {
namespace {

using CJson = nlohmann::ordered_json;

class CliScheduleTest : public ::testing::Test {
protected:
    test::CTempDir home;
    CLeagueDef league;

    void SetUp() override { league = test::makeFixtureLeague(home.path()); }
    std::string base() const { return "--home " + test::shellQuote(home.path()) + " --league fix "; }
    std::string schedulePath() const { return CLeagueFiles(home.path(), "fix").schedule(); }
    // Team numbers start at 1, the vector at 0.
    const std::string& name(int team) const { return league.teams[team - 1].name; }
};

// getline yields no extra entry for the newline at the end, so the size is the number of printed
// lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

// Sized to be indexed by team number directly, up to 32. A slot with matchup 0 is empty and is
// skipped; any other counts once for the visitor and once for the home team.
std::array<int, 33> gamesPerTeam(const CScheduleGrid& grid) {
    std::array<int, 33> games{};
    for (int m = 0; m < kSeasonMonths; ++m)
        for (const auto& day : grid.slots[m])
            for (const auto& slot : day)
                if (slot.matchup > 0) ++games[slot.visitor()], ++games[slot.home()];
    return games;
}

TEST_F(CliScheduleTest, ListsEveryGameWithItsScoreOncePlayed) {
    CScheduleGrid grid = readScheduleGrid(home.path(), "fix");
    CScheduleSlot& first = grid.at(0, 0, 0);
    // A result packs both scores as visitor x 1000 + home: 101 x 1000 + 99 = 101099. The slot is a
    // reference into grid, so the write below saves it.
    first.result = 101099;
    writeScheduleGrid(home.path(), "fix", grid, false);

    const test::CCliRun run = test::runCli(base() + "schedule");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> all = lines(run.out);
    ASSERT_EQ(all.size(), 30u);  // 6 teams x 10 games / 2
    EXPECT_EQ(all[0], "Oct1 " + name(first.visitor()) + " at " + name(first.home()) + " 101-99");
    // The second game of the same day has no result, so its line ends after the home team.
    const CScheduleSlot& second = grid.at(0, 0, 1);
    ASSERT_GT(second.matchup, 0);
    EXPECT_EQ(all[1], "Oct1 " + name(second.visitor()) + " at " + name(second.home()));

    const test::CCliRun json = test::runCli(base() + "--json schedule");
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const CJson games = CJson::parse(json.out);
    ASSERT_EQ(games.size(), 30u);
    // Day and slot are printed from 1 although the grid counts from 0. The ordered type compares
    // keys in sequence, so their order is checked as well.
    EXPECT_EQ(games[0], CJson({{"month", "Oct"},
                               {"day", 1},
                               {"slot", 1},
                               {"visitor", first.visitor()},
                               {"home", first.home()},
                               {"visitorScore", 101},
                               {"homeScore", 99}}));
    // JSON keeps the score fields for a game not yet played and gives them as 0, where the text
    // leaves the score out.
    EXPECT_EQ(games[1], CJson({{"month", "Oct"},
                               {"day", 1},
                               {"slot", 2},
                               {"visitor", second.visitor()},
                               {"home", second.home()},
                               {"visitorScore", 0},
                               {"homeScore", 0}}));
}

TEST_F(CliScheduleTest, MakesASeasonAndSavesItAsTheEditorWould) {
    const test::CCliRun run = test::runCli(base() + "--seed 9 schedule make --games 12 --start-month Nov");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const CScheduleGrid grid = readScheduleGrid(home.path(), "fix");
    const std::array<int, 33> games = gamesPerTeam(grid);
    for (int t = 1; t <= 6; ++t) EXPECT_EQ(games[t], 12);
    // Month 0 is October, so index 1 is the November asked for, and its first day must already
    // have a game.
    EXPECT_GT(grid.at(1, 0, 0).matchup, 0);
    // The file ends with the grid; nothing may follow it.
    EXPECT_EQ(fileSize(schedulePath()), static_cast<long long>(kGridEnd));
    const std::vector<std::string> all = lines(run.out);
    ASSERT_EQ(all.size(), 3u);
    const std::string opening = "Schedule of league \"fix\": 36 games from Nov1 to ";
    // Only the beginning is compared, because the last date depends on how the games were laid
    // out. The count is 6 teams x 12 games / 2 = 36.
    EXPECT_EQ(all[0].substr(0, opening.size()), opening);
    EXPECT_EQ(all[1], "Every team plays 12 games.");
    EXPECT_EQ(all[2], "Home games per team: 6.");

    const std::string first = readAll(schedulePath());
    // The same seed must give the same bytes, and the month is accepted in lower case. It also
    // shows that a schedule without results may be replaced.
    ASSERT_EQ(test::runCli(base() + "--seed 9 schedule make --games 12 --start-month nov").exitCode, 0);
    EXPECT_EQ(readAll(schedulePath()), first);
    // Another seed has to change the file; otherwise the equality above would prove nothing about
    // the seed.
    ASSERT_EQ(test::runCli(base() + "--seed 10 schedule make --games 12 --start-month Nov").exitCode, 0);
    EXPECT_NE(readAll(schedulePath()), first);
}

TEST_F(CliScheduleTest, SaysWhichTeamPlaysOneGameLess) {
    CLeagueDef three = league;
    three.teamCount = 3;
    // A second league in the same home, so the fixture's own league keeps its six teams.
    writeLeagueFile(home.path(), "three", three);
    const std::string args = "--home " + test::shellQuote(home.path()) + " --league three ";
    const test::CCliRun run = test::runCli(args + "schedule make --games 5");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::array<int, 33> games = gamesPerTeam(readScheduleGrid(home.path(), "three"));
    // Which team comes up short is not fixed in advance. It is found in the grid, and the text and
    // the JSON must then name the same one.
    int shortTeam = 0;
    for (int t = 1; t <= 3; ++t) {
        if (games[t] == 4) shortTeam = t;
        EXPECT_EQ(games[t], t == shortTeam ? 4 : 5);
    }
    ASSERT_NE(shortTeam, 0);
    // The leading newline ties the match to the start of a line.
    EXPECT_NE(run.out.find("\n3 teams x 5 games is odd: the " + name(shortTeam) +
                           " play 4 games, every other team 5.\n"),
              std::string::npos)
        << run.out;

    const CJson json = CJson::parse(test::runCli(args + "--json schedule make --games 5").out);
    EXPECT_EQ(json.at("league"), "three");
    EXPECT_EQ(json.at("teams"), 3);
    EXPECT_EQ(json.at("gamesPerTeam"), 5);
    // 3 x 5 = 15 places is odd, and a game fills two, so one place is dropped: 14 / 2 = 7 games.
    EXPECT_EQ(json.at("games"), 7);
    EXPECT_EQ(json.at("first"), "Oct1");
    EXPECT_EQ(json.at("shortTeam"), shortTeam);
    // One home team a game.
    ASSERT_EQ(json.at("homeGames").size(), 3u);
    // Only the sum is certain; how the 7 home games fall to the three teams is left open.
    EXPECT_EQ(json.at("homeGames")[0].get<int>() + json.at("homeGames")[1].get<int>() +
                  json.at("homeGames")[2].get<int>(),
              7);
}

TEST_F(CliScheduleTest, RefusalsLeaveTheScheduleAlone) {
    const std::string quoted = "\"fix\"";
    struct CRefusal {
        std::string arguments;
        std::string message;
    };
    // The last case is valid in each option by itself and fails only in combination: September's
    // 30 days cannot hold 82 games per team.
    const CRefusal refusals[] = {
        {"schedule make --games 0", "The number of games per team must be between 1 and 99."},
        {"schedule make --games 10 --start-month June",
         "Unknown month \"June\": use one of Oct, Nov, Dec, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep."},
        {"schedule make --games 82 --start-month Sep",
         "A season of 82 games per team does not fit between Sep1 and Sep30."},
    };
    const std::string before = readAll(schedulePath());
    for (const auto& refusal : refusals) {
        const test::CCliRun run = test::runCli(base() + refusal.arguments);
        EXPECT_EQ(run.exitCode, 2) << refusal.arguments;
        EXPECT_EQ(run.err, "brellion-cli: " + refusal.message + "\n");
    }
    EXPECT_EQ(readAll(schedulePath()), before);

    CScheduleGrid grid = readScheduleGrid(home.path(), "fix");
    // 99 to 101, in the packing of visitor x 1000 + home. A single result is enough to count as a
    // season in progress.
    grid.at(0, 0, 0).result = 99101;
    writeScheduleGrid(home.path(), "fix", grid, true);
    const std::string played = readAll(schedulePath());
    const test::CCliRun inProgress = test::runCli(base() + "schedule make --games 10");
    EXPECT_EQ(inProgress.exitCode, 2);
    EXPECT_EQ(inProgress.err,
              "brellion-cli: The season of league \"fix\" has results; a new schedule would lose them.\n");
    EXPECT_EQ(readAll(schedulePath()), played);

    // From here on the same command is refused for the playoffs and no longer for the results, so
    // a fresh snapshot is needed.
    ASSERT_EQ(test::runCli(base() + "start-playoffs --yes").exitCode, 0);
    const std::string withPlayoffs = readAll(schedulePath());
    const test::CCliRun playoffs = test::runCli(base() + "schedule make --games 10");
    EXPECT_EQ(playoffs.exitCode, 2);
    EXPECT_EQ(playoffs.err,
              "brellion-cli: The playoffs of league \"fix\" have started; a new schedule would lose them.\n");
    EXPECT_EQ(readAll(schedulePath()), withPlayoffs);

    // Comes last because the steps above need the file. The listing must then name the path it
    // looked for instead of printing an empty schedule.
    removeFile(schedulePath());
    const test::CCliRun missing = test::runCli(base() + "schedule");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "brellion-cli: League \"fix\" has no schedule file " + schedulePath() + "\n");
}

}  // namespace
}  // namespace brellion
