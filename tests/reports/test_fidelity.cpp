/*
 * Checks the report that sets a league's real figures against its simulated ones, on a two-team
 * league small enough to work out by hand. The fixture writes the league files and a schedule
 * before each test; playTenGames adds the simulated records, and only then is a model built or the
 * command line run over the same folder. The model's numbers are compared with hand-worked ones,
 * and the command line's text and sorted players with a model built the same way. A change to a
 * count in the fixture therefore moves expected figures in several tests.
 */
#include "data/CalibrationFile.h"
#include "data/LeagueTransaction.h"
#include "data/ScheduleFile.h"
#include "data/file_io.h"
#include "fixtures/ReportLeague.h"
#include "reports/FidelityModel.h"
#include "support/RunCli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <vector>

namespace brellion {
namespace {

using test::CReportLeague;

// The column of a statistic's real, simulated or difference figure.
int realColumn(int stat) { return 2 + 3 * stat; }
// Columns 0 and 1 are the team and the player, then three columns follow for each statistic.
// Rebounds, statistic 3, have their real figure in column 11, the simulated one in 12 and the
// difference in 13.
int simulatedColumn(int stat) { return 3 + 3 * stat; }

// Here fgm and fga include the three-pointers, and reb includes the offensive rebounds. The zero
// defaults let a test name only the counts it needs, or pass {} for a player with minutes alone.
struct CRealCounts {
    int fgm = 0, fga = 0, threeMade = 0, threeAttempted = 0, ftm = 0, fta = 0, orb = 0, reb = 0, ast = 0, stl = 0,
        tov = 0, blk = 0, pf = 0;
};

// The counts go over unchanged, because a roster player holds totals: Al's 480 goals already
// include his 100 threes, which gives 480 * 2 + 100 + 200 = 1260 points.
CPlayer realPlayer(const std::string& name, int games, int minutes, const CRealCounts& c) {
    CPlayer p = test::rosterPlayer(name, "PG", games, minutes);
    p.fgMade = c.fgm;
    p.fgAttempted = c.fga;
    p.threeMade = c.threeMade;
    p.threeAttempted = c.threeAttempted;
    p.ftMade = c.ftm;
    p.ftAttempted = c.fta;
    p.offRebounds = c.orb;
    p.rebounds = c.reb;
    p.assists = c.ast;
    p.steals = c.stl;
    p.turnovers = c.tov;
    p.blocks = c.blk;
    p.fouls = c.pf;
    return p;
}

// Split form: two-point goals, three-pointers, offensive and defensive rebounds apart.
struct CSimCounts {
    // Totals have to be added up from these: Al's 60 and 15 goals on 110 and 40 attempts make 75
    // of 150, or 50.0 percent, and his 6 and 42 rebounds make 48.
    int fgm2 = 0, fga2 = 0, fgm3 = 0, fga3 = 0, ftm = 0, fta = 0, orb = 0, drb = 0, ast = 0, stl = 0, tov = 0, blk = 0,
        pf = 0;
};

// The field names match the roster player's but not their meaning: fgMade takes two-point goals
// only and rebounds takes the defensive ones only. Passing totals here would count threes and
// offensive rebounds twice.
CSimPlayer simRecord(const std::string& name, int games, int minutes, const CSimCounts& c) {
    CSimPlayer r = test::statRecord(name, games, minutes);
    r.fgMade = c.fgm2;
    r.fgAttempted = c.fga2;
    r.threeMade = c.fgm3;
    r.threeAttempted = c.fga3;
    r.ftMade = c.ftm;
    r.ftAttempted = c.fta;
    r.offRebounds = c.orb;
    r.rebounds = c.drb;
    r.assists = c.ast;
    r.steals = c.stl;
    r.turnovers = c.tov;
    r.blocks = c.blk;
    r.fouls = c.pf;
    return r;
}

// Two teams of 2,880 real minutes each, a schedule of 12 games (24 team games)
// and ten simulated games each. Al and Cy have more than 1,000 real minutes, Bo
// and Di fewer; Di has no simulated record; Cy's record is not the first of his
// block. The rest of each team's players share a record; the teams' totals hold
// 28 and 28 more rebounds, the ones credited to the team.
class FidelityTest : public ::testing::Test {
protected:
    // Team numbers start at 1, so the Hawks are team 1 and the Owls team 2.
    CReportLeague league{{"Hawks", "Owls"}};
    test::CTempDir home;

