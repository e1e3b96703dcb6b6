/*
 * Checks the import of a season together with a real schedule and real playoff results, first
 * through the library and then through the command line. Small helpers build the totals and
 * schedule tables as CSV text for the same six teams, so the expected dates, scores and team
 * strengths can be worked out by hand. Scheduled games go into the grid, while played scores go
 * into a separate list of real results, from which the teams' defence and the home court are
 * derived. The refusal tests pin the file name and line in the message and, for the command, that
 * no league file is left behind.
 */
#include "data/RealResultsFile.h"
#include "data/ScheduleFile.h"
#include "data/file_io.h"
#include "fixtures/SeasonCsv.h"
#include "roster/SeasonImport.h"
#include "support/ExpectThrowMsg.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace brellion {
namespace {

// The game builders below loop over indices 0 to 5 of this list, so a change in its length needs
// their bounds changed too.
constexpr const char* kSixTeams[] = {"BOS", "NYK", "PHI", "LAL", "CHA", "BKN"};
// Must match the name that teamOf gives the second Boston player; otherwise nobody gets the halved
// games and the played-games test fails.
const char* const kHalfSeason = "BOS Player 2";

// Six teams of 2023-24, eight players each, who played `games` each at 36 to 15
// minutes a game; the Celtics' second man half of them.
std::string sixTeams(int games = 50) {
    std::vector<test::CCsvPlayer> players;
    for (const char* team : kSixTeams) {
        std::vector<test::CCsvPlayer> roster = test::teamOf(team, 8);
        for (std::size_t i = 0; i < roster.size(); ++i) {
            roster[i].games = roster[i].name == kHalfSeason ? games / 2 : games;
            // Minutes fall by 3 a game down the roster: index 0 plays 36, index 7 plays 15. With
            // 50 games the first man has 1800 minutes; the halved player, at index 1, has 25 games
            // of 33 minutes, or 825.
            roster[i].minutes = roster[i].games * (36 - 3 * static_cast<int>(i));
        }
        players.insert(players.end(), roster.begin(), roster.end());
    }
    return test::nbaComFile(players);
}

constexpr const char* kScheduleHeader = "Date,Start (ET),Visitor/Neutral,PTS,Home/Neutral,PTS,,,Attend.,Arena,Notes\n";

// Ten games naming the teams by full name, nickname and abbreviation; the
// Hornets' full name ends in "nets" as well; the last game is not played yet.
std::string tenGames() {
    return std::string(kScheduleHeader) +
           "\"Tue, Oct 16, 2023\",,Philadelphia 76ers,87,Boston Celtics,105,Box Score,,,TD Garden,\n"
           "\"Tue, Oct 16, 2023\",,Charlotte Hornets,100,Brooklyn Nets,108,Box Score,OT,,,\n"
           "\"Wed, Oct 17, 2023\",,Knicks,113,LAL,112,Box Score,,,,\n"
           "\"Wed, Oct 31, 2023\",,BOS,99,NYK,98,Box Score,,,,\n"
           "\"Thu, Nov 1, 2023\",,Los Angeles Lakers,120,Philadelphia 76ers,110,Box Score,,,,\n"
           "Date,Start (ET),Visitor/Neutral,PTS,Home/Neutral,PTS,,,Attend.,Arena,Notes\n"
           "\"Fri, Dec 28, 2023\",,Brooklyn Nets,95,Charlotte Hornets,96,Box Score,,,,\n"
           "\"Thu, Feb 29, 2024\",,New York Knicks,90,Boston Celtics,101,Box Score,,,,\n"
           "\"Thu, Feb 29, 2024\",,Philadelphia 76ers,104,Los Angeles Lakers,100,Box Score,,,,\n"
           "\"Wed, Apr 10, 2024\",,Boston Celtics,111,Charlotte Hornets,122,Box Score,,,,\n"
           "\"Wed, Apr 10, 2024\",,Brooklyn Nets,,New York Knicks,,,,,,\n";
}

// Every pair of the six teams twice, home and away: ten games each.
std::string tenGamesEach() {
    // Six teams make 15 pairs, so two rounds give 30 games, one on each day from November 1 to 30,
    // and ten for each team. The dates carry no weekday, which the import accepts as well.
    std::string text = kScheduleHeader;
    int day = 1;
    for (int round = 0; round < 2; ++round)
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b) {
                // The first round sends team a to b, the second b to a, so both teams of a pair
                // are at home once.
                const char* visitor = kSixTeams[round == 0 ? a : b];
                const char* home = kSixTeams[round == 0 ? b : a];
                text += "\"Nov " + std::to_string(day++) + ", 2023\",," + visitor + ",100," + home + ",101,,,,,\n";
                if (day > 30) day = 1;
            }
    return text;
}

