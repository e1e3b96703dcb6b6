/*
 * Feeds league definitions in JSON to league-setup and checks the files it writes, or that it
 * writes none. The helpers build the JSON as text, save it in the home folder and return a path
 * ready for the command line. leagueFiles() takes a snapshot of a league's files, and comparing
 * two snapshots shows whether a command changed anything. The last test applies the same method to
 * draft with bad rosters, names and orders.
 */
#include "data/LeagueFile.h"
#include "data/file_io.h"
#include "support/RunCli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace brellion {
namespace {

class CliLeagueSetupTest : public ::testing::Test {
protected:
    test::CTempDir home;

    // Ends in a space so that arguments can be appended directly.
    std::string base() const { return "--home " + test::shellQuote(home.path()) + " "; }

    test::CCliRun run(const std::string& arguments) { return test::runCli(base() + arguments); }

    // The stream is a temporary, so the file is flushed and closed before the program is started
    // to read it. A second call with the same name replaces the content. The returned path is
    // already quoted for the shell.
    std::string writeJson(const std::string& name, const std::string& json) {
        std::ofstream(home.file(name)) << json;
        return test::shellQuote(home.file(name));
    }

    // Joins the bytes of the four files in a fixed order. A file that does not exist adds
    // "<missing>", so a league that was never made gives that word four times, and a file that
    // appears or vanishes changes the result.
    std::string leagueFiles(const std::string& league) {
        std::string all;
        for (const char* extension : {".dta", ".lge", ".sch", ".sta"}) {
            const std::string path = home.file(league + extension);
            all += fileExists(path) ? readAll(path) : "<missing>";
        }
        return all;
    }
};

// The values are inserted without escaping, so they must not hold quotes or backslashes. No
// conference is given; league-setup derives it from the division.
std::string teamJson(const std::string& name, const std::string& division, const std::string& control = "Simulate") {
    return "{\"name\":\"" + name + "\",\"control\":\"" + control + "\",\"division\":\"" + division + "\"}";
}

// `rounds` brings its own quotes and commas, and `teams` holds finished objects from teamJson().
// An empty team list gives "teams":[], which one of the refused cases needs.
std::string leagueJson(const std::string& name, const std::string& format, const std::string& rounds,
                       const std::vector<std::string>& teams) {
    std::string list;
    for (const std::string& team : teams) list += (list.empty() ? "" : ",") + team;
    return "{\"name\":\"" + name + "\",\"playoffFormat\":\"" + format + "\",\"roundSeries\":[" + rounds +
           "],\"conferenceName\":[\"East\",\"West\"],\"divisionName\":[\"North\",\"South\",\"Plains\",\"Coast\"],"
           "\"injuries\":1,\"teams\":[" +
           list + "]}";
}

// Two conferences of one division each.
const std::vector<std::string> kEightTeams = {
    teamJson("Hawks", "North", "Play"), teamJson("Nets", "North"),  teamJson("Heat", "North"),
    teamJson("Magic", "North"),         teamJson("Jazz", "Plains"), teamJson("Suns", "Plains"),
    teamJson("Kings", "Plains"),        teamJson("Lakers", "Plains")};

// The JSON that the league command prints must be accepted by league-setup as it is, and saving it
// must not alter a byte of the four files.
TEST_F(CliLeagueSetupTest, ALeaguePrintedAndSetUpAgainStaysByteForByte) {
    ASSERT_EQ(run("make-demo").exitCode, 0);
    const test::CCliRun printed = run("--json league");
    ASSERT_EQ(printed.exitCode, 0);
    const std::string file = writeJson("demo.json", printed.out);
    // Taken before the refused run, so the comparison at the end covers that run as well as the
    // overwrite.
    const std::string before = leagueFiles("demo");

    const test::CCliRun refused = run("league-setup " + file);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "brellion-cli: The league demo already exists; --overwrite replaces it.\n");
    const test::CCliRun saved = run("league-setup --overwrite " + file);
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(saved.out, "League demo saved: 29 teams, schedule kept.\n");
    EXPECT_EQ(leagueFiles("demo"), before);
}

