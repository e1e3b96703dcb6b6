/*
 * Puts trades between two teams next to releases and signings, with the rules left to one shared
 * model. User events that change the model pass through act(), which runs the event and then
 * refreshes the whole dialog, so no handler needs to know which lists its event touched. The trade
 * half numbers its sides 1 and 2, and those numbers must match between the handlers and refresh().
 * Player pages are opened separately, from the two signing lists. Model and prompt are held by
 * reference and must outlive the dialog.
 */
#include "app/TradeDlg.h"

#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "app/PlayerPageDlg.h"
#include "roster/TradeModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brellion {

CTradeDlg::CTradeDlg(QWidget* parent, CTradeModel& model, CPrompt& prompt)
    : CHelpDialog(parent, kHelpTrade),
      model(model),
      prompt(prompt),
      teamA(makeList(this, 107)),
      teamB(makeList(this, 108)),
      rosterA(makeList(this, 1249)),
      rosterB(makeList(this, 1250)),
      offersA(makeList(this, 1251)),
      offersB(makeList(this, 1252)),
      attemptTrade(makeButton(this, 1254, "Attempt\n Trade")),
      poolTeams(makeList(this, 1255)),
      control(makeList(this, 1132)),
      poolPlayers(makeList(this, 1258)),
      freeAgents(makeList(this, 1257)),
      release(makeButton(this, 1259, "Release")),
      sign(makeButton(this, 1260, "Sign")),
      details(makeDetailsLabel(this, 1280)) {
    setWindowTitle(CTradeModel::kTitle);
    // Fonts are set before the sizes are fitted, so that measurements taken from a list's font use
    // the final one.
    for (QListWidget* list : {rosterA, rosterB, offersA, offersB, poolPlayers, freeAgents}) list->setFont(reportFont());
    for (QListWidget* list : {teamA, teamB, poolTeams}) fitListSize(list, 14, 8);
    for (QListWidget* list : {rosterA, rosterB}) fitListSize(list, 20, 14);
    for (QListWidget* list : {offersA, offersB}) fitListSize(list, 20, 4);
    for (QListWidget* list : {poolPlayers, freeAgents}) fitListSize(list, 24, 14);
    fitListWidth(control, 9);
    // Exactly one line high, since this list holds a single line and works like a button. A line
    // spacing of 15 and a frame of 1 give 15 + 2 * 1 + 4 = 21 pixels.
    control->setFixedHeight(control->fontMetrics().lineSpacing() + 2 * control->frameWidth() + 4);

    auto* halves = new QHBoxLayout;
    // The layouts come back without a parent; addLayout() takes ownership of them.
    halves->addLayout(tradeHalf());
    halves->addSpacing(16);
    halves->addLayout(poolHalf());
    auto* layout = new QVBoxLayout(page());
    layout->addLayout(halves, 1);
    layout->addWidget(details);
    // The handlers call refresh() by themselves later on; the call below only gives the lists, the
    // details and the buttons their first state.
    connectEvents();
    refresh();
}

