/*
 * Pins the byte layouts of the league file (.lge) and the schedule file (.sch), and how their
 * readers treat short, odd or out-of-range content. Most tests write a structure, compare raw
 * bytes at fixed offsets, then read it back, so a layout change cannot hide behind a matching
 * reader and writer. The schedule file holds a grid of game slots followed by a playoff area. The
 * two are written separately, and a flag on the grid write decides whether the playoff area
 * survives.
 */
#include "data/LeagueFile.h"
#include "data/ScheduleFile.h"
#include "data/file_io.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

using namespace std::string_literals;

CLeagueDef twoTeamLeague() {
    CLeagueDef def;
    def.playoffFormat = "1 team per division";
    def.roundSeries = {"4 of 7", "None", "None", "None"};
    def.conferenceName = {"Eastern", "Western"};
    def.divisionName = {"Atlantic", "Central", "Midwest", "Pacific"};
    def.teamCount = 2;
    def.teams[0] = {"Bulls", ETeamControl::Play, "Eastern", "Atlantic"};
    def.teams[1] = {"Nets", ETeamControl::Simulate, "Eastern", "Atlantic"};
    def.injuries = 1;
    return def;
}

// Text fields are padded with blanks: the format takes 32 bytes, four series words 8 each, two
// conferences and four divisions 16 each, which puts the teams at 160. A team record is 32 + 8 +
// 16 + 16 = 72 bytes, so the second starts at 232 and the unused space at 304.
TEST(LeagueFile, TwoTeamLayout) {
    test::CTempDir dir;
    writeLeagueFile(dir.path(), "lg", twoTeamLeague());
    const std::string image = readAll(dir.file("lg.lge"));
    ASSERT_EQ(image.size(), 4004u);
    EXPECT_EQ(image.substr(0, 32), "1 team per division" + std::string(13, ' '));
    EXPECT_EQ(image.substr(32, 8), "4 of 7  ");
    EXPECT_EQ(image.substr(40, 8), "None    ");
    EXPECT_EQ(image.substr(80, 16), "Western" + std::string(9, ' '));
    EXPECT_EQ(image.substr(144, 16), "Pacific" + std::string(9, ' '));
    EXPECT_EQ(image.substr(160, 32), "Bulls" + std::string(27, ' '));
    EXPECT_EQ(image.substr(192, 8), "Play    ");
    EXPECT_EQ(image.substr(232 + 32, 8), "Simulate");
    EXPECT_EQ(image.substr(304, 3696), std::string(3696, '\0'));
    // The two closing numbers are padded with zero bytes, not blanks. The literal is split because
    // "\02" would be read as one octal escape.
    EXPECT_EQ(image.substr(4000, 4), "1\0" "2\0"s);
}

// The control word is read as the user's only when it is "Play"; any other
// word is the computer's, as a new team's is.
TEST(LeagueFile, ControlWordsAsRead) {
    const struct {
        const char* stored;
        ETeamControl control;
    } cases[] = {{"Play    ", ETeamControl::Play},
                 {"Simulate", ETeamControl::Simulate},
                 {"play    ", ETeamControl::Simulate},
                 {"        ", ETeamControl::Simulate},
                 {"Plays   ", ETeamControl::Simulate}};
    std::string image = encodeLeague(twoTeamLeague());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Bytes 192 to 199 are the first team's control word. Each case fills all eight, so
        // nothing of the previous case remains.
        image.replace(192, 8, c.stored);
        EXPECT_EQ(decodeLeague(image).teams[0].control, c.control);
    }
}

TEST(LeagueFile, FullLeagueRoundTripWithLongNames) {
    test::CTempDir dir;
    CLeagueDef def = twoTeamLeague();
    def.teamCount = 32;
    // A blank inside a name has to survive while the padding after it is removed.
    def.divisionName[2] = "Two Word";
    for (int i = 0; i < 32; ++i) def.teams[i] = {"Team " + std::to_string(i), ETeamControl::Simulate, "Western", "Two Word"};
    // A name as long as its field has no padding behind it, so the reader must stop at the field's
    // width.
    def.teams[31].name = std::string(32, 'N');
    def.conferenceName[0] = std::string(16, 'C');
    writeLeagueFile(dir.path(), "big", def);
    const std::string image = readAll(dir.file("big.lge"));
    // Two digits fill the field and leave no zero byte to end the number.
    EXPECT_EQ(image.substr(4002, 2), "32");
    EXPECT_EQ(image.substr(2463 - 15, 16), "Two Word" + std::string(8, ' '));  // last record ends at 2463
    EXPECT_EQ(image[2464], '\0');
    CLeagueDef back;
    ASSERT_TRUE(readLeagueFile(dir.path(), "big", back));
    EXPECT_EQ(back.teamCount, 32);
    EXPECT_EQ(back.teams[31].name, std::string(32, 'N'));
    EXPECT_EQ(back.conferenceName[0], std::string(16, 'C'));
    EXPECT_EQ(back.divisionName[2], "Two Word");
    // Team numbers count from 1, so index 3 is team 4, and 0 means no such team. Case matters.
    EXPECT_EQ(back.teamNumber("Team 3"), 4);
    EXPECT_EQ(back.teamNumber("team 3"), 0);
}

