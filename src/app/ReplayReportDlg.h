#pragma once

#include "app/HelpDialog.h"
#include "reports/ReplayReport.h"

#include <string>

class QChartView;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace brellion {

// "Real vs Replay": plays the regular season the chosen number of times from
// opening day (a progress dialog with Cancel meanwhile), then charts each
// team's real wins against its range of wins in the runs and lists the teams
// and the regulars, real against the runs' ranges.
class CReplayReportDlg : public CHelpDialog {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Real vs Replay";

    CReplayReportDlg(QWidget* parent, std::string dataFolder, std::string leagueName);

    // Plays `runs` runs now, as the Run button does.
    void run(int runs);
    const CReplayReport& report() const { return result; }

private:
    void showReport();
    void showChart();

    std::string dataFolder;
    std::string leagueName;
    CReplayReport result;
    QSpinBox* runs;
    QPushButton* runButton;
    QLabel* summary;
    QChartView* chart;
    QListWidget* teams;
    QListWidget* players;
};

}  // namespace brellion
