#pragma once

#include "app/HelpDialog.h"
#include "data/ScheduleFile.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brellion {

class CLeagueSetupModel;
class CPrompt;

// "Set Teams in League": teams, controls, conferences and divisions, playoff
// format, series lengths and injuries of a new or the current league.
class CLeagueSetupDlg : public CHelpDialog {
    Q_OBJECT
public:
    CLeagueSetupDlg(QWidget* parent, CLeagueSetupModel& model, CPrompt& prompt);

    void accept() override;
    void reject() override;

protected:
    // Division lists and the playoff format list act when they receive the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void connectEvents();
    void refresh();
    template <class F>
    void act(F event);

    CLeagueSetupModel& model;
    CPrompt& prompt;
    QLineEdit* leagueName;
    QLineEdit* teamText;
    QListWidget* teamNames;
    QPushButton* add;
    QPushButton* remove;
    QListWidget* currentTeams;
    QListWidget* control;
    std::array<QComboBox*, 2> conferences;
    std::array<QComboBox*, 4> divisionNames;
    std::array<QListWidget*, 4> divisions;
    QListWidget* formats;
    std::array<QListWidget*, kPlayoffRounds> rounds;
    QCheckBox* injuries;
    QCheckBox* copyData;
};

}  // namespace brellion
