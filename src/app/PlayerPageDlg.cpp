/*
 * Opens a tabbed page about one player when a line of a list is double-clicked. openPlayerPages
 * asks its callback for a CPlayerLine, which playerLine or statisticsLine can build, and
 * showPlayerPage turns that into a CPlayerPageModel and runs the dialog modally. The dialog fills
 * its tabs once, in the constructor. It keeps only a reference to the model, so the model has to
 * live until the dialog closes.
 */
#include "app/PlayerPageDlg.h"

#include "app/BoxScoreDlg.h"
#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "app/QtPrompt.h"
#include "reports/ActualStatsModel.h"
#include "reports/SimulatedStatsModel.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QValueAxis>

#include <algorithm>

namespace brellion {

namespace {

constexpr int kGameLogList = 101;
constexpr int kSplitsList = 102;
constexpr int kCareerList = 103;
// The game log's lines and the splits' (home, away and the season's months).
constexpr int kGameLogColumns = 100;
constexpr int kGameLogLines = 14;
constexpr int kSplitLines = 8;
const QSize kChartSize(380, 300);

QLabel* reportText(QWidget* parent, const char* objectName, const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) text += (text.isEmpty() ? "" : "\n") + QString::fromStdString(line);
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setFont(reportFont());
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel* sectionTitle(QWidget* parent, const char* text) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A header, then the lines under it; `none` when there are no lines.
std::vector<std::string> underHeaders(const char* firstHeader, const std::vector<std::string>& first,
                                      const char* secondHeader, const std::vector<std::string>& second,
                                      const char* none) {
    // Only `first` decides: when it is empty, `second` is not looked at. With two lines in each,
    // the result has six: header, two lines, header, two lines.
    if (first.empty()) return {none};
    std::vector<std::string> lines{firstHeader};
    lines.insert(lines.end(), first.begin(), first.end());
    lines.push_back(secondHeader);
    lines.insert(lines.end(), second.begin(), second.end());
    return lines;
}

// Draws a pair of bars per figure. The names and both bar sets are filled in the same loop, so the
// n-th name belongs to the n-th bar of each set; a missing value is drawn as 0 to keep them in
// step.
QChartView* figuresChart(QWidget* parent, const CPlayerPageModel& model) {
    auto* real = new QBarSet("Real");
    auto* simulated = new QBarSet("Simulated");
    QStringList names;
    // Starting at 1 keeps the axis from having no height when there are no figures or all are 0.
    double highest = 1.0;
    for (const CPlayerPageFigure& figure : model.figures) {
        names << QString::fromStdString(figure.name) + (figure.estimated ? " (est.)" : "");
        *real << figure.real.value_or(0.0);
        *simulated << figure.simulated.value_or(0.0);
        highest = std::max({highest, figure.real.value_or(0.0), figure.simulated.value_or(0.0)});
    }
    auto* series = new QBarSeries;
    series->append(real);
    series->append(simulated);
    auto* chart = new QChart;
    chart->setTitle("Per game: real against simulated");
    // The series and each axis have to be in the chart before attachAxis can join them.
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(names);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    values->setRange(0, highest);
    // Widens the range to round tick values, so it must follow setRange: a highest figure of 23.4
    // gives an axis up to 30.
    values->applyNiceNumbers();
    values->setLabelFormat("%.0f");
    values->setTitleText("Per game");
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    chart->legend()->setAlignment(Qt::AlignTop);
    auto* view = new QChartView(chart, parent);
    view->setObjectName("figuresChart");
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(kChartSize);
    return view;
}

QListWidget* reportList(QWidget* parent, int id, const std::vector<std::string>& lines, int rows) {
    QListWidget* list = makeList(parent, id);
    list->setFont(reportFont());
    fitListSize(list, kGameLogColumns, rows);
    fillList(list, lines);
    return list;
}

}  // namespace

// The model reference is bound before the body runs, which the tab builders need because they read
// the member, not the parameter.
CPlayerPageDlg::CPlayerPageDlg(QWidget* parent, const CPlayerPageModel& model)
    : CHelpDialog(parent, kHelpPlayerPage), model(model) {
    setWindowTitle(kTitle);
    auto* title = new QLabel(QString::fromStdString(model.title), this);
    title->setObjectName("title");
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    title->setFont(big);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("tabs");
    tabs->addTab(seasonTab(), "Season");
    tabs->addTab(gameLogTab(), "Game Log");
    tabs->addTab(careerTab(), "Career");
    auto* note = new QLabel(QString::fromStdString(model.archiveNote), this);
    note->setObjectName("archiveNote");
    note->setWordWrap(true);
    // A hidden widget takes no room in the layout, so an empty note leaves no blank line above OK.
    note->setVisible(!model.archiveNote.empty());
    QPushButton* ok = makeButton(this, 1, "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(page());
    grid->addWidget(title, 0, 0);
    grid->addWidget(tabs, 1, 0);
    grid->addWidget(note, 2, 0);
    grid->addWidget(ok, 3, 0, Qt::AlignRight);
    grid->setRowStretch(1, 1);
}

// Stacks three titled text blocks beside the chart. The ratings fall back to a message when
// model.player is not set, the two seasons when their shooting lines are empty.
QWidget* CPlayerPageDlg::seasonTab() {
    auto* tab = new QWidget(this);
    auto* grid = new QGridLayout(tab);
    grid->addWidget(sectionTitle(tab, "Position and ratings"), 0, 0);
    grid->addWidget(
        reportText(tab, "ratings",
                   model.player ? model.ratingLines : std::vector<std::string>{CPlayerPageModel::kNotOnARoster}),
        1, 0);
    grid->addWidget(sectionTitle(tab, "Real season"), 2, 0);
    grid->addWidget(
        reportText(tab, "real",
                   underHeaders(CActualStatsModel::kShootingHeader, model.realShooting, CActualStatsModel::kOtherHeader,
                                model.realOther, CPlayerPageModel::kNotOnARoster)),
        3, 0);
    grid->addWidget(sectionTitle(tab, "Simulated season so far"), 4, 0);
    grid->addWidget(reportText(tab, "simulated",
                               underHeaders(CSimulatedStatsModel::kShootingHeader, model.simulatedShooting,
                                            CSimulatedStatsModel::kOtherHeader, model.simulatedOther,
                                            CPlayerPageModel::kNoSimulatedGame)),
                    5, 0);
    // The chart spans rows 0 to 6: the six text rows and the empty row below them.
    grid->addWidget(figuresChart(tab, model), 0, 1, 7, 1);
    // Row 6 holds no text and takes the spare height, so the text blocks stay together at the top.
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);
    return tab;
}

QWidget* CPlayerPageDlg::gameLogTab() {
    auto* tab = new QWidget(this);
    // Guards both dereferences of gameLog below. A missing log and a log without entries look the
    // same: one message line above an empty splits list.
    const bool played = model.gameLog && !model.gameLog->entries.empty();
    QListWidget* games = reportList(
        tab, kGameLogList,
        played ? model.gameLog->lines() : std::vector<std::string>{CPlayerPageModel::kNoArchivedGame}, kGameLogLines);
    QListWidget* splits =
        reportList(tab, kSplitsList, played ? model.gameLog->splitLines() : std::vector<std::string>{}, kSplitLines);
    auto* grid = new QGridLayout(tab);
    grid->addWidget(new QLabel("This season's games (double-click a game to open its box score)", tab), 0, 0);
    grid->addWidget(makeListHeader(tab, 1101, CGameLogModel::kPlayerHeader, games), 1, 0);
    grid->addWidget(games, 2, 0);
    grid->addWidget(new QLabel("Home, away and by month, per game", tab), 3, 0);
    grid->addWidget(makeListHeader(tab, 1102, CGameLogModel::kSplitHeader, splits), 4, 0);
    grid->addWidget(splits, 5, 0);
    grid->setVerticalSpacing(2);
    connect(games, &QListWidget::itemDoubleClicked, this, [this, games](QListWidgetItem* item) {
        // The row number goes to the model as it is, so sorting the list or adding lines to it
        // would shift the rows against the games. A row for which gameAt gives no id opens
        // nothing.
        if (const std::optional<long long> id = this->model.gameAt(games->row(item)))
            showArchivedGame(this, this->model.archivePath, *id);
    });
    return tab;
}

QWidget* CPlayerPageDlg::careerTab() {
    auto* tab = new QWidget(this);
    const std::vector<std::string> lines = model.careerLines();
    // Without archived seasons the list shows one message line instead of staying empty.
    QListWidget* seasons = reportList(
        tab, kCareerList, lines.empty() ? std::vector<std::string>{CPlayerPageModel::kNoArchivedSeason} : lines,
        kGameLogLines);
    auto* grid = new QGridLayout(tab);
    grid->addWidget(new QLabel("Each archived season and its playoffs, per game", tab), 0, 0);
    grid->addWidget(makeListHeader(tab, 1103, CPlayerPageModel::kCareerHeader, seasons), 1, 0);
    grid->addWidget(seasons, 2, 0);
    grid->setVerticalSpacing(2);
    grid->setRowStretch(3, 1);
    return tab;
}

// Copies the whole player into the result, so the page does not depend on the caller's record
// staying alive.
std::optional<CPlayerLine> playerLine(const std::string& dataFolder, const std::string& leagueName,
                                      const CPlayer* player, const std::string& team) {
    if (!player) return std::nullopt;
    return CPlayerLine{dataFolder, leagueName, {player->name, team}, *player};
}

std::optional<CPlayerLine> statisticsLine(const std::string& dataFolder, const std::string& leagueName,
                                          const std::vector<CStatValues>& values, int row, const std::string& team) {
    // The range check has to come before values[row] is read: with 10 entries, rows 0 to 9 pass,
    // while -1 and 10 give no player.
    if (row < 0 || row >= static_cast<int>(values.size()) || values[row].teamLine) return std::nullopt;
    // No record is at hand here, so the model gets a null record and only the name and team to go
    // by.
    return CPlayerLine{dataFolder, leagueName, {values[row].name, team}, std::nullopt};
}

void showPlayerPage(QWidget* parent, const CPlayerLine& line) {
    CQtPrompt prompt(parent);
    try {
        // The record pointer points into `line`, which the caller keeps alive for the whole call.
        const CPlayerPageModel model(line.dataFolder, line.leagueName, line.key, line.record ? &*line.record : nullptr);
        // exec returns only after the page is closed, so the local model outlives the dialog that
        // refers to it.
        CPlayerPageDlg(parent, model).exec();
    } catch (const std::exception& error) {
        prompt.message(error.what());
    }
}

// The callback is moved into the connection and stays there as long as the list does, so whatever
// it captures by reference has to live that long too. It is asked anew at each double-click and so
// can answer for what the list shows then.
void openPlayerPages(QListWidget* list, std::function<std::optional<CPlayerLine>(int row)> playerOf) {
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [list, playerOf = std::move(playerOf)](QListWidgetItem* item) {
                         if (const std::optional<CPlayerLine> line = playerOf(list->row(item)))
                             showPlayerPage(list->window(), *line);
                     });
}

}  // namespace brellion
