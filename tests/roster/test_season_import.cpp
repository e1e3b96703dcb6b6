/*
 * Checks how a table of season totals, from NBA.com or Basketball-Reference, becomes a playable
 * league. Helpers build CSV text for invented rosters, then blank, replace or remove single
 * fields, so the expected line numbers and figures can be worked out by hand. The tests follow the
 * import from parsing through names, teams, rosters, estimated statistics and moves of traded
 * players to the written files, which are read back with the ordinary readers. Others pin the
 * wording of errors and problem reports. The last ones run the command line and, where the shared
 * data folder exists, real seasons.
 */
#include "roster/SeasonImport.h"

#include "data/LeagueFile.h"
#include "data/RosterFile.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "engine/HeadlessGame.h"
#include "engine/LeagueCalibration.h"
#include "engine/Rotation.h"
#include "fixtures/SeasonCsv.h"
#include "roster/player_names.h"
#include "roster/real_teams.h"
#include "roster/season_csv_estimates.h"
#include "support/ExpectThrowMsg.h"
#include "support/FileLayout.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace brellion {
namespace {

using test::CCsvPlayer;
using test::EProfile;

// Two teams, a traded player filed under his last team, a name with diacritics
// and two long names that cut to the same sixteen characters.
std::vector<CCsvPlayer> nbaPlayers() {
    // Sixteen Celtics are two more than a team keeps, which puts two men among the free agents.
    // The Lakers get 7 players here and 3 named ones below.
    std::vector<CCsvPlayer> players = test::teamOf("BOS", 16);
    const std::vector<CCsvPlayer> lakers = test::teamOf("LAL", 7);
    players.insert(players.end(), lakers.begin(), lakers.end());
    players.push_back({"Nikola Jokić", "LAL", EProfile::Big, 2900, 79, ""});
    players.push_back({"Christopher Abcdefghijklmnop", "LAL", EProfile::Wing, 900, 40, ""});
    players.push_back({"Charles Abcdefghijklmnop", "LAL", EProfile::Wing, 800, 40, ""});
    return players;
}

std::string nbaFile() {
    std::string text = test::nbaComFile(nbaPlayers());
    text += test::nbaComRow({"Traded Guard", "LAL", EProfile::Guard, 1500, 60, ""}, 2) + "\n";
    return text;
}

// Searches the team slots, not the free agents, and returns the first match, so a player with a
// slot on two teams is found on the lower-numbered one. The pointer refers into the import, which
// must outlive it. Roster teams count from 1 while league.teams counts from 0, hence the callers'
// team - 1. Without a match the result is null and team stays as it was.
const CPlayer* findPlayer(const CSeasonImport& imported, const std::string& name, int* team = nullptr) {
    for (int t = 1; t <= imported.league.teamCount; ++t)
        for (int s = 1; s <= kTeamSlots; ++s)
            if (imported.rosters.teams[t][s].name == name) {
                if (team) *team = t;
                return &imported.rosters.teams[t][s];
            }
    return nullptr;
}

TEST(SeasonImport, NbaComFileBecomesALeagueReadBackByTheReaders) {
    test::CTempDir folder;
    const CSeasonImport imported = importSeason(nbaFile(), "totals.csv", {});
    // The checks below read the written files instead of the import's own data, apart from the
    // count of free agents.
    writeImportedLeague(folder.path(), "real", imported);

    CLeagueDef league;
    ASSERT_TRUE(readLeagueFile(folder.path(), "real", league));
    ASSERT_EQ(league.teamCount, 2);
    EXPECT_EQ(league.teams[0].name, "Celtics");
    EXPECT_EQ(league.teams[0].division, "Atlantic");
    EXPECT_EQ(league.teams[0].conference, "Eastern");
    EXPECT_EQ(league.teams[1].name, "Lakers");
    EXPECT_EQ(league.teams[1].division, "Pacific");
    // One team in each conference sends nobody: the setup would offer no playoffs.
    EXPECT_EQ(league.playoffFormat, "");
    EXPECT_EQ(league.roundSeries, (std::array<std::string, 4>{"None", "None", "None", "None"}));

    const std::string rosterPath = folder.file("real.dta");
    const std::string image = readAll(rosterPath);
    // The size is asserted first, since the helpers below read the image at fixed places.
    ASSERT_EQ(image.size(), kRosterFileSize);
    // Both halves of the roster file start out with the same teams and totals.
    EXPECT_EQ(test::rosterTeamsAndTotals(image, ERosterHalf::A), test::rosterTeamsAndTotals(image, ERosterHalf::B));
    const CRosterData roster = readAllTeams(rosterPath, ERosterHalf::A, false);
    EXPECT_EQ(roster.teamNames[1], "Celtics");
    // 16 Celtics: the 14 with most minutes stay, 12 of them dressed; two go to the free agents.
    int named = 0, active = 0;
    for (int s = 1; s <= kTeamSlots; ++s) {
        named += roster.teams[1][s].name.empty() ? 0 : 1;
        // The active field is 1 for a dressed player, so adding it up counts them.
        active += roster.teams[1][s].name.empty() ? 0 : roster.teams[1][s].active;
    }
    EXPECT_EQ(named, 14);
    EXPECT_EQ(active, 12);
    EXPECT_TRUE(roster.teams[1][15].name.empty());
    // The two with the fewest minutes, in order, from number 1 of the list.
    EXPECT_EQ(roster.freeAgents[1].name, "BOS Player 15");
    EXPECT_EQ(roster.freeAgents[2].name, "BOS Player 16");
    EXPECT_TRUE(roster.freeAgents[3].name.empty());
    EXPECT_EQ(imported.freeAgents, 2);

    // A league that has not played yet has a statistics file of full size filled with zeros.
    EXPECT_EQ(readAll(folder.file("real.sta")), std::string(kStatisticsFileSize, '\0'));
    const CScheduleGrid grid = readScheduleGrid(folder.path(), "real");
    // Counts the filled slots of the whole grid. A game takes one slot for both its teams, so 82
    // games each against the other make 82 slots and not 164.
    int games = 0;
    for (int m = 0; m < kSeasonMonths; ++m)
        for (int d = 0; d < kDays; ++d)
            for (int s = 0; s < kDaySlots; ++s) games += grid.at(m, d, s).matchup > 0 ? 1 : 0;
    EXPECT_EQ(games, 82);  // two teams, 82 games each against the other
    EXPECT_FALSE(grid.seasonInProgress());
}

TEST(SeasonImport, EveryTeamHasAStartingFiveRatingsAndSupport) {
    const CSeasonImport imported = importSeason(nbaFile(), "totals.csv", {});
    for (int t = 1; t <= imported.league.teamCount; ++t) {
        const CTeamRoster& team = imported.rosters.teams[t];
        // Exactly one man may be first in the depth order at a position, and he must stand in the
        // slot of the same number: the starter at position 4 is in slot 4.
        for (int position = 1; position <= 5; ++position) {
            int starters = 0;
            for (int s = 1; s <= kTeamSlots; ++s) starters += depthAt(team[s], position) == 1 ? 1 : 0;
            EXPECT_EQ(starters, 1) << "team " << t << " position " << position;
            EXPECT_EQ(depthAt(team[position], position), 1) << "the starters stand in slots 1 to 5";
        }
        // Stops at the first empty slot, which relies on the named players filling the slots from
        // 1 without a gap.
        for (int s = 1; s <= kTeamSlots && !team[s].name.empty(); ++s) {
            const CPlayer& p = team[s];
            // A depth of 0 means no place at that position, so this asks for a place at one
            // position or more; a man without one would have no part in the rotation.
            int places = 0;
            for (int position = 1; position <= 5; ++position) places += depthAt(p, position) > 0 ? 1 : 0;
            EXPECT_GT(places, 0) << p.name;
            for (int rating : {p.offMovement, p.defMovement, p.offPenetration, p.defPenetration, p.offPost, p.defPost,
                               p.offTransition, p.defTransition}) {
                EXPECT_GE(rating, 1);
                EXPECT_LE(rating, 9);
            }
            EXPECT_EQ(p.clutch, 2);
            EXPECT_NE(p.teammateSupport, 0) << p.name;
        }
    }
    // The Lakers' two big men start in the frontcourt.
    int team = 0;
    const CPlayer* jokic = findPlayer(imported, "Nikola Jokic", &team);
    ASSERT_NE(jokic, nullptr);
    // Which of the two plays position 4 and which 5 is left open. The check after this one looks
    // in whichever of the slots he does not hold for the other big man.
    EXPECT_TRUE(jokic == &imported.rosters.teams[team][4] || jokic == &imported.rosters.teams[team][5]);
    EXPECT_EQ(imported.rosters.teams[team][4].name == "Nikola Jokic" ? imported.rosters.teams[team][5].name
                                                                      : imported.rosters.teams[team][4].name,
              "LAL Player 3");
}

TEST(SeasonImport, NamesArePlainAsciiUniqueAndTradedPlayersStayWithTheirLastTeam) {
    const CSeasonImport imported = importSeason(nbaFile(), "totals.csv", {});
    int team = 0;
    const CPlayer* traded = findPlayer(imported, "Traded Guard", &team);
    ASSERT_NE(traded, nullptr);
    EXPECT_EQ(imported.league.teams[team - 1].name, "Lakers");
    EXPECT_EQ(traded->minutes, 1500);  // the whole season
    // Both long names shorten to an initial and 13 letters, exactly 16 characters. The second then
    // gives up two letters to make room for " 2" and still fits.
    ASSERT_NE(findPlayer(imported, "C. Abcdefghijklm"), nullptr);
    ASSERT_NE(findPlayer(imported, "C. Abcdefghijk 2"), nullptr);
    // The name with the diacritic and the two shortened ones.
    EXPECT_EQ(imported.renamed.size(), 3u);
}

TEST(PlayerNames, FoldingAndShortening) {
    struct CCase {
        const char* given;
        const char* stored;
    };
    // The limit is 16 characters. A name that is too long first loses a suffix such as "Jr."; if
    // that is not enough, the first name becomes an initial, and what is still too long is cut.
    // Names that fit are just folded to ASCII, with blanks trimmed and runs of blanks reduced to
    // one.
    const CCase cases[] = {
        {"Nikola Jokić", "Nikola Jokic"},
        {"Dāvis Bertāns", "Davis Bertans"},
        {"Giannis Antetokounmpo", "G. Antetokounmpo"},
        {"Kentavious Caldwell-Pope", "K. Caldwell-Pope"},
        {"Shai Gilgeous-Alexander", "S. Gilgeous-Alex"},
        {"Marcus Morris Sr.", "Marcus Morris Sr."},  // 17 characters: the suffix goes
        {"Jaren Jackson Jr.", "Jaren Jackson"},
        {"  Two   Blanks ", "Two Blanks"},
        {"Bad \xff byte", "Bad byte"},
    };
    for (const CCase& c : cases) {
        // Folding comes first because a letter with a diacritic takes more than one byte in UTF-8
        // and would otherwise count too much towards the 16. A byte that is not valid UTF-8 is
        // dropped.
        const std::string name = shortPlayerName(asciiFold(c.given), 16);
        if (std::string(c.given) == "Marcus Morris Sr.")
            EXPECT_EQ(name, "Marcus Morris");
        else
            EXPECT_EQ(name, c.stored) << c.given;
    }
    // The object remembers the names it has given out, so the same request yields a new name each
    // time.
    CUniqueNames names(16);
    EXPECT_EQ(names.take("Same Name"), "Same Name");
    EXPECT_EQ(names.take("Same Name"), "Same Name 2");
    EXPECT_EQ(names.take("Same Name"), "Same Name 3");
}

// Two teams of six and a player who played for both, the Heat first.
std::string tradedPlayerFile() {
    std::string text = std::string(test::kReferenceHeader) + "\n";
    int rank = 1;
    for (const char* team : {"MIA", "NYK"})
        for (CCsvPlayer player : test::teamOf(team, 6)) {
            // This format has a position column, so each profile needs a position to write there.
            player.position = player.profile == EProfile::Guard ? "PG" : player.profile == EProfile::Wing ? "SF" : "C";
            text += test::referenceRow(rank++, player) + "\n";
        }
    // The season total comes first, then one row for each team, with the same rank because they
    // are one player. The parts add up: 600 and 800 minutes make 1400, 25 and 35 games make 60.
    text += test::referenceRow(rank, {"Moved Forward", "TOT", EProfile::Big, 1400, 60, "PF-C"}) + "\n";
    text += test::referenceRow(rank, {"Moved Forward", "MIA", EProfile::Big, 600, 25, "PF-C"}) + "\n";
    text += test::referenceRow(rank, {"Moved Forward", "NYK", EProfile::Big, 800, 35, "PF-C"}) + "\n";
    text += std::string(test::kReferenceHeader) + "\n";  // the site repeats its header inside the table
    return text;
}

TEST(SeasonImport, BasketballReferenceTotalsWithATradedPlayer) {
    const std::string text = tradedPlayerFile();
    CImportOptions classic;
    // Without calibration a traded player is kept once, with his season total, on the team of his
    // last row, and there are no moves.
    classic.calibrated = false;
    const CSeasonImport imported = importSeason(text, "bbref.csv", classic);
    EXPECT_TRUE(imported.moves.empty());
    EXPECT_EQ(imported.format, ESeasonFormat::BasketballReference);
    EXPECT_EQ(imported.league.teams[0].name, "Heat");
    EXPECT_EQ(imported.league.teams[1].name, "Knicks");
    int team = 0;
    const CPlayer* moved = findPlayer(imported, "Moved Forward", &team);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(imported.league.teams[team - 1].name, "Knicks");
    EXPECT_EQ(moved->minutes, 1400);
    EXPECT_EQ(moved->games, 60);
    EXPECT_EQ(moved->position, "PF");  // the first of "PF-C", on the bench behind the starters
    EXPECT_TRUE(imported.problems.empty());

    // The teams' own rows: his row for each team, not his season total.
    const CSeasonFile file = parseSeasonCsv(text, "bbref.csv");
    // Twelve players with one team and two rows for the traded man; his total row is not counted,
    // or his minutes would enter twice.
    ASSERT_EQ(file.teamRows.size(), 14u);
    // Team and minutes are joined into one string so that a failure shows both.
    EXPECT_EQ(file.teamRows[12].team + " " + std::to_string(file.teamRows[12].stats.minutes), "MIA 600");
    EXPECT_EQ(file.teamRows[13].team + " " + std::to_string(file.teamRows[13].stats.minutes), "NYK 800");
    // Rebuilds each team's totals from its own rows, so the traded man adds to the Heat just the
    // 600 minutes he played there.
    std::map<std::string, std::vector<CPlayer>> teams;
    for (const CSeasonRow& row : file.teamRows) teams[row.team].push_back(row.stats);
    const double heat = teamPossessions48(sumOfPlayers(teams["MIA"]));
    const double knicks = teamPossessions48(sumOfPlayers(teams["NYK"]));
    // The range is the gap between the fastest and the slowest team as a share of the league's
    // mean. With two teams that is simply their difference over their average.
    EXPECT_NEAR(imported.realPaceRange, std::abs(heat - knicks) / ((heat + knicks) / 2), 1e-12);
    EXPECT_GT(imported.realPaceRange, 0.0);
}

// As played, he has a slot on each of his teams with his row for it, active on
// the Heat, inactive on the Knicks, and leaves the Heat when it has played 25
// of his 60 games' share of its 82: 34 games.
// A Basketball-Reference row's "GS": read where given, none where empty (a
// season that did not record it), cut to his games with a note.
TEST(SeasonImport, GamesStartedAreReadWhereTheFileHasThem) {
    struct CCase {
        const char* cell;
        std::optional<int> started;
        bool noted;
    };
    // Blank and "0" must stay apart: the first means not recorded, the second that he started no
    // game. Twelve starts in 10 games are cut to 10, and that case alone leaves a note.
    const CCase cases[] = {{"3", 3, false}, {"0", 0, false}, {"", std::nullopt, false}, {"12", 10, true}};
    for (const CCase& c : cases) {
        std::string row = test::referenceRow(1, {"Some Player", "BOS", test::EProfile::Wing, 300, 10, "SF"});
        // Steps over six commas to reach field 6, counted from 0, where the number of games
        // started stands.
        const std::size_t gs = [&row] {
            std::size_t at = 0;
            for (int field = 0; field < 6; ++field) at = row.find(',', at) + 1;
            return at;
        }();
        row.replace(gs, row.find(',', gs) - gs, c.cell);
        const CSeasonFile file = parseSeasonCsv(std::string(test::kReferenceHeader) + "\n" + row + "\n", "bbref.csv");
        ASSERT_EQ(file.players.size(), 1u) << c.cell;
        EXPECT_EQ(file.players[0].started, c.started) << c.cell;
        // The note is recognised by the quoted column name in its kind, so other problems do not
        // count.
        const bool noted = std::any_of(file.problems.begin(), file.problems.end(), [](const CImportProblem& p) {
            return p.kind.find("\"GS\"") != std::string::npos;
        });
        EXPECT_EQ(noted, c.noted) << c.cell;
    }
    const std::string nba = std::string(test::kNbaComHeader) + "\n" +
                            test::nbaComRow({"Some Player", "BOS", test::EProfile::Wing, 300, 10, ""}) + "\n";
    // The NBA.com table has no such column, so the value stays empty instead of becoming 0.
    EXPECT_EQ(parseSeasonCsv(nba, "nba.csv").players.at(0).started, std::nullopt);
}

TEST(SeasonImport, AsPlayedATradedPlayerHasASlotOnEachOfHisTeams) {
    // Default options calibrate the league, so the same file that gave one slot above now gives a
    // slot on each team.
    const CSeasonImport imported = importSeason(tradedPlayerFile(), "bbref.csv", {});
    const struct {
        const char* team;
        int games;
        int minutes;
        int active;
    } kStints[] = {{"Heat", 25, 600, 1}, {"Knicks", 35, 800, 0}};
    // Each slot carries the figures of that team's row. He is active on the Heat and inactive on
    // the Knicks until the move is made, so he cannot play for both at once.
    for (const auto& stint : kStints) {
        const int team = imported.league.teamNumber(stint.team);
        const auto& roster = imported.rosters.teams[team];
        const auto found = std::find_if(roster.begin(), roster.end(),
                                        [](const CPlayer& p) { return p.name == "Moved Forward"; });
        ASSERT_NE(found, roster.end()) << stint.team;
        EXPECT_EQ(found->games, stint.games) << stint.team;
        EXPECT_EQ(found->minutes, stint.minutes) << stint.team;
        EXPECT_EQ(found->active, stint.active) << stint.team;
    }
    ASSERT_EQ(imported.moves.size(), 1u);
    // 82 × 25 / 60 is 34.17, so he moves once the Heat have played 34 games.
    EXPECT_EQ(imported.moves[0], (CPlayerMove{"Moved Forward", "Heat", "Knicks", 34}));
    const std::vector<std::string> summary = importSummaryLines(imported);
    EXPECT_NE(std::find(summary.begin(), summary.end(),
                        "Traded players: 1 move to a later team, each made once his team has played his part of its "
                        "schedule"),
              summary.end());
}

// The row with one field blanked or replaced (fields counted from 0).
std::string withField(std::string row, int field, const std::string& text) {
    // The row is a copy, so the caller's text is untouched. It must have at least as many commas
    // as the field's number: a search that fails returns npos, and adding 1 would start again at
    // the front. Quoted commas are not recognised. The last field works too, since replace stops
    // at the end of the row.
    std::size_t at = 0;
    for (int comma = 0; comma < field; ++comma) at = row.find(',', at) + 1;
    return row.replace(at, row.find(',', at) - at, text);
}

TEST(SeasonImport, ProblemsAreReportedOneLinePerKindAndColumn) {
    std::vector<CCsvPlayer> players = test::teamOf("BOS", 5);
    const std::vector<CCsvPlayer> second = test::teamOf("LAL", 5);
    players.insert(players.end(), second.begin(), second.end());
    std::string text = test::nbaComFile(players);
    text += test::nbaComRow({"Never Played", "LAL", EProfile::Wing, 0, 1, ""}) + "\n";
    for (int n = 1; n <= 7; ++n)  // AST is field 21
        text += withField(test::nbaComRow({"Empty Assists " + std::to_string(n), "LAL", EProfile::Wing, 300, 10, ""}),
                          21, "") + "\n";
    // FG3A is field 13, FGA field 10: 1,028 three-point attempts do not fit in three digits.
    text += withField(withField(test::nbaComRow({"Long Shooter", "BOS", EProfile::Guard, 2800, 80, ""}), 13, "1028"),
                      10, "1500") + "\n";

    const CSeasonImport imported = importSeason(text, "t.csv", {});
    std::vector<std::string> lines;
    for (const CImportProblem& problem : imported.problems) lines.push_back(problem.text());
    // Rows with the same problem in the same column share one line, which lists the first five
    // line numbers and counts the rest: seven rows give five and "2 more".
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "played no minutes; left out: 1 row (line 12 Never Played)",
                         "column \"AST\" empty, read as 0: 7 rows (lines 13, 14, 15, 16, 17 and 2 more)",
                         "column \"FG3A\" too wide for its field, read as 999: 1 row (line 20 Long Shooter 1028)"}));
    // A row with a repaired field stays in the league; the one without minutes is the only row
    // left out.
    ASSERT_NE(findPlayer(imported, "Empty Assists 1"), nullptr);
    EXPECT_EQ(findPlayer(imported, "Empty Assists 1")->assists, 0);
    EXPECT_EQ(findPlayer(imported, "Long Shooter")->threeAttempted, 999);
    const std::vector<std::string> summary = importSummaryLines(imported);
    const auto problems = std::find(summary.begin(), summary.end(), "Problems: 3 kinds");
    ASSERT_NE(problems, summary.end());
    // The problems close the summary: the heading and one line for each of the three kinds make
    // four. Two past the heading is therefore the second kind.
    EXPECT_EQ(summary.end() - problems, 4);
    EXPECT_EQ(*(problems + 2), "  " + lines[1]);
}

