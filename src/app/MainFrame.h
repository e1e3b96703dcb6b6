#pragma once

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <string>

class QLabel;
class QProgressBar;
class QToolBar;

namespace brellion {

class CAppSettings;
class CContextHelpMode;
class CKovDoc;
class CKovView;
class CSimulateCommands;

// How a command runs and how its menu item and button look at this moment.
struct CCommandHandler {
    CCommandHandler() = default;
    CCommandHandler(std::function<void()> run, std::function<bool()> enabled = {}, std::function<bool()> checked = {},
                    std::function<std::string()> whyDisabled = {})
        : run(std::move(run)),
          enabled(std::move(enabled)),
          checked(std::move(checked)),
          whyDisabled(std::move(whyDisabled)) {}

    bool isEnabled() const { return !enabled || enabled(); }
    bool isChecked() const { return checked && checked(); }

    std::function<void()> run;
    std::function<bool()> enabled;  // none: always enabled
    std::function<bool()> checked;  // only for items with a check mark
    // Why the command is disabled, added to its status prompt and tool tip.
    std::function<std::string()> whyDisabled;
};

// The main window: menu, accelerators, toolbar, status bar and the game screen.
// Commands without a handler stay in the menu and the toolbar, disabled.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CKovDoc& document, QWidget* parent = nullptr);
    ~CMainFrame() override;

    void setHandler(int command, CCommandHandler handler);
    QAction* commandAction(int command) const;
    // Brings every item's enabled and checked state up to date with the document.
    void updateCommandUi();

    CKovDoc& document() { return doc; }
    CKovView* view() const { return gameView; }
    QToolBar* toolBar() const { return tools; }
    QToolBar* simulateToolBar() const { return simulateTools; }
    QProgressBar* runProgressBar() const { return runProgress; }
    CSimulateCommands& simulateCommands() { return *simulation; }
    CContextHelpMode& contextHelp() { return *helpMode; }

    // A run of games under way (auto-play or a Simulate command): the date of
    // the games, the games played and left, and the progress bar.
    void showRunProgress(int gamesPlayed, int gamesLeft, const QString& date);
    void endRunProgress();

Q_SIGNALS:
    // The document announced a change of the league or a switch to another one.
    void documentChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void updateActionPrompt(int command, QAction* action, const CCommandHandler* handler);
    void addFrameHandlers();
    void addViewHandlers();
    void addLeagueHome();
    void runCommand(int command);
    void updateKeyIndicators();
    void showIdlePromptWhenEmpty(const QString& message);

    CKovDoc& doc;
    std::unique_ptr<CAppSettings> settings;
    CContextHelpMode* helpMode;
    CKovView* gameView;
    QToolBar* tools = nullptr;
    QToolBar* simulateTools = nullptr;
    QProgressBar* runProgress = nullptr;
    CSimulateCommands* simulation = nullptr;
    QLabel* capsIndicator = nullptr;
    QLabel* numIndicator = nullptr;
    QLabel* scrollIndicator = nullptr;
    bool lostToOtherProgram = false;
    std::map<int, QAction*> actions;
    std::map<int, CCommandHandler> handlers;
    int documentListener = 0;
};

}  // namespace brellion