    // The real counts are chosen to divide evenly by the 24 team games: 1000 + 440 shots give 60.0
    // a game, 480 + 240 goals give 30.0. The minutes agree with the schedule, as 2400 + 480 and
    // 1920 + 960 are both 2880, which is 12 games of 240.
    void SetUp() override {
        const CRealCounts al{.fgm = 480, .fga = 1000, .threeMade = 100, .threeAttempted = 250, .ftm = 200, .fta = 250,
                             .orb = 50, .reb = 300, .ast = 400, .stl = 100, .tov = 150, .blk = 20, .pf = 160};
        const CRealCounts cy{.fgm = 240, .fga = 440, .ftm = 100, .fta = 230, .orb = 190, .reb = 600, .ast = 80,
                             .stl = 44, .tov = 90, .blk = 100, .pf = 200};
        league.player(1, 1) = realPlayer("Al Hawk", 80, 2400, al);
        league.player(1, 2) = realPlayer("Bo Hawk", 40, 480, {});
        league.player(2, 1) = realPlayer("Cy Owl", 64, 1920, cy);
        league.player(2, 2) = realPlayer("Di Owl", 48, 960, {});
        league.write();
        writeSchedule(12);
    }

    // Writes a schedule with one game on each of the first `games` days. The grid starts empty and
    // the file is replaced whole, so a second call does not add to the first: 10 after 12 leaves
    // 10 games, or 20 team games.
    void writeSchedule(int games) const {
        CScheduleGrid grid;
        for (int day = 0; day < games; ++day) grid.at(0, day, 0).matchup = 102;
        std::string image(kBlankScheduleSize, '\0');
        encodeScheduleGrid(image, grid);
        replaceFile(league.path(".sch"), image);
    }

    // For each team the players' records and the rebounds credited to the team must add up to the
    // record of totals. A changed count for Al or Cy needs the opposite change in the rest of his
    // team, or a change in the totals.
    void playTenGames() {
        const CSimCounts al{.fgm2 = 60, .fga2 = 110, .fgm3 = 15, .fga3 = 40, .ftm = 30, .fta = 40, .orb = 6,
                            .drb = 42, .ast = 45, .stl = 15, .tov = 30, .blk = 3, .pf = 20};
        const CSimCounts hawks{.fgm2 = 250, .fga2 = 500, .fgm3 = 50, .fga3 = 100, .ftm = 150, .fta = 200, .orb = 80,
                               .drb = 300, .ast = 200, .stl = 60, .tov = 110, .blk = 30, .pf = 190};
        const CSimCounts cy{.fgm2 = 40, .fga2 = 80, .ftm = 10, .fta = 20, .orb = 20, .drb = 40, .ast = 10, .stl = 5,
                            .tov = 10, .blk = 15, .pf = 30};
        const CSimCounts owls{.fgm2 = 200, .fga2 = 420, .fgm3 = 30, .fga3 = 80, .ftm = 130, .fta = 200, .orb = 120,
                              .drb = 360, .ast = 160, .stl = 40, .tov = 90, .blk = 50, .pf = 210};
        // The totals less Al and less the team's 8 offensive and 20 defensive rebounds.
        const CSimCounts restOfHawks{.fgm2 = 190, .fga2 = 390, .fgm3 = 35, .fga3 = 60, .ftm = 120, .fta = 160,
                                     .orb = 66, .drb = 238, .ast = 155, .stl = 45, .tov = 80, .blk = 27, .pf = 170};
        // The totals less Cy and less the team's 12 offensive and 16 defensive rebounds.
        const CSimCounts restOfOwls{.fgm2 = 160, .fga2 = 340, .fgm3 = 30, .fga3 = 80, .ftm = 120, .fta = 180,
                                    .orb = 88, .drb = 304, .ast = 150, .stl = 35, .tov = 80, .blk = 35, .pf = 180};
        league.setRecord(EStatHalf::Season, 1, 1, simRecord("Al Hawk", 10, 360, al));
        league.setRecord(EStatHalf::Season, 1, 2, simRecord("Hawks Rest", 10, 2040, restOfHawks));
        league.setRecord(EStatHalf::Season, 2, 3, simRecord("Owls Rest", 10, 1860, restOfOwls));
        // Record 31 holds the team's totals. Its 2400 minutes are ten games of 240, and the
        // players' 360 + 2040 add up to the same.
        league.setRecord(EStatHalf::Season, 1, 31, simRecord("Hawks", 10, 2400, hawks));
        // Takes the first record of the block, so that matching Cy by his roster slot would find
        // this one and give him zeros. The 300 minutes bring the Owls' players to 2400 (300 + 240
        // + 1860) without adding to any other count.
        league.setRecord(EStatHalf::Season, 2, 1, simRecord("Someone Else", 10, 300, {}));
        league.setRecord(EStatHalf::Season, 2, 2, simRecord("Cy Owl", 10, 240, cy));
        league.setRecord(EStatHalf::Season, 2, 31, simRecord("Owls", 10, 2400, owls));
        // SetUp wrote the files before these records existed, so they are written again. The
        // schedule is not among the three files and stays as it was.
        league.write();
    }

