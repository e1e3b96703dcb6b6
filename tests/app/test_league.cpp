#include "AppTestSupport.h"

#include "app/Commands.h"
#include "app/MainFrame.h"
#include "data/ScheduleFile.h"
#include "data/file_io.h"
#include "season/StandingsModel.h"

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QTest>

// League play in the window: the demo league's games follow one another at
// speed 100 (final scores only) until the user stops them.
namespace brellion::test {

namespace {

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

private:
    std::unique_ptr<CAppSession> app;
};

static const CAppTestRegistration registration([] { return std::make_unique<CLeaguePlayTest>(); });

}  // namespace brellion::test

#include "test_league.moc"
