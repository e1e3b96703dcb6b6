/*
 * Runs the command-line program's leaders and stats commands against a small two-team league
 * written to disk, and checks the exit code, standard output and error text. Most expected output
 * is not spelled out: the tests build the same report models over the same folder and join their
 * lines, so the commands have to print exactly what the models produce. A few literal strings pin
 * the format itself. SetUp writes the league before each test, since program and models both read
 * it from its folder.
 */
#include "ReportLeague.h"
#include "reports/ActualStatsModel.h"
#include "reports/LeadersModel.h"
#include "reports/SimulatedStatsModel.h"
#include "support/RunCli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace brellion {
namespace {

using test::CReportLeague;

class ReportCliTest : public ::testing::Test {
protected:
    CReportLeague league{{"Hawks", "Owls"}};
    // A fresh directory per test, passed as --home so that a run doesn't depend on the settings of
    // whoever runs the tests.
    test::CTempDir home;

    void SetUp() override {
        league.player(1, 1) = test::rosterPlayer("Al Hawk", "PG", 70, 2100);
        league.player(1, 1).ftMade = league.player(1, 1).ftAttempted = 300;
        league.player(2, 1) = test::rosterPlayer("Cy Owl", " C", 72, 1800);
        league.setRecord(EStatHalf::Season, 1, 1, test::statRecord("Al Hawk", 10, 300));
        // Records 31 and 32 carry team names instead of a player's; the "Hawks" row with 10 games
        // in the JSON test comes from here.
        league.setRecord(EStatHalf::Season, 1, 31, test::statRecord("Hawks", 10, 2400));
        league.setRecord(EStatHalf::Season, 1, 32, test::statRecord("Owls", 10, 2400));
        league.write();
    }

    // The arguments go last, so a test can put a global option such as --json ahead of the command
    // name.
    test::CCliRun run(const std::string& arguments) {
        return test::runCli("--home " + test::shellQuote(home.path()) + " --data " + test::shellQuote(league.folder()) +
                            " --league " + CReportLeague::kName + " " + arguments);
    }

    CLeadersModel model(ELeadersSource source) {
        return CLeadersModel(CLeadersSettings{league.folder(), CReportLeague::kName, {}, ELeadersMode::Players, source});
    }
};

// Ends every line with a newline, the last one too; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST_F(ReportCliTest, LeadersPrintsTheDialogsLines) {
    CLeadersModel expected = model(ELeadersSource::Actual);
    expected.selectCategory(kGamesCategory);
    expected.clickPosition(EPositionFilter::Centers);
    const test::CCliRun result = run("leaders --source actual --category games --position C");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, joined(expected.lines()));
    // The literal catches a change that alters model and program alike. Only Cy Owl is a center,
    // so he ranks first with his 72 games.
    EXPECT_EQ(result.out, "  1 Cy Owl           Owls              72\n");
}

TEST_F(ReportCliTest, LeadersDefaultsToSimulatedPointsPerGameOfPlayers) {
    const test::CCliRun result = run("leaders");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, joined(model(ELeadersSource::Simulated).lines()));
    // Category 6 is points per game, so naming it must change nothing.
    EXPECT_EQ(run("leaders --category 6").out, result.out);
}

TEST_F(ReportCliTest, LeadersJsonCarriesTheLinesAndTheirParts) {
    const test::CCliRun result = run("--json leaders --mode offense --category 0");
    EXPECT_EQ(result.exitCode, 0);
    using CJson = nlohmann::ordered_json;
    // ordered_json keeps keys in sequence, so the comparison also checks their order.
    EXPECT_EQ(CJson::parse(result.out),
              CJson({{"league", "reports"},
                     {"source", "simulated"},
                     {"mode", "offense"},
                     {"category", {{"number", 0}, {"text", "games"}}},
                     {"position", "all"},
                     {"lines", {"  1 Hawks                              10"}},
                     {"rows", {{{"rank", 1}, {"name", "Hawks"}, {"team", ""}, {"value", "10"}}}}}));
}

TEST_F(ReportCliTest, LeadersListsTheCategories) {
    const test::CCliRun result = run("leaders --categories");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find("\n 6 points per game\n"), std::string::npos);
    EXPECT_NE(result.out.find("\n30 true ratings mvp\n"), std::string::npos);
    // One line per category, with no header or trailer.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), kLeaderCategoryCount);
}

TEST_F(ReportCliTest, LeadersRefusesAnUnknownCategory) {
    // Numbering starts at 0 and ends at 30, so 31 is the first number past the end.
    const test::CCliRun result = run("leaders --category 31");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "brellion-cli: Unknown category \"31\": give a number 0 to 30 or a text of --categories\n");
}

TEST_F(ReportCliTest, StatsPrintsBothListsOfTheView) {
    CSimulatedStatsModel simulated(league.folder(), CReportLeague::kName, EStatHalf::Season);
    const test::CCliRun result = run("stats simulated Hawks");
    EXPECT_EQ(result.exitCode, 0);
    // The lone newline after the shooting lines makes the blank line between the two lists.
    EXPECT_EQ(result.out, std::string(CSimulatedStatsModel::kShootingHeader) + "\n" +
                                 joined(simulated.shootingLines()) + "\n" + CSimulatedStatsModel::kOtherHeader +
                                 "\n" + joined(simulated.otherLines()));

    CActualStatsModel actual(league.folder(), CReportLeague::kName);
    // The index is zero-based here: 1 is the Owls, who are team 2 in SetUp.
    actual.selectTeam(1);
    EXPECT_EQ(run("stats actual Owls").out, std::string(CActualStatsModel::kShootingHeader) + "\n" +
                                                   joined(actual.shootingLines()) + "\n" +
                                                   CActualStatsModel::kOtherHeader + "\n" +
                                                   joined(actual.otherLines()));
}

TEST_F(ReportCliTest, StatsPlayoffOfATeamWithoutGamesShowsOnlyHeaders) {
    const test::CCliRun result = run("stats playoff Owls");
    EXPECT_EQ(result.exitCode, 0);
    // SetUp stores only Season records, so both lists are empty and just the separating blank line
    // remains between the headers.
    EXPECT_EQ(result.out, std::string(CSimulatedStatsModel::kShootingHeader) + "\n\n" +
                                 CSimulatedStatsModel::kOtherHeader + "\n");
}

TEST_F(ReportCliTest, StatsRefusesATeamOutsideTheLeague) {
    const test::CCliRun result = run("stats actual Nobody");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "brellion-cli: Team \"Nobody\" is not in league \"reports\"\n");
}

}  // namespace
}  // namespace brellion
