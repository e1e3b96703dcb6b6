/*
 * Edits a league's setup through a model: names, teams, control, conferences, divisions, playoff
 * format and options. Edits of names and check boxes go straight to the model without a refill, so
 * typing is not disturbed, while the actions that affect several lists run through act, which
 * calls refresh afterwards. The league name and the two check boxes are read from the model once,
 * in the constructor; refresh leaves them alone. Refilling happens inside the lists' own handlers,
 * so fillList must not emit row changes. OK and Cancel close the dialog when the model allows it.
 */
#include "app/LeagueSetupDlg.h"

#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "season/LeagueSetupModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace brellion {

namespace {

// Builds the object name from the control's number: 1112 gives "ctl1112".
QString idName(int id) { return QString("ctl%1").arg(id); }

QLabel* label(QWidget* parent, int id, const char* text) {
    auto* caption = new QLabel(text, parent);
    caption->setObjectName(idName(id));
    return caption;
}

// Makes a combo box that takes a typed name as well as one of the choices. The first choice
// becomes the current text as soon as it is added; that happens before connectEvents, so it does
// not reach the model, and the first refresh replaces it by the model's name.
QComboBox* nameCombo(QWidget* parent, int id, const std::vector<std::string>& choices) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(idName(id));
    combo->setEditable(true);
    // A typed name confirmed with Enter stays in the edit field and is not added to the choices.
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& choice : choices) combo->addItem(QString::fromStdString(choice));
    // The line edit exists once the combo is editable, so this has to follow setEditable.
    combo->lineEdit()->setMaxLength(kMaxGroupNameLength);
    return combo;
}

QLineEdit* nameEdit(QWidget* parent, int id) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(idName(id));
    edit->setMaxLength(kMaxGroupNameLength);
    return edit;
}

QCheckBox* checkBox(QWidget* parent, int id, const char* text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(idName(id));
    return box;
}

// Puts the model's name into a combo without reporting it back: currentTextChanged would otherwise
// write it to the model again. Equal text is left alone, since setting it would move the cursor to
// the end.
void setComboText(QComboBox* combo, const std::string& text) {
    const QSignalBlocker blocker(combo);
    if (combo->currentText() != QString::fromStdString(text)) combo->setEditText(QString::fromStdString(text));
}

std::vector<std::string> sortedTeamNames() {
    std::vector<std::string> names = CLeagueSetupModel::offeredTeamNames();
    // Compares without regard to case. A plain string comparison would put "Bears" before "aces",
    // because capitals have the lower codes; here "aces" comes first.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
    });
    return names;
}

}  // namespace

CLeagueSetupDlg::CLeagueSetupDlg(QWidget* parent, CLeagueSetupModel& model, CPrompt& prompt)
    : CHelpDialog(parent, kHelpLeagueSetup),
      model(model),
      prompt(prompt),
      leagueName(nameEdit(this, 1111)),
      teamText(nameEdit(this, 1109)),
      teamNames(makeList(this, 11090)),
      add(makeButton(this, 1106, "Add to League")),
      remove(makeButton(this, 1107, "Delete from League")),
      currentTeams(makeList(this, 107)),
      control(makeList(this, 1132)),
      conferences{nameCombo(this, 1134, CLeagueSetupModel::conferenceChoices()),
                  nameCombo(this, 1137, CLeagueSetupModel::conferenceChoices())},
      divisionNames{nameCombo(this, 1135, CLeagueSetupModel::divisionChoices()),
                    nameCombo(this, 1136, CLeagueSetupModel::divisionChoices()),
                    nameCombo(this, 1138, CLeagueSetupModel::divisionChoices()),
                    nameCombo(this, 1139, CLeagueSetupModel::divisionChoices())},
      divisions{makeList(this, 108), makeList(this, 1140), makeList(this, 1141), makeList(this, 1142)},
      formats(makeList(this, 1150)),
      rounds{makeList(this, 1152), makeList(this, 1153), makeList(this, 1154), makeList(this, 1155)},
      injuries(checkBox(this, 1278, "Injuries")),
      copyData(checkBox(this, 1287, "Copy player data when renaming teams")) {
    setWindowTitle(CLeagueSetupModel::kTitle);
    // The offered names do not change while the dialog is open, so they are filled here and not in
    // refresh.
    fillList(teamNames, sortedTeamNames());
    // These three values are set before connectEvents, so that setting them is not taken for an
    // edit. A later change of them in the model would not show by itself.
    leagueName->setText(QString::fromStdString(model.leagueName()));
    injuries->setChecked(model.injuries());
    copyData->setChecked(model.copyPlayerData());
    layOut();
    connectEvents();
    refresh();
}