TEST(LeagueFile, MissingShortAndAbsurdFiles) {
    test::CTempDir dir;
    CLeagueDef def;
    EXPECT_FALSE(readLeagueFile(dir.path(), "none", def));
    // These 20 bytes do not even fill the first field. What is there is read, and the missing team
    // count becomes 0.
    replaceFile(dir.file("short.lge"), "2 teams per division");
    ASSERT_TRUE(readLeagueFile(dir.path(), "short", def));
    EXPECT_EQ(def.playoffFormat, "2 teams per division");
    EXPECT_EQ(def.teamCount, 0);
    std::string image(4004, '\0');
    image.replace(4002, 2, "99");
    replaceFile(dir.file("huge.lge"), image);
    ASSERT_TRUE(readLeagueFile(dir.path(), "huge", def));
    // The count is held between 0 and 32, so 99 gives 32 and -5 gives 0. Code looping over the
    // teams relies on this.
    EXPECT_EQ(def.teamCount, 32);
    image.replace(4002, 2, "-5");
    replaceFile(dir.file("neg.lge"), image);
    ASSERT_TRUE(readLeagueFile(dir.path(), "neg", def));
    EXPECT_EQ(def.teamCount, 0);
}

// A slot is ten bytes, four for the matchup and six for the result. Indexes are month, day and
// slot, counted from 0, so the last slot starts at ((11 * 31 + 30) * 16 + 15) * 10 = 59510. A
// matchup is visitor * 100 + home, 1203 being 12 at 3, and a result is visitor score * 1000 + home
// score, 112097 being 112 to 97.
TEST(ScheduleFile, GridEncodingAtOffsets) {
    test::CTempDir dir;
    CScheduleGrid grid;
    grid.at(0, 0, 0) = {1203, 112097};
    grid.at(0, 0, 1) = {102, 99101};
    grid.at(11, 30, 15) = {3132, 0};
    writeScheduleGrid(dir.path(), "lg", grid, true);
    const std::string image = readAll(dir.file("lg.sch"));
    EXPECT_EQ(image.size(), kGridEnd);
    EXPECT_EQ(image.substr(0, 10), "1203112097");
    EXPECT_EQ(image.substr(10, 10), "102\0" "99101\0"s);
    EXPECT_EQ(image.substr(59510, 10), "3132" "0\0\0\0\0\0"s);
    CScheduleGrid back = readScheduleGrid(dir.path(), "lg");
    EXPECT_EQ(back.at(0, 0, 0).visitor(), 12);
    EXPECT_EQ(back.at(0, 0, 0).home(), 3);
    EXPECT_EQ(back.at(0, 0, 0).visitorScore(), 112);
    EXPECT_EQ(back.at(0, 0, 0).homeScore(), 97);
    EXPECT_EQ(back.at(11, 30, 15).matchup, 3132);
    EXPECT_TRUE(back.seasonInProgress());
    // The first two games have results, so the search passes them and the empty slots and stops at
    // the last slot of the grid.
    auto next = nextGame(back);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->month, 11);
    EXPECT_EQ(next->slot, 15);
}

// A slot's two fields as its bytes read, at the grid's first slot and at its
// last one where the file ends with the slot's bytes.
TEST(ScheduleFile, SlotsReadAsTheirFieldsRead) {
    const struct {
        std::string bytes;
        int matchup;
        int result;
    } cases[] = {
        {"\0\0\0\0\0\0\0\0\0\0"s, 0, 0},
        {"0\0\0\0" "0\0\0\0\0\0"s, 0, 0},
        {"\0\0\0\0" "123456"s, 0, 123456},    // an empty matchup keeps its result
        {"0\0\0\0" "99101\0"s, 0, 99101},
        {"1203" "\0\0\0\0\0\0"s, 1203, 0},
        {"0123" "0\0\0\0\0\0"s, 123, 0},      // a zero before digits is a digit
        {" 12\0" "-5\0\0\0\0"s, 12, 0},       // blanks before, a negative result read as none
        {"0\0\0\0" "0"s, 0, 0},                 // cut short by the end of the file
        {"0\0\0\0" "12"s, 0, 12},
        {"0"s, 0, 0},
        {"7"s, 7, 0},
    };
    for (const auto& [bytes, matchup, result] : cases) {
        const CScheduleGrid first = decodeScheduleGrid(bytes);
        EXPECT_EQ(first.at(0, 0, 0).matchup, matchup) << "first slot " << testing::PrintToString(bytes);
        EXPECT_EQ(first.at(0, 0, 0).result, result) << "first slot " << testing::PrintToString(bytes);
        // Zeros fill the grid up to its last slot, so the shorter cases end the image inside that
        // slot.
        const CScheduleGrid last = decodeScheduleGrid(std::string(kGridEnd - 10, '\0') + bytes);
        EXPECT_EQ(last.at(11, 30, 15).matchup, matchup) << "last slot " << testing::PrintToString(bytes);
        EXPECT_EQ(last.at(11, 30, 15).result, result) << "last slot " << testing::PrintToString(bytes);
    }
}

