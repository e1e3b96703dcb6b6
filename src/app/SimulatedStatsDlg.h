#pragma once

#include "app/HelpDialog.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;

namespace brellion {

class CKovDoc;
class CSimulatedStatsModel;

// "Simulated Stats": one team's simulated season or playoff statistics, two
// lines per player.
class CSimulatedStatsDlg : public CHelpDialog {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Simulated Stats";

    CSimulatedStatsDlg(QWidget* parent, CSimulatedStatsModel& model);

private:
    // The two list headers, whose column titles sort the players.
    QLabel* shootingHeader();
    QLabel* otherHeader();
    void layOut(QPushButton* ok);
    void connectControls(QPushButton* ok);
    void refresh();

    CSimulatedStatsModel& model;
    QListWidget* teams;
    QListWidget* shooting;
    QListWidget* other;
    QButtonGroup* halves;
};

// The "S&imulated" command: opens the dialog on the current league, or does
// nothing while the computer plays by itself.
void openSimulatedStatsDialog(QWidget* parent, CKovDoc& doc);

}  // namespace brellion
