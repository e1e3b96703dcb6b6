#pragma once

#include "reports/SeasonRuns.h"

#include <QString>

#include <functional>

class QSpinBox;
class QWidget;

// What the dialogs of runs in memory (Playoff Odds, Real vs Replay) share.
namespace brellion {

// The number of runs to play, named "runs", from 1 to 100,000.
QSpinBox* makeRunsBox(QWidget* parent, int runs);

// Calls `compute` with `runs` runs on one thread per CPU the program may use,
// seeded from the clock, while this thread keeps a progress dialog alive and
// its Cancel button working. A refusal or a failure shows in a message box.
void playRunsWithProgress(QWidget* parent, const QString& title, int runs,
                          const std::function<void(const CRunOptions&)>& compute);

}  // namespace brellion
