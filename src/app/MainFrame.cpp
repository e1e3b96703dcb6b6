/*
 * Builds the main window around the game view and connects its commands. Each entry of the command
 * table becomes one action, shared by menus and toolbars; triggering it goes to runCommand, which
 * looks up the handler registered under the same number by setHandler. updateCommandUi then brings
 * enabled and checked states and status prompts in line with the handlers, and runs again whenever
 * the document or the screen changes. The window also shows a run's progress and the lock keys,
 * stops auto-play when it is moved or regains focus from another program, and saves settings on
 * closing.
 */
#include "app/MainFrame.h"

#include "app/AboutDlg.h"
#include "app/ActualStatsDlg.h"
#include "app/AppSettings.h"
#include "app/Commands.h"
#include "app/ContextHelpMode.h"
#include "app/DocumentCommands.h"
#include "app/HelpWindow.h"
#include "app/HistoryDlg.h"
#include "app/KeyLockState.h"
#include "app/KovView.h"
#include "app/LeagueHomeView.h"
#include "app/LeadersDlg.h"
#include "app/RecordsDlg.h"
#include "app/QtPrompt.h"
#include "app/SimulateCommands.h"
#include "app/SimulatedStatsDlg.h"
#include "app/ToolbarIcons.h"
#include "document/KovDoc.h"
#include "document/simulate_command.h"
#include "data/file_io.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>

namespace brellion {

namespace {

// Takes one line of a prompt: part 0 is the status bar text, part 1 the tool tip. A part that does
// not exist comes back empty.
QString promptPart(const char* prompt, int part) {
    return QString::fromUtf8(prompt).section('\n', part, part);
}

QLabel* makeIndicator(const char* text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    // Measured by the longest of the three texts, so that the indicators get the same minimum
    // width.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("SCRL") + 12);
    return label;
}

}  // namespace

CMainFrame::CMainFrame(CKovDoc& document, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      doc(document),
      settings(std::make_unique<CAppSettings>(document.homeFolder)),
      helpMode(new CContextHelpMode(this)),
      gameView(new CKovView(document, this)) {
    setWindowTitle("BRELLION BASKETBALL");
    setWindowIcon(programIcon());
    setCentralWidget(gameView);
    // The order matters from here on. Menus and toolbars look up actions that must exist already,
    // and each setHandler call runs updateCommandUi, whose checked tests read the toolbars and the
    // status bar.
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    addFrameHandlers();
    addViewHandlers();
    new CDocumentCommands(*this);
    simulation = new CSimulateCommands(*this);
    addLeagueHome();
    connect(gameView, &CKovView::runProgressed, this, &CMainFrame::showRunProgress);
    connect(gameView, &CKovView::runStopped, this, &CMainFrame::endRunProgress);
    connect(gameView, &CKovView::screenChanged, this, &CMainFrame::updateCommandUi);
    connect(this, &CMainFrame::documentChanged, this, &CMainFrame::updateCommandUi);
    connect(this, &CMainFrame::documentChanged, gameView, &CKovView::refreshLeagueHome);
    // Turns the document's callback into a Qt signal, which updates the commands and the league
    // home through the connections above.
    documentListener = doc.addChangeListener([this] { Q_EMIT documentChanged(); });
    // Installed on the application, so that key events of dialogs and other windows update the
    // lock indicators too.
    qApp->installEventFilter(this);
    updateCommandUi();
    updateKeyIndicators();
}

// The listener captures this window, while the document belongs to the caller and can outlive it.
// Left registered, it would call into a destroyed window.
CMainFrame::~CMainFrame() { doc.removeChangeListener(documentListener); }

void CMainFrame::createActions() {
    for (const CCommandInfo& info : commandTable()) {
        auto* action = new QAction(QString::fromUtf8(info.menuText), this);
        action->setStatusTip(promptPart(info.prompt, 0));
        action->setToolTip(promptPart(info.prompt, 1));
        // An empty shortcut text means the command has none.
        if (*info.shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(info.shortcut)));
        action->setCheckable(info.checkable);
        action->setProperty("helpTopic", info.helpTopic);
        action->setIcon(commandIcon(info.id));
        // The icon is for the toolbar; menus show the text alone.
        action->setIconVisibleInMenu(false);
        // Copied into the lambda by value, so that each action keeps its own number after the
        // loop.
        const int id = info.id;
        connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
        addAction(action);  // keeps the accelerators alive when the toolbar or the menu is hidden
        actions[id] = action;
    }
}

void CMainFrame::createMenus() {
    for (const CMenuInfo& info : menuTable()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(info.title));
        // at() throws for a number that createActions did not make, so a command listed in a menu
        // must be in the command table too.
        for (int id : info.commands) menu->addAction(actions.at(id));
        // Brings the entries up to date as the menu opens, for state that changed without a
        // signal.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateCommandUi);
    }
}

