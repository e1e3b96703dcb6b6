/*
 * Plays a chosen number of simulated seasons and shows the outcome as a text table, a summary line
 * and a bar chart. The Run button passes the spin box's value to run(), which blocks behind a
 * progress dialog while computePlayoffOdds() fills `result`. showOdds() then rebuilds the whole
 * display from that one field and calls showChart() last. The constructor ends with the same
 * showOdds() call, so a dialog without runs is drawn by the same path as a finished one.
 */
#include "app/PlayoffOddsDlg.h"

#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "app/RunsDialogParts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QValueAxis>

#include <utility>

namespace brellion {

namespace {

constexpr int kDefaultRuns = 1000;

}  // namespace

CPlayoffOddsDlg::CPlayoffOddsDlg(QWidget* parent, std::string dataFolder, std::string leagueName)
    : CHelpDialog(parent, kHelpPlayoffOdds),
      dataFolder(std::move(dataFolder)),
      leagueName(std::move(leagueName)),
      runs(makeRunsBox(this, kDefaultRuns)),
      runButton(makeButton(this, 1, "Run")),
      header(new QLabel(this)),
      table(makeList(this, 107)),
      summary(new QLabel(this)),
      chart(new QChartView(this)) {
    setWindowTitle(kTitle);
    // The font is set before the table is measured below: children inherit it, so the 14 line
    // heights are counted in the report font.
    setFont(reportFont());
    header->setFont(reportFont());
    fitListWidth(table, static_cast<int>(oddsHeaderLine(kPlayoffRounds).size()) + 2);
    table->setMinimumHeight(table->fontMetrics().lineSpacing() * 14);
    chart->setMinimumSize(600, 260);
    chart->setRenderHint(QPainter::Antialiasing);
    QPushButton* ok = makeButton(this, 2, "OK");

    auto* grid = new QGridLayout(page());
    grid->addWidget(new QLabel("Runs", this), 0, 0);
    grid->addWidget(runs, 0, 1);
    grid->addWidget(runButton, 0, 2);
    grid->addWidget(summary, 0, 3);
    grid->addWidget(header, 1, 0, 1, 5);
    grid->addWidget(table, 2, 0, 1, 5);
    grid->addWidget(chart, 3, 0, 1, 5);
    grid->addWidget(ok, 4, 4, Qt::AlignRight);
    grid->setColumnStretch(3, 1);

    connect(runButton, &QPushButton::clicked, this, [this] { run(this->runs->value()); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    showOdds();
}

// The simulation runs on worker threads; this thread keeps the progress dialog
// alive and its Cancel button working.
void CPlayoffOddsDlg::run(int count) {
    // Events are processed while the call below is still busy, so the button stays off to keep a
    // click from starting a second run inside the first.
    runButton->setEnabled(false);
    playRunsWithProgress(this, kTitle, count, [this](const CRunOptions& options) {
        // Assigned only when the computation returns. If it throws a std::runtime_error,
        // playRunsWithProgress() shows the message and returns normally, and the previous result
        // is displayed again.
        result = computePlayoffOdds(dataFolder, leagueName, options);
    });
    runButton->setEnabled(true);
    showOdds();
}

void CPlayoffOddsDlg::showOdds() {
    header->setText(QString::fromStdString(oddsHeaderLine(result.roundCount)));
    std::vector<std::string> lines;
    for (const COddsGroup& group : result.groups) {
        lines.push_back(group.title);
        for (const CTeamOdds& team : group.teams) lines.push_back(oddsTeamLine(team, result.roundCount));
    }
    fillList(table, lines);
    // With runs at 412 and cancelled set, this reads "412 runs (cancelled), chances in percent".
    summary->setText(result.runs == 0 ? "No runs yet"
                                      : QString("%1 runs%2, chances in percent")
                                            .arg(result.runs)
                                            .arg(result.cancelled ? " (cancelled)" : ""));
    showChart();
}

void CPlayoffOddsDlg::showChart() {
    auto* playoffs = new QBarSet("Playoffs");
    auto* championship = new QBarSet("Championship");
    QStringList teams;
    // Each pass adds one name and one value to both sets, so position i means the same team in all
    // three.
    for (const COddsGroup& group : result.groups)
        for (const CTeamOdds& team : group.teams) {
            teams << QString::fromStdString(team.name);
            *playoffs << team.playoffPlace;
            *championship << team.championship;
        }
    auto* series = new QBarSeries;
    series->append(playoffs);
    series->append(championship);
    auto* view = new QChart;
    view->addSeries(series);
    auto* names = new QBarCategoryAxis;
    names->append(teams);
    names->setLabelsAngle(-90);
    QFont small = names->labelsFont();
    small.setPointSize(7);
    names->setLabelsFont(small);
    view->addAxis(names, Qt::AlignBottom);
    // An axis can be attached only after both it and the series have been added to the chart,
    // hence the order of these calls.
    series->attachAxis(names);
    auto* percent = new QValueAxis;
    percent->setRange(0, 100);
    percent->setLabelFormat("%d%%");
    view->addAxis(percent, Qt::AlignLeft);
    series->attachAxis(percent);
    view->legend()->setAlignment(Qt::AlignTop);
    // setChart() takes ownership of the new chart and hands the previous one back to the caller,
    // so it is deleted here, once the view no longer uses it.
    QChart* old = chart->chart();
    chart->setChart(view);
    delete old;
}

}  // namespace brellion