TEST(SeasonImport, AMadeCountAboveItsAttemptsNamesThePlayer) {
    std::vector<CCsvPlayer> players = test::teamOf("BOS", 5);
    const std::vector<CCsvPlayer> second = test::teamOf("LAL", 5);
    players.insert(players.end(), second.begin(), second.end());
    std::string text = test::nbaComFile(players);
    text += withField(test::nbaComRow({"Sure Shot", "LAL", EProfile::Wing, 300, 10, ""}), 15, "90") + "\n";  // FTM
    const CSeasonImport imported = importSeason(text, "t.csv", {});
    ASSERT_EQ(imported.problems.size(), 1u);
    EXPECT_EQ(imported.problems[0].text(),
              "column \"FTM\" more than \"FTA\", read as it: 1 row (line 12 Sure Shot 90 > 29)");
    // The attempts are taken as right and the made count is lowered to them, 90 to 29; a
    // percentage above 100 would result otherwise.
    EXPECT_EQ(findPlayer(imported, "Sure Shot")->ftMade, 29);
}

// Five players are the fewest a team may have, so these leagues are as small as the import allows.
std::string referenceFile(const std::vector<const char*>& teams) {
    std::string text = std::string(test::kReferenceHeader) + "\n";
    int rank = 1;
    for (const char* team : teams)
        for (const CCsvPlayer& player : test::teamOf(team, 5)) text += test::referenceRow(rank++, player) + "\n";
    return text;
}

