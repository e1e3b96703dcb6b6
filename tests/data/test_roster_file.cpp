/*
 * Checks that roster data lands at fixed byte places in the file and comes back from them. The
 * fixture makes an empty file in a temporary folder and fills a CRosterData in memory; none of
 * that data reaches the file until a test calls writeHalf or writeTeamsAndFreeAgents. The tests
 * then look at the raw bytes, so that a matching mistake in writer and reader cannot hide, or read
 * the file back. The offsets rest on a block of 1607 bytes per team: a 32-byte name and 15 player
 * records of 105 bytes.
 */
#include "data/RosterFile.h"
#include "data/file_io.h"
#include "data/fixed_field.h"
#include "data/ratings.h"
#include "support/FileLayout.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

using namespace std::string_literals;

// The ratings, clutch, consistency and depths set here all differ, so a digit stored in the wrong
// place changes the expected bytes. Fields left out keep the defaults of CPlayer; the byte test
// counts on the other ratings being 1.
CPlayer samplePlayer(const std::string& name, int games, int minutes) {
    CPlayer p;
    p.name = name;
    p.position = " C";
    p.games = games;
    p.minutes = minutes;
    p.fgMade = 300;
    p.fgAttempted = 650;
    p.ftMade = 120;
    p.ftAttempted = 170;
    p.threeMade = 2;
    p.threeAttempted = 9;
    p.offRebounds = 150;
    p.rebounds = 600;
    p.assists = 90;
    p.steals = 40;
    p.turnovers = 110;
    p.blocks = 120;
    p.fouls = 230;
    p.offMovement = 4;
    p.defPost = 9;
    p.clutch = 3;
    p.consistency = 2;
    p.depthC = 1;
    p.depthPF = 5;
    p.teammateSupport = 57;
    return p;
}

class RosterFileTest : public ::testing::Test {
protected:
    test::CTempDir dir;
    std::string path = dir.file("lg.dta");
    CRosterData data;

    void SetUp() override {
        ensureRosterFile(path);
        data.teamNames[1] = "Bulls";
        // Fills the name field completely, so a reader that looked for a blank or zero byte as the
        // end would run on into the first player record.
        data.teamNames[2] = std::string(32, 'X');
        data.teams[1][1] = samplePlayer("Ray Hollis", 5, 9999);
        data.teams[1][3] = samplePlayer("Tom Ardent", 82, 2100);
        data.teams[2][2] = samplePlayer("Long Team Player", 60, 1500);
        data.freeAgents[4] = samplePlayer("Free Agent", 10, 100);
    }
};

TEST_F(RosterFileTest, NewFileReadsAsEmptyTeamsAndAgents) {
    CRosterData read = readAllTeams(path, ERosterHalf::A, false);
    for (int t = 1; t <= 32; ++t) EXPECT_EQ(read.teamNames[t], "");
    for (int n = 1; n <= 96; ++n) EXPECT_TRUE(read.freeAgents[n].name.empty());
    EXPECT_EQ(fileSize(path), 144000);
}

