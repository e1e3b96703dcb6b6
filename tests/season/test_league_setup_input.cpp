/*
 * Checks how readLeagueSetupInput turns the JSON text of a league into a CLeagueSetupInput, and
 * how it refuses bad text with a CLeagueSetupInputError. The accepted inputs are a fixture file on
 * disk and a small inline text; the refused ones sit in a table that pairs each text with its
 * exact message. The second argument is the file name used in messages, and the third is the
 * current league's name.
 */
#include "data/file_io.h"
#include "season/LeagueSetupInput.h"

#include <gtest/gtest.h>

#include <string>

namespace brellion {
namespace {

// Ends in a comma, so a case must add at least one member and the closing brace. North is division
// 0, in East; the empty names leave divisions 1 and 3 unnamed, so no team can be placed there.
const std::string kHead =
    R"({"name":"mine","playoffFormat":"2 teams per division","roundSeries":["2 of 3","4 of 7","None","None"],)"
    R"("conferenceName":["East","West"],"divisionName":["North","","Plains",""],"injuries":1,)";

TEST(LeagueSetupInput, ReadsTheFixtureOfEightTeams) {
    const CLeagueSetupInput input = readLeagueSetupInput(
        readAll(std::string(BRELLION_SOURCE_DIR) + "/tests/fixtures/league_eight.json"), "eight.json", "demo");
    EXPECT_EQ(input.league, "mine");
    EXPECT_EQ(input.playoffFormat, "2 teams per division");
    EXPECT_EQ(input.roundSeries[1], "4 of 7");
    EXPECT_TRUE(input.injuries);
    ASSERT_EQ(input.teams.size(), 8u);
    EXPECT_EQ(input.teams[0].name, "Celtics");
    EXPECT_EQ(input.teams[0].control, "Simulate");
    EXPECT_EQ(input.teams[0].division, 0);
    EXPECT_EQ(input.teams[7].division, 2);
}

// Without a "name" the league takes the third argument, here "demo". Division "E" is the third
// name, so index 2, and it belongs to the second conference, "B".
TEST(LeagueSetupInput, AFileWithoutANameDescribesTheCurrentLeague) {
    const std::string text = R"({"playoffFormat":"","roundSeries":["None","None","None","None"],)"
                             R"("conferenceName":["A","B"],"divisionName":["C","D","E","F"],"injuries":false,)"
                             R"("teams":[{"name":"Heat","division":"E","conference":"B","control":"Play"}]})";
    const CLeagueSetupInput input = readLeagueSetupInput(text, "f.json", "demo");
    EXPECT_EQ(input.league, "demo");
    EXPECT_FALSE(input.injuries);
    ASSERT_EQ(input.teams.size(), 1u);
    EXPECT_EQ(input.teams[0].control, "Play");
    EXPECT_EQ(input.teams[0].division, 2);
}

struct CRefusal {
    std::string text;
    std::string message;
};

TEST(LeagueSetupInput, EachWrongFieldIsNamed) {
    // Teams T0 to T32, all in North. The full list breaks both limits but must report the total,
    // so 33 teams are refused before the division is found overfull. Cut before the comma ahead of
    // T9, it keeps T0 to T8: nine teams, one too many for a division.
    std::string many;
    for (int i = 0; i < 33; ++i)
        many += std::string(i ? "," : "") + R"({"name":"T)" + std::to_string(i) + R"(","division":"North"})";
    const CRefusal cases[] = {
        {"[1, 2]", "f.json does not hold a JSON object."},
        {kHead + R"("teams":{}})", "\"teams\" is not a list."},
        {kHead + R"("teams":[7]})", "A team entry is not an object."},
        {kHead + R"("teams":[{"division":"North"}]})", "A team entry has no \"name\"."},
        {kHead + R"("teams":[{"name":"Heat"}]})", "The team Heat has no \"division\"."},
        {kHead + R"("teams":[{"name":"Heat","division":"South"}]})",
         "The team \"Heat\" is in the division \"South\", which the league does not name."},
        {kHead + R"("teams":[{"name":"Heat","division":""}]})",
         "The team \"Heat\" is in the division \"\", which the league does not name."},
        {kHead + R"("teams":[{"name":"Heat","division":"North","control":"Coach"}]})",
         "The control of \"Heat\" is \"Coach\"; it is \"Play\" or \"Simulate\"."},
        {kHead + R"("teams":[{"name":"Heat","division":"North","conference":"West"}]})",
         "The team \"Heat\" is in the division \"North\" of the conference \"East\", not \"West\"."},
        {kHead + R"("teams":[],"teamCount":2})", "\"teamCount\" is 2 but 0 teams are listed."},
        {kHead + R"("teams":[)" + many + "]}", "A league holds at most 32 teams; the file lists 33."},
        {kHead + R"("teams":[)" + many.substr(0, many.find(R"({"name":"T9")") - 1) + "]}",
         "The division \"North\" holds more than 8 teams."},
        {R"({"playoffFormat":"","roundSeries":["None"],"conferenceName":["A","B"]})",
         "\"roundSeries\" is not a list of 4 texts."},
        {R"({"name":"mine","roundSeries":["None","None","None","None"]})", "The league has no \"playoffFormat\"."},
        {kHead.substr(0, kHead.size() - 13) + R"("injuries":"yes","teams":[]})", "\"injuries\" is not 0 or 1."},
    };
    for (const CRefusal& refusal : cases) {
        try {
            readLeagueSetupInput(refusal.text, "f.json", "demo");
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "read: " << refusal.text;
        } catch (const CLeagueSetupInputError& e) {
            EXPECT_EQ(e.what(), refusal.message) << refusal.text;
        }
    }
}

}  // namespace
}  // namespace brellion