std::string twoPlayoffGames() {
    return std::string(kScheduleHeader) + "\"Sat, Apr 13, 2024\",,Brooklyn Nets,111,Philadelphia 76ers,102,,,,,\n" +
           "\"Mon, Jun 10, 2024\",,Philadelphia 76ers,120,Brooklyn Nets,99,,,,,\n";
}

// Without playoff text the playoff name stays empty too. The schedule's name is the one that error
// messages begin with.
CImportOptions withSchedule(const std::string& schedule, const std::string& playoffs = "") {
    CImportOptions options;
    options.scheduleText = schedule;
    options.scheduleName = "schedule.csv";
    options.playoffsText = playoffs;
    options.playoffsName = playoffs.empty() ? "" : "playoffs.csv";
    return options;
}

// Numbers count from 1, as the rosters do, and are what the grid's matchups are made of.
int team(const CSeasonImport& imported, const std::string& name) { return imported.league.teamNumber(name); }

TEST(ScheduleImport, GamesGoOnTheirRealDatesAndTheResultsAreKeptApart) {
    test::CTempDir folder;
    const CSeasonImport imported =
        importSeason(sixTeams(), "totals_2023-24.csv", withSchedule(tenGames(), twoPlayoffGames()));
    const int celtics = team(imported, "Celtics"), sixers = team(imported, "76ers"), nets = team(imported, "Nets"),
              hornets = team(imported, "Hornets"), knicks = team(imported, "Knicks"), lakers = team(imported, "Lakers");
    // The grid is indexed by month from October, day and slot on that day, each from 0, so October
    // 16 is (0, 15) and April 10 is (6, 9). Games of one date take slots in file order. A matchup
    // is the visitor's number times 100 plus the home team's: visitor 3 at home team 6 gives 306.
    const CScheduleGrid& grid = imported.schedule;
    EXPECT_EQ(grid.seasonGames(), 10);
    EXPECT_EQ(grid.at(0, 15, 0).matchup, sixers * 100 + celtics);
    EXPECT_EQ(grid.at(0, 15, 1).matchup, hornets * 100 + nets);
    EXPECT_EQ(grid.at(0, 16, 0).matchup, knicks * 100 + lakers);
    EXPECT_EQ(grid.at(0, 30, 0).matchup, celtics * 100 + knicks);  // Oct 31
    EXPECT_EQ(grid.at(1, 0, 0).matchup, lakers * 100 + sixers);    // Nov 1
    EXPECT_EQ(grid.at(4, 28, 1).matchup, sixers * 100 + lakers);   // Feb 29 of a leap year, second game
    EXPECT_EQ(grid.at(6, 9, 1).matchup, nets * 100 + knicks);      // Apr 10, not played yet
    EXPECT_FALSE(grid.seasonInProgress()) << "real results never enter the grid";

    // The tenth game has no points yet: it has a place in the grid but no real result.
    ASSERT_EQ(imported.realResults.season.size(), 9u);
    const CRealGame& overtime = imported.realResults.season[1];
    EXPECT_EQ(overtime.visitor, hornets);
    EXPECT_EQ(overtime.visitorScore, 100);
    EXPECT_EQ(overtime.home, nets);
    EXPECT_EQ(overtime.homeScore, 108);
    ASSERT_EQ(imported.realResults.playoffs.size(), 2u);
    EXPECT_EQ(imported.realResults.playoffs[1].month, 8);  // Jun
    // Here the day is the calendar day, 10, although the month still counts from October as 0; the
    // grid would hold this date at day index 9.
    EXPECT_EQ(imported.realResults.playoffs[1].day, 10);

    writeImportedLeague(folder.path(), "real", imported);
    const CRealResults read = readRealResults(folder.path(), "real");
    EXPECT_EQ(encodeRealResults(read), encodeRealResults(imported.realResults));
    // Two records of 25 characters: the kind, month, day and the game's number on that day, then
    // the visitor with its points and the home team with its points. The first is team 1 (76ers)
    // scoring 87 at team 2 (Celtics), who score 105.
    EXPECT_EQ(readAll(folder.file("real.rea")).substr(0, 50), "S  0 16  1  1  87  2 105\nS  0 16  2  5 100  4 108\n");
    // The game without a score must survive writing and reading as well.
    EXPECT_EQ(readScheduleGrid(folder.path(), "real").at(6, 9, 1).matchup, nets * 100 + knicks);

    // A later league of the name without a schedule has no real results.
    writeImportedLeague(folder.path(), "real", importSeason(sixTeams(), "totals_2023-24.csv", {}));
    // The first import left real results under this name, so the second write has to clear them;
    // otherwise the new league would be judged by the old league's games.
    EXPECT_TRUE(readRealResults(folder.path(), "real").empty());
}

