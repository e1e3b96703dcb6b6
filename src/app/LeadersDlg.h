#pragma once

#include "app/HelpDialog.h"

class QButtonGroup;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace brellion {

class CKovDoc;
class CLeadersModel;

// "League Leaders": the league's players, or its teams, ranked in one category
// from the real-life, simulated season or simulated playoff statistics.
class CLeadersDlg : public CHelpDialog {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "League Leaders";

    CLeadersDlg(QWidget* parent, CLeadersModel& model);

private:
    void sizeLists();
    // The three radio groups, each in its own column.
    QVBoxLayout* addModes();
    QVBoxLayout* addSources();
    QVBoxLayout* addPositions();
    void layOut(QPushButton* ok);
    void connectControls(QPushButton* ok);
    void refresh();

    CLeadersModel& model;
    QListWidget* categories;
    QListWidget* leaders;
    QButtonGroup* modes;
    QButtonGroup* sources;
    QButtonGroup* positions;
};

// The "Leade&rs" command: opens the dialog on the current league, or does
// nothing while the computer plays by itself.
void openLeadersDialog(QWidget* parent, CKovDoc& doc);

}  // namespace brellion
