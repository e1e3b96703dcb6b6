#pragma once

#include "app/HelpDialog.h"
#include "engine/Side.h"

class QLineEdit;
class QListWidget;

namespace brellion {

class CPrompt;
class CSubstituteModel;

// "Substitute Players": change the lineups on the floor. It has only OK, which
// refuses a lineup with a disqualified player; closing the window tries OK too.
class CSubstituteDlg : public CHelpDialog {
    Q_OBJECT
public:
    CSubstituteDlg(QWidget* parent, CSubstituteModel& model, CPrompt& prompt);

    void accept() override;
    void reject() override { accept(); }

private:
    void showTeam(ESide team);
    void refreshLineup();

    CSubstituteModel& model;
    CPrompt& prompt;
    QListWidget* roster;
    QListWidget* lineup;
    QLineEdit* teamName;
};

}  // namespace brellion