    // Call this after the files are in place, since the model takes its figures from the league
    // folder.
    CFidelityModel model(int minMinutes = CFidelityModel::kDefaultMinMinutes) const {
        return CFidelityModel(league.folder(), CReportLeague::kName, minMinutes);
    }

    // The arguments go to the shell as they stand, so a value with a space needs its own quotes,
    // as in --sort 'Reb/48 Real'. Options for the whole program, such as --league and --json, come
    // before the command's name.
    test::CCliRun run(const std::string& arguments) const {
        return test::runCli("--home " + test::shellQuote(home.path()) + " --data " + test::shellQuote(league.folder()) +
                            " " + arguments);
    }
};

// The names in the order shown, so one comparison checks both which players pass the threshold and
// how they are sorted.
std::vector<std::string> names(const CFidelityModel& model) {
    std::vector<std::string> result;
    for (const CFidelityPlayer& p : model.players()) result.push_back(p.name);
    return result;
}

// An empty real value stands for a row with no real figure. An empty relative value stands for
// that too, or for a percentage, whose difference is given in points only.
struct CLeagueCase {
    const char* statistic;
    std::optional<double> real;
    double simulated;
    std::optional<double> relative;
};

// Real sums are divided by 24 and simulated ones by 20, so the sides compare although the seasons
// differ in length: 1440 / 24 = 60.0 shots against 1100 / 20 = 55.0, a relative difference of -5 /
// 60, or -8.33 percent.
TEST_F(FidelityTest, LeagueTableIsPerTeamGameRealAgainstSimulated) {
    playTenGames();
    const CFidelityModel m = model();
    EXPECT_DOUBLE_EQ(m.realTeamGames(), 24.0);
    EXPECT_EQ(m.simulatedTeamGames(), 20);
    // The rebound rows leave out those credited to the teams. Of 200 offensive rebounds in the
    // totals 20 are the teams', so ORB is 180 / 20 = 9.0; DRB is (660 - 36) / 20 = 31.2. The 56
    // left out make the last row, 56 / 20 = 2.8.
    const std::vector<CLeagueCase> cases = {
        {"FGA", 60.0, 55.0, -100.0 / 12},     {"FGM", 30.0, 26.5, -11.666667},
        {"FG%", 50.0, 48.181818, {}},         {"3PA", 10.416667, 9.0, -13.6},
        {"3P%", 40.0, 44.444444, {}},         {"FTA", 20.0, 20.0, 0.0},
        {"FT%", 62.5, 70.0, {}},              {"ORB", 10.0, 9.0, -10.0},
        {"DRB", 27.5, 31.2, 3.7 / 27.5 * 100}, {"AST", 20.0, 18.0, -10.0},
        {"STL", 6.0, 5.0, -16.666667},        {"TOV", 10.0, 10.0, 0.0},
        {"BLK", 5.0, 4.0, -20.0},             {"PF", 15.0, 20.0, 100.0 / 3},
        {"PTS", 76.666667, 71.0, -7.391304}, {"Team REB", {}, 2.8, {}},
    };
    ASSERT_EQ(m.leagueRows().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const CFidelityLeagueRow& row = m.leagueRows()[i];
        SCOPED_TRACE(cases[i].statistic);
        EXPECT_EQ(row.statistic, cases[i].statistic);
        // Presence is asserted before the values are read, as reading an empty optional is
        // undefined.
        ASSERT_EQ(row.real.has_value(), cases[i].real.has_value());
        ASSERT_TRUE(row.simulated);
        EXPECT_NEAR(*row.simulated, cases[i].simulated, 1e-5);
        // A difference needs both sides. The simulated one was just asserted, so only the real one
        // decides here.
        ASSERT_EQ(row.difference().has_value(), cases[i].real.has_value());
        if (cases[i].real) {
            EXPECT_NEAR(*row.real, *cases[i].real, 1e-5);
            EXPECT_NEAR(*row.difference(), cases[i].simulated - *cases[i].real, 1e-5);
        }
        ASSERT_EQ(row.relativeDifference().has_value(), cases[i].relative.has_value());
        if (cases[i].relative) {
            EXPECT_NEAR(*row.relativeDifference(), *cases[i].relative, 1e-5);
        }
    }
    // The lines round to one decimal. A percentage's line ends after the difference, and a missing
    // figure is printed as a dash.
    EXPECT_EQ(m.leagueLines()[0], "FGA             60.0   55.0   -5.0  -8.3%");
    EXPECT_EQ(m.leagueLines()[2], "FG%             50.0   48.2   -1.8");
    EXPECT_EQ(m.leagueLines()[15], "Team REB           -    2.8      -");
    EXPECT_EQ(m.summaryLines()[0], "Team games: 24 real (each team's games in the schedule), 20 simulated (played)");
}

// Real figures divide by the scheduled games, whatever minutes the players
// played (overtime, players cut from the roster); without a schedule, by the
// teams' real minutes / 240.
TEST_F(FidelityTest, RealTeamGamesAreTheScheduledOnes) {
    // Ten games make the two ways of counting disagree: the schedule gives 20 team games, while
    // the minutes, 5760 / 240, still give 24. With twelve games a mix-up of the two would not
    // show.
    writeSchedule(10);
    CFidelityModel scheduled = model();
    EXPECT_DOUBLE_EQ(scheduled.realTeamGames(), 20.0);
    EXPECT_DOUBLE_EQ(*scheduled.leagueRows()[0].real, 1440.0 / 20);
    std::remove(league.path(".sch").c_str());
    const CFidelityModel unscheduled = model();
    EXPECT_DOUBLE_EQ(unscheduled.realTeamGames(), 24.0);
    EXPECT_EQ(unscheduled.summaryLines()[0],
              "Team games: 24.0 real (no schedule: the teams' real minutes / 240), 0 simulated (played)");
}

// The figures run in the order of the statistic numbers: minutes per game, field goal percentage,
// then points, rebounds, assists, steals, blocks and turnovers per 48 minutes. Al's simulated
// points are 60 * 2 + 15 * 3 + 30 = 195 in 360 minutes, or 26.0 per 48.
TEST_F(FidelityTest, PlayersAreMatchedToTheirRecordsByName) {
    playTenGames();
    const CFidelityModel m = model();
    ASSERT_EQ(names(m), (std::vector<std::string>{"Al Hawk", "Cy Owl"}));
    const CFidelityPlayer& al = m.players()[0];
    EXPECT_EQ(al.team, "Hawks");
    EXPECT_EQ(al.realMinutes, 2400);
    const std::array<double, kFidelityStatCount> alReal = {30.0, 48.0, 25.2, 6.0, 8.0, 2.0, 0.4, 3.0};
    const std::array<double, kFidelityStatCount> alSimulated = {36.0, 50.0, 26.0, 6.4, 6.0, 2.0, 0.4, 4.0};
    const std::array<double, kFidelityStatCount> cySimulated = {24.0, 50.0, 18.0, 12.0, 2.0, 1.0, 3.0, 2.0};
    for (int stat = 0; stat < kFidelityStatCount; ++stat) {
        SCOPED_TRACE(fidelityStatTitle(stat));
        EXPECT_NEAR(al.real[stat], alReal[stat], 1e-9);
        EXPECT_NEAR(*al.simulatedValue(stat), alSimulated[stat], 1e-9);
        EXPECT_NEAR(*al.difference(stat), alSimulated[stat] - alReal[stat], 1e-9);
        EXPECT_NEAR(*m.players()[1].simulatedValue(stat), cySimulated[stat], 1e-9);
    }
    EXPECT_EQ(m.playerLines()[0],
              "Hawks Al Hawk   30.0  36.0  +6.0   48.0  50.0  +2.0   25.2  26.0  +0.8    6.0   6.4  +0.4"
              "    8.0   6.0  -2.0    2.0   2.0  +0.0    0.4   0.4  +0.0    3.0   4.0  +1.0");
}

// Al's turnovers and Cy's steals and blocks were estimated at the import: no
// real figure, no error; the league's rows of those statistics have none either.
TEST_F(FidelityTest, AnEstimatedRealFigureIsShownAsUnknownAndHasNoError) {
    playTenGames();
    {
        // The transaction is committed and ends with this block, before the model reads the files.
        CLeagueTransaction tx(league.folder(), CReportLeague::kName);
        writeLeagueCalibration(
            tx, {false, {{"Al Hawk", kEstimatedTurnovers}, {"Cy Owl", kEstimatedSteals | kEstimatedBlocks}}});
        tx.commit();
    }
    const CFidelityModel m = model();
    // One player's estimate is enough to empty a league row: only Cy's steals and blocks are
    // estimated, yet STL and BLK lose their real figures for the whole league.
    for (const CFidelityLeagueRow& row : m.leagueRows()) {
        SCOPED_TRACE(row.statistic);
        const bool estimated = row.statistic == "TOV" || row.statistic == "STL" || row.statistic == "BLK";
        EXPECT_EQ(row.estimated, estimated);
        EXPECT_EQ(row.real.has_value(), !estimated && row.statistic != "Team REB");
        EXPECT_EQ(row.difference().has_value(), row.real.has_value());
    }
    EXPECT_EQ(m.leagueLines()[11], "TOV                -   10.0      -");
    const CFidelityPlayer& al = m.players()[0];
    EXPECT_FALSE(al.realValue(kFidelityTurnovers));
    EXPECT_FALSE(al.difference(kFidelityTurnovers));
    EXPECT_TRUE(al.realValue(kFidelitySteals));
    EXPECT_EQ(m.playerCells()[0][realColumn(kFidelityTurnovers)], "-");
    EXPECT_EQ(m.playerCells()[0][simulatedColumn(kFidelityTurnovers)], "4.0");
    EXPECT_EQ(m.playerCells()[1][realColumn(kFidelitySteals)], "-");
    // A point needs both figures, so only Al is left in the blocks' scatter.
    EXPECT_EQ(m.scatter(kFidelityBlocks).points.size(), 1u);
    // The median errors leave the estimated figures out: Al's steals alone.
    ASSERT_EQ(m.errors()[kFidelitySteals].statistic, "Stl/48");
    EXPECT_EQ(m.errors()[kFidelitySteals].players, 1);
    EXPECT_EQ(m.errors()[kFidelityTurnovers].players, 1);
    // Searched for anywhere in the summary, so its place is not fixed here. The statistics are
    // listed in the order of the player columns, not of the league table, where TOV comes before
    // BLK.
    EXPECT_NE(std::find(m.summaryLines().begin(), m.summaryLines().end(),
                        "Not recorded in the season's file, estimated and shown as \"-\": STL BLK TOV"),
              m.summaryLines().end());

    const test::CCliRun result = run("--league reports --json fidelity");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json["table"][11]["real"], nullptr);
    EXPECT_EQ(json["table"][11]["estimated"], true);
    EXPECT_EQ(json["players"][0]["figures"]["TO/48"],
              nlohmann::json::parse(R"({"real":null,"estimated":true,"simulated":4.0,"difference":null})"));
}

// With two players the median is the mean of their two errors, which is how the expected values
// are written. The minutes' error is not taken from the per-game column, where Al's 36.0 against
// 30.0 would be +20 percent; his 2400 of the team's 2880 real minutes are 200 of 240, and 36
// against 200 is -82 percent.
TEST_F(FidelityTest, MedianErrorsOfTheShownPlayers) {
    playTenGames();
    const CFidelityModel m = model();
    ASSERT_EQ(m.errors().size(), static_cast<std::size_t>(kFidelityStatCount));
    const CFidelityError& fg = m.errors()[kFidelityFgPct];
    EXPECT_TRUE(fg.points);
    EXPECT_EQ(fg.players, 2);
    // Errors of a percentage are in points. Al is 2.0 over and Cy, 50.0 against 240 / 440 = 54.5,
    // is 4.5 under, so the signed errors partly cancel (-1.3) and the absolute ones do not (3.3).
    EXPECT_NEAR(fg.median, (2.0 + (50.0 - 240.0 / 4.4)) / 2, 1e-9);
    EXPECT_NEAR(fg.medianAbsolute, (2.0 + (240.0 / 4.4 - 50.0)) / 2, 1e-9);
    const CFidelityError& steals = m.errors()[kFidelitySteals];
    // Other statistics have their errors in percent of the real figure: Cy's 1.0 steals against
    // 1.1 is -9.1 percent and Al's error is 0, so the median is -4.5.
    EXPECT_FALSE(steals.points);
    EXPECT_NEAR(steals.median, (0.0 + (1.0 - 1.1) / 1.1 * 100) / 2, 1e-9);
    // Minutes against the real share of 240: Al 200 (36 played), Cy 160 (24 played).
    EXPECT_NEAR(m.errors()[kFidelityMinutes].median, (-82.0 - 85.0) / 2, 1e-9);
    EXPECT_EQ(m.summaryLines()[1], "Median errors of the 2 players with at least 1000 real minutes:");
}

TEST_F(FidelityTest, ThresholdChoosesThePlayersAndTheirErrors) {
    playTenGames();
    // The threshold is inclusive, as Di has exactly 960 real minutes.
    CFidelityModel m = model(960);
    EXPECT_EQ(names(m), (std::vector<std::string>{"Al Hawk", "Cy Owl", "Di Owl"}));
    EXPECT_FALSE(m.players()[2].played);
    EXPECT_EQ(m.errors()[kFidelityFgPct].players, 2);  // Di has no simulated figures
    // Changing the threshold on the same model chooses the players anew and works out the errors
    // again: with Al alone the steals' median is his own 0.0.
    m.setMinMinutes(2000);
    EXPECT_EQ(names(m), (std::vector<std::string>{"Al Hawk"}));
    EXPECT_NEAR(m.errors()[kFidelitySteals].median, 0.0, 1e-9);
    m.setMinMinutes(0);
    EXPECT_EQ(names(m), (std::vector<std::string>{"Al Hawk", "Bo Hawk", "Cy Owl", "Di Owl"}));
}

TEST_F(FidelityTest, SortingByAColumnKeepsThroughThresholdChanges) {
    playTenGames();
    CFidelityModel m = model(0);
    // Numbers sort highest first: Cy's 600 rebounds in 1920 minutes are 15.0 per 48 and Al's are
    // 6.0. Bo and Di tie at 0 and keep their roster order.
    m.sortByColumn(realColumn(kFidelityRebounds));
    EXPECT_EQ(names(m), (std::vector<std::string>{"Cy Owl", "Al Hawk", "Bo Hawk", "Di Owl"}));
    m.sortByColumn(simulatedColumn(kFidelityMinutes));  // no simulated figures: last
    EXPECT_EQ(names(m), (std::vector<std::string>{"Al Hawk", "Cy Owl", "Bo Hawk", "Di Owl"}));
    m.sortByColumn(0);
    EXPECT_EQ(names(m), (std::vector<std::string>{"Al Hawk", "Bo Hawk", "Cy Owl", "Di Owl"}));
    // Sorting by name gives the same order as the roster here, so the names alone could not show
    // that the sort outlived the new threshold; the check of sortColumn does.
    m.sortByColumn(1);
    m.setMinMinutes(900);
    EXPECT_EQ(names(m), (std::vector<std::string>{"Al Hawk", "Cy Owl", "Di Owl"}));
    EXPECT_EQ(m.sortColumn(), 1);
    // Column -1 means no sorting, which is the order of the rosters.
    m.sortByColumn(-1);
    EXPECT_EQ(names(m), (std::vector<std::string>{"Al Hawk", "Cy Owl", "Di Owl"}));
}

TEST_F(FidelityTest, AClickOnTheHeaderSortsByTheTitleUnderIt) {
    playTenGames();
    CFidelityModel m = model();
    const std::string header = m.playerHeader();
    // The statistic's title stands in the upper header line, above its three columns. The position
    // found there is used in the lower line, so the next check makes sure that "Real" starts at
    // that very place.
    const std::size_t rebounds = m.playerGroupHeader().find("Reb/48");
    ASSERT_EQ(header.compare(rebounds, 4, "Real"), 0) << header;
    m.clickPlayerHeader(static_cast<int>(rebounds));
    EXPECT_EQ(m.sortColumn(), realColumn(kFidelityRebounds));
    EXPECT_EQ(names(m), (std::vector<std::string>{"Cy Owl", "Al Hawk"}));
    // A click past the last title chooses no column, which also drops the sort set before.
    m.clickPlayerHeader(static_cast<int>(header.size()) + 5);
    EXPECT_EQ(m.sortColumn(), -1);
}

// Leaves out playTenGames, so the records are those of a league not yet played. The simulated side
// must then be missing, not 0, and the list of errors is empty, so it cannot be indexed by
// statistic.
TEST_F(FidelityTest, BeforeAnyGameOnlyTheRealSideIsShown) {
    const CFidelityModel m = model();
    EXPECT_FALSE(m.anyGamePlayed());
    EXPECT_FALSE(m.leagueRows()[0].simulated);
    EXPECT_EQ(m.leagueLines()[0], "FGA             60.0      -      -");
    EXPECT_FALSE(m.players()[0].played);
    EXPECT_TRUE(m.errors().empty());
    EXPECT_EQ(m.summaryLines().back(), "No games have been played: there are no simulated figures yet.");
}

// With no files the real team games come to nothing as well; the first row must still read 0.0,
// not the result of a division by zero. The last row, the team rebounds, has no real figure in any
// league.
TEST_F(FidelityTest, MissingFilesReadAsEmpty) {
    const CFidelityModel m(league.folder(), "nothing");
    EXPECT_TRUE(m.players().empty());
    EXPECT_EQ(m.leagueRows()[0].real, 0.0);
    EXPECT_EQ(m.leagueRows().back().real, std::nullopt);
    EXPECT_FALSE(m.anyGamePlayed());
}

// The expected text is put together from a model with the same threshold: league table, players
// and summary, with an empty line between them. The comparison is exact, down to the last line
// break.
TEST_F(FidelityTest, CliPrintsTheModelsTables) {
    playTenGames();
    const test::CCliRun result = run("--league reports fidelity --min-minutes 900");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const CFidelityModel m = model(900);
    std::vector<std::string> lines = {CFidelityModel::leagueHeader()};
    for (const std::string& line : m.leagueLines()) lines.push_back(line);
    lines.insert(lines.end(), {"", m.playerGroupHeader(), m.playerHeader()});
    for (const std::string& line : m.playerLines()) lines.push_back(line);
    lines.push_back("");
    for (const std::string& line : m.summaryLines()) lines.push_back(line);
    std::string expected;
    for (const std::string& line : lines) expected += line + "\n";
    EXPECT_EQ(result.out, expected);
}

TEST_F(FidelityTest, CliJsonHoldsTheFigures) {
    playTenGames();
    const test::CCliRun result = run("--league reports --json fidelity");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json["minMinutes"], 1000);
    EXPECT_EQ(json["realTeamGames"], 24.0);
    EXPECT_EQ(json["simulatedTeamGames"], 20);
    // Figures in the JSON are rounded, here -8.333 to -8.33, and a missing one is written as null
    // with its key kept.
    EXPECT_EQ(json["table"][0],
              nlohmann::json::parse(R"({"statistic":"FGA","real":60.0,"estimated":false,"simulated":55.0,)"
                                    R"("difference":-5.0,"relativeDifference":-8.33,"unit":"per team game"})"));
    EXPECT_EQ(json["table"][2]["relativeDifference"], nullptr);
    EXPECT_EQ(json["table"][15], nlohmann::json::parse(R"({"statistic":"Team REB","real":null,"estimated":false,)"
                                                       R"("simulated":2.8,)"
                                                       R"("difference":null,"relativeDifference":null,)"
                                                       R"("unit":"per team game"})"));
    EXPECT_EQ(json["players"][0]["name"], "Al Hawk");
    EXPECT_EQ(json["players"][0]["figures"]["TO/48"],
              nlohmann::json::parse(R"({"real":3.0,"estimated":false,"simulated":4.0,"difference":1.0})"));
    // Entry 1 is the field goal percentage, whose errors are in points.
    EXPECT_EQ(json["errors"][1]["unit"], "points");
    EXPECT_EQ(json["errors"][1]["players"], 2);
}

