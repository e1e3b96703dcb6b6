/*
 * Supplies the run-count box and a cancellable progress dialog around a blocking computation.
 * `compute` is called on the caller's thread and reports back through options.progress, which also
 * keeps the window responsive.
 */
#include "app/RunsDialogParts.h"

#include "data/Random.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSpinBox>

#include <stdexcept>

namespace brellion {

namespace {

constexpr int kMostRuns = 100000;

}  // namespace

QSpinBox* makeRunsBox(QWidget* parent, int runs) {
    auto* box = new QSpinBox(parent);
    box->setRange(1, kMostRuns);
    box->setValue(runs);
    box->setObjectName("runs");
    return box;
}

void playRunsWithProgress(QWidget* parent, const QString& title, int runs,
                          const std::function<void(const CRunOptions&)>& compute) {
    QProgressDialog progress("Playing the season...", "Cancel", 0, runs, parent);
    progress.setWindowTitle(title);
    progress.setWindowModality(Qt::WindowModal);
    // Shows the dialog at once instead of after Qt's default delay of four seconds.
    progress.setMinimumDuration(0);
    CRunOptions options;
    options.runs = runs;
    options.threads = usableCpuCount();
    options.seed = CRandom::clockSeed();
    // Touches widgets, so it must be called on the GUI thread. It returns false once Cancel has
    // been pressed.
    options.progress = [&progress](int done, int) {
        progress.setValue(done);
        QApplication::processEvents();
        return !progress.wasCanceled();
    };
    try {
        compute(options);
    } catch (const std::runtime_error& e) {
        QMessageBox::warning(parent, title, QString::fromStdString(e.what()));
    }
}

}  // namespace brellion
