/*
 * Shows the league draft and passes the user's actions to CDraftModel, which holds the draft's
 * state; the lists are refilled from it. List actions and the Draft button run through act(),
 * which calls the model and then refresh(). Questions the model asks go through CRefreshingPrompt,
 * so the lists are brought up to date before a box opens in the middle of a model call. OK and
 * Cancel close the dialog when the model agrees.
 */
#include "app/DraftDlg.h"

#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "app/PlayerPageDlg.h"
#include "roster/DraftModel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace brellion {

// The member `prompt` wraps the caller's prompt, and the methods below hand the wrapper to the
// model. It is built before the lists it will refresh, so nothing may be asked until the widgets
// exist. The reverse box gets its state before connectEvents(), so setting it does not call the
// model.
CDraftDlg::CDraftDlg(QWidget* parent, CDraftModel& model, CPrompt& prompt)
    : CHelpDialog(parent, kHelpDraft),
      model(model),
      prompt(*this, prompt),
      positions{makeList(this, 1232), makeList(this, 1233), makeList(this, 1234), makeList(this, 1235),
                makeList(this, 1236)},
      allPlayers(makeList(this, 1264)),
      order(makeList(this, 1265)),
      control(makeList(this, 1132)),
      picks(makeList(this, 107)),
      log(makeList(this, 108)),
      details(makeDetailsLabel(this, 1280)),
      reverse(new QCheckBox(CDraftModel::kReverseCaption, this)),
      draft(makeButton(this, 1267, "Draft")) {
    setWindowTitle(CDraftModel::kTitle);
    reverse->setObjectName("ctl1279");
    reverse->setChecked(model.reverseChecked());
    layOut();
    connectEvents();
    refresh();
}

void CDraftDlg::layOut() {
    for (QListWidget* list : positions) fitListSize(list, 12, 10);
    fitListSize(allPlayers, 14, 10);
    fitListSize(order, 12, 10);
    fitListSize(control, 8, 1);
    control->setFixedHeight(control->minimumHeight());
    // The report font goes on before these two lists are sized, so that the fit is made for the
    // font they will show.
    for (QListWidget* list : {picks, log}) list->setFont(reportFont());
    fitListSize(picks, 20, 14);
    fitListSize(log, 28, 14);
    // Lists keep the width of their longest lines instead of the toolkit's default.
    for (QListWidget* list : positions) list->setFixedWidth(list->minimumWidth());
    for (QListWidget* list : {allPlayers, order, control}) list->setFixedWidth(list->minimumWidth());
    QPushButton* ok = makeButton(this, 1, "OK");
    QPushButton* cancel = makeButton(this, 2, "Cancel");
    draft->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CDraftDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CDraftDlg::reject);

    auto* grid = new QGridLayout(page());
    // The six player lists side by side, apart from the columns below them.
    auto* pool = new QGridLayout;
    for (int p = 0; p < 5; ++p) {
        pool->addWidget(new QLabel(CDraftModel::positionCaptions()[p], this), 0, p);
        pool->addWidget(positions[p], 1, p);
    }
    pool->addWidget(new QLabel("All Players", this), 0, 5);
    pool->addWidget(allPlayers, 1, 5);
    // The grid has six columns. The pool and the details line span them all; below, the order
    // takes column 0, the control list, reverse box and buttons share column 1 in rows 4, 5 and 6,
    // the picks take columns 2 and 3, and the log 4 and 5.
    grid->addLayout(pool, 0, 0, 2, 6);
    grid->addWidget(details, 2, 0, 1, 6);
    grid->addWidget(new QLabel("Draft Order", this), 3, 0);
    grid->addWidget(order, 4, 0, 3, 1);
    grid->addWidget(new QLabel("Control", this), 3, 1);
    grid->addWidget(control, 4, 1, Qt::AlignTop);
    grid->addWidget(new QLabel("Players Drafted", this), 3, 2);
    grid->addWidget(picks, 4, 2, 3, 2);
    grid->addWidget(new QLabel("Draft Results", this), 3, 4);
    grid->addWidget(log, 4, 4, 3, 2);
    grid->addWidget(reverse, 5, 1);
    auto* buttons = new QGridLayout;
    buttons->addWidget(draft, 0, 0);
    buttons->addWidget(ok, 1, 0);
    buttons->addWidget(cancel, 2, 0);
    grid->addLayout(buttons, 6, 1, Qt::AlignBottom);
}