QLayout* CTradeDlg::tradeHalf() {
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Team", this), 0, 0);
    grid->addWidget(new QLabel("Team", this), 0, 1);
    grid->addWidget(teamA, 1, 0);
    grid->addWidget(teamB, 1, 1);
    grid->addWidget(new QLabel("Players", this), 2, 0);
    grid->addWidget(rosterA, 3, 0);
    grid->addWidget(rosterB, 3, 1);
    grid->addWidget(new QLabel("Players offered", this), 4, 0);
    grid->addWidget(new QLabel("* Injured", this), 4, 1, Qt::AlignRight);
    grid->addWidget(offersA, 5, 0);
    grid->addWidget(offersB, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(attemptTrade);
    buttons->addStretch(1);
    QPushButton* exit = makeButton(this, 1, "Exit");
    // Exit simply accepts the dialog. There is no cancel path here that would take back trades,
    // releases or signings already made.
    connect(exit, &QPushButton::clicked, this, &CTradeDlg::accept);
    buttons->addWidget(exit);
    grid->addLayout(buttons, 6, 0, 1, 2);
    return grid;
}

QLayout* CTradeDlg::poolHalf() {
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Team", this), 0, 0);
    // Spans rows 1 to 3, so the control line and the Release and Sign buttons stand beside the
    // team list.
    grid->addWidget(poolTeams, 1, 0, 3, 1);
    grid->addWidget(new QLabel("Control", this), 0, 1);
    grid->addWidget(control, 1, 1);
    grid->addWidget(release, 2, 1);
    grid->addWidget(sign, 3, 1, Qt::AlignTop);
    grid->addWidget(new QLabel("Team players", this), 4, 0);
    grid->addWidget(new QLabel("Free agents", this), 4, 1);
    grid->addWidget(poolPlayers, 5, 0);
    grid->addWidget(freeAgents, 5, 1);
    return grid;
}

// The event runs at once, before act() returns. The callers' lambdas rely on that, as they capture
// their row or item by reference. The refresh must come second, or the lists would show the state
// before the event.
template <class F>
void CTradeDlg::act(F event) {
    event();
    refresh();
}

void CTradeDlg::connectEvents() {
    connect(teamA, &QListWidget::currentRowChanged, this, [this](int row) { act([&] { model.selectTeam(1, row); }); });
    connect(teamB, &QListWidget::currentRowChanged, this, [this](int row) { act([&] { model.selectTeam(2, row); }); });
    // Each list is paired with its side number, so one handler body serves both teams.
    const std::pair<QListWidget*, int> rosters[] = {{rosterA, 1}, {rosterB, 2}};
    // The list and side are copied into the handler, because the array and the loop's bindings are
    // gone when the signal arrives. They are written as "list = list" since structured bindings
    // could not be captured directly before C++20.
    for (const auto& [list, side] : rosters)
        connect(list, &QListWidget::itemDoubleClicked, this, [this, list = list, side = side](QListWidgetItem* item) {
            act([&] { model.doubleClickRoster(side, list->row(item)); });
        });
    // Offers use the same pairing, but a double-click here calls doubleClickOffer() instead of
    // doubleClickRoster().
    const std::pair<QListWidget*, int> offers[] = {{offersA, 1}, {offersB, 2}};
    for (const auto& [list, side] : offers)
        connect(list, &QListWidget::itemDoubleClicked, this, [this, list = list, side = side](QListWidgetItem* item) {
            act([&] { model.doubleClickOffer(side, list->row(item)); });
        });
    // The prompt goes along with the call, as it does for Release and Sign below, so the model can
    // use it while handling the press.
    connect(attemptTrade, &QPushButton::clicked, this, [this] { act([&] { model.pressAttemptTrade(prompt); }); });
    connect(poolTeams, &QListWidget::currentRowChanged, this, [this](int row) { act([&] { model.selectPoolTeam(row); }); });
    // Listens for clicks rather than row changes: with a single line, clicking the row that is
    // already current would not count as a change.
    connect(control, &QListWidget::itemClicked, this, [this] { act([&] { model.clickControl(); }); });
    connect(poolPlayers, &QListWidget::currentRowChanged, this,
            [this](int row) { act([&] { model.selectPoolPlayer(row); }); });
    connect(freeAgents, &QListWidget::currentRowChanged, this,
            [this](int row) { act([&] { model.selectFreeAgent(row); }); });
    // The rosters' double-clicks offer players; the signing lists' open their pages.
    openPlayerPages(poolPlayers, [this](int row) {
        return playerLine(model.dataFolder(), model.leagueName(), model.poolPlayerAt(row),
                          model.teamName(model.poolTeamRow()));
    });
    openPlayerPages(freeAgents, [this](int row) {
        // Free agents have no team, so a fixed text takes the place of the team name.
        return playerLine(model.dataFolder(), model.leagueName(), model.freeAgentAt(row), kFreeAgentsText);
    });
    connect(release, &QPushButton::clicked, this, [this] { act([&] { model.pressRelease(prompt); }); });
    connect(sign, &QPushButton::clicked, this, [this] { act([&] { model.pressSign(prompt); }); });
}

// Three lists show the same teams, each with its own selected row, so the pool team can differ
// from both trading teams. The roster and offer lists are filled without a selected row because
// they act on double-clicks alone.
void CTradeDlg::refresh() {
    fillList(teamA, model.teams(), model.teamRow(1));
    fillList(teamB, model.teams(), model.teamRow(2));
    fillList(rosterA, model.rosterLines(1));
    fillList(rosterB, model.rosterLines(2));
    fillList(offersA, model.offers(1));
    fillList(offersB, model.offers(2));
    fillList(poolTeams, model.teams(), model.poolTeamRow());
    // The braces make a list of one entry out of the model's control line.
    fillList(control, {model.controlLine()});
    fillList(poolPlayers, model.poolPlayerLines(), model.poolPlayerRow());
    fillList(freeAgents, model.freeAgentLines(), model.freeAgentRow());
    setDetailsText(details, model.detailsLine());
    // The model decides which buttons can be pressed, and asking it again after each event keeps
    // them in step with the selections and offers.
    attemptTrade->setEnabled(model.tradeEnabled());
    release->setEnabled(model.releaseEnabled());
    sign->setEnabled(model.signEnabled());
}

}  // namespace brellion
