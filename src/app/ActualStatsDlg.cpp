/*
 * Puts a statistics model on screen in three lists and passes the user's clicks back to it. The
 * model holds the selected team, the sorting and the finished lines, so the dialog keeps no
 * statistics of its own. A chosen team or a clicked header changes the model first, then refresh()
 * copies the model's state back into the lists and the note. The constructor has to call layOut()
 * before refresh(), because layOut() creates the note label that refresh() writes to.
 */
#include "app/ActualStatsDlg.h"

#include "app/DialogParts.h"
#include "app/ExportButton.h"
#include "app/HelpTopics.h"
#include "app/PlayerPageDlg.h"
#include "document/report_commands.h"
#include "reports/ActualStatsModel.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace brellion {

namespace {

// Wide enough for the longer header; tall enough for a whole roster of 15.
constexpr int kLineColumns = 78;
constexpr int kVisibleLines = 15;

}  // namespace

// The model is held by reference and must outlive the dialog.
CActualStatsDlg::CActualStatsDlg(QWidget* parent, CActualStatsModel& model)
    : CHelpDialog(parent, kHelpActualStats),
      model(model),
      teams(makeList(this, 107)),
      shooting(makeList(this, 108)),
      other(makeList(this, 1215)) {
    setWindowTitle(kTitle);
    QPushButton* ok = setUpStatisticsLists(this, teams, shooting, other, kLineColumns, kVisibleLines);
    layOut(ok);
    connect(teams, &QListWidget::currentRowChanged, this, [this](int row) {
        // Inside the lambda the bare name would mean the constructor's parameter, which is not
        // captured; this-> reaches the member.
        this->model.selectTeam(row);
        refresh();
    });
    for (QListWidget* list : {shooting, other})
        openPlayerPages(list, [this](int row) {
            // Looked up when a player is opened, not when the dialog is built, so the row is
            // matched with the team and order shown at that moment. A negative selected team means
            // none is chosen, and an empty team name is passed instead of indexing the list.
            const int team = this->model.selectedTeam();
            return statisticsLine(this->model.dataFolder(), this->model.leagueName(), this->model.values(), row,
                                  team >= 0 ? this->model.teams()[team] : std::string());
        });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    refresh();
}

void CActualStatsDlg::layOut(QPushButton* ok) {
    auto* grid = new QGridLayout(page());
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);  // extra room goes to the statistics lines
    grid->addWidget(new QLabel("Teams", this), 0, 0);
    // Spans rows 1 to 3, beside both statistics lists and the header between them.
    grid->addWidget(teams, 1, 0, 3, 1);
    grid->addWidget(makeSortingHeader(this, "shootingHeader", CActualStatsModel::kShootingHeader, shooting,
                                      [this](int position) {
                                          this->model.clickShootingHeader(position);
                                          refresh();
                                      }),
                    0, 1);
    grid->addWidget(shooting, 1, 1);
    grid->addWidget(makeSortingHeader(this, "otherHeader", CActualStatsModel::kOtherHeader, other,
                                      [this](int position) {
                                          this->model.clickOtherHeader(position);
                                          refresh();
                                      }),
                    2, 1);
    grid->addWidget(other, 3, 1);
    estimatedNote = new QLabel(this);
    grid->addWidget(estimatedNote, 4, 1);
    // Shares its cell with the export button below: one is aligned right, the other left.
    grid->addWidget(ok, 5, 1, Qt::AlignRight);
    grid->addWidget(
        makeExportButton(this, model.dataFolder(), "actual", [this] { return actualStatsExport(this->model); }), 5, 1,
        Qt::AlignLeft);
}

void CActualStatsDlg::refresh() {
    fillList(teams, model.teams(), model.selectedTeam());
    fillList(shooting, model.shootingLines());
    fillList(other, model.otherLines());
    estimatedNote->setText(QString::fromStdString(model.estimatedNote()));
}

void openActualStatsDialog(QWidget* parent, CKovDoc& doc) {
    const std::optional<CStatsViewSettings> settings = actualStatsCommand(doc);
    if (!settings) return;
    // A local is enough: exec() returns only once the dialog is closed, and the temporary dialog
    // is destroyed before the model.
    CActualStatsModel model(settings->dataFolder, settings->leagueName);
    CActualStatsDlg(parent, model).exec();
}

}  // namespace brellion
