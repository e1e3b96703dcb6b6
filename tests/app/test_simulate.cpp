/*
 * Checks long simulations from the outside: a command is triggered on a live window, and the
 * outcome is read from the league's files, the status bar and the dialogs that appear. Each test
 * gets a new session on a small fixture league of 30 games with a fixed seed, and tests that need
 * a longer season switch to the demo league. The Simulate commands return only when their run is
 * over, so results can be checked at once. Auto play returns immediately and continues in the
 * event loop, so its tests wait with QTRY macros.
 */
#include "AppTestSupport.h"

#include "app/Commands.h"
#include "app/KovView.h"
#include "app/MainFrame.h"
#include "app/SimulateCommands.h"
#include "app/SimulateDlg.h"
#include "data/ScheduleFile.h"
#include "data/file_io.h"
#include "engine/GameController.h"
#include "fixtures/FixtureLeague.h"
#include "season/LeagueScheduleModel.h"
#include "season/playoffs.h"
#include "support/RunCli.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

#include <optional>

// The Simulate commands run the season on a worker thread behind a progress
// dialog, and end in the same files as brellion-cli season; auto-play shows
// its progress and never stops on a box score.
namespace brellion::test {

namespace {

// Reads the schedule from disk on each call, so it counts only games whose results have been
// saved. That makes it usable for polling while a run is still going on.
int playedGames(const CKovDoc& doc) {
    const CScheduleGrid grid = readScheduleGrid(doc.dataFolder, doc.leagueName);
    int played = 0;
    for (int month = 0; month < kSeasonMonths; ++month)
        for (const auto& day : grid.slots[month])
            for (const CScheduleSlot& slot : day) played += slot.played() ? 1 : 0;
    return played;
}

}  // namespace

class CSimulateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The league name is set directly on the document, so the commands have to be refreshed
    // afterwards for their states to match the fixture league.
    void init() {
        app = std::make_unique<CAppSession>();
        makeFixtureLeague(app->home.path());
        app->doc.leagueName = "fix";
        // The command line run in the first test passes the same seed; with different seeds the
        // two sets of files would not match.
        app->frame->simulateCommands().seed = 7;
        app->frame->updateCommandUi();
    }
    void cleanup() { app.reset(); }

    // The window's season and playoffs leave exactly the command line's files.
    void theWindowsSeasonEndsInTheCommandLinesFiles() {
        CTempDir other;
        // A second copy of the same fixture gives the command line an identical starting point,
        // untouched by the window's run.
        makeFixtureLeague(other.path());
        app->frame->commandAction(kCmdSimulateSeason)->trigger();
        QCOMPARE(playedGames(app->doc), 30);
        QCOMPARE(app->frame->statusBar()->currentMessage(), QString("30 games simulated"));
        QVERIFY(!app->frame->runProgressBar()->isVisible());
        QString question;
        // Armed only after the season has finished: the season command opens no question, but
        // starting the playoffs asks for confirmation and goes on only after Yes.
        auto start = answerNextModal([&](QWidget* box) {
            question = messageText(box);
            answerYes(box);
        });
        app->frame->commandAction(kCmdSimulatePlayoffs)->trigger();
        QVERIFY(*start);
        QCOMPARE(question, QString(CLeagueScheduleModel::kStartPlayoffsQuestion));
        QVERIFY(loadPlayoffs(app->home.path(), "fix")->champion.has_value());

        const std::string cli = "--home " + shellQuote(other.path()) + " --league fix --seed 7 season ";
        // Season and playoffs are two separate processes, so the second continues from the files
        // the first one saved, in the same order as the two triggers above.
        QCOMPARE(runCli(cli + "--to-end").exitCode, 0);
        QCOMPARE(runCli(cli + "--playoffs").exitCode, 0);
        // Whole files are compared byte for byte, and the extension in the failure message tells
        // which of the four differs.
        for (const char* extension : {".sch", ".sta", ".dta", ".lge"})
            QVERIFY2(readAll(app->home.file(std::string("fix") + extension)) ==
                         readAll(other.file(std::string("fix") + extension)),
                     extension);
        QVERIFY(!app->frame->commandAction(kCmdSimulatePlayoffs)->isEnabled());
        QCOMPARE(app->frame->commandAction(kCmdSimulatePlayoffs)->statusTip(),
                 QString("Start the playoffs if needed and play them to the champion (The playoffs are over)"));
    }

