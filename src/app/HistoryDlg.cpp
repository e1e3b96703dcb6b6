/*
 * Shows a league's finished seasons in a window with a list of views on the left and the lines of
 * the chosen one on the right. Choosing a view or asking for a player's career first changes the
 * model, then refills the lines from it, so the model holds what is on show. The opening function
 * settles the league before it reads the archive, and shows the window only when there is a season
 * to show.
 */
#include "app/HistoryDlg.h"

#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "app/QtPrompt.h"
#include "document/KovDoc.h"
#include "reports/SeasonHistory.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace brellion {

CHistoryDlg::CHistoryDlg(QWidget* parent, CHistoryModel& model)
    : CHelpDialog(parent, kHelpHistory),
      model(model),
      views(makeList(page(), 101)),
      lines(makeList(page(), 102)),
      player(new QLineEdit(page())) {
    setWindowTitle(kTitle);
    lines->setFont(reportFont());
    fitListSize(views, 16, 24);
    fitListSize(lines, 76, 24);
    player->setObjectName("ctl103");
    QPushButton* career = makeButton(page(), 104, "&Career");
    QPushButton* ok = makeButton(page(), 1, "OK");
    ok->setDefault(true);

    auto* grid = new QGridLayout(page());
    grid->addWidget(new QLabel("View", page()), 0, 0);
    grid->addWidget(views, 1, 0, 2, 1);
    grid->addWidget(lines, 0, 1, 2, 3);
    grid->addWidget(new QLabel("Player", page()), 2, 1);
    grid->addWidget(player, 2, 2);
    grid->addWidget(career, 2, 3);
    grid->addWidget(ok, 3, 3, Qt::AlignRight);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);

    connect(views, &QListWidget::currentRowChanged, this, [this](int row) {
        // Qt reports row -1 when the list has no current row, and the model then keeps its view.
        if (row < 0) return;
        // Written with this-> because the plain name would mean the constructor's parameter, which
        // the lambda does not capture.
        this->model.selectView(row);
        fillList(lines, this->model.lines());
    });
    connect(career, &QPushButton::clicked, this, &CHistoryDlg::showCareer);
    connect(player, &QLineEdit::returnPressed, this, &CHistoryDlg::showCareer);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    fillList(views, model.views(), model.selectedView());
    fillList(lines, model.lines());
}

void CHistoryDlg::showCareer() {
    // A refusal is a text for the user; the lists then stay as they were.
    if (const auto refusal = model.showPlayer(player->text().toStdString())) {
        CQtPrompt(this).message(*refusal);
        return;
    }
    views->clearSelection();
    fillList(lines, model.lines());
}

void openHistoryDialog(QWidget* parent, CKovDoc& doc) {
    if (doc.leagueCommandsIgnored()) return;
    doc.settleLeague();
    const std::string path = doc.files().archive();
    CQtPrompt prompt(parent);
    try {
        // The dialog keeps only a reference, so the model must live until exec returns.
        CHistoryModel model(path);
        if (model.seasons().empty())
            return prompt.message("No season of the league " + doc.leagueName +
                                  " is finished yet: League > New Season keeps one in the history.");
        CHistoryDlg(parent, model).exec();
    } catch (const CFileError& error) {
        prompt.message(error.what());
    }
}

}  // namespace brellion
