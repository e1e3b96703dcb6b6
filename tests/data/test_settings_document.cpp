/*
 * Checks what the document remembers between runs, which league names it accepts and which
 * commands it allows. onNewDocument must come first where settings matter: it fixes settingsPath
 * to season.txt in the given folder, and saveSettings writes there even after openLeaguePath has
 * moved dataFolder elsewhere. Other tests set dataFolder and leagueName directly, since the
 * schedule and roster files are found through these two. The last tests derive the playoffs
 * command from the schedule file and the league averages from the roster totals.
 */
#include "document/KovDoc.h"
#include "data/LeagueName.h"
#include "data/ScheduleFile.h"
#include "data/Settings.h"
#include "data/file_io.h"
#include "data/fixed_field.h"
#include "support/FileLayout.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

using namespace std::string_literals;

// The speed of 99 belongs to a start without a settings file. A file that exists but ends before
// the speed field gives 0 instead, as the next test shows.
TEST(Settings, FirstStartCreatesTheFileAndUsesItsFolder) {
    test::CTempDir dir;
    CKovDoc doc;
    doc.onNewDocument(dir.path());
    EXPECT_EQ(readAll(dir.file("season.txt")), std::string(256, '\0'));
    EXPECT_EQ(doc.settingsPath, dir.file("season.txt"));
    EXPECT_EQ(doc.dataFolder, dir.path());
    EXPECT_EQ(doc.leagueName, "demo");
    EXPECT_EQ(doc.playSpeed, 99);
}

TEST(Settings, BlankLeagueBecomesDemoAndAShortFileReadsAsEmpty) {
    test::CTempDir dir;
    // Three fields make up the settings: the folder at 0 and the league at 64, both 64 wide, and
    // the speed at 128 with three digits.
    std::string image;
    writeText(image, 0, 64, "/srv/leagues/");
    writeText(image, 64, 64, "   ");
    writeNumber(image, 128, 3, 40);
    replaceFile(dir.file("season.txt"), image);
    CKovDoc doc;
    doc.onNewDocument(dir.path());
    EXPECT_EQ(doc.dataFolder, "/srv/leagues/");
    EXPECT_EQ(doc.leagueName, "demo");
    EXPECT_EQ(doc.playSpeed, 40);

    // Two bytes only: the folder is read from what is there and gets its closing slash, while the
    // league and speed fields lie past the end.
    replaceFile(dir.file("season.txt"), "/x");
    CKovDoc shortDoc;
    shortDoc.onNewDocument(dir.path());
    EXPECT_EQ(shortDoc.dataFolder, "/x/");
    EXPECT_EQ(shortDoc.leagueName, "demo");
    EXPECT_EQ(shortDoc.playSpeed, 0);
}

TEST(Settings, SavingAfterOpenNewStoresTheNewLeague) {
    test::CTempDir dir;
    CKovDoc doc;
    doc.onNewDocument(dir.path());
    // openLeaguePath returns the text of a problem, or nothing on success, hence the assertion on
    // false. The folder does not have to exist, because the path is only taken apart.
    ASSERT_FALSE(doc.openLeaguePath("/data/leagues/Spring.lge"));
    EXPECT_EQ(doc.leagueName, "Spring");
    EXPECT_EQ(doc.dataFolder, "/data/leagues/");
    doc.playSpeed = 7;
    doc.saveSettings();
    const std::string image = readAll(dir.file("season.txt"));
    // 64 + 64 + 3 bytes: saving replaces the 256-byte file of the first start rather than patching
    // it, so the length shrinks.
    ASSERT_EQ(image.size(), 131u);
    EXPECT_EQ(image.substr(0, 64), "/data/leagues/" + std::string(50, ' '));
    EXPECT_EQ(image.substr(64, 64), "Spring" + std::string(58, ' '));
    // Text fields are padded with blanks, numbers with zero bytes. Without the s suffix the
    // literal would end at its first zero byte and the comparison would fail.
    EXPECT_EQ(image.substr(128, 3), "7\0\0"s);
    CKovDoc next;
    next.onNewDocument(dir.path());
    EXPECT_EQ(next.leagueName, "Spring");
    EXPECT_EQ(next.dataFolder, "/data/leagues/");
    EXPECT_EQ(next.playSpeed, 7);
}

