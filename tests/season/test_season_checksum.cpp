#include "data/Checksum.h"
#include "data/file_io.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace brellion {
namespace {

std::string goldenValue(const std::string& name) {
    return readAll(std::string(BRELLION_SOURCE_DIR) + "/tests/golden/" + name);
}

// A whole season and its playoffs on a fresh demo league pin the recording of
// results, statistics, standings and playoff series, not only the games.
// A change that alters them changes this value; update the file on purpose.
TEST(SeasonChecksum, FullSeasonWithPlayoffsMatchesTheStoredChecksum) {
    test::CTempDir home;
    const test::CCliRun season =
        test::runCli("--home " + test::shellQuote(home.path()) + " --seed 42 season --to-end --playoffs");
    ASSERT_EQ(season.exitCode, 0) << season.err;
    CChecksum sum;
    for (const char* extension : {".dta", ".lge", ".sch", ".sta"}) {
        const std::string bytes = readAll(home.file(std::string("demo") + extension));
        ASSERT_FALSE(bytes.empty()) << extension;
        sum.add(bytes.data(), bytes.size());
    }
    char text[18];
    std::snprintf(text, sizeof text, "%016llx\n", sum.result());
    EXPECT_EQ(text, goldenValue("season_checksum.txt"));
}

}  // namespace
}  // namespace brellion
