#pragma once

#include "engine/Side.h"

#include <QString>
#include <QWidget>

#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class QPushButton;
class QTimer;

namespace brellion {

class CGameController;
class CGameUi;
class CKovDoc;
class CLeagueHomeView;
class CLeaguePlayDriver;
class CQtGameUi;

// The game screen: scoreboard, lineups, the play-by-play of the last step and
// the Play button. Auto-play runs the steps from a timer, one per tick at speeds
// 1 to 99; at speed 100 (final scores only) it runs them back to back in short
// slices so that the window stays responsive.
class CKovView : public QWidget {
    Q_OBJECT

    // What the scoreboard shows: team names, score, period and clock, both lineups.
    struct CScoreboard {
        CPerSide<QString> teamNames;
        CPerSide<int> score{};
        QString periodAndClock;
        CPerSide<std::array<QString, 6>> lineups;
    };

public:
    CKovView(CKovDoc& document, QWidget* parent);
    ~CKovView() override;

    QPushButton* playButton() const { return play; }
    CGameController& controller() { return *game; }
    CGameUi& gameUi();
    QString playText() const;
    // A game is being played, or its final score is still on the screen.
    bool gameShown() const;

    // The league home that takes the play area while no game is on.
    void setLeagueHome(CLeagueHomeView* home);
    // Shows the home afresh from the files, or hides it while a game is on or
    // auto-play runs; a season's end or a new champion since the last look is announced.
    void refreshLeagueHome();

    void playStep();
    void toggleAutoPlay();
    // Moving, resizing or focusing the window: auto-play stops after the current step.
    void stopAutoPlay();
    void exitGame();
    void substitute();
    void showGameStatistics();
    // The Playoff Results dialog on the current league.
    void showPlayoffResults();

    // Play > Archive Exhibitions: an exhibition that ends on this screen is
    // kept in the league's game archive.
    void setArchiveExhibitions(bool on) { archiveExhibitions = on; }
    bool archivesExhibitions() const { return archiveExhibitions; }

    // The pause between two auto-play steps at a speed of 1 (slowest) to 99.
    static int stepDelayMs(int playSpeed);

    // The latest final scores of an auto-play run, newest last, as the play
    // area lists them at speed 100.
    const QStringList& latestFinalScores() const { return latestFinals; }

Q_SIGNALS:
    // After every step and every change of auto-play, so that the menus follow at once.
    void screenChanged();
    // A game of an auto-play run ended: its date, and the league's games played and left.
    void runProgressed(int gamesPlayed, int gamesLeft, const QString& date);
    // Auto-play stopped.
    void runStopped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void placePlayButton();
    void announceMilestones(const std::string& league, const std::string& phase, bool champion);
    void addKeys();
    void stepOnce();
    void runStep();
    void runFinalScoresSlice();
    void scheduleAutoStep();
    void autoStep();
    void requestRedraw();
    void noteFinalScore();
    void archiveFinishedExhibition();
    void reportRunProgress();
    void afterAutoPlayChange(bool wasOn);
    void drawLatestFinalScores(QPainter& painter) const;
    bool finalScoresOnly() const;
    double verticalScale() const;
    void drawBackground(QPainter& painter) const;
    CScoreboard currentScoreboard() const;
    void drawScoreboard(QPainter& painter, const CScoreboard& board) const;
    void drawLineups(QPainter& painter, const CScoreboard& board) const;
    void drawPlayText(QPainter& painter) const;

    CKovDoc& doc;
    std::unique_ptr<CQtGameUi> ui;
    std::unique_ptr<CLeaguePlayDriver> leaguePlay;
    std::unique_ptr<CGameController> game;
    QPushButton* play;
    QTimer* autoTimer;
    bool stepping = false;
    bool redrawRequested = false;
    bool archiveExhibitions = false;
    // With final scores only, the last final score stays up while the next game runs.
    std::optional<CScoreboard> lastFinalScore;
    QStringList latestFinals;
    // The date of the league game that ended in the step being run, during auto-play.
    std::optional<QString> finishedGameDate;
    CLeagueHomeView* home = nullptr;
    // What the home showed last: the league and its phase, so that a change is told once.
    std::string homeLeague;
    std::string homePhase;
};

}  // namespace brellion
