#include "AppTestSupport.h"

#include "app/BoxScoreDlg.h"
#include "app/Commands.h"
#include "app/DraftDlg.h"
#include "app/MainFrame.h"
#include "app/PlayerPageDlg.h"
#include "app/ReplayReportDlg.h"
#include "data/Random.h"
#include "fixtures/ReplayLeague.h"
#include "reports/LeadersModel.h"
#include "roster/DraftModel.h"
#include "season/ArchiveViews.h"
#include "season/SeasonRunner.h"
#include "support/ScriptedPrompt.h"

#include <QChartView>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

namespace brellion::test {

namespace {

QListWidget* list(QWidget* window, int id) { return window->findChild<QListWidget*>("ctl" + QString::number(id)); }

// Double-clicks a line of a list and gives the title of the player page it opened ("" for none).
QString pageTitleOpenedBy(QListWidget* lines, int row, const std::function<void(QWidget*)>& inspect = {}) {
    QString title;
    const CModalAnswer answer = answerNextModal([&](QWidget* page) {
        if (page->windowTitle() != CPlayerPageDlg::kTitle) return;
        title = page->findChild<QLabel*>("title")->text();
        if (inspect) inspect(page);
    });
    Q_EMIT lines->itemDoubleClicked(lines->item(row));
    return title;
}

}  // namespace

// A double-click on a player's line in the lists of statistics, leaders and box
// scores opens his page; a game of his log opens its box score.
class CPlayerPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        app = std::make_unique<CAppSession>();
        CSeasonRunner runner(app->doc.dataFolder, app->doc.leagueName, 4);
        QVERIFY(runner.run(CSeasonPlan{.maxGames = 40}));
    }

    void cleanup() { app.reset(); }

    // Simulated Stats: the first line pair's player, on the team shown; his
    // page's log opens the box score of a game he played.
    void aSimulatedStatsLineOpensHisPageAndItsLogHisGames() {
        QString title;
        QString teamShown;
        QString boxTitle;
        auto seen = answerNextModal([&](QWidget* stats) {
            teamShown = list(stats, 107)->currentItem()->text();
            const QString firstLine = list(stats, 1171)->item(0)->text();
            title = pageTitleOpenedBy(list(stats, 1171), 0, [&](QWidget* page) {
                QVERIFY(page->findChild<QChartView*>("figuresChart"));
                QCOMPARE(page->findChild<QTabWidget*>("tabs")->count(), 3);
                QVERIFY(page->findChild<QLabel*>("simulated")->text().contains("Season "));
                QListWidget* games = list(page, 101);
                QVERIFY(games->count() > 0);
                const CModalAnswer box =
                    answerNextModal([&](QWidget* shown) { boxTitle = shown->findChild<QLabel*>("title")->text(); });
                Q_EMIT games->itemDoubleClicked(games->item(0));
            });
            QVERIFY2(title.startsWith(firstLine.left(16).trimmed()), qPrintable(title + " / " + firstLine));
        });
        app->frame->commandAction(kCmdSimulatedStats)->trigger();
        QVERIFY(*seen);
        QVERIFY2(title.endsWith(", " + teamShown), qPrintable(title));
        QVERIFY2(boxTitle.startsWith("Game ") && boxTitle.contains(teamShown), qPrintable(boxTitle));
    }

    // League Leaders: the leader's page, on his team; the teams' lists open none.
    void aLeadersLineOpensTheLeadersPage() {
        CLeadersModel model(CLeadersSettings{app->doc.dataFolder, app->doc.leagueName, {}});
        model.selectCategory(kPointsPerGameCategory);
        const CLeaderRow leader = model.rows().front();
        QString title;
        auto seen = answerNextModal([&](QWidget* leaders) { title = pageTitleOpenedBy(list(leaders, 108), 0); });
        app->frame->commandAction(kCmdLeaders)->trigger();
        QVERIFY(*seen);
        QVERIFY2(title.startsWith(QString::fromStdString(leader.name + ",")), qPrintable(title));
        QVERIFY2(title.endsWith(QString::fromStdString(", " + leader.team)), qPrintable(title));
    }

    // A box score's player lines open their pages; its header and team line none.
    void aBoxScoreLineOpensItsPlayersPage() {
        const CArchive archive(app->doc.files().archive());
        const std::vector<CArchivedGame> games = archive.seasonGames(archive.currentSeason());
        QVERIFY(!games.empty());
        const CBoxScoreModel model = *openBoxScore(app->doc.files().archive(), games.front().id);
        CBoxScoreDlg dialog(nullptr, model, app->doc.files().archive());
        QListWidget* home = list(&dialog, 103);
        const std::string player = model.linePlayers(ESide::Home).front();
        QCOMPARE(pageTitleOpenedBy(home, 0), QString());
        QVERIFY(pageTitleOpenedBy(home, 1).startsWith(QString::fromStdString(player + ",")));
        QVERIFY(pageTitleOpenedBy(home, 1).endsWith(QString::fromStdString(", " + model.game.home().team)));
        QCOMPARE(pageTitleOpenedBy(home, home->count() - 1), QString());
    }

    // League Draft: while no pick of the user's is due, a double-click on a
    // pool player opens his page and drafts nobody.
    void aDraftPoolLineOpensAPageUntilAPickIsDue() {
        CScriptedPrompt prompt;
        CRandom random(9);
        CDraftModel draft(app->doc.dataFolder, app->doc.leagueName, app->doc.leagueName, true, random);
        CDraftDlg dialog(nullptr, draft, prompt);
        QListWidget* pool = list(&dialog, 1264);
        const QString first = pool->item(0)->text();
        const int players = pool->count();
        QVERIFY(!draft.awaitingUserPick());
        QVERIFY2(pageTitleOpenedBy(pool, 0).startsWith(first + ","), qPrintable(first));
        QCOMPARE(pool->count(), players);
        QCOMPARE(draft.currentPick(), 1);
    }

    // Real vs Replay: a regular's line opens his page on his team.
    void aReplayRegularsLineOpensHisPage() {
        makeReplayLeague(app->doc.dataFolder, "real");
        CReplayReportDlg dialog(nullptr, app->doc.dataFolder, "real");
        dialog.run(2);
        QVERIFY(!dialog.report().players.empty());
        const CReplayPlayer& regular = dialog.report().players.front();
        const QString title = pageTitleOpenedBy(list(&dialog, 108), 0);
        QVERIFY2(title.startsWith(QString::fromStdString(regular.name + ",")), qPrintable(title));
        QVERIFY2(title.endsWith(QString::fromStdString(", " + regular.team)), qPrintable(title));
    }

private:
    std::unique_ptr<CAppSession> app;
};

static const CAppTestRegistration registration([] { return std::make_unique<CPlayerPageTest>(); });

}  // namespace brellion::test

#include "test_player_page.moc"
