/*
 * Edits the lineups through a substitution model, showing one team at a time. The team buttons go
 * through showTeam(), which switches the model before the widgets read it, and a double-click in
 * the roster changes the lineup through the model. The check boxes write into the model as soon as
 * they are toggled. OK, Esc and the close box all end in accept(), where the model decides whether
 * the dialog may close.
 */
#include "app/SubstituteDlg.h"

#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "engine/SubstituteModel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brellion {

namespace {

// The connection keeps a reference to target, so that variable must live as long as the box can be
// toggled. Here it is a field of the model, and there is no step that would undo a change when the
// dialog closes.
QCheckBox* makeSwitch(QWidget* parent, int id, const char* caption, bool& target) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString("ctl%1").arg(id));
    box->setChecked(target);
    QObject::connect(box, &QCheckBox::toggled, parent, [&target](bool on) { target = on; });
    return box;
}

QWidget* makeLegend(QWidget* parent) {
    auto* legend = new QWidget(parent);
    auto* layout = new QVBoxLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const char* text : {"t  Tired", "*  Fouled Out", "i   Injured"}) {
        auto* label = new QLabel(text, legend);
        label->setFont(reportFont());
        layout->addWidget(label);
    }
    return legend;
}

}  // namespace

CSubstituteDlg::CSubstituteDlg(QWidget* parent, CSubstituteModel& model, CPrompt& prompt)
    : CHelpDialog(parent, kHelpSubstitute),
      model(model),
      prompt(prompt),
      roster(makeList(this, 107)),
      lineup(makeList(this, 108)),
      teamName(makeReadOnlyEdit(this, 1178, model.teamText)) {
    setWindowTitle("Substitute Players");
    roster->setFont(reportFont());
    lineup->setFont(reportFont());
    fitListWidth(roster, 26);
    fitListWidth(lineup, 26);
    // The text is copied in once, here; showTeam() does not renew it.
    auto* playText = new QPlainTextEdit(QString::fromStdString(model.playText), this);
    playText->setObjectName("ctl1212");
    playText->setReadOnly(true);
    // Room for four lines and 12 pixels more: a line spacing of 15 gives 4 * 15 + 12 = 72. Longer
    // text scrolls.
    playText->setMaximumHeight(playText->fontMetrics().lineSpacing() * 4 + 12);
    QPushButton* visitor = makeButton(this, 1168, "Visitor");
    QPushButton* home = makeButton(this, 1169, "Home");
    QPushButton* ok = makeButton(this, 1, "OK");
    ok->setDefault(true);

    auto* grid = new QGridLayout(page());
    grid->addWidget(new QLabel("Roster", this), 0, 0);
    grid->addWidget(new QLabel("Lineup", this), 0, 1);
    grid->addWidget(roster, 1, 0, 4, 1);
    grid->addWidget(lineup, 1, 1);
    grid->addWidget(makeLegend(this), 2, 1);
    grid->addWidget(teamName, 3, 1);
    auto* teamButtons = new QHBoxLayout;
    teamButtons->addWidget(visitor);
    teamButtons->addWidget(home);
    grid->addLayout(teamButtons, 4, 1);
    grid->addWidget(makeSwitch(this, 1202, "Computer Subsitutes Vistor", model.computerSubsVisitor), 5, 0);
    grid->addWidget(makeSwitch(this, 1203, "Computer Substitutes Home", model.computerSubsHome), 5, 1);
    grid->addWidget(playText, 6, 0, 1, 2);
    grid->addWidget(ok, 7, 1, Qt::AlignRight);

    connect(visitor, &QPushButton::clicked, this, [this] { showTeam(ESide::Visitor); });
    connect(home, &QPushButton::clicked, this, [this] { showTeam(ESide::Home); });
    connect(ok, &QPushButton::clicked, this, &CSubstituteDlg::accept);
    // Selecting a row only tells the model; neither list is refilled for it.
    connect(roster, &QListWidget::currentRowChanged, this, [this](int row) { this->model.selectRoster(row); });
    connect(lineup, &QListWidget::currentRowChanged, this, [this](int row) { this->model.selectLineup(row); });
    // The row is worked out from the clicked item. Only the lineup is refilled afterwards, so the
    // roster list keeps its contents.
    connect(roster, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        this->model.doubleClickRoster(roster->row(item));
        refreshLineup();
    });
    // Starts with the team the model already has as shown, and fills both lists for the first
    // time.
    showTeam(model.shownTeam);
}

// The model has to switch first, because the name, the lines and the selected rows read below
// belong to its shown team.
void CSubstituteDlg::showTeam(ESide team) {
    model.showTeam(team);
    teamName->setText(QString::fromStdString(model.teamText));
    fillList(roster, model.rosterLines(), model.rosterSelected);
    refreshLineup();
}

void CSubstituteDlg::refreshLineup() { fillList(lineup, model.lineupLines(), model.lineupSelected); }

// When pressOk() returns false the dialog stays open. The base class is named explicitly, since a
// plain accept() would call this method again; reject() also leads here, so closing the window
// cannot get round the check.
void CSubstituteDlg::accept() {
    if (model.pressOk(prompt)) QDialog::accept();
}

}  // namespace brellion