void CMainFrame::createToolBar() {
    tools = addToolBar("Standard");
    tools->setObjectName("Standard");
    tools->setMovable(false);
    tools->setFloatable(false);
    tools->setIconSize(QSize(kToolbarButtonWidth, kToolbarButtonHeight));
    // Takes the bar out of the main window's context menu. The toolbar command is then the way to
    // hide it, which keeps both bars shown or hidden together.
    tools->toggleViewAction()->setVisible(false);
    for (int id : toolbarCommands()) tools->addAction(actions.at(id));
    tools->setVisible(settings->toolbarVisible());
    simulateTools = addToolBar("Simulate");
    simulateTools->setObjectName("Simulate");
    simulateTools->setMovable(false);
    simulateTools->setFloatable(false);
    simulateTools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    simulateTools->toggleViewAction()->setVisible(false);
    for (int id : simulateToolbarCommands()) simulateTools->addAction(actions.at(id));
    // Both bars follow the one saved setting.
    simulateTools->setVisible(settings->toolbarVisible());
}

void CMainFrame::createStatusBar() {
    QStatusBar* bar = statusBar();
    capsIndicator = makeIndicator("CAP", bar);
    numIndicator = makeIndicator("NUM", bar);
    scrollIndicator = makeIndicator("SCRL", bar);
    runProgress = new QProgressBar(bar);
    runProgress->setObjectName("runProgress");
    runProgress->setMaximumWidth(240);
    runProgress->setTextVisible(true);
    runProgress->hide();
    // Permanent widgets stand at the right and are not covered by messages, so progress and
    // indicators stay visible beside the text.
    bar->addPermanentWidget(runProgress);
    bar->addPermanentWidget(capsIndicator);
    bar->addPermanentWidget(numIndicator);
    bar->addPermanentWidget(scrollIndicator);
    connect(bar, &QStatusBar::messageChanged, this, &CMainFrame::showIdlePromptWhenEmpty);
    bar->showMessage(idlePrompt());
    bar->setVisible(settings->statusBarVisible());
}

// Qt clears the message when, for instance, the pointer leaves a menu entry; the empty text
// reported then brings the idle prompt back.
void CMainFrame::showIdlePromptWhenEmpty(const QString& message) {
    if (message.isEmpty()) statusBar()->showMessage(idlePrompt());
}

// Registers the commands that concern the window itself. The braces hold, in this order, what the
// command does, when it is enabled, when it is checked, and why it is disabled; {} leaves one out.
void CMainFrame::addFrameHandlers() {
    setHandler(kCmdAppExit, {[this] { close(); }});
    setHandler(kCmdViewToolbar, {[this] {
                                     // isHidden tells whether the bar itself was hidden. isVisible
                                     // would also be false while the window is not on the screen
                                     // yet, and the command would look unchecked.
                                     const bool show = tools->isHidden();
                                     tools->setVisible(show);
                                     simulateTools->setVisible(show);
                                 },
                                 {}, [this] { return !tools->isHidden(); }});
    setHandler(kCmdViewStatusBar, {[this] { statusBar()->setVisible(statusBar()->isHidden()); },
                                   {}, [this] { return !statusBar()->isHidden(); }});
    setHandler(kCmdHelpFinder, {[this] { openHelpContents(this); }});
    setHandler(kCmdContextHelp, {[this] { helpMode->start(); }});
    setHandler(kCmdAppAbout, {[this] { CAboutDlg(this, settings->webSiteAddress()).exec(); }});
    // F1 works through an action that belongs to the window alone, outside the command table and
    // the menus.
    auto* help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, [this] { openHelpContents(this); });
    addAction(help);
}

