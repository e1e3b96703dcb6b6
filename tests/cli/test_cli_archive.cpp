/*
 * Runs the command-line program against a fixture league in a temporary home and checks what
 * boxscore, gamelog and records say about games that season or play put into the archive. What one
 * command leaves in the home folder is what the next one reads, so tests that need games play them
 * first, with a fixed seed. Expected names, scores and ids are taken from the league definition or
 * from the JSON of another command, so two views of the same game are held against each other.
 * Refusals are compared word for word, together with exit code 2.
 */
#include "data/Archive.h"
#include "data/LeagueFiles.h"
#include "data/file_io.h"
#include "fixtures/FixtureLeague.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

// boxscore and gamelog read the archive the season's games went into; an
// archive that cannot be read stops neither the league nor its games.
namespace brellion {
namespace {

using CJson = nlohmann::ordered_json;

// GoogleTest builds a new fixture object for each test, so each starts with its own home folder
// and league and sees no games played by another test.
class CliArchiveTest : public ::testing::Test {
protected:
    // Must stay above league: members are initialised in the order of their declaration, and the
    // initialiser of league calls home.path().
    test::CTempDir home;
    CLeagueDef league = test::makeFixtureLeague(home.path());

    // Ends with a space so that a command can be appended directly. The arguments may begin with
    // further options, such as --json or --seed, before the command word.
    std::string base() const { return "--home " + test::shellQuote(home.path()) + " --league fix "; }
    test::CCliRun run(const std::string& arguments) const { return test::runCli(base() + arguments); }
    std::string archivePath() const { return CLeagueFiles(home.path(), "fix").archive(); }
};

// Takes the first scheduled game as its subject, finds it once by date and team and once by
// number, and expects the same text both times.
TEST_F(CliArchiveTest, APlayedGameIsFoundByDateAndTeamOrByNumberAndToldAgain) {
    ASSERT_EQ(run("--seed 4 season --games 6").exitCode, 0);
    const CJson schedule = CJson::parse(run("--json schedule").out);
    const CJson& first = schedule.at(0);
    const std::string team = league.teamName(first.at("home").get<int>());
    // Day 1 of the schedule is Oct 1, so the day number can serve as the date only while it stays
    // within October, up to 31.
    const std::string date = "Oct " + std::to_string(first.at("day").get<int>());

    const test::CCliRun byDate = run("boxscore --date " + date + " --team " + team);
    ASSERT_EQ(byDate.exitCode, 0) << byDate.err;
    // The schedule's JSON counts days and slots from 1, while the id is built from values one
    // lower: day 1, slot 1 gives {0, 0, 0}.
    const long long id = archivedGameId(1, {0, first.at("day").get<int>() - 1, first.at("slot").get<int>() - 1});
    const test::CCliRun byNumber = run("boxscore --game " + std::to_string(id));
    EXPECT_EQ(byNumber.out, byDate.out);
    // Compares the first line alone, cut at the first line end; the visitor and its score stand
    // before the home team.
    EXPECT_EQ(byDate.out.substr(0, byDate.out.find('\n')),
              "Game " + std::to_string(id) + ", " + date + ": " + league.teamName(first.at("visitor").get<int>()) +
                  " " + std::to_string(first.at("visitorScore").get<int>()) + " at " + team + " " +
                  std::to_string(first.at("homeScore").get<int>()));
    EXPECT_NE(byDate.out.find("Told again from its seed: the same box score as when it was played."), std::string::npos);

    const CJson told = CJson::parse(run("--json boxscore --plays --game " + std::to_string(id)).out);
    EXPECT_EQ(told.at("home").at("score"), first.at("homeScore"));
    EXPECT_TRUE(told.at("toldAgain").get<bool>());
    // A lower bound only: the exact number of plays depends on how the seeded game runs.
    EXPECT_GT(told.at("plays").size(), 100u);
}

TEST_F(CliArchiveTest, ATeamsLogHasEveryPlayedGameAndAPlayersHasHisSplits) {
    ASSERT_EQ(run("--seed 4 season --games 12").exitCode, 0);
    const CJson log = CJson::parse(run("--json gamelog " + test::shellQuote(league.teamName(1))).out);
    EXPECT_TRUE(log.at("team").get<bool>());
    ASSERT_FALSE(log.at("games").empty());
    const std::string opponent = log.at("games").at(0).at("opponent");
    // The reference binds directly to the parsed temporary, which keeps that value alive to the
    // end of the test; side refers into it.
    const CJson& lines = CJson::parse(run("--json boxscore --game " + std::to_string(log.at("games").at(0).at("id").get<long long>())).out);
    // The log's home flag tells which side of the box score belongs to team 1, so the player
    // picked is one of its own and not an opponent.
    const CJson& side = lines.at(log.at("games").at(0).at("home").get<bool>() ? "home" : "visitor").at("lines");
    const std::string player = side.at(0).at("name");

    const CJson playerLog = CJson::parse(run("--json gamelog " + test::shellQuote(player)).out);
    EXPECT_FALSE(playerLog.at("team").get<bool>());
    // Home and Away together must count each game once, and so must the remaining splits together.
    // With 3 games at home and 2 away, both sums are 5, the length of the log.
    int games = 0, homeAndAway = 0;
    for (const CJson& split : playerLog.at("splits")) {
        const std::string name = split.at("split");
        (name == "Home" || name == "Away" ? homeAndAway : games) += split.at("games").get<int>();
    }
    EXPECT_EQ(homeAndAway, static_cast<int>(playerLog.at("games").size()));
    EXPECT_EQ(games, homeAndAway);  // every game is in its month
    // The player was taken from the box score of the team's first logged game, so his own log must
    // open with the same opponent.
    EXPECT_EQ(playerLog.at("games").at(0).at("opponent"), opponent);
}

TEST_F(CliArchiveTest, AGameNotArchivedIsRefusedByName) {
    // No game is played in this test. The first two and the last two rows are well formed but find
    // nothing; the two between them are refused for their arguments, one for a missing date and
    // one for an unknown month.
    const struct {
        std::string arguments;
        std::string error;
    } cases[] = {
        {"boxscore --game 5", "brellion-cli: No archived game 5 in the league \"fix\".\n"},
        {"boxscore --date Nov 3 --team Bulls", "brellion-cli: No archived game of Bulls on Nov 3 in the league \"fix\".\n"},
        {"boxscore --team Bulls", "brellion-cli: Name the game: --game ID, or --date MON DAY and --team TEAM.\n"},
        {"boxscore --date Noz 3 --team Bulls",
         "brellion-cli: Unknown month \"Noz\": use one of Oct, Nov, Dec, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep.\n"},
        {"gamelog Nobody", "brellion-cli: No archived game of \"Nobody\" in the league \"fix\".\n"},
        {"records", "brellion-cli: No archived league game in the league \"fix\".\n"},
    };
    // EXPECT lets the loop go on after a failed row, and the streamed arguments tell which row it
    // was.
    for (const auto& [arguments, error] : cases) {
        const test::CCliRun refused = run(arguments);
        EXPECT_EQ(refused.exitCode, 2) << arguments;
        EXPECT_EQ(refused.err, error) << arguments;
    }
}

// The text and the JSON give the same records; a season not archived is refused.
TEST_F(CliArchiveTest, TheRecordsAreASeasonsHighsInTextAndJson) {
    ASSERT_EQ(run("--seed 4 season --games 12").exitCode, 0);
    const test::CCliRun text = run("records");
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // Cuts the text before the first ranked line, leaving the season heading and the title of the
    // first list, which do not depend on who leads it.
    EXPECT_EQ(text.out.substr(0, text.out.find("\n 1.")), "Season 1 highs\n  Points");
    EXPECT_EQ(run("records --season 1").out, text.out);
    const test::CCliRun json = run("--json records");
    // The JSON must be a single line: the first line end is also the last character, at index 199
    // if the output has 200 characters.
    EXPECT_EQ(json.out.find('\n'), json.out.size() - 1);
    // Copied into a value on purpose: at() returns a reference into the parsed temporary, which is
    // gone after this statement.
    const CJson sections = CJson::parse(json.out).at("sections");
    ASSERT_EQ(sections.size(), 1u);
    const CJson& best = sections.at(0).at("lists").at(0).at("entries").at(0);
    // The line of the leader in Points, from its rank to the line end. The first entry of the
    // first JSON list must be the same player in the same game.
    const std::string firstLine = text.out.substr(text.out.find(" 1."), text.out.find('\n', text.out.find(" 1.")) - text.out.find(" 1."));
    EXPECT_NE(firstLine.find(best.at("name").get<std::string>()), std::string::npos);
    EXPECT_NE(firstLine.find("game " + std::to_string(best.at("game").get<long long>())), std::string::npos);
    EXPECT_EQ(sections.at(0).at("lists").size(), 8u);
    const test::CCliRun refused = run("records --season 2");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "brellion-cli: The game archive holds no league game of season 2\n");
}

// An exhibition is kept only when asked, and then told again like a league game.
TEST_F(CliArchiveTest, AnExhibitionIsArchivedOnRequestOnly) {
    const std::string teams = "play --visitor " + test::shellQuote(league.teamName(1)) + " --home " +
                              test::shellQuote(league.teamName(2));
    // This run without --archive must come first: once the second run has stored its game the file
    // exists, and its absence could no longer be checked.
    ASSERT_EQ(run("--seed 6 " + teams).exitCode, 0);
    EXPECT_FALSE(fileExists(archivePath()));
    const CJson played = CJson::parse(run("--json --seed 6 " + teams + " --archive").out);
    // The number reported by play is the one boxscore accepts, so no search by date is needed.
    const long long id = played.at("archived").get<long long>();
    const CJson box = CJson::parse(run("--json boxscore --game " + std::to_string(id)).out);
    EXPECT_EQ(box.at("kind"), "exhibition");
    EXPECT_EQ(box.at("visitor").at("score"), played.at("score").at("visitor"));
    EXPECT_EQ(box.at("home").at("score"), played.at("score").at("home"));
    EXPECT_TRUE(box.at("toldAgain").get<bool>());
}

// A damaged archive is named, left as it is, and the season goes on without it.
TEST_F(CliArchiveTest, ADamagedArchiveIsLeftAsItIsWhileTheSeasonIsPlayed) {
    // The unreadable file is in place before the first game, so the season meets it from the start
    // and has no earlier archive to fall back on.
    replaceFile(archivePath(), std::string(3000, '\x07'));
    const test::CCliRun season = run("--seed 4 season --games 3");
    EXPECT_EQ(season.exitCode, 0);
    EXPECT_EQ(season.err, "brellion-cli: warning: The game archive " + archivePath() +
                              " is damaged (file is not a database); games are not archived and the file is left as "
                              "it is\n");
    EXPECT_EQ(readAll(archivePath()), std::string(3000, '\x07'));
    EXPECT_EQ(CJson::parse(run("--json standings").out).size() > 0, true);
    // The same damage is only a warning for season, which can play without the archive, but an
    // error for boxscore, which has nothing else to read the game from.
    const test::CCliRun box = run("boxscore --game 1000000");
    EXPECT_EQ(box.exitCode, 2);
    EXPECT_EQ(box.err, "brellion-cli: The game archive " + archivePath() + " is damaged (file is not a database)\n");
}

}  // namespace
}  // namespace brellion
