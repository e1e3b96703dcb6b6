/*
 * Exercises the draft from opening a league to saving it, first on the model class and then
 * through the command-line program. The fixture's cases call build() to write two small leagues to
 * a temporary folder and then open() to make a model on them, an order that matters because the
 * model takes its players from those files. A pressDraft() call runs the draft to the end of the
 * round or to the next team that a user controls, where doubleClickPlayer() supplies the pick.
 * Results are read from the log, the ranked lists and pickAt(), and after pressOk() from the
 * roster file itself.
 */
#include "data/LeagueFile.h"
#include "data/RosterFile.h"
#include "data/file_io.h"
#include "roster/DraftModel.h"
#include "support/FileLayout.h"
#include "support/RunCli.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

namespace brellion {
namespace {

using Lines = std::vector<std::string>;

using CRecordingPrompt = test::CScriptedPrompt;

// A player whose trueRating is about `value`: production = field goals made, one game, one minute.
CPlayer player(const std::string& name, const std::string& position, int value) {
    CPlayer p;
    p.name = name;
    p.position = position;
    p.games = 1;
    p.minutes = 1;
    p.fgMade = value;
    p.fgAttempted = value;
    // Starting at 0 lets the save tests tell a slot that saving made active from one whose player
    // was kept as read.
    p.active = 0;
    return p;
}

// The order matters: its indexes 0 to 4 are the position numbers in skipPositions, positionLines()
// and doubleClickPlayer(), and roster slots 1 to 10 run through it twice. Slot 8 gives (8 - 1) % 5
// = 2, so it wants "SF". The center's code keeps its leading space because stored positions are
// compared with it, while player names drop it.
const char* const kPositions[] = {"PG", "SG", "SF", "PF", " C"};

// The shape of the leagues that build() writes. The defaults give 5 × 10 rostered players and one
// free agent, 51 in all, enough for the 3 × 14 = 42 picks of a full draft. A plan with another
// number of teams must change controls as well, since build() reads both lists with the same
// index.
struct CDraftLeague {
    std::vector<std::string> teams = {"Aces", "Bees", "Cats"};
    std::vector<std::string> controls = {"Simulate", "Simulate", "Simulate"};
    int perPosition = 10;        // players of each position, spread over the teams' blocks
    std::set<int> skipPositions;  // positions with nobody
};

// League "new" with the given teams and a source league "old" with the same team
// count whose roster holds players named <position><rank>, value 1000 - 10 × rank,
// plus one free agent.
class DraftModelTest : public ::testing::Test {
protected:
    test::CTempDir data;
    CRandom random{42};
    CRecordingPrompt prompt;

    // Both leagues get the same definition and the same roster, in both halves of their files, so
    // a test can compare what a save changed with what it left. It may be called again within one
    // test, as the snake test does, to start over.
    void build(const CDraftLeague& plan) {
        CLeagueDef def;
        def.conferenceName = {"East", "West"};
        def.divisionName = {"One", "Two", "Three", "Four"};
        // The definition counts its teams from 0, while the roster arrays filled below count from
        // 1. A control text has to be one that controlOfText() recognizes, because its result is
        // dereferenced at once.
        for (std::size_t i = 0; i < plan.teams.size(); ++i)
            def.teams[i] = {plan.teams[i], *controlOfText(plan.controls[i]), "East", "One"};
        def.teamCount = static_cast<int>(plan.teams.size());
        writeLeagueFile(data.path(), "new", def);
        writeLeagueFile(data.path(), "old", def);
        CRosterData roster;
        int team = 1, slot = 1;
        // Rank is the outer loop, so the players go into the blocks from best to worst. With the
        // defaults, 45 of them fill teams 1 to 3 and the five of rank 10 land in team 4, slots 1
        // to 5. That block lies beyond the league's three teams but still feeds the pool.
        for (int rank = 1; rank <= plan.perPosition; ++rank)
            for (int p = 0; p < 5; ++p) {
                // Skipping before the slot advances leaves no hole in the block where the missing
                // position would have been.
                if (plan.skipPositions.count(p)) continue;
                std::string code = kPositions[p];
                // Subtracting the position index keeps the ratings of one rank distinct, so the
                // ranking has no ties: PG1 gets 990, SG1 989 and C1 986, all above PG2 with 980.
                roster.teams[team][slot] = player((code == " C" ? "C" : code) + std::to_string(rank), code, 1000 - 10 * rank - p);
                if (++slot > 15) slot = 1, ++team;
            }
        roster.teamNames[1] = "Old";
        // At 2000 the free agent outranks the best rostered player, who has 990, so whether he is
        // in the pool shows in the first row.
        roster.freeAgents[1] = player("Agent", "SG", 2000);
        for (const char* league : {"old", "new"}) {
            // The file has to exist before its halves are written, as writeHalf() replaces one
            // half of it and leaves the other.
            ensureRosterFile(data.file(std::string(league) + ".dta"));
            writeHalf(data.file(std::string(league) + ".dta"), ERosterHalf::A, roster);
            writeHalf(data.file(std::string(league) + ".dta"), ERosterHalf::B, roster);
        }
    }

