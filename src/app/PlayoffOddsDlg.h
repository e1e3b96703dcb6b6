#pragma once

#include "app/HelpDialog.h"
#include "reports/PlayoffOdds.h"

#include <string>

class QChartView;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace brellion {

// "Playoff Odds": plays the rest of the season and the playoffs the chosen
// number of times (a progress dialog with Cancel meanwhile), then lists each
// team's chances group by group and charts its playoff and title chances.
class CPlayoffOddsDlg : public CHelpDialog {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Playoff Odds";

    CPlayoffOddsDlg(QWidget* parent, std::string dataFolder, std::string leagueName);

    // Plays `runs` runs now, as the Run button does.
    void run(int runs);
    const CPlayoffOdds& odds() const { return result; }

private:
    void showOdds();
    void showChart();

    std::string dataFolder;
    std::string leagueName;
    CPlayoffOdds result;
    QSpinBox* runs;
    QPushButton* runButton;
    QLabel* header;
    QListWidget* table;
    QLabel* summary;
    QChartView* chart;
};

}  // namespace brellion
