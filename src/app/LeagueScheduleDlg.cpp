/*
 * Shows the model's season one day at a time in parallel lists and hands clicks, row changes and
 * button presses back to the model. The lists are copies of the model's state: an event that
 * changes the schedule goes through act, which runs it and then refills everything by refresh.
 * Marking teams and opening a box score skip that refill. Because refresh also runs inside the
 * row-change handlers, filling a list must not emit a row change of its own, or the two would call
 * each other without end. OK and Cancel ask the model first, which can keep the dialog open.
 */
#include "app/LeagueScheduleDlg.h"

#include "app/BoxScoreDlg.h"
#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "season/LeagueScheduleModel.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace brellion {

namespace {

QLabel* caption(QWidget* parent, const char* text) { return new QLabel(text, parent); }

}  // namespace

CLeagueScheduleDlg::CLeagueScheduleDlg(QWidget* parent, CLeagueScheduleModel& model, CPrompt& prompt)
    : CHelpDialog(parent, kHelpLeagueSchedule),
      model(model),
      prompt(prompt),
      months(makeList(this, 1124)),
      days(makeList(this, 1125)),
      teams(makeList(this, 107)),
      visitors(makeList(this, 108)),
      homes(makeList(this, 1115)),
      visitorScores(makeList(this, 1128)),
      homeScores(makeList(this, 1129)),
      controls(makeList(this, 1132)),
      addToVisitor(makeButton(this, 1116, "Add to Visitor")),
      addToHome(makeButton(this, 1118, "Add to Home")),
      remove(makeButton(this, 1119, "Remove")),
      reset(makeButton(this, 1167, "Reset")),
      startPlayoffs(makeButton(this, 1283, "Start Playoffs")) {
    setWindowTitle(CLeagueScheduleModel::kTitle);
    sizeLists();
    QPushButton* ok = makeButton(this, 1, "OK");
    ok->setDefault(true);
    QPushButton* cancel = makeButton(this, 2, "Cancel");
    layOut(ok, cancel);
    connect(ok, &QPushButton::clicked, this, &CLeagueScheduleDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CLeagueScheduleDlg::reject);
    connectEvents();
    refresh();
}

void CLeagueScheduleDlg::sizeLists() {
    // Each click toggles one team and leaves the others selected, with no modifier key needed.
    teams->setSelectionMode(QAbstractItemView::MultiSelection);
    controls->setEnabled(false);
    for (QListWidget* list : {visitors, homes}) fitListWidth(list, 14);
    for (QListWidget* list : {visitorScores, homeScores, months, days}) fitListWidth(list, 3);
    fitListWidth(controls, 7);
    fitListWidth(teams, 14);
}

// One captioned column per list, the buttons under them.
void CLeagueScheduleDlg::layOut(QPushButton* ok, QPushButton* cancel) {
    // Adding a widget to this grid also moves it under page(), though it was created with the
    // dialog as its parent.
    auto* grid = new QGridLayout(page());
    // The position in this array is the grid column. A null list makes a column with a caption
    // alone, "vs." at column 5. The buttons below use fixed columns (2 under Teams, 3 under
    // Visitor, 6 under Home, 8 under Control), so inserting or reordering entries here means
    // renumbering them too.
    const std::pair<const char*, QListWidget*> columns[] = {
        {"Month", months},     {"Day", days},       {"Teams", teams},          {"Visitor", visitors},
        {"Score", visitorScores}, {"vs.", nullptr}, {"Home", homes},           {"Score", homeScores},
        {"Control", controls}};
    int column = 0;
    for (const auto& [text, list] : columns) {
        grid->addWidget(caption(this, text), 0, column, list ? Qt::Alignment() : Qt::AlignHCenter);
        if (list) grid->addWidget(list, 1, column, 1, 1);
        ++column;
    }
    // Extra height goes to the lists; captions and buttons keep theirs.
    grid->setRowStretch(1, 1);
    grid->addWidget(addToVisitor, 2, 2);
    grid->addWidget(addToHome, 3, 2);
    grid->addWidget(remove, 2, 3);
    grid->addWidget(reset, 2, 6);
    grid->addWidget(startPlayoffs, 3, 6);
    grid->addWidget(ok, 2, 8);
    grid->addWidget(cancel, 3, 8);
    setMinimumHeight(480);
}