// Every pair of the six teams twice, home and away. The winner (the home team
// or the visitor in every game) scores 20 more than its opponent allows, the
// loser 20 fewer: over its home and away games each team allows its points.
std::string gamesAllowing(const std::map<std::string, int>& allowed, bool homeWins) {
    // With home wins, Boston (allows 90) at New York (allows 120) loses 100 to 110, and New York
    // at Boston loses 70 to 140. Boston thus allows 110 and 70, which averages 90, and New York
    // 100 and 140, which averages 120.
    std::string text = kScheduleHeader;
    int day = 1;
    for (int round = 0; round < 2; ++round)
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b) {
                const std::string visitor = kSixTeams[round == 0 ? a : b];
                const std::string home = kSixTeams[round == 0 ? b : a];
                const int edge = homeWins ? 20 : -20;
                // Looked up with at(), so a team without an entry in the map throws instead of
                // counting as 0.
                text += "\"Nov " + std::to_string(day++) + ", 2023\",," + visitor + "," +
                        std::to_string(allowed.at(home) - edge) + "," + home + "," +
                        std::to_string(allowed.at(visitor) + edge) + ",,,,,\n";
            }
    return text;
}

// The six teams' players are alike: what their real results say beyond that
// is the teams' own.
TEST(ScheduleImport, RealResultsSetEachTeamsDefenceAndTheHomeCourt) {
    // The average allowed is 102.5: Boston lies well below it, New York well above, Brooklyn
    // slightly above and the other three slightly below. The comparisons further down follow that
    // order.
    const std::map<std::string, int> allowed = {{"BOS", 90},  {"NYK", 120}, {"PHI", 100},
                                                {"LAL", 100}, {"CHA", 100}, {"BKN", 105}};
    struct CCase {
        bool homeWins;
        double homeCourt;
    };
    // Over a pair's two games the allowances cancel out and the home side is 40 points better on
    // average, or 40 worse when visitors win. Both lie far outside the accepted range, so the two
    // cases reach its upper and lower ends.
    for (const CCase& c : {CCase{true, 4.0}, CCase{false, 0.0}}) {
        const CSeasonImport imported =
            importSeason(sixTeams(), "totals_2023-24.csv", withSchedule(gamesAllowing(allowed, c.homeWins)));
        const CTeamStrengths& strengths = imported.strengths;
        ASSERT_TRUE(strengths.fromResults);
        EXPECT_DOUBLE_EQ(strengths.homeCourt, c.homeCourt) << "capped at 4, never below 0";
        const double celtics = teamDefenseOf(strengths, "Celtics");
        const double knicks = teamDefenseOf(strengths, "Knicks");
        const double nets = teamDefenseOf(strengths, "Nets");
        const double sixers = teamDefenseOf(strengths, "76ers");
        // Negative means better than the league: opponents shoot worse against this team.
        EXPECT_LT(celtics, -1.0) << "the stingiest defence lets its opponents shoot worse";
        EXPECT_GT(knicks, nets);
        EXPECT_GT(nets, sixers);
        EXPECT_GT(knicks, 1.0);
        // Both teams allow 100 with players alike, so their values may differ by rounding alone.
        EXPECT_NEAR(sixers, teamDefenseOf(strengths, "Lakers"), 1e-9);
        double sum = 0.0;
        for (const auto& [name, defense] : strengths.teamDefense) sum += defense;
        EXPECT_NEAR(sum, 0.0, 0.01) << "the league's own shooting stays";
        EXPECT_EQ(strengths.teamDefense.size(), 6u);
    }
    const CSeasonImport without = importSeason(sixTeams(), "totals_2023-24.csv", {});
    // Without a schedule there is nothing to measure: no team gets a defence value and the home
    // court keeps its default of 1.
    EXPECT_FALSE(without.strengths.fromResults);
    EXPECT_TRUE(without.strengths.teamDefense.empty());
    EXPECT_DOUBLE_EQ(without.strengths.homeCourt, 1.0);
}

