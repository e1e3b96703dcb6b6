#pragma once

#include "app/HelpDialog.h"

class QListWidget;

namespace brellion {

class CStandingsModel;

// "League Standings": a conference's or division's table and one team's record
// against every opponent.
class CStandingsDlg : public CHelpDialog {
    Q_OBJECT
public:
    CStandingsDlg(QWidget* parent, CStandingsModel& model);

private:
    void refresh();

    CStandingsModel& model;
    QListWidget* groups;
    QListWidget* standings;
    QListWidget* opponents;
};

}  // namespace brellion
