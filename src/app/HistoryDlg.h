#pragma once

#include "app/HelpDialog.h"

class QLineEdit;
class QListWidget;

namespace brellion {

class CKovDoc;
class CHistoryModel;

// "League History": the champions by season, a finished season's standings,
// playoffs and leaders, or a player's career, one view at a time.
class CHistoryDlg : public CHelpDialog {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "League History";

    CHistoryDlg(QWidget* parent, CHistoryModel& model);

private:
    void showCareer();

    CHistoryModel& model;
    QListWidget* views;
    QListWidget* lines;
    QLineEdit* player;
};

// The "&History..." command: the dialog on the current league's archive, a
// message when no season is finished yet or the archive cannot be read;
// nothing while the computer plays by itself.
void openHistoryDialog(QWidget* parent, CKovDoc& doc);

}  // namespace brellion
