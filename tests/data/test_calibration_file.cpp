/*
 * Checks that a league's calibration settings survive a trip through the .cal file and that bad
 * content is handled by kind. Writes go through a CLeagueTransaction and reach the file on commit;
 * the read functions then take the folder and league name and open the file afresh. A damaged
 * option is an error, while damaged marks or team strengths fall back to empty or default values.
 * Switching the option must carry over everything else stored beside it.
 */
#include "data/CalibrationFile.h"

#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "support/ExpectThrowMsg.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

namespace brellion {
namespace {

// Commits a transaction that holds only the option, so whatever else the file keeps has to come
// from its earlier content.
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
    // The setting belongs to one league: a second name in the same folder still reads as off.
    EXPECT_FALSE(readCalibrationOption(dir.path(), "other"));
}

TEST(CalibrationFile, ADamagedFileIsAnErrorNamingIt) {
    test::CTempDir dir;
    // An empty file is damaged, unlike a missing one, which means off. The number 1 is not taken
    // for true, and 1e999 is beyond the range of a double.
    for (const char* text : {"", "{\"calibration\": ", "[true]", "{\"calibration\": 1}", "{\"other\": true}",
                             "{\"calibration\": 1e999}"}) {
        SCOPED_TRACE(text);
        replaceFile(dir.file("lg.cal"), text);
        EXPECT_THROW_MSG(readCalibrationOption(dir.path(), "lg"), CFileError,
                         dir.file("lg.cal") +
                             ": damaged calibration settings (expected {\"calibration\": true or false})");
    }
}

// The import writes the marks and the pace range with the option; switching the option keeps them.
TEST(CalibrationFile, EstimatedStatisticsAreReadBackAndKeptByTheOption) {
    test::CTempDir dir;
    EXPECT_TRUE(readEstimatedStats(dir.path(), "lg").empty());
    const CEstimatedStats marks = {{"Al Attles", kEstimatedTurnovers},
                                   {"Nate Thurmond", kEstimatedOffRebounds | kEstimatedSteals | kEstimatedBlocks}};
    {
        // The block ends this transaction before writeOption opens its own on the same league.
        CLeagueTransaction tx(dir.path(), "lg");
        writeLeagueCalibration(tx, {true, marks, 0.0813});
        tx.commit();
    }
    EXPECT_EQ(readEstimatedStats(dir.path(), "lg"), marks);
    EXPECT_DOUBLE_EQ(readRealPaceRange(dir.path(), "lg"), 0.0813);
    // The stored words are checked too, since a mistake made alike in writing and reading would
    // pass the comparison above.
    EXPECT_NE(readAll(dir.file("lg.cal")).find("\"Nate Thurmond\": \"ORB STL BLK\""), std::string::npos);
    writeOption(dir.path(), false);
    EXPECT_FALSE(readCalibrationOption(dir.path(), "lg"));
    EXPECT_EQ(readEstimatedStats(dir.path(), "lg"), marks);
    EXPECT_DOUBLE_EQ(readRealPaceRange(dir.path(), "lg"), 0.0813);
}

// Marks that cannot be read are left out; the option itself still reads.
TEST(CalibrationFile, UnreadableMarksAreLeftOut) {
    // Each mark is judged alone: "TOV XYZ" keeps TOV and loses the unknown word, the number 3 and
    // the empty text leave no entry, and "BLK  STL" reads despite its double blank and other word
    // order.
    const struct {
        const char* text;
        CEstimatedStats marks;
    } cases[] = {
        {R"({"calibration": true, "estimated": {"A": "TOV XYZ", "B": 3, "C": "", "D": "BLK  STL"}})",
         {{"A", kEstimatedTurnovers}, {"D", kEstimatedBlocks | kEstimatedSteals}}},
        {R"({"calibration": true, "estimated": ["TOV"]})", {}},
        {R"({"calibration": true})", {}},
        {"not json", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decodeEstimatedStats(c.text), c.marks);
    }
    EXPECT_TRUE(decodeCalibrationOption(cases[0].text, "lg.cal"));
}

}  // namespace
// Files of the earlier layout have no home court or team defences: the defaults.
TEST(CalibrationFile, TeamStrengthsAreReadBackAndOlderFilesHaveNone) {
    EXPECT_EQ(decodeTeamStrengths("{\"calibration\": true, \"paceRange\": 0.08}"), CTeamStrengths{});
    EXPECT_EQ(decodeTeamStrengths("{oops"), CTeamStrengths{});
    // One wrong field does not spoil the rest: the text "big" gives the default home court of 1.0,
    // and Cats is dropped while Owls keeps -1.5.
    const CTeamStrengths odd = decodeTeamStrengths(
        "{\"calibration\": true, \"homeCourt\": \"big\", \"teamDefense\": {\"Owls\": -1.5, \"Cats\": \"x\"}}");
    EXPECT_TRUE(odd.fromResults);
    EXPECT_DOUBLE_EQ(odd.homeCourt, 1.0);
    EXPECT_EQ(odd.teamDefense, (std::map<std::string, double>{{"Owls", -1.5}}));
    // A team without an entry counts as 0.0, so callers need not look for it first.
    EXPECT_DOUBLE_EQ(teamDefenseOf(odd, "Cats"), 0.0);

    test::CTempDir folder;
    CTeamStrengths strengths;
    strengths.fromResults = true;
    strengths.homeCourt = 1.7234;
    strengths.teamDefense = {{"Owls", -0.84}, {"Cats", 1.2}};
    {
        CLeagueTransaction tx(folder.path(), "l");
        writeLeagueCalibration(tx, {true, {}, 0.05, strengths});
        tx.commit();
    }
    {
        CLeagueTransaction tx(folder.path(), "l");
        writeCalibrationOption(tx, false);
        tx.commit();
    }
    EXPECT_EQ(readTeamStrengths(folder.path(), "l"), strengths) << "the option keeps them";
    EXPECT_FALSE(readCalibrationOption(folder.path(), "l"));
    EXPECT_EQ(readTeamStrengths(folder.path(), "none"), CTeamStrengths{});
}

}  // namespace brellion
