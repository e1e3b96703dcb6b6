#pragma once

#include "app/HelpDialog.h"

#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brellion {

class CEditPlayersModel;
class CPrompt;

// "Create or Edit Players": the league's players one at a time, with Calculate,
// Clear, Reset Rosters and the trade screen; OK saves, Cancel drops everything.
class CEditPlayersDlg : public CHelpDialog {
    Q_OBJECT
public:
    CEditPlayersDlg(QWidget* parent, CEditPlayersModel& model, CPrompt& prompt);

    void accept() override;
    void reject() override;

private:
    QLineEdit* addEdit(int id);
    QWidget* statisticsGroup();
    QWidget* ratingsGroup();
    QWidget* depthGroup();
    QWidget* identityGroup();
    void connectEvents();
    void openTrading();
    void keepChoiceIfRefused(bool taken);
    // The team and slot lists on the model's team and slot.
    void showChoice();
    void refresh();
    void focusRefusedField();
    template <class F>
    void act(F event);

    CEditPlayersModel& model;
    CPrompt& prompt;
    QListWidget* teams;
    QListWidget* slots;
    QLineEdit* name;
    QComboBox* position;
    std::map<int, QLineEdit*> numberEdits;
    QLabel* estimatedNote = nullptr;
    QComboBox* depthLists[5];
    QCheckBox* active;
    QLineEdit* team;
    QLineEdit* league;
    QPushButton* calculate;
    QPushButton* clear;
    QPushButton* resetRosters;
    QPushButton* trading;
};

}  // namespace brellion
