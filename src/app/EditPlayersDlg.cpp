/*
 * Puts one player at a time into edit fields and keeps CEditPlayersModel in step with them. Typing
 * and the drop-downs go straight to the model, while changes of team or slot and the buttons at
 * the side run through act(), which also refills the fields and moves the focus to a field the
 * model has refused. The fields are found by control number in numberEdits, filled from
 * editFields() before the group boxes place them. OK and Cancel leave the decision to close to the
 * model.
 */
#include "app/EditPlayersDlg.h"

#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "app/PlayerPageDlg.h"
#include "app/TradeDlg.h"
#include "roster/EditPlayersModel.h"
#include "roster/TradeModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace brellion {

namespace {

QString idName(int id) { return QString("ctl%1").arg(id); }

QComboBox* makeDropDown(QWidget* parent, int id, const std::vector<std::string>& items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(idName(id));
    for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
    return combo;
}

// An unknown number gives the first field instead of an error, so a mistake in the tables below
// would show as a wrong label. editFields() must therefore hold at least one entry.
const CEditField& fieldOf(int id) {
    for (const CEditField& field : editFields())
        if (field.id == id) return field;
    return editFields().front();
}

// Control numbers in display order, two rows of eight; the 0 marks a cell that stays empty. The
// others must also be in editFields(), because numberEdits has edits for those alone and its []
// gives a null pointer for any other number.
constexpr int kStatisticsRows[2][8] = {{1003, 1035, 1036, 1037, 1038, 1039, 1040, 1041},
                                       {1049, 1050, 1051, 1052, 1053, 1054, 1055, 0}};
// One row per rating, offense first and defense second. The label comes from the first number:
// 1067 names the row that holds the edits 1067 and 1092.
constexpr int kRatingRows[4][2] = {{1067, 1092}, {1068, 1093}, {1069, 1090}, {1070, 1091}};
constexpr int kDepthIds[5] = {1232, 1233, 1234, 1235, 1236};
const char* const kDepthLabels[5] = {"pg", "sg", "sf", "pf", "c"};

}  // namespace

// The order in the body matters: the number edits and depth lists must exist before the group
// methods place them, statisticsGroup() must have made estimatedNote before refresh() writes to
// it, and connectEvents() needs numberEdits complete because it connects what it finds there.
CEditPlayersDlg::CEditPlayersDlg(QWidget* parent, CEditPlayersModel& model, CPrompt& prompt)
    : CHelpDialog(parent, kHelpEditPlayers),
      model(model),
      prompt(prompt),
      teams(makeList(this, 107)),
      slots(makeList(this, 108)),
      name(new QLineEdit(this)),
      position(makeDropDown(this, 1064, CEditPlayersModel::positions())),
      active(new QCheckBox("Active", this)),
      team(makeReadOnlyEdit(this, 1058, "")),
      league(makeReadOnlyEdit(this, 1111, model.leagueText())),
      calculate(makeButton(this, 1201, "Calculate")),
      clear(makeButton(this, 1026, "Clear")),
      resetRosters(makeButton(this, 1285, "Reset Rosters")),
      trading(makeButton(this, 1253, "Trading")) {
    setWindowTitle(CEditPlayersModel::kTitle);
    name->setObjectName(idName(kNameFieldId));
    name->setMaxLength(64);
    active->setObjectName(idName(1244));
    for (const CEditField& field : editFields()) addEdit(field.id);
    for (int list = 0; list < 5; ++list)
        depthLists[list] = makeDropDown(this, kDepthIds[list], CEditPlayersModel::depthItems());
    fitListSize(teams, 16, 14);
    fitListSize(slots, 3, 14);
    slots->setMaximumWidth(slots->minimumWidth());
    QPushButton* ok = makeButton(this, 1, "OK");
    ok->setDefault(true);
    QPushButton* cancel = makeButton(this, 2, "Cancel");

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel("Teams", this), 0, 0);
    lists->addWidget(new QLabel("Slot", this), 0, 1);
    lists->addWidget(teams, 1, 0);
    lists->addWidget(slots, 1, 1);

    auto* middle = new QVBoxLayout;
    middle->addWidget(identityGroup());
    middle->addWidget(statisticsGroup());
    auto* lower = new QHBoxLayout;
    lower->addWidget(ratingsGroup());
    lower->addWidget(depthGroup());
    middle->addLayout(lower);
    middle->addStretch(1);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {calculate, clear, resetRosters, trading}) buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QHBoxLayout(page());
    layout->addLayout(lists);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &CEditPlayersDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CEditPlayersDlg::reject);
    connectEvents();
    refresh();
}