// Relies on imported.teams and league.teams having the same order, both counted from 0. An unknown
// abbreviation gives an empty string, which fails the comparison.
std::string divisionOf(const CSeasonImport& imported, const std::string& abbreviation) {
    for (int t = 0; t < imported.league.teamCount; ++t)
        if (imported.teams[t].abbreviation == abbreviation)
            return imported.teams[t].name + " " + imported.league.teams[t].division;
    return "";
}

// A 1976-77 season: the Nets of New York, Buffalo's Braves, the Jazz of New
// Orleans and the Kings of Kansas City beside a Spurs team from the ABA.
TEST(SeasonImport, HistoricalTeamsTakeTheirNicknameAndDivisionOfTheSeason) {
    // The season comes from the file's name and decides which franchise an abbreviation means. XYZ
    // belongs to none, so it keeps its abbreviation as a name and is reported instead of refused.
    const CSeasonImport imported =
        importSeason(referenceFile({"NYN", "BUF", "NOJ", "SAS", "KCK", "XYZ"}), "totals_1976-77.csv", {});
    EXPECT_EQ(imported.season, "1976-77");
    EXPECT_EQ(imported.seasonSource, "the file's name");
    EXPECT_EQ(divisionOf(imported, "NYN"), "Nets Atlantic");
    EXPECT_EQ(divisionOf(imported, "BUF"), "Braves Atlantic");
    EXPECT_EQ(divisionOf(imported, "NOJ"), "Jazz Central");
    EXPECT_EQ(divisionOf(imported, "SAS"), "Spurs Central");
    EXPECT_EQ(divisionOf(imported, "KCK"), "Kings Midwest");
    EXPECT_EQ(divisionOf(imported, "XYZ"), "XYZ Pacific");  // where there is most room
    EXPECT_EQ(imported.unknownTeams, std::vector<std::string>{"XYZ"});
    const std::vector<std::string> summary = importSummaryLines(imported);
    // Counting instead of searching also catches the line appearing twice.
    EXPECT_EQ(std::count(summary.begin(), summary.end(),
                         "Teams no franchise was in 1976-77, named by their abbreviation: XYZ"),
              1);
    EXPECT_EQ(summary[2], "Season: 1976-77 (from the file's name)");

    // Without a season in its name the file's abbreviations tell it: only in 1976-77
    // were there Nets in New York and Kings in Kansas City.
    const CSeasonImport unnamed = importSeason(referenceFile({"NYN", "BUF", "NOJ", "SAS", "KCK"}), "f.csv", {});
    EXPECT_EQ(unnamed.season, "1976-77");
    EXPECT_EQ(unnamed.seasonSource, "the teams' abbreviations");
    EXPECT_TRUE(unnamed.unknownTeams.empty());
}

