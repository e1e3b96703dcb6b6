/*
 * Lets the user pick two teams and set the options of a game, writing each change straight into
 * the model. The lists and check boxes start from the model's values and update it through
 * signals, so the model must outlive the dialog. OK leaves the final decision to model.pressOk().
 */
#include "app/SelectTeamsDlg.h"

#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "app/QtPrompt.h"
#include "engine/SelectTeamsModel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace brellion {

namespace {

// `checked` is the starting state and `target` the variable kept up to date; callers pass the same
// field for both. The state is set before the connection is made, so only later toggles write to
// `target`.
QCheckBox* makeCheckBox(QWidget* parent, int id, const char* caption, bool checked, bool& target) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString("ctl%1").arg(id));
    box->setChecked(checked);
    QObject::connect(box, &QCheckBox::toggled, parent, [&target](bool on) { target = on; });
    return box;
}

}  // namespace

CSelectTeamsDlg::CSelectTeamsDlg(QWidget* parent, CSelectTeamsModel& model) : CHelpDialog(parent, kHelpSelectTeams) {
    setWindowTitle("Select Teams");
    QListWidget* visitors = makeList(this, 1172);
    QListWidget* homes = makeList(this, 108);
    // Both lists are filled before their signals are connected, so showing the initial selection
    // does not call back into the model.
    fillList(visitors, model.teams, model.visitorSelected);
    fillList(homes, model.teams, model.homeSelected);
    connect(visitors, &QListWidget::currentRowChanged, this, [&model](int row) { model.selectVisitor(row); });
    connect(homes, &QListWidget::currentRowChanged, this, [&model](int row) { model.selectHome(row); });
    QPushButton* ok = makeButton(this, 1, "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this, &model] {
        CQtPrompt prompt(this);
        // When pressOk() returns false the dialog stays open with the choices as they are.
        if (model.pressOk(prompt)) accept();
    });

    auto* grid = new QGridLayout(page());
    grid->addWidget(new QLabel("Visitor", this), 0, 0);
    grid->addWidget(new QLabel("Home", this), 0, 1);
    grid->addWidget(visitors, 1, 0);
    grid->addWidget(homes, 1, 1);
    grid->addWidget(makeCheckBox(this, 1098, "Computer", model.computerVisitor, model.computerVisitor), 2, 0);
    grid->addWidget(makeCheckBox(this, 1173, "Computer", model.computerHome, model.computerHome), 2, 1);
    grid->addWidget(new QLabel("Current League", this), 3, 0);
    grid->addWidget(makeReadOnlyEdit(this, 1113, model.leagueText), 3, 1);
    grid->addWidget(
        makeCheckBox(this, 1200, "Home Court Advantage", model.homeCourtAdvantage, model.homeCourtAdvantage), 4, 0);
    grid->addWidget(
        makeCheckBox(this, 1243, "Swap Home and Visitor", model.swapHomeAndVisitor, model.swapHomeAndVisitor), 4, 1);
    grid->addWidget(ok, 5, 1, Qt::AlignRight);
}

}  // namespace brellion
