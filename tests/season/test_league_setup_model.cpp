/*
 * Drives the league setup model as a user would, by typing names, pressing buttons and selecting
 * rows, then checks the model's lists, the questions it asked and the league files it wrote. Two
 * table tests first check the free functions that offer playoff formats and round series. The
 * other tests share a fixture holding a temporary folder, a ready league "fix" and a scripted
 * prompt. A model reads its league when constructed, so a test prepares files before opening it,
 * and edits reach the disk only through pressOk.
 */
#include "data/LeagueFile.h"
#include "data/RosterFile.h"
#include "data/ScheduleFile.h"
#include "data/file_io.h"
#include "fixtures/FixtureLeague.h"
#include "season/LeagueSetupModel.h"
#include "season/SeasonLeague.h"
#include "support/FileLayout.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace brellion {
namespace {

using Lines = std::vector<std::string>;
const Lines kSeries = {"1 of 1", "2 of 3", "3 of 5", "4 of 7"};
const Lines kNone = {"None"};

// The sizes are the teams in divisions 0 to 3; 0 and 1 form the first conference, 2 and 3 the
// second.
struct CFormatCase {
    std::array<int, 4> sizes;
    Lines formats;
};

// The smallest group that has teams sets the limit. With 5, 5, 6 and 6, the smallest division of 5
// allows 1 or 2 teams but not 4, and conferences of 10 and 12 allow 1, 2 or 4 but not 8. Empty
// divisions do not count as the smallest: 8, 0, 0, 0 still offers 4 teams per division.
TEST(LeagueSetupFormats, OfferedFormatsFollowTheSmallestGroups) {
    const CFormatCase cases[] = {
        {{5, 5, 6, 6},
         {"1 team per division", "2 teams per division", "1 team per conference", "2 teams per conference",
          "4 teams per conference"}},
        {{3, 3, 3, 0}, {}},
        {{8, 0, 0, 0}, {"1 team per division", "2 teams per division", "4 teams per division"}},
        {{0, 0, 0, 0}, {}},
        {{2, 2, 2, 2}, {"1 team per division", "1 team per conference", "2 teams per conference"}},
        {{8, 8, 8, 8},
         {"1 team per division", "2 teams per division", "4 teams per division", "1 team per conference",
          "2 teams per conference", "4 teams per conference", "8 teams per conference"}},
        {{1, 1, 0, 0}, {"1 team per conference"}},
        {{4, 0, 4, 0}, {"1 team per division", "2 teams per division", "1 team per conference", "2 teams per conference"}},
        {{1, 0, 0, 0}, {}},
    };
    for (const CFormatCase& c : cases)
        EXPECT_EQ(offeredPlayoffFormats(c.sizes), c.formats)
            << c.sizes[0] << "/" << c.sizes[1] << "/" << c.sizes[2] << "/" << c.sizes[3];
}

struct CRoundCase {
    std::string format;
    std::array<int, 4> sizes;
    std::array<Lines, 4> rounds;
};

// The teams per group times the groups that have teams give the playoff teams, and each round
// halves them. Two per division in four divisions make 8 teams, so three rounds get a series and
// the fourth only "None". Two per conference with 3, 3, 0, 0 make 2 teams and one round, as the
// empty conference sends nobody. One team in all, or no format, leaves no round to play.
TEST(LeagueSetupFormats, RoundListsFollowThePlayoffTeams) {
    const CRoundCase cases[] = {
        {"2 teams per division", {3, 3, 3, 3}, {kSeries, kSeries, kSeries, kNone}},
        {"1 team per conference", {5, 5, 6, 6}, {kSeries, kNone, kNone, kNone}},
        {"1 team per division", {8, 0, 0, 0}, {kNone, kNone, kNone, kNone}},
        {"2 teams per conference", {3, 3, 3, 3}, {kSeries, kSeries, kNone, kNone}},
        {"8 teams per conference", {8, 8, 8, 8}, {kSeries, kSeries, kSeries, kSeries}},
        {"4 teams per division", {6, 0, 0, 0}, {kSeries, kSeries, kNone, kNone}},
        {"2 teams per conference", {3, 3, 0, 0}, {kSeries, kNone, kNone, kNone}},
        {"", {3, 3, 3, 3}, {kNone, kNone, kNone, kNone}},
    };
    for (const CRoundCase& c : cases)
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(offeredRoundSeries(c.format, c.sizes, r), c.rounds[r]) << c.format << " round " << r + 1;
}

class LeagueSetupModelTest : public ::testing::Test {
protected:
    // Declared before the fixture league because members are initialised in this order and the
    // league needs the folder's path.
    test::CTempDir data;
    CLeagueDef fixture = test::makeFixtureLeague(data.path(), "fix");
    // Collects the shown texts in order and hands out the answers in order. Tests that set no
    // answers rely on a question then counting as yes.
    test::CScriptedPrompt prompt;