// The input is not sorted, and the checks by index below depend on the order in which league-setup
// stores the teams.
TEST_F(CliLeagueSetupTest, CreatesANewLeagueFromTheCurrentOne) {
    ASSERT_EQ(run("make-demo").exitCode, 0);
    const std::string file =
        writeJson("mine.json", leagueJson("mine", "2 teams per division", "\"2 of 3\",\"4 of 7\",\"None\",\"None\"",
                                          kEightTeams));
    const test::CCliRun saved = run("--json league-setup " + file);
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(saved.out, "{\"league\":\"mine\",\"teamCount\":8,\"schedule\":\"blank\"}\n");
    CLeagueDef def;
    ASSERT_TRUE(readLeagueFile(home.path(), "mine", def));
    EXPECT_EQ(def.teamCount, 8);
    // Teams are stored by division and then by name: Hawks, Heat, Magic, Nets, then Jazz, Kings,
    // Lakers, Suns. Index 6 is therefore the Lakers in the West; sorting the whole league by name
    // would put the Nets of the East there.
    EXPECT_EQ(def.teams[0].name, "Hawks");
    EXPECT_EQ(def.teams[1].name, "Heat");
    EXPECT_EQ(def.teams[0].control, ETeamControl::Play);
    EXPECT_EQ(def.teams[7].name, "Suns");
    EXPECT_EQ(def.teams[6].conference, "West");
    EXPECT_EQ(def.roundSeries[1], "4 of 7");
    // A blank schedule is a file of full length filled with zero bytes, not an empty or absent
    // one.
    EXPECT_EQ(readAll(home.file("mine.sch")), std::string(64000, '\0'));
    // The same length that the draft test below expects the program to demand of a roster file.
    EXPECT_EQ(fileSize(home.file("mine.dta")), 144000);
}

// Each case breaks one rule in an otherwise usable file, and its message must match in full, so
// the wording is part of what is tested.
TEST_F(CliLeagueSetupTest, RefusesWhatTheDialogWouldNotOfferAndWritesNothing) {
    ASSERT_EQ(run("make-demo").exitCode, 0);
    std::vector<std::string> nine;
    for (int i = 1; i <= 9; ++i) nine.push_back(teamJson(std::string("T").append(std::to_string(i)), "North"));
    std::vector<std::string> many;
    // All 33 teams are in one division, which breaks the limit of 8 as well. The expected message
    // names the limit of 32, so the size of the league has to be checked first.
    for (int i = 1; i <= 33; ++i) many.push_back(teamJson(std::string("T").append(std::to_string(i)), "North"));
    std::vector<std::string> twice = kEightTeams;
    twice.push_back(teamJson("Heat", "Coast"));  // Heat are in North already
    const std::string rounds = "\"2 of 3\",\"4 of 7\",\"4 of 7\",\"None\"";
    struct CCase {
        std::string json;
        std::string error;
    };
    // "4/0/4/0" counts the teams of kEightTeams in North, South, Plains and Coast. "Seventeen
    // letters" and "ThisNameIsTooLong" both have 17 characters, one more than the limit.
    const CCase cases[] = {
        {leagueJson("mine", "8 teams per conference", rounds, kEightTeams),
         "The playoff format \"8 teams per conference\" is not offered for divisions of 4/0/4/0 teams; offered: \"1 "
         "team per division\", \"2 teams per division\", \"1 team per conference\", \"2 teams per conference\"."},
        {leagueJson("mine", "2 teams per conference", "\"2 of 3\",\"4 of 7\",\"4 of 7\",\"None\"", kEightTeams),
         "Round 3 series \"4 of 7\" is not offered for the playoff format \"2 teams per conference\"; offered: "
         "\"None\"."},
        {leagueJson("mine", "", rounds, nine), "The division \"North\" holds more than 8 teams."},
        {leagueJson("mine", "", rounds, many), "A league holds at most 32 teams; the file lists 33."},
        {leagueJson("mine", "", rounds, twice), "The team \"Heat\" is listed twice (in \"North\" and \"Coast\")."},
        {leagueJson("mine", "", rounds, {teamJson("Hawks", "Nowhere")}),
         "The team \"Hawks\" is in the division \"Nowhere\", which the league does not name."},
        {leagueJson("mine", "", rounds, {teamJson("Seventeen letters", "North")}),
         "The team name \"Seventeen letters\" is longer than 16 characters."},
        {leagueJson("ThisNameIsTooLong", "", rounds, kEightTeams),
         "The league name \"ThisNameIsTooLong\" is longer than 16 characters."},
        {leagueJson("../up", "", rounds, kEightTeams), "The league name \"../up\" may not contain a path separator."},
        {leagueJson("mine", "", "\"None\",\"None\",\"None\",\"None\"", {}), "A league must contain at least two teams."},
        {"{\"name\":", ""},
    };
    const std::string before = leagueFiles("demo");
    for (const CCase& c : cases) {
        const test::CCliRun refused = run("league-setup " + writeJson("bad.json", c.json));
        EXPECT_EQ(refused.exitCode, 2) << c.json;
        // An empty expected message marks the input that is not JSON at all. There a phrase is
        // enough, so the parser's own details may vary.
        if (!c.error.empty()) EXPECT_EQ(refused.err, "brellion-cli: " + c.error + "\n");
        else EXPECT_NE(refused.err.find("is not valid JSON"), std::string::npos) << refused.err;
        // Checked inside the loop, so a case that leaves files behind is caught before the next
        // one runs.
        EXPECT_EQ(leagueFiles("mine"), "<missing><missing><missing><missing>");
    }
    EXPECT_EQ(leagueFiles("demo"), before);
}

}  // namespace
}  // namespace brellion

