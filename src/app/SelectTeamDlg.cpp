/*
 * Lets the user pick one team from a list. Each change of row goes into the model at once, while
 * OK and Cancel just set the dialog's result for the caller.
 */
#include "app/SelectTeamDlg.h"

#include "app/DialogParts.h"
#include "engine/SelectTeamModel.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace brellion {

CSelectTeamDlg::CSelectTeamDlg(QWidget* parent, CSelectTeamModel& model) : QDialog(parent) {
    setWindowTitle("Select Team");
    QListWidget* teams = makeList(this, 107);
    // Filled before the connection is made, so setting the initial row does not call back into the
    // model.
    fillList(teams, model.teams, model.selected);
    connect(teams, &QListWidget::currentRowChanged, this, [&model](int row) { model.select(row); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Choose Team", this));
    layout->addWidget(teams);
    layout->addWidget(buttons);
}

}  // namespace brellion
