#include "app/KovView.h"

#include "app/LeagueHomeView.h"
#include "app/PlayoffResultsDlg.h"
#include "app/QtGameUi.h"
#include "data/Archive.h"
#include "document/KovDoc.h"
#include "engine/GameController.h"
#include "engine/SubstituteModel.h"
#include "reports/LeagueHomeModel.h"
#include "season/GameArchive.h"
#include "season/LeaguePlayDriver.h"
#include "season/PlayoffResultsModel.h"
#include "season/SeasonRunner.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace brellion {

namespace {

const QColor kBackground(0, 128, 192);
const QColor kPlayTextColour(0, 64, 128);
const QColor kQuarterTimeColour(128, 128, 128);
const QColor kClockColour(128, 0, 0);
const QColor kScoreColour(0, 0, 160);
const QColor kPositionColour(0, 0, 64);
const QColor kPlayerColour(128, 0, 128);

constexpr int kFinalScoresOnlySpeed = 100;
constexpr int kMsPerSpeedUnit = 15;  // speed 1 waits about 1.5 s, speed 99 not at all
constexpr int kSliceMs = 20;
constexpr int kFinalScoresShown = 12;
// The screen was laid out for a view of this height; taller views scale it up.
constexpr double kLayoutHeight = 650.0;
constexpr double kMaxScale = 2.5;

// A font by face, cell height and weight as the screen was designed with.
QFont screenFont(const char* face, int height, int weight, double scale) {
    QFont font(face);
    // A height of 15 gives 15 * 0.86 = 12.9, so 13 pixels at scale 1, and 25.8, so 26 pixels, at
    // scale 2. The floor of 6 keeps tiny results readable and the size positive, as Qt requires.
    font.setPixelSize(std::max(6, static_cast<int>(std::lround(height * scale * 0.86))));
    font.setWeight(QFont::Weight(weight));
    return font;
}

// Text whose top-left corner is at (x, y), as the screen's coordinates mean it.
void drawTextAt(QPainter& painter, int x, int y, const QString& text) {
    // Drawing into a rectangle makes (x, y) the top-left corner; the overload that takes a point
    // would treat y as the baseline. The 4000 by 400 size is only room for the text and does not
    // move it.
    painter.drawText(QRect(x, y, 4000, 400), Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace

// The controller is given *ui, so ui must be declared before game in the class: members are built
// in declaration order and destroyed in reverse. The button and the timer are children of the
// view, and Qt deletes them with it.
CKovView::CKovView(CKovDoc& document, QWidget* parent)
    : QWidget(parent),
      doc(document),
      ui(std::make_unique<CQtGameUi>(this, [this] { requestRedraw(); })),
      leaguePlay(std::make_unique<CLeaguePlayDriver>()),
      game(std::make_unique<CGameController>(document, *ui)),
      play(new QPushButton("Play", this)),
      autoTimer(new QTimer(this)) {
    setProperty("helpTopic", 0);
    setMinimumSize(640, 420);
    leaguePlay->showPlayoffResults = [this](CGameContext&) { showPlayoffResults(); };
    // The document gets a plain pointer while the view keeps ownership, which is why the
    // destructor has to clear it.
    doc.leagueDriver = leaguePlay.get();
    setFocusPolicy(Qt::StrongFocus);
    play->setObjectName("ctl103");
    // With a single shot the wait begins after a step has finished, so a slow step delays the next
    // one and ticks cannot pile up.
    autoTimer->setSingleShot(true);
    connect(autoTimer, &QTimer::timeout, this, &CKovView::autoStep);
    connect(play, &QPushButton::clicked, this, &CKovView::playStep);
    addKeys();
    placePlayButton();
}

// The document outlives the screen and must not keep its league play.
CKovView::~CKovView() { doc.leagueDriver = nullptr; }

void CKovView::showPlayoffResults() {
    const CPlayoffResultsModel model = CPlayoffResultsModel::open(doc.dataFolder, doc.leagueName, *ui);
    CPlayoffResultsDlg(this, model).exec();
}

CGameUi& CKovView::gameUi() { return *ui; }

bool CKovView::gameShown() const { return doc.gameInProgress || game->screen.gameOver; }

QString CKovView::playText() const { return QString::fromStdString(game->screen.playText); }

void CKovView::addKeys() {
    // Return is the main key and Enter the one on the keypad; Qt treats them as two keys. The
    // window-wide context makes them work even when another widget of the window has the focus.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &CKovView::playStep);
    }
}

// Heights up to 650 give 1.0, 975 gives 1.5, and from 1625 on the scale stays at 2.5.
double CKovView::verticalScale() const { return std::clamp(height() / kLayoutHeight, 1.0, kMaxScale); }

void CKovView::placePlayButton() {
    const double s = verticalScale();
    play->setGeometry(width() / 32, static_cast<int>(120 * s), static_cast<int>(50 * s), static_cast<int>(40 * s));
    if (home) home->setGeometry(width() / 8 + 1, 2, 7 * width() / 8 - width() / 8 - 2, height() - 4);
}

void CKovView::setLeagueHome(CLeagueHomeView* leagueHome) {
    home = leagueHome;
    placePlayButton();
    refreshLeagueHome();
}

void CKovView::refreshLeagueHome() {
    if (!home) return;
    const bool shown = !gameShown() && !doc.autoPlay;
    home->setVisible(shown);
    if (!shown) return;
    const CLeagueHome state = readLeagueHome(doc.dataFolder, doc.leagueName);
    home->showHome(state);
    announceMilestones(state.leagueName, state.phase, state.championDecided);
}

// Told once, when the home first sees the change in a league it showed before;
// not in a message box, which would stop whatever comes next.
void CKovView::announceMilestones(const std::string& league, const std::string& phase, bool champion) {
    const bool sameLeague = league == homeLeague && !homePhase.empty();
    const bool seasonEnded = phase == kRegularSeasonOver && homePhase.rfind(kRegularSeasonGame, 0) == 0;
    const bool crowned = champion && homePhase.rfind(kChampion, 0) != 0;
    homeLeague = league;
    homePhase = phase;
    if (!sameLeague || (!seasonEnded && !crowned)) return;
    const std::string news = seasonEnded ? "The regular season is over: the playoffs can start."
                                         : "The playoffs are over. " + phase + "!";
    home->announce(QString::fromStdString(news));
}

// Speed 1 gives 98 * 15 = 1470 ms, speed 50 gives 735 ms and speed 99 gives 0. Values outside the
// range count as the nearest end, so the result is never negative.
int CKovView::stepDelayMs(int playSpeed) { return (99 - std::clamp(playSpeed, 1, 99)) * kMsPerSpeedUnit; }

bool CKovView::finalScoresOnly() const { return doc.autoPlay && doc.playSpeed >= kFinalScoresOnlySpeed; }

void CKovView::playStep() {
    if (stepping) return;
    runStep();
    scheduleAutoStep();
}

// A game that cannot start (teams not chosen, a roster invalid) stops auto-play:
// otherwise the same question would come back at once, over and over. So does a
// file that cannot be read or written, after telling why.
void CKovView::stepOnce() {
    const bool starting = game->screen.newGamePending && !game->screen.gameOver;
    const bool wasOver = game->screen.gameOver;
    stepping = true;
    try {
        game->playStep();
        if (!wasOver && game->screen.gameOver && !game->screen.leagueGame) archiveFinishedExhibition();
    } catch (const std::exception& error) {
        game->stopAutoPlay();
        ui->message(error.what());
    }
    stepping = false;
    if (starting && game->screen.newGamePending) game->stopAutoPlay();
    reportRunProgress();
}

// Told once the step is over: the game that ended in it is recorded by then,
// so that the count includes it before the next step opens anything.
void CKovView::reportRunProgress() {
    if (!finishedGameDate) return;
    const QString date = *finishedGameDate;
    finishedGameDate.reset();
    const CGameTally tally = tallyGames(doc.dataFolder, doc.leagueName);
    Q_EMIT runProgressed(tally.played, tally.left, date);
}

void CKovView::runStep() {
    const bool wasOn = doc.autoPlay;
    stepOnce();
    update();
    afterAutoPlayChange(wasOn);
    refreshLeagueHome();
    Q_EMIT screenChanged();
}

void CKovView::runFinalScoresSlice() {
    const bool wasOn = doc.autoPlay;
    QElapsedTimer clock;
    clock.start();
    redrawRequested = false;
    while (finalScoresOnly() && !redrawRequested && clock.elapsed() < kSliceMs) stepOnce();
    update();
    afterAutoPlayChange(wasOn);
    Q_EMIT screenChanged();
}

// A run that stopped shows the box score that waited for it (from the event
// loop: a stop may come from a window event) and clears the run's feedback.
void CKovView::afterAutoPlayChange(bool wasOn) {
    if (!wasOn || doc.autoPlay) return;
    latestFinals.clear();
    Q_EMIT runStopped();
    if (game->statisticsPending()) QTimer::singleShot(0, this, [this] { game->showPendingStatistics(); });
}

void CKovView::scheduleAutoStep() {
    // A wait already under way is kept, so a manual step does not postpone the next automatic one,
    // and a new speed counts from the following wait.
    if (!doc.autoPlay || autoTimer->isActive()) return;
    // A timeout of 0 fires once the pending events have been handled, which lets clicks and
    // repaints in between two slices.
    autoTimer->start(finalScoresOnly() ? 0 : stepDelayMs(doc.playSpeed));
}

// Inside a dialog opened by a step the timer may fire; that step schedules the next.
void CKovView::autoStep() {
    if (!doc.autoPlay || stepping) return;
    if (finalScoresOnly()) runFinalScoresSlice();
    else runStep();
    scheduleAutoStep();
}

// The engine asks for a redraw when a game is set up and when one ends; the
// end of a game is read here, before auto-play prepares the next one.
void CKovView::requestRedraw() {
    redrawRequested = true;
    if (game->screen.gameOver) noteFinalScore();
    update();
}

void CKovView::noteFinalScore() {
    lastFinalScore = currentScoreboard();
    if (!doc.autoPlay) return;
    const CFinalScore score = finalScoreOf(doc, game->lastResult());
    const QString date = QString::fromStdString(score.date);
    latestFinals.append((date.isEmpty() ? QString() : date + "  ") + QString::fromStdString(score.line()));
    while (latestFinals.size() > kFinalScoresShown) latestFinals.removeFirst();
    if (game->screen.leagueGame) finishedGameDate = date;
}

// A league game is archived with its result; an exhibition only when asked.
void CKovView::archiveFinishedExhibition() {
    if (archiveExhibitions)
        archiveExhibition(doc.files().archive(), archivedGameOf(doc, {}, game->screen.score, game->screen));
}

void CKovView::toggleAutoPlay() {
    const bool wasOn = doc.autoPlay;
    game->toggleAutoPlay();
    refreshLeagueHome();
    update();
    afterAutoPlayChange(wasOn);
    scheduleAutoStep();
}

void CKovView::stopAutoPlay() {
    if (!doc.autoPlay) return;
    game->stopAutoPlay();
    update();
    afterAutoPlayChange(true);
    refreshLeagueHome();
    Q_EMIT screenChanged();
}

void CKovView::exitGame() {
    game->exitGame();
    refreshLeagueHome();
    update();
}

void CKovView::substitute() {
    game->substituteCommand();
    update();
}

void CKovView::showGameStatistics() { game->gameStatisticsCommand(); }

void CKovView::resizeEvent(QResizeEvent*) {
    placePlayButton();
    stopAutoPlay();
}

void CKovView::mousePressEvent(QMouseEvent*) {
    setFocus(Qt::MouseFocusReason);
    stopAutoPlay();
}

void CKovView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawBackground(painter);
    if (finalScoresOnly()) {
        if (lastFinalScore) drawScoreboard(painter, *lastFinalScore);
        drawLatestFinalScores(painter);
    } else {
        drawScoreboard(painter, currentScoreboard());
        drawPlayText(painter);
    }
    doc.backgroundPainted = true;
}

// Between games (after a stop, or before the first) the screen names no teams:
// the last game's teams at 0-0 would look like the next game.
CKovView::CScoreboard CKovView::currentScoreboard() const {
    CScoreboard board;
    if (!gameShown()) return board;
    board.teamNames = {QString(), QString::fromStdString(doc.visitorName), QString::fromStdString(doc.homeName)};
    board.score = game->screen.score;
    board.periodAndClock = QString::fromStdString(game->periodAndClockText());
    for (const ESide team : kBothSides)
        for (int position = 1; position <= kPositions; ++position) {
            const int slot = doc.onFloor[team][position];
            if (slot >= 1 && slot <= kGameSlots)
                board.lineups[team][position] =
                    QString::fromStdString(doc.game.players[slot].name + conditionMark(doc.game.box[slot]));
        }
    return board;
}

void CKovView::drawBackground(QPainter& painter) const {
    const int w = width();
    const int h = height();
    painter.setPen(Qt::black);
    painter.setBrush(kBackground);
    // The outline is drawn one pixel beyond the given width and height, hence the - 1 to keep its
    // right and bottom edges visible.
    painter.drawRect(0, 0, w - 1, h - 1);
    painter.setBrush(Qt::white);
    // The white play area spans the middle three quarters: at a width of 800 it starts at 100 and
    // is 700 - 100 = 600 wide. drawPlayText uses the same horizontal limits, so change both
    // together.
    painter.drawRect(w / 8, 1, 7 * w / 8 - w / 8, h - 2);
}

void CKovView::drawScoreboard(QPainter& painter, const CScoreboard& board) const {
    const int w = width();
    const double s = verticalScale();
    const auto y = [s](int value) { return static_cast<int>(value * s); };
    painter.setFont(screenFont("Courier New", 15, 560, s));
    painter.setPen(Qt::black);
    drawTextAt(painter, w / 32 + w / 4, y(18), board.teamNames[ESide::Visitor]);
    drawTextAt(painter, w / 32 + 3 * w / 5, y(18), board.teamNames[ESide::Home]);
    painter.setPen(kQuarterTimeColour);
    drawTextAt(painter, w / 32 + 2 * w / 5, y(18), "Quarter Time");
    painter.setPen(kClockColour);
    drawTextAt(painter, w / 32 + 2 * w / 5, y(42), board.periodAndClock);
    painter.setPen(kScoreColour);
    drawTextAt(painter, w / 32 + w / 80 + w / 4, y(42), QString::number(board.score[ESide::Visitor]));
    drawTextAt(painter, w / 32 + w / 80 + 3 * w / 5, y(42), QString::number(board.score[ESide::Home]));
    drawLineups(painter, board);
}

void CKovView::drawLineups(QPainter& painter, const CScoreboard& board) const {
    const int w = width();
    const double s = verticalScale();
    painter.setFont(screenFont("Courier New", 15, 550, s));
    for (const ESide team : kBothSides) {
        const int x = team == ESide::Visitor ? w / 4 : 3 * w / 5;
        for (int position = 1; position <= kPositions; ++position) {
            const int y = static_cast<int>((16 * position + 90) * s);
            painter.setPen(kPositionColour);
            drawTextAt(painter, x, y, kPositionNames[position]);
            painter.setPen(kPlayerColour);
            drawTextAt(painter, x + w / 32, y, board.lineups[team][position]);
        }
    }
}

void CKovView::drawLatestFinalScores(QPainter& painter) const {
    const int w = width();
    const double s = verticalScale();
    painter.setFont(screenFont("Courier New", 14, 500, s));
    painter.setPen(kPlayTextColour);
    const int lineHeight = static_cast<int>(18 * s);
    int y = static_cast<int>(200 * s);
    drawTextAt(painter, w / 4, y, latestFinals.isEmpty() ? "Final scores follow as the games end" : "Final scores");
    for (const QString& line : latestFinals) drawTextAt(painter, w / 4, y += lineHeight, line);
}

void CKovView::drawPlayText(QPainter& painter) const {
    const int w = width();
    const double s = verticalScale();
    painter.setFont(screenFont("Arial", 14, 560, s));
    painter.setPen(kPlayTextColour);
    const QRect area(w / 8, static_cast<int>(200 * s), 7 * w / 8 - w / 8, static_cast<int>(200 * s));
    painter.drawText(area, Qt::AlignCenter, QString::fromStdString(game->screen.playText));
}

}  // namespace brellion
