/*
 * Exercises how a mid-season trade travels from import to the schedule display. Two generated CSV
 * files go into a temporary home and the command line program imports them as league "s". The
 * tests then read back the league, roster, statistics, moves and starts files, or open the
 * schedule model on the same home. The import has to come before the season run, and both act on
 * the files in that home, so each test builds its own.
 */
#include "data/AsPlayedFile.h"
#include "data/LeagueFile.h"
#include "data/RosterFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "fixtures/SeasonCsv.h"
#include "season/TeamScheduleModel.h"
#include "support/RunCli.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace brellion {
namespace {

constexpr const char* kTeams[] = {"BOS", "NYK", "PHI", "LAL", "MIA", "CHI"};
constexpr const char* kHalfSeason = "BOS Player 2";
constexpr const char* kTraded = "Moved Forward";

// Six teams of eight who played all ten games, the Celtics' second man five,
// and a forward who played four for the Celtics, then six for the Knicks.
std::string sixTeamsWithATradedPlayer() {
    std::string text = std::string(test::kReferenceHeader) + "\n";
    // The rank runs on across teams, 1 to 48. With eight men to a team, rank % 8 repeats the same
    // spread for each one.
    int rank = 1;
    for (const char* team : kTeams)
        for (test::CCsvPlayer player : test::teamOf(team, 8)) {
            player.games = player.name == kHalfSeason ? 5 : 10;
            // Minutes per game depend on the rank: rank 1 gets 33, rank 7 gets 15 and rank 8 gets
            // 36. Over ten games rank 1 has 330 minutes; the half-season man, rank 2, has 5 * 30 =
            // 150.
            player.minutes = player.games * (36 - 3 * (rank % 8));
            player.position = player.profile == test::EProfile::Guard  ? "PG"
                              : player.profile == test::EProfile::Wing ? "SF"
                                                                       : "C";
            text += test::referenceRow(rank++, player) + "\n";
        }
    // The loop leaves rank at 49, and all three rows of the traded man share it. The TOT row is
    // the sum of the two below: 80 + 120 = 200 and 4 + 6 = 10. A change to one team's row has to
    // be carried into the total.
    text += test::referenceRow(rank, {kTraded, "TOT", test::EProfile::Big, 200, 10, "PF"}) + "\n";
    text += test::referenceRow(rank, {kTraded, "BOS", test::EProfile::Big, 80, 4, "PF"}) + "\n";
    text += test::referenceRow(rank, {kTraded, "NYK", test::EProfile::Big, 120, 6, "PF"}) + "\n";
    return text;
}

// Every pair of the six teams twice, home and away: ten games each.
std::string tenGamesEach() {
    std::string text = "Date,Start (ET),Visitor/Neutral,PTS,Home/Neutral,PTS,,,Attend.,Arena,Notes\n";
    int day = 1;
    // Fifteen pairs in two rounds make 30 games, one a day from Nov 1 to Nov 30. Pair order fixes
    // the dates the tests rely on: the Celtics play on Nov 1 to 5, while the Knicks play on Nov 1
    // and then not before Nov 6.
    for (int round = 0; round < 2; ++round)
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b) {
                const char* visitor = kTeams[round == 0 ? a : b];
                const char* home = kTeams[round == 0 ? b : a];
                // The date holds a comma, so it has to be quoted to stay one field. The trailing
                // commas fill the row up to the header's eleven columns.
                text += "\"Nov " + std::to_string(day++) + ", 2023\",," + visitor + ",100," + home + ",101,,,,,\n";
            }
    return text;
}

// Returns void because ASSERT_EQ needs that. A failed command ends this helper only, and the
// calling test goes on. The command is appended as it stands, so callers quote their own paths.
void runIn(const test::CTempDir& home, const std::string& command) {
    const test::CCliRun run = test::runCli("--home " + test::shellQuote(home.path()) + " --league s " + command);
    ASSERT_EQ(run.exitCode, 0) << command << ": " << run.err;
}

// The league "s" of the fixture, imported with `options` (" --classic", say).
void importFixture(const test::CTempDir& home, const std::string& options = "") {
    replaceFile(home.file("player_totals_2023-24_bbref.csv"), sixTeamsWithATradedPlayer());
    replaceFile(home.file("schedule.csv"), tenGamesEach());
    // The options follow the quoted schedule path directly, hence the leading space they need.
    runIn(home, "import-season " + test::shellQuote(home.file("player_totals_2023-24_bbref.csv")) + " --schedule " +
                    test::shellQuote(home.file("schedule.csv")) + options);
}

// Imported as played and played through with seed 7.
void playFixtureSeason(const test::CTempDir& home) {
    importFixture(home);
    runIn(home, "--seed 7 season --to-end");
}

// The games of the player's statistics record on the team; -1 when it has none.
int gamesOn(const test::CTempDir& home, const std::string& team, const std::string& player) {
    CLeagueDef league;
    // EXPECT rather than ASSERT, since a function that returns a value cannot use the fatal form.
    EXPECT_TRUE(readLeagueFile(home.path(), "s", league));
    const int block = statisticsBlockIndex(league.teamNames(), team);
    const CTeamStatistics records = readTeamStatistics(home.file("s.sta"), block, EStatHalf::Season);
    // Player records are counted from 1, and the last index is included.
    for (int r = 1; r <= kStatPlayerRecords; ++r)
        if (records[r].statName == player) return records[r].games;
    return -1;
}

// The active mark of the player's slot on the team; -1 when he has none.
int activeOn(const test::CTempDir& home, const std::string& team, const std::string& player) {
    for (const CPlayer& p : readTeamByName(home.file("s.dta"), team, false))
        if (p.name == player) return p.active;
    return -1;
}

