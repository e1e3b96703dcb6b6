/*
 * Holds what the window tests share and the main function that runs them. Test classes are
 * registered as factories, which main calls one after another, passing each object to Qt Test. A
 * session gives a test a document in its own folder with a shown main window, and a timer-driven
 * helper answers modal dialogs while the code that opened them is blocked.
 */
#include "AppTestSupport.h"

#include "app/AppSettings.h"
#include "app/DocumentStart.h"
#include "app/KovView.h"
#include "app/MainFrame.h"
#include "engine/GameController.h"
#include "engine/SelectTeamModel.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

namespace brellion::test {

std::vector<CTestFactory>& appTests() {
    // Built on the first call, so it can be used from static initialisers of other source files,
    // whose order is not fixed.
    static std::vector<CTestFactory> tests;
    return tests;
}

CAppSession::CAppSession() {
    startDocument(doc, home.path());
    frame = std::make_unique<CMainFrame>(doc);
    frame->resize(1200, 800);
    frame->show();
    // A window that does not appear in time gives a warning only; the test goes on.
    if (!QTest::qWaitForWindowExposed(frame.get())) qWarning("the main window was not shown");
}

CAppSession::~CAppSession() = default;

QStringList CAppSession::teams() const {
    QStringList names;
    for (const std::string& name : leagueTeamChoices(doc.dataFolder, doc.leagueName))
        names << QString::fromStdString(name);
    return names;
}

void CAppSession::chooseFirstTwoTeams() {
    const QStringList names = teams();
    // value() gives an empty string for a missing entry, so a league with fewer than two teams
    // leaves a name empty.
    doc.visitorName = names.value(0).toStdString();
    doc.homeName = names.value(1).toStdString();
    doc.computerVisitor = doc.computerHome = true;
}

// The limit keeps a game that never ends from hanging the run. A return value equal to maxSteps
// does not tell whether the game ended, so check gameOver for that.
int CAppSession::playToTheEnd(int maxSteps) {
    CGameController& game = frame->view()->controller();
    int steps = 0;
    while (!game.screen.gameOver && steps < maxSteps) {
        frame->view()->playStep();
        ++steps;
    }
    return steps;
}

QString messageText(QWidget* box) {
    auto* message = qobject_cast<QMessageBox*>(box);
    return message ? message->text() : QString();
}

QString detailsText(QWidget* dialog) {
    const auto* details = dialog->findChild<QLabel*>("ctl1280");
    // Non-breaking spaces become ordinary ones, so that tests can compare with plain text.
    return details ? QString(details->text()).replace(QChar::Nbsp, ' ') : QString();
}

bool detailsShowInFull(QWidget* dialog) {
    const auto* details = dialog->findChild<QLabel*>("ctl1280");
    if (!details || !details->isVisible() || !details->wordWrap()) return false;
    const QRect inWindow(details->mapTo(dialog, QPoint(0, 0)), details->size());
    // The wrapped text must fit the label's height and the label must lie inside the dialog. Text
    // needing 60 pixels at the label's width fails in a label 48 high.
    return details->heightForWidth(details->width()) <= details->height() && dialog->rect().contains(inWindow);
}

void answerYes(QWidget* box) {
    auto* message = qobject_cast<QMessageBox*>(box);
    if (!message) return;
    QAbstractButton* yes = message->button(QMessageBox::Yes);
    (yes ? yes : message->button(QMessageBox::Ok))->click();
}

CModalAnswer::CModalAnswer(std::function<void(QWidget*)> inspect) : state(std::make_unique<CState>()) {
    state->inspect = std::move(inspect);
    state->timer.setInterval(10);
    // The timer fires inside the dialog's own event loop, so the helper must exist before the call
    // that opens the dialog. The callback holds a pointer to the heap state, which stays valid
    // when the CModalAnswer is moved.
    QObject::connect(&state->timer, &QTimer::timeout, [watched = state.get()] { check(*watched); });
    state->timer.start();
}

CModalAnswer::~CModalAnswer() = default;

void CModalAnswer::check(CState& state) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || state.seen) return;
    // Stopped and marked before inspect runs, because inspect may process events and a further
    // tick would enter here again.
    state.timer.stop();
    state.seen = true;
    state.inspect(modal);
    // A dialog that inspect has not closed is dismissed here, otherwise the code that opened it
    // would stay blocked.
    if (!modal->isVisible()) return;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    else modal->close();
}

CModalAnswer answerNextModal(std::function<void(QWidget*)> inspect) { return CModalAnswer(std::move(inspect)); }

namespace {

// Offscreen, the tests see the smallest screen the window is made for, 1024 x
// 700, instead of the plugin's own 800 x 600. The file must outlive the application.
void useTheSmallScreen(QTemporaryFile& screens) {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !screens.open()) return;
    screens.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 700,)"
                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // The platform plugin opens the file by name, so the contents must have left the buffer before
    // the application starts.
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
}

}  // namespace

}  // namespace brellion::test

// "test_app CShellTest [Qt Test options]" runs one class (one CTest entry each);
// without a class name every class runs.
int main(int argc, char* argv[]) {
    QTemporaryFile screens;
    // Must come before QApplication, which reads QT_QPA_PLATFORM when it is constructed.
    brellion::test::useTheSmallScreen(screens);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settingsFolder;
    // setPath does not affect QSettings objects that already exist, so the temporary folder is set
    // before the program's own code runs.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    brellion::applyApplicationIdentity();
    const bool oneClass = argc > 1 && argv[1][0] != '-';
    const QByteArray wanted = oneClass ? QByteArray(argv[1]) : QByteArray();
    std::vector<char*> arguments(argv, argv + argc);
    // Qt Test would take the class name for the name of a test function, so it is removed.
    if (oneClass) arguments.erase(arguments.begin() + 1);
    int failures = 0;
    int run = 0;
    for (const auto& factory : brellion::test::appTests()) {
        const std::unique_ptr<QObject> test = factory();
        const QByteArray name = test->metaObject()->className();  // with its namespaces
        // For "brellion::test::CShellTest" the part after the last colon is compared. Without a
        // colon lastIndexOf gives -1 and the whole name is used.
        if (oneClass && name.mid(name.lastIndexOf(':') + 1) != wanted) continue;
        ++run;
        failures += QTest::qExec(test.get(), static_cast<int>(arguments.size()), arguments.data());
    }
    // A misspelt class name would otherwise run nothing and count as a success.
    if (oneClass && run == 0) {
        qWarning("no test class %s", wanted.constData());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
