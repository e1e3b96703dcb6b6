#pragma once

#include "data/ScheduleFile.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace brellion {

struct CLeagueHome;

// The league home: what the game area shows while no game is on. It draws a
// CLeagueHome and offers the next steps; what they do is the window's. A last
// day's result opens its box score on a double-click.
class CLeagueHomeView : public QWidget {
    Q_OBJECT
public:
    struct CActions {
        std::function<void()> playNextGame;
        std::function<void(int days)> simulateDays;
        std::function<void()> simulateToEnd;
        std::function<void()> startPlayoffs;
    };

    CLeagueHomeView(QWidget* parent, CActions actions);
    void showHome(const CLeagueHome& home);
    // A milestone of the season, shown above the home until the league changes again.
    void announce(const QString& text);

private:
    QPushButton* addButton(const char* name, const QString& caption, std::function<void()> pressed);

    void openResult(int row);

    CActions actions;
    std::vector<CGridPosition> resultGames;
    std::string archivePath;
    std::string shownLeague;
    std::string shownPhase;
    QLabel* title;
    QLabel* phase;
    QLabel* news;
    QLabel* standings;
    QListWidget* results;
    QLabel* days;
    QLabel* leaders;
    QPushButton* playNext;
    QPushButton* simulateDay;
    QPushButton* simulateWeek;
    QPushButton* simulateToEnd;
    QPushButton* startPlayoffs;
};

}  // namespace brellion
