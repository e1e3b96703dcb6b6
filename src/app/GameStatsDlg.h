#pragma once

#include "app/HelpDialog.h"

class QListWidget;

namespace brellion {

class CGameStatsModel;

// "Game Statistics": the box score of the game, one team at a time.
class CGameStatsDlg : public CHelpDialog {
    Q_OBJECT
public:
    CGameStatsDlg(QWidget* parent, CGameStatsModel& model);

private:
    void refresh();

    CGameStatsModel& model;
    QListWidget* lines;
};

}  // namespace brellion