// The refresh reads the model while one of its own calls is still running, so the model's lines
// must be fit to show whenever it asks or tells something.
void CDraftDlg::CRefreshingPrompt::message(const std::string& text) {
    dialog.refresh();
    prompt.message(text);
}

bool CDraftDlg::CRefreshingPrompt::askYesNo(const std::string& text) {
    dialog.refresh();
    return prompt.askYesNo(text);
}

bool CDraftDlg::CRefreshingPrompt::askOkCancel(const std::string& text) {
    dialog.refresh();
    return prompt.askOkCancel(text);
}

// The model changes first and the lists are filled afterwards, so an action in one list shows its
// effect in the others. A row that belongs to a clicked item is looked up inside `event`, before
// the refill.
template <class F>
void CDraftDlg::act(F event) {
    event();
    refresh();
}

// A double-click picks the player while a pick of the user's is due, and opens his page otherwise.
void CDraftDlg::doubleClickPlayer(int position, int row) {
    // `position` is 0 to 4 for a position list and -1 for All Players. Opening a page leaves the
    // draft as it is, so this branch needs no refresh; when playerLine() finds nothing, no page
    // opens.
    if (!model.awaitingUserPick()) {
        if (const std::optional<CPlayerLine> line =
                playerLine(model.dataFolder(), model.leagueName(), model.listedPlayer(position, row), ""))
            showPlayerPage(this, *line);
        return;
    }
    act([&] { model.doubleClickPlayer(position, row); });
}

void CDraftDlg::connectEvents() {
    // The lists follow their current row, so that a choice made with the arrow keys counts as a click does.
    connect(order, &QListWidget::currentRowChanged, this, [this](int row) { act([&] { model.selectOrder(row); }); });
    connect(order, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { act([&] { model.doubleClickOrder(order->row(item)); }); });
    // Clicks are used here instead of row changes, so that a second click on the same row counts
    // again.
    connect(control, &QListWidget::itemClicked, this, [this] { act([&] { model.clickControl(); }); });
    connect(allPlayers, &QListWidget::currentRowChanged, this, [this](int row) { act([&] { model.selectPlayer(row); }); });
    connect(allPlayers, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { doubleClickPlayer(-1, allPlayers->row(item)); });
    for (int p = 0; p < 5; ++p)
        connect(positions[p], &QListWidget::itemDoubleClicked, this,
                [this, p](QListWidgetItem* item) { doubleClickPlayer(p, positions[p]->row(item)); });
    openPlayerPages(picks, [this](int row) {
        return playerLine(model.dataFolder(), model.leagueName(), model.pickedPlayer(row), model.pickingTeam());
    });
    connect(reverse, &QCheckBox::toggled, this, [this](bool checked) { model.setReverse(checked); });
    connect(draft, &QPushButton::clicked, this, [this] { act([&] { model.pressDraft(prompt); }); });
}

void CDraftDlg::refresh() {
    for (int p = 0; p < 5; ++p) fillList(positions[p], model.positionLines(p));
    fillList(allPlayers, model.allPlayerLines(), model.selectedPlayerRow());
    fillList(order, model.draftOrderLines(), model.selectedOrderRow());
    fillList(control, model.controlLines());
    fillList(picks, model.pickLines());
    // The last line becomes the current one to keep the end of the log in view: 30 lines give row
    // 29. An empty log gives row -1 and no current item, hence the test before scrolling.
    fillList(log, model.logLines(), static_cast<int>(model.logLines().size()) - 1);
    if (log->currentItem()) log->scrollToItem(log->currentItem());
    setDetailsText(details, model.detailsLine());
    draft->setEnabled(model.draftEnabled());
}

void CDraftDlg::accept() {
    // The base class is named because a plain accept() would call this override again. While
    // pressOk() returns false the dialog stays open.
    if (model.pressOk(prompt)) QDialog::accept();
}

void CDraftDlg::reject() {
    // Escape and the window's close button arrive here too, as QDialog turns both into reject(),
    // so the model can keep the dialog open in those cases as well.
    if (model.pressCancel(prompt)) QDialog::reject();
}

}  // namespace brellion
