#pragma once

#include "app/HelpDialog.h"

namespace brellion {

class CPlayTypeModel;

// "Choose play type": exhibition, league or single team league game.
class CPlayTypeDlg : public CHelpDialog {
    Q_OBJECT
public:
    CPlayTypeDlg(QWidget* parent, CPlayTypeModel& model);
};

}  // namespace brellion