namespace brellion {
namespace {

// The league "mine" is valid and has files of its own, so a refused draft could damage them; they
// are compared after each case.
TEST_F(CliLeagueSetupTest, DraftRefusesDamagedRostersAndEmptyLeaguesWithoutWriting) {
    ASSERT_EQ(run("make-demo").exitCode, 0);
    const std::string file = writeJson(
        "mine.json", leagueJson("mine", "", "\"None\",\"None\",\"None\",\"None\"", kEightTeams));
    ASSERT_EQ(run("league-setup " + file).exitCode, 0);
    const std::string before = leagueFiles("mine");
    struct CCase {
        std::string arguments;
        std::string error;
    };
    // 500 bytes instead of 144000: the file exists but is too short to be a roster, unlike
    // "nowhere", which has no file.
    replaceFile(home.file("short.dta"), std::string(500, '\0'));
    CLeagueDef empty;
    // A definition left at its defaults is saved as a league without teams.
    writeLeagueFile(home.path(), "empty", empty);
    const CCase cases[] = {
        {"--league mine draft --source short --all-players",
         "The roster file " + home.file("short.dta") + " is 500 bytes long; a roster file is 144000 bytes."},
        {"--league mine draft --source nowhere --all-players",
         "League \"nowhere\" has no roster file " + home.file("nowhere.dta")},
        {"--league mine draft --source ../demo", "The league name \"../demo\" may not contain a path separator."},
        {"--league empty draft --source demo", "The league empty has no teams to draft for."},
        {"--league mine draft --source demo --order Heat,Heat", "The team \"Heat\" is listed twice in --order."},
    };
    for (const CCase& c : cases) {
        const test::CCliRun refused = run(c.arguments);
        EXPECT_EQ(refused.exitCode, 2) << c.arguments;
        // The loop adds the program name and the newline, so a case holds the message alone, with
        // a full stop just where the program prints one.
        EXPECT_EQ(refused.err, "brellion-cli: " + c.error + "\n") << c.arguments;
        EXPECT_EQ(leagueFiles("mine"), before) << c.arguments;
    }
}

}  // namespace
}  // namespace brellion
