/*
 * Checks how the box score of a game is added to the statistics file and how records follow their
 * players. The order of a game is load, fill the box, add: loadGameStatistics reads the file and
 * matches records to slots by name, and addGameToStatistics writes the sums back for one team.
 * Each further game needs a fresh load, because the counts continue from what the file holds. The
 * tests mostly read the resulting bytes directly. A team's block has 30 player records, then its
 * totals in record 31 and its opponents' in 32.
 */
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "data/fixed_field.h"
#include "support/FileLayout.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

using namespace std::string_literals;

// Teams count from 0, as in the league array, but records count from 1.
constexpr std::size_t seasonRecord(int team, int record) {
    return test::statRecordAt(EStatHalf::Season, team, record);
}
constexpr std::size_t playoffRecord(int team, int record) {
    return test::statRecordAt(EStatHalf::Playoff, team, record);
}

// Slots 1 to 15 belong to the first team and 16 to 30 to the second; index 0 stays unused. No
// statistics file is created here, so each test decides whether one exists.
class StatisticsFileTest : public ::testing::Test {
protected:
    test::CTempDir dir;
    std::string path = dir.file("lg.sta");
    std::array<std::string, 32> league{};
    std::array<std::string, 31> slots{};
    std::array<CBoxLine, 31> box{};

    void SetUp() override {
        league[0] = "Bulls";
        league[1] = "Nets";
        for (int s = 1; s <= 3; ++s) slots[s] = "Bull " + std::to_string(s);
        for (int s = 16; s <= 18; ++s) slots[s] = "Net " + std::to_string(s);
        for (int s = 1; s <= 30; ++s) box[s].name = slots[s];
        box[15].name = "Bulls";
        box[30].name = "Nets";
    }

    CGameStatistics load(EStatHalf half = EStatHalf::Season) {
        return loadGameStatistics(path, league, "Bulls", "Nets", half, slots);
    }

    void writeRecord(std::size_t offset, const std::string& name, int injury, int games, int minutes) {
        // The first call in a test finds no file on disk, so the image has to come at full size
        // for offsets deep inside it to be valid.
        std::string image = readForPatch(path, kStatisticsFileSize);
        CSimPlayer record;
        record.statName = name;
        record.statInjury = injury;
        record.games = games;
        record.minutes = minutes;
        // A count that must not survive when the record is given to another player.
        record.fgMade = 7;
        writeStatRecord(image, offset, record);
        replaceFile(path, image);
    }

    std::string image() { return readAll(path); }
};

// A game's start reads a missing file as a blank one; the game's recording creates it.
TEST_F(StatisticsFileTest, LoadReadsAMissingFileAsBlankAndNamesTheTeamRecords) {
    CGameStatistics stats = load();
    EXPECT_FALSE(fileExists(path));
    EXPECT_EQ(stats.simList[1].statName, "");
    EXPECT_EQ(stats.simList[61].statName, "Bulls");
    EXPECT_EQ(stats.simList[63].statName, "Nets");
}

TEST_F(StatisticsFileTest, OneGameAddsMinutesRoundedAndGames) {
    CGameStatistics stats = load();
    // Seconds are rounded to the nearest minute: 20:40 becomes 21 and 20:29 becomes 20. The team
    // line is rounded from its own seconds, 240:48 to 241, and not added up from the players.
    box[1].secondsPlayed = 20 * 60 + 40;
    box[1].fgm2 = 4;
    box[1].fga2 = 9;
    box[1].fgm3 = 1;
    box[2].secondsPlayed = 20 * 60 + 29;
    box[15].secondsPlayed = 240 * 60 + 48;
    box[15].fgm2 = 30;
    box[30].fgm2 = 28;
    addGameToStatistics(path, 1, league, "Bulls", EStatHalf::Season, stats, box);
    const std::string bytes = image();
    EXPECT_EQ(readText(bytes, seasonRecord(0, 1), 16), "Bull 1");
    EXPECT_EQ(readNumber(bytes, seasonRecord(0, 1) + 32, 2), 1);
    EXPECT_EQ(readNumber(bytes, seasonRecord(0, 1) + 34, 4), 21);
    // Two-point and three-point goals are stored apart, so this is 4 and not 5; the three-pointer
    // is counted at offset 54.
    EXPECT_EQ(readNumber(bytes, seasonRecord(0, 1) + 38, 4), 4);
    EXPECT_EQ(readNumber(bytes, seasonRecord(0, 1) + 54, 4), 1);
    EXPECT_EQ(readNumber(bytes, seasonRecord(0, 2) + 34, 4), 20);
    // A dressed player who did not play gets a record but no game.
    EXPECT_EQ(readText(bytes, seasonRecord(0, 3), 16), "Bull 3");
    EXPECT_EQ(readNumber(bytes, seasonRecord(0, 3) + 32, 2), 0);
    // Team totals in record 31, opponents' in record 32, named after the team line.
    EXPECT_EQ(readText(bytes, seasonRecord(0, 31), 16), "Bulls");
    EXPECT_EQ(readNumber(bytes, seasonRecord(0, 31) + 34, 4), 241);
    EXPECT_EQ(readNumber(bytes, seasonRecord(0, 31) + 38, 4), 30);
    EXPECT_EQ(readText(bytes, seasonRecord(0, 32), 16), "Bulls");
    // The 28 goals come from the Nets' line, though the record bears the name of the Bulls.
    EXPECT_EQ(readNumber(bytes, seasonRecord(0, 32) + 38, 4), 28);
    // Names and injuries are mirrored into the playoff half; nothing else of the Nets.
    EXPECT_EQ(readText(bytes, playoffRecord(0, 1), 16), "Bull 1");
    EXPECT_EQ(readNumber(bytes, playoffRecord(0, 1) + 32, 2), 0);
    EXPECT_EQ(readText(bytes, seasonRecord(1, 1), 16), "");
}

