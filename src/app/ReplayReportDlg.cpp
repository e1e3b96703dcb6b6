/*
 * Replays the regular season a chosen number of times and sets the real results against the spread
 * of the simulated ones. run() blocks behind a progress dialog while computeReplayReport() fills
 * `result`; showReport() then refills the summary and both lists from it and has showChart() build
 * a new chart. The player list also reads `result` when a row is opened, so its rows must keep the
 * order of result.players.
 */
#include "app/ReplayReportDlg.h"

#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "app/PlayerPageDlg.h"
#include "app/RunsDialogParts.h"

#include <QBarCategoryAxis>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QChart>
#include <QChartView>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QValueAxis>

#include <algorithm>
#include <utility>

namespace brellion {

namespace {

constexpr int kDefaultRuns = 200;

}  // namespace

CReplayReportDlg::CReplayReportDlg(QWidget* parent, std::string dataFolder, std::string leagueName)
    : CHelpDialog(parent, kHelpReplayReport),
      dataFolder(std::move(dataFolder)),
      leagueName(std::move(leagueName)),
      runs(makeRunsBox(this, kDefaultRuns)),
      runButton(makeButton(this, 1, "Run")),
      summary(new QLabel(this)),
      chart(new QChartView(this)),
      teams(makeList(this, 107)),
      players(makeList(this, 108)) {
    setWindowTitle(kTitle);
    // Set ahead of the size calls below, so that the child lists already have the report font when
    // they are fitted to their headers.
    setFont(reportFont());
    summary->setFont(reportFont());
    summary->setWordWrap(true);
    chart->setObjectName("replayChart");
    chart->setMinimumSize(600, 200);
    chart->setRenderHint(QPainter::Antialiasing);
    fitListSize(teams, static_cast<int>(replayTeamHeader().size()) + 6, 6);
    fitListSize(players, static_cast<int>(replayPlayerHeader().size()) + 2, 8);
    QPushButton* ok = makeButton(this, 2, "OK");

    auto* grid = new QGridLayout(page());
    grid->addWidget(new QLabel("Runs", this), 0, 0);
    grid->addWidget(runs, 0, 1);
    grid->addWidget(runButton, 0, 2);
    grid->addWidget(summary, 1, 0, 1, 5);
    grid->addWidget(chart, 2, 0, 1, 3);
    grid->addWidget(makeListHeader(this, 109, replayTeamHeader().c_str(), teams), 3, 0, 1, 3);
    grid->addWidget(teams, 4, 0, 1, 3);
    grid->addWidget(makeListHeader(this, 110, replayPlayerHeader().c_str(), players), 5, 0, 1, 5);
    grid->addWidget(players, 6, 0, 1, 5);
    grid->addWidget(ok, 7, 4, Qt::AlignRight);
    grid->setColumnStretch(3, 1);

    connect(runButton, &QPushButton::clicked, this, [this] { run(this->runs->value()); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The callback looks into `result` at the moment a row is opened, so after another run it
    // serves the new players without being connected again.
    openPlayerPages(players, [this](int row) -> std::optional<CPlayerLine> {
        // Covers row -1, which Qt uses for no row, and a report without players, where even row 0
        // is out of range.
        if (row < 0 || row >= static_cast<int>(result.players.size())) return std::nullopt;
        const CReplayPlayer& player = result.players[row];
        return CPlayerLine{this->dataFolder, this->leagueName, {player.name, player.team}, std::nullopt};
    });
    showReport();
}

// The runs play on worker threads; this thread keeps the progress dialog
// alive and its Cancel button working.
void CReplayReportDlg::run(int count) {
    // The button is off while the nested event processing goes on, so one run cannot start within
    // another and write `result` twice.
    runButton->setEnabled(false);
    playRunsWithProgress(this, kTitle, count, [this](const CRunOptions& options) {
        // When the computation throws a std::runtime_error this assignment does not happen, and
        // showReport() displays the earlier report again.
        result = computeReplayReport(dataFolder, leagueName, options);
    });
    runButton->setEnabled(true);
    showReport();
}

void CReplayReportDlg::showReport() {
    QStringList shares;
    // The lines are built even when there are no runs and are then dropped, so
    // replaySummaryLines() also gets the default report when the dialog opens.
    for (const std::string& line : replaySummaryLines(result)) shares << QString::fromStdString(line);
    summary->setText(result.runs == 0 ? QString("No runs yet") : shares.join("\n"));
    std::vector<std::string> lines;
    for (const CReplayTeam& team : result.teams) lines.push_back(replayTeamLine(team));
    fillList(teams, lines);
    lines.clear();
    for (const CReplayPlayer& player : result.players) lines.push_back(replayPlayerLine(player));
    fillList(players, lines);
    showChart();
}

// One box a team from its 10th to its 90th percentile of wins, the mean
// across it, and a point at its real wins.
void CReplayReportDlg::showChart() {
    auto* ranges = new QBoxPlotSeries;
    ranges->setName("Wins in the runs, 10-90 %");
    auto* real = new QScatterSeries;
    real->setName("Real wins");
    real->setMarkerSize(8);
    QStringList names;
    // Starting at 1 gives the wins axis a real extent even without teams: it then runs from 0 to 3
    // before the rounding.
    int most = 1;
    for (const CReplayTeam& team : result.teams) {
        const QString name = QString::fromStdString(team.name);
        names << name;
        auto* box = new QBoxSet(name);
        // The extremes equal the quartiles, so the whiskers have no length and the box alone spans
        // the range. With winsLow 38, meanWins 45 and winsHigh 52, the box runs from 38 to 52 with
        // its line at 45.
        box->setValue(QBoxSet::LowerExtreme, team.winsLow);
        box->setValue(QBoxSet::LowerQuartile, team.winsLow);
        box->setValue(QBoxSet::Median, team.meanWins);
        box->setValue(QBoxSet::UpperQuartile, team.winsHigh);
        box->setValue(QBoxSet::UpperExtreme, team.winsHigh);
        ranges->append(box);
        // Category i of the axis is centred on x = i. The name was appended just above, so size()
        // - 1 is this team's index: the first team's point sits at 0, over its own box.
        real->append(names.size() - 1, team.real.wins);
        most = std::max({most, team.winsHigh, team.real.wins});
    }
    auto* view = new QChart;
    view->addSeries(ranges);
    view->addSeries(real);
    auto* axisTeams = new QBarCategoryAxis;
    axisTeams->append(names);
    axisTeams->setLabelsAngle(-90);
    QFont small = axisTeams->labelsFont();
    small.setPointSize(7);
    axisTeams->setLabelsFont(small);
    view->addAxis(axisTeams, Qt::AlignBottom);
    ranges->attachAxis(axisTeams);
    real->attachAxis(axisTeams);
    auto* wins = new QValueAxis;
    // The two extra wins leave room above the highest mark. If the largest value is 63 the range
    // is 0 to 65, which applyNiceNumbers() then adjusts to round tick values.
    wins->setRange(0, most + 2);
    wins->applyNiceNumbers();
    wins->setLabelFormat("%d");
    wins->setTitleText("Wins");
    view->addAxis(wins, Qt::AlignLeft);
    ranges->attachAxis(wins);
    real->attachAxis(wins);
    view->legend()->setAlignment(Qt::AlignTop);
    // The view gives up ownership of the chart it held when a new one is set, so the old chart is
    // deleted here to avoid piling up one per run.
    QChart* old = chart->chart();
    chart->setChart(view);
    delete old;
}

}  // namespace brellion