// The home's next steps are the menu's commands, the next game a league game.
void CMainFrame::addLeagueHome() {
    CLeagueHomeView::CActions actions;
    actions.playNextGame = [this] {
        // Playoff play is kept; anything else, such as an exhibition, is switched to a league game
        // before the step, because the step works on the document's current play type.
        if (doc.playType != EPlayType::Playoff) doc.playType = EPlayType::League;
        gameView->playStep();
    };
    actions.simulateDays = [this](int days) { simulation->simulateDays(days); };
    // Triggering the action goes through runCommand, with its error message and update, and does
    // nothing while the command is disabled.
    actions.simulateToEnd = [this] { commandAction(kCmdSimulateSeason)->trigger(); };
    actions.startPlayoffs = [this] { simulation->startPlayoffsNow(); };
    gameView->setLeagueHome(new CLeagueHomeView(gameView, std::move(actions)));
}

void CMainFrame::addViewHandlers() {
    setHandler(kCmdSimulate, {[this] { gameView->toggleAutoPlay(); }, {}, [this] { return doc.simulateChecked(); }});
    setHandler(kCmdExitGame, {[this] { gameView->exitGame(); }, [this] { return doc.gameInProgress; }, {},
                              [] { return std::string(kNoGameReason); }});
    // Without a game on the screen there is no lineup or box score to show: the
    // last game's would be taken for the next one's.
    setHandler(kCmdSubstitute, {[this] { gameView->substitute(); }, [this] { return doc.gameInProgress; }, {},
                                [] { return std::string(kNoGameReason); }});
    setHandler(kCmdGameStats, {[this] { gameView->showGameStatistics(); }, [this] { return gameView->gameShown(); }, {},
                               [] { return std::string(kNoGameReason); }});
    setHandler(kCmdSimulatedStats, {[this] { openSimulatedStatsDialog(this, doc); }});
    setHandler(kCmdActualStats, {[this] { openActualStatsDialog(this, doc); }});
    setHandler(kCmdLeaders, {[this] { openLeadersDialog(this, doc); }});
    setHandler(kCmdRecords, {[this] { openRecordsDialog(this, doc); }});
    setHandler(kCmdHistory, {[this] { openHistoryDialog(this, doc); }});
    // Set before the handler is registered, as registering at once reads the view's value for the
    // check mark.
    gameView->setArchiveExhibitions(settings->archiveExhibitions());
    setHandler(kCmdArchiveExhibitions, {[this] {
                                            gameView->setArchiveExhibitions(!gameView->archivesExhibitions());
                                            // Stores the value read back from the view, so that
                                            // the saved setting matches what the view now does.
                                            settings->setArchiveExhibitions(gameView->archivesExhibitions());
                                        },
                                        {}, [this] { return gameView->archivesExhibitions(); }});
}

// Registers a command's behaviour, replacing an earlier handler of the same number. The update
// makes the action usable at once; until a handler is registered its action stays disabled.
void CMainFrame::setHandler(int command, CCommandHandler handler) {
    handlers[command] = std::move(handler);
    updateCommandUi();
}

// Gives null for a number outside the command table.
QAction* CMainFrame::commandAction(int command) const {
    const auto found = actions.find(command);
    return found == actions.end() ? nullptr : found->second;
}

// A file that cannot be read or written is reported; the program goes on.
void CMainFrame::runCommand(int command) {
    const auto found = handlers.find(command);
    try {
        // Tested again here, because the state may have changed since the action was last enabled.
        if (found != handlers.end() && found->second.isEnabled()) found->second.run();
    } catch (const std::exception& error) {
        CQtPrompt(this).message(error.what());
    }
    // Also needed after a failure or a refusal: a checkable action flips its own mark when
    // triggered, and this sets it back to what the handler reports.
    updateCommandUi();
}

