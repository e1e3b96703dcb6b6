#pragma once

#include "app/HelpDialog.h"

class QListWidget;
class QPushButton;

namespace brellion {

class CLeagueScheduleModel;
class CPrompt;

// "League Schedule": the season one day at a time, edited before the season
// starts; Reset and Start Playoffs.
class CLeagueScheduleDlg : public CHelpDialog {
    Q_OBJECT
public:
    CLeagueScheduleDlg(QWidget* parent, CLeagueScheduleModel& model, CPrompt& prompt);

    void accept() override;
    void reject() override;

private:
    void sizeLists();
    void layOut(QPushButton* ok, QPushButton* cancel);
    void connectEvents();
    void refresh();
    void refreshDay();
    // Runs a model event and shows its outcome.
    template <class F>
    void act(F event);

    CLeagueScheduleModel& model;
    CPrompt& prompt;
    QListWidget* months;
    QListWidget* days;
    QListWidget* teams;
    QListWidget* visitors;
    QListWidget* homes;
    QListWidget* visitorScores;
    QListWidget* homeScores;
    QListWidget* controls;
    QPushButton* addToVisitor;
    QPushButton* addToHome;
    QPushButton* remove;
    QPushButton* reset;
    QPushButton* startPlayoffs;
};

}  // namespace brellion