TEST(LeagueNames, UnsafeNamesAreRefusedBeforeAnyFileIsTouched) {
    // The order of the checks shows in "../etc", which breaks two rules: the separator is
    // reported, not the two dots. A name of blanks counts as empty.
    const std::pair<std::string, std::string> refused[] = {
        {"", "The league name is empty."},
        {"  ", "The league name is empty."},
        {"../etc", "The league name \"../etc\" may not contain a path separator."},
        {"a/b", "The league name \"a/b\" may not contain a path separator."},
        {"a\\b", "The league name \"a\\b\" may not contain a path separator."},
        {"..", "The league name \"..\" may not contain \"..\"."},
        {"bad\nname", "The league name may not contain control characters."},
    };
    for (const auto& [name, message] : refused) EXPECT_EQ(leagueNameProblem(name), message) << name;
    for (const char* fine : {"demo", "NBA 1999-2000", "Spring.Cup"}) EXPECT_FALSE(leagueNameProblem(fine)) << fine;

    CKovDoc doc;
    doc.leagueName = "kept";
    doc.dataFolder = "/keep/";
    // Taking ".lge" off "...lge" leaves "..", and off ".lge" leaves nothing. The name rules apply
    // to what is left, and a refusal must change neither the league nor the folder.
    EXPECT_EQ(doc.openLeaguePath("/x/...lge"), "The league name \"..\" may not contain \"..\".");
    EXPECT_TRUE(doc.openLeaguePath("/x/.lge"));
    EXPECT_EQ(doc.leagueName, "kept");
    EXPECT_EQ(doc.dataFolder, "/keep/");
}

// Only the last extension counts, in upper or lower case, and a name without one is taken as it
// is. So "Spring.Cup" passes as a league name in the test above but is refused here as a file
// name, since ".Cup" is read as a foreign extension.
TEST(LeagueNames, AChosenFileNamesItsLeagueWithoutTheLeagueExtension) {
    const std::pair<std::string, std::string> named[] = {
        {"Spring.lge", "Spring"},   {"Spring.LGE", "Spring"}, {"Spring.Lge", "Spring"},
        {"Spring", "Spring"},       {"Spring.Cup.lge", "Spring.Cup"}, {"Spring.", "Spring."},
        {"NBA 1999-2000.lge", "NBA 1999-2000"},
    };
    for (const auto& [fileName, league] : named) {
        // Starts with a value of its own, so that the test can tell an assigned name from an
        // untouched one; the refused cases below must leave it alone.
        std::string chosen = "kept";
        EXPECT_EQ(leagueOfFileName(fileName, chosen), std::nullopt) << fileName;
        EXPECT_EQ(chosen, league) << fileName;
    }
    const std::pair<std::string, std::string> refused[] = {
        {"Spring.txt", "\"Spring.txt\" is not a league file: its name ends in \".lge\"."},
        {"Spring.lge.sch", "\"Spring.lge.sch\" is not a league file: its name ends in \".lge\"."},
        {"Spring.Cup", "\"Spring.Cup\" is not a league file: its name ends in \".lge\"."},
        {".LGE", "The league name is empty."},
        {"...LGE", "The league name \"..\" may not contain \"..\"."},
    };
    for (const auto& [fileName, message] : refused) {
        std::string chosen = "kept";
        EXPECT_EQ(leagueOfFileName(fileName, chosen), message) << fileName;
        EXPECT_EQ(chosen, "kept") << fileName;
    }

    CKovDoc doc;
    ASSERT_FALSE(doc.openLeaguePath("/data/Spring.LGE"));
    EXPECT_EQ(doc.leagueName, "Spring");
    EXPECT_TRUE(doc.openLeaguePath("/other/Spring.txt"));
    EXPECT_EQ(doc.leagueName, "Spring");
    EXPECT_EQ(doc.dataFolder, "/data/");
}

