#pragma once

#include "app/HelpDialog.h"
#include "data/Prompt.h"

#include <array>

class QCheckBox;
class QLabel;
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
    // Shows the dialog's lines as they are before a message box covers it, so that
    // a user asked to pick sees the picks made so far.
    class CRefreshingPrompt : public CPrompt {
    public:
        CRefreshingPrompt(CDraftDlg& dialog, CPrompt& prompt) : dialog(dialog), prompt(prompt) {}
        void message(const std::string& text) override;
        bool askYesNo(const std::string& text) override;
        bool askOkCancel(const std::string& text) override;

    private:
        CDraftDlg& dialog;
        CPrompt& prompt;
    };

    void layOut();
    void connectEvents();
    void refresh();
    template <class F>
    void act(F event);
    void doubleClickPlayer(int position, int row);

    CDraftModel& model;
    CRefreshingPrompt prompt;
    std::array<QListWidget*, 5> positions;
    QListWidget* allPlayers;
    QListWidget* order;
    QListWidget* control;
    QListWidget* picks;
    QListWidget* log;
    QLabel* details;
    QCheckBox* reverse;
    QPushButton* draft;
};

}  // namespace brellion