// The row (or header) without one of its fields (counted from 0).
std::string withoutField(const std::string& row, int field) {
    // Removes the field with the comma after it, or with the comma before it when it is the last.
    // From "a,b,c", field 1 leaves "a,c" and field 2 leaves "a,b".
    std::size_t at = 0;
    for (int comma = 0; comma < field; ++comma) at = row.find(',', at) + 1;
    const std::size_t end = row.find(',', at);
    return end == std::string::npos ? row.substr(0, at - 1) : row.substr(0, at) + row.substr(end + 1);
}

// A player with nothing estimated has no entry and gives 0.
unsigned marksOf(const CSeasonImport& imported, const std::string& name) {
    const auto found = imported.estimated.find(name);
    return found == imported.estimated.end() ? 0 : found->second;
}

constexpr int kReferenceTurnovers = 27;  // TOV's field in a Basketball-Reference row

// Five teams of 1974-75 without a TOV column and with the empty three-point
// cells of a season before the line.
std::string seasonWithoutTurnovers() {
    // The column goes from the header here and from each row below; taking it from one of them
    // alone would shift the later cells under wrong headings.
    std::string text = withoutField(test::kReferenceHeader, kReferenceTurnovers) + "\n";
    int rank = 1;
    for (const char* team : {"BOS", "BUF", "NYK", "PHI", "WSB"})
        for (const CCsvPlayer& player : test::teamOf(team, 6)) {
            // Fields 11 and 12 are the three-point makes and attempts. The columns stay and their
            // cells are empty, which is a different case from the absent turnovers.
            const std::string row = withField(withField(test::referenceRow(rank++, player), 11, ""), 12, "");
            text += withoutField(row, kReferenceTurnovers) + "\n";
        }
    return text;
}

