#pragma once

#include "app/HelpDialog.h"

class QChartView;
class QListWidget;

namespace brellion {

class CTeamScheduleModel;

// "Team Schedule": one team's games with dates, opponents, scores and W or L,
// and its points for and against game by game.
class CTeamScheduleDlg : public CHelpDialog {
    Q_OBJECT
public:
    CTeamScheduleDlg(QWidget* parent, CTeamScheduleModel& model);

private:
    void refresh();

    CTeamScheduleModel& model;
    QListWidget* teams;
    QListWidget* games;
    QChartView* points;
};

}  // namespace brellion
