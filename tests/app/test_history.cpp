/*
 * Checks the season history window, the message shown in its place while no season is finished,
 * and the option that archives exhibitions. The window is compared with a CHistoryModel over the
 * same archive: each choice made in the dialog is repeated on the model, and then both must give
 * the same lines. Every test works in its own session, so the archive holds only what that test
 * has put there.
 */
#include "AppTestSupport.h"
#include "app/AppSettings.h"
#include "app/Commands.h"
#include "app/HistoryDlg.h"
#include "app/KovView.h"
#include "app/MainFrame.h"
#include "data/Archive.h"
#include "document/new_season_command.h"
#include "reports/SeasonHistory.h"
#include "season/SeasonRunner.h"
#include "support/ScriptedPrompt.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace brellion::test {

namespace {

// Controls are found by object name, so 101 looks for "ctl101". The result is null when no list
// has that name, and lines() needs a real list.
QListWidget* list(QWidget* dialog, int id) { return dialog->findChild<QListWidget*>("ctl" + QString::number(id)); }

QStringList lines(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
}

// Turns the model's lines into the same type that lines() returns, so that QCOMPARE can set the
// two side by side.
QStringList texts(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list << QString::fromStdString(line);
    return list;
}

}  // namespace

// League > New Season and Stats > History over the demo league's played
// season, and Play > Archive Exhibitions.
class CHistoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { app = std::make_unique<CAppSession>(); }
    void cleanup() { app.reset(); }

    void theHistoryShowsTheSeasonsAndACareer() {
        CSeasonPlan plan;
        plan.playoffs = true;
        // The order matters: the season is played through its playoffs first, then New Season
        // moves it into the archive, and only after that do the model and the dialog have
        // something to show.
        QVERIFY(CSeasonRunner(app->doc.dataFolder, app->doc.leagueName, 6).run(plan));
        CScriptedPrompt prompt({true, false});
        QVERIFY(newSeasonCommand(app->doc, prompt, [] { return std::string(); }));
        CHistoryModel model(app->doc.files().archive());
        bool opened = false;
        const CModalAnswer answer = answerNextModal([&](QWidget* dialog) {
            // Set before the checks, so that the test can tell a dialog that never came up from
            // one that did.
            opened = true;
            QCOMPARE(dialog->windowTitle(), QString(CHistoryDlg::kTitle));
            QCOMPARE(lines(list(dialog, 101)), QStringList({"Champions", "Season 1"}));
            QCOMPARE(lines(list(dialog, 102)), texts(championLines(model.seasons())));
            // Row 0 is the champions view and row 1 is season 1. The model numbers its views the
            // same way, so both get a 1.
            list(dialog, 101)->setCurrentRow(1);
            model.selectView(1);
            QCOMPARE(lines(list(dialog, 102)), texts(model.lines()));
            // The name comes from the archived season itself, so the player is sure to have a
            // career to show.
            const std::string player = CArchive(app->doc.files().archive()).finishedSeason(1)->players.front().player;
            dialog->findChild<QLineEdit*>("ctl103")->setText(QString::fromStdString(player));
            dialog->findChild<QPushButton*>("ctl104")->click();
            // This call also moves the model to the career view, which the next comparison needs.
            // A false result means that the player was found.
            QVERIFY(!model.showPlayer(player));
            QCOMPARE(lines(list(dialog, 102)), texts(model.lines()));
            QCOMPARE(list(dialog, 102)->item(0)->text(), QString(CHistoryModel::kCareerHeader));
            static_cast<QDialog*>(dialog)->accept();
        });
        app->frame->commandAction(kCmdHistory)->trigger();
        QVERIFY(opened);
    }

    void withoutAFinishedSeasonTheHistoryIsAMessage() {
        QString shown;
        // The text is copied while the box is still open, since the box may be gone once the
        // command returns.
        const CModalAnswer answer = answerNextModal([&](QWidget* box) { shown = messageText(box); });
        app->frame->commandAction(kCmdHistory)->trigger();
        QCOMPARE(shown, QString("No season of the league demo is finished yet: League > New Season keeps one in the "
                                "history."));
    }

    // Off until chosen; kept in the home folder; an exhibition played then is archived.
    void exhibitionsAreArchivedWhenChosen() {
        QAction* option = app->frame->commandAction(kCmdArchiveExhibitions);
        QVERIFY(option->isCheckable());
        QVERIFY(!option->isChecked());
        // Counts a game only under its visiting team, so an exhibition listed for both of its
        // teams adds 1 and not 2. The archive is opened anew on each call, to count what is stored
        // at that moment.
        const auto exhibitions = [this] {
            const CArchive archive(app->doc.files().archive());
            int count = 0;
            for (const QString& team : app->teams())
                for (const CArchivedGame& game : archive.teamGames(team.toStdString()))
                    count += game.kind == EArchivedKind::Exhibition && game.visitor().team == team.toStdString();
            return count;
        };
        // The first pass plays with the option off and expects 0 games, the second with it on and
        // expects 1. A total of 1 also shows that the earlier game was not added later.
        for (const bool archived : {false, true}) {
            app->chooseFirstTwoTeams();
            const CModalAnswer selectTeams =
                answerNextModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
            // After a finished game the first step clears it, the next starts the new one.
            for (int step = 0; step < 3 && app->frame->view()->controller().screen.gameOver; ++step)
                app->frame->view()->playStep();
            app->playToTheEnd();
            QVERIFY(app->frame->view()->controller().screen.gameOver);
            QCOMPARE(exhibitions(), archived ? 1 : 0);
            // Triggered in the first pass only, because a second trigger would uncheck the option
            // again.
            if (!archived) option->trigger();
            QVERIFY(option->isChecked());
        }
        // Reads the setting through a new object from the home folder, which shows that the choice
        // was stored and not just held by the menu.
        QVERIFY(CAppSettings(app->doc.homeFolder).archiveExhibitions());
    }

private:
    std::unique_ptr<CAppSession> app;
};

static const CAppTestRegistration registration([] { return std::make_unique<CHistoryTest>(); });

}  // namespace brellion::test

#include "test_history.moc"
