/*
 * Compares real and simulated figures in a league list, a player table and a scatter chart, all
 * read from CFidelityModel. A new minimum of minutes or a click on a column title changes the
 * model and runs showPlayers(), which refills the table and the summary and ends in showChart().
 * Choosing another statistic redraws the chart alone. The league list is filled once, by refresh()
 * at construction.
 */
#include "app/FidelityDlg.h"

#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "app/PlayerPageDlg.h"
#include "reports/FidelityModel.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace brellion {

namespace {

constexpr int kMostMinutes = 9999;  // a player's real minutes fit four digits
constexpr int kLeagueColumns = 44;
constexpr int kLeagueLines = 16;  // the fifteen statistics and the team rebounds

QStringList playerTitles() {
    QStringList titles;
    // Each space becomes a line break, so a title of several words is stacked and its column can
    // stay narrow.
    for (int c = 0; c < CFidelityModel::kPlayerColumns; ++c)
        titles << QString::fromStdString(CFidelityModel::playerColumnTitle(c)).replace(' ', '\n');
    return titles;
}

}  // namespace

// Initial values are set before the signals are connected, so they neither reach the model nor
// draw the chart early. The lambdas write this->model because plain `model` would mean the
// constructor's parameter, which they do not capture.
CFidelityDlg::CFidelityDlg(QWidget* parent, CFidelityModel& model)
    : CHelpDialog(parent, kHelpFidelity),
      model(model),
      minMinutes(new QSpinBox(this)),
      league(makeList(this, 107)),
      players(new QTableWidget(this)),
      statistic(new QComboBox(this)),
      chart(new QChartView(this)),
      summary(new QLabel(this)) {
    setWindowTitle(kTitle);
    setFont(reportFont());
    minMinutes->setObjectName("minMinutes");
    // The range must come before the value: a new QSpinBox stops at 99, so a minimum of 500 would
    // be cut to 99.
    minMinutes->setRange(0, kMostMinutes);
    minMinutes->setSingleStep(100);
    minMinutes->setValue(model.minMinutes());
    fitListSize(league, kLeagueColumns, kLeagueLines);
    players->setObjectName("players");
    players->setColumnCount(CFidelityModel::kPlayerColumns);
    players->setHorizontalHeaderLabels(playerTitles());
    players->horizontalHeader()->setToolTip("Click a column title to sort the players by it");
    players->verticalHeader()->hide();
    players->verticalHeader()->setDefaultSectionSize(players->fontMetrics().lineSpacing() + 4);
    players->setEditTriggers(QAbstractItemView::NoEditTriggers);
    players->setSelectionBehavior(QAbstractItemView::SelectRows);
    players->setMinimumSize(600, 200);
    statistic->setObjectName("statistic");
    // The items are added in the order of the statistic numbers, so an item's index is its
    // statistic. setCurrentIndex() below and showChart() rely on that.
    for (int stat = 0; stat < kFidelityStatCount; ++stat) statistic->addItem(fidelityStatName(stat));
    statistic->setCurrentIndex(kFidelityPoints);
    chart->setObjectName("fidelityChart");
    chart->setRenderHint(QPainter::Antialiasing);
    chart->setMinimumSize(380, 240);
    summary->setObjectName("summary");
    layOut();
    connect(minMinutes, &QSpinBox::valueChanged, this, [this](int minutes) {
        this->model.setMinMinutes(minutes);
        showPlayers();
    });
    connect(players->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        this->model.sortByColumn(column);
        showPlayers();
    });
    connect(statistic, &QComboBox::currentIndexChanged, this, [this] { showChart(); });
    refresh();
    players->resizeColumnsToContents();  // once: a later sort keeps the columns where they are
}

