#pragma once

#include "app/HelpDialog.h"

namespace brellion {

class CSelectTeamsModel;

// "Select Teams": the two teams of an exhibition game and who plays them.
class CSelectTeamsDlg : public CHelpDialog {
    Q_OBJECT
public:
    CSelectTeamsDlg(QWidget* parent, CSelectTeamsModel& model);
};

}  // namespace brellion
