/*
 * Measures the program's dialogs from a table of cases, each a title and a function that brings
 * its dialog up. The one test function runs once per table row, with a new CAppSession each time.
 * The case opens its dialog by a command, through the view, from another dialog or by building it
 * directly, and hands it to the test's callback. The callback notes the preferred and the smallest
 * size and closes the dialog; the sizes are judged after that. A further dialog needs only a new
 * row in dialogCases().
 */
#include "AppTestSupport.h"

#include "app/BoxScoreDlg.h"
#include "app/Commands.h"
#include "app/DraftDlg.h"
#include "app/KovView.h"
#include "app/MainFrame.h"
#include "app/PlayerPageDlg.h"
#include "app/ReplayReportDlg.h"
#include "app/SelectTeamDlg.h"
#include "data/Random.h"
#include "data/RosterFile.h"
#include "engine/SelectTeamModel.h"
#include "fixtures/ReplayLeague.h"
#include "reports/PlayerPageModel.h"
#include "roster/DraftModel.h"
#include "season/ArchiveViews.h"
#include "season/SeasonRunner.h"
#include "season/TeamScheduleModel.h"
#include "support/ScriptedPrompt.h"

#include <QDialog>
#include <QLayout>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>
#include <vector>

// Every dialog fits a screen of 1024 x 700 beside its title bar, showing all of
// its controls without scrolling, and can be made smaller than that.
namespace brellion::test {

namespace {

// Less the window frame below, this leaves a dialog 1024 - 16 = 1008 by 700 - 40 = 660 pixels.
const QSize kSmallScreen(1024, 700);
// The title bar and borders the window system adds around a dialog.
const QSize kWindowFrame(16, 40);
// A dialog can be shrunk at least to this.
const QSize kShrunk(640, 480);

using CInspect = std::function<void(QWidget*)>;

// `open` has to call the callback while the dialog exists. If it never does, no sizes are noted
// and the row fails.
struct CDialogCase {
    // Only the pointer is kept, so the text must live as long as the table; string literals do.
    const char* title;
    std::function<void(CAppSession&, const CInspect&)> open;
};

// The watcher must be armed before the command is triggered, because a modal dialog holds up
// trigger() until it is closed.
void openByCommand(CAppSession& app, int command, const CInspect& inspect) {
    auto seen = answerNextModal(inspect);
    app.frame->commandAction(command)->trigger();
    QVERIFY2(*seen, "no dialog opened");
}

// Two computer teams' game, a few steps in.
void startAGame(CAppSession& app) {
    // With the teams chosen beforehand, the first Play step below still asks for them in a modal
    // dialog. The watcher accepts it as it stands, and the later steps play on.
    app.chooseFirstTwoTeams();
    auto selectTeams = answerNextModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    for (int step = 0; step < 20; ++step) app.frame->view()->playStep();
}

// For dialogs built by the case itself. show() returns at once, so no watcher is needed, but the
// window must be exposed before it is measured. The dialog stays the caller's.
void openOnTheScreen(QDialog& dialog, const CInspect& inspect) {
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    inspect(&dialog);
}

// The number is captured by value, since the returned function runs long after this call has
// ended.
CDialogCase command(const char* title, int id) {
    return {title, [id](CAppSession& app, const CInspect& inspect) { openByCommand(app, id, inspect); }};
}

// The watcher inside startAGame is gone when that function returns, so it cannot catch the dialog
// that the command opens next.
CDialogCase commandDuringAGame(const char* title, int id) {
    return {title, [id](CAppSession& app, const CInspect& inspect) {
                startAGame(app);
                openByCommand(app, id, inspect);
            }};
}

// Built at the first call and then kept, so a row number stored by the data function means the
// same case in the test function.
const std::vector<CDialogCase>& dialogCases() {
    static const std::vector<CDialogCase> cases = {
        command("Create or Edit Players", kCmdEditPlayers),
        command("Set Teams in League", kCmdEditLeague),
        command("League Schedule", kCmdSchedule),
        command("Standings", kCmdStandings),
        command("League Leaders", kCmdLeaders),
        command("Team Schedule", kCmdTeamResults),
        command("Playoff Odds", kCmdPlayoffOdds),
        command("Fidelity", kCmdFidelity),
        command("Simulated Stats", kCmdSimulatedStats),
        command("Actual Stats", kCmdActualStats),
        command("Play Type", kCmdPlayType),
        command("Play Speed", kCmdAutoSpeed),
        command("About", kCmdAppAbout),
        command("Help", kCmdHelpFinder),
        command("Simulating", kCmdSimulateSeason),
        commandDuringAGame("Game Statistics", kCmdGameStats),
        commandDuringAGame("Substitute Players", kCmdSubstitute),
        {"Select Teams",
         [](CAppSession& app, const CInspect& inspect) {
             // No teams are chosen in a new session, so the first Play step opens this dialog.
             auto seen = answerNextModal(inspect);
             app.frame->view()->playStep();
             QVERIFY(*seen);
         }},
        {"Select Team",
         [](CAppSession& app, const CInspect& inspect) {
             CSelectTeamModel model(app.doc.leagueName, app.doc.dataFolder);
             CSelectTeamDlg dialog(app.frame.get(), model);
             openOnTheScreen(dialog, inspect);
         }},
        {"Playoff Results",
         [](CAppSession& app, const CInspect& inspect) {
             // Called on the view because the playoffs command is disabled in a new league, and
             // triggering a disabled action does nothing.
             auto seen = answerNextModal(inspect);
             app.frame->view()->showPlayoffResults();
             QVERIFY(*seen);
         }},
        {"Trade Sign and Release Players",
         [](CAppSession& app, const CInspect& inspect) {
             // Two dialogs are nested here: the outer callback receives the player editor, and a
             // second watcher takes the trade dialog that its button opens. Only the trade dialog
             // goes to `inspect`.
             openByCommand(app, kCmdEditPlayers, [&](QWidget* editor) {
                 auto trade = answerNextModal(inspect);
                 editor->findChild<QPushButton*>("ctl1253")->click();
                 static_cast<QDialog*>(editor)->done(QDialog::Rejected);
                 QVERIFY(*trade);
             });
         }},
        {"Box Score",
         [](CAppSession& app, const CInspect& inspect) {
             CSeasonRunner runner(app.doc.dataFolder, app.doc.leagueName, 4);
             // At most 20 games are played, enough for the first line of the schedule to be a
             // played game; the check on `cell` makes sure of it.
             QVERIFY(runner.run(CSeasonPlan{.maxGames = 20}));
             CScriptedPrompt prompt;
             const CTeamScheduleModel schedule = CTeamScheduleModel::open(app.doc.dataFolder, app.doc.leagueName, prompt);
             const std::optional<CGridPosition> cell = schedule.playedGameAt(0);
             QVERIFY(cell.has_value());
             const std::optional<CBoxScoreModel> game = openArchivedGame(schedule.archivePath, *cell);
             QVERIFY(game.has_value());
             CBoxScoreDlg dialog(app.frame.get(), *game);
             openOnTheScreen(dialog, inspect);
         }},
        {"Player",
         [](CAppSession& app, const CInspect& inspect) {
             CSeasonRunner runner(app.doc.dataFolder, app.doc.leagueName, 4);
             QVERIFY(runner.run(CSeasonPlan{.maxGames = 40}));
             const std::string team = app.teams().front().toStdString();
             const CTeamRoster roster = readTeamByName(app.doc.files().roster(), team, false);
             const CPlayerPageModel model(app.doc.dataFolder, app.doc.leagueName, {roster[1].name, team});
             // The page is to be measured with its game log filled, so an empty log ends the case
             // before the dialog is built.
             QVERIFY(model.gameLog && !model.gameLog->entries.empty());
             CPlayerPageDlg dialog(app.frame.get(), model);
             openOnTheScreen(dialog, inspect);
         }},
        {"Real vs Replay",
         [](CAppSession& app, const CInspect& inspect) {
             makeReplayLeague(app.doc.dataFolder, "real");
             CReplayReportDlg dialog(app.frame.get(), app.doc.dataFolder, "real");
             // Two runs are played before the dialog is shown, so that it is measured with results
             // in it.
             dialog.run(2);
             openOnTheScreen(dialog, inspect);
         }},
        {"League Draft",
         [](CAppSession& app, const CInspect& inspect) {
             // The prompt, the generator and the draft are declared before the dialog, so they are
             // destroyed after it.
             CScriptedPrompt prompt;
             CRandom random(9);
             CDraftModel draft(app.doc.dataFolder, app.doc.leagueName, app.doc.leagueName, true, random);
             CDraftDlg dialog(app.frame.get(), draft, prompt);
             openOnTheScreen(dialog, inspect);
         }},
    };
    return cases;
}

// The smallest size the dialog's layout lets it take.
QSize smallestSize(const QWidget* dialog) {
    // The larger value counts in each direction: a layout minimum of 500 x 300 and a set minimum
    // of 600 x 200 give 600 x 300.
    const QSize least = dialog->layout() ? dialog->layout()->totalMinimumSize() : dialog->minimumSizeHint();
    return least.expandedTo(dialog->minimumSize());
}

// Both directions must fit and equality is enough: in a room of 1008 x 660, a size of 1008 x 660
// passes and 1009 x 400 does not.
bool fits(QSize size, QSize room) { return size.width() <= room.width() && size.height() <= room.height(); }

QByteArray sizeText(QSize size) { return QByteArray::number(size.width()) + "x" + QByteArray::number(size.height()); }

}  // namespace

class CDialogSizesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest takes the rows for the test of the same name from this `_data` function. The column
    // holds only the case's index; the title names the row in the test's output.
    void everyDialogFitsASmallScreenAndShrinks_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(dialogCases().size()); ++row)
            QTest::newRow(dialogCases()[row].title) << row;
    }

    void everyDialogFitsASmallScreenAndShrinks() {
        QFETCH(int, row);
        // A session for each row keeps one case's games and files out of the next.
        CAppSession app;
        // Empty until the callback has run, which tells a dialog that never opened from one that
        // is too large.
        std::optional<QSize> hint, least;
        dialogCases()[row].open(app, [&](QWidget* dialog) {
            hint = dialog->sizeHint();
            least = smallestSize(dialog);
            // Closed as it is, without the questions a Cancel may ask.
            static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
        });
        // Needed although the cases check for themselves: a failed check in a case returns only
        // from that case, and the empty values must not be read below.
        QVERIFY(hint && least);
        QVERIFY2(fits(*hint, kSmallScreen - kWindowFrame), "size hint " + sizeText(*hint));
        QVERIFY2(fits(*least, kShrunk), "smallest size " + sizeText(*least));
    }
};

static const CAppTestRegistration registration([] { return std::make_unique<CDialogSizesTest>(); });

}  // namespace brellion::test

#include "test_dialog_sizes.moc"
