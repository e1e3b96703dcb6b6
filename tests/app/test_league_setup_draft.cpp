/*
 * Works the league setup and draft dialogs with simulated clicks and keys, then compares their
 * lists with the models behind them and with the league files. One test opens the setup through
 * its menu command, where it is modal and must be answered from a handler. The others build model
 * and dialog themselves and call show(), which returns at once, so they can click and check step
 * by step. A model and its prompt are declared before the dialog that uses them and so outlive it.
 */
#include "AppTestSupport.h"

#include "app/Commands.h"
#include "app/DraftDlg.h"
#include "app/LeagueSetupDlg.h"
#include "app/MainFrame.h"
#include "data/LeagueFile.h"
#include "data/file_io.h"
#include "roster/DraftModel.h"
#include "season/LeagueSetupModel.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <initializer_list>
#include <optional>

// E&dit/Draft in the window: the Set Teams in League dialog opens from its
// command, and both dialogs are driven offscreen over their models.
namespace brellion::test {

namespace {

// Both the type and the name "ctl<id>" have to match, otherwise the result is null. Helpers that
// click, press keys or read the current row need an id that exists.
template <class T>
T* control(QWidget* dialog, int id) {
    return dialog->findChild<T*>(QString("ctl%1").arg(id));
}

// A missing list gives no lines, so the caller's comparison fails instead of the test crashing.
QStringList listLines(QWidget* dialog, int id) {
    QStringList lines;
    QListWidget* list = control<QListWidget>(dialog, id);
    for (int row = 0; list && row < list->count(); ++row) lines << list->item(row)->text();
    return lines;
}

// Clicks the first row whose whole text matches, as a user would, so the dialog's own signal
// handling runs.
void clickLine(QWidget* dialog, int id, const QString& text, bool twice = false) {
    QListWidget* list = control<QListWidget>(dialog, id);
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(text));
    // The row is scrolled into view first, because its rectangle is in viewport coordinates and a
    // click outside the viewport would not reach it.
    list->scrollToItem(items.front());
    const QPoint at = list->visualItemRect(items.front()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Gives a list the keyboard focus and moves its current row with the arrow keys.
void pressKeys(QWidget* dialog, int id, std::initializer_list<Qt::Key> keys) {
    QListWidget* list = control<QListWidget>(dialog, id);
    list->setFocus();
    for (Qt::Key key : keys) QTest::keyClick(list, key);
}

// Gives an empty string when the list has no current row.
QString currentLine(QWidget* dialog, int id) {
    const QListWidgetItem* item = control<QListWidget>(dialog, id)->currentItem();
    return item ? item->text() : QString();
}

// Yes to every question; messages kept.
class CYesPrompt : public CPrompt {
public:
    // Messages and questions share this list in the order they arrive, so last() is the newest and
    // clear() starts a fresh check.
    QStringList texts;
    void message(const std::string& text) override { texts << QString::fromStdString(text); }
    bool askYesNo(const std::string& text) override {
        texts << QString::fromStdString(text);
        return true;
    }
    bool askOkCancel(const std::string& text) override { return askYesNo(text); }
};

}  // namespace

class CLeagueSetupDraftTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { app = std::make_unique<CAppSession>(); }
    void cleanup() { app.reset(); }

    void editDraftOpensTheSetupOnTheCurrentLeagueAndCancelAsks() {
        QAction* action = app->frame->commandAction(kCmdEditLeague);
        QVERIFY(action->isEnabled());
        QString title, question;
        QStringList teams;
        // Declared outside the handler so that the inner answer, made while the setup is open,
        // still exists after the handler has returned.
        std::optional<CModalAnswer> confirm;
        auto seen = answerNextModal([&](QWidget* dialog) {
            title = dialog->windowTitle();
            teams = listLines(dialog, 107);
            // The Cancel click below opens the question at once, so its answer has to be ready
            // first. Yes then closes the setup, and trigger() can return.
            confirm.emplace(answerNextModal([&](QWidget* box) {
                question = messageText(box);
                answerYes(box);
            }));
            QTest::mouseClick(control<QPushButton>(dialog, 2), Qt::LeftButton);
        });
        action->trigger();
        QVERIFY(*seen);
        QCOMPARE(title, QString("Set Teams in League"));
        QCOMPARE(teams, app->teams());
        QCOMPARE(question, QString("Are you sure you want to cancel?"));
        QCOMPARE(QString::fromStdString(app->doc.leagueName), QString("demo"));
    }

