#include "data/Checksum.h"
#include "data/file_io.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace brellion {
namespace {

std::string goldenValue(const std::string& name) {
    return readAll(std::string(BRELLION_SOURCE_DIR) + "/tests/golden/" + name);
}

// The real seasons kept beside the source tree.
std::string realSeasonFile(const std::string& name) { return std::string(BRELLION_SOURCE_DIR) + "/../shared/data/" + name; }

// A league's four files after a run, summed as one checksum text.
std::string leagueChecksum(const test::CTempDir& home, const std::string& league) {
    CChecksum sum;
    for (const char* extension : {".dta", ".lge", ".sch", ".sta"}) {
        const std::string bytes = readAll(home.file(league + extension));
        EXPECT_FALSE(bytes.empty()) << extension;
        sum.add(bytes.data(), bytes.size());
    }
    char text[18];
    std::snprintf(text, sizeof text, "%016llx\n", sum.result());
    return text;
}

struct CChecksumRun {
    const char* name;
    std::string league;
    std::vector<std::string> commands;  // after --home, in order; the last one is the run
    const char* golden;
};

void PrintTo(const CChecksumRun& run, std::ostream* out) { *out << run.name; }

// Whole runs pin the recording of results, statistics, standings and playoff
// series, not only the games: the classic engine on the demo league, the engine
// calibrated to it, a real season imported and calibrated to its own averages,
// and one played as it was, on its real schedule. A change that alters them changes a value; update its file on purpose.
const std::vector<CChecksumRun>& checksumRuns() {
    static const std::vector<CChecksumRun> runs = {
        {"ClassicDemoSeason", "demo", {"--seed 42 season --to-end --playoffs"}, "season_checksum.txt"},
        {"CalibratedDemoSeason",
         "demo",
         {"calibration on", "--seed 42 season --to-end --playoffs"},
         "season_calibrated_checksum.txt"},
        {"Imported2023_24",
         "nba2024",
         {"--league nba2024 import-season " + test::shellQuote(realSeasonFile("player_totals_2023-24.csv")),
          "--league nba2024 as-played off", "--league nba2024 --seed 42 season --games 300"},
         "import_2023_24_checksum.txt"},
        {"Imported2018_19AsPlayed",
         "nba2019",
         {"--league nba2019 import-season " + test::shellQuote(realSeasonFile("player_totals_2018-19_bbref.csv")) +
              " --schedule " + test::shellQuote(realSeasonFile("schedule_2018-19.csv")),
          "--league nba2019 --seed 42 season --games 300"},
         "import_2018_19_as_played_checksum.txt"},
    };
    return runs;
}

class SeasonChecksum : public ::testing::TestWithParam<CChecksumRun> {};

TEST_P(SeasonChecksum, MatchesTheStoredChecksum) {
    const CChecksumRun& run = GetParam();
    test::CTempDir home;
    for (const std::string& command : run.commands) {
        const test::CCliRun result = test::runCli("--home " + test::shellQuote(home.path()) + " " + command);
        ASSERT_EQ(result.exitCode, 0) << command << ": " << result.err;
    }
    EXPECT_EQ(leagueChecksum(home, run.league), goldenValue(run.golden));
}

INSTANTIATE_TEST_SUITE_P(Runs, SeasonChecksum, ::testing::ValuesIn(checksumRuns()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brellion