// One refused schedule row and the part of the error that follows the file name and line; the test
// adds that prefix.
struct CBadRow {
    const char* row;
    const char* message;
};

class ScheduleImportRefuses : public ::testing::TestWithParam<CBadRow> {};

TEST_P(ScheduleImportRefuses, ARowWithItsLine) {
    const std::string schedule =
        std::string(kScheduleHeader) + "\"Tue, Oct 16, 2023\",,Philadelphia 76ers,87,Boston Celtics,105,,,,,\n" +
        GetParam().row + "\n";
    EXPECT_THROW_MSG(importSeason(sixTeams(), "totals_2023-24.csv", withSchedule(schedule)), CImportError,
                     std::string("schedule.csv: line 3: ") + GetParam().message);
}

// The totals file's name fixes the season, so dates must run from October 2023 to September 2024.
// September 30 and October 1 lie one day outside at either end; November 31 and February 30 do not
// exist, even in a leap year. Other rows cover an unknown team, a team against itself, points that
// are no number or given for one side, and a short row.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScheduleImportRefuses,
    ::testing::Values(
        CBadRow{"\"Tue, Oct 16, 2023\",,Seattle SuperSonics,87,Boston Celtics,105,,,,,",
                "the team \"Seattle SuperSonics\" is not a team of the season's totals"},
        CBadRow{"\"Sun, Sep 30, 2023\",,Knicks,87,Lakers,105,,,,,",
                "the date \"Sun, Sep 30, 2023\" is not a day of October 2023 to September 2024"},
        CBadRow{"\"Tue, Oct 1, 2024\",,Knicks,87,Lakers,105,,,,,",
                "the date \"Tue, Oct 1, 2024\" is not a day of October 2023 to September 2024"},
        CBadRow{"\"Fri, Nov 31, 2023\",,Knicks,87,Lakers,105,,,,,",
                "the date \"Fri, Nov 31, 2023\" is not a day of October 2023 to September 2024"},
        CBadRow{"\"Fri, Feb 30, 2024\",,Knicks,87,Lakers,105,,,,,",
                "the date \"Fri, Feb 30, 2024\" is not a day of October 2023 to September 2024"},
        CBadRow{"\"Someday\",,Knicks,87,Lakers,105,,,,,", "\"Someday\" is not a date like \"Tue, Oct 16, 2018\""},
        CBadRow{"\"Tue, Oct 16, 2023\",,Knicks,87,Boston Celtics,105,,,,,", "a team plays twice on Tue, Oct 16, 2023"},
        CBadRow{"\"Tue, Oct 16, 2023\",,Knicks,87,Knicks,105,,,,,", "a team plays itself"},
        CBadRow{"\"Tue, Oct 16, 2023\",,Knicks,x,Lakers,105,,,,,",
                "column \"PTS\": \"x\" is not a number of points from 1 to 999"},
        CBadRow{"\"Tue, Oct 16, 2023\",,Knicks,,Lakers,105,,,,,", "one team's points are missing"},
        CBadRow{"\"Tue, Oct 16, 2023\",,Knicks", "3 fields, too few for the header's columns"}));

TEST(ScheduleImport, AFileWithoutTheScheduleColumnsIsRefused) {
    // The points column is listed twice because a schedule table has two columns of that name, the
    // visitor's first.
    EXPECT_THROW_MSG(importSeason(sixTeams(), "totals_2023-24.csv", withSchedule("Date,Visitor,Home\n")), CImportError,
                     "schedule.csv: line 1: not a schedule table: expected the columns \"Date\", \"Visitor/Neutral\", "
                     "\"PTS\", \"Home/Neutral\", \"PTS\"");
}

TEST(RealResultsFile, ADamagedLineIsAClearError) {
    for (const char* text : {"S  0 16  1  3  87  1\n", "X  0 16  1  3  87  1 105\n", "S 12 16  1  3  87  1 105\n",
                             "S  0 16  1  3  87  3 105\n", "S  0 16  1  3  87  1 105 7\n"})
        EXPECT_THROW_MSG(decodeRealResults(std::string("P  7 13  1  2 111  1 102\n") + text, "x.rea"), CFileError,
                         "x.rea: line 2: damaged real result")
            << text;
    // Empty text is not damage: it stands for a league without real results.
    EXPECT_TRUE(decodeRealResults("", "x.rea").empty());
}