template <class F>
void CLeagueScheduleDlg::act(F event) {
    // The event comes first, so that refresh reads the state it left, including after a prompt was
    // declined.
    event();
    refresh();
}

void CLeagueScheduleDlg::connectEvents() {
    connect(months, &QListWidget::currentRowChanged, this, [this](int row) { act([&] { model.selectMonth(row); }); });
    connect(days, &QListWidget::currentRowChanged, this, [this](int row) { act([&] { model.selectDay(row); }); });
    connect(teams, &QListWidget::itemSelectionChanged, this, [this] {
        // The signal does not tell which rows changed, so the flag of each row is sent.
        for (int row = 0; row < teams->count(); ++row) model.setTeamSelected(row, teams->item(row)->isSelected());
    });
    // A click counts even on the row already current, which currentRowChanged would not report.
    connect(visitors, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { act([&] { model.clickVisitor(visitors->row(item)); }); });
    connect(homes, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { act([&] { model.clickHome(homes->row(item)); }); });
    // A played game's score opens its box score from the archive.
    for (QListWidget* scores : {visitorScores, homeScores})
        connect(scores, &QListWidget::itemDoubleClicked, this, [this, scores](QListWidgetItem* item) {
            // A row without a played game yields no position, and the double-click does nothing.
            if (const std::optional<CGridPosition> cell = model.playedGameAt(scores->row(item)))
                showArchivedGame(this, model.archivePath(), *cell);
        });
    connect(addToVisitor, &QPushButton::clicked, this, [this] { act([&] { model.pressAddToVisitor(); }); });
    connect(addToHome, &QPushButton::clicked, this, [this] { act([&] { model.pressAddToHome(); }); });
    connect(remove, &QPushButton::clicked, this, [this] { act([&] { model.pressRemove(); }); });
    connect(reset, &QPushButton::clicked, this, [this] { act([&] { model.pressReset(prompt); }); });
    connect(startPlayoffs, &QPushButton::clicked, this, [this] { act([&] { model.pressStartPlayoffs(prompt); }); });
}

void CLeagueScheduleDlg::refresh() {
    fillList(months, model.months(), model.selectedMonth());
    fillList(days, model.days(), model.selectedDay());
    refreshDay();
    addToVisitor->setEnabled(model.addToVisitorEnabled());
    addToHome->setEnabled(model.addToHomeEnabled());
    remove->setEnabled(model.removeEnabled());
    startPlayoffs->setEnabled(model.startPlayoffsEnabled());
}

void CLeagueScheduleDlg::refreshDay() {
    fillList(teams, model.teams());
    {
        // Unblocked, the first setSelected would run the selection handler, which writes all rows
        // back to the model. With teams 0 and 2 marked and the refilled rows still unselected,
        // selecting row 0 would store false for row 2 before the loop gets there, and that mark
        // would be lost.
        const QSignalBlocker blocker(teams);
        for (int row = 0; row < teams->count(); ++row) teams->item(row)->setSelected(model.teamSelected(row));
    }
    fillList(visitors, model.visitors(), model.selectedVisitorRow());
    fillList(homes, model.homes(), model.selectedHomeRow());
    fillList(visitorScores, model.visitorScores());
    fillList(homeScores, model.homeScores());
    fillList(controls, model.controls());
}

// Closes when the model agrees; on false the dialog stays open with its lists as they are. The
// base method is named in full because a plain accept() would call this override again.
void CLeagueScheduleDlg::accept() {
    if (model.pressOk(prompt)) QDialog::accept();
}

// QDialog also calls reject for Escape and for the window's close button, so those ways out ask
// the model as Cancel does.
void CLeagueScheduleDlg::reject() {
    if (model.pressCancel(prompt)) QDialog::reject();
}

}  // namespace brellion
