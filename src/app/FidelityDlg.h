#pragma once

#include "app/HelpDialog.h"

class QChartView;
class QComboBox;
class QLabel;
class QListWidget;
class QSpinBox;
class QTableWidget;

namespace brellion {

class CFidelityModel;

// "Fidelity": the league's real figures against its simulated ones per team
// game, each regular's figures (a click on a column title sorts by it), and a
// chart of real against simulated for one statistic, one point per player.
class CFidelityDlg : public CHelpDialog {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Fidelity";

    CFidelityDlg(QWidget* parent, CFidelityModel& model);

private:
    void layOut();
    void refresh();
    void showPlayers();
    void showChart();

    CFidelityModel& model;
    QSpinBox* minMinutes;
    QListWidget* league;
    QTableWidget* players;
    QComboBox* statistic;
    QChartView* chart;
    QLabel* summary;
};

}  // namespace brellion
