#include "reports/column_sort.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

// A header and lines as the statistics views lay them out: names left, numbers
// right-aligned under their titles, team lines after the players.
const std::string kHeader = " Name              g  mpg   fg%";
const std::vector<std::string> kLines = {
    "Bird              70 38.1  .496",
    "Ainge             82 26.0  .491",
    "Parish            79 31.6  .556",
    "McHale            68   .0      ",
    "Celtics           82            ",
};

std::vector<std::string> sortedBy(int position, std::size_t players = 4) {
    std::vector<std::string> lines = kLines;
    applyOrder(lines, orderByColumn(lines, players, kHeader, headerColumnAt(kHeader, position)));
    return lines;
}

std::vector<std::string> names(const std::vector<std::string>& lines) {
    std::vector<std::string> first;
    for (const std::string& line : lines) first.push_back(line.substr(0, line.find(' ')));
    return first;
}

TEST(ColumnSort, AClickOnATitleChoosesItsColumn) {
    EXPECT_EQ(headerColumnAt(kHeader, 0), 0);
    EXPECT_EQ(headerColumnAt(kHeader, 3), 0);
    EXPECT_EQ(headerColumnAt(kHeader, 19), 1);  // "g"
    EXPECT_EQ(headerColumnAt(kHeader, 21), 2);  // before "mpg": the title to the right
    EXPECT_EQ(headerColumnAt(kHeader, 30), 3);
    EXPECT_EQ(headerColumnAt(kHeader, 31), -1);
}

TEST(ColumnSort, PlayersAreOrderedAndTeamLinesStayBelow) {
    struct CCase {
        int position;
        std::vector<std::string> order;
    };
    const CCase cases[] = {
        {2, {"Ainge", "Bird", "McHale", "Parish", "Celtics"}},   // names alphabetically
        {19, {"Ainge", "Parish", "Bird", "McHale", "Celtics"}},  // games, highest first
        {23, {"Bird", "Parish", "Ainge", "McHale", "Celtics"}},  // minutes per game
        {30, {"Parish", "Bird", "Ainge", "McHale", "Celtics"}},  // a blank value comes last
        {40, {"Bird", "Ainge", "Parish", "McHale", "Celtics"}},  // no column: as they were
    };
    for (const CCase& c : cases) EXPECT_EQ(names(sortedBy(c.position)), c.order) << c.position;
}

TEST(ColumnSort, LinesAreKeptWhole) {
    const std::vector<std::string> lines = sortedBy(19);
    EXPECT_EQ(lines[0], kLines[1]);
    EXPECT_EQ(lines[4], kLines[4]);
}

}  // namespace
}  // namespace brellion