TEST(Document, CommandRulesFollowAutoPlayAndGameInProgress) {
    CKovDoc doc;
    EXPECT_TRUE(doc.openNewEnabled() && doc.typeEnabled() && doc.selectTeamsEnabled() && doc.editTradeEnabled());
    // A game in progress disables these four commands, but league commands are ignored only once
    // autoPlay is on as well.
    doc.gameInProgress = true;
    EXPECT_FALSE(doc.openNewEnabled() || doc.typeEnabled() || doc.selectTeamsEnabled() || doc.editTradeEnabled());
    EXPECT_FALSE(doc.leagueCommandsIgnored());
    doc.autoPlay = true;
    EXPECT_TRUE(doc.leagueCommandsIgnored());
    EXPECT_FALSE(doc.autoSpeedEnabled());
    doc.showStatsAfterGame = false;
    // Has no effect during autoPlay. After autoPlay ends, the same call flips the flag in both
    // directions.
    doc.toggleStatsAfterGame();
    EXPECT_FALSE(doc.showStatsAfterGame);
    doc.autoPlay = false;
    doc.toggleStatsAfterGame();
    EXPECT_TRUE(doc.showStatsAfterGame);
    doc.toggleStatsAfterGame();
    EXPECT_FALSE(doc.showStatsAfterGame);
}

TEST(Document, PlayoffsCommandFollowsTheScheduleLength) {
    test::CTempDir dir;
    CKovDoc doc;
    doc.dataFolder = dir.path();
    doc.leagueName = "lg";
    EXPECT_FALSE(doc.playoffsEnabled());
    doc.ensureScheduleFile();
    EXPECT_FALSE(doc.playoffsEnabled());
    // Zero bytes up to the start of the playoff area are enough: the length decides, not the
    // content. A newly created schedule file does not enable the command.
    replaceFile(dir.file("lg.sch"), std::string(kPlayoffAreaOffset, '\0'));
    EXPECT_TRUE(doc.playoffsEnabled());
}

TEST(Document, LeagueAveragesFromTheTotalsBlock) {
    test::CTempDir dir;
    std::string image(kRosterFileSize, '\0');
    const long long totals[] = {240000, 82100, 25300, 13700, 12400, 7900, 15500, 5200, 23300, 90000};
    writeNumber(image, test::kRosterTotalsOffset, 2, 82);
    for (int i = 0; i < 10; ++i) writeNumber(image, test::kRosterTotalsOffset + 2 + 6 * i, 6, totals[i]);
    replaceFile(dir.file("lg.dta"), image);
    CKovDoc doc;
    doc.dataFolder = dir.path();
    doc.leagueName = "lg";
    doc.computeLeagueAverages();
    // Five players share the floor, so 240000 player-minutes are 48000 team-minutes, and 82100
    // attempts give 82.1 per 48.
    const double n = 240000 / 5.0;
    EXPECT_DOUBLE_EQ(doc.averages.lgFga48, 82100 / n * 48);
    EXPECT_DOUBLE_EQ(doc.averages.lgPf48, 23300 / n * 48);
    // The factor 9.6 is 48 / 5, which turns the team figure into one per player: 90000 / 48000 *
    // 9.6 = 18.
    EXPECT_DOUBLE_EQ(doc.averages.lgProduction48, 90000 / n * 9.6);
    EXPECT_DOUBLE_EQ(doc.averages.lgEvents48, doc.averages.lgTo48 * 0.9 + doc.averages.lgPf48 + doc.averages.lgFga48);
    CKovDoc missing;
    missing.dataFolder = dir.path();
    missing.leagueName = "none";
    missing.averages.lgFga48 = 5;
    // Without a roster file the averages keep their earlier values instead of falling to 0.
    missing.updateRatingAverages();
    EXPECT_EQ(missing.averages.lgFga48, 5);
}

}  // namespace
}  // namespace brellion
