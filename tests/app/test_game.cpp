/*
 * Plays exhibition games through the real main window and checks that buttons, commands and the
 * document agree at each stage. The play button, playStep(), the Enter and Space keys and the
 * Simulate command all advance the same game, whose state the tests read from app->doc and from
 * the controller's screen. Starting a game raises a modal dialog, so a test has to arm
 * answerNextModal before the step that starts it and reads the returned flag afterwards to prove
 * that the dialog came up.
 */
#include "AppTestSupport.h"

#include "app/Commands.h"
#include "app/KovView.h"
#include "app/MainFrame.h"
#include "engine/GameController.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace brellion::test {

namespace {

// The cast is unchecked, so this handler fits only where the next modal is a QDialog.
void acceptDialog(QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); }

}  // namespace

class CGameScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row, so no game, speed or
    // option carries over from one to the next.
    void init() {
        app = std::make_unique<CAppSession>();
        // The computer substitutes, so that no Substitute dialog stops a game.
        app->chooseFirstTwoTeams();
    }

    void cleanup() { app.reset(); }

    void playButtonRunsAWholeExhibition() {
        CKovView* view = app->frame->view();
        CGameController& game = view->controller();
        // Armed before the click, because the dialog opens inside the click and the flag is
        // checked as soon as the click returns.
        auto seen = answerNextModal(acceptDialog);
        QTest::mouseClick(view->playButton(), Qt::LeftButton);
        QVERIFY(*seen);
        QCOMPARE(app->doc.gameInProgress, true);
        QVERIFY(app->frame->commandAction(kCmdExitGame)->isEnabled());
        QVERIFY(!app->frame->commandAction(kCmdPlayType)->isEnabled());
        // The first click only starts the game; it takes this second one to play the tip.
        QTest::mouseClick(view->playButton(), Qt::LeftButton);
        QVERIFY(view->playText().contains("win the tip"));
        QVERIFY(app->playToTheEnd() < 2000);
        QVERIFY(game.screen.score[1] != game.screen.score[2]);
        // One more click after the final score clears the finished game and brings the screen back
        // to its starting text.
        QTest::mouseClick(view->playButton(), Qt::LeftButton);
        QCOMPARE(view->playText(), QString("Jump Ball"));
        QCOMPARE(app->doc.gameInProgress, false);
        QVERIFY(!app->frame->commandAction(kCmdExitGame)->isEnabled());
    }

    // Without a game on the screen, no box score or lineup of the last one opens.
    void gameStatisticsAndSubstituteWaitForAGame() {
        CKovView* view = app->frame->view();
        QAction* stats = app->frame->commandAction(kCmdGameStats);
        QAction* substitute = app->frame->commandAction(kCmdSubstitute);
        QVERIFY(!stats->isEnabled());
        QVERIFY(!substitute->isEnabled());
        auto seen = answerNextModal(acceptDialog);
        view->playStep();
        QVERIFY(*seen);
        QVERIFY(stats->isEnabled());
        QVERIFY(substitute->isEnabled());
        app->playToTheEnd();
        QVERIFY(stats->isEnabled());  // the final box score
        // The finished game stays on the screen until this step, so the box score remains open to
        // view up to here and closes only now.
        view->playStep();
        QVERIFY(!stats->isEnabled());
        QVERIFY(!substitute->isEnabled());
    }

    // A player who fouled out and stays on the floor is marked in the lineup.
    void aFouledOutPlayerIsMarkedInTheLineup() {
        CKovView* view = app->frame->view();
        auto seen = answerNextModal(acceptDialog);
        view->playStep();
        QVERIFY(*seen);
        // Floor positions count from 1 here while lineup rows count from 0: position 3 is looked
        // up below as row 2, the SF line.
        const int shooter = app->doc.onFloor[ESide::Visitor][3];
        // The fouls are written straight into the box score, which spares the test from playing
        // until somebody fouls out.
        app->doc.game.box[shooter].pf = 6;
        app->doc.game.box[shooter].energy = 10;
        QStringList lineup;
        auto dialog = answerNextModal([&](QWidget* substitute) {
            auto* lines = substitute->findChild<QListWidget*>("ctl108");
            for (int row = 0; row < lines->count(); ++row) lineup << lines->item(row)->text();
            // Closed as it is: its OK refuses the disqualified player.
            static_cast<QDialog*>(substitute)->done(QDialog::Rejected);
        });
        // The player marked above is a visitor, so possession goes to that side before the command
        // opens the lineup.
        view->controller().screen.possession = ESide::Visitor;
        app->frame->commandAction(kCmdSubstitute)->trigger();
        QVERIFY(*dialog);
        // value(2) yields an empty string when the lineup has fewer than three rows, so a short
        // list fails the comparison instead of reading out of range.
        QCOMPARE(lineup.value(2), "SF " + QString::fromStdString(app->doc.game.players[shooter].name) + " *");
    }

    void enterAndSpaceStepTheGame() {
        QApplication::setActiveWindow(app->frame.get());
        QVERIFY(QTest::qWaitForWindowActive(app->frame.get()));
        auto seen = answerNextModal(acceptDialog);
        QTest::keyClick(app->frame.get(), Qt::Key_Return);
        QVERIFY(*seen);
        // The dialog was a window of its own, so the frame is made active again before the next
        // key is sent.
        QApplication::setActiveWindow(app->frame.get());
        QVERIFY(QTest::qWaitForWindowActive(app->frame.get()));
        QTest::keyClick(app->frame.get(), Qt::Key_Space);
        QVERIFY(app->frame->view()->playText().contains("win the tip"));
    }

    // Supplies the rows for the test of the same name, which runs once with speed 99 and once with
    // 100.
    void autoPlayRunsAnExhibitionToTheEndAtEverySpeedSetting_data() {
        QTest::addColumn<int>("speed");
        QTest::newRow("fastest play by play") << 99;
        QTest::newRow("final scores only") << 100;
    }

    void autoPlayRunsAnExhibitionToTheEndAtEverySpeedSetting() {
        QFETCH(int, speed);
        app->doc.playSpeed = speed;
        auto seen = answerNextModal(acceptDialog);
        app->frame->commandAction(kCmdSimulate)->trigger();
        QVERIFY(app->frame->commandAction(kCmdSimulate)->isChecked());
        QVERIFY(!app->frame->commandAction(kCmdAutoSpeed)->isEnabled());
        // Auto play advances while this macro runs the event loop, so the dialog flag can only be
        // checked after it. The wait ends as soon as auto play switches itself off, at the latest
        // after 60 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!app->doc.autoPlay, 60000);
        QVERIFY(*seen);
        QVERIFY(app->frame->view()->controller().screen.gameOver);
        QVERIFY(!app->frame->commandAction(kCmdSimulate)->isChecked());
    }

    void resizingStopsAutoPlay() {
        // Speed 1 has the longest delay between steps, which keeps the game under way when the
        // resize arrives.
        app->doc.playSpeed = 1;
        auto seen = answerNextModal(acceptDialog);
        app->frame->commandAction(kCmdSimulate)->trigger();
        QTRY_VERIFY(app->doc.gameInProgress);
        QVERIFY(*seen);
        app->frame->resize(1000, 700);
        QTRY_COMPARE(app->doc.autoPlay, false);
        QVERIFY(!app->frame->commandAction(kCmdSimulate)->isChecked());
    }

    // Rejecting the opening dialog leaves the new game pending; auto play has to switch off then
    // instead of asking again and again.
    void aGameThatCannotStartStopsAutoPlay() {
        auto seen = answerNextModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        app->frame->commandAction(kCmdSimulate)->trigger();
        QTRY_VERIFY(*seen);
        QTRY_COMPARE(app->doc.autoPlay, false);
        QVERIFY(app->frame->view()->controller().screen.newGamePending);
    }

    void exitGameLeavesTheGame() {
        auto seen = answerNextModal(acceptDialog);
        for (int step = 0; step < 10; ++step) app->frame->view()->playStep();
        QVERIFY(*seen);
        app->frame->commandAction(kCmdExitGame)->trigger();
        QCOMPARE(app->doc.gameInProgress, false);
        QCOMPARE(app->frame->view()->playText(), QString("Jump Ball"));
    }

    // The delay shrinks as the setting grows: 1 waits longer than 50, 50 longer than 95, and 99
    // does not wait. A setting of 0 is treated like 1.
    void slowerSpeedsWaitLongerBetweenSteps() {
        QCOMPARE(CKovView::stepDelayMs(99), 0);
        QVERIFY(CKovView::stepDelayMs(1) > CKovView::stepDelayMs(50));
        QVERIFY(CKovView::stepDelayMs(50) > CKovView::stepDelayMs(95));
        QCOMPARE(CKovView::stepDelayMs(0), CKovView::stepDelayMs(1));
    }

private:
    std::unique_ptr<CAppSession> app;
};

static const CAppTestRegistration registration([] { return std::make_unique<CGameScreenTest>(); });

}  // namespace brellion::test

#include "test_game.moc"