    // The path is plainly joined, so the folder must end in a separator and the extension must
    // bring its dot.
    std::string file(const std::string& league, const char* extension) const { return data.path() + league + extension; }

    CLeagueSetupModel open() { return CLeagueSetupModel(data.path(), "fix", prompt); }

    // The team must be listed: for an unknown name std::find returns the end, and the index passed
    // on would be one past the last row.
    static void selectTeamNamed(CLeagueSetupModel& model, const std::string& team) {
        const Lines& teams = model.currentTeams();
        model.selectTeam(static_cast<int>(std::find(teams.begin(), teams.end(), team) - teams.begin()));
    }

    // Adding a team clears the selection, so the team has to be selected by name before it can
    // enter a division. A full division leaves it listed but unassigned.
    void add(CLeagueSetupModel& model, const std::string& team, int division) {
        model.setTeamText(team);
        model.pressAdd(prompt);
        selectTeamNamed(model, team);
        model.enterDivision(division);
    }

    // A single slot with a result is enough for a model opened afterwards to treat the season as
    // under way.
    void startSeason() {
        CScheduleGrid grid = readScheduleGrid(data.path(), "fix");
        grid.at(0, 0, 0).result = 101099;
        writeScheduleGrid(data.path(), "fix", grid, true);
    }
};

TEST_F(LeagueSetupModelTest, OpensOnTheCurrentLeague) {
    CLeagueSetupModel model = open();
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_EQ(model.currentTeams(), (Lines{"Celtics", "Knicks", "Bulls", "Jazz", "Spurs", "Lakers"}));
    EXPECT_EQ(model.selectedTeam(), 0);
    EXPECT_EQ(model.controlLines(), Lines{"Simulate"});
    EXPECT_EQ(model.divisionTeams(0), (Lines{"Celtics", "Knicks"}));
    EXPECT_EQ(model.divisionTeams(3), Lines{"Lakers"});
    EXPECT_EQ(model.playoffFormats(), (Lines{"1 team per conference", "2 teams per conference"}));
    EXPECT_EQ(model.selectedFormat(), 1);
    EXPECT_EQ(model.roundLines(0), kSeries);
    // Rows of kSeries: 2 is "3 of 5" and 3 is "4 of 7". Two teams from each of two conferences
    // make 4 playoff teams, so only the first two rounds have a series.
    EXPECT_EQ(model.selectedRound(0), 2);
    EXPECT_EQ(model.selectedRound(1), 3);
    EXPECT_EQ(model.roundLines(2), kNone);
    EXPECT_TRUE(model.injuries());
    EXPECT_EQ(model.previousTeamCount(), 6);
}

TEST_F(LeagueSetupModelTest, AMissingLeagueIsReportedAndStartsEmpty) {
    CLeagueSetupModel model(data.path(), "newone", prompt);
    EXPECT_EQ(prompt.texts, Lines{"League not created"});
    EXPECT_TRUE(model.currentTeams().empty());
    EXPECT_EQ(model.divisionNames()[3], "Pacific");
    EXPECT_EQ(model.conferenceNames()[0], "Eastern");
    EXPECT_FALSE(fileExists(file("newone", ".dta")));
}

TEST_F(LeagueSetupModelTest, AddIgnoresDuplicatesEmptyNamesAndA33rdTeam) {
    CLeagueSetupModel model(data.path(), "empty", prompt);
    model.setTeamText("");
    model.pressAdd(prompt);
    EXPECT_TRUE(model.currentTeams().empty());
    for (int i = 1; i <= 33; ++i) {
        model.setTeamText(std::string("T").append(std::to_string(i)));
        model.pressAdd(prompt);
    }
    // The 33rd name is not added, yet its text is cleared like that of an added one.
    EXPECT_EQ(model.currentTeams().size(), 32u);
    EXPECT_EQ(model.teamText(), "");
    // The list is full here, so keeping the text shows that a duplicate is recognised before the
    // limit of 32 is considered.
    model.setTeamText("T5");
    model.pressAdd(prompt);
    EXPECT_EQ(model.currentTeams().size(), 32u);
    EXPECT_EQ(model.teamText(), "T5");  // a listed name changes nothing
    model.setTeamText("Seventeen chars!!");
    model.pressAdd(prompt);
    EXPECT_EQ(prompt.texts.back(), "The team name \"Seventeen chars!!\" is longer than 16 characters.");
}

TEST_F(LeagueSetupModelTest, DivisionsTakeTheSelectedTeamOnceAndAtMostEight) {
    CLeagueSetupModel model(data.path(), "empty", prompt);
    // The ninth team finds division 0 full and stays unassigned, which is why t9 can still enter
    // division 1 below.
    for (int i = 1; i <= 9; ++i) add(model, std::string("t").append(std::to_string(i)), 0);
    EXPECT_EQ(model.divisionTeams(0), (Lines{"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"}));
    selectTeamNamed(model, "t1");
    model.enterDivision(1);  // already in a division
    EXPECT_TRUE(model.divisionTeams(1).empty());
    selectTeamNamed(model, "t9");
    model.enterDivision(1);
    EXPECT_EQ(model.divisionTeams(1), Lines{"t9"});
    // A double click takes the team in that row out of the division, so t2 moves up to the front.
    model.doubleClickDivision(0, 0);
    EXPECT_EQ(model.divisionTeams(0).front(), "t2");
}

// A plain byte comparison would put "Zebras" before "bulls", since capitals sort ahead of small
// letters.
TEST_F(LeagueSetupModelTest, SortedDivisionsIgnoreCase) {
    CLeagueSetupModel model(data.path(), "empty", prompt);
    add(model, "bulls", 2);
    add(model, "Zebras", 2);
    add(model, "Apes", 2);
    EXPECT_EQ(model.divisionTeams(2), (Lines{"Apes", "bulls", "Zebras"}));
}

TEST_F(LeagueSetupModelTest, TeamChangesLoseTheFormatButDivisionEntryKeepsIt) {
    CLeagueSetupModel model = open();
    model.setTeamText("Heat");
    model.pressAdd(prompt);
    EXPECT_EQ(model.selectedTeam(), -1);
    EXPECT_EQ(model.chosenFormat(), "");
    for (int r = 0; r < 4; ++r) EXPECT_EQ(model.roundLines(r), kNone);
    model.selectFormat(1);
    EXPECT_EQ(model.chosenFormat(), "2 teams per conference");
    selectTeamNamed(model, "Heat");
    model.enterDivision(3);
    // Entering a division drops the highlighted row but not the chosen text, and the round lists
    // go on following that text. Code that needs the format must therefore read chosenFormat, not
    // the selected row.
    EXPECT_EQ(model.selectedFormat(), -1);
    EXPECT_EQ(model.chosenFormat(), "2 teams per conference");
    EXPECT_EQ(model.roundLines(0), kSeries);
}

TEST_F(LeagueSetupModelTest, DeletingTheFirstTeamKeepsTheOthersControls) {
    CLeagueSetupModel model(data.path(), "empty", prompt);
    for (const char* team : {"A", "B", "C"}) {
        model.setTeamText(team);
        model.pressAdd(prompt);
    }
    model.selectTeam(0);
    model.clickControl();
    EXPECT_EQ(model.controlLines(), Lines{"Play"});
    // The controls have to move up together with the names; otherwise B, now in row 0, would
    // inherit the "Play" set for A. The selection stays on row 0.
    model.pressDelete();
    EXPECT_EQ(model.currentTeams(), (Lines{"B", "C"}));
    EXPECT_EQ(model.selectedTeam(), 0);
    EXPECT_EQ(model.controlLines(), Lines{"Simulate"});
    model.selectTeam(1);
    EXPECT_EQ(model.controlLines(), Lines{"Simulate"});
}

// The three files of a league, to see what an OK changed.
struct CLeagueBytes {
    std::string league, schedule, roster;
    bool operator==(const CLeagueBytes&) const = default;
};

// A file that does not exist reads as a marker, so creating an empty file also counts as a change.
CLeagueBytes bytesOf(const std::string& folder, const std::string& league) {
    const auto read = [&](const char* extension) {
        const std::string path = folder + league + extension;
        return fileExists(path) ? readAll(path) : std::string("<missing>");
    };
    return {read(".lge"), read(".sch"), read(".dta")};
}

TEST_F(LeagueSetupModelTest, OverwriteNoStaysAndWritesNothing) {
    const CLeagueBytes before = bytesOf(data.path(), "fix");
    CLeagueSetupModel model = open();
    // One answer is enough: after a no to overwriting, the question about saving is not asked.
    prompt.answers = {false};
    EXPECT_FALSE(model.pressOk(prompt));
    EXPECT_EQ(prompt.texts, Lines{"The league fix already exists. Are you sure you want to overwrite?  "});
    EXPECT_EQ(bytesOf(data.path(), "fix"), before);
    EXPECT_FALSE(model.saved());
}

TEST_F(LeagueSetupModelTest, SavingUnderItsOwnNameRewritesItAsItWas) {
    CLeagueSetupModel model = open();
    const std::string schedule = readAll(file("fix", ".sch"));
    // Half A is read before the save and half B after it, because OK rewrites the file. The
    // comparison shows that the saved half B holds the players half A had. Teams, slots and free
    // agents count from 1.
    const CRosterData halfA = readAllTeams(file("fix", ".dta"), ERosterHalf::A, false);
    EXPECT_TRUE(model.pressOk(prompt));
    EXPECT_EQ(prompt.texts, (Lines{"The league fix already exists. Are you sure you want to overwrite?  ",
                                   "Are you sure you want to save the league fix?\n"}));
    EXPECT_TRUE(model.saved());
    EXPECT_TRUE(model.leagueWritten());
    EXPECT_EQ(readAll(file("fix", ".lge")), encodeLeague(fixture));
    EXPECT_EQ(readAll(file("fix", ".sch")), schedule);
    const std::string roster = readAll(file("fix", ".dta"));
    EXPECT_EQ(roster.size(), kRosterFileSize);
    const CRosterData halfB = readAllTeams(file("fix", ".dta"), ERosterHalf::B, false);
    for (int team = 1; team <= 6; ++team) {
        EXPECT_EQ(halfB.teamNames[team], halfA.teamNames[team]);
        for (int slot = 1; slot <= 14; ++slot) EXPECT_EQ(halfB.teams[team][slot].name, halfA.teams[team][slot].name);
    }
    EXPECT_EQ(halfB.freeAgents[1].name, halfA.freeAgents[1].name);
}

TEST_F(LeagueSetupModelTest, ANewNameWithAsManyTeamsAsksAboutTheSchedule) {
    for (const bool reuse : {true, false}) {
        CLeagueSetupModel model = open();
        model.setLeagueName(reuse ? "copy" : "fresh");
        prompt.texts.clear();
        // The first answer confirms the save, the second decides about the schedule. The name is
        // new, so no overwrite question comes before them.
        prompt.answers = {true, reuse};
        EXPECT_TRUE(model.pressOk(prompt));
        const std::string name = reuse ? "copy" : "fresh";
        EXPECT_EQ(prompt.texts,
                  (Lines{"Are you sure you want to save the league " + name + "?\n",
                         "The just created league " + name +
                             " contains the same number of teams as the league fix.\nDo you want to use the existing "
                             "schedule for league fix."}));
        const std::string schedule = readAll(file(name, ".sch"));
        // A reused schedule keeps its games but loses its results, so the expected bytes are the
        // old grid cleared and encoded into a zeroed image. A declined one is all zero bytes.
        if (reuse) {
            CScheduleGrid expected = readScheduleGrid(data.path(), "fix");
            expected.clearResults();
            std::string image(kGridEnd, '\0');
            encodeScheduleGrid(image, expected);
            EXPECT_EQ(schedule, image);
        } else {
            EXPECT_EQ(schedule, std::string(kBlankScheduleSize, '\0'));
        }
        EXPECT_EQ(readAll(file(name, ".lge")), encodeLeague(fixture));
    }
}

TEST_F(LeagueSetupModelTest, UnassignedTeamsAndTooSmallLeagues) {
    {
        CLeagueSetupModel model = open();
        model.setLeagueName("other");
        model.setTeamText("Heat");
        model.pressAdd(prompt);
        // Heat has no division. The no keeps the dialog open; the yes on the second press leaves
        // it without saving. A true from pressOk thus means that the dialog may close, and only
        // leagueWritten tells whether files were written.
        prompt.answers = {false, true};
        EXPECT_FALSE(model.pressOk(prompt));
        EXPECT_TRUE(model.pressOk(prompt));
        EXPECT_EQ(prompt.texts, Lines(2, "All teams have not been assigned to divisions.\n Do you still want to exit?"));
        EXPECT_FALSE(model.leagueWritten());
        EXPECT_FALSE(fileExists(file("other", ".lge")));
    }
    prompt.texts.clear();
    CLeagueSetupModel model(data.path(), "empty", prompt);
    // Drops the "League not created" notice from opening, so that only the texts of pressOk are
    // compared.
    prompt.texts.clear();
    add(model, "Solo", 0);
    EXPECT_FALSE(model.pressOk(prompt));
    EXPECT_EQ(prompt.texts, Lines{"A league must contain at least two teams.\n"});
    EXPECT_FALSE(fileExists(file("empty", ".lge")));
}

// Once a game has a result, adding, deleting and taking teams out of divisions do nothing, while
// the control can still be changed. OK then writes without a question and leaves saved() false, so
// leagueWritten() is the one to ask here. Cancel does not ask either.
TEST_F(LeagueSetupModelTest, InProgressUnderItsOwnNameSavesAtOnceAndKeepsTheSchedule) {
    startSeason();
    const std::string schedule = readAll(file("fix", ".sch"));
    CLeagueSetupModel model = open();
    EXPECT_FALSE(model.addEnabled());
    model.setTeamText("Heat");
    model.pressAdd(prompt);
    model.pressDelete();
    model.doubleClickDivision(0, 0);
    EXPECT_EQ(model.currentTeams().size(), 6u);
    EXPECT_EQ(model.divisionTeams(0).size(), 2u);
    model.clickControl();
    EXPECT_TRUE(model.pressOk(prompt));
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_FALSE(model.saved());
    EXPECT_TRUE(model.leagueWritten());
    EXPECT_EQ(readAll(file("fix", ".sch")), schedule);
    CLeagueDef def;
    readLeagueFile(data.path(), "fix", def);
    EXPECT_EQ(def.teams[0].control, ETeamControl::Play);
    EXPECT_TRUE(model.pressCancel(prompt));
}

TEST_F(LeagueSetupModelTest, RosterFollowsRenamedRemovedAndReorderedTeams) {
    CLeagueSetupModel model = open();
    const CRosterData before = readAllTeams(file("fix", ".dta"), ERosterHalf::A, true);
    model.setLeagueName("moved");
    selectTeamNamed(model, "Bulls");
    model.pressDelete();  // removed
    selectTeamNamed(model, "Lakers");
    // A team already in a division cannot enter another, so Lakers are taken out first. They are
    // still the selected team, which the next call relies on.
    model.doubleClickDivision(3, 0);
    model.enterDivision(0);  // Lakers move from the last division to the first
    add(model, "Rockets", 3);  // a new name gets an empty block
    prompt.answers = {true, true};
    EXPECT_TRUE(model.pressOk(prompt));
    EXPECT_EQ(prompt.texts.size(), 2u);  // save, then the schedule question (6 teams again)

    CLeagueDef def;
    readLeagueFile(data.path(), "moved", def);
    ASSERT_EQ(def.teamCount, 6);
    // Teams are saved division by division, not in the order they were added: Lakers, now in
    // division 0, come third, and Rockets in division 3 come last.
    const Lines order = {"Celtics", "Knicks", "Lakers", "Jazz", "Spurs", "Rockets"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(def.teams[i].name, order[i]);
    EXPECT_EQ(def.teams[2].division, "Atlantic");
    EXPECT_EQ(def.teams[2].conference, "Eastern");
    EXPECT_EQ(model.savedTeamNames()[5], "Rockets");

    // Finds a team's block in the old roster by name, since its place may have changed: Lakers go
    // from 6 to 3. Blocks count from 1, so 0 means not found.
    const auto oldTeam = [&](const std::string& name) {
        for (int t = 1; t <= 32; ++t)
            if (before.teamNames[t] == name) return t;
        return 0;
    };
    for (ERosterHalf half : {ERosterHalf::A, ERosterHalf::B}) {
        const CRosterData after = readAllTeams(file("moved", ".dta"), half, false);
        for (int place = 1; place <= 5; ++place) {
            const int old = oldTeam(order[place - 1]);
            EXPECT_EQ(after.teamNames[place], order[place - 1]);
            for (int slot = 1; slot <= 14; ++slot)
                EXPECT_EQ(after.teams[place][slot].name, before.teams[old][slot].name) << place << "/" << slot;
            EXPECT_TRUE(after.teams[place][15].isEmpty());
        }
        // The league file names Rockets as the sixth team, but the roster has no old block under
        // that name, so its sixth block stays without a name or players.
        EXPECT_EQ(after.teamNames[6], "");
        for (int slot = 1; slot <= 15; ++slot) EXPECT_TRUE(after.teams[6][slot].isEmpty());
        for (int place = 7; place <= 32; ++place) EXPECT_EQ(after.teamNames[place], "");
        for (int agent = 1; agent <= 96; ++agent) EXPECT_EQ(after.freeAgents[agent].name, before.freeAgents[agent].name);
    }
    const std::string roster = readAll(file("moved", ".dta"));
    EXPECT_EQ(test::rosterTeamsAndTotals(roster, ERosterHalf::A), test::rosterTeamsAndTotals(roster, ERosterHalf::B));
}

TEST_F(LeagueSetupModelTest, BadNamesAndDamagedRostersAreRefusedBeforeAnythingIsWritten) {
    struct CCase {
        std::string league;
        std::string message;
    };
    const CCase cases[] = {
        {"../up", "The league name \"../up\" may not contain a path separator."},
        {"ThisNameIsTooLong", "The league name \"ThisNameIsTooLong\" is longer than 16 characters."},
    };
    const CLeagueBytes before = bytesOf(data.path(), "fix");
    for (const CCase& c : cases) {
        CLeagueSetupModel model = open();
        model.setLeagueName(c.league);
        prompt.texts.clear();
        EXPECT_FALSE(model.pressOk(prompt));
        EXPECT_EQ(prompt.texts, Lines{c.message});
    }
    // The roster is cut short before the model opens. The new league's file must not exist
    // afterwards, so the source roster's size is checked before the first write. Only the league
    // file is compared with the earlier bytes, as the test itself replaced the roster.
    replaceFile(file("fix", ".dta"), std::string(1000, '\0'));
    CLeagueSetupModel model = open();
    model.setLeagueName("elsewhere");
    prompt.texts.clear();
    EXPECT_FALSE(model.pressOk(prompt));
    EXPECT_EQ(prompt.texts, Lines{"The roster file " + file("fix", ".dta") +
                                  " is 1000 bytes long; a roster file is 144000 bytes."});
    EXPECT_FALSE(fileExists(file("elsewhere", ".lge")));
    EXPECT_EQ(bytesOf(data.path(), "fix").league, before.league);
}

// A no keeps the dialog open, so pressCancel returns false.
TEST_F(LeagueSetupModelTest, CancelAsksUnlessTheSeasonIsUnderWay) {
    CLeagueSetupModel model = open();
    prompt.answers = {false};
    EXPECT_FALSE(model.pressCancel(prompt));
    EXPECT_EQ(prompt.texts, Lines{"Are you sure you want to cancel?"});
}

}  // namespace
}  // namespace brellion
