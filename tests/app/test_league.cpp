#include "AppTestSupport.h"

#include "app/Commands.h"
#include "app/KovView.h"
#include "app/MainFrame.h"
#include "data/LeagueFiles.h"
#include "data/LeagueLock.h"
#include "data/ScheduleFile.h"
#include "data/file_io.h"
#include "engine/GameController.h"
#include "season/StandingsModel.h"
#include "support/LeagueChecks.h"
#include "support/RunCli.h"

#include <chrono>
#include <csignal>
#include <future>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QListWidget>
#include <QTest>

// League play in the window: the demo league's games follow one another at
// speed 100 (final scores only) until the user stops them. A league game holds
// the league against other programs from its start to its recording.
namespace brellion::test {

namespace {

// Reads the file anew on each call, so it can be polled while games are being played.
int gamesPlayed(const CAppSession& app) {
    const CScheduleGrid grid = readScheduleGrid(app.doc.dataFolder, app.doc.leagueName);
    int played = 0;
    for (const auto& month : grid.slots)
        for (const auto& day : month)
            for (const CScheduleSlot& slot : day) played += slot.played() ? 1 : 0;
    return played;
}

}  // namespace

class CLeaguePlayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { app = std::make_unique<CAppSession>(); }
    void cleanup() { app.reset(); }

    // While no game is on the league home shows where the season stands; its
    // Play Next Game starts the league's next game; leaving the game brings it back.
    void theLeagueHomeShowsTheSeasonAndPlaysItsNextGame() {
        auto* home = app->frame->findChild<QWidget*>("leagueHome");
        QVERIFY(home && home->isVisible());
        QCOMPARE(home->findChild<QLabel*>("homeTitle")->text(), QString("demo"));
        QVERIFY(home->findChild<QLabel*>("homePhase")->text().startsWith("Regular season, game 1 of 1189   Next game: "));
        QVERIFY(!home->findChild<QPushButton*>("homePlayoffs")->isEnabled());
        home->findChild<QPushButton*>("homePlay")->click();
        QCOMPARE(app->doc.playType, EPlayType::League);
        QVERIFY(app->doc.gameInProgress);
        QVERIFY(!home->isVisible());
        app->frame->commandAction(kCmdExitGame)->trigger();
        QVERIFY(home->isVisible());
        QVERIFY(home->findChild<QLabel*>("homePhase")->text().startsWith("Regular season, game 1 of 1189"));
        QVERIFY(home->findChild<QLabel*>("homeDays")->text().contains(" at "));
    }

    void aLeagueStretchRunsAtFinalScoresOnlyUntilStopped() {
        const std::string emptyStatistics = readAll(app->home.file("demo.sta"));
        app->doc.playType = EPlayType::League;
        app->doc.playSpeed = 100;
        app->frame->commandAction(kCmdSimulate)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(gamesPlayed(*app) >= 12, 60000);
        app->frame->commandAction(kCmdSimulate)->trigger();
        QCOMPARE(app->doc.autoPlay, false);
        const int stoppedAt = gamesPlayed(*app);
        QTest::qWait(100);
        QCOMPARE(gamesPlayed(*app), stoppedAt);
        QVERIFY(readAll(app->home.file("demo.sta")) != emptyStatistics);

        QStringList standings;
        auto seen = answerNextModal([&](QWidget* dialog) {
            QListWidget* list = dialog->findChild<QListWidget*>("ctl107");
            for (int row = 0; row < list->count(); ++row) standings << list->item(row)->text();
        });
        app->frame->commandAction(kCmdStandings)->trigger();
        QVERIFY(*seen);
        const CStandingsModel model = CStandingsModel::open(app->doc.dataFolder, "demo");
        QStringList expected;
        for (const std::string& line : model.standingLines()) expected << QString::fromStdString(line);
        QCOMPARE(standings, expected);
        int decided = 0;  // wins and losses of the group's teams
        for (const QString& line : standings) decided += line.mid(16, 4).toInt() + line.mid(20, 4).toInt();
        QVERIFY(decided > 0);
    }

    // While the window plays a league game, the command line's season is
    // refused, or waits with --wait and then plays on from the window's result.
    void aLeagueGameInTheWindowKeepsTheCommandLineOut() {
        app->doc.playType = EPlayType::League;
        app->doc.showStatsAfterGame = 0;
        app->doc.autoPlayLeague = 0;  // one game, then the screen waits
        CKovView* view = app->frame->view();
        for (int step = 0; step < 10; ++step) view->playStep();
        QCOMPARE(app->doc.gameInProgress, 1);
        const std::string season = "--home " + shellQuote(app->home.path()) + " --seed 3 season --games 20";
        const CCliRun refused = runCli(season);
        QCOMPARE(refused.exitCode, 2);
        QCOMPARE(refused.err, std::string("brellion-cli: The league \"demo\" is in use by another program\n"));
        QCOMPARE(gamesPlayed(*app), 0);

        std::future<CCliRun> waiting = std::async(std::launch::async, [&] { return runCli("--wait " + season); });
        while (!someoneWaitsFor(CLeagueFiles(app->doc.dataFolder, "demo").lock()))
            QVERIFY(waiting.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready);
        QVERIFY(app->playToTheEnd() < 2000);
        const CGridPosition cell = view->controller().lastResult().scheduleCell;
        const CScheduleSlot windowsGame = readScheduleGrid(app->doc.dataFolder, "demo").at(cell.month, cell.day, cell.slot);
        const CCliRun waited = waiting.get();
        QCOMPARE(waited.exitCode, 0);
        QCOMPARE(gamesPlayed(*app), 21);
        const CScheduleSlot after = readScheduleGrid(app->doc.dataFolder, "demo").at(cell.month, cell.day, cell.slot);
        QCOMPARE(after.result, windowsGame.result);
        QCOMPARE(filesDisagreement(app->doc.dataFolder, "demo"), std::string());
    }

    // While another program writes the league, a league game does not start:
    // the window says why, and plays once the league is free.
    void aLeagueGameWaitsForAnotherProgramToFinish() {
        app->doc.playType = EPlayType::League;
        app->doc.showStatsAfterGame = 0;
        app->doc.autoPlayLeague = 0;  // one game, then the screen waits
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t otherProgram = ::fork();
        if (otherProgram == 0) {
            const CLeagueWriteLock lock(app->doc.dataFolder, "demo");
            if (::write(ready[1], "r", 1) != 1) ::_exit(1);
            ::pause();
            ::_exit(0);
        }
        char byte = 0;
        QCOMPARE(::read(ready[0], &byte, 1), ssize_t{1});
        QString message;
        auto refusal = answerNextModal([&](QWidget* box) { message = messageText(box); });
        app->frame->view()->playStep();
        ::kill(otherProgram, SIGKILL);
        ::waitpid(otherProgram, nullptr, 0);
        QVERIFY(*refusal);
        QCOMPARE(message, QString("The league \"demo\" is in use by another program"));
        QCOMPARE(app->doc.gameInProgress, 0);
        app->frame->view()->playStep();
        QCOMPARE(app->doc.gameInProgress, 1);
    }

private:
    std::unique_ptr<CAppSession> app;
};

static const CAppTestRegistration registration([] { return std::make_unique<CLeaguePlayTest>(); });

}  // namespace brellion::test

#include "test_league.moc"
