/*
 * Shows the play types as radio buttons and writes the choice straight into the caller's model.
 * Each button's connection holds the model by reference, so the model has to outlive the dialog.
 * OK and Cancel only close the dialog with a result.
 */
#include "app/PlayTypeDlg.h"

#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "engine/PlayTypeModel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brellion {

CPlayTypeDlg::CPlayTypeDlg(QWidget* parent, CPlayTypeModel& model) : CHelpDialog(parent, kHelpChoosePlayType) {
    setWindowTitle("Choose play type");
    auto* layout = new QVBoxLayout(page());
    const struct {
        int id;
        const char* caption;
        EPlayType playType;
    } choices[] = {{1163, "Exhibition Game", EPlayType::Exhibition},
                   {1164, "League Game", EPlayType::League},
                   {1165, "Single Team League Game", EPlayType::SingleTeam}};
    for (const auto& choice : choices) {
        auto* radio = new QRadioButton(choice.caption, this);
        radio->setObjectName(QString("ctl%1").arg(choice.id));
        // Set before the connection is made, so showing the model's present choice does not call
        // check.
        radio->setChecked(model.checked == choice.playType);
        const EPlayType playType = choice.playType;
        connect(radio, &QRadioButton::toggled, this, [&model, playType](bool on) {
            // A change toggles two buttons, one off and one on; only the one switched on reports,
            // so check runs once.
            if (on) model.check(playType);
        });
        layout->addWidget(radio);
    }
    auto* league = new QFormLayout;
    league->addRow("Current League", makeReadOnlyEdit(this, 1111, model.leagueText));
    layout->addLayout(league);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

}  // namespace brellion