// Creates a number field without placing it; a group method does that later. The width is that of
// five zeros plus 16 pixels.
QLineEdit* CEditPlayersDlg::addEdit(int id) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(idName(id));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("00000") + 16);
    numberEdits[id] = edit;
    return edit;
}

QWidget* CEditPlayersDlg::identityGroup() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel("Name", box), 0, 0);
    grid->addWidget(name, 0, 1);
    grid->addWidget(new QLabel("Pos", box), 0, 2);
    grid->addWidget(position, 0, 3);
    grid->addWidget(active, 0, 4);
    grid->addWidget(new QLabel("Team", box), 1, 0);
    grid->addWidget(team, 1, 1);
    grid->addWidget(league, 1, 3, 1, 2);
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* CEditPlayersDlg::statisticsGroup() {
    auto* box = new QGroupBox("Statistics", this);
    auto* grid = new QGridLayout(box);
    // Each table row takes two grid rows, the labels above their edits: table row 0 fills grid
    // rows 0 and 1, table row 1 fills 2 and 3. That leaves grid row 4 for the note, across all
    // eight columns.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 8; ++column) {
            const int id = kStatisticsRows[row][column];
            if (!id) continue;
            grid->addWidget(new QLabel(fieldOf(id).label, box), 2 * row, column);
            grid->addWidget(numberEdits[id], 2 * row + 1, column);
        }
    estimatedNote = new QLabel(box);  // the italic fields' meaning
    grid->addWidget(estimatedNote, 4, 0, 1, 8);
    return box;
}

QWidget* CEditPlayersDlg::ratingsGroup() {
    auto* box = new QGroupBox("Ratings", this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel("Offense", box), 0, 1);
    grid->addWidget(new QLabel("Defense", box), 0, 2);
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(new QLabel(fieldOf(kRatingRows[row][0]).label, box), row + 1, 0);
        grid->addWidget(numberEdits[kRatingRows[row][0]], row + 1, 1);
        grid->addWidget(numberEdits[kRatingRows[row][1]], row + 1, 2);
    }
    // Clutch and consistency have one value each, so they use the first value column alone, below
    // the four rating pairs in rows 1 to 4.
    grid->addWidget(new QLabel("Clutch", box), 5, 0);
    grid->addWidget(numberEdits[1094], 5, 1);
    grid->addWidget(new QLabel("Consistency", box), 6, 0);
    grid->addWidget(numberEdits[1095], 6, 1);
    return box;
}

QWidget* CEditPlayersDlg::depthGroup() {
    auto* box = new QGroupBox("Depth Chart", this);
    auto* grid = new QGridLayout(box);
    for (int list = 0; list < 5; ++list) {
        grid->addWidget(new QLabel(kDepthLabels[list], box), list, 0);
        grid->addWidget(depthLists[list], list, 1);
    }
    grid->setRowStretch(5, 1);
    return box;
}

// The focus is set last because refresh() rewrites the text of the fields, which would undo the
// selection made in the refused one.
template <class F>
void CEditPlayersDlg::act(F event) {
    event();
    refresh();
    focusRefusedField();
}

