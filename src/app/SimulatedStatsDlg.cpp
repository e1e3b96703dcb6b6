/*
 * Shows what a statistics model holds for one team and passes clicks on to that model. The team
 * list, the two half buttons and the sortable headers change the model first and then call
 * refresh(), which reads the lists and the shown half back from it. The selected team and half
 * therefore live in the model, not in the widgets. The dialog keeps only a reference, so the model
 * must outlive it.
 */
#include "app/SimulatedStatsDlg.h"

#include "app/DialogParts.h"
#include "app/ExportButton.h"
#include "app/HelpTopics.h"
#include "app/PlayerPageDlg.h"
#include "document/report_commands.h"
#include "reports/SimulatedStatsModel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>


namespace brellion {

namespace {

// These numbers serve both as ids in the button group and as part of the object names, so
// refresh() and the click handler must use the same constants.
constexpr int kSeasonButton = 1292;
constexpr int kPlayoffButton = 1293;
// Wide and tall enough for a whole block (30 players, totals, opponents) side by side.
constexpr int kLineColumns = 80;
constexpr int kVisibleLines = 17;

// The id is used twice: 1292 gives the object name "ctl1292" and is also the number idClicked
// reports. A button group is exclusive by default, so checking one half unchecks the other.
QRadioButton* makeRadio(QWidget* parent, QButtonGroup* group, int id, const char* caption) {
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(QString("ctl%1").arg(id));
    group->addButton(radio, id);
    return radio;
}

}  // namespace

CSimulatedStatsDlg::CSimulatedStatsDlg(QWidget* parent, CSimulatedStatsModel& model)
    : CHelpDialog(parent, kHelpSimulatedStats),
      model(model),
      teams(makeList(this, 107)),
      shooting(makeList(this, 1171)),
      other(makeList(this, 1215)),
      halves(new QButtonGroup(this)) {
    setWindowTitle(kTitle);
    QPushButton* ok = setUpStatisticsLists(this, teams, shooting, other, kLineColumns, kVisibleLines);
    // layOut() puts the radio buttons into the group, so it must run before refresh(), which looks
    // them up by id and uses the result without a null check.
    layOut(ok);
    connectControls(ok);
    refresh();
}

QLabel* CSimulatedStatsDlg::shootingHeader() {
    return makeSortingHeader(this, "shootingHeader", CSimulatedStatsModel::kShootingHeader, shooting,
                             [this](int position) {
                                 model.clickShootingHeader(position);
                                 refresh();
                             });
}

QLabel* CSimulatedStatsDlg::otherHeader() {
    return makeSortingHeader(this, "otherHeader", CSimulatedStatsModel::kOtherHeader, other, [this](int position) {
        model.clickOtherHeader(position);
        refresh();
    });
}

void CSimulatedStatsDlg::layOut(QPushButton* ok) {
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(makeRadio(this, halves, kSeasonButton, "season"));
    bottom->addWidget(makeRadio(this, halves, kPlayoffButton, "playoff"));
    bottom->addStretch();
    // The lambda reads the model when it is called, not while the dialog is being built.
    bottom->addWidget(
        makeExportButton(this, model.dataFolder(), "simulated", [this] { return simulatedStatsExport(this->model); }));
    bottom->addWidget(ok);
    auto* grid = new QGridLayout(page());
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);  // extra room goes to the statistics lines
    grid->addWidget(new QLabel("Teams", this), 0, 0);
    // The team list spans rows 1 to 3, beside both statistics lists and the header between them.
    grid->addWidget(teams, 1, 0, 3, 1);
    grid->addWidget(shootingHeader(), 0, 1);
    grid->addWidget(shooting, 1, 1);
    grid->addWidget(otherHeader(), 2, 1);
    grid->addWidget(other, 3, 1);
    grid->addLayout(bottom, 4, 0, 1, 2);
}

void CSimulatedStatsDlg::connectControls(QPushButton* ok) {
    // Qt reports row -1 when the list has no current row, and that value reaches selectTeam()
    // unchanged.
    connect(teams, &QListWidget::currentRowChanged, this, [this](int row) {
        model.selectTeam(row);
        refresh();
    });
    // Either half rebuilds when clicked, also the one already shown.
    connect(halves, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == kPlayoffButton) model.clickPlayoff();
        else model.clickSeason();
        refresh();
    });
    // Both lists look up the player with the same row number in the model's values, so their lines
    // must keep the same order.
    for (QListWidget* list : {shooting, other})
        openPlayerPages(list, [this](int row) {
            const int team = model.selectedTeam();
            return statisticsLine(model.dataFolder(), model.leagueName(), model.values(), row,
                                  team >= 0 ? model.teams()[team] : std::string());
        });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CSimulatedStatsDlg::refresh() {
    // setChecked() does not emit idClicked, so showing the model's half here does not start
    // another rebuild.
    halves->button(model.half() == EStatHalf::Playoff ? kPlayoffButton : kSeasonButton)->setChecked(true);
    fillList(teams, model.teams(), model.selectedTeam());
    fillList(shooting, model.shootingLines());
    fillList(other, model.otherLines());
}

// The model lives on this function's stack. exec() blocks until the dialog closes, and the
// temporary dialog is destroyed at the end of that statement, before the model.
void openSimulatedStatsDialog(QWidget* parent, CKovDoc& doc) {
    const std::optional<CStatsViewSettings> settings = simulatedStatsCommand(doc);
    if (!settings) return;
    CSimulatedStatsModel model(settings->dataFolder, settings->leagueName, settings->half);
    CSimulatedStatsDlg(parent, model).exec();
}

}  // namespace brellion