TEST_F(RosterFileTest, PlayerRecordBytesAtTheirOffsets) {
    writeHalf(path, ERosterHalf::A, data);
    const std::string image = readAll(path);
    ASSERT_EQ(image.size(), 144000u);
    EXPECT_EQ(image.substr(0, 32), "Bulls" + std::string(27, ' '));
    const std::size_t record = 32;  // slot 1 of team 1
    EXPECT_EQ(image.substr(record, 2), "1\0"s);
    EXPECT_EQ(image.substr(record + 2, 32), "Ray Hollis" + std::string(22, ' '));
    EXPECT_EQ(image.substr(record + 34, 2), " C");
    EXPECT_EQ(image.substr(record + 36, 2), "5\0"s);   // games 5: digit and zero byte
    EXPECT_EQ(image.substr(record + 38, 4), "9999");   // minutes fill the field
    // Eight rating digits, then clutch 3 and consistency 2. The 4 of offMovement comes first and
    // the 9 of defPost is the sixth digit, so the order in the file is not the order in which
    // test_ratings.cpp lists the ratings.
    EXPECT_EQ(image.substr(record + 87, 10), "4111191132");
    // Five depth digits, with depthPF 5 fourth and depthC 1 last, then a single digit, then the
    // two digits of teammateSupport. They end the record at byte 105.
    EXPECT_EQ(image.substr(record + 97, 8), "00051" "1" "57");
    // An empty record is a default player written out under its slot number.
    const std::size_t empty = record + kPlayerRecordSize;
    EXPECT_EQ(image.substr(empty, 2), "2\0"s);
    EXPECT_EQ(image.substr(empty + 2, 32), std::string(32, ' '));
    EXPECT_EQ(image.substr(empty + 34, 2), "PG");
    EXPECT_EQ(image.substr(empty + 87, 18), "1111111111000001" "0\0"s);
    // Team 2's name of exactly 32 characters, unpadded; team 3 is 32 blanks.
    EXPECT_EQ(image.substr(test::kRosterTeamBlockSize, 32), std::string(32, 'X'));
    EXPECT_EQ(image.substr(2 * test::kRosterTeamBlockSize, 32), std::string(32, ' '));
    // Free agent 4 at its offset with its own position number.
    EXPECT_EQ(image.substr(test::kRosterFreeAgentsOffset + 3 * kPlayerRecordSize, 2), "4\0"s);
}

// Minutes add up to 9999 + 2100 + 1500 + 100 = 13699, free agent included. Games is not a sum: 82
// is the highest of 5, 82, 60 and 10, while their sum of 157 would not fit the two digits.
TEST_F(RosterFileTest, TotalsAreAccumulatedOverTheRecordsWritten) {
    writeHalf(path, ERosterHalf::B, data);
    const std::string image = readAll(path);
    double production = 0.0;
    long long minutes = 0;
    for (const CPlayer* p : {&data.teams[1][1], &data.teams[1][3], &data.teams[2][2], &data.freeAgents[4]}) {
        // Works on a copy because computeProduction stores its result in the player. The fraction
        // is cut once, from the sum, and not player by player.
        CPlayer rated = *p;
        computeProduction(rated, 2);
        production += rated.production;
        minutes += p->minutes;
    }
    // The block holds two digits of games and then ten numbers of six digits, minutes first and
    // production last: 2 + 9 * 6 = 56.
    const std::size_t totals = test::kRosterHalfBTeamsOffset + test::kRosterTotalsOffset;
    EXPECT_EQ(image.substr(totals, 2), "82");
    EXPECT_EQ(readNumber(image, totals + 2, 6), minutes);
    EXPECT_EQ(readNumber(image, totals + 56, 6), static_cast<int>(production));
    EXPECT_EQ(image.substr(test::kRosterHalfBTeamsOffset, 5), "Bulls");
    const std::size_t agents = test::kRosterFreeAgentsOffset + test::kRosterHalfSize;
    EXPECT_EQ(image.substr(agents + 3 * kPlayerRecordSize, 2), "4\0"s);
    const std::string halfATotals = image.substr(test::kRosterTotalsOffset, test::kRosterTotalsSize);
    EXPECT_EQ(halfATotals, std::string(test::kRosterTotalsSize, '\0'));  // untouched
}

TEST_F(RosterFileTest, RoundTripKeepsEveryStoredField) {
    writeHalf(path, ERosterHalf::A, data);
    CRosterData read = readAllTeams(path, ERosterHalf::A, false);
    const CPlayer& original = data.teams[1][3];
    const CPlayer& back = read.teams[1][3];
    // samplePlayer sets no slot, so this 3 comes from the place in the roster under which the
    // record was written.
    EXPECT_EQ(back.slot, 3);
    EXPECT_EQ(back.name, original.name);
    EXPECT_EQ(back.position, " C");
    EXPECT_EQ(back.rebounds, original.rebounds);
    EXPECT_EQ(back.fouls, original.fouls);
    EXPECT_EQ(back.defPost, 9);
    EXPECT_EQ(back.depthPF, 5);
    EXPECT_EQ(back.teammateSupport, 57);
    EXPECT_EQ(read.teamNames[2], std::string(32, 'X'));
    EXPECT_EQ(readTotals(path).games, 82);
}