    // While the worker plays, the dialog and the status bar follow it; Cancel
    // stops it after the game in play, and what was played stays recorded.
    void theProgressDialogFollowsTheRunAndCancels() {
        app->doc.leagueName = "demo";  // a season long enough to cancel in the middle
        // Supplies the number of days in advance, so the first modal window is the progress dialog
        // itself, as the cast below requires.
        app->frame->simulateCommands().daysAnswer = 400;
        QStringList scores;
        bool statusFollowed = false;
        auto dialog = answerNextModal([&](QWidget* window) {
            auto* simulate = qobject_cast<CSimulateDlg*>(window);
            QVERIFY(simulate);
            QCOMPARE(simulate->windowTitle(), QString("Simulate Days"));
            // QTRY_VERIFY keeps processing events while it waits, which lets the worker's results
            // reach the dialog. Two lines prove that the run is under way before it is cancelled.
            QTRY_VERIFY(simulate->scoreLines().size() >= 2);
            // Captured before the click, because cancelling replaces the status message with the
            // final one.
            statusFollowed = app->frame->runProgressBar()->isVisible() &&
                             app->frame->statusBar()->currentMessage().contains(" games played, ");
            simulate->findChild<QPushButton*>("ctl2")->click();
            // The lines are read only after the dialog has closed, so the game that was in play at
            // the click is included in them.
            QTRY_VERIFY(!simulate->isVisible());
            scores = simulate->scoreLines();
        });
        app->frame->commandAction(kCmdSimulateDays)->trigger();
        QVERIFY(*dialog);
        QVERIFY(statusFollowed);
        // Matches a line such as "Nov 12  Reds 101 at Blues 99 (OT)": month, day, two spaces, then
        // each team with its score. The overtime mark is optional.
        QVERIFY(QRegularExpression("^[A-Z][a-z][a-z] \\d+  \\S.* \\d+ at \\S.* \\d+( \\(OT\\))?$")
                    .match(scores.back())
                    .hasMatch());
        const int played = playedGames(app->doc);
        QVERIFY(played >= 2);
        // A game still left to play proves that the run was cut short and did not simply reach the
        // season's end.
        QVERIFY(nextGame(readScheduleGrid(app->doc.dataFolder, "demo")).has_value());
        // The dialog keeps at most 200 lines: 12 games played give 12 lines, 250 give 200.
        QCOMPARE(scores.size(), std::min(played, 200));
        QCOMPARE(app->frame->statusBar()->currentMessage(),
                 QString("Simulation cancelled after %1 games").arg(played));
    }

    // With Stats on, an auto-play run at speed 100 opens no dialog at all; the
    // last game's box score comes once the run is stopped. Meanwhile the status
    // bar and the play area follow the games.
    void autoPlayOpensNoBoxScoreUntilItStops() {
        app->doc.leagueName = "demo";  // far from its season's end, where a dialog opens by design
        app->doc.playType = EPlayType::League;
        app->doc.playSpeed = 100;
        app->doc.showStatsAfterGame = true;
        int modalsDuringRun = 0;
        QTimer watch;
        // Samples every two milliseconds for an open modal window. A modal dialog runs its own
        // event loop, so the timer would keep firing and count it even while the dialog blocks the
        // run.
        connect(&watch, &QTimer::timeout, [&] { modalsDuringRun += QApplication::activeModalWidget() ? 1 : 0; });
        watch.start(2);
        app->frame->commandAction(kCmdSimulate)->trigger();
        // Allows up to a minute for five saved games, since the run advances only while events are
        // processed here.
        QTRY_VERIFY_WITH_TIMEOUT(playedGames(app->doc) >= 5, 60000);
        QCOMPARE(modalsDuringRun, 0);
        watch.stop();
        QVERIFY(!app->frame->view()->latestFinalScores().isEmpty());
        QVERIFY(QRegularExpression("^[A-Z][a-z][a-z] \\d+  \\S.* \\d+ at \\S.* \\d+( \\(OT\\))?$")
                    .match(app->frame->view()->latestFinalScores().back())
                    .hasMatch());
        QVERIFY(app->frame->runProgressBar()->isVisible());
        QVERIFY(app->frame->statusBar()->currentMessage().contains(" games played, "));

        QString title;
        // Armed before the second trigger, which switches auto play off and so lets the box score
        // appear.
        auto boxScore = answerNextModal([&](QWidget* dialog) { title = dialog->windowTitle(); });
        app->frame->commandAction(kCmdSimulate)->trigger();
        // Stopping need not open the box score before the trigger returns, so the test waits for
        // it.
        QTRY_VERIFY(*boxScore);
        QCOMPARE(title, QString("Game Statistics"));
        // Once the box score has been shown, no statistics may remain pending, or they would come
        // up again later.
        QVERIFY(!app->frame->view()->controller().statisticsPending());
        QVERIFY(!app->frame->runProgressBar()->isVisible());
    }

