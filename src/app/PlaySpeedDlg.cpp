/*
 * Builds a dialog in which a slider and a check box together yield one play speed. The box stands
 * for the value just past the slider's range and disables the slider while it is ticked. The
 * constructor shows the opening speed on both controls, and chosenSpeed reads them back.
 */
#include "app/PlaySpeedDlg.h"

#include "app/HelpTopics.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace brellion {

CPlaySpeedDlg::CPlaySpeedDlg(QWidget* parent, int playSpeed)
    : CHelpDialog(parent, kHelpPlaySpeed),
      openingSpeed(playSpeed),
      slider(new QSlider(Qt::Horizontal, this)),
      finalScoresOnly(new QCheckBox("No Play by Play (Final Scores Only)", this)) {
    setWindowTitle("Set Play by Play Speed");
    slider->setObjectName("ctl1290");
    slider->setRange(1, 99);
    // The range has to be set first: it clamps an opening speed of 100 to 99, so unticking the box
    // then gives 99.
    slider->setValue(playSpeed);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(10);
    finalScoresOnly->setObjectName("ctl1291");
    finalScoresOnly->setChecked(playSpeed == kFinalScoresOnly);
    // The connection below sees only later toggles, so the opening state is set here.
    slider->setEnabled(playSpeed != kFinalScoresOnly);
    connect(finalScoresOnly, &QCheckBox::toggled, slider, [this](bool on) { slider->setEnabled(!on); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The track bar spans the label, so that Slow and Fast mark its two ends.
    auto* label = new QLabel(" Slow                               Fast", this);
    slider->setFixedWidth(label->sizeHint().width());
    auto* layout = new QVBoxLayout(page());
    layout->addWidget(label);
    layout->addWidget(slider);
    layout->addWidget(finalScoresOnly);
    layout->addWidget(buttons);
}

int CPlaySpeedDlg::chosenSpeed() const { return finalScoresOnly->isChecked() ? kFinalScoresOnly : slider->value(); }

}  // namespace brellion