void CLeagueSetupDlg::layOut() {
    for (QListWidget* list : {teamNames, currentTeams}) fitListSize(list, 9, 12);
    fitListSize(control, 6, 1);
    // Fixed at its minimum height, so that the grid gives spare room to other lists.
    control->setFixedHeight(control->minimumHeight());
    for (QListWidget* list : divisions) fitListSize(list, 9, 8);
    fitListSize(formats, 16, 7);
    for (QListWidget* list : rounds) fitListSize(list, 4, 4);
    // Lists keep the width of their longest lines instead of the toolkit's default.
    for (QListWidget* list : findChildren<QListWidget*>()) list->setFixedWidth(list->minimumWidth());
    formats->setFixedHeight(formats->minimumHeight());
    QPushButton* ok = makeButton(this, 1, "OK");
    // Enter presses OK unless another button has the focus.
    ok->setDefault(true);
    QPushButton* cancel = makeButton(this, 2, "Cancel");
    connect(ok, &QPushButton::clicked, this, &CLeagueSetupDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CLeagueSetupDlg::reject);

    auto* grid = new QGridLayout(page());
    grid->addWidget(label(this, 1112, "League Name"), 0, 0);
    grid->addWidget(leagueName, 1, 0);
    grid->addWidget(label(this, 1110, "Select Teams"), 2, 0);
    grid->addWidget(teamText, 3, 0);
    // Spans rows 4 to 6, level with the division lists; the buttons and check boxes take rows 7
    // and 8.
    grid->addWidget(teamNames, 4, 0, 3, 1);
    grid->addWidget(add, 7, 0);
    grid->addWidget(remove, 8, 0);
    grid->addWidget(label(this, 1108, "Current Teams"), 2, 1);
    grid->addWidget(currentTeams, 3, 1, 4, 1);
    grid->addWidget(label(this, 1133, "Control"), 7, 1);
    grid->addWidget(control, 8, 1);

    const int conferenceLabels[] = {1143, 1144};
    const char* conferenceTexts[] = {"Conference 1", "Conference 2"};
    const int divisionLabels[] = {1145, 1146, 1172, 1173};
    const char* divisionTexts[] = {"Division 1", "Division 2", "Division 3", "Division 4"};
    // Each conference spans the columns of its two divisions: conference 0 takes columns 2 and 3,
    // conference 1 columns 4 and 5. Division d below stands at column 2 + d, so divisions 0 and 1
    // come under the first.
    for (int c = 0; c < 2; ++c) {
        grid->addWidget(label(this, conferenceLabels[c], conferenceTexts[c]), 0, 2 + 2 * c, 1, 2);
        grid->addWidget(conferences[c], 1, 2 + 2 * c, 1, 2);
    }
    for (int d = 0; d < 4; ++d) {
        grid->addWidget(label(this, divisionLabels[d], divisionTexts[d]), 2, 2 + d);
        grid->addWidget(divisionNames[d], 3, 2 + d);
        grid->addWidget(divisions[d], 4, 2 + d, 3, 1);
    }
    grid->addWidget(label(this, 1151, "Playoffs"), 0, 6);
    grid->addWidget(formats, 1, 6, 3, 1);
    auto* roundGrid = new QGridLayout;
    // Two rounds a row: four side by side would make the dialog wider than a small screen.
    for (int r = 0; r < kPlayoffRounds; ++r) {
        // The integer division gives each pair of rounds two grid rows, label above list. Round
        // index 3 gets row 3 / 2 * 2 = 2 and column 1: its label stands in row 2, its list in row
        // 3.
        const int row = r / 2 * 2;
        // The temporary UTF-8 text lives until the end of this statement, and the label has made
        // its own string from it by then.
        roundGrid->addWidget(label(this, 1156 + r, QString("Round %1").arg(r + 1).toUtf8().constData()), row, r % 2);
        roundGrid->addWidget(rounds[r], row + 1, r % 2);
    }
    grid->addLayout(roundGrid, 4, 6, 3, 1);
    grid->addWidget(injuries, 7, 2, 1, 2);
    grid->addWidget(copyData, 8, 2, 1, 3);
    grid->addWidget(ok, 7, 6, Qt::AlignRight);
    grid->addWidget(cancel, 8, 6, Qt::AlignRight);
}

template <class F>
void CLeagueSetupDlg::act(F event) {
    // Event first, so that refresh shows its result, including which buttons are now enabled.
    event();
    refresh();
}

