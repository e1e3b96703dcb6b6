#pragma once

#include "app/HelpDialog.h"

class QButtonGroup;
class QListWidget;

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
