/*
 * Shows where a league stands between games and offers buttons to play on. showHome() copies a
 * prepared CLeagueHome into the labels, the results list and the enabled state of the buttons,
 * while presses go out through the callbacks in CActions. It also keeps the games and archive path
 * that a later double-click on a result needs. announce() has to follow showHome() for a new
 * phase, because showHome() hides the news whenever the league or phase changes.
 */
#include "app/LeagueHomeView.h"

#include "app/BoxScoreDlg.h"
#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "reports/LeagueHomeModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brellion {

namespace {

constexpr int kDaysInAWeek = 7;

QLabel* reportLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(reportFont());
    // Keeps Qt from guessing at rich text, which would swallow the line breaks and any "<" in a
    // name.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Blocks of lines, a blank line between two blocks.
QString blocksText(const std::vector<std::vector<std::string>>& blocks) {
    QStringList lines;
    for (const auto& block : blocks) {
        // Tests the lines gathered so far, so the text never starts with a separator: blocks (a,
        // b) and (c) give a, b, blank, c.
        if (!lines.isEmpty()) lines << QString();
        for (const std::string& line : block) lines << QString::fromStdString(line);
    }
    return lines.join('\n');
}

QString linesText(const char* title, const std::vector<std::string>& lines) {
    QStringList text = {title};
    for (const std::string& line : lines) text << QString::fromStdString(line);
    if (lines.empty()) text << "none";
    return text.join('\n');
}

// The results as report lines on the home's background, as tall as their lines.
QListWidget* resultsList(QWidget* parent) {
    QListWidget* list = makeList(parent, 0);
    list->setObjectName("homeResults");
    list->setFont(reportFont());
    list->setFrameShape(QFrame::NoFrame);
    list->setStyleSheet("QListWidget { background: transparent; }");
    // The list needs no scroll bar because showHome() fixes its height to its rows; change the two
    // together.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setToolTip("Double-click a result to open its box score");
    return list;
}

}  // namespace

CLeagueHomeView::CLeagueHomeView(QWidget* parent, CActions actions)
    : QWidget(parent),
      actions(std::move(actions)),
      title(new QLabel(this)),
      phase(new QLabel(this)),
      news(new QLabel(this)),
      standings(reportLabel(this, "homeStandings")),
      results(resultsList(this)),
      days(reportLabel(this, "homeDays")),
      leaders(reportLabel(this, "homeLeaders")) {
    setObjectName("leagueHome");
    setProperty("helpTopic", kHelpLeagueHome);
    setAutoFillBackground(true);
    title->setObjectName("homeTitle");
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    phase->setObjectName("homePhase");
    news->setObjectName("homeNews");
    news->setStyleSheet("QLabel { color: rgb(128, 0, 0); font-weight: bold; }");
    news->hide();
    // this->actions is spelled out here and below because the constructor's parameter has the same
    // name and was already moved from.
    playNext = addButton("homePlay", "Play Next Game", [this] { this->actions.playNextGame(); });
    simulateDay = addButton("homeDay", "Simulate a Day", [this] { this->actions.simulateDays(1); });
    simulateWeek = addButton("homeWeek", "Simulate a Week", [this] { this->actions.simulateDays(kDaysInAWeek); });
    simulateToEnd = addButton("homeEnd", "Simulate to End of Season", [this] { this->actions.simulateToEnd(); });
    startPlayoffs = addButton("homePlayoffs", "Start Playoffs", [this] { this->actions.startPlayoffs(); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {playNext, simulateDay, simulateWeek, simulateToEnd, startPlayoffs})
        buttons->addWidget(button);
    buttons->addStretch(1);
    connect(results, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { openResult(results->row(item)); });
    auto* columns = new QGridLayout;
    columns->addWidget(standings, 0, 0, 4, 1);
    QLabel* resultsTitle = reportLabel(this, "homeResultsTitle");
    resultsTitle->setText("Last day's results");
    columns->addWidget(resultsTitle, 0, 1);
    columns->addWidget(results, 1, 1);
    columns->addWidget(days, 2, 1);
    columns->addWidget(leaders, 3, 1);
    // The leaders' row takes the spare height, so the results and next games stay packed at the
    // top beside the standings, which span all four rows.
    columns->setRowStretch(3, 1);
    columns->setColumnStretch(1, 1);
    columns->setHorizontalSpacing(24);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(phase);
    layout->addWidget(news);
    layout->addLayout(buttons);
    layout->addLayout(columns, 1);
}

QPushButton* CLeagueHomeView::addButton(const char* name, const QString& caption, std::function<void()> pressed) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // With this view as context, the connection ends when the view or the button is destroyed, so
    // the handler cannot run on a dead view.
    connect(button, &QPushButton::clicked, this, std::move(pressed));
    return button;
}

void CLeagueHomeView::openResult(int row) {
    // Rows match resultGames by index. On a day without results the list still has its "none" row;
    // with resultGames empty, row 0 fails the upper bound and nothing opens.
    if (row >= 0 && row < static_cast<int>(resultGames.size())) showArchivedGame(this, archivePath, resultGames[row]);
}

void CLeagueHomeView::announce(const QString& text) {
    news->setText(text);
    news->show();
}

void CLeagueHomeView::showHome(const CLeagueHome& home) {
    // Compared before the shown values are overwritten. A refresh with the same league and phase
    // leaves the news up.
    if (home.leagueName != shownLeague || home.phase != shownPhase) news->hide();
    shownLeague = home.leagueName;
    shownPhase = home.phase;
    title->setText(QString::fromStdString(home.leagueName));
    QString where = QString::fromStdString(home.phase);
    if (!home.nextDate.empty()) where += "   Next game: " + QString::fromStdString(home.nextDate);
    phase->setText(where);
    standings->setText(blocksText(home.standings));
    resultGames = home.lastDayGames;
    archivePath = home.archivePath;
    // The "none" line also makes sure that row 0 exists for the height below; sizeHintForRow(0)
    // gives -1 for an empty list.
    fillList(results, home.lastDay.empty() ? std::vector<std::string>{"none"} : home.lastDay);
    // Must follow fillList(), whose rows it counts. Row 0 stands for the height of each row: five
    // rows of 16 pixels with no frame make 80.
    results->setFixedHeight(results->sizeHintForRow(0) * results->count() + 2 * results->frameWidth());
    // The leading line break leaves a blank line under the results, which are a separate widget.
    days->setText("\n" + linesText("Next games", home.nextDay));
    leaders->setText(home.leaders.empty() ? QString("Leaders: none yet") : blocksText(home.leaders));
    // Playing a single game has its own flag, so it can stay enabled when the three simulate
    // buttons, which share one, are not.
    playNext->setEnabled(home.nextGameExists);
    simulateDay->setEnabled(home.regularSeasonLeft);
    simulateWeek->setEnabled(home.regularSeasonLeft);
    simulateToEnd->setEnabled(home.regularSeasonLeft);
    startPlayoffs->setEnabled(home.playoffsCanStart);
}

}  // namespace brellion