void CFidelityDlg::layOut() {
    auto* threshold = new QHBoxLayout;
    threshold->addWidget(new QLabel("Players with at least", this));
    threshold->addWidget(minMinutes);
    threshold->addWidget(new QLabel("real minutes", this));
    threshold->addStretch(1);
    threshold->addWidget(new QLabel("Chart", this));
    threshold->addWidget(statistic);
    QPushButton* ok = makeButton(this, 1, "OK");
    ok->setDefault(true);
    connect(players, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        // The table's row is used as an index into the model's players, so players() and
        // playerCells() must keep the same order. The range check covers a row the model no longer
        // has.
        const std::vector<CFidelityPlayer>& shown = this->model.players();
        if (row < 0 || row >= static_cast<int>(shown.size())) return;
        showPlayerPage(
            this,
            {this->model.dataFolder(), this->model.leagueName(), {shown[row].name, shown[row].team}, std::nullopt});
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(page());
    grid->setVerticalSpacing(4);
    grid->addLayout(threshold, 0, 0, 1, 2);
    grid->addWidget(makeListHeader(this, 0, CFidelityModel::leagueHeader().c_str(), league), 1, 0);
    grid->addWidget(league, 2, 0);
    grid->addWidget(summary, 3, 0, Qt::AlignTop);
    grid->addWidget(chart, 1, 1, 3, 1);
    grid->addWidget(players, 4, 0, 1, 2);
    grid->addWidget(ok, 5, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
}

void CFidelityDlg::refresh() {
    fillList(league, model.leagueLines());
    showPlayers();
}

void CFidelityDlg::showPlayers() {
    const std::vector<std::vector<std::string>> cells = model.playerCells();
    // A lower count drops the surplus rows with their items. The table owns the items and deletes
    // an old one when setItem() puts another in its place.
    players->setRowCount(static_cast<int>(cells.size()));
    for (int row = 0; row < players->rowCount(); ++row)
        for (int column = 0; column < CFidelityModel::kPlayerColumns; ++column) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[row][column]));
            // The first two columns stay left-aligned; the others are aligned right so that their
            // digits line up.
            if (column >= 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            players->setItem(row, column, item);
        }
    // The model has already sorted the rows, and the header just shows the arrow. It follows from
    // the column number: columns 0 and 1 show ascending, later ones descending, and a negative
    // column hides it. Setting it does not count as a click, so it starts no new sort.
    players->horizontalHeader()->setSortIndicatorShown(model.sortColumn() >= 0);
    players->horizontalHeader()->setSortIndicator(model.sortColumn(), model.sortColumn() < 2 ? Qt::AscendingOrder
                                                                                             : Qt::DescendingOrder);
    QString lines;
    for (const std::string& line : model.summaryLines()) lines += QString::fromStdString(line) + "\n";
    summary->setText(lines.trimmed());
    showChart();
}

// The players' points and the line y = x across the range of both axes, so that
// a point above the line is a player the simulation makes better than he was.
void CFidelityDlg::showChart() {
    // A combo box without a choice has index -1, which is taken as statistic 0.
    const int stat = std::max(0, statistic->currentIndex());
    const CChartLine points = model.scatter(stat);
    auto* scatter = new QScatterSeries;
    scatter->setName("Players");
    scatter->setMarkerSize(7);
    // One range is built from the x and y values together, so that both axes share a scale. It
    // starts at the first point, because starting at 0 would stretch the chart down to 0 for
    // figures that lie far above it.
    double low = points.points.empty() ? 0 : points.points.front().x;
    double high = low;
    for (const CChartPoint& point : points.points) {
        scatter->append(point.x, point.y);
        low = std::min({low, point.x, point.y});
        high = std::max({high, point.x, point.y});
    }
    // A margin of 5 percent is added and rounded outward: the points (10, 12) and (18, 16) give 10
    // to 18, then 9 to 19. With no points the range would be 0 to 0, and the minimum length of 1
    // makes it 0 to 1.
    low = std::floor(low * 0.95);
    high = std::max(low + 1, std::ceil(high * 1.05));
    auto* diagonal = new QLineSeries;
    diagonal->setName("Real = simulated");
    diagonal->append(low, low);
    diagonal->append(high, high);
    auto* view = new QChart;
    view->setTitle(QString("%1: real against simulated").arg(fidelityStatName(stat)));
    view->addSeries(diagonal);
    view->addSeries(scatter);
    auto* x = new QValueAxis;
    x->setTitleText("Real");
    auto* y = new QValueAxis;
    y->setTitleText("Simulated");
    for (QValueAxis* axis : {x, y}) {
        axis->setRange(low, high);
        axis->applyNiceNumbers();
    }
    view->addAxis(x, Qt::AlignBottom);
    view->addAxis(y, Qt::AlignLeft);
    // Series can be attached to an axis after both have been added to the chart, so this loop has
    // to follow the calls above.
    for (QAbstractSeries* series : view->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    view->legend()->setAlignment(Qt::AlignBottom);
    // The view takes ownership of the new chart and gives up the old one, which must be deleted
    // here or each redraw would leak a chart with its series and axes.
    QChart* old = chart->chart();
    chart->setChart(view);
    delete old;
}

}  // namespace brellion