    // Passing false for allPlayers keeps the free agent out of the pool and leaves the rostered
    // players.
    CDraftModel open(bool allPlayers = true) { return CDraftModel(data.path(), "new", "old", allPlayers, random); }

    // The teams in the order the log shows their picks.
    static Lines pickers(const CDraftModel& model) {
        // The numbering lines such as "Round 1 Pick 1" lack the word and are skipped. A team that
        // passes would still be listed, because its line also contains " select ".
        Lines teams;
        for (const std::string& line : model.logLines()) {
            const auto at = line.find(" select ");
            if (at != std::string::npos) teams.push_back(line.substr(0, at));
        }
        return teams;
    }
};

TEST_F(DraftModelTest, OpensWithThePoolRankedAndTheLeagueInOrder) {
    build({});
    CDraftModel model = open();
    EXPECT_EQ(model.draftOrderLines(), (Lines{"Aces", "Bees", "Cats"}));
    EXPECT_EQ(model.controlLines(), Lines{"Simulate"});
    EXPECT_EQ(model.poolSize(), 51);
    // The free agent comes first with 2000, then rank 1 in position order with 990, 989 and 988.
    // He is a shooting guard, which is why list 1 below has eleven names instead of ten.
    const Lines all = model.allPlayerLines();
    EXPECT_EQ((Lines{all.begin(), all.begin() + 4}), (Lines{"Agent", "PG1", "SG1", "SF1"}));
    EXPECT_EQ(model.positionLines(4).front(), "C1");
    EXPECT_EQ(model.positionLines(1).size(), 11u);
    EXPECT_TRUE(model.reverseChecked());
    // Twenty columns cover the padded name and the games count, which is 1 for players made by
    // player().
    EXPECT_EQ(model.detailsLine().substr(0, 20), "Agent              1");
    CDraftModel kept = open(false);
    EXPECT_EQ(kept.poolSize(), 50);  // no free agents from the league's own roster
}

TEST_F(DraftModelTest, EqualRatingsRankTheLaterPoolPlayerFirst) {
    CDraftLeague plan;
    build(plan);
    CRosterData roster = readAllTeams(data.file("old.dta"), ERosterHalf::A, true);
    // The pair takes the places of PG10 and SG10, the first two players of block 4. Both are rated
    // 5000, so their order in the ranking depends on nothing but their order in the pool.
    roster.teams[4][1] = player("First", "PG", 5000);
    roster.teams[4][2] = player("Second", "PG", 5000);
    writeHalf(data.file("old.dta"), ERosterHalf::A, roster);
    CDraftModel model = open();
    EXPECT_EQ((Lines{model.allPlayerLines()[0], model.allPlayerLines()[1]}), (Lines{"Second", "First"}));
    EXPECT_EQ(model.positionLines(0)[0], "Second");
}

TEST_F(DraftModelTest, TwoPlayersOfTheSameNameAreToldApartByTheirPoolEntry) {
    // With user teams throughout, the test chooses which Twin goes by row, not by name. The two
    // ratings, 5000 and 4000, fix them at rows 0 and 1.
    CDraftLeague plan;
    plan.controls = {"Play", "Play", "Play"};
    build(plan);
    CRosterData roster = readAllTeams(data.file("old.dta"), ERosterHalf::A, true);
    roster.teams[4][1] = player("Twin", "PG", 5000);
    roster.teams[4][2] = player("Twin", " C", 4000);
    writeHalf(data.file("old.dta"), ERosterHalf::A, roster);
    CDraftModel model = open();
    model.pressDraft(prompt);
    // List -1 is the ranking of all players, while 0 to 4 are the lists by position. A user's pick
    // goes into the first empty slot whatever his position, so this center lands in slot 1.
    model.doubleClickPlayer(-1, 1);  // the second Twin, the center
    EXPECT_EQ(model.pickAt(1, 1)->position, " C");
    EXPECT_EQ(model.allPlayerLines()[0], "Twin");  // the point guard is still there
    model.pressDraft(prompt);
    model.doubleClickPlayer(-1, 0);
    EXPECT_EQ(model.pickAt(2, 1)->position, "PG");
    // Once the second Twin is taken, PG1 moves up, which shows that each pick removed its own
    // entry from the position list too.
    EXPECT_EQ(model.positionLines(0)[0], "PG1");
}

TEST_F(DraftModelTest, TheOrderSnakesWithTheBoxCheckedAndRepeatsWithout) {
    for (const bool reverse : {true, false}) {
        build({});
        CDraftModel model = open();
        model.setReverse(reverse);
        // With computer teams alone, one press plays a whole round, so three presses leave the
        // model at round 4.
        for (int press = 0; press < 3; ++press) model.pressDraft(prompt);
        const Lines snake = {"Aces", "Bees", "Cats", "Cats", "Bees", "Aces", "Aces", "Bees", "Cats"};
        const Lines same = {"Aces", "Bees", "Cats", "Aces", "Bees", "Cats", "Aces", "Bees", "Cats"};
        EXPECT_EQ(pickers(model), reverse ? snake : same);
        // A round takes 8 lines here: the start line, two lines for each of the three picks and
        // the end line. Round 2 therefore starts at index 8, and its first pick line is at index
        // 10.
        const Lines& log = model.logLines();
        EXPECT_EQ(log[0], "* Start Round 1 *");
        EXPECT_EQ(log[1], "Round 1 Pick 1");
        EXPECT_EQ(log[7], "* End of Round 1 *");
        EXPECT_EQ(log[8], "* Start Round 2 *");
        EXPECT_EQ(log[9], "Round 2 Pick 1");
        EXPECT_EQ(log[10].substr(0, 12), reverse ? "Cats select " : "Aces select ");
        EXPECT_EQ(model.currentRound(), 4);
    }
}

TEST_F(DraftModelTest, TheComputerDrawsItsSlotsFromTheProgramsGenerator) {
    build({});
    CDraftModel model = open();
    model.pressDraft(prompt);
    // A second generator with the fixture's seed repeats the sequence the model uses. The test
    // holds just as long as nothing draws from the fixture's generator before the press, so an
    // added or moved draw in the draft changes the slot and breaks it.
    CRandom replay(42);
    replay.next();
    replay.next();  // the two draws of the commentary object made for the press
    // Dividing by 32768 scales the draw to a fraction below 1, and the cast drops the rest, giving
    // slots 1 to 5. A draw of 16384 gives 5 × 0.5 = 2.5, so slot 3, a small forward.
    const int slot = static_cast<int>(5 * (replay.next() / 32768.0)) + 1;
    ASSERT_NE(model.pickAt(1, slot), nullptr);
    EXPECT_EQ(model.pickAt(1, slot)->position, kPositions[slot - 1]);
}

TEST_F(DraftModelTest, ComputerTeamsFollowTheSlotPlanWithTheBestPlayerOfEachPosition) {
    build({});
    CDraftModel model = open();
    while (!model.draftOver()) model.pressDraft(prompt);
    EXPECT_EQ(model.logLines().back(), "* End of Draft *");
    EXPECT_FALSE(model.draftEnabled());
    // Replaying the log: every pick is the best undrafted player its slot allows.
    std::map<std::string, std::pair<int, int>> placed;  // player -> draft position, slot
    // The log names players but not their slots, so this map is built first to supply them. Names
    // can serve as keys because build() makes each one different.
    for (int position = 1; position <= 3; ++position)
        for (int slot = 1; slot <= 15; ++slot)
            if (const CPlayer* p = model.pickAt(position, slot)) placed[p->name] = {position, slot};
    // Three teams with 14 picks each. A pass or a name placed twice would make the map smaller.
    ASSERT_EQ(placed.size(), 42u);
    std::set<std::string> drafted;
    // The ranking has to come from a new model, since the played one has dropped its drafted
    // players from the lists.
    const CDraftModel fresh = open();
    const Lines ranking = fresh.allPlayerLines();
    int round = 0;
    std::map<int, int> roundPicks;
    for (const std::string& line : model.logLines()) {
        // Pick lines begin with "Round " and give the round for the selection after them. The
        // start and end lines begin with "* " and do not match.
        if (line.rfind("Round ", 0) == 0) round = std::stoi(line.substr(6));
        const auto at = line.find(" select ");
        if (at == std::string::npos) continue;
        const std::string name = line.substr(at + 8);
        const auto [position, slot] = placed.at(name);
        // Slots 1 to 10 belong to a position and have to be filled in rounds 1 to 10. Later rounds
        // fill slots 11 and up with the best player of whatever position.
        const bool positional = slot <= 10;
        EXPECT_EQ(positional, round <= 10) << line;
        if (round <= 5) {
            EXPECT_LE(slot, 5) << line;
        }
        // Walks down from the top of the ranking to the chosen player. Each better player of the
        // wanted position, or of any position in the late rounds, must already be gone. For slot 3
        // that means the better small forwards and nobody else.
        for (const std::string& better : ranking) {
            if (better == name) break;
            // The position is taken from the name, one letter for "C4" and two for "PG4". "Agent"
            // does not follow that pattern and is named as the shooting guard he is.
            const std::string code = better == "Agent" ? "SG" : better.substr(0, better[0] == 'C' ? 1 : 2);
            const std::string wanted = kPositions[(slot - 1) % 5];
            const bool samePosition = code == (wanted == " C" ? "C" : wanted);
            if (!positional || samePosition) {
                EXPECT_TRUE(drafted.count(better)) << better << " before " << name;
            }
        }
        // Added after the check, so that the set holds just the picks made before this one.
        drafted.insert(name);
        ++roundPicks[round];
    }
    for (int position = 1; position <= 3; ++position) {
        for (int slot = 1; slot <= 10; ++slot) {
            std::string code = model.pickAt(position, slot)->position;
            EXPECT_EQ(code, kPositions[(slot - 1) % 5]);
        }
        // A draft has 14 rounds, so the fifteenth slot of a team stays empty.
        EXPECT_EQ(model.pickAt(position, 15), nullptr);
    }
}

TEST_F(DraftModelTest, ATeamPassesWhenItsPositionHasRunOut) {
    CDraftLeague plan;
    plan.skipPositions = {4};  // no centers
    plan.teams = {"Aces", "Bees"};
    plan.controls = {"Simulate", "Simulate"};
    build(plan);
    CDraftModel model = open();
    while (!model.draftOver()) model.pressDraft(prompt);
    int passes = 0;
    // A pass is logged as a selection with no name after it, so the line ends in " select ". The
    // size test comes first because the subtraction would wrap around on a shorter line.
    for (const std::string& line : model.logLines())
        if (line.size() > 8 && line.compare(line.size() - 8, 8, " select ") == 0) ++passes;
    // Over 14 rounds a team fills 4 slots and passes 10 times, which makes 20 passes for the two
    // teams.
    EXPECT_EQ(passes, 2 * 10);  // each team fills slots 1 to 4 and passes at every other turn
    for (int position = 1; position <= 2; ++position) {
        for (int slot = 1; slot <= 4; ++slot) EXPECT_NE(model.pickAt(position, slot), nullptr);
        for (int slot = 5; slot <= 15; ++slot) EXPECT_EQ(model.pickAt(position, slot), nullptr);
    }
}

TEST_F(DraftModelTest, UserTeamsPickByDoubleClickIntoTheirFirstEmptySlot) {
    CDraftLeague plan;
    plan.controls = {"Play", "Simulate", "Play"};
    build(plan);
    CDraftModel model = open();
    // A double click counts only while a user team has been asked for its pick. Here it must leave
    // the log empty.
    model.doubleClickPlayer(-1, 0);  // nobody asked yet
    EXPECT_TRUE(model.logLines().empty());
    model.pressDraft(prompt);
    EXPECT_EQ(prompt.texts, Lines{"Aces General Manager please make your selection."});
    EXPECT_TRUE(model.awaitingUserPick());
    model.doubleClickPlayer(2, 0);  // the best small forward
    EXPECT_EQ(model.pickAt(1, 1)->name, "SF1");
    model.pressDraft(prompt);  // Bees by the computer, then Cats are asked
    EXPECT_EQ(prompt.texts.back(), "Cats General Manager please make your selection.");
    // Bees may or may not have taken the free agent, depending on the slot drawn, so the best
    // remaining player is read from the list instead of being named.
    const std::string top = model.allPlayerLines()[0];
    model.doubleClickPlayer(-1, 0);
    const Lines& log = model.logLines();
    // Two start lines, two lines for each of the three picks and the end line make 9. The start
    // line appears twice because a user team opens the round; rounds played by the computer alone
    // show it once.
    ASSERT_EQ(log.size(), 9u);
    EXPECT_EQ((Lines{log[0], log[1], log[2], log[3], log[4]}),
              (Lines{"* Start Round 1 *", "* Start Round 1 *", "Round 1 Pick 1", "Aces select SF1", "Round 1 Pick 2"}));
    EXPECT_EQ(log[5].rfind("Bees select ", 0), 0u);
    EXPECT_EQ((Lines{log[6], log[7], log[8]}), (Lines{"Round 1 Pick 3", "Cats select " + top, "* End of Round 1 *"}));
    EXPECT_EQ(model.pickAt(3, 1)->name, top);
    EXPECT_EQ(model.selectedOrderRow(), 2);
    // Position right-aligned in 3 columns, a blank, then the name padded to 16: 20 characters,
    // well within the buffer. The position is read from the pick because the top player can
    // differ.
    char line[40];
    std::snprintf(line, sizeof line, "%3s %-16s", model.pickAt(3, 1)->position.c_str(), top.c_str());
    EXPECT_EQ(model.pickLines(), Lines{line});
    EXPECT_EQ(model.currentRound(), 2);
    model.pressDraft(prompt);  // round 2 starts with Cats again
    model.doubleClickPlayer(0, 0);
    // Cats picked last in round 1 and so pick first in round 2, where the point guard goes into
    // their second slot.
    EXPECT_EQ(model.pickAt(3, 2)->position, "PG");
}

TEST_F(DraftModelTest, ExchangedDraftPositionsKeepEachTeamsOwnPicks) {
    build({});
    CDraftModel model = open();
    // Two double clicks make one exchange: the first marks a row and the second swaps it with
    // another. Aces and Bees change places, then Aces, now in row 1, and Cats.
    model.doubleClickOrder(0);
    model.doubleClickOrder(1);  // Bees first
    model.doubleClickOrder(1);
    model.doubleClickOrder(2);  // Cats second: Bees, Cats, Aces
    EXPECT_EQ(model.draftOrderLines(), (Lines{"Bees", "Cats", "Aces"}));
    model.pressDraft(prompt);
    EXPECT_EQ(pickers(model), (Lines{"Bees", "Cats", "Aces"}));
    model.doubleClickOrder(0);
    model.doubleClickOrder(2);  // ignored once the draft has started
    EXPECT_EQ(model.draftOrderLines(), (Lines{"Bees", "Cats", "Aces"}));
    while (!model.draftOver()) model.pressDraft(prompt);
    // pickAt() counts by draft position, while the drafted rosters count by the team's number in
    // the league. Aces stay team 1 although they pick third, and mixing the two would hand teams
    // each other's players.
    const CRosterData rosters = model.draftedRosters();
    EXPECT_EQ(rosters.teamNames[1], "Aces");
    for (int slot = 1; slot <= 14; ++slot) {
        EXPECT_EQ(rosters.teams[1][slot].name, model.pickAt(3, slot)->name);  // Aces picked at position 3
        EXPECT_EQ(rosters.teams[2][slot].name, model.pickAt(1, slot)->name);
        EXPECT_EQ(rosters.teams[3][slot].name, model.pickAt(2, slot)->name);
    }
}

TEST_F(DraftModelTest, OkNeedsTenRoundsAndWritesHalfAOnly) {
    build({});
    const std::string before = readAll(data.file("new.dta"));
    CDraftModel model = open();
    // Split as nine presses and one to mark the limit: the model below stops after nine, stands at
    // round 10 and is refused.
    for (int press = 0; press < 9; ++press) model.pressDraft(prompt);
    model.pressDraft(prompt);  // round 10 complete: currentRound 11
    EXPECT_EQ(model.currentRound(), 11);
    CDraftModel early = open();
    for (int press = 0; press < 9; ++press) early.pressDraft(prompt);
    prompt.texts.clear();
    EXPECT_FALSE(early.pressOk(prompt));
    EXPECT_EQ(prompt.texts, Lines{"At least ten rounds must be completed before saving the league."});
    EXPECT_EQ(readAll(data.file("new.dta")), before);

    prompt.texts.clear();
    // The single false answers the next question. Once it is used up the prompt says yes, so the
    // second press on OK goes through.
    prompt.answers = {false};
    EXPECT_FALSE(model.pressOk(prompt));
    EXPECT_EQ(prompt.texts, Lines{"Are you sure you want to save the player draft?"});
    EXPECT_EQ(readAll(data.file("new.dta")), before);
    EXPECT_TRUE(model.pressOk(prompt));
    const std::string after = readAll(data.file("new.dta"));
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.substr(test::kRosterHalfSize), before.substr(test::kRosterHalfSize));  // half B as it was
    const CRosterData halfA = readAllTeams(data.file("new.dta"), ERosterHalf::A, false);
    EXPECT_EQ(halfA.teamNames[1], "Aces");
    // The league has three teams, so the name of block 4 is written empty.
    EXPECT_EQ(halfA.teamNames[4], "");
    for (int team = 1; team <= 3; ++team) {
        for (int slot = 1; slot <= 10; ++slot) {
            EXPECT_FALSE(halfA.teams[team][slot].isEmpty());
            EXPECT_EQ(halfA.teams[team][slot].active, 1);
        }
        // Ten rounds leave slots 11 and up empty, and slot 11 is still marked active.
        EXPECT_TRUE(halfA.teams[team][11].isEmpty());
        EXPECT_EQ(halfA.teams[team][11].active, 1);
        EXPECT_EQ(halfA.teams[team][13].active, 1);  // an empty player
    }
    // The file held the free agent before the save, so this shows that saving empties the list.
    // Undrafted players do not become free agents.
    for (int agent = 1; agent <= 96; ++agent) EXPECT_TRUE(halfA.freeAgents[agent].isEmpty());
}

TEST_F(DraftModelTest, AFullDraftKeepsTheLastPicksAsReadAndSlot15Empty) {
    build({});
    CDraftModel model = open();
    while (!model.draftOver()) model.pressDraft(prompt);
    EXPECT_TRUE(model.pressOk(prompt));
    const CRosterData halfA = readAllTeams(data.file("new.dta"), ERosterHalf::A, false);
    // The draft order was not changed, so team number and draft position agree and pickAt() can
    // take the team.
    for (int team = 1; team <= 3; ++team) {
        EXPECT_EQ(halfA.teams[team][13].name, model.pickAt(team, 13)->name);
        EXPECT_EQ(halfA.teams[team][13].active, 0);  // as read: only slots 1 to 12 are made active
        EXPECT_EQ(halfA.teams[team][12].active, 1);
        EXPECT_TRUE(halfA.teams[team][15].isEmpty());
    }
}

TEST_F(DraftModelTest, APoolThatRunsOutEndsTheDraft) {
    CDraftLeague plan;
    // Five rostered players and no free agent are too few for three teams to fill even two rounds.
    plan.perPosition = 1;
    build(plan);
    CDraftModel model = open(false);
    while (!model.draftOver()) model.pressDraft(prompt);
    EXPECT_EQ(model.logLines().back(), "* End of Draft *");
    EXPECT_LT(model.currentRound(), 11);
    prompt.texts.clear();
    EXPECT_FALSE(model.pressOk(prompt));
    EXPECT_EQ(prompt.texts, Lines{"At least ten rounds must be completed before saving the league."});
    prompt.answers = {false};
    EXPECT_FALSE(model.pressCancel(prompt));
    EXPECT_EQ(prompt.texts.back(), "Any draft choices made will be lost.\n Are you sure you want to cancel?");
}

TEST(DraftDetails, TheDetailsLineHasItsExactColumns) {
    // The numbers give a different result in nearly each column. Points are 2 × 50 + 5 + 0 = 105,
    // so 10.5 a game, as a three counts among the field goals and adds one more. Minutes are 305 /
    // 10 = 30.5 and rebounds 42 / 10 = 4.2. Free throws, with no attempts, must print 0.0 and not
    // fail on the division.
    CPlayer p = player("Joe Smith", "PG", 0);
    p.games = 10;
    p.minutes = 305;
    p.fgMade = 50;
    p.fgAttempted = 100;
    p.threeMade = 5;
    p.threeAttempted = 20;
    p.ftMade = 0;
    p.ftAttempted = 0;
    p.offRebounds = 0;
    p.rebounds = 42;
    p.assists = 0;
    p.steals = 3;
    p.turnovers = 7;
    p.blocks = 1;
    p.fouls = 22;
    EXPECT_EQ(draftDetailsLine(p),
              "Joe Smith         10 g  30.5 mpg   50.0 fgp   25.0 3gp    0.0 ftp  10.5 ppg  "
              "  4.2 reb      0 ast   0.3 stl   0.7 to   0.1 blk         "
              "  50 fgm   100 fga   5 3gm   20 3ga     0 ftm     0 fta     0 orb    22 pf  ");
}

TEST(DraftCli, SetUpDraftAndPlayASeasonToAChampion) {
    test::CTempDir home;
    const std::string cli = "--home " + test::shellQuote(home.path()) + " ";
    ASSERT_EQ(test::runCli(cli + "make-demo").exitCode, 0);
    const std::string json = home.file("mine.json");
    FILE* out = std::fopen(json.c_str(), "w");
    std::fputs("{\"name\":\"mine\",\"playoffFormat\":\"2 teams per division\",\"roundSeries\":[\"2 of 3\",\"4 of 7\","
               "\"None\",\"None\"],\"conferenceName\":[\"East\",\"West\"],\"divisionName\":[\"North\",\"\",\"Plains\","
               "\"\"],\"injuries\":1,\"teams\":[{\"name\":\"Celtics\",\"division\":\"North\"},{\"name\":\"Knicks\","
               "\"division\":\"North\"},{\"name\":\"Heat\",\"division\":\"North\"},{\"name\":\"Magic\",\"division\":"
               "\"North\"},{\"name\":\"Lakers\",\"division\":\"Plains\"},{\"name\":\"Jazz\",\"division\":\"Plains\"},"
               "{\"name\":\"Suns\",\"division\":\"Plains\"},{\"name\":\"Kings\",\"division\":\"Plains\"}]}",
               out);
    // Closing flushes the text to disk, which has to happen before the program run below reads it.
    std::fclose(out);
    ASSERT_EQ(test::runCli(cli + "league-setup " + test::shellQuote(json)).exitCode, 0);
    // Taken before the draft, to show afterwards that drafting through the program leaves half B
    // alone too.
    const std::string halfB = readAll(home.file("mine.dta")).substr(test::kRosterHalfSize);
    const test::CCliRun drafted = test::runCli(cli + "--league mine --seed 5 draft --source demo --all-players");
    ASSERT_EQ(drafted.exitCode, 0) << drafted.err;
    EXPECT_EQ(drafted.out.rfind("* Start Round 1 *\nRound 1 Pick 1\nCeltics select ", 0), 0u);
    // Eight teams over 14 rounds need 112 players, so reaching this line shows that the demo
    // league's pool did not run out.
    EXPECT_NE(drafted.out.find("Round 14 Pick 8\n"), std::string::npos);
    // The last line is 16 characters and a line break, hence 17.
    EXPECT_EQ(drafted.out.substr(drafted.out.size() - 17), "* End of Draft *\n");
    EXPECT_EQ(readAll(home.file("mine.dta")).substr(test::kRosterHalfSize), halfB);
    // Drafting the same league again is allowed. The order names two of the eight teams, and the
    // first one named gets draft position 1.
    const test::CCliRun again = test::runCli(cli + "--league mine --seed 5 --json draft --source demo --all-players "
                                                   "--order Kings,Heat");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_NE(again.out.find("{\"draftPosition\":1,\"team\":\"Kings\""), std::string::npos);
    const test::CCliRun unknown = test::runCli(cli + "--league mine draft --source demo --order Bulls");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err, "brellion-cli: The team \"Bulls\" is not in league mine.\n");
    // The drafted league has to work in play: it gets a schedule, and then the season and playoffs
    // run until a champion is printed.
    ASSERT_EQ(test::runCli(cli + "--league mine schedule make --games 10").exitCode, 0);
    const test::CCliRun season = test::runCli(cli + "--league mine --seed 3 season --to-end --playoffs");
    ASSERT_EQ(season.exitCode, 0) << season.err;
    EXPECT_NE(season.out.find("champion: "), std::string::npos) << season.out;
}

}  // namespace
}  // namespace brellion
