/*
 * Checks the generated demo league as data and as something playable, and a smaller fixture league
 * beside it. The demo league is written once for the whole suite and read back from disk, so the
 * tests judge what the files hold. They compare league totals, minutes and spread with fixed
 * ranges, check names, ratings, depth charts and schedule, play games with the rosters, and
 * compare the files byte for byte with a second run. League entries count teams from 0, while
 * rosters and the schedule count from 1.
 */
#include "roster/DemoLeague.h"

#include "document/KovDoc.h"
#include "data/RosterFile.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "engine/HeadlessGame.h"
#include "fixtures/FixtureLeague.h"
#include "data/ratings.h"
#include "support/FileLayout.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace brellion {
namespace {

// Holds one league for all tests of the suite, because writing and reading it for each would
// repeat the same work. The tests share these objects, so they must not change them; those that
// need to modify a player or a team work on a copy.
class DemoLeague : public ::testing::Test {
protected:
    // The order matters: the folder must exist before the league is written, and the files before
    // they are read. Half A of the roster is loaded here; another test shows that half B holds the
    // same.
    static void SetUpTestSuite() {
        folder = new test::CTempDir;
        writeDemoLeague(folder->path());
        league = new CLeagueDef;
        readLeagueFile(folder->path(), "demo", *league);
        roster = new CRosterData(readAllTeams(rosterPath(), ERosterHalf::A, false));
    }
    static void TearDownTestSuite() {
        // Frees in reverse order of creation, with the folder last, as the other two were read
        // from it.
        delete roster;
        delete league;
        delete folder;
    }
    static std::string rosterPath() { return folder->file("demo.dta"); }

