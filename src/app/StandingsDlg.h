#pragma once

#include "app/HelpDialog.h"

class QChartView;
class QListWidget;
class QPushButton;

namespace brellion {

class CChartLegend;
class CStandingsModel;

// "League Standings": a conference's or division's table and one team's record
// against every opponent, and the group's race (games above .500 by day).
class CStandingsDlg : public CHelpDialog {
    Q_OBJECT
public:
    CStandingsDlg(QWidget* parent, CStandingsModel& model);

private:
    void layOut(QPushButton* ok);
    void connectLists(QPushButton* ok);
    void refresh();

    CStandingsModel& model;
    QListWidget* groups;
    QListWidget* standings;
    QListWidget* opponents;
    QChartView* race;
    CChartLegend* raceLegend;
};

}  // namespace brellion
