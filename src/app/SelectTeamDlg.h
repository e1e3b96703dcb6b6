#pragma once

#include <QDialog>

namespace brellion {

class CSelectTeamModel;

// "Select Team": the team of a single team league season.
class CSelectTeamDlg : public QDialog {
    Q_OBJECT
public:
    CSelectTeamDlg(QWidget* parent, CSelectTeamModel& model);
};

}  // namespace brellion