TEST_F(RosterFileTest, TolerantReadReplacesZerosThatEditorsCannotUse) {
    std::string image = readAll(path);
    // Offset 32 + 4 * 105 + 87 = 539. This stores the character 0, while the rest of the record
    // stays zero bytes; the tolerant read has to replace both kinds of zero.
    writeNumber(image, 32 + kPlayerRecordSize * 4 + 87, 1, 0);  // slot 5 of team 1: offMovement 0
    replaceFile(path, image);
    // The offset is that of the first player record, behind the name. findTeamBlock returns the
    // same kind of offset.
    const CTeamRoster plain = readTeam(path, 32, false);
    const CTeamRoster tolerant = readTeam(path, 32, true);
    EXPECT_EQ(plain[5].slot, 0);
    EXPECT_EQ(plain[5].games, 0);
    EXPECT_EQ(plain[5].minutes, 0);
    EXPECT_EQ(plain[5].position, "");
    EXPECT_EQ(tolerant[5].slot, 5);
    EXPECT_EQ(tolerant[5].games, 1);
    EXPECT_EQ(tolerant[5].minutes, 1);
    EXPECT_EQ(tolerant[5].position, "PG");
    EXPECT_EQ(tolerant[5].offMovement, 1);
    EXPECT_EQ(tolerant[5].clutch, 2);
    EXPECT_EQ(tolerant[5].consistency, 2);
    EXPECT_EQ(tolerant[5].active, 0);  // taken as read
}

TEST_F(RosterFileTest, FindTeamBlockUsesTheLastMatchAndReadsByName) {
    data.teamNames[5] = "Bulls";
    data.teams[5][1] = samplePlayer("Second Bull", 3, 30);
    writeHalf(path, ERosterHalf::A, data);
    // Team 5 is the fifth block, so four blocks lie before it: 6428 + 32 = 6460.
    EXPECT_EQ(findTeamBlock(path, "Bulls"), 4 * 1607 + 32);
    EXPECT_FALSE(findTeamBlock(path, "bulls").has_value());
    EXPECT_EQ(readTeamByName(path, "Bulls", false)[1].name, "Second Bull");
    const CTeamRoster missing = readTeamByName(path, "Nobody", false);
    EXPECT_TRUE(missing[1].name.empty());
    EXPECT_EQ(missing[15].slot, 15);
}

TEST_F(RosterFileTest, TeamsAndFreeAgentsWriteLeavesTheTotalsAlone) {
    writeHalf(path, ERosterHalf::A, data);
    // The totals follow the 32 team blocks, 32 * 1607 = 51424, and take 2 + 10 * 6 = 62 bytes. Had
    // they been computed again after the edit below, minutes would drop from 13699 to 3701.
    const std::string totalsBefore = readAll(path).substr(51424, 62);
    data.teams[1][1].minutes = 1;
    writeTeamsAndFreeAgents(path, data);
    const std::string image = readAll(path);
    EXPECT_EQ(image.substr(51424, 62), totalsBefore);
    EXPECT_EQ(readAllTeams(path, ERosterHalf::A, false).teams[1][1].minutes, 1);
}

TEST_F(RosterFileTest, ShortAndGarbageFilesReadWithoutFailing) {
    // These 105 bytes end inside the first player record, which covers bytes 32 to 136. Its games
    // field is unreadable and becomes 1 through the tolerant read; team 2 and the totals lie past
    // the end and read as empty and 0.
    replaceFile(path, "Bulls" + std::string(100, '\xff'));
    CRosterData read = readAllTeams(path, ERosterHalf::A, true);
    EXPECT_EQ(read.teams[1][1].games, 1);
    EXPECT_EQ(read.teams[2][1].name, "");
    EXPECT_EQ(readTotals(path).minutes, 0);
}

}  // namespace
}  // namespace brellion
