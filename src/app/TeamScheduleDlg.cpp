/*
 * Shows one team's schedule beside a chart of its points, both read from the model by refresh()
 * whenever another team is selected. Double-clicking a game asks the model for its place in the
 * archive and opens the box score from there.
 */
#include "app/TeamScheduleDlg.h"

#include "app/BoxScoreDlg.h"
#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "app/LineChart.h"
#include "season/TeamScheduleModel.h"

#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace brellion {

CTeamScheduleDlg::CTeamScheduleDlg(QWidget* parent, CTeamScheduleModel& model)
    : CHelpDialog(parent, kHelpTeamSchedule),
      model(model),
      teams(makeList(this, 107)),
      games(makeList(this, 108)),
      points(makeLineChart(this, "pointsChart", {"Points by game", "Game (played games in date order)", "Points"})) {
    setWindowTitle(CTeamScheduleModel::kTitle);
    games->setFont(reportFont());
    fitListWidth(teams, 20);
    fitListWidth(games, 36);
    games->setMinimumHeight(games->fontMetrics().lineSpacing() * 24);
    QPushButton* ok = makeButton(this, 1, "OK");
    ok->setDefault(true);

    auto* grid = new QGridLayout(page());
    grid->addWidget(new QLabel("Team", this), 0, 0);
    grid->addWidget(new QLabel("Schedule", this), 0, 1);
    grid->addWidget(teams, 1, 0);
    grid->addWidget(games, 1, 1);
    grid->addWidget(points, 1, 2);
    // Extra width goes to the chart; the two lists do not compete for it.
    grid->setColumnStretch(2, 1);
    grid->addWidget(ok, 2, 2, Qt::AlignRight);

    connect(teams, &QListWidget::currentRowChanged, this, [this](int row) {
        this->model.selectTeam(row);
        refresh();
    });
    // A played game opens its box score from the archive.
    connect(games, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The list row is used as the model's line number, so the list must keep the order of
        // scheduleLines(). An empty result means there is no played game on that line.
        const std::optional<CGridPosition> cell = this->model.playedGameAt(games->row(item));
        // With no archive path set, a double-click does nothing even on a played game.
        if (cell && !this->model.archivePath.empty()) showArchivedGame(this, this->model.archivePath, *cell);
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    refresh();
}

// The team list is refilled too, with the model's selected row, so it agrees with the games and
// the chart.
void CTeamScheduleDlg::refresh() {
    fillList(teams, model.teams(), model.selectedTeam());
    fillList(games, model.scheduleLines());
    setChartLines(points, model.pointsLines());
}

}  // namespace brellion