    void theSetupDialogSavesANewLeagueAndTheDraftDialogDrafts() {
        const std::string folder = app->doc.dataFolder;
        CYesPrompt prompt;
        CLeagueSetupModel setup(folder, "demo", prompt);
        CLeagueSetupDlg setupDialog(nullptr, setup, prompt);
        setupDialog.show();
        QLineEdit* name = control<QLineEdit>(&setupDialog, 1111);
        // Selecting the old name makes the typed text replace it; otherwise "mine" would be added
        // to it.
        name->selectAll();
        QTest::keyClicks(name, "mine");
        // The Control list shows the setting of the chosen team, so Heat is chosen before that
        // list is read or clicked.
        clickLine(&setupDialog, 107, "Heat");
        QCOMPARE(listLines(&setupDialog, 1132), QStringList{"Simulate"});
        // The list has a single line with the current setting, and clicking it switches to the
        // next: Simulate becomes Play.
        clickLine(&setupDialog, 1132, "Simulate");
        QCOMPARE(listLines(&setupDialog, 1132), QStringList{"Play"});
        clickLine(&setupDialog, 1150, "2 teams per conference");
        QCOMPARE(listLines(&setupDialog, 1154), QStringList{"None"});
        QVERIFY(control<QCheckBox>(&setupDialog, 1278)->isChecked());
        QTest::mouseClick(control<QPushButton>(&setupDialog, 1), Qt::LeftButton);
        QCOMPARE(setupDialog.result(), int(QDialog::Accepted));
        CLeagueDef def;
        // Reads the saved league back from disk, so the checks do not depend on what the dialog
        // still holds in memory.
        QVERIFY(readLeagueFile(folder, "mine", def));
        QCOMPARE(QString::fromStdString(def.playoffFormat), QString("2 teams per conference"));
        // Team numbers start at 1 and the array at 0, so team number 3 would be teams[2].
        QCOMPARE(QString(controlText(def.teams[def.teamNumber("Heat") - 1].control)), QString("Play"));

        CRandom random(9);
        // Needs the league saved above, since the draft opens "mine" by name.
        CDraftModel draft(folder, "mine", "demo", true, random);
        CDraftDlg draftDialog(nullptr, draft, prompt);
        draftDialog.show();
        QVERIFY(control<QCheckBox>(&draftDialog, 1279)->isChecked());
        // Drops what the setup put into the prompt, so the next comparison sees only the draft's
        // own message.
        prompt.texts.clear();
        QTest::mouseClick(control<QPushButton>(&draftDialog, 1267), Qt::LeftButton);
        QCOMPARE(prompt.texts, QStringList{"Heat General Manager please make your selection."});
        // Kept before the double-click, because the chosen player leaves this list.
        const QString best = listLines(&draftDialog, 1264).front();
        clickLine(&draftDialog, 1264, best, true);
        QVERIFY(!listLines(&draftDialog, 1264).contains(best));
        QCOMPARE(listLines(&draftDialog, 108).last(), "Heat select " + best);
        QCOMPARE(listLines(&draftDialog, 107).size(), 1);
        // leftJustified pads a name to 16 characters: one of 10 gets 6 spaces, and a longer one
        // stays as it is.
        QVERIFY(listLines(&draftDialog, 107).front().endsWith(best.leftJustified(16)));
        QCOMPARE(detailsText(&draftDialog), QString::fromStdString(draft.detailsLine()));
        QVERIFY(detailsShowInFull(&draftDialog));
        // The roster is read before OK is tried. After one selection the save is refused, and
        // after Cancel the file must still be the same byte for byte.
        const std::string roster = readAll(folder + "mine.dta");
        QTest::mouseClick(control<QPushButton>(&draftDialog, 1), Qt::LeftButton);
        QCOMPARE(prompt.texts.last(), QString("At least ten rounds must be completed before saving the league."));
        QTest::mouseClick(control<QPushButton>(&draftDialog, 2), Qt::LeftButton);
        QCOMPARE(draftDialog.result(), int(QDialog::Rejected));
        QVERIFY(readAll(folder + "mine.dta") == roster);
    }