    // Auto-play to the season's end: when the League Schedule opens for the
    // playoffs, every game is played and the status bar counts the last one.
    void autoPlayCountsTheSeasonsLastGame() {
        app->doc.playType = EPlayType::League;
        app->doc.playSpeed = 100;
        QString title, status;
        int played = 0;
        // Declared outside the callback so that the second answer outlives it and is still armed
        // when the next dialog opens.
        std::optional<CModalAnswer> selectTeams;  // the exhibition that follows a schedule left without playoffs
        auto schedule = answerNextModal([&](QWidget* dialog) {
            title = dialog->windowTitle();
            // Status and game count are taken while the schedule is open, because the exhibition
            // that follows could change them.
            status = app->frame->statusBar()->currentMessage();
            played = playedGames(app->doc);
            // The answer to the next dialog is armed before this one is closed, since closing it
            // is what lets the run go on to that dialog.
            selectTeams.emplace(answerNextModal([](QWidget* next) { static_cast<QDialog*>(next)->done(QDialog::Rejected); }));
            static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
        });
        app->frame->commandAction(kCmdSimulate)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(*schedule, 60000);
        // The first test checks that the second answer was armed at all; only then may the
        // optional be dereferenced to read whether it was used.
        QTRY_VERIFY(selectTeams && **selectTeams);
        QCOMPARE(title, QString(CLeagueScheduleModel::kTitle));
        QCOMPARE(played, 30);
        // Played and left add up to the fixture's 30 games, so a status bar that lagged one game
        // behind would end in "29 games played, 1 left".
        QVERIFY2(status.endsWith(": 30 games played, 0 left"), qPrintable(status));
    }

    void disabledSimulateCommandsSayWhy() {
        QAction* playoffs = app->frame->commandAction(kCmdSimulatePlayoffs);
        QVERIFY(!playoffs->isEnabled());
        // A disabled command's status tip is its normal text followed by the reason in
        // parentheses.
        QCOMPARE(playoffs->statusTip(), QString("Start the playoffs if needed and play them to the champion (Play "
                                                "the regular season to its end first)"));
        QVERIFY(app->frame->commandAction(kCmdSimulateSeason)->isEnabled());
        QCOMPARE(app->frame->commandAction(kCmdExitGame)->statusTip(),
                 QString("Exits the game currently being played (No game is in progress)"));
        // One flag turns both cases round: simulating the season becomes disabled and gains a
        // reason, while Exit Game becomes enabled and loses the one it had.
        app->doc.gameInProgress = true;
        app->frame->updateCommandUi();
        QVERIFY(!app->frame->commandAction(kCmdSimulateSeason)->isEnabled());
        QVERIFY(app->frame->commandAction(kCmdSimulateSeason)->statusTip().endsWith(
            "(Finish the game in progress or leave it with Exit Game first)"));
        QCOMPARE(app->frame->commandAction(kCmdExitGame)->statusTip(),
                 QString("Exits the game currently being played"));
        QCOMPARE(app->frame->commandAction(kCmdAutoSpeed)->statusTip(),
                 QString("Adust speed of play by play descriptions during auto play"));
        // Resets the flag before cleanup destroys the session, so the window is not torn down with
        // a game marked as in progress.
        app->doc.gameInProgress = false;
    }

private:
    std::unique_ptr<CAppSession> app;
};

static const CAppTestRegistration registration([] { return std::make_unique<CSimulateTest>(); });

}  // namespace brellion::test

#include "test_simulate.moc"
