/*
 * Shows one team's statistics of a game as a list, with two buttons to switch teams and a chart of
 * the game's flow below. A team button tells CGameStatsModel which side to show, and refresh()
 * then refills the list from its lines. The chart is drawn once, as it covers both teams and a
 * switch does not change it.
 */
#include "app/GameStatsDlg.h"

#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "app/LineChart.h"
#include "engine/GameStatsModel.h"

#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

namespace brellion {

CGameStatsDlg::CGameStatsDlg(QWidget* parent, CGameStatsModel& model)
    : CHelpDialog(parent, kHelpGameStatistics),
      model(model),
      lines(makeList(this, 107)),
      flow(makeLineChart(this, "gameFlowChart", {"Game flow", "Minutes played", "Home lead (points)"})) {
    setWindowTitle("Game Statistics");
    setWindowFlag(Qt::WindowContextHelpButtonHint);
    // The font must be set before layOut(), which takes the list's minimum height from its font.
    setFont(reportFont());
    QPushButton* visitor = makeButton(this, 1213, QString::fromStdString(model.visitorButton));
    QPushButton* home = makeButton(this, 1214, QString::fromStdString(model.homeButton));
    QPushButton* ok = makeButton(this, 1, "OK");
    ok->setDefault(true);
    layOut(visitor, home, ok);
    connectButtons(visitor, home, ok);
    setChartLines(flow, {model.gameFlowLine()});
    refresh();
}

void CGameStatsDlg::layOut(QPushButton* visitor, QPushButton* home, QPushButton* ok) {
    QLabel* header = makeListHeader(this, 0, CGameStatsModel::kHeader, lines);
    // The header's length in characters sets the list's width, so a column added to kHeader widens
    // the list too.
    fitListWidth(lines, static_cast<int>(std::strlen(CGameStatsModel::kHeader)));
    lines->setMinimumHeight(lines->fontMetrics().lineSpacing() * 16);
    auto* teams = new QHBoxLayout;
    teams->addWidget(visitor);
    teams->addWidget(home);
    teams->addStretch();
    auto* layout = new QVBoxLayout(page());
    layout->addLayout(teams);
    layout->addWidget(header);
    layout->setSpacing(2);
    layout->addWidget(lines);
    layout->addWidget(flow);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

void CGameStatsDlg::connectButtons(QPushButton* visitor, QPushButton* home, QPushButton* ok) {
    // The model keeps the chosen side, so refresh() needs no argument, and its first call in the
    // constructor shows the side the model starts with.
    connect(visitor, &QPushButton::clicked, this, [this] {
        this->model.showVisitor();
        refresh();
    });
    connect(home, &QPushButton::clicked, this, [this] {
        this->model.showHome();
        refresh();
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CGameStatsDlg::refresh() { fillList(lines, model.lines()); }

}  // namespace brellion
