/*
 * Takes a generated league through whole seasons and checks what starting the next one keeps,
 * clears and replaces. The fixture imports a totals file into a temporary folder, playSeason runs
 * the season and its playoffs on those files, and startNewSeason archives the result and takes
 * over new totals if it is given any. The tests then read the rosters, schedule, statistics and
 * archive back from disk. Order matters: whatever a test needs from the finished season, such as
 * its champion, has to be read before the new season clears it.
 */
#include "data/Archive.h"
#include "data/RosterFile.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "document/KovDoc.h"
#include "document/new_season_command.h"
#include "fixtures/FixtureLeague.h"
#include "fixtures/SeasonCsv.h"
#include "reports/SeasonHistory.h"
#include "roster/SeasonImport.h"
#include "season/SeasonRunner.h"
#include "season/playoffs.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

// New Season on a small imported league of eight teams: the finished season
// kept in the archive, the next one started with the next season's totals
// (a player gone, one new, one traded), and the history read back.
namespace brellion {
namespace {

constexpr const char* kTeams[] = {"BOS", "LAL", "NYK", "CHI", "MIA", "PHX", "DAL", "DEN"};

// Eight players for each of the eight teams, 64 in all. The minutes value goes on to teamOf; 2600
// for the first season and 2300 for the next let a test tell which file a roster or archive entry
// came from.
std::vector<test::CCsvPlayer> seasonPlayers(int firstMinutes) {
    std::vector<test::CCsvPlayer> players;
    for (const char* team : kTeams) {
        const std::vector<test::CCsvPlayer> more = test::teamOf(team, 8, firstMinutes);
        players.insert(players.end(), more.begin(), more.end());
    }
    return players;
}

// The next season: BOS Player 3 retired, BOS Player 1 with the Knicks, a
// rookie with the Lakers, and everyone with other minutes.
std::vector<test::CCsvPlayer> nextSeasonPlayers() {
    std::vector<test::CCsvPlayer> players = seasonPlayers(2300);
    std::erase_if(players, [](const test::CCsvPlayer& p) { return p.name == "BOS Player 3"; });
    for (test::CCsvPlayer& player : players)
        if (player.name == "BOS Player 1") player.team = "NYK";
    // One player out and one in keep the file at 64 players, the same number as the season before.
    players.push_back({"Rookie One", "LAL", test::EProfile::Guard, 900, 40, ""});
    return players;
}

// The name must be in the list, because the iterator found is dereferenced at once. The first
// entry with that name counts.
int minutesOf(const std::vector<test::CCsvPlayer>& players, const std::string& name) {
    return std::find_if(players.begin(), players.end(), [&](const test::CCsvPlayer& p) { return p.name == name; })
        ->minutes;
}

// Team number and record of each rostered player, by name.
std::map<std::string, std::pair<int, CPlayer>> rosteredPlayers(const CRosterData& rosters) {
    // Keyed by name, so the size of the map counts different names, not filled slots; a name held
    // twice would keep the last place found.
    std::map<std::string, std::pair<int, CPlayer>> players;
    // Team and slot numbers start at 1. All kMaxTeams numbers are searched, not just the league's
    // eight, so a player who landed in an unused team would show up too.
    for (int t = 1; t <= kMaxTeams; ++t)
        for (int slot = 1; slot <= kTeamSlots; ++slot)
            if (!rosters.teams[t][slot].isEmpty()) players[rosters.teams[t][slot].name] = {t, rosters.teams[t][slot]};
    return players;
}

// Walks every slot of the grid and counts those with a game played, so 0 means that no result is
// left anywhere.
int playedGames(const CScheduleGrid& grid) {
    int played = 0;
    for (const auto& month : grid.slots)
        for (const auto& day : month)
            for (const CScheduleSlot& slot : day) played += slot.played() ? 1 : 0;
    return played;
}

class NewSeasonTest : public ::testing::Test {
protected:
    test::CTempDir dir;
    CKovDoc doc;
    // The league as imported, kept to turn team numbers into names and back without reading the
    // files again.
    CLeagueDef league;

    void SetUp() override {
        CImportOptions options;
        // Six games for each team. With eight teams that makes 8 * 6 / 2 = 24 games, since every
        // game counts for two teams.
        options.games = 6;
        const CSeasonImport imported = importSeason(test::nbaComFile(seasonPlayers(2600)), "totals.csv", options);
        writeImportedLeague(dir.path(), "real", imported);
        league = imported.league;
        doc.dataFolder = dir.path();
        doc.leagueName = "real";
    }

