#include "data/CalibrationFile.h"

#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "support/ExpectThrowMsg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

void writeOption(const std::string& folder, bool on) {
    CLeagueTransaction tx(folder, "lg");
    writeCalibrationOption(tx, on);
    tx.commit();
}

TEST(CalibrationFile, NoFileMeansOffAndTheWrittenOptionIsReadBack) {
    test::CTempDir dir;
    EXPECT_FALSE(readCalibrationOption(dir.path(), "lg"));
    writeOption(dir.path(), true);
    EXPECT_TRUE(readCalibrationOption(dir.path(), "lg"));
    EXPECT_FALSE(fileExists(dir.file("lg.jnl")));
    writeOption(dir.path(), false);
    EXPECT_FALSE(readCalibrationOption(dir.path(), "lg"));
    EXPECT_FALSE(readCalibrationOption(dir.path(), "other"));
}

TEST(CalibrationFile, ADamagedFileIsAnErrorNamingIt) {
    test::CTempDir dir;
    for (const char* text : {"", "{\"calibration\": ", "[true]", "{\"calibration\": 1}", "{\"other\": true}",
                             "{\"calibration\": 1e999}"}) {
        SCOPED_TRACE(text);
        replaceFile(dir.file("lg.cal"), text);
        EXPECT_THROW_MSG(readCalibrationOption(dir.path(), "lg"), CFileError,
                         dir.file("lg.cal") +
                             ": damaged calibration settings (expected {\"calibration\": true or false})");
    }
}

}  // namespace
}  // namespace brellion