    static test::CTempDir* folder;
    static CLeagueDef* league;
    static CRosterData* roster;
};

// Static members need these definitions outside the class. They stay null until the suite's setup
// has run, so nothing may use them earlier.
test::CTempDir* DemoLeague::folder = nullptr;
CLeagueDef* DemoLeague::league = nullptr;
CRosterData* DemoLeague::roster = nullptr;

// The league's counts over all team players, per team game.
struct CLeagueCounts {
    std::map<std::string, double> perTeamGame;
    double fgPct = 0, threePct = 0, ftPct = 0;
};

// Sums the players of teams 1 to the given count and divides by the team games, 29 * 82 = 2378 for
// the demo league. Free agents are left out.
CLeagueCounts leagueCounts(const CRosterData& roster, int teams) {
    std::map<std::string, long long> sums;
    for (int t = 1; t <= teams; ++t)
        for (int s = 1; s <= kTeamSlots; ++s) {
            const CPlayer& p = roster.teams[t][s];
            sums["FGM"] += p.fgMade;
            sums["FGA"] += p.fgAttempted;
            sums["3PM"] += p.threeMade;
            sums["3PA"] += p.threeAttempted;
            sums["FTM"] += p.ftMade;
            sums["FTA"] += p.ftAttempted;
            sums["ORB"] += p.offRebounds;
            // Roster rebounds include the offensive ones, so the defensive count is the
            // difference.
            sums["DRB"] += p.rebounds - p.offRebounds;
            sums["AST"] += p.assists;
            sums["STL"] += p.steals;
            sums["TOV"] += p.turnovers;
            sums["BLK"] += p.blocks;
            sums["PF"] += p.fouls;
            // Made field goals already include threes, so a three adds one point on top of its
            // two: 50 made with 10 threes and 20 free throws is 100 + 10 + 20 = 130.
            sums["PTS"] += 2 * p.fgMade + p.threeMade + p.ftMade;
        }
    CLeagueCounts counts;
    for (const auto& [name, sum] : sums) counts.perTeamGame[name] = static_cast<double>(sum) / (teams * 82);
    // The percentages come from the summed counts and are not an average of the players' own
    // percentages, which would weight a rare shooter like a frequent one. The cast avoids integer
    // division.
    counts.fgPct = static_cast<double>(sums["FGM"]) / sums["FGA"];
    counts.threePct = static_cast<double>(sums["3PM"]) / sums["3PA"];
    counts.ftPct = static_cast<double>(sums["FTM"]) / sums["FTA"];
    return counts;
}

// The tolerance is relative, 3 percent of each value: 82.1 attempts may differ by about 2.46, but
// 4.8 threes by only 0.144. The percentages get a fixed 0.005 instead.
TEST_F(DemoLeague, MatchesARealLeaguePerTeamGame) {
    const std::map<std::string, double> reference = {
        {"FGM", 36.8}, {"FGA", 82.1}, {"3PM", 4.8},  {"3PA", 13.7}, {"FTM", 19.0}, {"FTA", 25.3}, {"ORB", 12.4},
        {"DRB", 30.5}, {"AST", 22.3}, {"STL", 7.9},  {"TOV", 15.5}, {"BLK", 5.2},  {"PF", 23.3},  {"PTS", 97.5}};
    const CLeagueCounts counts = leagueCounts(*roster, 29);
    for (const auto& [name, value] : reference)
        EXPECT_NEAR(counts.perTeamGame.at(name), value, value * 0.03) << name;
    EXPECT_NEAR(counts.fgPct, 0.449, 0.005);
    EXPECT_NEAR(counts.threePct, 0.353, 0.005);
    EXPECT_NEAR(counts.ftPct, 0.750, 0.005);

    // The engine's averages come from the totals block, free agents included.
    const CLeagueAverages averages = leagueAveragesFromTotals(rosterPath());
    EXPECT_NEAR(averages.lgFga48, 82.1, 82.1 * 0.03);
    EXPECT_NEAR(averages.lgFta48, 25.3, 25.3 * 0.03);
    EXPECT_NEAR(averages.lgThreeFga48, 13.7, 13.7 * 0.03);
}

// A team season is 82 games of 240 player minutes, five players for 48 minutes each, or 19680. The
// 2 percent margin allows about 394 either way. No player may average more than a full game.
TEST_F(DemoLeague, EveryTeamPlaysItsSeasonsMinutes) {
    for (int t = 1; t <= 29; ++t) {
        int minutes = 0;
        for (int s = 1; s <= kTeamSlots; ++s) {
            const CPlayer& p = roster->teams[t][s];
            minutes += p.minutes;
            if (!p.isEmpty()) {
                EXPECT_LE(p.minutes, p.games * 48) << p.name;
            }
        }
        EXPECT_NEAR(minutes, 82 * 240, 82 * 240 * 0.02) << roster->teamNames[t];
    }
}

TEST_F(DemoLeague, SpreadLikeARealLeague) {
    int scorers25 = 0, under10 = 0;
    std::vector<double> productionPer48;
    for (int t = 1; t <= 29; ++t) {
        double production = 0;
        for (int s = 1; s <= kTeamSlots; ++s) {
            // A copy, because the production is computed into the player and the shared roster
            // must stay as read.
            CPlayer p = roster->teams[t][s];
            if (p.isEmpty()) continue;
            const double points = 2 * p.fgMade + p.threeMade + p.ftMade;
            // The comparison adds 0 or 1. Points are a double, so the average is not cut down to a
            // whole number before it meets the limit.
            scorers25 += points / p.games >= 25;
            under10 += static_cast<double>(p.minutes) / p.games < 10;
            computeProduction(p, 2);
            production += p.production;
        }
        // Divides by the player minutes of a full season, 82 * 240, and scales to 48, which puts
        // all teams on one footing.
        productionPer48.push_back(production / (82 * 240) * 48);
    }
    EXPECT_GE(scorers25, 2);
    EXPECT_LE(scorers25, 10);
    EXPECT_GE(under10, 10);
    EXPECT_LE(under10, 29 * 3);
    // A few strong and a few weak teams.
    std::sort(productionPer48.begin(), productionPer48.end());
    // After sorting, the front is the weakest team and the back the strongest; the best must be
    // more than a fifth above the worst.
    EXPECT_GT(productionPer48.back(), productionPer48.front() * 1.2);
}

TEST_F(DemoLeague, LeagueDefinition) {
    ASSERT_EQ(league->teamCount, 29);
    EXPECT_EQ(league->playoffFormat, "8 teams per conference");
    EXPECT_EQ(league->roundSeries, (std::array<std::string, 4>{"3 of 5", "4 of 7", "4 of 7", "4 of 7"}));
    EXPECT_EQ(league->conferenceName, (std::array<std::string, 2>{"Eastern", "Western"}));
    EXPECT_EQ(league->divisionName, (std::array<std::string, 4>{"Atlantic", "Central", "Midwest", "Pacific"}));
    EXPECT_EQ(league->injuries, 1);
    const char* expected[] = {"76ers",     "Celtics",   "Heat",     "Knicks",    "Magic",   "Nets",   "Wizards",
                              "Bucks",     "Bulls",     "Cavaliers", "Hawks",    "Hornets", "Pacers", "Pistons",
                              "Raptors",   "Grizzlies", "Jazz",     "Mavericks", "Nuggets", "Rockets", "Spurs",
                              "Wolves",    "Blazers",   "Clippers", "Kings",     "Lakers",  "Sonics", "Suns",
                              "Warriors"};
    // Each number is the index just after a division's last team, so the divisions hold 7, 8, 7
    // and 7 teams.
    const int divisionEnds[] = {7, 15, 22, 29};
    for (int t = 0; t < 29; ++t) {
        const CLeagueTeamEntry& entry = league->teams[t];
        EXPECT_EQ(entry.name, expected[t]);
        EXPECT_EQ(entry.control, ETeamControl::Simulate);
        // Finds the first end greater than the index: team 6 falls in division 0, while team 7 is
        // not below the end 7 and falls in division 1. Halving the division gives the conference,
        // 0 and 1 for the Eastern and 2 and 3 for the Western.
        const int division = static_cast<int>(std::upper_bound(std::begin(divisionEnds), std::end(divisionEnds), t) -
                                              std::begin(divisionEnds));
        EXPECT_EQ(entry.division, league->divisionName[division]) << entry.name;
        EXPECT_EQ(entry.conference, league->conferenceName[division / 2]) << entry.name;
        // The roster must name the teams in the league's order, shifted by one since its teams
        // start at 1.
        EXPECT_EQ(roster->teamNames[t + 1], entry.name);
    }
}

TEST_F(DemoLeague, PlayersAreCompleteAndNamedOnce) {
    // Shared by team players and free agents, so a name may occur once in the entire league: 29 *
    // 13 + 30 = 407 names.
    std::set<std::string> names;
    const CLeagueAverages averages = leagueAveragesFromTotals(rosterPath());
    auto checkPlayer = [&](const CPlayer& p) {
        EXPECT_LE(p.name.size(), 16u) << p.name;
        EXPECT_TRUE(names.insert(p.name).second) << p.name;
        EXPECT_NE(p.name.find(' '), std::string::npos) << p.name;
        // Recalculates the ratings on a copy and compares them with the stored ones. A stored
        // rating that did not follow from the player's counts would change as soon as something
        // recalculated it.
        CPlayer rated = p;
        calculateRatings(rated);
        EXPECT_EQ(rated.offMovement, p.offMovement) << p.name;
        EXPECT_EQ(rated.defMovement, p.defMovement) << p.name;
        EXPECT_EQ(rated.offPenetration, p.offPenetration) << p.name;
        EXPECT_EQ(rated.defPenetration, p.defPenetration) << p.name;
        EXPECT_EQ(rated.offPost, p.offPost) << p.name;
        EXPECT_EQ(rated.defPost, p.defPost) << p.name;
        EXPECT_EQ(rated.offTransition, p.offTransition) << p.name;
        EXPECT_EQ(rated.defTransition, p.defTransition) << p.name;
        EXPECT_GE(p.clutch, 1);
        EXPECT_LE(p.clutch, 3);
        EXPECT_GE(p.consistency, 1);
        EXPECT_LE(p.consistency, 3);
        EXPECT_GE(p.games, 1);
        EXPECT_LE(p.games, 82);
        // Every player needs at least one two-point attempt; field goal attempts include the
        // threes, hence the difference.
        EXPECT_GT(p.fgAttempted - p.threeAttempted, 0) << p.name;
        EXPECT_LE(p.fgMade, p.fgAttempted);
        EXPECT_LE(p.threeMade, p.threeAttempted);
        EXPECT_LE(p.ftMade, p.ftAttempted);
        EXPECT_LE(p.offRebounds, p.rebounds);
    };
    for (int t = 1; t <= 29; ++t) {
        CTeamRoster team = roster->teams[t];
        for (int s = 1; s <= kTeamSlots; ++s) {
            // Players fill slots 1 to 13 without a gap and the slots above stay empty. The first
            // twelve are active and the thirteenth is not.
            EXPECT_EQ(team[s].isEmpty(), s > 13) << roster->teamNames[t] << " slot " << s;
            if (team[s].isEmpty()) continue;
            checkPlayer(team[s]);
            EXPECT_EQ(team[s].active, s <= 12 ? 1 : 0);
        }
        // Support as the editor's save computes it from the league's averages.
        CTeamRoster recomputed = team;
        CTeamMinutes edited;
        edited.fill(-1);
        updateTeammateSupport(recomputed, edited, averages.lgFga48, averages.lgFta48, averages.lgThreeFga48);
        for (int s = 1; s <= 13; ++s) EXPECT_EQ(team[s].teammateSupport, recomputed[s].teammateSupport);
    }
    int freeAgents = 0;
    // Walks all free agent slots and skips empty ones, so the count of 30 does not depend on where
    // the players sit.
    for (int n = 1; n <= kFreeAgentSlots; ++n)
        if (!roster->freeAgents[n].isEmpty()) {
            ++freeAgents;
            checkPlayer(roster->freeAgents[n]);
        }
    EXPECT_EQ(freeAgents, 30);
}

// The rule of the game setup: among the twelve who dress, every position has a
// 1st on its depth chart or a player listed there.
TEST_F(DemoLeague, DepthChartsHaveAFirstAtEveryPosition) {
    // Same order as the depth array below, since one index picks from both. The centre is spelled
    // with a leading blank, and the comparison is exact.
    const char* positions[] = {"PG", "SG", "SF", "PF", " C"};
    for (int t = 1; t <= 29; ++t)
        for (int f = 0; f < 5; ++f) {
            int firsts = 0, seconds = 0;
            for (int s = 1; s <= 12; ++s) {
                const CPlayer& p = roster->teams[t][s];
                const int depth[] = {p.depthPG, p.depthSG, p.depthSF, p.depthPF, p.depthC};
                // Stricter than the setup's rule: exactly one player must be both first on the
                // chart and listed at that position. Seconds may be listed elsewhere, and there
                // may be several.
                firsts += depth[f] == 1 && p.position == positions[f];
                seconds += depth[f] == 2;
            }
            EXPECT_EQ(firsts, 1) << roster->teamNames[t] << " " << positions[f];
            EXPECT_GE(seconds, 1) << roster->teamNames[t] << " " << positions[f];
        }
}

// Each team visits the next one in the list and the last visits the first, so all 29 appear once
// away and once at home. Only a refusal to start fails the test; the score does not matter.
TEST_F(DemoLeague, EveryTeamStartsAGame) {
    CHeadlessGame runner(folder->path(), "demo");
    for (int t = 0; t < 29; ++t) {
        const std::string& visitor = league->teams[t].name;
        const std::string& home = league->teams[(t + 1) % 29].name;
        EXPECT_EQ(runner.playGame(CGameSetup::fromRosters(visitor, home, true), 1000 + t).refusal, std::nullopt)
            << visitor << " at " << home;
    }
}

TEST_F(DemoLeague, OtherFilesAndBothRosterHalves) {
    const std::string image = readAll(rosterPath());
    // The size is asserted first, because the helpers below cut their parts out of this image.
    ASSERT_EQ(image.size(), kRosterFileSize);
    // Team blocks and totals, then the free agents, alike in both halves.
    EXPECT_EQ(test::rosterTeamsAndTotals(image, ERosterHalf::A), test::rosterTeamsAndTotals(image, ERosterHalf::B));
    EXPECT_EQ(test::rosterFreeAgents(image, ERosterHalf::A), test::rosterFreeAgents(image, ERosterHalf::B));

    const CScheduleGrid grid = readScheduleGrid(folder->path(), "demo");
    // Teams are numbered from 1, so element 0 stays unused. A matchup above 0 marks a scheduled
    // game and counts for both its teams; 82 games for each of 29 teams makes 29 * 41 = 1189
    // games.
    std::array<int, 30> games{};
    for (const auto& month : grid.slots)
        for (const auto& day : month)
            for (const auto& slot : day)
                if (slot.matchup > 0) ++games[slot.visitor()], ++games[slot.home()];
    for (int t = 1; t <= 29; ++t) EXPECT_EQ(games[t], 82);
    EXPECT_FALSE(grid.seasonInProgress());

    // The statistics file must have its full size with every byte zero. The string is built with
    // an explicit length, so the zero bytes are part of the comparison.
    EXPECT_EQ(readAll(CLeagueFiles(folder->path(), "demo").statistics()), std::string(kStatisticsFileSize, '\0'));
}

// Writes the league a second time into another folder and compares all four files whole. The
// output may therefore depend neither on the folder nor on anything that varies between runs.
TEST_F(DemoLeague, SameBytesEveryTime) {
    test::CTempDir again;
    std::string stale(kRosterFileSize, 'x');
    replaceFile(again.file("demo.dta"), stale);  // an old league of that name is replaced whole
    writeDemoLeague(again.path());
    for (const char* extension : {".dta", ".lge", ".sch", ".sta"})
        EXPECT_EQ(readAll(again.file(std::string("demo") + extension)),
                  readAll(folder->file(std::string("demo") + extension)))
            << extension;
}

// Checks the six-team league that other tests can build on: its definition must be readable from
// disk, each team has 10 games, 30 in total, and every roster can start a game both as visitor and
// at home.
TEST(FixtureLeague, SmallLeagueReadyToPlay) {
    test::CTempDir folder;
    const CLeagueDef def = test::makeFixtureLeague(folder.path(), "mini");
    CLeagueDef read;
    ASSERT_TRUE(readLeagueFile(folder.path(), "mini", read));
    EXPECT_EQ(read.teamCount, 6);
    EXPECT_EQ(def.teamCount, 6);
    EXPECT_EQ(read.playoffFormat, "2 teams per conference");
    EXPECT_EQ(read.teams[0].name, "Celtics");
    EXPECT_EQ(read.teams[5].name, "Lakers");

    const CScheduleGrid grid = readScheduleGrid(folder.path(), "mini");
    std::array<int, 7> games{};
    for (const auto& month : grid.slots)
        for (const auto& day : month)
            for (const auto& slot : day)
                if (slot.matchup > 0) ++games[slot.visitor()], ++games[slot.home()];
    for (int t = 1; t <= 6; ++t) EXPECT_EQ(games[t], 10);

    CHeadlessGame runner(folder.path(), "mini");
    for (int t = 0; t < 6; ++t) {
        const CGameSetup setup = CGameSetup::fromRosters(read.teams[t].name, read.teams[(t + 1) % 6].name, true);
        EXPECT_EQ(runner.playGame(setup, 5 + t).refusal, std::nullopt);
    }
}

}  // namespace
}  // namespace brellion