void CEditPlayersDlg::connectEvents() {
    // textEdited, activated and clicked report the user's input and not changes made by the
    // program, so refresh() can fill these widgets without writing back to the model. No refresh
    // follows a keystroke, since setText() would send the cursor to the end of the field while the
    // user types.
    connect(name, &QLineEdit::textEdited, this,
            [this](const QString& text) { model.setFieldText(kNameFieldId, text.toStdString()); });
    // The id is copied into the lambda under its own name because a structured binding cannot be
    // captured directly before C++20.
    for (auto& [id, edit] : numberEdits)
        connect(edit, &QLineEdit::textEdited, this,
                [this, id = id](const QString& text) { model.setFieldText(id, text.toStdString()); });
    connect(position, &QComboBox::activated, this, [this](int index) { model.selectPosition(index); });
    for (int list = 0; list < 5; ++list)
        connect(depthLists[list], &QComboBox::activated, this,
                [this, list](int index) { model.selectDepth(list, index); });
    connect(active, &QCheckBox::clicked, this, [this](bool checked) { model.setActive(checked); });
    // The model may refuse to leave the current player and returns false then. act() shows the
    // model's choice at once, and keepChoiceIfRefused() shows it again after the mouse press.
    connect(teams, &QListWidget::currentRowChanged, this,
            [this](int row) { act([&] { keepChoiceIfRefused(model.selectTeam(row, prompt)); }); });
    connect(slots, &QListWidget::currentRowChanged, this,
            [this](int row) { act([&] { keepChoiceIfRefused(model.selectSlot(row, prompt)); }); });
    openPlayerPages(slots, [this](int row) {
        return playerLine(model.dataFolder(), model.leagueText(), model.playerAt(row), model.teamText());
    });
    connect(calculate, &QPushButton::clicked, this, [this] { act([&] { model.pressCalculate(prompt); }); });
    connect(clear, &QPushButton::clicked, this, [this] { act([&] { model.pressClear(); }); });
    connect(resetRosters, &QPushButton::clicked, this, [this] { act([&] { model.pressResetRosters(prompt); }); });
    connect(trading, &QPushButton::clicked, this, [this] { act([&] { openTrading(); }); });
}

void CEditPlayersDlg::openTrading() {
    // The trade screen works on a separate model that lives here until the dialog is closed. It is
    // handed back whatever way the user leaves the screen, so takeBackTrading() has to tell from
    // `trade` itself what is to be kept.
    CTradeModel trade = model.openTrading();
    CTradeDlg(this, trade, prompt).exec();
    model.takeBackTrading(trade);
}

// A mouse press selects its row after the current-row signal has been handled,
// so a refused row is put right once the press is over.
void CEditPlayersDlg::keepChoiceIfRefused(bool taken) {
    // A delay of 0 runs showChoice() when control is back in the event loop. The timer is tied to
    // this dialog and does not fire if the dialog is destroyed first.
    if (!taken) QTimer::singleShot(0, this, &CEditPlayersDlg::showChoice);
}

void CEditPlayersDlg::showChoice() {
    fillList(teams, model.teams(), model.selectedTeam());
    fillList(slots, model.slots(), model.selectedSlot());
}

// Brings the widgets to the model's state, the lists first. Italic type marks the fields the model
// calls estimated, and it is set in both directions so that a field loses it when the next
// player's figure is not estimated.
void CEditPlayersDlg::refresh() {
    showChoice();
    name->setText(QString::fromStdString(model.nameText()));
    {
        const QSignalBlocker blocker(position);
        position->setCurrentIndex(model.positionIndex());
    }
    for (auto& [id, edit] : numberEdits) {
        edit->setText(QString::fromStdString(model.fieldText(id)));
        QFont font = edit->font();
        font.setItalic(model.fieldEstimated(id));
        edit->setFont(font);
    }
    estimatedNote->setText(QString::fromStdString(model.estimatedNote()));
    for (int list = 0; list < 5; ++list) {
        const QSignalBlocker blocker(depthLists[list]);
        depthLists[list]->setCurrentIndex(model.depthIndex(list));
    }
    active->setChecked(model.active());
    team->setText(QString::fromStdString(model.teamText()));
}

void CEditPlayersDlg::focusRefusedField() {
    // 0 means that no field was refused. The name has its own edit outside numberEdits and so
    // needs its own case; looking it up in the map would give a null pointer.
    const int id = model.takeFocusField();
    if (!id) return;
    QLineEdit* edit = id == kNameFieldId ? name : numberEdits[id];
    edit->setFocus();
    edit->selectAll();
}

void CEditPlayersDlg::accept() {
    // A refused OK leaves the dialog open, shows the model's state again and puts the cursor into
    // the field to correct, with its text selected so that typing replaces it.
    if (model.pressOk(prompt)) {
        QDialog::accept();
        return;
    }
    refresh();
    focusRefusedField();
}

void CEditPlayersDlg::reject() {
    // Escape and the window's close button come through here as well, so a false from
    // pressCancel() keeps the dialog open in those cases too.
    if (model.pressCancel(prompt)) QDialog::reject();
}

}  // namespace brellion