    // A row chosen with the arrow keys is the one the buttons and the Control list act on.
    void theSetupDialogActsOnTheRowChosenWithTheKeys() {
        CYesPrompt prompt;
        CLeagueSetupModel setup(app->doc.dataFolder, "demo", prompt);
        CLeagueSetupDlg dialog(nullptr, setup, prompt);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QStringList teams = listLines(&dialog, 107);
        clickLine(&dialog, 107, teams[0]);
        // The click chose row 0 and two Down keys lead to row 2. A dialog that followed only the
        // mouse would still act on row 0.
        pressKeys(&dialog, 107, {Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(setup.selectedTeam(), 2);
        const QStringList thirdControl = listLines(&dialog, 1132);
        clickLine(&dialog, 1132, thirdControl.front());
        QVERIFY(listLines(&dialog, 1132) != thirdControl);
        pressKeys(&dialog, 107, {Qt::Key_Up});
        QCOMPARE(setup.selectedTeam(), 1);
        QTest::mouseClick(control<QPushButton>(&dialog, 1107), Qt::LeftButton);
        // The Up key went back to row 1, so exactly that team must be missing and the others keep
        // their order.
        QStringList expected = teams;
        expected.removeAt(1);
        QCOMPARE(listLines(&dialog, 107), expected);

        clickLine(&dialog, 1150, listLines(&dialog, 1150).front());
        pressKeys(&dialog, 1150, {Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(setup.selectedFormat(), 2);
        QCOMPARE(currentLine(&dialog, 1150), QString("4 teams per division"));
        clickLine(&dialog, 1152, listLines(&dialog, 1152).front());
        // From row 0 the keys lead to 1, 2, 1 and 2 again, so the choice has to follow moves in
        // both directions.
        pressKeys(&dialog, 1152, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down});
        QCOMPARE(setup.selectedRound(0), 2);
        QCOMPARE(currentLine(&dialog, 1152), listLines(&dialog, 1152)[2]);
    }

    void theDraftDialogActsOnTheOrderRowChosenWithTheKeys() {
        CYesPrompt prompt;
        CRandom random(9);
        CDraftModel draft(app->doc.dataFolder, "demo", "demo", true, random);
        CDraftDlg dialog(nullptr, draft, prompt);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        clickLine(&dialog, 1265, listLines(&dialog, 1265).front());
        // From row 0 the keys lead to 1, 2 and back to 1.
        pressKeys(&dialog, 1265, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up});
        QCOMPARE(draft.selectedOrderRow(), 1);
        const QStringList secondControl = listLines(&dialog, 1132);
        clickLine(&dialog, 1132, secondControl.front());
        QVERIFY(listLines(&dialog, 1132) != secondControl);
        // Row 0 still has the setting that row 1 had before the click, which shows that only the
        // chosen team changed. This relies on both teams starting with the same setting.
        pressKeys(&dialog, 1265, {Qt::Key_Up});
        QCOMPARE(listLines(&dialog, 1132), secondControl);
        pressKeys(&dialog, 1265, {Qt::Key_Down});
        QVERIFY(listLines(&dialog, 1132) != secondControl);
    }

private:
    std::unique_ptr<CAppSession> app;
};

// Created during static initialisation, so the test is registered without being named anywhere
// else in this file.
static const CAppTestRegistration registration([] { return std::make_unique<CLeagueSetupDraftTest>(); });

}  // namespace brellion::test

#include "test_league_setup_draft.moc"
