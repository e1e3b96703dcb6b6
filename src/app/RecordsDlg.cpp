/*
 * Shows the record book of the current league's game archive and leads from a record to its
 * holders and on to a box score. openRecordsDialog() builds the model as a local and runs the
 * dialog modally, so the model outlives the reference the dialog keeps. Inside the dialog the left
 * row selects what the right list holds, and both row numbers together identify a game.
 */
#include "app/RecordsDlg.h"

#include "app/BoxScoreDlg.h"
#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "app/QtPrompt.h"
#include "document/KovDoc.h"
#include "season/ArchiveRecords.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace brellion {

CRecordsDlg::CRecordsDlg(QWidget* parent, const CRecordsModel& model, const std::string& archivePath)
    : CHelpDialog(parent, kHelpRecords),
      model(model),
      archivePath(archivePath),
      lists(makeList(this, 101)),
      entries(makeList(this, 102)) {
    setWindowTitle(kTitle);
    entries->setFont(reportFont());
    fitListSize(lists, 36, 24);
    fitListSize(entries, 76, 24);
    QPushButton* ok = makeButton(this, 1, "OK");
    ok->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Record", this), 0, 0);
    grid->addWidget(new QLabel("Holders (double-click a game to open its box score)", this), 0, 1);
    grid->addWidget(lists, 1, 0);
    grid->addWidget(entries, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(ok, 2, 1, Qt::AlignRight);

    connect(lists, &QListWidget::currentRowChanged, this,
            [this](int row) { fillList(entries, this->model.entryLines(row)); });
    connect(entries, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // A line for which the model has no game yields an empty optional, and nothing opens.
        if (const auto game = this->model.gameAt(lists->currentRow(), entries->row(item)))
            showArchivedGame(this, this->archivePath, *game);
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    fillList(lists, model.listNames(), 0);
    // Filled directly, so the first record's holders show whether or not the line above emitted a
    // row change.
    fillList(entries, model.entryLines(0));
}

void openRecordsDialog(QWidget* parent, CKovDoc& doc) {
    if (doc.leagueCommandsIgnored()) return;
    doc.settleLeague();
    const std::string path = doc.files().archive();
    CQtPrompt prompt(parent);
    try {
        const CRecordsModel model(CArchive(path), 0);
        // message() returns nothing, so this ends the command as soon as the box is closed, before
        // a dialog is built.
        if (model.empty()) return prompt.message("The game archive " + path + " holds no league game yet.");
        CRecordsDlg(parent, model, path).exec();
    } catch (const CFileError& error) {
        prompt.message(error.what());
    }
}

}  // namespace brellion
