/*
 * Drives the player editor and its trade screen like a user and checks what reaches the roster
 * file. Each modal window is served by a handler installed before the click or command that opens
 * it, so handlers nest: the editor's handler installs those for the refusal message, the trade
 * screen and the question before saving. The roster is read once before the editor opens and once
 * after it closes, and the two copies are compared. All of it runs on one session, which init
 * makes anew for each test function.
 */
#include "AppTestSupport.h"

#include "app/Commands.h"
#include "app/MainFrame.h"
#include "data/RosterFile.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The player editor and the trade screen in the window: opened from "&Edit/Trade",
// driven through their controls and saved with OK.
namespace brellion::test {

namespace {

template <class T>
T* control(QWidget* dialog, int id) {
    return dialog->findChild<T*>(QString("ctl%1").arg(id));
}

// A list keeps its selection apart from its current row, so a test that wants both unchanged has
// to compare both.
QStringList selectedLines(QListWidget* list) {
    QStringList lines;
    for (const QListWidgetItem* item : list->selectedItems()) lines << item->text();
    return lines;
}

}  // namespace

class CPlayersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { app = std::make_unique<CAppSession>(); }
    void cleanup() { app.reset(); }

    void theEditorRefusesARangeTradesReleasesAndSaves() {
        const std::string rosterPath = app->home.file("demo.dta");
        // Teams and slots count from 1 here, so teams[1][1] is the first player of the first team,
        // the one the editor shows when it opens.
        const CRosterData before = readAllTeams(rosterPath, ERosterHalf::A, false);
        QString releasedLine;
        auto editor = answerNextModal([&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Create or Edit Players"));
            auto* teams = control<QListWidget>(dialog, 107);
            QCOMPARE(teams->item(teams->count() - 1)->text(), QString("Free Agents"));
            QCOMPARE(control<QLineEdit>(dialog, 1058)->text(), QString::fromStdString(before.teamNames[1]));
            QCOMPARE(control<QLineEdit>(dialog, 1001)->text(), QString::fromStdString(before.teams[1][1].name));

            auto* games = control<QLineEdit>(dialog, 1003);
            // Selecting the old text first makes the typed 0 replace it instead of being added to
            // its digits.
            games->selectAll();
            QTest::keyClicks(games, "0");
            QString shown;
            {
                auto box = answerNextModal([&](QWidget* message) {
                    shown = messageText(message);
                    answerYes(message);
                });
                control<QListWidget>(dialog, 108)->setCurrentRow(3);
                QVERIFY(*box);
            }
            QCOMPARE(shown, QString("Please enter an integer between 1 and 99."));
            // The 0 lies below the range 1 to 99, so the field comes back as 1, and the list stays
            // on row 0 although row 3 was asked for.
            QCOMPARE(games->text(), QString("1"));
            QCOMPARE(control<QListWidget>(dialog, 108)->currentRow(), 0);

            auto trade = answerNextModal([&](QWidget* screen) {
                QCOMPARE(screen->windowTitle(), QString("Trade Sign and Release Players"));
                QCOMPARE(control<QPushButton>(screen, 1254)->text(), QString("Attempt\n Trade"));
                auto* controlLine = control<QListWidget>(screen, 1132);
                QCOMPARE(controlLine->item(0)->text(), QString("Simulate"));
                Q_EMIT controlLine->itemClicked(controlLine->item(0));
                QCOMPARE(controlLine->item(0)->text(), QString("Play"));
                auto* players = control<QListWidget>(screen, 1258);
                QVERIFY(detailsText(screen).endsWith(" pf  "));
                QVERIFY(detailsShowInFull(screen));
                // Read before the click on 1259, because the release changes who stands in row 0.
                releasedLine = players->item(0)->text();
                const int agents = control<QListWidget>(screen, 1257)->count();
                control<QPushButton>(screen, 1259)->click();
                QCOMPARE(control<QListWidget>(screen, 1257)->count(), agents + 1);
                static_cast<QDialog*>(screen)->accept();
            });
            control<QPushButton>(dialog, 1253)->click();
            QVERIFY(*trade);
            QVERIFY(control<QLineEdit>(dialog, 1001)->text() != QString::fromStdString(before.teams[1][1].name));

            auto save = answerNextModal([](QWidget* question) {
                QCOMPARE(messageText(question), QString("Are you sure you want to save the player data?"));
                answerYes(question);
            });
            control<QPushButton>(dialog, 1)->click();
            QVERIFY(*save);
        });
        app->frame->commandAction(kCmdEditPlayers)->trigger();
        // A failed check inside a handler leaves only that handler, and a handler that is not
        // called checks nothing, so the test has to ask whether the editor was seen.
        QVERIFY(*editor);
        const CRosterData after = readAllTeams(rosterPath, ERosterHalf::A, false);
        // The release leaves no gap: the player of slot 2 has moved up to slot 1 in the saved
        // file.
        QCOMPARE(after.teams[1][1].name, before.teams[1][2].name);
        bool inPool = false;
        // The pool is searched slot by slot, since the test does not rely on which slot the
        // released player gets.
        for (int n = 1; n <= kFreeAgentSlots; ++n) inPool = inPool || after.freeAgents[n].name == before.teams[1][1].name;
        QVERIFY(inPool);
        QVERIFY(releasedLine.contains(QString::fromStdString(before.teams[1][1].name)));
    }

    // A change of team or slot refused by a field out of range leaves the lists on the player the fields show.
    void aRefusedClickLeavesTheListsOnTheShownPlayer() {
        auto editor = answerNextModal([&](QWidget* dialog) {
            auto* games = control<QLineEdit>(dialog, 1003);
            // The 0 is typed again for each list, because a refusal puts a valid number back into
            // the field.
            for (int id : {108, 107}) {
                games->selectAll();
                QTest::keyClicks(games, "0");
                auto* list = control<QListWidget>(dialog, id);
                const QStringList shown = selectedLines(list);
                const int row = list->currentRow();
                auto box = answerNextModal([](QWidget* message) { answerYes(message); });
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
                QVERIFY(*box);
                // Retried for a while instead of compared once, as the selection may be put back
                // only after the mouse click has returned.
                QTRY_COMPARE(selectedLines(list), shown);
                QCOMPARE(list->currentRow(), row);
            }
            auto leave = answerNextModal(answerYes);
            control<QPushButton>(dialog, 2)->click();
        });
        app->frame->commandAction(kCmdEditPlayers)->trigger();
        QVERIFY(*editor);
    }

    void editTradeIsDisabledDuringAGame() {
        QVERIFY(app->frame->commandAction(kCmdEditPlayers)->isEnabled());
        app->doc.gameInProgress = true;
        // The action keeps its old state until this call, so setting the flag on the document is
        // not enough.
        app->frame->updateCommandUi();
        QVERIFY(!app->frame->commandAction(kCmdEditPlayers)->isEnabled());
    }

private:
    std::unique_ptr<CAppSession> app;
};

static const CAppTestRegistration registration([] { return std::make_unique<CPlayersTest>(); });

}  // namespace brellion::test

#include "test_players.moc"