TEST(SeasonImport, AnAbsentColumnIsEstimatedForEveryPlayerAndThreesBeforeTheLineAreZeros) {
    test::CTempDir folder;
    const CSeasonImport imported = importSeason(seasonWithoutTurnovers(), "totals_1974-75.csv", {});
    std::vector<std::string> lines;
    for (const CImportProblem& problem : imported.problems) lines.push_back(problem.text());
    // Empty three-point cells before the line existed are true zeros, while an absent turnover
    // column is unknown and gets estimated. The absent column is reported for the 30 rows as well.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "column \"3P\" empty, read as 0 (no three-point line in 1974-75): 30 rows (lines 2, 3, 4, 5, "
                         "6 and 25 more)",
                         "column \"3PA\" empty, read as 0 (no three-point line in 1974-75): 30 rows (lines 2, 3, 4, "
                         "5, 6 and 25 more)",
                         "column \"TOV\" absent, not recorded, estimated: 30 rows (lines 2, 3, 4, 5, 6 and 25 more)"}));
    EXPECT_EQ(imported.estimated.size(), 30u);
    for (int t = 1; t <= imported.league.teamCount; ++t)
        for (int s = 1; s <= 6; ++s) {
            const CPlayer& player = imported.rosters.teams[t][s];
            SCOPED_TRACE(player.name);
            // The marks are compared for equality, so a zero put in for the three-pointers must
            // not count as an estimate.
            EXPECT_EQ(marksOf(imported, player.name), kEstimatedTurnovers);
            EXPECT_GT(player.turnovers, 0);
            EXPECT_EQ(player.threeAttempted, 0);
            EXPECT_GT(player.steals, 0);  // a recorded column keeps its figures
        }

    writeImportedLeague(folder.path(), "old", imported);
    // The marks, the pace range and the calibration option have to survive in the league's files,
    // since they are read back from there and not from the CSV.
    EXPECT_EQ(readEstimatedStats(folder.path(), "old"), imported.estimated);
    EXPECT_NEAR(readRealPaceRange(folder.path(), "old"), imported.realPaceRange, 1e-4);
    EXPECT_TRUE(readCalibrationOption(folder.path(), "old"));
}

