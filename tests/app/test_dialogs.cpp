/*
 * Drives the program's dialogs as a user would and compares their captions, lists and charts with
 * the models and the document. Each test has its own CAppSession, made in init() and dropped in
 * cleanup(). Most tests go through openDialog(), which arms a watcher, triggers the command and
 * returns when the window is closed. Where one window leads to another, the next watcher is armed
 * inside the callback of the first, before the click or accept that opens the second. Values
 * wanted after closing are copied out through references.
 */
#include "AppTestSupport.h"

#include "app/Commands.h"
#include "app/DocumentCommands.h"
#include "app/KovView.h"
#include "app/MainFrame.h"
#include "app/PlaySpeedDlg.h"
#include "app/PlayoffOddsDlg.h"
#include "app/ReplayReportDlg.h"
#include "data/file_io.h"
#include "engine/GameController.h"
#include "engine/SelectTeamsModel.h"
#include "fixtures/ReplayLeague.h"
#include "season/StandingsModel.h"
#include "season/TeamScheduleModel.h"

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxPlotSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QValueAxis>

#include <optional>

// Each dialog of the game and the league opens from its command with its caption
// and controls, and what it returns reaches the document.
namespace brellion::test {

namespace {

// Controls are found by object name: the number 107 looks for "ctl107". The result is null when
// there is no such child or it has another type.
template <class T>
T* control(QWidget* dialog, int id) {
    return dialog->findChild<T*>(QString("ctl%1").arg(id));
}

QStringList qtLines(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) texts << QString::fromStdString(line);
    return texts;
}

// The chart's series as name and points.
QList<QPair<QString, QList<QPointF>>> chartLines(QWidget* dialog, const char* name) {
    // A chart that is not found gives an empty list, so a caller's check of the number of series
    // fails.
    QList<QPair<QString, QList<QPointF>>> lines;
    auto* view = dialog->findChild<QChartView*>(name);
    if (!view) return lines;
    for (QAbstractSeries* series : view->chart()->series()) {
        // The cast is unchecked, so this helper is only for charts made of line series, not for
        // the bar or box plot charts.
        auto* line = static_cast<QLineSeries*>(series);
        lines.append({line->name(), line->points()});
    }
    return lines;
}

// Brings a model's line into the form chartLines() returns, so the two can be compared directly.
QList<QPointF> pointsOf(const CChartLine& line) {
    QList<QPointF> points;
    for (const CChartPoint& point : line.points) points << QPointF(point.x, point.y);
    return points;
}

// The titles come in the order the chart returns its axes. The chart must exist, as the view is
// used without a test.
QStringList axisTitles(QWidget* dialog, const char* name) {
    QStringList titles;
    auto* view = dialog->findChild<QChartView*>(name);
    for (QAbstractAxis* axis : view->chart()->axes()) titles << axis->titleText();
    return titles;
}

// A missing list and an empty one both give no lines, so a caller that takes the first or last
// line depends on the list being filled.
QStringList listLines(QWidget* dialog, int id) {
    QStringList lines;
    QListWidget* list = control<QListWidget>(dialog, id);
    for (int row = 0; list && row < list->count(); ++row) lines << list->item(row)->text();
    return lines;
}

// Opens the dialog of a command, hands it to `inspect` and closes it.
void openDialog(CMainFrame& frame, int command, const std::function<void(QWidget*)>& inspect) {
    // trigger() comes back only when the modal window is closed, so whatever `inspect` stored is
    // ready for the caller's next statement. A failed check here or in `inspect` ends only that
    // function; QtTest still counts the test as failed.
    auto seen = answerNextModal(inspect);
    frame.commandAction(command)->trigger();
    QVERIFY2(*seen, "no dialog opened");
}

}  // namespace

class CDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { app = std::make_unique<CAppSession>(); }
    // The session's members go in reverse order of declaration: the window first, then the
    // document, then the home folder.
    void cleanup() { app.reset(); }

    void playTypeThenSelectTeamChooseASingleTeamSeason() {
        QString teamCaption, thirdTeam;
        // Kept outside the callback because Select Team may open only after the callback has
        // returned. A handle local to the callback would be gone by then, and its watcher with it.
        std::optional<CModalAnswer> selectTeam;
        openDialog(*app->frame, kCmdPlayType, [&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Choose play type"));
            QCOMPARE(childTexts<QRadioButton>(dialog),
                     QStringList({"Exhibition Game", "League Game", "Single Team League Game"}));
            QVERIFY(control<QRadioButton>(dialog, 1163)->isChecked());
            // This choice, the single team league game, is the one that makes accepting the dialog
            // lead on to Select Team.
            control<QRadioButton>(dialog, 1165)->setChecked(true);
            selectTeam = answerNextModal([&](QWidget* select) {
                teamCaption = select->windowTitle();
                // Rows count from 0, so row 2 is the third team.
                control<QListWidget>(select, 107)->setCurrentRow(2);
                thirdTeam = control<QListWidget>(select, 107)->item(2)->text();
                static_cast<QDialog*>(select)->accept();
            });
            static_cast<QDialog*>(dialog)->accept();
        });
        // The first star unwraps the optional; the second asks the watcher whether it saw its
        // window.
        QVERIFY(selectTeam && **selectTeam);
        QCOMPARE(teamCaption, QString("Select Team"));
        QCOMPARE(app->doc.playType, EPlayType::SingleTeam);
        QCOMPARE(QString::fromStdString(app->doc.singleTeam), thirdTeam);
    }

    void selectTeamsSwapsHomeAndVisitor() {
        bool shown = false;
        QString first, second;
        auto answer = answerNextModal([&](QWidget* dialog) {
            shown = dialog->windowTitle() == "Select Teams";
            QCOMPARE(childTexts<QCheckBox>(dialog),
                     QStringList({"Computer", "Computer", "Home Court Advantage", "Swap Home and Visitor"}));
            // List 1172 is the visitor's and list 108 the home team's. With A and B as the
            // league's first teams, A is chosen as visitor and B as home, and the swap must make B
            // the visitor and A the home team.
            first = control<QListWidget>(dialog, 1172)->item(0)->text();
            second = control<QListWidget>(dialog, 108)->item(1)->text();
            control<QListWidget>(dialog, 1172)->setCurrentRow(0);
            control<QListWidget>(dialog, 108)->setCurrentRow(1);
            control<QCheckBox>(dialog, 1098)->setChecked(true);
            control<QCheckBox>(dialog, 1173)->setChecked(true);
            control<QCheckBox>(dialog, 1243)->setChecked(true);
            static_cast<QDialog*>(dialog)->accept();
        });
        // Without a game in progress a Play step first asks for the teams, and returns once the
        // dialog has been accepted.
        app->frame->view()->playStep();
        QVERIFY(shown);
        QCOMPARE(QString::fromStdString(app->doc.visitorName), second);
        QCOMPARE(QString::fromStdString(app->doc.homeName), first);
        QCOMPARE(app->doc.gameInProgress, true);
    }

    // Nothing chosen yet: the two lists open on different teams, and the same
    // team on both sides is refused with a message, the dialog staying open.
    void selectTeamsOffersTwoTeamsAndRefusesATeamAgainstItself() {
        // -1 is no valid choice here, so a callback that never ran cannot pass for one that found
        // row 0.
        int visitorRow = -1, homeRow = -1;
        QString refusal;
        bool stillOpen = false;
        auto answer = answerNextModal([&](QWidget* dialog) {
            visitorRow = control<QListWidget>(dialog, 1172)->currentRow();
            homeRow = control<QListWidget>(dialog, 108)->currentRow();
            // The same row means the same team on both sides, because the two lists show the teams
            // in the same order.
            control<QListWidget>(dialog, 108)->setCurrentRow(visitorRow);
            // Armed while the first dialog is still open: the message box comes on top of it and
            // becomes the window this watcher takes.
            auto message = answerNextModal([&](QWidget* box) { refusal = messageText(box); });
            control<QPushButton>(dialog, 1)->click();
            QVERIFY(*message);
            // Read before reject(), which hides the dialog whatever OK did.
            stillOpen = dialog->isVisible();
            static_cast<QDialog*>(dialog)->reject();
        });
        app->frame->view()->playStep();
        QVERIFY(*answer);
        QCOMPARE(visitorRow, 0);
        QCOMPARE(homeRow, 1);
        QCOMPARE(refusal, QString(CSelectTeamsModel::kSameTeamMessage));
        QVERIFY(stillOpen);
        QCOMPARE(app->doc.gameInProgress, false);
    }

    void gameStatisticsAndSubstituteOpenDuringAGame() {
        // Fixes who plays, so that the names below are known: the league's first team is the
        // visitor and its second the home team.
        app->chooseFirstTwoTeams();
        const QString visitor = app->teams()[0];
        const QString home = app->teams()[1];
        auto selectTeams = answerNextModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
        for (int step = 0; step < 20; ++step) app->frame->view()->playStep();
        QVERIFY(*selectTeams);
        openDialog(*app->frame, kCmdGameStats, [&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Game Statistics"));
            // The two buttons carry the team names and switch the list between them. The dialog
            // opens on the home team, and the click further down turns to the visitor.
            QCOMPARE(control<QPushButton>(dialog, 1213)->text(), visitor);
            QCOMPARE(control<QPushButton>(dialog, 1214)->text(), home);
            // The team line closes the list, always with 240 minutes.
            QVERIFY(listLines(dialog, 107).last().startsWith(home.leftJustified(16) + " 240"));
            control<QPushButton>(dialog, 1213)->click();
            // The name fills 16 columns, so a name of 7 letters is followed by 9 blanks of padding
            // and then by " 240".
            QVERIFY(listLines(dialog, 107).last().startsWith(visitor.leftJustified(16) + " 240"));
            const auto flow = chartLines(dialog, "gameFlowChart");
            QCOMPARE(flow.size(), 1);
            QCOMPARE(flow[0].first, home + " lead");
            // The live screen of the running game. No step is played while the dialog is open, so
            // the chart and this screen must agree.
            const CGameScreen& screen = app->frame->view()->controller().screen;
            QCOMPARE(flow[0].second.size(), static_cast<int>(screen.scoreFlow.size()));
            // Index 1 is the visitor's score and index 2 the home team's, so the line shows the
            // home lead: 60 to 55 for the home team is 5, and a home team behind gives a negative
            // value.
            QCOMPARE(flow[0].second.last().y(), double(screen.score[2] - screen.score[1]));
            QCOMPARE(axisTitles(dialog, "gameFlowChart"), QStringList({"Minutes played", "Home lead (points)"}));
        });
        openDialog(*app->frame, kCmdSubstitute, [](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Substitute Players"));
            QCOMPARE(childTexts<QCheckBox>(dialog),
                     QStringList({"Computer Subsitutes Vistor", "Computer Substitutes Home"}));
            QCOMPARE(listLines(dialog, 108).size(), 5);
            QVERIFY(listLines(dialog, 108).front().startsWith("PG "));
            // The Substitute dialog must be closed by its own button, so this is checked before
            // the watcher would close it.
            control<QPushButton>(dialog, 1)->click();
            QVERIFY(!dialog->isVisible());
        });
    }

    void playSpeedDialogKeepsTheSpeedOnlyOnOk() {
        // The three dialogs here are built directly and never shown; accept() and reject() stand
        // for the buttons. A rejected dialog must report the speed it was given, 40, although its
        // check box was ticked.
        CPlaySpeedDlg cancelled(app->frame.get(), 40);
        control<QCheckBox>(&cancelled, 1291)->setChecked(true);
        cancelled.reject();
        QCOMPARE(cancelled.speed(), 40);

        // The ticked box means final scores only: it disables the speed control and is returned as
        // speed 100.
        CPlaySpeedDlg finalScores(app->frame.get(), 40);
        control<QCheckBox>(&finalScores, 1291)->setChecked(true);
        QVERIFY(!finalScores.findChild<QWidget*>("ctl1290")->isEnabled());
        finalScores.accept();
        QCOMPARE(finalScores.speed(), 100);

        // The way back: 100 opens with the box ticked, and unticking it gives 99, because 100
        // itself is kept for final scores.
        CPlaySpeedDlg fromFinalScores(app->frame.get(), 100);
        QVERIFY(control<QCheckBox>(&fromFinalScores, 1291)->isChecked());
        control<QCheckBox>(&fromFinalScores, 1291)->setChecked(false);
        fromFinalScores.accept();
        QCOMPARE(fromFinalScores.speed(), 99);
    }

    void autoSpeedStoresTheDialogsSpeed() {
        // The test above covers the dialog alone; this one follows the speed from the command
        // through the dialog into the document.
        openDialog(*app->frame, kCmdAutoSpeed, [](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Set Play by Play Speed"));
            control<QCheckBox>(dialog, 1291)->setChecked(true);
            static_cast<QDialog*>(dialog)->accept();
        });
        QCOMPARE(app->doc.playSpeed, 100);
    }

    // A season not begun: every team of the group at 0 and 0, and each its flat race line.
    void standingsListTheFirstConference() {
        // Opened from the same files as the dialog's own data, so the expected lines need not be
        // written out here.
        const CStandingsModel model = CStandingsModel::open(app->doc.dataFolder, app->doc.leagueName);
        openDialog(*app->frame, kCmdStandings, [&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("League Standings"));
            QCOMPARE(control<QLabel>(dialog, 1187)->text(),
                     QString("team                w   l  pct   gb    conf    div     home    away "));
            QCOMPARE(listLines(dialog, 1185).front(), QString("Eastern Conference"));
            const QStringList lines = listLines(dialog, 107);
            QCOMPARE(lines, qtLines(model.standingLines()));
            QVERIFY(lines.size() > 1);
            // The 19 characters after the 16 of the name are wins (4), losses (4), percentage (6)
            // and games behind (5).
            for (const QString& line : lines) QCOMPARE(line.mid(16, 19), QString("   0   0 0.000  0.0"));
            QCOMPARE(listLines(dialog, 108), qtLines(model.opponentLines()));
            const auto race = chartLines(dialog, "raceChart");
            QCOMPARE(race.size(), lines.size());
            for (int i = 0; i < race.size(); ++i) {
                // The race has one series for each team line, in the same order, so the line at
                // index i begins with the name of series i.
                QVERIFY(lines[i].startsWith(race[i].first));
                // A team without games has a single point at day 0, level with .500.
                QCOMPARE(race[i].second, QList<QPointF>({QPointF(0, 0)}));
            }
            QCOMPARE(axisTitles(dialog, "raceChart"),
                     QStringList({"Day of the season (days with games)", "Games above .500"}));
            // Changing the group must refill both the table and the chart, so their counts are
            // compared again.
            control<QListWidget>(dialog, 1185)->setCurrentRow(1);
            QCOMPARE(chartLines(dialog, "raceChart").size(), listLines(dialog, 107).size());
            QVERIFY(dialog->findChild<QPushButton*>("export"));
        });
    }

    // Each team of the group is named in the race's legend, beside a sample of
    // its line's pen, and every name is in sight on a 1024 x 700 screen.
    void theStandingsRaceNamesEveryTeamInItsOwnColour() {
        openDialog(*app->frame, kCmdStandings, [&](QWidget* dialog) {
            // A screen of 1024 x 700 less 16 for the borders and 40 for the title bar.
            dialog->resize(1008, 660);
            const QStringList groups = listLines(dialog, 1185);
            for (int group = 0; group < groups.size(); ++group) {
                control<QListWidget>(dialog, 1185)->setCurrentRow(group);
                // Lets pending layout work run after the change of group; otherwise the positions
                // read below could be those of the previous group.
                QApplication::processEvents();
                QChart* chart = dialog->findChild<QChartView*>("raceChart")->chart();
                // The chart's built-in legend is off, as the names stand in a separate widget
                // beside it, the one examined below.
                QVERIFY(!chart->legend()->isVisible());
                // A set keeps equal colours once, so its size matches the number of series only if
                // no two teams share a colour.
                QSet<QRgb> colours;
                QStringList series, named;
                for (QAbstractSeries* line : chart->series()) {
                    colours << static_cast<QLineSeries*>(line)->pen().color().rgb();
                    series << line->name();
                }
                auto* legend = dialog->findChild<QWidget*>("chartLegend");
                const QList<QWidget*> entries = legend->findChildren<QWidget*>("legendEntry");
                QCOMPARE(entries.size(), series.size());
                for (int i = 0; i < entries.size(); ++i) {
                    named << entries[i]->findChild<QLabel*>("legendName")->text();
                    const QImage sample = entries[i]->findChild<QLabel*>("legendSample")->pixmap().toImage();
                    // The middle of the sample lies on the drawn line, away from the background at
                    // its edges.
                    const QRgb drawn = sample.pixel(sample.width() / 2, sample.height() / 2);
                    // Going through QColor drops the pixel's alpha, so only the red, green and
                    // blue parts are compared.
                    QCOMPARE(QColor(drawn).rgb(), static_cast<QLineSeries*>(chart->series()[i])->pen().color().rgb());
                    QVERIFY2(legend->rect().contains(entries[i]->geometry()), qPrintable(named.last()));
                }
                QCOMPARE(series.size(), listLines(dialog, 107).size());
                // Names must match in order too, since the loop above pairs entry i with series i.
                QCOMPARE(named, series);
                QVERIFY2(colours.size() == series.size(), qPrintable(groups[group]));
                // The legend's position is relative to its parent, so it is converted to the
                // dialog's coordinates before the comparison.
                QVERIFY(dialog->rect().contains(QRect(legend->mapTo(dialog, QPoint()), legend->size())));
            }
        });
    }

    // An export names the file it wrote.
    void anExportSaysWhereItWrote() {
        const QString path = QString::fromStdString(app->home.file("table.csv"));
        QString told;
        // Both handles live outside the callbacks that fill them. The message box opens only after
        // the file window is accepted, when the callback that armed its watcher may already have
        // ended.
        std::optional<CModalAnswer> chooser, message;
        openDialog(*app->frame, kCmdStandings, [&](QWidget* dialog) {
            chooser.emplace(answerNextModal([&](QWidget* window) {
                message.emplace(answerNextModal([&](QWidget* box) { told = messageText(box); }));
                auto* files = qobject_cast<QFileDialog*>(window);
                files->selectFile(path);
                // accept() is protected in QFileDialog but public in QDialog, hence the cast to
                // the base class.
                static_cast<QDialog*>(files)->accept();
            }));
            dialog->findChild<QPushButton*>("export")->click();
        });
        QVERIFY(message && **message);
        QCOMPARE(told, "Exported to " + path);
        QVERIFY(fileExists(path.toStdString()));
    }

    // A chart without games labels its axes with whole numbers, each once.
    void anEmptyChartsAxesCountInWholeNumbers() {
        openDialog(*app->frame, kCmdTeamResults, [&](QWidget* dialog) {
            QChart* chart = dialog->findChild<QChartView*>("pointsChart")->chart();
            for (QAbstractAxis* axis : chart->axes()) {
                auto* values = static_cast<QValueAxis*>(axis);
                // With a range from 0 to 1 and two ticks the labels are 0 and 1. Five ticks would
                // fall on quarters, and rounded to whole numbers they would repeat.
                QCOMPARE(values->min(), 0.0);
                QCOMPARE(values->max(), 1.0);
                QCOMPARE(values->tickCount(), 2);
            }
        });
    }

    void standingsOfALeagueWithoutLeagueFile() {
        // The document is pointed at a league whose file does not exist. The command then answers
        // with a message box, which openDialog() catches like any other modal window.
        app->frame->findChild<CDocumentCommands*>()->openLeaguePath(
            QString::fromStdString(app->home.file("Nowhere.lge")));
        openDialog(*app->frame, kCmdStandings,
                   [](QWidget* box) { QCOMPARE(messageText(box), QString("Current league not created")); });
    }

    void playoffOddsPlaysTheRunsAndShowsTableAndChart() {
        openDialog(*app->frame, kCmdPlayoffOdds, [](QWidget* widget) {
            QCOMPARE(widget->windowTitle(), QString("Playoff Odds"));
            auto* dialog = qobject_cast<CPlayoffOddsDlg*>(widget);
            QVERIFY(dialog);
            QCOMPARE(widget->findChild<QSpinBox*>("runs")->value(), 1000);
            // Started by a direct call with 3 runs instead of the 1000 offered, which keeps the
            // test short.
            dialog->run(3);
            QCOMPARE(dialog->odds().runs, 3);
            const QStringList lines = listLines(dialog, 107);
            QCOMPARE(lines.front(), QString("Atlantic Division"));
            QVERIFY(lines.size() > 30);
            auto* series = qobject_cast<QBarSeries*>(widget->findChild<QChartView*>()->chart()->series().front());
            QVERIFY(series);
            QCOMPARE(series->barSets().size(), 2);
            // The list has a heading for each group, while the chart has bars for teams only: 36
            // lines in 6 groups would mean 30 bars.
            QCOMPARE(series->barSets().front()->count(), lines.size() - static_cast<int>(dialog->odds().groups.size()));
        });
    }

    void realVsReplayNeedsRealResultsThenPlaysListsAndCharts() {
        // The demo league was not imported with real results, so here the command ends in a
        // message and no report opens.
        openDialog(*app->frame, kCmdReplayReport, [](QWidget* box) {
            QCOMPARE(messageText(box), QString("League \"demo\" has no real results to compare with: import its "
                                               "season with its schedule"));
        });
        // The second league is written to the same folder and then opened in the document, because
        // the command works on the current league.
        makeReplayLeague(app->doc.dataFolder, "real");
        app->frame->findChild<CDocumentCommands*>()->openLeaguePath(QString::fromStdString(app->home.file("real.lge")));
        openDialog(*app->frame, kCmdReplayReport, [](QWidget* widget) {
            QCOMPARE(widget->windowTitle(), QString("Real vs Replay"));
            auto* dialog = qobject_cast<CReplayReportDlg*>(widget);
            QVERIFY(dialog);
            QCOMPARE(widget->findChild<QSpinBox*>("runs")->value(), 200);
            dialog->run(2);
            const CReplayReport& report = dialog->report();
            QCOMPARE(report.runs, 2);
            QStringList teams;
            // The expected lines are formatted from the dialog's own report, so this checks that
            // the list shows that report in its order, not the figures themselves.
            for (const CReplayTeam& team : report.teams) teams << QString::fromStdString(replayTeamLine(team));
            QCOMPARE(listLines(dialog, 107), teams);
            QCOMPARE(listLines(dialog, 108).size(), 23);
            QCOMPARE(listLines(dialog, 108).front(), QString::fromStdString(replayPlayerLine(report.players.front())));
            const QList<QAbstractSeries*> series = widget->findChild<QChartView*>("replayChart")->chart()->series();
            // The box plot holds the range of wins over the runs, and the scatter series the real
            // wins on top of it.
            QCOMPARE(series.size(), 2);
            auto* ranges = qobject_cast<QBoxPlotSeries*>(series[0]);
            auto* real = qobject_cast<QScatterSeries*>(series[1]);
            QVERIFY(ranges && real);
            QCOMPARE(ranges->count(), 6);
            // The whiskers are the fewest and the most wins the team had in the runs, not
            // quartiles.
            QCOMPARE(ranges->boxSets()[0]->at(QBoxSet::LowerExtreme), double(report.teams[0].winsLow));
            QCOMPARE(ranges->boxSets()[0]->at(QBoxSet::UpperExtreme), double(report.teams[0].winsHigh));
            // x is the team's place in the report, counted from 0, and y its wins.
            QCOMPARE(real->points().front(), QPointF(0, 40));  // the Celtics' real 40 wins
        });
    }

    void fidelityOpensFromTheStatsMenu() {
        openDialog(*app->frame, kCmdFidelity, [](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Fidelity"));
            QCOMPARE(listLines(dialog, 107).size(), 16);  // the fifteen statistics and the team rebounds
            QVERIFY(dialog->findChild<QChartView*>("fidelityChart"));
        });
    }

    void teamResultsListTheFirstTeamsGames() {
        openDialog(*app->frame, kCmdTeamResults, [&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Team Schedule"));
            QCOMPARE(listLines(dialog, 107), app->teams());
            const QStringList games = listLines(dialog, 108);
            QVERIFY(!games.isEmpty());
            // Date, opponent (with "@" when away), and blanks for the scores of a game not played.
            QVERIFY(QRegularExpression("^Oct[0-9]+ @?\\S+  $").match(games.front()).hasMatch());
            // Both series exist before any game is played, so the names and the axes can be
            // checked while the line holds no points.
            const auto points = chartLines(dialog, "pointsChart");
            QCOMPARE(points.size(), 2);
            QCOMPARE(points[0].first, QString("Points for"));
            QCOMPARE(points[1].first, QString("Points against"));
            QVERIFY(points[0].second.isEmpty());
            QCOMPARE(axisTitles(dialog, "pointsChart"), QStringList({"Game (played games in date order)", "Points"}));
        });
    }

    // After a few games the chart shows the team's scores game by game.
    void teamResultsChartTheTeamsPoints() {
        // League play at speed 100, the final scores setting, gets games into the schedule file
        // quickly.
        app->doc.playType = EPlayType::League;
        app->doc.playSpeed = 100;
        app->frame->commandAction(kCmdSimulate)->trigger();
        // Looks at the schedule file again and again while events are handled, until the first
        // team has a score; after 60 seconds the test fails.
        QTRY_VERIFY_WITH_TIMEOUT(!teamPointsLines(readScheduleGrid(app->doc.dataFolder, "demo"), 1)[0].points.empty(),
                                 60000);
        // The second trigger has to end the simulating. If games went on, the scores read next
        // could differ from those the dialog reads when it opens.
        app->frame->commandAction(kCmdSimulate)->trigger();
        // Teams are numbered from 1 here, and the dialog opens on the first one.
        const std::vector<CChartLine> expected = teamPointsLines(readScheduleGrid(app->doc.dataFolder, "demo"), 1);
        openDialog(*app->frame, kCmdTeamResults, [&](QWidget* dialog) {
            const auto points = chartLines(dialog, "pointsChart");
            QCOMPARE(points.size(), 2);
            QCOMPARE(points[0].second, pointsOf(expected[0]));
            QCOMPARE(points[1].second, pointsOf(expected[1]));
        });
    }

    void cancellingTheScheduleAsksAndWritesNothing() {
        const std::string before = readAll(app->home.file("demo.sch"));
        QString question;
        openDialog(*app->frame, kCmdSchedule, [&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("League Schedule"));
            QVERIFY(!control<QPushButton>(dialog, 1283)->isEnabled());
            // A local handle is enough in this case: click() returns only after the question has
            // been answered, while the callback is still running.
            auto confirm = answerNextModal([&](QWidget* box) {
                question = messageText(box);
                answerYes(box);
            });
            control<QPushButton>(dialog, 2)->click();
        });
        QCOMPARE(question, QString("Are you sure you want to cancel?"));
        // The whole contents are compared, so even a rewrite that kept the file's length would be
        // noticed.
        QCOMPARE(readAll(app->home.file("demo.sch")), before);
    }

    void resetAndSaveStartTheSeasonOver() {
        // Ten bytes are clearly not a statistics file; the size checked at the end shows that a
        // full one was written in its place.
        replaceFile(app->home.file("demo.sta"), std::string(10, 'x'));
        // Set to something other than Exhibition, so that the change back to Exhibition can be
        // seen.
        app->doc.playType = EPlayType::League;
        QStringList questions;
        const auto yes = [&](QWidget* box) {
            questions << messageText(box);
            answerYes(box);
        };
        openDialog(*app->frame, kCmdSchedule, [&](QWidget* dialog) {
            // One watcher per question, each armed just before its click, so the texts are
            // collected in the order reset, save.
            auto confirmReset = answerNextModal(yes);
            control<QPushButton>(dialog, 1167)->click();
            auto confirmSave = answerNextModal(yes);
            control<QPushButton>(dialog, 1)->click();
        });
        QCOMPARE(questions.size(), 2);
        QVERIFY(questions[0].startsWith("Are you sure you want to start the current season over again?"));
        QCOMPARE(questions[1], QString("Are you sure you want to save the schedule?"));
        QCOMPARE(app->doc.playType, EPlayType::Exhibition);
        QCOMPARE(fileSize(app->home.file("demo.sta")), 288000);
    }

    void playoffsFollowTheScheduleFilesLength() {
        QVERIFY(!app->frame->commandAction(kCmdPlayoffs)->isEnabled());
        // Only the length of the schedule file is changed. That alone must enable the command, and
        // the dialog then reports that no playoffs are scheduled.
        replaceFile(app->home.file("demo.sch"), readForPatch(app->home.file("demo.sch"), 72004));
        // The action's state is worked out again in this call; changing the file does not alter it
        // by itself.
        app->frame->updateCommandUi();
        QVERIFY(app->frame->commandAction(kCmdPlayoffs)->isEnabled());
        openDialog(*app->frame, kCmdPlayoffs, [](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Playoff Results"));
            QCOMPARE(listLines(dialog, 107), QStringList({"No playoff scheduled for the league demo"}));
        });
    }

    void leagueCommandsDoNothingDuringAutoPlay() {
        // Only the flag is set and nothing is really playing, so the commands are tested against
        // the flag alone.
        app->doc.autoPlay = true;
        bool opened = false;
        auto seen = answerNextModal([&](QWidget*) { opened = true; });
        for (int command : {kCmdPlayType, kCmdStandings, kCmdTeamResults, kCmdSchedule})
            app->frame->commandAction(command)->trigger();
        // The watcher works by a timer, so it needs a moment of running events before "nothing
        // opened" means anything.
        QTest::qWait(50);
        QVERIFY(!opened);
        QVERIFY(!app->frame->commandAction(kCmdAutoSpeed)->isEnabled());
        // Cleared again so that the session is not taken down as if play were still going on.
        app->doc.autoPlay = false;
    }

private:
    std::unique_ptr<CAppSession> app;
};

static const CAppTestRegistration registration([] { return std::make_unique<CDialogsTest>(); });

}  // namespace brellion::test

#include "test_dialogs.moc"
