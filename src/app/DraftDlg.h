#pragma once

#include "app/HelpDialog.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brellion {

class CDraftModel;
class CPrompt;

// "League Draft": the pool by position, the draft order with its controls, each
// team's picks, the log, and the Draft button.
class CDraftDlg : public CHelpDialog {
    Q_OBJECT
public:
    CDraftDlg(QWidget* parent, CDraftModel& model, CPrompt& prompt);

    void accept() override;
    void reject() override;

private:
    void layOut();
    void connectEvents();
    void refresh();
    template <class F>
    void act(F event);

    CDraftModel& model;
    CPrompt& prompt;
    std::array<QListWidget*, 5> positions;
    QListWidget* allPlayers;
    QListWidget* order;
    QListWidget* control;
    QListWidget* picks;
    QListWidget* log;
    QLineEdit* details;
    QCheckBox* reverse;
    QPushButton* draft;
};

}  // namespace brellion