TEST_F(StatisticsFileTest, InjuryCountsRunDownAndGameInjuriesAreStoredInBothHalves) {
    writeRecord(seasonRecord(0, 5), "Hurt Bull", 3, 4, 100);
    // Each recorded game takes one from the count, which stops at 0, even though the hurt player
    // is in neither the slots nor the box. The load belongs inside the loop, since each round has
    // to start from the count stored by the one before.
    for (int expected : {2, 1, 0, 0}) {
        CGameStatistics stats = load();
        box[1].secondsPlayed = 600;
        addGameToStatistics(path, 1, league, "Bulls", EStatHalf::Season, stats, box);
        EXPECT_EQ(readNumber(image(), seasonRecord(0, 5) + 16, 16), expected);
        EXPECT_EQ(readText(image(), seasonRecord(0, 5), 16), "Hurt Bull");
    }
    CGameStatistics stats = load(EStatHalf::Playoff);
    box[2].secondsPlayed = 300;
    // An injury of 5 games is stored as 4, because the game in which it happened already counts as
    // one of them.
    box[2].gameInjury = 5;
    addGameToStatistics(path, 1, league, "Bulls", EStatHalf::Playoff, stats, box);
    const std::string bytes = image();
    int found = 0;
    // The record number depends on which records were free, not on the slot, so it is looked up by
    // name. It is then valid for both halves, as names are mirrored under the same number.
    for (int r = 1; r <= 30; ++r)
        if (readText(bytes, playoffRecord(0, r), 16) == "Bull 2") found = r;
    // Stops here if the name was not found, since record 0 does not exist and its offset would be
    // meaningless.
    ASSERT_GT(found, 0);
    EXPECT_EQ(readNumber(bytes, playoffRecord(0, found) + 16, 16), 4);
    EXPECT_EQ(readNumber(bytes, seasonRecord(0, found) + 16, 16), 4);
}

TEST_F(StatisticsFileTest, ReusedRecordIsClearedAndEmptySlotsAreSkipped) {
    writeRecord(seasonRecord(0, 1), "Gone Player", 0, 50, 1500);
    writeRecord(seasonRecord(0, 2), "Bull 1", 0, 10, 300);
    CGameStatistics stats = load();
    EXPECT_EQ(stats.simList[1].statName, "");  // not on either team: blanked
    // The match goes by name: the player in slot 1 keeps his record 2 and grows from 10 to 11
    // games. Bull 2 has no record yet and takes record 1, which the load has freed.
    EXPECT_EQ(stats.recordOfSlot[1], 2);
    box[1].secondsPlayed = 600;
    box[2].secondsPlayed = 600;
    addGameToStatistics(path, 1, league, "Bulls", EStatHalf::Season, stats, box);
    const std::string bytes = image();
    EXPECT_EQ(readText(bytes, seasonRecord(0, 2), 16), "Bull 1");
    EXPECT_EQ(readNumber(bytes, seasonRecord(0, 2) + 32, 2), 11);
    EXPECT_EQ(readText(bytes, seasonRecord(0, 1), 16), "Bull 2");
    EXPECT_EQ(readNumber(bytes, seasonRecord(0, 1) + 32, 2), 1);   // not 51
    EXPECT_EQ(readNumber(bytes, seasonRecord(0, 1) + 38, 4), 0);   // the old counts are gone
    EXPECT_EQ(readText(bytes, seasonRecord(0, 4), 16), "");        // slots without players write nothing
}