// Empty cells of steals and blocks are unknown, a recorded 0 is a 0.
TEST(SeasonImport, AnEmptyCellIsEstimatedAndARecordedZeroIsKept) {
    std::vector<CCsvPlayer> players = test::teamOf("BOS", 5);
    const std::vector<CCsvPlayer> second = test::teamOf("LAL", 5);
    players.insert(players.end(), second.begin(), second.end());
    std::string text = test::nbaComFile(players);
    const CCsvPlayer big{"Unknown Big", "LAL", EProfile::Big, 1500, 60, ""};
    // Two players with the same profile, minutes and games: this one has empty steals and blocks,
    // the next a recorded 0 in both. Any difference between them comes from those cells.
    text += withField(withField(test::nbaComRow(big), 23, ""), 24, "") + "\n";  // STL, BLK
    text += withField(withField(test::nbaComRow({"Zero Big", "LAL", EProfile::Big, 1500, 60, ""}), 23, "0"), 24, "0") +
            "\n";
    const CSeasonImport imported = importSeason(text, "t.csv", {});
    ASSERT_EQ(imported.problems.size(), 2u);
    EXPECT_EQ(imported.problems[0].text(), "column \"STL\" empty, not recorded, estimated: 1 row (line 12)");
    EXPECT_EQ(imported.problems[1].text(), "column \"BLK\" empty, not recorded, estimated: 1 row (line 12)");
    // One bit for each estimated statistic, joined in one value. The man with the recorded zeros
    // must not appear in the map.
    EXPECT_EQ(imported.estimated, (CEstimatedStats{{"Unknown Big", kEstimatedSteals | kEstimatedBlocks}}));
    const CPlayer* unknown = findPlayer(imported, "Unknown Big");
    const CPlayer* zero = findPlayer(imported, "Zero Big");
    ASSERT_TRUE(unknown && zero);
    EXPECT_GT(unknown->steals, 0);
    EXPECT_GT(unknown->blocks, unknown->steals / 2);  // a big man blocks
    EXPECT_EQ(zero->steals, 0);
    EXPECT_EQ(zero->blocks, 0);
    // Turnovers were recorded for both, so estimating his other figures must leave them alone.
    EXPECT_EQ(unknown->turnovers, zero->turnovers);
}

// The table's figures for two players of known totals, and a small record's
// offensive rebounds kept within his rebounds.
TEST(SeasonCsvEstimates, EachStatisticFromTheRecordedOnes) {
    // The recorded figures that the estimates start from. The cases change just the season and the
    // set of unknown statistics.
    CPlayer player;
    player.minutes = 1000;
    player.fgAttempted = 400;
    player.ftAttempted = 100;
    player.rebounds = 200;
    player.assists = 100;
    player.fouls = 100;
    const struct {
        int season;
        unsigned unknown;
        int offRebounds, steals, blocks, turnovers;
    } cases[] = {
        {2023, kEstimatedTurnovers, 5, 5, 5, 60},
        {1974, kEstimatedTurnovers, 5, 5, 5, 70},  // turnovers were commoner then
        {1974, kEstimatedOffRebounds | kEstimatedSteals | kEstimatedBlocks, 54, 32, 24, 5},
    };
    for (const auto& c : cases) {
        CPlayer estimated = player;
        // The four fields get 5 beforehand: a figure that is known must still be 5 afterwards, and
        // an unknown one must be overwritten.
        estimated.offRebounds = estimated.steals = estimated.blocks = estimated.turnovers = 5;
        estimateUnknownStats(estimated, c.unknown, c.season);
        EXPECT_EQ(estimated.offRebounds, c.offRebounds) << c.season << " " << c.unknown;
        EXPECT_EQ(estimated.steals, c.steals) << c.season << " " << c.unknown;
        EXPECT_EQ(estimated.blocks, c.blocks) << c.season << " " << c.unknown;
        EXPECT_EQ(estimated.turnovers, c.turnovers) << c.season << " " << c.unknown;
    }
    CPlayer small;
    small.minutes = 10;
    small.rebounds = 1;
    small.fouls = 10;
    // With this little to go on an estimate could exceed his single rebound, so the result must
    // stop at 1.
    estimateUnknownStats(small, kEstimatedOffRebounds, 1974);
    EXPECT_EQ(small.offRebounds, 1);
}

TEST(RealTeams, NicknameAndDivisionOfASeason) {
    struct CCase {
        const char* abbreviation;
        int season;
        const char* name;  // nullptr: not a team that season
        int division;
    };
    // A season is given by the year it starts in, a division by an index from 0. The pairs lie on
    // both sides of a change: SFW is a team in 1970 and no longer in 1971, and ORL moves from
    // division 1 to 2 to 0 in three seasons. The case of 2040 expects a team of today to go on in
    // later seasons.
    const CCase cases[] = {
        {"SFW", 1970, "Warriors", 3}, {"SFW", 1971, nullptr, 0},      {"HOU", 1971, "Rockets", 3},
        {"HOU", 1975, "Rockets", 1},  {"HOU", 1980, "Rockets", 2},    {"ORL", 1989, "Magic", 1},
        {"ORL", 1990, "Magic", 2},    {"ORL", 1991, "Magic", 0},      {"CHH", 1988, "Hornets", 0},
        {"NOH", 2003, "Hornets", 1},  {"NOH", 2005, nullptr, 0},      {"NOK", 2006, "Hornets", 2},
        {"CHA", 2010, "Bobcats", 1},  {"CHA", 2023, "Hornets", 1},    {"WAS", 1990, "Bullets", 0},
        {"SEA", 2008, nullptr, 0},    {"OKC", 2008, "Thunder", 3},    {"BRK", 1990, nullptr, 0},
        {"NOP", 2040, "Pelicans", 2}, {"PHW", 1970, nullptr, 0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::string(c.abbreviation) + " " + std::to_string(c.season));
        const std::optional<CRealTeamSeason> team = realTeamInSeason(c.abbreviation, c.season);
        ASSERT_EQ(team.has_value(), c.name != nullptr);
        // There is nothing to compare for a team that did not exist, and reading an empty optional
        // is undefined behaviour.
        if (!team) continue;
        EXPECT_EQ(team->name, c.name);
        EXPECT_EQ(team->division, c.division);
    }
}

TEST(RealTeams, SeasonNamedInAText) {
    // The second year must follow the first, so "1990-92" names no season, and neither does
    // "2019-2" with its single digit. Both ways of writing the turn of the century, "1999-00" and
    // "1999-2000", give 1999.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"player_totals_1990-91_bbref.csv", 1990}, {"1999-00", 1999}, {"totals 1999-2000.csv", 1999},
        {"2023-24", 2023}, {"1990-92.csv", std::nullopt}, {"totals.csv", std::nullopt}, {"2019-2", std::nullopt}};
    for (const auto& [text, season] : cases) EXPECT_EQ(seasonNamedIn(text), season) << text;
    EXPECT_EQ(seasonText(1999), "1999-00");
    // The three abbreviations were in use together in 1974-75 alone. In the next check several
    // seasons fit the known teams equally well, so the latest is taken, and the unknown XYZ does
    // not prevent that.
    EXPECT_EQ(seasonOfTeams({"KCO", "NOJ", "BUF"}), 1974);
    EXPECT_EQ(seasonOfTeams({"BRK", "CHO", "XYZ"}), kLastRealSeason);
}