void CMainFrame::updateCommandUi() {
    for (auto& [id, action] : actions) {
        const auto found = handlers.find(id);
        const bool wired = found != handlers.end();
        // A command without a handler is disabled and, if checkable, unchecked.
        action->setEnabled(wired && found->second.isEnabled());
        // setChecked does not emit triggered, so matching the mark does not run the command again.
        if (action->isCheckable()) action->setChecked(wired && found->second.isChecked());
        updateActionPrompt(id, action, wired ? &found->second : nullptr);
    }
}

// A disabled command tells why in its status prompt: "Exits the game currently
// being played (No game is in progress)". The tool tips keep their names.
void CMainFrame::updateActionPrompt(int command, QAction* action, const CCommandHandler* handler) {
    const CCommandInfo* info = findCommand(command);
    if (!info) return;
    QString status = promptPart(info->prompt, 0);
    // Reads the action's enabled state, so it has to run after setEnabled in updateCommandUi.
    // Without a handler or a reason the plain prompt is used, which also removes an earlier reason
    // once the command is enabled again.
    const std::string reason = !action->isEnabled() && handler && handler->whyDisabled ? handler->whyDisabled() : "";
    if (!reason.empty()) status += QString(" (%1)").arg(QString::fromStdString(reason));
    if (action->statusTip() != status) action->setStatusTip(status);
}

void CMainFrame::showRunProgress(int gamesPlayed, int gamesLeft, const QString& date) {
    // With 30 games played and 52 left the range is 0 to 82 and the bar reads "30/82 games". The
    // lower limit of 1 covers a run without games, since Qt shows a range of 0 to 0 as a busy
    // indicator without end.
    runProgress->setRange(0, std::max(gamesPlayed + gamesLeft, 1));
    runProgress->setValue(gamesPlayed);
    runProgress->setFormat(QString("%1/%2 games").arg(gamesPlayed).arg(gamesPlayed + gamesLeft));
    runProgress->show();
    // An empty date leaves out the prefix, colon included.
    const QString when = date.isEmpty() ? QString() : date + ": ";
    statusBar()->showMessage(QString("%1%2 games played, %3 left").arg(when).arg(gamesPlayed).arg(gamesLeft));
}

// Hides the bar alone; the last progress message stays until another one replaces it.
void CMainFrame::endRunProgress() { runProgress->hide(); }

// A lock that is off shows its indicator greyed out.
void CMainFrame::updateKeyIndicators() {
    const CKeyLocks locks = currentKeyLocks();
    capsIndicator->setEnabled(locks.capsLock);
    numIndicator->setEnabled(locks.numLock);
    scrollIndicator->setEnabled(locks.scrollLock);
}

// The lock keys change only by a key, pressed in one of our windows or in another
// program before ours was activated.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ApplicationActivate)
        updateKeyIndicators();
    // The event is passed on, as this filter just observes; returning true would swallow keys for
    // the whole program.
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    gameView->stopAutoPlay();
}

// Coming back from another program focuses the window, which stops auto-play; our
// own dialogs and message boxes do not.
void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (!isActiveWindow()) {
        // While one of our own dialogs takes over, Qt still has an active window; none means the
        // focus went to another program. The answer is kept for the moment this window becomes
        // active again.
        lostToOtherProgram = QApplication::activeWindow() == nullptr;
        return;
    }
    if (lostToOtherProgram) gameView->stopAutoPlay();
    // Cleared on each return, so that closing one of our dialogs later does not stop auto-play on
    // account of an earlier switch.
    lostToOtherProgram = false;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Stopped first, so that auto-play does not go on while settings are saved or an error message
    // is open.
    gameView->stopAutoPlay();
    settings->setBarsVisible(!tools->isHidden(), !statusBar()->isHidden());
    try {
        doc.saveSettings();
    } catch (const std::exception& error) {
        // A failed save is reported, and the window closes all the same.
        CQtPrompt(this).message(error.what());
    }
    event->accept();
}

}  // namespace brellion
