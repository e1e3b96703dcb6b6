/*
 * Checks that a double click on a played game in the team schedule, the playoff results and the
 * league home brings up that game's box score. Before each test a season with playoffs is run into
 * a new temporary folder, so the views have archived games to read. A test first arms a watcher
 * for the next modal window and then emits the list's itemDoubleClicked signal itself. The
 * watcher's callback looks at the box score while it is open and copies out what the test compares
 * afterwards.
 */
#include "AppTestSupport.h"
#include "app/BoxScoreDlg.h"
#include "app/LeagueHomeView.h"
#include "app/PlayoffResultsDlg.h"
#include "app/TeamScheduleDlg.h"
#include "fixtures/FixtureLeague.h"
#include "reports/LeagueHomeModel.h"
#include "season/ArchiveViews.h"
#include "season/PlayoffResultsModel.h"
#include "season/SeasonRunner.h"
#include "season/TeamScheduleModel.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <QChartView>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace brellion::test {

namespace {

// A list that is not found gives no texts, because the loop tests the pointer before each row.
QStringList lines(QWidget* dialog, int id) {
    QStringList texts;
    const auto* list = dialog->findChild<QListWidget*>("ctl" + QString::number(id));
    for (int row = 0; list && row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
}

}  // namespace

// A played game, double-clicked in the season's views, opens its box score
// from the archive: title, line score, both teams, the flow chart and the plays.
class CBoxScoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before every test function and cleanup() after it, so no test sees files
    // another one changed.
    void init() {
        home = std::make_unique<CTempDir>();
        makeFixtureLeague(home->path());
        CSeasonRunner runner(home->path(), "fix", 8);
        QVERIFY(runner.run(CSeasonPlan{.playoffs = true}));
    }

    void cleanup() { home.reset(); }

    void aTeamSchedulesPlayedGameOpensItsBoxScore() {
        CScriptedPrompt prompt;
        CTeamScheduleModel model = CTeamScheduleModel::open(home->path(), "fix", prompt);
        CTeamScheduleDlg dialog(nullptr, model);
        const std::optional<CGridPosition> cell = model.playedGameAt(0);
        QVERIFY(cell.has_value());
        // Read from the archive apart from the dialog, to have something to compare the window's
        // texts with.
        const CBoxScoreModel expected = *openArchivedGame(model.archivePath, *cell);
        // A failed check inside the callback leaves only the callback, and with no window the
        // callback never runs. This flag is what makes the test fail in the second case.
        bool opened = false;
        const CModalAnswer answer = answerNextModal([&](QWidget* box) {
            opened = true;
            QCOMPARE(box->windowTitle(), QString(CBoxScoreDlg::kTitle));
            QCOMPARE(box->findChild<QLabel*>("title")->text(), QString::fromStdString(expected.title));
            QCOMPARE(lines(box, 101).size(), 3);
            QVERIFY(lines(box, 102).last().startsWith(QString::fromStdString(expected.game.visitor().team)));
            QVERIFY(lines(box, 103).last().startsWith(QString::fromStdString(expected.game.home().team)));
            QVERIFY(lines(box, 104).size() > 100);
            QVERIFY(box->findChild<QChartView*>("flowChart"));
            QCOMPARE(box->findChild<QLabel*>("note")->text(), QString(CBoxScoreModel::kReplayed));
        });
        auto* games = dialog.findChild<QListWidget*>("ctl108");
        // The check on the next line relies on this emit returning only after the box score has
        // been closed.
        Q_EMIT games->itemDoubleClicked(games->item(0));
        QVERIFY(opened);
    }

    void aPlayoffResultsLineOpensItsGame() {
        CScriptedPrompt prompt;
        const CPlayoffResultsModel model = CPlayoffResultsModel::open(home->path(), "fix", prompt);
        QVERIFY(!model.playedGameAt(0).has_value() || model.playedGameAt(0)->month == kPostMonth);
        int row = 0;
        while (row < static_cast<int>(model.lines().size()) && !model.playedGameAt(row)) ++row;
        // Stops here when no line has a game, before `row` is used as an index into the dialog's
        // list.
        QVERIFY(row < static_cast<int>(model.lines().size()));
        CPlayoffResultsDlg dialog(nullptr, model);
        QString title;
        const CModalAnswer answer =
            answerNextModal([&](QWidget* box) { title = box->findChild<QLabel*>("title")->text(); });
        auto* results = dialog.findChild<QListWidget*>("ctl107");
        Q_EMIT results->itemDoubleClicked(results->item(row));
        QVERIFY(title.contains("Playoffs, round 1 game 1"));
    }

    // Each of the last day's results on the league home opens that game: its
    // title tells the line's date and final score.
    void theLeagueHomesResultsOpenTheirGames() {
        const CLeagueHome state = readLeagueHome(home->path(), "fix");
        QVERIFY(!state.lastDay.empty());
        CLeagueHomeView view(nullptr, {});
        view.showHome(state);
        auto* results = view.findChild<QListWidget*>("homeResults");
        QCOMPARE(results->count(), static_cast<int>(state.lastDay.size()));
        // Each round makes its own title and its own watcher, since a watcher serves one window
        // and a title left from another row could hide a wrong game.
        for (int row = results->count() - 1; row >= 0; --row) {
            QString title;
            const CModalAnswer answer = answerNextModal([&](QWidget* box) {
                QCOMPARE(box->windowTitle(), QString(CBoxScoreDlg::kTitle));
                title = box->findChild<QLabel*>("title")->text();
            });
            Q_EMIT results->itemDoubleClicked(results->item(row));
            QVERIFY(title.startsWith("Game "));
            // The line's double blanks become a colon and a blank, so a line "X  Y" must appear as
            // "X: Y" at the end of the title.
            QVERIFY2(title.endsWith(results->item(row)->text().replace("  ", ": ")), qPrintable(title));
        }
    }

private:
    std::unique_ptr<CTempDir> home;
};

// Built during static initialization, which adds the factory to appTests(); the test object itself
// is made only when that factory is called.
static const CAppTestRegistration registration([] { return std::make_unique<CBoxScoreTest>(); });

}  // namespace brellion::test

#include "test_box_score.moc"
