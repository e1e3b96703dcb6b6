/*
 * Checks table exports at two levels. The first tests feed a hand-made table to the CSV and JSON
 * writers and try the choice of format by file name. The ExportCli tests simulate 40 games once,
 * in a home folder that all of them share, then run the command line tool on it. Their helper
 * exported() fetches a table in both formats, compares the shapes and hands back the JSON rows, on
 * which each test checks its totals.
 */
#include "reports/export_tables.h"

#include "data/file_io.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

namespace brellion {
namespace {

using json = nlohmann::ordered_json;

TEST(ExportTables, CsvQuotesWhereNeededAndJsonKeepsNumbersAsNumbers) {
    CExportTable table;
    // The number after a title is its count of decimals: pct is cut to three, mpg to one.
    table.columns = {{"name"}, {"g"}, {"pct", 3}, {"mpg", 1}};
    table.rows = {{std::string("Plain"), 82LL, 0.61234, 31.25},
                  {std::string("Comma, \"Quote\"\nLine"), 0LL, 1.0, CExportCell()}};
    // Quotes are doubled and a field with a comma, quote or line break is enclosed in quotes; the
    // empty cell leaves nothing after the last comma. 31.25 lies exactly between two roundings,
    // and the formats differ on it: 31.2 here, 31.3 in the JSON below.
    EXPECT_EQ(exportCsv(table),
              "name,g,pct,mpg\r\n"
              "Plain,82,0.612,31.2\r\n"
              "\"Comma, \"\"Quote\"\"\nLine\",0,1.000,\r\n");
    const json rows = json::parse(exportJson(table));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["name"], "Plain");
    EXPECT_TRUE(rows[0]["g"].is_number_integer());
    EXPECT_EQ(rows[0]["g"], 82);
    EXPECT_DOUBLE_EQ(rows[0]["pct"].get<double>(), 0.612);
    EXPECT_DOUBLE_EQ(rows[0]["mpg"].get<double>(), 31.3);
    EXPECT_TRUE(rows[1]["mpg"].is_null());
    EXPECT_EQ(rows[1]["name"], "Comma, \"Quote\"\nLine");
}

TEST(ExportTables, FormatFollowsTheFileName) {
    EXPECT_EQ(exportFormatOfPath("a/standings.json"), EExportFormat::Json);
    EXPECT_EQ(exportFormatOfPath("STANDINGS.JSON"), EExportFormat::Json);
    EXPECT_EQ(exportFormatOfPath("standings.csv"), EExportFormat::Csv);
    // A bare "json" has no extension, so it falls back to CSV.
    EXPECT_EQ(exportFormatOfPath("json"), EExportFormat::Csv);
}

// The demo league after 40 games: every table exported both ways and read back.
class ExportCli : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The folder must exist before the first run(), which passes its path as --home. The fixed
        // seed keeps the season the same from run to run.
        home = new test::CTempDir;
        const test::CCliRun season = run("--seed 3 season --games 40");
        ASSERT_EQ(season.exitCode, 0) << season.err;
    }
    static void TearDownTestSuite() { delete home; }

    static test::CCliRun run(const std::string& arguments) {
        return test::runCli("--home " + test::shellQuote(home->path()) + " " + arguments);
    }

    // The CSV's header and rows (no field here holds a comma or a quote).
    static std::vector<std::vector<std::string>> csvLines(const std::string& text) {
        std::vector<std::vector<std::string>> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) {
            // Lines end in CR LF and getline removes only the LF, so the CR is checked and taken
            // off here.
            EXPECT_EQ(line.back(), '\r');
            line.pop_back();
            std::vector<std::string> fields;
            std::istringstream fieldStream(line);
            for (std::string field; std::getline(fieldStream, field, ',');) fields.push_back(field);
            // getline yields no field after a final comma. Without this, "a,b," would give two
            // fields instead of three and the count would not match the header.
            if (!line.empty() && line.back() == ',') fields.push_back("");
            lines.push_back(fields);
        }
        return lines;
    }

    // Both formats of one table; the JSON rows carry the CSV's columns in order.
    static json exported(const std::string& table) {
        const test::CCliRun csv = run("export " + table);
        const test::CCliRun asJson = run("export " + table + " --format json");
        EXPECT_EQ(csv.exitCode, 0) << csv.err;
        EXPECT_EQ(asJson.exitCode, 0) << asJson.err;
        const json rows = json::parse(asJson.out);
        const auto lines = csvLines(csv.out);
        EXPECT_EQ(lines.size(), rows.size() + 1) << table;
        for (std::size_t r = 0; r < rows.size() && r + 1 < lines.size(); ++r) {
            std::vector<std::string> keys;
            // The ordered JSON type keeps keys as they were written; the default one would sort
            // them by name and the comparison with the header would fail.
            for (const auto& item : rows[r].items()) keys.push_back(item.key());
            EXPECT_EQ(keys, lines[0]) << table;
            EXPECT_EQ(lines[r + 1].size(), keys.size()) << table << " row " << r;
        }
        return rows;
    }

    static test::CTempDir* home;
};

