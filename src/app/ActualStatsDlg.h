#pragma once

#include "app/HelpDialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace brellion {

class CActualStatsModel;
class CKovDoc;

// "Actual Stats": one team's real-life statistics from the roster file, two
// lines per player.
class CActualStatsDlg : public CHelpDialog {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Actual Stats";

    CActualStatsDlg(QWidget* parent, CActualStatsModel& model);

private:
    void layOut(QPushButton* ok);
    void refresh();

    CActualStatsModel& model;
    QListWidget* teams;
    QListWidget* shooting;
    QListWidget* other;
    QLabel* estimatedNote = nullptr;  // what a "-" stands for
};

// The "&Actual" command: opens the dialog on the current league, or does
// nothing while the computer plays by itself.
void openActualStatsDialog(QWidget* parent, CKovDoc& doc);

}  // namespace brellion
