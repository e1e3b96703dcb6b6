/*
 * Compares the Leaders, Simulated Stats, Actual Stats and Fidelity dialogs with the models behind
 * them. A dialog gets one model, a second one with the same settings is driven by hand, and after
 * each step the lines, radios and rows on screen must match the second. The figures come from a
 * fixture league with one season game and one playoff game, written to a temporary folder before
 * each test. Further tests open the dialogs through their commands, follow the export button to
 * its file chooser and check that automatic play keeps them closed.
 */
#include "AppTestSupport.h"

#include "app/ActualStatsDlg.h"
#include "app/DialogParts.h"
#include "app/FidelityDlg.h"
#include "app/LeadersDlg.h"
#include "app/SimulatedStatsDlg.h"
#include "document/KovDoc.h"
#include "data/CalibrationFile.h"
#include "data/LeagueTransaction.h"
#include "data/RosterFile.h"
#include "data/StatisticsFile.h"
#include "fixtures/FixtureLeague.h"
#include "reports/ActualStatsModel.h"
#include "reports/FidelityModel.h"
#include "reports/LeadersModel.h"
#include "reports/SimulatedStatsModel.h"
#include "reports/column_sort.h"
#include "document/report_commands.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTableWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <functional>

namespace brellion::test {

namespace {

// The league name is also the stem of its files, so the roster lies in "fix.dta" inside the
// folder.
constexpr const char* kLeague = "fix";

// Gives no lines when the dialog has no list of that id, the same as for an empty list.
QStringList listLines(QWidget* dialog, int id) {
    QStringList lines;
    const auto* list = dialog->findChild<QListWidget*>(QString("ctl%1").arg(id));
    for (int row = 0; list && row < list->count(); ++row) lines << list->item(row)->text();
    return lines;
}

// Turns a model's lines into Qt strings so that a whole list can be compared at once.
QStringList qtLines(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) texts << QString::fromStdString(line);
    return texts;
}

// Looked up by the common base class, so one helper serves radios and push buttons. It gives null
// for an unknown id, which checked() reports as false.
QAbstractButton* button(QWidget* dialog, int id) {
    return dialog->findChild<QAbstractButton*>(QString("ctl%1").arg(id));
}

bool checked(QWidget* dialog, int id) { return button(dialog, id) && button(dialog, id)->isChecked(); }

// Clicks a radio on its indicator: a radio stretched by its layout answers only on its indicator and caption.
void click(QWidget* dialog, int id) {
    QAbstractButton* radio = button(dialog, id);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

// The list signals a change only if the row differs from the current one, so choosing the current
// row again tells the dialog nothing.
void selectRow(QWidget* dialog, int id, int row) {
    dialog->findChild<QListWidget*>(QString("ctl%1").arg(id))->setCurrentRow(row);
}

// Every character of a list's font as wide as every other, so that columns align.
bool fixedPitch(QWidget* dialog, int id) {
    const QFontMetrics metrics(dialog->findChild<QListWidget*>(QString("ctl%1").arg(id))->font());
    // In a proportional font these two letters differ clearly in width, so equal advances mark a
    // fixed pitch.
    return metrics.horizontalAdvance('i') == metrics.horizontalAdvance('M');
}

// Mouse clicks are aimed at pixels, so the layout must have given the controls their real sizes
// first. A failed wait marks the test as failed but returns only from this helper.
void showDialog(QWidget* dialog) {
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

// A plain box line: every count grows with the slot, so the players differ.
CBoxLine boxLine(const std::string& name, int n) {
    CBoxLine line;
    line.name = name;
    // Playing time rises by a minute per step: n = 1 gives 660 seconds and n = 12 gives 1320. The
    // counts below wrap round by their remainders instead.
    line.secondsPlayed = 600 + 60 * n;
    // Shots made stay within shots tried for each n from 0 up. With n = 7 the line has 2 of 5
    // twos, 1 of 2 threes and 3 of 4 free throws.
    line.fgm2 = n % 5;
    line.fga2 = n % 5 + 3;
    line.fgm3 = n % 2;
    line.fga3 = n % 3 + 1;
    line.ftm = n % 4;
    line.fta = n % 4 + 1;
    line.orb = n % 3;
    line.drb = n % 6;
    line.ast = n % 7;
    line.stl = n % 2;
    line.tov = n % 3;
    line.blk = n % 2;
    line.pf = n % 5;
    return line;
}

// The character position in the middle of a column title.
int titleMiddle(const char* header, const char* title) {
    // The title must occur in the header, and its first occurrence counts. A title of three
    // letters found at position 20 gives 20 + 3 / 2 = 21.
    return static_cast<int>(std::string(header).find(title) + std::string(title).size() / 2);
}

// Clicks a header label at the pixel middle of the title that starts at character `start`, as a user points at it.
void clickTitleAt(QLabel* label, int start, int length) {
    const QFontMetricsF metrics(label->font());
    const QString text = label->text();
    // Widths are added as fractions and rounded once at the end. At 7.5 pixels a character and no
    // margin, a title of 3 characters starting at 10 lies at 75 + 11.25 = 86.25, so the click goes
    // to pixel 86.
    const qreal x = label->contentsMargins().left() + metrics.horizontalAdvance(text.left(start)) +
                    metrics.horizontalAdvance(text.mid(start, length)) / 2;
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(qRound(x), label->height() / 2));
}

// Clicks a list header's column title.
void clickTitle(QWidget* dialog, const char* headerName, const char* header, const char* title) {
    auto* label = dialog->findChild<QLabel*>(headerName);
    QVERIFY(label);
    // The position is worked out from the header passed in but measured on the label's own text,
    // so the two must be the same string.
    clickTitleAt(label, static_cast<int>(std::string(header).find(title)), static_cast<int>(std::strlen(title)));
}

// A title's place in its header, in characters and not in pixels.
struct CTitle {
    int start;
    int length;
};

// Splits a header at its spaces: "Name  ppg" gives start 0 with length 4 and start 6 with length
// 3. A title containing a space would count as two.
std::vector<CTitle> titlesOf(const std::string& header) {
    std::vector<CTitle> titles;
    for (std::size_t start = header.find_first_not_of(' '); start != std::string::npos;) {
        // No space follows the last title, so find gives npos and min turns that into the end of
        // the header. In "Name  ppg" the end is 9 and the length 3; the next search then finds
        // nothing and stops the loop.
        const std::size_t end = std::min(header.find(' ', start), header.size());
        titles.push_back({static_cast<int>(start), static_cast<int>(end - start)});
        start = header.find_first_not_of(' ', end);
    }
    return titles;
}

void addToTotals(CBoxLine& totals, const CBoxLine& line) {
    totals.secondsPlayed += line.secondsPlayed;
    // Names each count that boxLine() fills. A count added there but not here would be missing
    // from the team's totals, and the totals line would no longer agree with its players.
    for (int CBoxLine::*count : {&CBoxLine::fgm2, &CBoxLine::fga2, &CBoxLine::fgm3, &CBoxLine::fga3, &CBoxLine::ftm,
                                 &CBoxLine::fta, &CBoxLine::orb, &CBoxLine::drb, &CBoxLine::ast, &CBoxLine::stl,
                                 &CBoxLine::tov, &CBoxLine::blk, &CBoxLine::pf})
        totals.*count += line.*count;
}

// One finished game of twelve players a side, added to the statistics file the
// way the end of a league game adds it.
void recordGame(const std::string& folder, const CLeagueDef& league, const std::string& visitor,
                const std::string& home, EStatHalf half) {
    std::array<std::string, 32> teamNames;
    for (int t = 0; t < 32; ++t) teamNames[t] = league.teams[t].name;
    std::array<std::string, 31> slotNames;
    // Both sides share one array. The visitors use slots 1 to 12 with their totals in 15, the home
    // side 16 to 27 with totals in 30; slot 0 and the places between stay empty.
    std::array<CBoxLine, 31> box;
    const std::string* sides[] = {&visitor, &home};
    for (int side = 0; side < 2; ++side) {
        const CTeamRoster roster = readTeamByName(folder + kLeague + ".dta", *sides[side], false);
        CBoxLine& totals = box[15 * side + 15];
        totals.name = *sides[side];
        for (int s = 1; s <= 12; ++s) {
            slotNames[15 * side + s] = roster[s].name;
            // Adding the side shifts the home figures by one step: slot 1 gets n = 1 for the
            // visitors and n = 2 at home, so opposite players differ as well.
            box[15 * side + s] = boxLine(roster[s].name, s + side);
            addToTotals(totals, box[15 * side + s]);
        }
    }
    const std::string path = CLeagueFiles(folder, kLeague).statistics();
    // Loaded with both teams and all slot names before either side is added. The two calls below
    // then take the same statistics and the same box, with 1 for the visitors and 2 for the home
    // side.
    CGameStatistics stats = loadGameStatistics(path, teamNames, visitor, home, half, slotNames);
    addGameToStatistics(path, 1, teamNames, visitor, half, stats, box);
    addGameToStatistics(path, 2, teamNames, home, half, stats, box);
}

// One step of a Leaders session: what the user does to the dialog, what the
// model hears of it, and how many lines the list then shows (-1: not checked).
struct CLeadersStep {
    // Printed when a radio check of this step fails, to tell the steps of the session apart.
    const char* what;
    std::function<void(QWidget*)> onDialog;
    std::function<void(CLeadersModel&)> onModel;
    int lineCount;
};

}  // namespace

// The two recorded games decide the line counts expected below. The Celtics have figures in both
// halves, the Knicks only in the season and the Bulls only in the playoffs, while the other three
// teams of the league have none.
class CReportDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        home = std::make_unique<CTempDir>();
        // The league has to exist before a game is recorded, because recordGame() reads both
        // rosters from its files.
        const CLeagueDef league = makeFixtureLeague(home->path(), kLeague);
        recordGame(home->path(), league, "Celtics", "Knicks", EStatHalf::Season);
        recordGame(home->path(), league, "Bulls", "Celtics", EStatHalf::Playoff);
        doc = std::make_unique<CKovDoc>();
        doc->dataFolder = home->path();
        doc->leagueName = kLeague;
    }

    void cleanup() {
        // The document names the folder that home holds, so it goes first.
        doc.reset();
        home.reset();
    }

    void leadersShowsItsControlsAndTheFirstList() {
        const CLeadersSettings settings = *leadersCommand(*doc);
        CLeadersModel model(settings);
        CLeadersDlg dialog(nullptr, model);
        QCOMPARE(dialog.windowTitle(), QString("League Leaders"));
        QCOMPARE(dialog.helpContext(), 7);
        // Ties each control id to its caption, so that the tests that click by id are known to
        // press the intended radio.
        const QList<QPair<int, QString>> radios = {
            {1190, "team offense"},  {1230, "team defense"},   {1191, "players"},        {1192, "actual"},
            {1193, "simulated"},     {1293, "playoff"},        {1194, "all players"},    {1195, "point guards"},
            {1196, "shooting guards"}, {1197, "small forwards"}, {1198, "power forwards"}, {1199, "centers"}};
        for (const auto& [id, caption] : radios) {
            QVERIFY2(button(&dialog, id), qPrintable(caption));
            QCOMPARE(button(&dialog, id)->text(), caption);
        }
        QCOMPARE(dialog.findChild<QLineEdit*>("ctl1111")->text(), QString(kLeague));
        QVERIFY(dialog.findChild<QLineEdit*>("ctl1111")->isReadOnly());
        QCOMPARE(dialog.findChild<QLabel*>("ctl1221")->text(), QString(" * per 48 minutes"));
        QCOMPARE(button(&dialog, 1)->text(), QString("OK"));
        const auto& categoryTexts = leaderCategoryTexts();
        QCOMPARE(listLines(&dialog, 107), qtLines({categoryTexts.begin(), categoryTexts.end()}));
        QCOMPARE(dialog.findChild<QListWidget*>("ctl107")->currentRow(), 6);
        // The opening state has one choice from each of three groups: players, simulated figures
        // and all positions.
        QVERIFY(checked(&dialog, 1191) && checked(&dialog, 1193) && checked(&dialog, 1194));
        QVERIFY(!checked(&dialog, 1190) && !checked(&dialog, 1192) && !checked(&dialog, 1195));
        // Built separately and not touched by the dialog, so a dialog that changed its own model
        // while opening would show different lines.
        const CLeadersModel expected(settings);
        QCOMPARE(listLines(&dialog, 108), qtLines(expected.lines()));
        QCOMPARE(int(listLines(&dialog, 108).size()), 24);  // the players of the one season game
        QVERIFY(fixedPitch(&dialog, 108));
    }

    // Each step goes to the dialog and, by hand, to a second model: the list
    // must show what that model shows, and the radios its state.
    void leadersForwardsEveryChoiceToItsModel() {
        const CLeadersSettings settings = *leadersCommand(*doc);
        CLeadersModel model(settings);
        CLeadersModel expected(settings);
        CLeadersDlg dialog(nullptr, model);
        showDialog(&dialog);
        // The steps build on one another and cannot be reordered freely. Team offense gives no
        // lines while the actual figures are still chosen from the step before; switching to the
        // simulated ones gives 2, the two teams of the season game. Minutes then empties the list
        // for teams, and rebounds brings the 2 lines back.
        const std::vector<CLeadersStep> steps = {
            {"actual", [](QWidget* d) { click(d, 1192); },
             [](CLeadersModel& m) { m.clickSource(ELeadersSource::Actual); }, -1},
            {"team offense from actual", [](QWidget* d) { click(d, 1190); },
             [](CLeadersModel& m) { m.clickListMode(ELeadersMode::TeamOffense); }, 0},
            {"team offense simulated", [](QWidget* d) { click(d, 1193); },
             [](CLeadersModel& m) { m.clickSource(ELeadersSource::Simulated); }, 2},
            {"minutes of teams", [](QWidget* d) { selectRow(d, 107, 1); },
             [](CLeadersModel& m) { m.selectCategory(1); }, 0},
            {"rebounds of teams", [](QWidget* d) { selectRow(d, 107, 2); },
             [](CLeadersModel& m) { m.selectCategory(2); }, 2},
            {"team defense", [](QWidget* d) { click(d, 1230); },
             [](CLeadersModel& m) { m.clickListMode(ELeadersMode::TeamDefense); }, 2},
            {"team defense in the playoffs", [](QWidget* d) { click(d, 1293); },
             [](CLeadersModel& m) { m.clickSource(ELeadersSource::Playoff); }, -1},
            {"players in the playoffs", [](QWidget* d) { click(d, 1191); },
             [](CLeadersModel& m) { m.clickListMode(ELeadersMode::Players); }, 24},
            {"centers", [](QWidget* d) { click(d, 1199); },
             [](CLeadersModel& m) { m.clickPosition(EPositionFilter::Centers); }, -1},
            {"playoff again", [](QWidget* d) { click(d, 1293); },
             [](CLeadersModel& m) { m.clickSource(ELeadersSource::Playoff); }, -1},
            {"all players, mvp", [](QWidget* d) { click(d, 1194); selectRow(d, 107, kMvpCategory); },
             [](CLeadersModel& m) { m.clickPosition(EPositionFilter::All); m.selectCategory(kMvpCategory); }, 24},
        };
        for (const CLeadersStep& step : steps) {
            step.onDialog(&dialog);
            step.onModel(expected);
            QCOMPARE(listLines(&dialog, 108), qtLines(expected.lines()));
            // A fixed number guards against the two models agreeing only because both are empty.
            if (step.lineCount >= 0) QCOMPARE(int(listLines(&dialog, 108).size()), step.lineCount);
            // The radios are held against the model's state and not against the button just
            // pressed, so a choice that the model answers differently must show on screen too.
            QVERIFY2(checked(&dialog, 1191) == (expected.listMode() == ELeadersMode::Players), step.what);
            QVERIFY2(checked(&dialog, 1293) == (expected.source() == ELeadersSource::Playoff), step.what);
            QVERIFY2(checked(&dialog, 1199) == (expected.positionFilter() == EPositionFilter::Centers), step.what);
            QCOMPARE(dialog.findChild<QListWidget*>("ctl107")->currentRow(), expected.selectedCategory());
        }
    }

    void simulatedStatsShowsTheChosenTeamAndHalf() {
        CSimulatedStatsModel model(doc->dataFolder, doc->leagueName, EStatHalf::Season);
        CSimulatedStatsModel expected(doc->dataFolder, doc->leagueName, EStatHalf::Season);
        CSimulatedStatsDlg dialog(nullptr, model);
        showDialog(&dialog);
        QCOMPARE(dialog.windowTitle(), QString("Simulated Stats"));
        QCOMPARE(dialog.helpContext(), 3);
        const QStringList labels = childTexts<QLabel>(&dialog);
        for (const char* text : {"Teams", CSimulatedStatsModel::kShootingHeader, CSimulatedStatsModel::kOtherHeader})
            QVERIFY2(labels.contains(text), text);
        QCOMPARE(button(&dialog, 1292)->text(), QString("season"));
        QCOMPARE(button(&dialog, 1293)->text(), QString("playoff"));
        QCOMPARE(listLines(&dialog, 107), QStringList({"Celtics", "Knicks", "Bulls", "Jazz", "Spurs", "Lakers"}));
        QVERIFY(checked(&dialog, 1292) && !checked(&dialog, 1293));
        QVERIFY(fixedPitch(&dialog, 1171) && fixedPitch(&dialog, 1215));

        // The Bulls played only in the playoffs; every other block holds twelve players, totals and opponents.
        struct CStep {
            // Takes no arguments, unlike CLeadersStep, because its functions capture the dialog
            // and the second model directly.
            std::function<void()> onDialog;
            std::function<void()> onModel;
            int lineCount;
        };
        // The first step does nothing and so checks the opening state. From there the team and
        // half carry over: the playoffs are chosen for the Celtics, kept for the Bulls, and the
        // return to the season leaves the Bulls with 0 lines until the Knicks are selected.
        const std::vector<CStep> steps = {
            {[] {}, [] {}, 14},
            {[&] { click(&dialog, 1293); }, [&] { expected.clickPlayoff(); }, 14},
            {[&] { selectRow(&dialog, 107, 2); }, [&] { expected.selectTeam(2); }, 14},
            {[&] { click(&dialog, 1292); }, [&] { expected.clickSeason(); }, 0},
            {[&] { selectRow(&dialog, 107, 1); }, [&] { expected.selectTeam(1); }, 14},
            // A click on the "ppg" title sorts the players by points per game.
            {[&] { clickTitle(&dialog, "shootingHeader", CSimulatedStatsModel::kShootingHeader, "ppg"); },
             [&] { expected.clickShootingHeader(titleMiddle(CSimulatedStatsModel::kShootingHeader, "ppg")); }, 14},
            {[&] { clickTitle(&dialog, "otherHeader", CSimulatedStatsModel::kOtherHeader, "Name"); },
             [&] { expected.clickOtherHeader(titleMiddle(CSimulatedStatsModel::kOtherHeader, "Name")); }, 14},
        };
        for (const CStep& step : steps) {
            step.onDialog();
            step.onModel();
            // Both lists are compared after each step, since a click on either header must leave
            // them showing what the model holds.
            QCOMPARE(listLines(&dialog, 1171), qtLines(expected.shootingLines()));
            QCOMPARE(listLines(&dialog, 1215), qtLines(expected.otherLines()));
            QCOMPARE(int(listLines(&dialog, 1171).size()), step.lineCount);
            QCOMPARE(checked(&dialog, 1293), expected.half() == EStatHalf::Playoff);
            QCOMPARE(dialog.findChild<QListWidget*>("ctl107")->currentRow(), expected.selectedTeam());
        }
    }

    // The header's font advances by a fraction of a pixel per character: every
    // title, up to the last one, must still sort by its own column.
    void clickOnEveryTitleChoosesItsColumn() {
        QWidget dialog;
        // The label made below is a child of this widget and takes over its font, whose character
        // widths decide where the clicks land.
        dialog.setFont(reportFont());
        auto* list = new QListWidget(&dialog);
        for (const char* header : {CSimulatedStatsModel::kShootingHeader, CSimulatedStatsModel::kOtherHeader,
                                   CActualStatsModel::kShootingHeader, CActualStatsModel::kOtherHeader}) {
            // No character position is negative, so -2 can remain only while no click has reached
            // the handler.
            int clicked = -2;
            QLabel* label = makeSortingHeader(&dialog, "header", header, list, [&](int position) { clicked = position; });
            // No layout manages the label, so it has to take the size of its text itself before
            // pixels on it can be clicked.
            label->adjustSize();
            for (const CTitle& title : titlesOf(header)) {
                clickTitleAt(label, title.start, title.length);
                const std::string name = std::string(header).substr(title.start, title.length);
                // Columns are compared, not positions, because the click lands in the middle of
                // the title. For a title at 6 with length 3 the handler may report 7, which must
                // belong to the same column as 6.
                QVERIFY2(headerColumnAt(header, clicked) == headerColumnAt(header, title.start),
                         (name + " in " + header).c_str());
            }
            // Otherwise the label would live on in the widget under the same name beside the next
            // header's label.
            delete label;
        }
    }

    void actualStatsShowsEachTeamsRoster() {
        CActualStatsModel model(doc->dataFolder, doc->leagueName);
        CActualStatsModel expected(doc->dataFolder, doc->leagueName);
        CActualStatsDlg dialog(nullptr, model);
        showDialog(&dialog);
        QCOMPARE(dialog.windowTitle(), QString("Actual Stats"));
        QCOMPARE(dialog.helpContext(), 4);
        const QStringList labels = childTexts<QLabel>(&dialog);
        for (const char* text : {"Teams", CActualStatsModel::kShootingHeader, CActualStatsModel::kOtherHeader})
            QVERIFY2(labels.contains(text), text);
        QCOMPARE(int(listLines(&dialog, 107).size()), 6);
        QVERIFY(fixedPitch(&dialog, 108) && fixedPitch(&dialog, 1215));
        // Row 5 is the last of the six teams, so the end of the list is covered as well as its
        // beginning.
        for (int team : {0, 4, 5}) {
            selectRow(&dialog, 107, team);
            expected.selectTeam(team);
            QCOMPARE(listLines(&dialog, 108), qtLines(expected.shootingLines()));
            QCOMPARE(listLines(&dialog, 1215), qtLines(expected.otherLines()));
            QCOMPARE(int(listLines(&dialog, 108).size()), 13);
        }
    }

    // A figure the import estimated shows as "-", and a line under the lists says so.
    void actualStatsNotesTheEstimatedFigures() {
        const CActualStatsModel shown(doc->dataFolder, doc->leagueName);
        // The player in slot 1 of the first team shown, so his line is the first one when the
        // dialog opens.
        const std::string player =
            readTeamByName(CLeagueFiles(doc->dataFolder, doc->leagueName).roster(), shown.teams()[0], false)[1].name;
        {
            // The block ends the transaction before the next model is built; without the commit
            // that model would not find the estimate.
            CLeagueTransaction tx(doc->dataFolder, doc->leagueName);
            writeLeagueCalibration(tx, {false, {{player, kEstimatedTurnovers}}});
            tx.commit();
        }
        CActualStatsModel model(doc->dataFolder, doc->leagueName);
        CActualStatsDlg dialog(nullptr, model);
        showDialog(&dialog);
        QVERIFY(childTexts<QLabel>(&dialog).contains(QString::fromStdString(model.estimatedNote())));
        // Rules out that the check above passed merely because an empty note matched an empty
        // label.
        QVERIFY(!model.estimatedNote().empty());
        QCOMPARE(listLines(&dialog, 1215), qtLines(model.otherLines()));
        // Only this player's turnovers were marked as estimated, so the dash is looked for in his
        // line, the first.
        QVERIFY(model.otherLines()[0].find("     -  ") != std::string::npos);
    }

    // The one season game gives the Celtics' and Knicks' players simulated figures.
    void fidelityShowsTheTablesSortsAndCharts() {
        CFidelityModel model(doc->dataFolder, doc->leagueName);
        // Made with a minimum of 0 minutes from the start. The dialog's model begins with its
        // default and reaches the same limit only through the spin box below.
        CFidelityModel expected(doc->dataFolder, doc->leagueName, 0);
        CFidelityDlg dialog(nullptr, model);
        showDialog(&dialog);
        QCOMPARE(dialog.windowTitle(), QString("Fidelity"));
        QCOMPARE(listLines(&dialog, 107), qtLines(expected.leagueLines()));
        QVERIFY(childTexts<QLabel>(&dialog).contains(QString::fromStdString(CFidelityModel::leagueHeader())));
        dialog.findChild<QSpinBox*>("minMinutes")->setValue(0);
        auto* players = dialog.findChild<QTableWidget*>("players");
        QCOMPARE(players->rowCount(), int(expected.players().size()));
        QCOMPARE(players->columnCount(), CFidelityModel::kPlayerColumns);
        QCOMPARE(players->horizontalHeaderItem(11)->text(), QString("Reb/48\nReal"));

        // Two columns come first, then three for each statistic, beginning with the real figure.
        // The title checked above fits this: column 11 = 2 + 3 * 3 holds the real rebounds.
        const int column = 2 + 3 * kFidelityRebounds;
        QHeaderView* header = players->horizontalHeader();
        // A real click on the middle of the section: one that starts at 300 and is 60 wide is hit
        // at 330. The position is relative to the viewport, so scrolling is already counted in.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                 header->height() / 2));
        expected.sortByColumn(column);
        QCOMPARE(model.sortColumn(), column);
        // Column 1 holds the name, so equal names row by row prove the same order and not just the
        // same set of players.
        for (int row = 0; row < players->rowCount(); ++row)
            QCOMPARE(players->item(row, 1)->text(), QString::fromStdString(expected.players()[row].name));

        auto* chooser = dialog.findChild<QComboBox*>("statistic");
        chooser->setCurrentIndex(kFidelitySteals);
        // Fetched after the statistic is chosen, so that these are the series drawn for steals.
        // The diagonal comes first and the points second.
        const QList<QAbstractSeries*> series = dialog.findChild<QChartView*>("fidelityChart")->chart()->series();
        QCOMPARE(series.size(), 2);
        auto* diagonal = qobject_cast<QLineSeries*>(series[0]);
        QVERIFY(diagonal && diagonal->count() == 2);
        // Both ends have equal coordinates, so the line joins the places where the two axes show
        // the same value.
        QCOMPARE(diagonal->at(0).x(), diagonal->at(0).y());
        QCOMPARE(diagonal->at(1).x(), diagonal->at(1).y());
        auto* points = qobject_cast<QScatterSeries*>(series[1]);
        QVERIFY(points);
        const CChartLine steals = expected.scatter(kFidelitySteals);
        QCOMPARE(points->count(), int(steals.points.size()));
        QCOMPARE(points->count(), 24);  // the twelve players of each side
        QCOMPARE(points->at(0), QPointF(steals.points[0].x, steals.points[0].y));
    }

    // Qt Test calls this first and then runs the test of the same name once for each row. Play
    // type 4 must open on the playoff radio, types 1 and 2 on the season one. A checkedSource of 0
    // means that no radio is checked, as for the actual figures.
    void commandsOpenTheirDialogOnTheDocumentsLeague_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("playType");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("checkedSource");
        QTest::newRow("leaders in the season") << 0 << 2 << "League Leaders" << 1193;
        QTest::newRow("leaders in the playoffs") << 0 << 4 << "League Leaders" << 1293;
        QTest::newRow("simulated in the season") << 1 << 1 << "Simulated Stats" << 1292;
        QTest::newRow("simulated in the playoffs") << 1 << 4 << "Simulated Stats" << 1293;
        QTest::newRow("actual") << 2 << 4 << "Actual Stats" << 0;
    }

    void commandsOpenTheirDialogOnTheDocumentsLeague() {
        QFETCH(int, command);
        QFETCH(int, playType);
        QFETCH(QString, title);
        QFETCH(int, checkedSource);
        doc->playType = static_cast<EPlayType>(playType);
        // Filled by the handler and checked after the dialog has closed, because a check that
        // fails inside the handler would leave only the handler.
        QString seenTitle;
        bool sourceChecked = false;
        bool exportOffered = false;
        QStringList exportChoice;
        auto seen = answerNextModal([&](QWidget* dialog) {
            seenTitle = dialog->windowTitle();
            sourceChecked = checkedSource == 0 || checked(dialog, checkedSource);
            auto* button = dialog->findChild<QAbstractButton*>("export");
            exportOffered = button && button->text() == "Export...";
            if (!button) return;
            // The chooser is a second modal window on top of the first, so its handler must be in
            // place before the click on the button.
            auto chooser = answerNextModal([&](QWidget* window) {
                if (auto* files = qobject_cast<QFileDialog*>(window))
                    exportChoice << files->directory().absolutePath() << files->selectedFiles();
            });
            button->click();
        });
        openCommand(command);
        QVERIFY(*seen);
        QCOMPARE(seenTitle, title);
        QVERIFY(sourceChecked);
        QVERIFY(exportOffered);
        // The chooser opens in the league's folder, the one the dialog names.
        const QString folder = QDir(QString::fromStdString(doc->dataFolder)).absolutePath();
        // value() gives an empty string for a missing entry, so a chooser that did not open fails
        // the comparison instead of reading past the end.
        QCOMPARE(exportChoice.value(0), folder);
        // The slash keeps out neighbours with a longer name: for a folder "/tmp/a", the path
        // "/tmp/ab/x" does not match.
        QVERIFY2(exportChoice.value(1).startsWith(folder + "/"), qPrintable(exportChoice.value(1)));
    }

    void commandsOpenNothingDuringAutoPlay() {
        doc->autoPlay = true;
        for (int command : {0, 1, 2}) {
            // The timer belongs to this object. If the command returns without running an event
            // loop, the timer is still pending, and the end of this round cancels it before it
            // could write to a flag that is gone.
            QObject watch;
            bool opened = false;
            // Fires as soon as an event loop runs, which a modal dialog would start. Closing the
            // dialog then lets openCommand() return, so the test fails instead of hanging.
            QTimer::singleShot(0, &watch, [&opened] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    opened = true;
                    modal->close();
                }
            });
            openCommand(command);
            QVERIFY2(!opened, qPrintable(QString::number(command)));
        }
    }

private:
    // The numbers are those of the command column in the data rows; any other than 0 and 1 opens
    // the actual figures.
    void openCommand(int command) {
        switch (command) {
        case 0: openLeadersDialog(nullptr, *doc); break;
        case 1: openSimulatedStatsDialog(nullptr, *doc); break;
        default: openActualStatsDialog(nullptr, *doc); break;
        }
    }

    // Declared before the document and therefore destroyed after it, the same order that cleanup
    // keeps.
    std::unique_ptr<CTempDir> home;
    std::unique_ptr<CKovDoc> doc;
};

// Hands over a function that builds the test object, so the object itself is made only when that
// function is called.
static const CAppTestRegistration registration([] { return std::make_unique<CReportDialogsTest>(); });

}  // namespace brellion::test

#include "test_report_dialogs.moc"
