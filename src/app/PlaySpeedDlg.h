#pragma once

#include "app/HelpDialog.h"

class QCheckBox;
class QSlider;

namespace brellion {

// "Set Play by Play Speed": 1 slowest to 99 fastest, or 100 for final scores only.
class CPlaySpeedDlg : public CHelpDialog {
    Q_OBJECT
public:
    static constexpr int kFinalScoresOnly = 100;

    CPlaySpeedDlg(QWidget* parent, int playSpeed);

    // The speed the dialog returns: the one chosen after OK, the opening one after Cancel.
    int speed() const { return result() == QDialog::Accepted ? chosenSpeed() : openingSpeed; }

private:
    int chosenSpeed() const;

    int openingSpeed;
    QSlider* slider;
    QCheckBox* finalScoresOnly;
};

}  // namespace brellion
