/*
 * Lists the lines of a playoff results model and opens a game's box score on a double-click. The
 * dialog copies nothing but the text: playedGameAt() turns the row number back into a game, so the
 * rows must stay in the order of model.lines().
 */
#include "app/PlayoffResultsDlg.h"

#include "app/BoxScoreDlg.h"
#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "season/PlayoffResultsModel.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brellion {

CPlayoffResultsDlg::CPlayoffResultsDlg(QWidget* parent, const CPlayoffResultsModel& model)
    : CHelpDialog(parent, kHelpPlayoffResults) {
    setWindowTitle(CPlayoffResultsModel::kTitle);
    QListWidget* lines = makeList(this, 107);
    lines->setFont(reportFont());
    fitListWidth(lines, 64);
    lines->setMinimumHeight(lines->fontMetrics().lineSpacing() * 28);
    fillList(lines, model.lines());
    QPushButton* ok = makeButton(this, 1, "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // A line of a played game opens its box score from the archive; the model outlives the dialog.
    connect(lines, &QListWidget::itemDoubleClicked, this, [this, lines, &model](QListWidgetItem* item) {
        const std::optional<CGridPosition> cell = model.playedGameAt(lines->row(item));
        // A row without a played game, or a model with an empty archive path, makes the
        // double-click do nothing.
        if (cell && !model.archivePath.empty()) showArchivedGame(this, model.archivePath, *cell);
    });
    auto* layout = new QVBoxLayout(page());
    layout->addWidget(lines);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

}  // namespace brellion
