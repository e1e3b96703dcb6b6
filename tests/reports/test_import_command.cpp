/*
 * Tests the command that imports a season's CSV file as a league, with a scripted prompt in place
 * of a user. Each test queues its answers, runs the command and then looks at the texts shown, the
 * files in the temporary folder and the document's current league. The questions come in a fixed
 * order, first the summary and then, if the league exists, the overwriting, so the order of the
 * answers matters.
 */
#include "document/import_command.h"

#include "data/LeagueFile.h"
#include "data/file_io.h"
#include "fixtures/SeasonCsv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <deque>

namespace brellion {
namespace {

// Answers questions in order and keeps what was shown.
class CScriptedPrompt : public CPrompt {
public:
    std::deque<bool> answers;
    std::vector<std::string> shown;

    void message(const std::string& text) override { shown.push_back(text); }
    bool askYesNo(const std::string& text) override { return answer(text); }
    bool askOkCancel(const std::string& text) override { return answer(text); }

private:
    // Both kinds of question draw on one queue. A test must queue an answer for every question it
    // provokes, because front() needs a non-empty queue.
    bool answer(const std::string& text) {
        shown.push_back(text);
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
};

class ImportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        doc.dataFolder = folder.path();
        doc.setLeagueName("demo");
        // Two teams of six give the 12 rows that the summary reports.
        std::vector<test::CCsvPlayer> players = test::teamOf("BOS", 6);
        const std::vector<test::CCsvPlayer> other = test::teamOf("LAL", 6);
        players.insert(players.end(), other.begin(), other.end());
        replaceFile(seasonPath(), test::nbaComFile(players));
    }
    std::string seasonPath() const { return folder.file("totals 2024.csv"); }

    test::CTempDir folder;
    CKovDoc doc;
    CScriptedPrompt prompt;
};

TEST_F(ImportCommand, SummaryConfirmedMakesTheLeagueCurrent) {
    prompt.answers = {true};
    ASSERT_TRUE(importSeasonCommand(doc, seasonPath(), "mine", prompt));
    EXPECT_EQ(doc.getLeagueName(), "mine");
    EXPECT_TRUE(fileExists(folder.file("mine.lge")));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].substr(0, 48), "League mine\nFormat: NBA.com totals, 12 rows\n2 te");
    EXPECT_NE(prompt.shown[0].find("OK makes it the current league."), std::string::npos);
}

TEST_F(ImportCommand, CancelOrNoToOverwritingWritesNothing) {
    prompt.answers = {false};
    EXPECT_FALSE(importSeasonCommand(doc, seasonPath(), "mine", prompt));
    EXPECT_FALSE(fileExists(folder.file("mine.lge")));
    EXPECT_EQ(doc.getLeagueName(), "demo");

    replaceFile(folder.file("mine.lge"), "old");
    // Yes to the summary, then no to overwriting: the old file keeps its content and no roster
    // file appears.
    prompt.answers = {true, false};
    EXPECT_FALSE(importSeasonCommand(doc, seasonPath(), "mine", prompt));
    EXPECT_EQ(prompt.shown.back(), "The league mine already exists. Are you sure you want to overwrite?  ");
    EXPECT_EQ(readAll(folder.file("mine.lge")), "old");
    EXPECT_FALSE(fileExists(folder.file("mine.dta")));
}

TEST_F(ImportCommand, BadNameOrFileIsReported) {
    // No answers are queued: a bad name or file ends in a message, not a question.
    EXPECT_FALSE(importSeasonCommand(doc, seasonPath(), "../up", prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    replaceFile(folder.file("bad.csv"), "PLAYER_NAME\n");
    EXPECT_FALSE(importSeasonCommand(doc, folder.file("bad.csv"), "mine", prompt));
    EXPECT_EQ(prompt.shown.back(), folder.file("bad.csv") + ": line 1: missing column \"TEAM_ABBREVIATION\"");
    // Folder and extension are dropped and the rest is cut to 16 characters.
    EXPECT_EQ(suggestedLeagueName("/a/b/player_totals_2023-24.csv"), "player_totals_20");
    EXPECT_EQ(suggestedLeagueName("nba.csv"), "nba");
}

}  // namespace
}  // namespace brellion