TEST_F(FidelityTest, CliSortsThePlayersByAColumnTitle) {
    playTenGames();
    const test::CCliRun result = run("--league reports --json fidelity --min-minutes 0 --sort 'Reb/48 Real'");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    CFidelityModel m = model(0);
    m.sortByColumn(realColumn(kFidelityRebounds));
    const nlohmann::json players = nlohmann::json::parse(result.out)["players"];
    ASSERT_EQ(players.size(), 4u);
    // The order must match the model's. The next check names the first player outright, so that a
    // sort failing in both places alike is still noticed.
    for (std::size_t i = 0; i < players.size(); ++i) EXPECT_EQ(players[i]["name"], m.players()[i].name);
    EXPECT_EQ(players[0]["name"], "Cy Owl");

    const test::CCliRun unknown = run("--league reports fidelity --sort Rebounds");
    // A bad argument ends with exit code 2, a message on the error stream and nothing on standard
    // output.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err, "brellion-cli: Unknown column \"Rebounds\": give Team, Player, or a statistic's title with "
                           "Real, Sim or Diff, as \"Pts/48 Real\"\n");
    EXPECT_TRUE(unknown.out.empty());
}

TEST_F(FidelityTest, CliRefusesAnUnknownLeagueAndABadThreshold) {
    const test::CCliRun unknown = run("--league nowhere fidelity");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err,
              "brellion-cli: League \"nowhere\" not found: no file " + league.folder() + "nowhere.lge\n");
    const test::CCliRun negative = run("--league reports fidelity --min-minutes -5");
    EXPECT_EQ(negative.exitCode, 2);
    // Only the option's name is looked for, so the rest of the message may be reworded.
    EXPECT_NE(negative.err.find("--min-minutes"), std::string::npos) << negative.err;
    EXPECT_TRUE(negative.out.empty());
}

}  // namespace
}  // namespace brellion