// Reading only the slots a range of bytes meets changes those and no others.
TEST(ScheduleFile, SlotsOfARangeAreReadAlone) {
    CScheduleGrid grid;
    grid.at(0, 0, 0) = {102, 99101};
    grid.at(0, 0, 1) = {304, 88};
    grid.at(0, 0, 3) = {506, 77};
    std::string image;
    encodeScheduleGrid(image, grid);
    CScheduleGrid changed = grid;
    changed.at(0, 0, 1) = {708, 1};
    changed.at(0, 0, 2) = {910, 2};
    changed.at(0, 0, 3) = {1112, 3};
    // The end of the range is exclusive. Bytes 15 to 20 touch slots 1 and 2, and both are written
    // whole although the range starts in the middle of slot 1. Slot 3 also differs in the changed
    // grid but must stay as it was in the image.
    encodeScheduleSlots(image, 15, 21, changed);  // the bytes of slots 1 and 2
    EXPECT_EQ(image.substr(10, 20), "708\0" "1\0\0\0\0\0" "910\0" "2\0\0\0\0\0"s);
    decodeScheduleSlots(image, 19, 20, grid);  // slot 1 only
    EXPECT_EQ(grid.at(0, 0, 0).matchup, 102);
    EXPECT_EQ(grid.at(0, 0, 1).matchup, 708);
    // The image already holds 910 here, but byte 20 lies outside the range just read.
    EXPECT_EQ(grid.at(0, 0, 2).matchup, 0);
    EXPECT_EQ(grid.at(0, 0, 3).matchup, 506);
    // An end beyond the grid is allowed and reads no further than the last slot.
    decodeScheduleSlots(image, 0, kGridEnd + 100, grid);
    EXPECT_EQ(grid.at(0, 0, 2).result, 2);
    EXPECT_EQ(grid.at(0, 0, 3).result, 77);
}

TEST(ScheduleFile, BlankFileHasNoNextGame) {
    test::CTempDir dir;
    createBlankSchedule(dir.path(), "lg");
    // The blank file is longer than the grid, and its zeros must not pass for games or for started
    // playoffs.
    EXPECT_EQ(fileSize(dir.file("lg.sch")), 64000);
    CScheduleGrid grid = readScheduleGrid(dir.path(), "lg");
    EXPECT_FALSE(nextGame(grid));
    EXPECT_FALSE(grid.seasonInProgress());
    EXPECT_FALSE(playoffsStarted(dir.path(), "lg"));
}

TEST(ScheduleFile, InPlaceWriteKeepsThePlayoffAreaAndTruncationDropsIt) {
    test::CTempDir dir;
    CScheduleGrid grid;
    grid.at(0, 0, 0) = {102, 0};
    writeScheduleGrid(dir.path(), "lg", grid, true);
    CPlayoffArea area;
    area.seriesPattern = {"471100011", "3511001", "", ""};
    area.currentRound = 1;
    area.roundCount = 2;
    // Stored as fields of 2, 3, 1, 2, 3 and 1 bytes, twelve in all. A full field such as 101 runs
    // straight into the next one, which gives "1011" in the image.
    area.games[0][3] = {5, 101, 1, 2, 99, 0};
    writePlayoffArea(dir.path(), "lg", area);
    // The area's 46-byte head, then round 1's seven game-days of eight 12-byte games.
    const std::size_t gameDays = kPlayoffAreaOffset + 46;
    // Although two rounds are planned, the file ends after the game-days of the first, the current
    // one.
    EXPECT_EQ(fileSize(dir.file("lg.sch")), static_cast<long long>(gameDays + 7 * kSeriesSlots * 12));
    EXPECT_TRUE(playoffsStarted(dir.path(), "lg"));
    const std::string image = readAll(dir.file("lg.sch"));
    EXPECT_EQ(image.substr(kPlayoffAreaOffset, 11), "Y471100011\0"s);
    // After the started mark and four patterns of ten bytes each, the numbers begin at byte 41 of
    // the area.
    EXPECT_EQ(image.substr(kPlayoffAreaOffset + 41, 5), "12" "0\0" "0"s);
    EXPECT_EQ(image.substr(gameDays + 3 * 12, 12), "5\0" "1011" "2\0" "99\0" "0"s);

    grid.at(0, 0, 0).result = 99101;
    // With false the grid is written over its own bytes and what follows stays; with true, as
    // further down, the file is cut at the end of the grid and the playoffs are gone.
    writeScheduleGrid(dir.path(), "lg", grid, false);
    auto kept = readPlayoffArea(dir.path(), "lg");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->seriesPattern[1], "3511001");
    EXPECT_EQ(kept->games[0][3].visitorScore, 101);
    EXPECT_EQ(kept->roundsWritten, 1);
    EXPECT_EQ(readScheduleGrid(dir.path(), "lg").at(0, 0, 0).result, 99101);

    writeScheduleGrid(dir.path(), "lg", grid, true);
    EXPECT_FALSE(playoffsStarted(dir.path(), "lg"));
    EXPECT_FALSE(readPlayoffArea(dir.path(), "lg"));
}

}  // namespace
}  // namespace brellion
