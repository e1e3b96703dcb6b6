/*
 * Pins the engine constants derived from the demo league's roster file, and the fallback when that
 * file does not exist. The demo league is written into a temporary folder first, because the
 * derivation reads the file by path.
 */
#include "engine/LeagueCalibration.h"

#include "roster/DemoLeague.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

// The demo league's own averages: a little faster than the classic floor, its
// matchups a little favourable to the offence, fewer shooting fouls.
TEST(DemoCalibration, DerivedConstantsOfTheDemoLeague) {
    test::CTempDir folder;
    writeDemoLeague(folder.path());
    const CEngineTuning tuning = leagueEngineTuning(folder.file("demo.dta"));
    // A table keeps name, actual and expected value together, so a failure names the constant.
    const struct {
        const char* name;
        double value;
        double expected;
    } rows[] = {
        {"paceScale", tuning.paceScale, 1.048117},
        {"paceSpread", tuning.paceSpread, 0.925832},
        {"paceCenter", tuning.paceCenter, 236.671012},
        {"minSecondsPerPossession", tuning.minSecondsPerPossession, 11.362881},
        {"maxSecondsPerPossession", tuning.maxSecondsPerPossession, 13.887965},
        {"shootingFoulDraw", tuning.shootingFoulDraw, 0.624073},
        {"outOfBoundsShare", tuning.outOfBoundsShare, 0.114501},
        {"matchupOffset", tuning.matchupOffset, -0.180663},
        {"foulDrawScale", tuning.foulDrawScale, 0.920656},
        {"twoAttempts48", tuning.twoAttempts48, 68.400757},
        {"threeAttempts48", tuning.threeAttempts48, 13.698066},
        {"threeBlockShare", tuning.threeBlockShare, 0.04},
        {"stealDrawRange", tuning.stealDrawRange, 0.908343},
        {"threeDrawScale", tuning.threeDrawScale, 1.006541},
    };
    // The expected values carry six decimals, matching the 1e-6 tolerance. A change to the demo
    // players or to the derivation can therefore shift several rows at once.
    EXPECT_TRUE(tuning.supportFromRoster);
    for (const auto& row : rows) EXPECT_NEAR(row.value, row.expected, 1e-6) << row.name;
}

TEST(DemoCalibration, NoRosterFileGivesTheClassicEngine) {
    test::CTempDir folder;
    // Nothing was written to the folder, so the result must equal a default-constructed tuning in
    // full.
    EXPECT_EQ(leagueEngineTuning(folder.file("demo.dta")), CEngineTuning{});
}

}  // namespace
}  // namespace brellion
