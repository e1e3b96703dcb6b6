#pragma once

#include "app/HelpDialog.h"

class QChartView;
class QListWidget;
class QPushButton;

namespace brellion {

class CGameStatsModel;

// "Game Statistics": the box score of the game, one team at a time, and the
// game's flow (the home team's lead minute by minute).
class CGameStatsDlg : public CHelpDialog {
    Q_OBJECT
public:
    CGameStatsDlg(QWidget* parent, CGameStatsModel& model);

private:
    void layOut(QPushButton* visitor, QPushButton* home, QPushButton* ok);
    void connectButtons(QPushButton* visitor, QPushButton* home, QPushButton* ok);
    void refresh();

    CGameStatsModel& model;
    QListWidget* lines;
    QChartView* flow;
};

}  // namespace brellion