// Every team of the shared real seasons is known in its season.
TEST(SeasonImportRealSeason, EveryAbbreviationOfTheSharedSeasonsIsKnown) {
    const std::string folder = std::string(BRELLION_SOURCE_DIR) + "/../shared/data/";
    // The data lies outside the source folder and may be absent, in which case the test is skipped
    // instead of failing.
    if (!fileExists(folder)) GTEST_SKIP() << "no " << folder;
    for (const char* season : {"1974-75", "1990-91", "2018-19"}) {
        const std::string path = folder + "player_totals_" + season + "_bbref.csv";
        const CSeasonImport imported = importSeasonFile(path, {});
        EXPECT_EQ(imported.season, season);
        // Comparing with an empty list, instead of asking whether it is empty, prints the unknown
        // abbreviations on failure.
        EXPECT_EQ(imported.unknownTeams, std::vector<std::string>{}) << path;
    }
}

TEST(SeasonImport, BadFilesAreRefusedWithFileLineAndColumn) {
    std::vector<CCsvPlayer> two = test::teamOf("BOS", 5);
    const std::vector<CCsvPlayer> lal = test::teamOf("LAL", 5);
    two.insert(two.end(), lal.begin(), lal.end());
    const std::string good = test::nbaComFile(two);
    // Moves the position column to the end of the header. A row that lacks it then differs from a
    // full one in its last field alone.
    std::string positionLast = test::kReferenceHeader;
    positionLast.replace(positionLast.find(",Pos"), 4, "");
    positionLast += ",Pos";
    std::string ones27;
    for (int i = 0; i < 27; ++i) ones27 += ",1";

    std::string missingColumn = good;
    missingColumn.replace(missingColumn.find("FG3A"), 4, "FG3X");
    std::string notANumber = good;
    notANumber[notANumber.find(",80,") + 2] = 'x';
    // One team more than the 32 a league can hold.
    std::vector<CCsvPlayer> many;
    for (int t = 0; t < 33; ++t) {
        const std::vector<CCsvPlayer> team = test::teamOf(std::string("T").append(std::to_string(t)), 5);
        many.insert(many.end(), team.begin(), team.end());
    }
    std::vector<CCsvPlayer> shortTeam = two;
    shortTeam.pop_back();

    struct CCase {
        std::string text;
        std::string message;
    };
    const CCase cases[] = {
        {"", "f.csv: the file is empty"},
        {"\n\n", "f.csv: the file is empty"},
        {"Name,Team\nA,B\n",
         "f.csv: line 1: not a table of season totals: no column \"PLAYER_NAME\" (NBA.com) or \"Player\" "
         "(Basketball-Reference)"},
        {missingColumn, "f.csv: line 1: missing column \"FG3A\""},
        {notANumber, "f.csv: line 2, column \"GP\": \"8x\" is not a number"},
        {test::nbaComFile(many), "f.csv: column \"TEAM_ABBREVIATION\": 33 teams; a league holds at most 32"},
        {test::nbaComFile(shortTeam),
         "f.csv: line 7, column \"TEAM_ABBREVIATION\": team LAL has 4 players; a team needs at least 5"},
        {test::nbaComFile(test::teamOf("BOS", 6)),
         "f.csv: column \"TEAM_ABBREVIATION\": 1 team; a league needs at least 2"},
        {good + "1,\"Open Quote,BOS\n", "f.csv: line 13: damaged CSV (a quote that is not closed or stray text after one)"},
        {std::string(test::kNbaComHeader) + "\n1,A,BOS,25\n", "f.csv: line 2: 4 fields, too few for the header's columns"},
        // The position, the last column here, is counted too.
        {positionLast + "\n1,A" + ones27 + "\n",
         "f.csv: line 2: 29 fields, too few for the header's columns"},
    };
    for (const CCase& c : cases) EXPECT_THROW_MSG(importSeason(c.text, "f.csv", {}), CImportError, c.message);
}

TEST(SeasonImport, AlignmentChoosesNamesGroupsControlsAndPlayoffs) {
    std::vector<CCsvPlayer> players;
    for (const char* team : {"BOS", "NYK", "LAL", "GSW"}) {
        const std::vector<CCsvPlayer> roster = test::teamOf(team, 6);
        players.insert(players.end(), roster.begin(), roster.end());
    }
    CImportOptions options;
    options.alignmentName = "a.json";
    // The Knicks are matched by name, the others by abbreviation. Boston alone sets a new name and
    // a control; a team without a control is simulated. With one team in each division, "1 team
    // per conference" is among the formats on offer.
    options.alignmentText = R"({"conferenceName": ["East", "West"],
        "divisionName": ["North", "South", "Coast", "Hills"], "injuries": 0,
        "playoffFormat": "1 team per conference", "roundSeries": ["3 of 5", "None", "None", "None"],
        "teams": [{"abbreviation": "BOS", "name": "Shamrocks", "control": "Play", "division": "North"},
                  {"name": "Knicks", "division": "South"},
                  {"abbreviation": "LAL", "division": "Coast"}, {"abbreviation": "GSW", "division": "Hills"}]})";
    const CSeasonImport imported = importSeason(test::nbaComFile(players), "f.csv", options);
    const CLeagueDef& league = imported.league;
    EXPECT_EQ(league.conferenceName, (std::array<std::string, 2>{"East", "West"}));
    EXPECT_EQ(league.injuries, 0);
    EXPECT_EQ(league.playoffFormat, "1 team per conference");
    EXPECT_EQ(league.roundSeries, (std::array<std::string, 4>{"3 of 5", "None", "None", "None"}));
    EXPECT_EQ(league.teams[0].name, "Shamrocks");
    EXPECT_EQ(league.teams[0].control, ETeamControl::Play);
    EXPECT_EQ(league.teams[0].division, "North");
    EXPECT_EQ(league.teams[1].name, "Knicks");
    EXPECT_EQ(league.teams[1].control, ETeamControl::Simulate);
    // The new name must reach the rosters as well as the league, since the two are written to
    // separate files.
    EXPECT_EQ(imported.rosters.teamNames[1], "Shamrocks");

    struct CCase {
        std::string json;
        std::string message;
    };
    // An alignment that lists teams must list the whole league, which is why naming Boston alone
    // is refused. Formats and series are checked against what the divisions allow, and the message
    // gives the choices on offer.
    const CCase cases[] = {
        {"{", "a.json: not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 2: syntax error "
              "while parsing object key - unexpected end of input; expected string literal"},
        {R"({"injuries": -1e999})",  // beyond any number type
         "a.json: not valid JSON: [json.exception.out_of_range.406] number overflow parsing '-1e999'"},
        {R"({"teams": [{"abbreviation": "XYZ", "division": "Atlantic"}]})",
         "a.json: team \"XYZ\" is not in the season file"},
        {R"({"teams": [{"abbreviation": "BOS", "division": "Atlantic"}]})",
         "a.json: team GSW of the season file is not in \"teams\""},
        {R"({"playoffFormat": "8 teams per conference"})",
         "a.json: playoff format \"8 teams per conference\" is not offered for these divisions (offered: 1 team per "
         "division, 1 team per conference)"},
        {R"({"roundSeries": ["4 of 7", "4 of 7", "4 of 7", "4 of 7"]})",
         "a.json: round 2 series \"4 of 7\" is not offered (offered: None)"},
    };
    for (const CCase& c : cases) {
        // Just the text changes between cases; the name stays "a.json", with which each message
        // begins.
        options.alignmentText = c.json;
        EXPECT_THROW_MSG(importSeason(test::nbaComFile(players), "f.csv", options), CImportError, c.message);
    }
}

