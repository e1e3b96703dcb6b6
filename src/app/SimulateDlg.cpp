/*
 * Plays a season plan on a worker thread and shows its date, counts and latest scores in a modal
 * dialog. A zero timer calls start(), the worker emits `progressed` during the run and `runEnded`
 * as its last step, and queued connections bring both back to the GUI thread. endRun() joins the
 * thread and closes the dialog. Cancelling only raises cancelFlag; the dialog stays open until the
 * worker reports its end.
 */
#include "app/SimulateDlg.h"

#include "app/DialogParts.h"

#include <algorithm>

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace brellion {

namespace {

// The list keeps the latest scores only; older ones scroll away.
constexpr int kScoresKept = 200;

}  // namespace

CSimulateDlg::CSimulateDlg(QWidget* parent, const QString& title, std::string folder, std::string league,
                           CSeasonPlan plan, std::uint32_t seed)
    : QDialog(parent),
      folder(std::move(folder)),
      league(std::move(league)),
      plan(plan),
      seed(seed),
      dateLabel(new QLabel(this)),
      countLabel(new QLabel(this)),
      bar(new QProgressBar(this)),
      scores(makeList(this, 1001)),
      cancelButton(makeButton(this, 2, "Cancel")) {
    setWindowTitle(title);
    setModal(true);
    dateLabel->setObjectName("simulateDate");
    countLabel->setObjectName("simulateCount");
    bar->setObjectName("simulateProgress");
    // A range of 0 to 0 would turn the bar into Qt's busy indicator, so it starts as 0 of 1.
    bar->setRange(0, 1);
    bar->setValue(0);
    fitListSize(scores, 44, 12);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dateLabel);
    layout->addWidget(countLabel);
    layout->addWidget(bar);
    layout->addWidget(new QLabel("Latest final scores", this));
    layout->addWidget(scores);
    layout->addWidget(cancelButton, 0, Qt::AlignRight);
    connect(cancelButton, &QPushButton::clicked, this, &CSimulateDlg::reject);
    // Both signals are queued from the same thread to the same object, so they arrive in order and
    // the last score is shown before endRun() closes the dialog.
    connect(this, &CSimulateDlg::progressed, this, &CSimulateDlg::showProgress, Qt::QueuedConnection);
    connect(this, &CSimulateDlg::runEnded, this, &CSimulateDlg::endRun, Qt::QueuedConnection);
    // Delays the worker until the event loop runs, when construction is finished.
    QTimer::singleShot(0, this, &CSimulateDlg::start);
}

// A dialog destroyed while its worker runs waits for the game in play to end.
CSimulateDlg::~CSimulateDlg() {
    cancelFlag = true;
    if (worker.joinable()) worker.join();
}

QStringList CSimulateDlg::scoreLines() const {
    QStringList lines;
    for (int row = 0; row < scores->count(); ++row) lines << scores->item(row)->text();
    return lines;
}

void CSimulateDlg::start() {
    // Assigning a new thread over one still joinable would terminate the program.
    if (running || worker.joinable()) return;
    running = true;
    worker = std::thread([this] { runOnWorker(); });
}

// Everything here runs on the worker: the runner reads and writes the league's
// files itself; what the window shows goes back through queued signals.
void CSimulateDlg::runOnWorker() {
    try {
        CSeasonRunner runner(folder, league, seed);
        runner.cancel = &cancelFlag;
        runner.onProgress = [this](const CSeasonProgress& progress) {
            const CFinalScore& last = progress.last;
            // An empty date means there is no score to show, and the empty line tells
            // showProgress() to update only the counts.
            Q_EMIT progressed(progress.gamesPlayed, progress.gamesLeft, QString::fromStdString(last.date),
                              last.date.empty() ? QString() : QString::fromStdString(last.line()));
        };
        const bool completed = runner.run(plan);
        Q_EMIT runEnded(completed, QString());
    } catch (const std::exception& failure) {
        // An exception leaving the thread function would end the program, so a failure travels as
        // text with the same closing signal.
        Q_EMIT runEnded(false, QString::fromUtf8(failure.what()));
    }
}

void CSimulateDlg::showProgress(int gamesPlayed, int gamesLeft, const QString& date, const QString& scoreLine) {
    played = gamesPlayed;
    if (!date.isEmpty()) dateLabel->setText(date);
    countLabel->setText(QString("%1 games played, %2 left").arg(gamesPlayed).arg(gamesLeft));
    // With 30 games played and 52 left the bar shows 30 of 82. The minimum of 1 avoids the busy
    // indicator when both are 0.
    bar->setRange(0, std::max(gamesPlayed + gamesLeft, 1));
    bar->setValue(gamesPlayed);
    if (scoreLine.isEmpty()) return;
    scores->addItem(date + "  " + scoreLine);
    while (scores->count() > kScoresKept) delete scores->takeItem(0);
    scores->scrollToBottom();
}

void CSimulateDlg::endRun(bool completed, const QString& failure) {
    // The worker emits `runEnded` as its last act, so this join waits only briefly.
    if (worker.joinable()) worker.join();
    running = false;
    error = failure;
    // A run that stopped short without an error text counts as cancelled; one with a text counts
    // as failed.
    cancelled = !completed && failure.isEmpty();
    if (completed)
        accept();
    else
        QDialog::reject();
}

// The Cancel button, Escape and closing the window all arrive here. During a run the dialog must
// stay, because the worker still uses its members, so the request is only noted and endRun()
// closes it later through QDialog::reject().
void CSimulateDlg::reject() {
    if (!running) {
        QDialog::reject();
        return;
    }
    cancelFlag = true;
    cancelButton->setEnabled(false);
    cancelButton->setText("Cancelling...");
}

}  // namespace brellion