TEST(PlayerMoves, ATradedPlayerPlaysHisGamesForEachTeamAndTheMoveIsShown) {
    test::CTempDir home;
    playFixtureSeason(home);
    EXPECT_EQ(gamesOn(home, "Celtics", kTraded), 4);
    EXPECT_EQ(gamesOn(home, "Knicks", kTraded), 6);
    EXPECT_EQ(activeOn(home, "Celtics", kTraded), 0);
    EXPECT_EQ(activeOn(home, "Knicks", kTraded), 1);
    // A man who missed half the season is only held near his real five games, whereas the traded
    // man's 4 and 6 are checked exactly.
    const int half = gamesOn(home, "Celtics", kHalfSeason);
    EXPECT_LE(half, 5);
    EXPECT_GE(half, 2);  // within 3 of his real games
    EXPECT_EQ(readPlayerMoves(home.path(), "s"),
              (std::vector<CPlayerMove>{{kTraded, "Celtics", "Knicks", 4}}));

    test::CScriptedPrompt prompt;
    CTeamScheduleModel model = CTeamScheduleModel::open(home.path(), "s", prompt);
    // The model shows one selected team at a time, so the selection must precede the lines. The
    // lambda returns a copy, which lets the Celtics' lines outlive the switch to the Knicks.
    const auto teamLines = [&model](const std::string& team) {
        const auto found = std::find(model.teams().begin(), model.teams().end(), team);
        model.selectTeam(static_cast<int>(found - model.teams().begin()));
        return model.scheduleLines();
    };
    const std::vector<std::string> celtics = teamLines("Celtics");
    ASSERT_EQ(celtics.size(), 10u);
    // Comparing with n == 3 checks both sides at once: the fourth line carries the mark and the
    // other nine do not.
    for (std::size_t n = 0; n < celtics.size(); ++n)
        EXPECT_EQ(celtics[n].find(" (Moved Forward to Knicks)") != std::string::npos, n == 3) << celtics[n];
    // The Celtics' fourth game is on Nov 4 (against the Heat); the Knicks' next is on Nov 6.
    EXPECT_EQ(celtics[3].substr(0, 5), "Nov4 ");
    const std::vector<std::string> knicks = teamLines("Knicks");
    // Counting the marked lines catches a mark repeated on later Knicks games, which the date
    // check alone would miss on a second Nov 6 line.
    int marked = 0;
    for (const std::string& line : knicks)
        if (line.find(" (Moved Forward from Celtics)") != std::string::npos) {
            ++marked;
            EXPECT_EQ(line.substr(0, 5), "Nov6 ");
        }
    EXPECT_EQ(marked, 1);
}

TEST(PlayerMoves, TheSeedReplaysTheSeasonExactly) {
    test::CTempDir first;
    test::CTempDir second;
    playFixtureSeason(first);
    playFixtureSeason(second);
    // The whole contents of each file are compared, so a difference in any saved value fails, not
    // just one in the games played.
    for (const char* file : {"s.sta", "s.dta", "s.sch", "s.asp"})
        EXPECT_EQ(readAll(first.file(file)), readAll(second.file(file))) << file;
}

// Each roster player's starts for each of his teams, kept when the option is switched.
TEST(PlayerMoves, TheImportKeepsEachPlayersStartsForEachTeamBesideTheMoves) {
    test::CTempDir home;
    importFixture(home);
    const std::vector<CPlayerStarts> starts = readPlayerStarts(home.path(), "s");
    // Six teams of eight give 48 entries, and the traded man adds two, one for each team. His TOT
    // row adds none.
    EXPECT_EQ(starts.size(), 6u * 8 + 2);
    auto startsOf = [&starts](const std::string& player, const std::string& team) {
        for (const CPlayerStarts& entry : starts)
            if (entry.player == player && entry.team == team) return entry.started;
        return -1;
    };
    EXPECT_EQ(startsOf(kHalfSeason, "Celtics"), 5);
    EXPECT_EQ(startsOf(kTraded, "Celtics"), 4);
    EXPECT_EQ(startsOf(kTraded, "Knicks"), 6);
    EXPECT_EQ(startsOf("NYK Player 1", "Knicks"), 10);
    // Off and on again must leave the stored starts and the single move as they were. The season
    // played afterwards shows that the move still takes effect, with six games for the Knicks.
    runIn(home, "as-played off");
    runIn(home, "as-played on");
    EXPECT_EQ(readPlayerStarts(home.path(), "s"), starts);
    EXPECT_EQ(readPlayerMoves(home.path(), "s").size(), 1u);
    runIn(home, "--seed 7 season --to-end");
    EXPECT_EQ(gamesOn(home, "Knicks", kTraded), 6);
}

TEST(PlayerMoves, ClassicImportKeepsATradedPlayersSeasonOnHisLastTeam) {
    test::CTempDir home;
    importFixture(home, " --classic");
    // -1 means he has no slot there at all, unlike the 0 of the as-played import, which keeps him
    // on the Celtics as inactive.
    EXPECT_EQ(activeOn(home, "Celtics", kTraded), -1);
    EXPECT_EQ(activeOn(home, "Knicks", kTraded), 1);
    const CTeamRoster knicks = readTeamByName(home.file("s.dta"), "Knicks", false);
    const auto moved = std::find_if(knicks.begin(), knicks.end(), [](const CPlayer& p) { return p.name == kTraded; });
    // The fatal check has to come before the iterator is dereferenced.
    ASSERT_NE(moved, knicks.end());
    EXPECT_EQ(moved->games, 10);
    EXPECT_TRUE(readPlayerMoves(home.path(), "s").empty());
    EXPECT_TRUE(readPlayerStarts(home.path(), "s").empty());
}

}  // namespace
}  // namespace brellion
