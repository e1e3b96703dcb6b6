#pragma once

#include "app/HelpDialog.h"

namespace brellion {

class CPlayoffResultsModel;

// "Playoff Results": the playoffs game by game, the series and the champion.
class CPlayoffResultsDlg : public CHelpDialog {
    Q_OBJECT
public:
    CPlayoffResultsDlg(QWidget* parent, const CPlayoffResultsModel& model);
};

}  // namespace brellion
