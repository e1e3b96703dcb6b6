/*
 * Drives a whole main window over a document started in a temporary home folder, and compares its
 * menus, shortcuts, toolbar, status bar, dialogs and saved files with fixed expected values. Qt
 * Test calls init before and cleanup after each test slot, so a test starts from the demo league
 * and default settings whatever the previous one changed. Tests mostly act by triggering the
 * frame's command actions, then read the result from the document, the action or the disk. Where a
 * modal dialog is expected, answerNextModal is armed first, because the call that opens the dialog
 * does not return until it is closed.
 */
#include "AppTestSupport.h"

#include "app/AboutDlg.h"
#include "app/AppSettings.h"
#include "app/Commands.h"
#include "app/ContextHelpMode.h"
#include "app/DocumentCommands.h"
#include "app/DocumentStart.h"
#include "app/HelpDialog.h"
#include "app/HelpTopics.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "document/KovDoc.h"
#include "data/AsPlayedFile.h"
#include "data/Settings.h"
#include "data/file_io.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace brellion::test {

namespace {

// Separators become a visible marker instead of their text, so an unexpected one makes the list
// comparison fail and shows its position in the output.
QStringList actionTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (QAction* action : actions) texts << (action->isSeparator() ? QString("<separator>") : action->text());
    return texts;
}

}  // namespace

