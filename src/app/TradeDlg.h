#pragma once

#include "app/HelpDialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace brellion {

class CPrompt;
class CTradeModel;

// "Trade Sign and Release Players": trades between two teams on the left,
// releases and signings on the right, on the player editor's rosters.
class CTradeDlg : public CHelpDialog {
    Q_OBJECT
public:
    CTradeDlg(QWidget* parent, CTradeModel& model, CPrompt& prompt);

private:
    QLayout* tradeHalf();
    QLayout* poolHalf();
    void connectEvents();
    void refresh();
    template <class F>
    void act(F event);

    CTradeModel& model;
    CPrompt& prompt;
    QListWidget* teamA;
    QListWidget* teamB;
    QListWidget* rosterA;
    QListWidget* rosterB;
    QListWidget* offersA;
    QListWidget* offersB;
    QPushButton* attemptTrade;
    QListWidget* poolTeams;
    QListWidget* control;
    QListWidget* poolPlayers;
    QListWidget* freeAgents;
    QPushButton* release;
    QPushButton* sign;
    QLabel* details;
};

}  // namespace brellion
