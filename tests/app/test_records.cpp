/*
 * Checks the records window against a model built from the same archive, and the messages shown
 * when that archive cannot supply records. One test plays a season first, then walks from a record
 * to the box score of its game through two nested modal handlers. The other plays nothing, so its
 * archive is first without games and then overwritten with junk. Both start from the session that
 * init makes.
 */
#include "AppTestSupport.h"
#include "app/BoxScoreDlg.h"
#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/RecordsDlg.h"
#include "data/Archive.h"
#include "data/file_io.h"
#include "season/ArchiveRecords.h"
#include "season/SeasonRunner.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace brellion::test {

namespace {

QListWidget* list(QWidget* dialog, int id) { return dialog->findChild<QListWidget*>("ctl" + QString::number(id)); }

}  // namespace

// The Records dialog of the Stats menu over the demo league's played season:
// each list, and a record's game opened from it.
class CRecordsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { app = std::make_unique<CAppSession>(); }
    void cleanup() { app.reset(); }

    void aRecordOpensItsGamesBoxScore() {
        QVERIFY(CSeasonRunner(app->doc.dataFolder, app->doc.leagueName, 6).run(CSeasonPlan{}));
        const CRecordsModel model(CArchive(app->doc.files().archive()), 0);
        // The game of the first entry in the first list, which the double-click further down must
        // open.
        const std::optional<long long> best = model.gameAt(0, 0);
        QVERIFY(best.has_value());
        bool opened = false;
        const CModalAnswer answer = answerNextModal([&](QWidget* dialog) {
            opened = true;
            QCOMPARE(dialog->windowTitle(), QString(CRecordsDlg::kTitle));
            QVERIFY(dialog->sizeHint().width() <= 1024 && dialog->sizeHint().height() <= 700);
            QListWidget* lists = list(dialog, 101);
            QCOMPARE(lists->count(), static_cast<int>(model.listNames().size()));
            QCOMPARE(lists->item(0)->text(), QString("Season 1 highs: Points"));
            QListWidget* entries = list(dialog, 102);
            QCOMPARE(entries->count(), CRecordsModel::kTop);
            QCOMPARE(entries->item(0)->text(), QString::fromStdString(model.entryLines(0).front()));
            // Moving to list 7 shows that the entries follow the chosen list. The way back to list
            // 0 is needed because the expected game was taken from there.
            lists->setCurrentRow(7);
            QCOMPARE(entries->item(0)->text(), QString::fromStdString(model.entryLines(7).front()));
            lists->setCurrentRow(0);
            QString title;
            const CModalAnswer box = answerNextModal([&](QWidget* shown) {
                QCOMPARE(shown->windowTitle(), QString(CBoxScoreDlg::kTitle));
                title = shown->findChild<QLabel*>("title")->text();
            });
            Q_EMIT entries->itemDoubleClicked(entries->item(0));
            // The comma after the number matters: for game 1 the prefix is "Game 1, ", which the
            // title of game 17 does not start with.
            QVERIFY(title.startsWith("Game " + QString::number(*best) + ", "));
        });
        app->frame->commandAction(kCmdRecords)->trigger();
        QVERIFY(opened);
    }

    void aMissingOrDamagedArchiveIsAMessage() {
        const std::string path = app->doc.files().archive();
        const struct {
            std::function<void()> make;
            QString message;
        } cases[] = {
            {[] {}, QString::fromStdString("The game archive " + path + " holds no league game yet.")},
            {[&] { replaceFile(path, std::string(5000, 'x')); },
             QString::fromStdString("The game archive " + path + " is damaged (file is not a database)")},
        };
        // The order counts: the first case relies on the untouched archive of a new session, and
        // the second overwrites it with 5000 letters.
        for (const auto& [make, message] : cases) {
            make();
            QString shown;
            const CModalAnswer answer = answerNextModal([&](QWidget* box) { shown = messageText(box); });
            app->frame->commandAction(kCmdRecords)->trigger();
            QCOMPARE(shown, message);
        }
    }

private:
    std::unique_ptr<CAppSession> app;
};

static const CAppTestRegistration registration([] { return std::make_unique<CRecordsTest>(); });

}  // namespace brellion::test

#include "test_records.moc"