// Records whose names belong to players of the game stay theirs: with all 30 in
// use (here by duplicated names) a newcomer gets no record and nothing is written
// outside the team's block.
TEST_F(StatisticsFileTest, FullBlockRecordsNothingForANewPlayer) {
    std::string bytes(kStatisticsFileSize, '\0');
    std::array<std::string, 31> names{};
    for (int s = 1; s <= 12; ++s) names[s] = "Keep " + std::to_string(s);
    names[13] = "Newcomer";
    for (int r = 1; r <= 30; ++r) {
        CSimPlayer record;
        // Twelve names go round the 30 records: Keep 1 to Keep 6 appear three times, Keep 7 to
        // Keep 12 twice. As all of them are in the slots, the load frees no record.
        record.statName = names[(r - 1) % 12 + 1];
        record.games = 1;
        writeStatRecord(bytes, seasonRecord(0, r), record);
    }
    replaceFile(path, bytes);
    CGameStatistics stats = loadGameStatistics(path, league, "Bulls", "Nets", EStatHalf::Season, names);
    std::array<CBoxLine, 31> lines{};
    lines[13].name = "Newcomer";
    lines[13].secondsPlayed = 600;
    lines[15].name = "Bulls";
    addGameToStatistics(path, 1, league, "Bulls", EStatHalf::Season, stats, lines);
    const std::string after = image();
    for (int r = 1; r <= 30; ++r) EXPECT_NE(readText(after, seasonRecord(0, r), 16), "Newcomer");
    EXPECT_EQ(after.substr(seasonRecord(1, 1), test::kStatTeamBlockSize), std::string(test::kStatTeamBlockSize, '\0'));
}

TEST_F(StatisticsFileTest, UnknownTeamWritesNothing) {
    // The file has to exist first, as loading does not create one and the test compares its bytes
    // before and after.
    replaceFile(path, std::string(kStatisticsFileSize, '\0'));
    CGameStatistics stats = load();
    const std::string before = image();
    box[1].secondsPlayed = 600;
    addGameToStatistics(path, 1, league, "Knicks", EStatHalf::Season, stats, box);
    EXPECT_EQ(image(), before);
}

TEST_F(StatisticsFileTest, BlockIndexUsesTheLastMatch) {
    league[7] = "Bulls";
    // The league array is mostly empty strings, so a plain comparison would find a block for an
    // empty name. It has to give -1 instead. Taking the last of two equal names agrees with
    // findTeamBlock in the roster file.
    EXPECT_EQ(statisticsBlockIndex(league, "Bulls"), 7);
    EXPECT_EQ(statisticsBlockIndex(league, ""), -1);
    EXPECT_EQ(statisticsBlockIndex(league, "bulls"), -1);
}

// Rekeying looks for each current player's name in the old file and puts his record, injury
// included, at his team and slot. Names without an old record start at zero, and records of
// players who are in no list disappear.
TEST_F(StatisticsFileTest, RekeyMovesRecordsToTheCurrentTeams) {
    writeRecord(seasonRecord(0, 1), "Traded Guy", 2, 30, 900);
    writeRecord(seasonRecord(0, 20), "Stale", 0, 1, 10);
    writeRecord(seasonRecord(0, 31), "Bulls", 0, 40, 9600);
    writeRecord(test::statFreeAgentOffset(3), "Was Free", 0, 5, 50);
    std::array<std::array<std::string, 16>, 32> teams{};
    std::array<std::string, 97> agents{};
    teams[1][4] = "Traded Guy";
    // His new place is the record that still holds Traded Guy. All old records must therefore be
    // looked up in the old contents; moving them one by one within the file could overwrite one
    // before it is moved.
    teams[0][1] = "Was Free";
    teams[0][2] = "Brand New";
    rekeyStatistics(path, teams, agents);
    const std::string bytes = image();
    EXPECT_EQ(readText(bytes, seasonRecord(1, 4), 16), "Traded Guy");
    EXPECT_EQ(readNumber(bytes, seasonRecord(1, 4) + 34, 4), 900);
    EXPECT_EQ(readNumber(bytes, seasonRecord(1, 4) + 16, 16), 2);
    EXPECT_EQ(readText(bytes, seasonRecord(0, 1), 16), "Was Free");
    EXPECT_EQ(readNumber(bytes, seasonRecord(0, 1) + 32, 2), 5);
    EXPECT_EQ(readText(bytes, seasonRecord(0, 2), 16), "Brand New");
    EXPECT_EQ(readNumber(bytes, seasonRecord(0, 2) + 32, 2), 0);
    EXPECT_EQ(readText(bytes, seasonRecord(0, 20), 16), "");
    EXPECT_EQ(readNumber(bytes, seasonRecord(0, 31) + 34, 4), 9600);  // team records kept
    EXPECT_EQ(readText(bytes, test::statFreeAgentOffset(3), 16), "");
}

// Text is cut to its field, and a number too long for its field keeps its leading digits: 123
// games are stored as 12 and 12345 minutes as 1234. The neighbouring fields stay intact. Writing
// to an empty string extends it to the full 90 bytes of a record.
TEST_F(StatisticsFileTest, RecordLayoutAndOverflowCut) {
    std::string bytes;
    CSimPlayer record;
    record.statName = "A Very Long Player Name";
    record.statInjury = 3;
    record.games = 123;
    record.minutes = 12345;
    writeStatRecord(bytes, 0, record);
    EXPECT_EQ(bytes.substr(0, 16), "A Very Long Play");
    EXPECT_EQ(bytes.substr(16, 2), "3\0"s);
    EXPECT_EQ(bytes.substr(32, 2), "12");
    EXPECT_EQ(bytes.substr(34, 4), "1234");
    EXPECT_EQ(bytes.size(), 90u);
}

}  // namespace
}  // namespace brellion