    // Plays the regular season and the playoffs on the files. A failed ASSERT in a helper leaves
    // only the helper, so the calling test would still run on.
    void playSeason(std::uint32_t seed) {
        CSeasonPlan plan;
        plan.playoffs = true;
        ASSERT_TRUE(CSeasonRunner(dir.path(), "real", seed).run(plan));
    }

    // Gives an empty string both when no playoffs are stored and when they have no champion yet.
    // Call it before startNewSeason, which clears the playoff area.
    std::string champion() const {
        const std::optional<CPlayoffArea> area = readPlayoffArea(dir.path(), "real");
        if (!area) return {};
        const std::optional<int> number = playoffStateOf(*area).champion;
        return number ? league.teamName(*number) : std::string();
    }

    std::string writeNextSeasonFile(const std::vector<test::CCsvPlayer>& players) {
        const std::string path = dir.file("next.csv");
        replaceFile(path, test::nbaComFile(players));
        return path;
    }
};

TEST_F(NewSeasonTest, KeepsTheSeasonAndStartsTheNextWithItsTotals) {
    playSeason(3);
    ASSERT_EQ(newSeasonRefusal(dir.path(), "real"), std::nullopt);
    const std::string firstChampion = champion();
    ASSERT_FALSE(firstChampion.empty());
    const std::vector<test::CCsvPlayer> next = nextSeasonPlayers();
    // The braces hold the path of the totals file and then whether to remake the schedule; false
    // keeps the present pairings and clears only their results.
    const CNewSeasonOutcome outcome = startNewSeason(doc, {writeNextSeasonFile(next), false, 1});

    EXPECT_EQ(outcome.finishedSeason, 1);
    EXPECT_EQ(outcome.champion, firstChampion);
    EXPECT_EQ(outcome.rosters.left, std::vector<std::string>{"BOS Player 3"});
    EXPECT_EQ(outcome.rosters.joined, std::vector<std::string>{"Rookie One"});
    // The totals file says BOS and NYK, but the outcome speaks of teams by the league's own names.
    EXPECT_EQ(outcome.rosters.moved, std::vector<std::string>{"BOS Player 1 (Celtics -> Knicks)"});
    // Of the 64 players one left and one moved, which leaves 62. The rookie counts only as joined.
    EXPECT_EQ(outcome.rosters.stayed.size(), 62u);

    // The rosters and the original data are the next season's.
    const CLeagueFiles files(dir.path(), "real");
    const auto players = rosteredPlayers(readAllTeams(files.roster(), ERosterHalf::A, true));
    EXPECT_EQ(players.count("BOS Player 3"), 0u);
    EXPECT_EQ(players.at("BOS Player 1").first, league.teamNumber("Knicks"));
    EXPECT_EQ(players.at("BOS Player 1").second.minutes, minutesOf(next, "BOS Player 1"));
    EXPECT_EQ(players.at("Rookie One").first, league.teamNumber("Lakers"));
    EXPECT_EQ(players.at("LAL Player 2").second.minutes, minutesOf(next, "LAL Player 2"));
    // The second half of the roster file must hold as many players as the first, so a change
    // written to one half only would fail here.
    EXPECT_EQ(rosteredPlayers(readAllTeams(files.roster(), ERosterHalf::B, true)).size(), players.size());
    // Results, playoffs and statistics cleared; the schedule kept.
    const CScheduleGrid grid = readScheduleGrid(dir.path(), "real");
    EXPECT_EQ(playedGames(grid), 0);
    EXPECT_EQ(grid.seasonGames(), league.teamCount * 6 / 2);
    EXPECT_FALSE(readPlayoffArea(dir.path(), "real").has_value());
    // Cleared means full length and all zero bytes, not a missing or shortened file.
    EXPECT_EQ(readAll(files.statistics()), std::string(kStatisticsFileSize, '\0'));

    // The archive keeps season 1 with the player on his old team, simulated beside real.
    const CArchive archive(files.archive());
    // The season now under way has the next number, though only season 1 is finished.
    EXPECT_EQ(archive.currentSeason(), 2);
    const std::optional<CArchivedSeason> kept = archive.finishedSeason(1);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->champion, firstChampion);
    // Each game has a winner and a loser, so a team's wins and losses add up to its six games.
    for (const CArchivedStanding& row : kept->standings) EXPECT_EQ(row.wins + row.losses, 6) << row.team;
    const std::vector<CArchivedPlayerSeason> career = archive.playerSeasons("BOS Player 1");
    ASSERT_EQ(career.size(), 1u);
    EXPECT_EQ(career[0].team, "Celtics");
    // The minutes are those of the first totals file. They would be the next season's if the
    // rosters were replaced before the season was archived.
    EXPECT_EQ(career[0].real.minutes, minutesOf(seasonPlayers(2600), "BOS Player 1"));
    EXPECT_GT(career[0].simulated.games, 0);
    EXPECT_FALSE(kept->leaders.empty());
    EXPECT_EQ(kept->leaders.front().category, "points per game");
}

TEST_F(NewSeasonTest, ACareerRunsOverTwoSeasonsAndTheRecordsAddThemUp) {
    playSeason(3);
    startNewSeason(doc, {writeNextSeasonFile(nextSeasonPlayers()), false, 1});
    playSeason(4);
    // Without a totals file the new season goes on with the same rosters, which is why
    // rostersChanged is false.
    const CNewSeasonOutcome second = startNewSeason(doc, {});
    EXPECT_EQ(second.finishedSeason, 2);
    EXPECT_FALSE(second.rostersChanged);

    const std::string archivePath = CLeagueFiles(dir.path(), "real").archive();
    const CArchive archive(archivePath);
    const std::vector<CArchivedPlayerSeason> career = archive.playerSeasons("BOS Player 1");
    // The seasons come back oldest first, so the Celtics season is at index 0 and the Knicks one
    // after the trade at index 1.
    ASSERT_EQ(career.size(), 2u);
    EXPECT_EQ(career[0].team, "Celtics");
    EXPECT_EQ(career[1].team, "Knicks");
    EXPECT_NE(career[0].real.minutes, career[1].real.minutes);

    CHistoryModel history(archivePath);
    EXPECT_EQ(history.views(), (std::vector<std::string>{"Champions", "Season 1", "Season 2"}));
    EXPECT_EQ(history.showPlayer("BOS Player 1"), std::nullopt);
    // Four lines: the header, one for each of the two seasons and the career total.
    ASSERT_EQ(history.lines().size(), 4u);
    EXPECT_EQ(history.lines()[0], CHistoryModel::kCareerHeader);
    // The 18 characters take in the padding after the team name: 8 for the season, 2 spaces, then
    // Celtics with one space or Knicks with two. This pins the width of the column.
    EXPECT_EQ(history.lines()[1].substr(0, 18), "Season 1  Celtics ");
    EXPECT_EQ(history.lines()[2].substr(0, 18), "Season 2  Knicks  ");
    EXPECT_EQ(history.lines()[3].substr(0, 6), "career");
    EXPECT_EQ(history.showPlayer("Nobody"), "No finished season holds a player named \"Nobody\".");

    // The career records, summed from the seasons kept, equal every league game's lines.
    std::map<std::string, long long> points;
    // Adds up the points independently, from the box score lines. A game is listed under both of
    // its teams, so only the visitor's listing is used and each game counts once. The one-element
    // list holds the game loaded by its id for as long as its sides are read. Playoff games and
    // lines with a slot of 15 or more are left out.
    for (int t = 1; t <= league.teamCount; ++t)
        for (const CArchivedGame& game : archive.teamGames(league.teamName(t)))
            if (game.kind == EArchivedKind::Season && game.visitor().team == league.teamName(t))
                for (const CArchivedGame& full : {*archive.game(game.id)})
                    for (const CArchivedSide& side : full.sides)
                        for (const CArchivedLine& line : side.lines)
                            if (line.slot < 15) points[line.line.name] += line.line.points();
    // The limit of 100 is above the 65 names the two seasons can hold, 64 and the rookie, so the
    // list is not cut short and its size can be compared.
    const std::vector<CArchivedFigure> leaders = archive.careerTotals({ERecordFigure::Points}, 100)[0];
    ASSERT_EQ(leaders.size(), points.size());
    for (const CArchivedFigure& leader : leaders) EXPECT_EQ(leader.value, points.at(leader.name)) << leader.name;
}

TEST_F(NewSeasonTest, ATotalsFileThatDoesNotFitIsRefusedAndNothingChanges) {
    playSeason(3);
    const CLeagueFiles files(dir.path(), "real");
    // The bytes are taken after the season is played and just before the attempt, so any later
    // difference comes from the refused call.
    const std::string roster = readAll(files.roster());
    const std::string schedule = readAll(files.schedule());
    const std::string archive = readAll(files.archive());
    std::vector<test::CCsvPlayer> players = nextSeasonPlayers();
    // Removing one team and adding one the league does not have makes two faults at once, and the
    // single message must name both.
    std::erase_if(players, [](const test::CCsvPlayer& p) { return p.team == "CHI"; });
    for (const test::CCsvPlayer& p : test::teamOf("ATL", 6)) players.push_back(p);
    try {
        startNewSeason(doc, {writeNextSeasonFile(players), false, 1});
        // Reached only if nothing was thrown. FAIL returns from the test, so the file comparisons
        // below run only after a refusal.
        FAIL() << "not refused";
    } catch (const CImportError& error) {
        EXPECT_STREQ(error.what(),
                     "The next season's totals do not fit the league's teams: no players for Bulls; "
                     "no team of the league named Hawks.");
    }
    EXPECT_EQ(readAll(files.roster()), roster);
    EXPECT_EQ(readAll(files.schedule()), schedule);
    EXPECT_EQ(readAll(files.archive()), archive);
}

TEST_F(NewSeasonTest, TheScheduleRemadeHasAsManyGames) {
    playSeason(3);
    // Asks for a new schedule without new totals, so the count of 24 games has to come from the
    // league itself.
    startNewSeason(doc, {"", true, 7});
    const CScheduleGrid grid = readScheduleGrid(dir.path(), "real");
    EXPECT_EQ(playedGames(grid), 0);
    EXPECT_EQ(grid.seasonGames(), league.teamCount * 6 / 2);
}

// The window's command: a refusal told, the questions, then what happened.
TEST_F(NewSeasonTest, TheWindowsCommandAsksThenTells) {
    // No answers are scripted: the refusal has to be told before any question is asked.
    test::CScriptedPrompt early;
    EXPECT_FALSE(newSeasonCommand(doc, early, [] { return std::string(); }));
    EXPECT_EQ(early.texts, std::vector<std::string>{"The season cannot end yet: no game of it has been played."});

    playSeason(3);
    test::CScriptedPrompt declined({false});
    EXPECT_FALSE(newSeasonCommand(doc, declined, [] { return std::string(); }));
    // Still season 1, so saying no to the first question archived nothing.
    EXPECT_EQ(CArchive(doc.files().archive()).currentSeason(), 1);

    // Read now, because the confirmed command clears the playoffs that name the champion.
    const std::string won = champion();
    // Yes to the new season, no to loading the next totals. The texts must then be both questions
    // in that order, followed by the closing message.
    test::CScriptedPrompt confirmed({true, false});
    EXPECT_TRUE(newSeasonCommand(doc, confirmed, [] { return std::string(); }));
    EXPECT_EQ(confirmed.texts,
              (std::vector<std::string>{kNewSeasonQuestion, kNextTotalsQuestion,
                                        "Season 1 of the league real is kept in the history (" +
                                            (won.empty() ? std::string("no playoffs") : "champion " + won) +
                                            ").\nA new season starts: results, playoffs and statistics cleared."}));
    EXPECT_EQ(CArchive(doc.files().archive()).currentSeason(), 2);
}

// When a season is over: every regular-season game played, and the playoffs
// decided or never started.
TEST(NewSeasonRefusalTest, TheSeasonMustBeFinished) {
    test::CTempDir dir;
    test::makeFixtureLeague(dir.path());
    const int games = readScheduleGrid(dir.path(), "fix").seasonGames();
    EXPECT_EQ(newSeasonRefusal(dir.path(), "fix"), "The season cannot end yet: no game of it has been played.");
    bool first = true;
    // std::exchange returns true on the first call and false from then on, so exactly one game is
    // played and games - 1 remain.
    test::playSeasonGames(dir.path(), "fix", [&first](const CScheduleSlot&) { return std::exchange(first, false); });
    EXPECT_EQ(newSeasonRefusal(dir.path(), "fix"), "The season cannot end yet: " + std::to_string(games - 1) +
                                                       " of its " + std::to_string(games) +
                                                       " regular-season games are still to be played.");
    // The same league files move on from step to step, so these checks depend on their order:
    // nothing played, one game played, playoffs begun but undecided.
    ASSERT_TRUE(test::playSeasonAndStartPlayoffs(dir.path()));
    EXPECT_EQ(newSeasonRefusal(dir.path(), "fix"),
              "The season cannot end yet: the playoffs have started and have no champion.");
    // A league that does not exist gets a refusal text of its own instead of one about its games.
    EXPECT_EQ(newSeasonRefusal(dir.path(), "nothere"), "Current league not created");
}

}  // namespace
}  // namespace brellion
