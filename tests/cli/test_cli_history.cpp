/*
 * Plays a season through its playoffs, closes it with new-season and checks that history gives
 * back what playoffs and standings reported before. The order is essential: the champion and the
 * standings are saved first, because new-season starts the standings again from zero. A second
 * test collects the refusals, most of the cases before any game is played and one after a finished
 * season. Commands go through run(), or through json() where success and parsed output are
 * expected.
 */
#include "fixtures/FixtureLeague.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

// new-season, history and export history on the fixture league: a played
// season kept, read back as text and JSON, and exported.
namespace brellion {
namespace {

using CJson = nlohmann::json;

class CliHistory : public ::testing::Test {
protected:
    test::CTempDir home;

    // Runs before each test. The returned league is not kept, because the tests need only the
    // files it leaves in the home folder.
    void SetUp() override { test::makeFixtureLeague(home.path()); }

    test::CCliRun run(const std::string& arguments) {
        return test::runCli("--home " + test::shellQuote(home.path()) + " --league fix " + arguments);
    }

    CJson json(const std::string& arguments) {
        const test::CCliRun result = run("--json " + arguments);
        EXPECT_EQ(result.exitCode, 0) << arguments << ": " << result.err;
        return CJson::parse(result.out);
    }
};

TEST_F(CliHistory, ANewSeasonKeepsTheSeasonThatHistoryAndExportReadBack) {
    ASSERT_EQ(run("--seed 4 season --to-end --playoffs").exitCode, 0);
    const std::string champion = json("playoffs")["champion"];
    const CJson standings = json("standings");
    const CJson started = json("new-season");
    EXPECT_EQ(started["finishedSeason"], 1);
    EXPECT_EQ(started["champion"], champion);
    // Shows that the new season has begun: the first team of the first group has no wins.
    EXPECT_EQ(json("standings")["groups"][0]["teams"][0]["wins"], 0);

    const test::CCliRun champions = run("history");
    EXPECT_EQ(champions.out, "Season 1  " + champion + "\n");
    // The champion's name is spliced into JSON text as it stands, which works as long as it holds
    // no quote or backslash.
    EXPECT_EQ(json("history")["champions"], CJson::parse(R"([{"season":1,"champion":")" + champion + R"("}])"));
    EXPECT_EQ(run("export history").out, "season,champion\r\n1," + champion + "\r\n");

    const CJson season = json("history 1");
    EXPECT_EQ(season["champion"], champion);
    // The standings as they were, group by group, team by team.
    std::size_t row = 0;
    // The standings command nests teams in groups, while history keeps one flat list with the
    // group in each row. So row runs on across the groups: after a first group of 4 teams, the
    // second begins at row 4.
    for (const CJson& group : standings["groups"])
        for (const CJson& team : group["teams"]) {
            // Must stop the test, not just record a failure, because the next line uses row as an
            // index.
            ASSERT_LT(row, season["standings"].size());
            const CJson& kept = season["standings"][row++];
            EXPECT_EQ(kept["group"], group["group"]);
            EXPECT_EQ(kept["team"], team["name"]);
            EXPECT_EQ(kept["wins"], team["wins"]);
            EXPECT_EQ(kept["losses"], team["losses"]);
            EXPECT_EQ(kept["gamesBehind"], team["gamesBehind"]);
        }
    // Every kept row has been matched, so history holds no extra teams.
    EXPECT_EQ(row, season["standings"].size());
    const CJson exported = CJson::parse(run("export history 1 --format json").out);
    ASSERT_EQ(exported.size(), season["players"].size());
    const CJson& first = season["players"][0];
    EXPECT_EQ(exported[0]["player"], first["player"]);
    // The export flattens the nested figures: simulated points become the column sim points, and
    // real games the column real games.
    EXPECT_EQ(exported[0]["sim points"], first["simulated"]["points"]);
    EXPECT_EQ(exported[0]["real games"], first["real"]["games"]);

    const std::string player = first["player"];
    const CJson career = json("history --player " + test::shellQuote(player));
    // Only one season is finished, so the career is that single season, and its entry must equal
    // the one listed under the season.
    ASSERT_EQ(career["seasons"].size(), 1u);
    EXPECT_EQ(career["seasons"][0], first);
    const test::CCliRun text = run("history --player " + test::shellQuote(player));
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')),
              "season    team               g   ppg  rpg  apg  |  real g   ppg  rpg  apg");
}

TEST_F(CliHistory, RefusalsSayWhy) {
    // Run in this order before any game is played. In the last row the totals file is missing too,
    // but the unplayed season must be the error reported.
    const struct {
        std::string arguments;
        std::string error;
    } early[] = {
        {"new-season", "The season cannot end yet: no game of it has been played."},
        {"history 1", "Season 1 of the league \"fix\" is not finished."},
        {"history --player Nobody", "No finished season holds a player named \"Nobody\"."},
        {"export history 1", "No finished season \"1\" in the league \"fix\"."},
        {"export history x", "No finished season \"x\" in the league \"fix\"."},
        {"export history --player Nobody", "No finished season holds a player named \"Nobody\"."},
        {"export standings --player Nobody", "Only history takes --player: export history --player NAME."},
        {"new-season --totals " + test::shellQuote("missing.csv"),
         "The season cannot end yet: no game of it has been played."},
    };
    // Having no finished season is not an error for plain history: the text says so in a sentence,
    // and the JSON gives an empty list with exit code 0.
    EXPECT_EQ(run("history").out, "No finished season in the league \"fix\" yet (see new-season).\n");
    EXPECT_EQ(json("history")["champions"], CJson::array());
    for (const auto& [arguments, error] : early) {
        const test::CCliRun refused = run(arguments);
        EXPECT_EQ(refused.exitCode, 2) << arguments;
        EXPECT_EQ(refused.err, "brellion-cli: " + error + "\n") << arguments;
    }
    ASSERT_EQ(run("--seed 4 season --to-end --playoffs").exitCode, 0);
    // With the season played out, the command gets as far as the totals file and fails on it. The
    // champion must still be there afterwards, so the file is read before the season is closed.
    const test::CCliRun missing = run("new-season --totals " + test::shellQuote(home.file("missing.csv")));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "brellion-cli: " + home.file("missing.csv") + ": cannot be read\n");
    EXPECT_EQ(json("playoffs")["champion"].is_string(), true);  // nothing changed
}

}  // namespace
}  // namespace brellion