void CLeagueSetupDlg::connectEvents() {
    // textEdited reports typing but not setText, so what the program puts into these fields does
    // not come back as an edit.
    connect(leagueName, &QLineEdit::textEdited, this, [this](const QString& text) { model.setLeagueName(text.toStdString()); });
    connect(teamText, &QLineEdit::textEdited, this, [this](const QString& text) { model.setTeamText(text.toStdString()); });
    // The lists follow their current row, so that a choice made with the arrow keys counts as a click does; a
    // click on the offered name already current takes it again over a typed text.
    const auto offerName = [this](const QString& text) {
        // setText does not emit textEdited, hence the separate call that tells the model. A click
        // on a new row arrives by both connections below and simply sets the same name twice.
        teamText->setText(text);
        model.setTeamText(text.toStdString());
    };
    connect(teamNames, &QListWidget::currentTextChanged, this, offerName);
    connect(teamNames, &QListWidget::itemClicked, this, [offerName](QListWidgetItem* item) { offerName(item->text()); });
    connect(add, &QPushButton::clicked, this, [this] { act([&] { model.pressAdd(prompt); }); });
    connect(remove, &QPushButton::clicked, this, [this] { act([&] { model.pressDelete(); }); });
    connect(currentTeams, &QListWidget::currentRowChanged, this, [this](int row) { act([&] { model.selectTeam(row); }); });
    connect(control, &QListWidget::itemClicked, this, [this] { act([&] { model.clickControl(); }); });
    // Reports typed text as well as a chosen item. The model is told without a refresh, and
    // setComboText keeps refresh from echoing here.
    for (int c = 0; c < 2; ++c)
        connect(conferences[c], &QComboBox::currentTextChanged, this,
                [this, c](const QString& text) { model.setConferenceName(c, text.toStdString()); });
    for (int d = 0; d < 4; ++d) {
        connect(divisionNames[d], &QComboBox::currentTextChanged, this,
                [this, d](const QString& text) { model.setDivisionName(d, text.toStdString()); });
        // A list has no signal for receiving the focus, so eventFilter watches for it.
        divisions[d]->installEventFilter(this);
        connect(divisions[d], &QListWidget::itemDoubleClicked, this, [this, d](QListWidgetItem* item) {
            act([&] { model.doubleClickDivision(d, divisions[d]->row(item)); });
        });
    }
    formats->installEventFilter(this);
    connect(formats, &QListWidget::currentRowChanged, this, [this](int row) { act([&] { model.selectFormat(row); }); });
    for (int r = 0; r < kPlayoffRounds; ++r)
        connect(rounds[r], &QListWidget::currentRowChanged, this,
                [this, r](int row) { act([&] { model.selectRound(r, row); }); });
    connect(injuries, &QCheckBox::toggled, this, [this](bool on) { model.setInjuries(on); });
    connect(copyData, &QCheckBox::toggled, this, [this](bool on) { model.setCopyPlayerData(on); });
}

// Lets the model act when one of the watched lists gets the focus, by mouse or by Tab. The event
// then goes on to the base class, whose answer decides whether the list still receives it;
// returning true here would take the focus event away from the list.
bool CLeagueSetupDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == formats) act([&] { model.focusPlayoffFormats(); });
        for (int d = 0; d < 4; ++d)
            if (watched == divisions[d]) act([&] { model.enterDivision(d); });
    }
    return CHelpDialog::eventFilter(watched, event);
}

void CLeagueSetupDlg::refresh() {
    // Set when it differs, because setText moves the cursor to the end. After an action that
    // changes the model's team text, this is what updates the field.
    if (teamText->text().toStdString() != model.teamText()) teamText->setText(QString::fromStdString(model.teamText()));
    fillList(currentTeams, model.currentTeams(), model.selectedTeam());
    fillList(control, model.controlLines());
    for (int c = 0; c < 2; ++c) setComboText(conferences[c], model.conferenceNames()[c]);
    for (int d = 0; d < 4; ++d) {
        // The names and the lists share the index d, which is also the division number the
        // handlers pass to the model.
        setComboText(divisionNames[d], model.divisionNames()[d]);
        fillList(divisions[d], model.divisionTeams(d));
    }
    fillList(formats, model.playoffFormats(), model.selectedFormat());
    for (int r = 0; r < kPlayoffRounds; ++r) fillList(rounds[r], model.roundLines(r), model.selectedRound(r));
    add->setEnabled(model.addEnabled());
    remove->setEnabled(model.deleteEnabled());
}

// A false from the model keeps the dialog open for corrections. The qualified call avoids calling
// this override again.
void CLeagueSetupDlg::accept() {
    if (model.pressOk(prompt)) QDialog::accept();
}

// Reached by Cancel, and through QDialog also by Escape and the window's close button, so the
// model is asked in each case.
void CLeagueSetupDlg::reject() {
    if (model.pressCancel(prompt)) QDialog::reject();
}

}  // namespace brellion