test::CTempDir* ExportCli::home = nullptr;

TEST_F(ExportCli, StandingsCountEveryGameOnceInEachConference) {
    const json rows = exported("standings");
    int wins = 0, losses = 0;
    std::map<std::string, int> teamsPerGroup;
    for (const json& row : rows) {
        ++teamsPerGroup[row["group"]];
        // A team is listed in its conference and again in a smaller group, so only conference rows
        // are summed. Each of the 40 games then gives one win and one loss.
        if (row["group"].get<std::string>().find("Conference") == std::string::npos) continue;
        wins += row["w"].get<int>();
        losses += row["l"].get<int>();
        EXPECT_TRUE(row["pct"].is_number());
    }
    EXPECT_EQ(wins, 40);
    EXPECT_EQ(losses, 40);
    EXPECT_EQ(teamsPerGroup["Eastern Conference"] + teamsPerGroup["Western Conference"], 29);
    EXPECT_EQ(teamsPerGroup.size(), 6u);
}

TEST_F(ExportCli, ScheduleSimulatedAndPlayoffStatistics) {
    int played = 0;
    const json schedule = exported("schedule");
    for (const json& row : schedule) played += row["home score"].is_null() ? 0 : 1;
    EXPECT_EQ(played, 40);
    // 29 teams with 82 games each, two teams to a game: 1189 games.
    EXPECT_EQ(schedule.size(), 29u * 82 / 2);

    // Each game adds one game to both teams' totals lines.
    int teamGames = 0;
    for (const json& row : exported("simulated"))
        if (row["name"] == row["team"]) teamGames += row["g"].get<int>();
    EXPECT_EQ(teamGames, 80);
    EXPECT_TRUE(exported("playoff").empty());
}

TEST_F(ExportCli, PlayersAndLeaders) {
    const json players = exported("players");
    EXPECT_EQ(players.size(), 29u * 13);
    EXPECT_TRUE(players[0]["fg%"].is_number_float());
    const json actual = exported("leaders --source actual --category 3");
    ASSERT_FALSE(actual.empty());
    EXPECT_TRUE(actual[0].contains("assists per game"));
    const json leaders = exported("leaders");
    ASSERT_FALSE(leaders.empty());
    for (std::size_t i = 0; i < leaders.size(); ++i) {
        EXPECT_EQ(leaders[i]["rank"], static_cast<int>(i) + 1);
        if (i > 0) {
            // Neighbours may be equal, since tied players still get consecutive ranks.
            EXPECT_GE(leaders[i - 1]["points per game"], leaders[i]["points per game"]);
        }
    }
}

TEST_F(ExportCli, OutputFileAndRefusals) {
    const std::string path = home->file("standings.json");
    const test::CCliRun written = run("export standings --output " + test::shellQuote(path));
    ASSERT_EQ(written.exitCode, 0) << written.err;
    // With --output the table goes to the file and nothing to standard output.
    EXPECT_EQ(written.out, "");
    EXPECT_TRUE(json::parse(readAll(path)).is_array());

    const test::CCliRun missing = run("--league nowhere export standings");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "brellion-cli: League \"nowhere\" not found: no file " + home->path() + "nowhere.lge\n");
}

}  // namespace
}  // namespace brellion