// Q_OBJECT in a .cpp file needs the moc include at the end of the file; without it the class has
// no meta-object and Qt Test cannot find the slots.
class CShellTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Order matters: the document needs the home folder's path, and the frame is built on a
    // document that has already been started.
    void init() {
        home = std::make_unique<CTempDir>();
        doc = std::make_unique<CKovDoc>();
        // A result that tests false means success here. If the check fails, init returns before a
        // frame exists and Qt Test skips the test slot.
        QVERIFY(!startDocument(*doc, home->path()));
        frame = std::make_unique<CMainFrame>(*doc);
    }

    // Tears down in the reverse order of init: the frame was built on a reference to the document,
    // and the folder goes last so that files can still be written while the other two are
    // destroyed.
    void cleanup() {
        frame.reset();
        doc.reset();
        home.reset();
    }

    void firstStartCreatesSettingsAndDemoLeague() {
        // This is the size of a freshly created file; closingWritesTheSettings expects a different
        // one after the window has written it.
        QCOMPARE(fileSize(home->file("season.txt")), 256);
        QCOMPARE(doc->leagueName, std::string("demo"));
        QCOMPARE(doc->dataFolder, home->path());
        QCOMPARE(doc->playSpeed, 99);
        for (const char* extension : {".dta", ".lge", ".sch", ".sta"})
            QVERIFY2(fileExists(home->file(std::string("demo") + extension)), extension);
    }

    void titleIsFixed() { QCOMPARE(frame->windowTitle(), QString("BRELLION BASKETBALL")); }

    // The shortcut is part of the item text, after a tab, so this checks only what the menu
    // displays. The working key bindings are tested separately in acceleratorsMatchTheTable.
    void menusHoldEveryItemWithoutSeparators() {
        const QList<QAction*> menus = frame->menuBar()->actions();
        // Comparing the menu titles first also fixes their number at six. QCOMPARE leaves the test
        // on a mismatch, so the loop below cannot index past the end of items.
        QCOMPARE(actionTexts(menus), QStringList({"Pl&ay", "&Players", "&Stats", "&League", "&View", "&Help"}));
        const QList<QStringList> items = {
            {"T&ype\tF2", "S&imulate\tF3", "A&uto Speed\tF12", "S&tats\tF4", "Exit &Game", "E&xit"},
            {"S&ubstitute\tF5", "&Edit/Trade"},
            {"&Game\tF6", "S&imulated\tF7", "&Actual\tF8", "&Fidelity...", "Real vs Re&play...", "&Records..."},
            {"E&dit/Draft", "&Open/New\tF9", "&Import Season Statistics...", "S&chedule", "&Playoffs",
             "S&tandings\tF10", "Leade&rs\tF11", "T&eam Results", "Simulate to E&nd of Season", "Simulate Da&ys...",
             "Simulate Playo&ffs", "Playoff Odd&s...", "Calibrate to League A&verages",
             "Play Seasons as P&layed"},
            {"&Toolbar", "&Status Bar"},
            {"&Help Topics", "&About Brellion..."},
        };
        for (int i = 0; i < menus.size(); ++i) QCOMPARE(actionTexts(menus[i]->menu()->actions()), items[i]);
    }

    void acceleratorsMatchTheTable() {
        const QList<QPair<int, QString>> keys = {
            {kCmdPlayType, "F2"},   {kCmdSimulate, "F3"},   {kCmdStatsAfterGame, "F4"}, {kCmdContextHelp, "Shift+F1"},
            {kCmdSubstitute, "F5"}, {kCmdGameStats, "F6"},  {kCmdSimulatedStats, "F7"}, {kCmdActualStats, "F8"},
            {kCmdOpenLeague, "F9"}, {kCmdStandings, "F10"}, {kCmdLeaders, "F11"},       {kCmdAutoSpeed, "F12"}};
        // Shortcuts are compared in Qt's portable text form, which does not change with the
        // platform or the language, for example "Shift+F1".
        for (const auto& [command, key] : keys)
            QCOMPARE(frame->commandAction(command)->shortcut().toString(), key);
    }

    void toolbarHasSixteenButtonsInOrder() {
        const QList<QAction*> buttons = frame->toolBar()->actions();
        QCOMPARE(buttons.size(), 16);
        const QStringList tips = {"Choose Game Type", "Auto Play",       "Show Stats After Game", "Exit Current Game",
                                  "Substitute",       "Edit Players",    "Game Stats",            "Simulated Stats",
                                  "Actual Stats",     "Edit League Data", "Open League",          "Edit League Schedule",
                                  "Standings",        "Leaders",         "Team Results",          "Help"};
        for (int i = 0; i < buttons.size(); ++i) {
            // Compares pointers, not texts: the button must be the very action that commandAction
            // returns, so its enabled and checked states cannot drift from those of the command.
            QCOMPARE(buttons[i], frame->commandAction(toolbarCommands()[i]));
            QCOMPARE(buttons[i]->toolTip(), tips[i]);
            QVERIFY(!buttons[i]->icon().isNull());
        }
    }

    // The commands beyond the classic menus each have a topic of their own, about them.
    void addedCommandsHaveTopicsOfTheirOwn() {
        const QList<QPair<int, QString>> commands = {
            {kCmdSimulateSeason, "Simulate to End of Season"}, {kCmdSimulateDays, "Simulate Days"},
            {kCmdSimulatePlayoffs, "Simulate Playoffs"},       {kCmdImportSeason, "Import Season Statistics"},
            {kCmdCalibrate, "Calibrate to League Averages"},   {kCmdFidelity, "Fidelity"},
            {kCmdPlayoffOdds, "Playoff Odds"},                 {kCmdReplayReport, "Real vs Replay"}};
        // A set drops duplicates, so its final size equals the number of commands only if no two
        // commands share a topic. With eight commands, one shared topic would leave seven entries.
        QSet<int> topics;
        for (const auto& [command, title] : commands) {
            const int topic = frame->commandAction(command)->property("helpTopic").toInt();
            QCOMPARE(QString(helpTopic(topic).title), title);
            topics << topic;
        }
        QCOMPARE(topics.size(), commands.size());
        QCOMPARE(QString(helpTopic(kHelpExport).title), QString("Export"));
        QCOMPARE(QString(helpTopic(kHelpLeagueHome).title), QString("The league home"));
    }

    // Without a game or a playoff area, those items are disabled.
    void menuStatesFollowTheDocument() {
        const QList<int> disabled = {kCmdExitGame, kCmdPlayoffs, kCmdSimulatePlayoffs, kCmdSubstitute, kCmdGameStats};
        // The inequality acts as an exclusive or: an action passes if it is enabled and not
        // listed, or disabled and listed. A newly added command that starts out disabled therefore
        // has to be added to the list. The menu text is the failure message, which names the
        // command at fault.
        for (const CCommandInfo& info : commandTable())
            QVERIFY2(frame->commandAction(info.id)->isEnabled() != disabled.contains(info.id), info.menuText);
        QVERIFY(frame->commandAction(kCmdViewToolbar)->isChecked());
        QVERIFY(!frame->commandAction(kCmdSimulate)->isChecked());
    }

    void statusBarShowsIdlePromptAndIndicators() {
        QCOMPARE(frame->statusBar()->currentMessage(), QString("For Help, press F1"));
        frame->statusBar()->showMessage(frame->commandAction(kCmdStandings)->statusTip());
        QCOMPARE(frame->statusBar()->currentMessage(), QString("Display standings for current league"));
        // A plain QStatusBar is left with an empty message after clearMessage, so the frame itself
        // has to put the idle prompt back.
        frame->statusBar()->clearMessage();
        QCOMPARE(frame->statusBar()->currentMessage(), QString("For Help, press F1"));
        QCOMPARE(childTexts<QLabel>(frame->statusBar()), QStringList({"CAP", "NUM", "SCRL"}));
    }

    void statsAfterGameTogglesItsCheckMark() {
        QAction* stats = frame->commandAction(kCmdStatsAfterGame);
        stats->trigger();
        QCOMPARE(doc->showStatsAfterGame, true);
        QVERIFY(stats->isChecked());
        // The second toggle runs with auto play on, to show that the option can still be changed
        // then. Triggering a disabled action does nothing, so the checks below would fail if auto
        // play disabled it.
        doc->autoPlay = true;
        stats->trigger();
        QCOMPARE(doc->showStatsAfterGame, false);
        QVERIFY(!stats->isChecked());
    }

    // The check mark is the league's option file; a damaged file shows unchecked
    // and the command reports it without replacing the file.
    void calibrateTogglesTheLeaguesOption() {
        QAction* calibrate = frame->commandAction(kCmdCalibrate);
        QVERIFY(calibrate->isCheckable());
        QVERIFY(!calibrate->isChecked());
        calibrate->trigger();
        QVERIFY(calibrate->isChecked());
        QVERIFY(doc->calibrationChecked());
        calibrate->trigger();
        QVERIFY(!calibrate->isChecked());
        QVERIFY(!doc->calibrationChecked());
        // The file is written without the document's knowledge, so updateCommandUi has to run
        // before the check mark can reflect it.
        replaceFile(home->file("demo.cal"), "damaged");
        frame->updateCommandUi();
        QVERIFY(!calibrate->isChecked());
        doc->gameInProgress = true;
        frame->updateCommandUi();
        QVERIFY(!calibrate->isEnabled());
        // The bytes are unchanged after two refreshes of the command states, which shows that
        // refreshing only reads the option file and does not repair or replace it.
        QCOMPARE(readAll(home->file("demo.cal")), std::string("damaged"));
    }

    void asPlayedTogglesTheLeaguesOption() {
        QAction* asPlayed = frame->commandAction(kCmdAsPlayed);
        QVERIFY(asPlayed->isCheckable());
        QVERIFY(!asPlayed->isChecked());
        asPlayed->trigger();
        QVERIFY(asPlayed->isChecked());
        // Reads the option back from the home folder, so the test covers the saved state as well
        // as the check mark. Here a true result means the option is on.
        QVERIFY(readAsPlayedOption(home->path(), "demo"));
        asPlayed->trigger();
        QVERIFY(!asPlayed->isChecked());
        QVERIFY(!readAsPlayedOption(home->path(), "demo"));
    }

    void openNewFollowsTheGameInProgress() {
        QAction* open = frame->commandAction(kCmdOpenLeague);
        QVERIFY(open->isEnabled());
        doc->gameInProgress = true;
        // Setting a field of the document does not notify the frame; the action keeps its old
        // state until the commands are refreshed.
        frame->updateCommandUi();
        QVERIFY(!open->isEnabled());
    }

    // Open/New starts in the data folder on the current league, whichever it is.
    void openNewOffersTheCurrentLeague() {
        const std::string folder = home->path() + "leagues/";
        ensureFolder(folder);
        // Opens a league outside the home folder, so a dialog that started in the home folder or
        // proposed the demo league would be caught.
        QVERIFY(!doc->openLeaguePath(folder + "Spring.lge"));
        QString directory, chosen;
        // The callback runs inside the dialog's own event loop. A failing QVERIFY in it leaves
        // only the lambda, so the values are copied out and compared after the trigger returns,
        // and seen tells whether the callback ran at all.
        auto seen = answerNextModal([&](QWidget* window) {
            auto* files = qobject_cast<QFileDialog*>(window);
            QVERIFY(files);
            // QDir gives the path without a trailing slash, while the document's folder carries
            // one, so it is added before comparing.
            directory = files->directory().absolutePath() + "/";
            chosen = files->selectedFiles().value(0);
        });
        frame->commandAction(kCmdOpenLeague)->trigger();
        QVERIFY(*seen);
        QCOMPARE(directory, QString::fromStdString(folder));
        QCOMPARE(chosen, QString::fromStdString(folder + "Spring.lge"));
        QCOMPARE(doc->leagueName, std::string("Spring"));
    }

    void openNewTakesTheLeagueFromThePath() {
        auto* commands = frame->findChild<CDocumentCommands*>();
        // The test creates no such file, so what counts is how the path is split:
        // "/leagues/Spring.lge" gives the name "Spring" and the folder "/leagues/", slash
        // included.
        commands->openLeaguePath("/leagues/Spring.lge");
        QCOMPARE(doc->leagueName, std::string("Spring"));
        QCOMPARE(doc->dataFolder, std::string("/leagues/"));
    }

    void openNewRefusesABadLeagueName() {
        QString shown;
        auto seen = answerNextModal([&](QWidget* box) { shown = static_cast<QMessageBox*>(box)->text(); });
        // Removing the extension ".lge" from "...lge" leaves ".." as the league name, which is
        // refused. The document must then still hold the demo league.
        frame->findChild<CDocumentCommands*>()->openLeaguePath("/leagues/...lge");
        QVERIFY(*seen);
        QCOMPARE(shown, QString("The league name \"..\" may not contain \"..\"."));
        QCOMPARE(doc->leagueName, std::string("demo"));
    }

    // Each home folder keeps the window's bars and recent files in its own file;
    // the platform's settings store is not read.
    void theWindowsStateStaysInItsHomeFolder() {
        // The platform store is filled with values that contradict the expected ones, so a window
        // that read it would show a hidden toolbar or an extra recent file.
        QSettings platformStore;
        platformStore.setValue("Settings/Toolbar", false);
        platformStore.setValue("Recent File List/File1", "/elsewhere/old.lge");
        // The toolbar starts out visible, so one trigger hides it. Closing the frame below is what
        // makes this state and the recent league readable from the home folder.
        frame->commandAction(kCmdViewToolbar)->trigger();
        frame->findChild<CDocumentCommands*>()->openLeaguePath(QString::fromStdString(home->path()) + "Spring.lge");
        frame->close();
        QVERIFY(fileExists(home->file(kWindowSettingsFileName)));

        CTempDir otherHome;
        CKovDoc otherDoc;
        QVERIFY(!startDocument(otherDoc, otherHome.path()));
        {
            // The inner scope destroys this window before its home's settings are read below, and
            // before the document it refers to.
            CMainFrame other(otherDoc);
            QVERIFY(other.commandAction(kCmdViewToolbar)->isChecked());
        }
        QCOMPARE(CAppSettings(otherHome.path()).recentFiles(), QStringList());
        QCOMPARE(CAppSettings(home->path()).recentFiles(), QStringList(QString::fromStdString(home->file("Spring.lge"))));
        // A second window on the first document must come up with the toolbar hidden, which proves
        // the state is read back as well as written.
        CMainFrame again(*doc);
        QVERIFY(!again.commandAction(kCmdViewToolbar)->isChecked());
        platformStore.clear();
    }

    void aboutBoxShowsVersionAndWebButton() {
        QString caption;
        QStringList buttons, labels;
        auto seen = answerNextModal([&](QWidget* about) {
            caption = about->windowTitle();
            buttons = childTexts<QPushButton>(about);
            labels = childTexts<QLabel>(about);
        });
        frame->commandAction(kCmdAppAbout)->trigger();
        QVERIFY(*seen);
        QCOMPARE(caption, QString("About Brellion Basketball"));
        QCOMPARE(buttons, QStringList({"OK", "Visit Korvane Web Site"}));
        QVERIFY(labels.contains("Brellion Basketball Version 1.5"));
    }

    void f1AndRightClickInADialogOpenItsTopic() {
        CHelpDialog dialog(frame.get(), 15);
        dialog.show();
        // Key events depend on the active window, so the dialog is activated and waited for before
        // F1 is sent.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QString text;
        auto seen = answerNextModal([&](QWidget* help) { text = static_cast<CHelpWindow*>(help)->currentText(); });
        QTest::keyClick(&dialog, Qt::Key_F1);
        QVERIFY(*seen);
        QVERIFY(text.startsWith("Set Play by Play Speed"));

        // Emptied so that the right-click check cannot pass on the text left over from F1.
        text.clear();
        seen = answerNextModal([&](QWidget* help) { text = static_cast<CHelpWindow*>(help)->currentText(); });
        // The context menu event is built and sent by hand, because simulated mouse clicks from Qt
        // Test do not produce one. It needs both the local and the global position.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), dialog.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&dialog, &rightClick);
        QVERIFY(*seen);
        QVERIFY(text.startsWith("Set Play by Play Speed"));
    }

    void contextHelpFindsTheTopicOfAToolbarButton() {
        // The window is shown first so that the toolbar is laid out and the button has a real
        // position to map to global coordinates.
        frame->show();
        QWidget* button = frame->toolBar()->widgetForAction(frame->commandAction(kCmdStandings));
        QCOMPARE(CContextHelpMode::topicAt(button, button->mapToGlobal(QPoint(2, 2))), 10);
        // Zero is the answer for a widget that has no topic.
        QCOMPARE(CContextHelpMode::topicAt(frame->centralWidget(), QPoint()), 0);
    }

    void closingWritesTheSettings() {
        doc->playSpeed = 7;
        frame->close();
        const std::string image = readAll(home->file("season.txt"));
        // The speed text starts at offset 128 and takes three bytes, so the file ends at 128 + 3 =
        // 131.
        QCOMPARE(image.size(), std::size_t(131));
        // The explicit length keeps the two zero bytes; built from the literal alone, the string
        // would stop after "7".
        QCOMPARE(image.substr(128, 3), std::string("7\0\0", 3));
        QCOMPARE(image.substr(64, 4), std::string("demo"));
    }

private:
    // The declaration order matches init, so even without cleanup the members would be destroyed
    // in the right order: frame, document, folder.
    std::unique_ptr<CTempDir> home;
    std::unique_ptr<CKovDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

// Constructed during static initialisation, it hands over a factory, so the test object itself is
// not created at that point. Internal linkage lets other test files in this namespace use the same
// name.
static const CAppTestRegistration registration([] { return std::make_unique<CShellTest>(); });

}  // namespace brellion::test

#include "test_shell.moc"