TEST(SeasonImport, AGameStartsForEveryImportedTeam) {
    std::vector<CCsvPlayer> players;
    for (const char* team : {"BOS", "NYK", "LAL", "GSW", "XYZ"}) {
        // The size depends on the players gathered so far, which gives rosters of 5, 10, 6, 5 and
        // 10. Games are thus tried with the smallest team allowed as well as with deeper ones.
        const std::vector<CCsvPlayer> roster = test::teamOf(team, 5 + static_cast<int>(players.size() % 7));
        players.insert(players.end(), roster.begin(), roster.end());
    }
    test::CTempDir folder;
    const CSeasonImport imported = importSeason(test::nbaComFile(players), "f.csv", {});
    writeImportedLeague(folder.path(), "five", imported);
    // The runner loads the league from the folder, so the files must be written before it is made.
    CHeadlessGame runner(folder.path(), "five");
    const CLeagueDef& league = imported.league;
    for (int t = 0; t < league.teamCount; ++t) {
        // Each team is named first once and meets the next one; the modulo pairs the last with the
        // first. No refusal means that the game could be played with these rosters.
        const CGameSetup setup =
            CGameSetup::fromRosters(league.teams[t].name, league.teams[(t + 1) % league.teamCount].name, true);
        EXPECT_EQ(runner.playGame(setup, 7 + t).refusal, std::nullopt) << league.teams[t].name;
    }
}

class SeasonImportCli : public ::testing::Test {
protected:
    test::CTempDir home;
    test::CCliRun run(const std::string& arguments) {
        return test::runCli("--home " + test::shellQuote(home.path()) + " " + arguments);
    }
    // Replaces the file under the same name, so a later call in a test changes the input for the
    // runs after it.
    void writeCsv(const std::string& text) { replaceFile(home.file("season.csv"), text); }
};

TEST_F(SeasonImportCli, ImportsRefusesAnExistingLeagueAndWritesNothingOnABadFile) {
    writeCsv(nbaFile());
    const test::CCliRun first = run("--league mine --json import-season " + test::shellQuote(home.file("season.csv")));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // Fourteen Celtics and eleven Lakers; the two Celtics left over are free agents and not
    // counted.
    EXPECT_NE(first.out.find("\"teamPlayers\":25"), std::string::npos) << first.out;
    EXPECT_TRUE(fileExists(home.file("mine.lge")));

    // The same file was accepted a moment ago, so the refusal can come from nothing but the league
    // that now exists.
    const test::CCliRun again = run("--league mine import-season " + test::shellQuote(home.file("season.csv")));
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_EQ(again.err, "brellion-cli: League \"mine\" already exists in " + home.path() +
                             "; use --force to replace it\n");

    // Has the name column, so it is recognised as an NBA.com table, and then fails for the first
    // required column it lacks.
    writeCsv("PLAYER_NAME,TEAM_ABBREVIATION\n");
    const test::CCliRun bad = run("--league other import-season " + test::shellQuote(home.file("season.csv")));
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.err, "brellion-cli: " + home.file("season.csv") + ": line 1: missing column \"GP\"\n");
    // The file is checked before writing begins, so a refused import must not leave part of a
    // league behind.
    for (const char* extension : {".dta", ".lge", ".sch", ".sta"})
        EXPECT_FALSE(fileExists(home.file(std::string("other") + extension))) << extension;
}

// The real 2023-24 season, when the shared data folder is there: imported and
// played to the end with its playoffs.
TEST(SeasonImportRealSeason, Nba2023ImportsAndPlaysASeason) {
    const std::string source = std::string(BRELLION_SOURCE_DIR) + "/../shared/data/player_totals_2023-24.csv";
    if (!fileExists(source)) GTEST_SKIP() << "no " << source;
    test::CTempDir home;
    const std::string prefix = "--home " + test::shellQuote(home.path()) + " --league nba2024 ";
    const test::CCliRun imported = test::runCli(prefix + "import-season " + test::shellQuote(source));
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    CLeagueDef league;
    // The league is read from disk because the import ran as a command and left nothing else to
    // inspect.
    ASSERT_TRUE(readLeagueFile(home.path(), "nba2024", league));
    EXPECT_EQ(league.teamCount, 30);
    EXPECT_EQ(league.playoffFormat, "8 teams per conference");
    // The fixed seed makes the season repeatable, so a failure in this long run can be produced
    // again.
    const test::CCliRun season = test::runCli(prefix + "--seed 7 season --to-end --playoffs");
    ASSERT_EQ(season.exitCode, 0) << season.err;
    EXPECT_TRUE(playoffsStarted(home.path(), "nba2024"));
}

}  // namespace
}  // namespace brellion
