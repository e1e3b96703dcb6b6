/*
 * Runs the edit/draft command on a fixture league in a temporary folder, with the user's part
 * scripted. One prompt object records the texts and answers from a queue; a dialogs object works
 * the setup and draft models and passes them that same prompt. Questions from the command and from
 * the models therefore draw on one queue in the order asked, which is why the tests look up
 * recorded texts by position. They then check the current league's name, the draft pool and the
 * files.
 */
#include "data/LeagueFile.h"
#include "data/RosterFile.h"
#include "data/file_io.h"
#include "document/league_command.h"
#include "fixtures/FixtureLeague.h"
#include "roster/DraftModel.h"
#include "season/LeagueSetupModel.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <deque>

// The E&dit/Draft command: the setup, the draft question, the source of the
// players and the league that is current afterwards.
namespace brellion {
namespace {

using Lines = std::vector<std::string>;

class CScript : public CPrompt {
public:
    std::deque<bool> answers;
    Lines texts;
    void message(const std::string& text) override { texts.push_back(text); }
    bool askYesNo(const std::string& text) override {
        texts.push_back(text);
        // An empty queue means yes, so a test lists answers just up to the last one that matters;
        // the draft's closing save question is answered this way.
        if (answers.empty()) return true;
        const bool next = answers.front();
        answers.pop_front();
        return next;
    }
    bool askOkCancel(const std::string& text) override { return askYesNo(text); }
};

// Renames the league (dropping its last team when asked) and saves; drafts every round.
class CScriptedDialogs : public CLeagueDialogs {
public:
    CScriptedDialogs(CPrompt& prompt, std::string newName, bool dropTeam)
        : prompt(prompt), newName(std::move(newName)), dropTeam(dropTeam) {}

    bool drafted = false;
    int draftPool = 0;

    void setupLeague(CLeagueSetupModel& model) override {
        model.setLeagueName(newName);
        if (dropTeam) {
            model.selectTeam(static_cast<int>(model.currentTeams().size()) - 1);
            model.pressDelete();
            model.selectFormat(0);
        }
        model.pressOk(prompt);
    }
    void holdDraft(CDraftModel& model) override {
        drafted = true;
        // Read before the first pick, while the pool is still as the command filled it.
        draftPool = model.poolSize();
        while (!model.draftOver()) model.pressDraft(prompt);
        model.pressOk(prompt);
    }

private:
    CPrompt& prompt;
    std::string newName;
    bool dropTeam;
};

class LeagueCommandTest : public ::testing::Test {
protected:
    test::CTempDir data;
    CKovDoc doc;
    CScript prompt;

    void SetUp() override {
        test::makeFixtureLeague(data.path(), "fix");
        doc.dataFolder = data.path();
        doc.leagueName = "fix";
    }
};

TEST_F(LeagueCommandTest, ASavedLeagueWithAsManyTeamsIsDraftedFromAllPlayersAndBecomesCurrent) {
    CScriptedDialogs dialogs(prompt, "next", false);
    prompt.answers = {true, true, true};  // save, reuse the schedule, hold a draft
    editDraftLeague(doc, dialogs, prompt);
    EXPECT_EQ(doc.leagueName, "next");
    ASSERT_TRUE(dialogs.drafted);
    EXPECT_EQ(dialogs.draftPool, 6 * 13 + 6);  // the teams' players and the free agents
    EXPECT_EQ(prompt.texts[2], "Would you like to hold a player draft?");
    EXPECT_EQ(prompt.texts.back(), "Are you sure you want to save the player draft?");
    const CRosterData halfA = readAllTeams(data.file("next.dta"), ERosterHalf::A, false);
    // Free agents are numbered from 1. The six that were in the pool must have left the list once
    // the draft is saved.
    for (int agent = 1; agent <= 96; ++agent) EXPECT_TRUE(halfA.freeAgents[agent].isEmpty());
}

TEST_F(LeagueCommandTest, FewerTeamsAskWhetherAllPlayersAreIncluded) {
    for (const bool all : {true, false}) {
        CScriptedDialogs dialogs(prompt, all ? "all" : "kept", true);
        // The prompt and the document outlive one pass: without these resets the second would
        // start from league "all", which the first made current, with the old texts still
        // recorded.
        prompt.texts.clear();
        prompt.answers = {true, true, all};  // save, draft, all players?
        doc.leagueName = "fix";
        editDraftLeague(doc, dialogs, prompt);
        ASSERT_GE(prompt.texts.size(), 3u);
        EXPECT_EQ(prompt.texts[2],
                  "Would you like all players from the league fix included in the draft? \n\n (Select No to use only "
                  "players from teams in the current league\n  that played for those same teams in league fix.)\n");
        // Yes gives 84 players; No gives 65, without the dropped team's 13 and the 6 free agents.
        EXPECT_EQ(dialogs.draftPool, all ? 6 * 13 + 6 : 5 * 13);
    }
}

TEST_F(LeagueCommandTest, NoDraftWithoutASavedLeagueAndNothingDuringAutoPlay) {
    CScriptedDialogs dialogs(prompt, "other", false);
    prompt.answers = {false};  // do not save
    editDraftLeague(doc, dialogs, prompt);
    EXPECT_EQ(doc.leagueName, "fix");
    EXPECT_FALSE(dialogs.drafted);
    EXPECT_FALSE(fileExists(data.file("other.lge")));

    // The league is still "fix" here, so this run starts where the refused one did.
    prompt.answers = {true, true, false};  // save, reuse, no draft
    editDraftLeague(doc, dialogs, prompt);
    EXPECT_EQ(doc.leagueName, "other");
    EXPECT_FALSE(dialogs.drafted);

    doc.autoPlay = true;
    prompt.texts.clear();
    CScriptedDialogs idle(prompt, "never", false);
    editDraftLeague(doc, idle, prompt);
    // The setup's OK would have asked about saving, so an empty list shows that the dialog was not
    // worked.
    EXPECT_TRUE(prompt.texts.empty());
    EXPECT_FALSE(fileExists(data.file("never.lge")));
}

}  // namespace
}  // namespace brellion
