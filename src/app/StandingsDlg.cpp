/*
 * Shows a group's standings, the selected team's record against its opponents and the group's race
 * as a chart with a legend. Choosing a group or a standings line changes the model, and refresh()
 * then redraws all of it from there. The dialog holds no standings of its own, and the model it
 * refers to must outlive it.
 */
#include "app/StandingsDlg.h"

#include "app/DialogParts.h"
#include "app/ExportButton.h"
#include "app/HelpTopics.h"
#include "app/LineChart.h"
#include "season/StandingsModel.h"

#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstring>

namespace brellion {

// The legend is built from the chart, so race has to stay declared before raceLegend in the class:
// members are initialized in the order of declaration.
CStandingsDlg::CStandingsDlg(QWidget* parent, CStandingsModel& model)
    : CHelpDialog(parent, kHelpStandings),
      model(model),
      groups(makeList(this, 1185)),
      standings(makeList(this, 107)),
      opponents(makeList(this, 108)),
      race(makeLineChart(this, "raceChart",
                         {"Standings race", "Day of the season (days with games)", "Games above .500"})),
      raceLegend(new CChartLegend(this, race)) {
    setWindowTitle(CStandingsModel::kTitle);
    // Children without a font of their own inherit this one. It is set before layOut(), which
    // measures line heights from the lists' fonts.
    setFont(reportFont());
    QPushButton* ok = makeButton(this, 1, "OK");
    ok->setDefault(true);
    layOut(ok);
    connectLists(ok);
    refresh();
}

void CStandingsDlg::layOut(QPushButton* ok) {
    // The width follows the length of the header text, so a longer header widens its list as well.
    fitListWidth(standings, static_cast<int>(std::strlen(CStandingsModel::kStandingsHeader)));
    fitListWidth(opponents, static_cast<int>(std::strlen(CStandingsModel::kOpponentsHeader)) + 2);
    fitListWidth(groups, 24);
    // At most six lines plus the frame at top and bottom: with a line spacing of 15 and a frame of
    // 1 that is 6 * 15 + 2 * 1 = 92 pixels.
    groups->setMaximumHeight(groups->fontMetrics().lineSpacing() * 6 + 2 * groups->frameWidth());
    standings->setMinimumHeight(standings->fontMetrics().lineSpacing() * 8);
    // Tall enough for a label at every whole game of a close race.
    race->setMinimumHeight(300);
    auto* grid = new QGridLayout(page());
    grid->setVerticalSpacing(2);
    grid->addWidget(makeListHeader(this, 1187, CStandingsModel::kStandingsHeader, standings), 0, 0);
    grid->addWidget(standings, 1, 0, 3, 1);
    grid->addWidget(makeListHeader(this, 1188, CStandingsModel::kOpponentsHeader, opponents), 0, 1);
    grid->addWidget(opponents, 1, 1, 3, 1);
    grid->addWidget(groups, 4, 0);
    // The legend beside the chart, so that the chart keeps the height its axes' labels need.
    grid->addWidget(race, 5, 0);
    // Without the alignment the legend would be stretched over the full height of the chart's row.
    grid->addWidget(raceLegend, 5, 1, Qt::AlignTop);
    grid->addWidget(makeReadOnlyEdit(this, 1111, model.dataFolderText()), 6, 0);
    grid->addWidget(ok, 6, 1, Qt::AlignRight);
    // Shares the grid cell of the OK button; the opposite alignments keep the two apart.
    grid->addWidget(
        makeExportButton(this, model.dataFolderText(), "standings", [this] { return standingsExport(this->model); }), 6,
        1, Qt::AlignLeft);
}

void CStandingsDlg::connectLists(QPushButton* ok) {
    connect(groups, &QListWidget::currentRowChanged, this, [this](int row) {
        this->model.selectGroup(row);
        refresh();
    });
    // A standings line picks the team whose record the opponents list shows.
    connect(standings, &QListWidget::currentRowChanged, this, [this](int row) {
        this->model.selectLine(row);
        refresh();
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CStandingsDlg::refresh() {
    fillList(groups, model.groups(), model.selectedGroup());
    fillList(standings, model.standingLines(), model.selectedLine());
    fillList(opponents, model.opponentLines());
    // Fetched once and given to both, so the legend matches the lines drawn in the chart.
    const std::vector<CChartLine> lines = model.raceLines();
    setChartLines(race, lines);
    raceLegend->setLines(lines);
}

}  // namespace brellion