// The simulated games of each player (not the team lines) once the season is played, by name.
std::map<std::string, int> simulatedGames(const test::CTempDir& home, const std::string& league) {
    const test::CCliRun exported =
        test::runCli("--home " + test::shellQuote(home.path()) + " --league " + league + " export simulated");
    std::map<std::string, int> games;
    std::istringstream lines(exported.out);
    std::string line;
    // Drops the header line, which has no player in it.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        // The name is the second field and the games the third. Each offset points just past a
        // comma, so the name's length is the distance between them less that comma; stoi stops at
        // the comma after the games.
        const std::size_t name = line.find(',') + 1;
        const std::size_t gamesAt = line.find(',', name) + 1;
        const std::string player = line.substr(name, gamesAt - 1 - name);
        // The fixture's player names contain " Player ", which the team lines do not.
        if (player.find(" Player ") != std::string::npos) games[player] = std::stoi(line.substr(gamesAt));
    }
    return games;
}

TEST(ScheduleImportCli, AsPlayedEachPlaysHisRealGamesAndASeedReplaysTheSeason) {
    std::string statistics;
    // Plays the season twice in separate new folders, so the second run can take nothing from the
    // first but the seed.
    for (int replay = 0; replay < 2; ++replay) {
        test::CTempDir home;
        // Ten real games to match the schedule's ten for each team: a full-time man plays them
        // all, the halved one 5.
        replaceFile(home.file("totals_2023-24.csv"), sixTeams(10));
        replaceFile(home.file("schedule.csv"), tenGamesEach());
        const std::string prefix = "--home " + test::shellQuote(home.path()) + " --league six ";
        ASSERT_EQ(test::runCli(prefix + "import-season " + test::shellQuote(home.file("totals_2023-24.csv")) +
                               " --schedule " + test::shellQuote(home.file("schedule.csv")))
                      .exitCode,
                  0);
        const test::CCliRun season = test::runCli(prefix + "--seed 5 season --to-end");
        ASSERT_EQ(season.exitCode, 0) << season.err;
        const std::map<std::string, int> games = simulatedGames(home, "six");
        // Six teams of eight players.
        ASSERT_EQ(games.size(), 48u);
        for (const auto& [name, played] : games) EXPECT_EQ(played, name == kHalfSeason ? 5 : 10) << name;
        const std::string bytes = readAll(home.file("six.sta"));
        // The first pass has nothing to compare with and just keeps its bytes. Comparing inside
        // EXPECT_TRUE keeps the binary file out of the failure output.
        if (replay == 1) {
            EXPECT_TRUE(bytes == statistics) << "the same seed plays the same season";
        }
        statistics = bytes;
    }
}

TEST(ScheduleImportCli, ImportsWithTheScheduleAndWritesNothingForABadRow) {
    test::CTempDir home;
    replaceFile(home.file("totals_2023-24.csv"), sixTeams());
    replaceFile(home.file("schedule.csv"), tenGames());
    replaceFile(home.file("playoffs.csv"), twoPlayoffGames());
    auto run = [&home](const std::string& arguments) {
        return test::runCli("--home " + test::shellQuote(home.path()) + " " + arguments);
    };
    const std::string totals = test::shellQuote(home.file("totals_2023-24.csv"));
    const test::CCliRun imported = run("--league real import-season " + totals + " --schedule " +
                                       test::shellQuote(home.file("schedule.csv")) + " --playoffs " +
                                       test::shellQuote(home.file("playoffs.csv")));
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.out.find("Schedule: 10 games on their real dates, 9 real results, 2 real playoff results\n"),
              std::string::npos)
        << imported.out;
    EXPECT_EQ(readRealResults(home.path(), "real").season.size(), 9u);

    // The ten good games stay in front of the bad row, which shows that a late error still stops
    // the whole import.
    replaceFile(home.file("schedule.csv"), tenGames() + "\"Tue, Oct 16, 2023\",,Boston Celtics,1,Utah Jazz,2,,,,,\n");
    const test::CCliRun bad =
        run("--league other import-season " + totals + " --schedule " + test::shellQuote(home.file("schedule.csv")));
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.err, "brellion-cli: " + home.file("schedule.csv") +
                           ": line 13: the team \"Utah Jazz\" is not a team of the season's totals\n");
    // The league name was free before, so a file found here could come from nothing but the
    // refused import.
    for (const char* extension : {".dta", ".lge", ".sch", ".sta", ".cal", ".rea"})
        EXPECT_FALSE(fileExists(home.file(std::string("other") + extension))) << extension;

    const test::CCliRun both = run("--league x import-season " + totals + " --games 10 --schedule s.csv");
    EXPECT_EQ(both.exitCode, 2);
}

}  // namespace
}  // namespace brellion
