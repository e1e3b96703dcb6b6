#pragma once

#include "season/SeasonRunner.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace brellion {

// "Simulating": a season runner on a worker thread, with the date, the games
// played and left, a progress bar, the latest final scores and Cancel. The
// worker has its own copy of everything it plays with; it touches nothing of
// the window and tells its progress through queued signals. The dialog closes
// by itself when the run ends: accepted when it played what it was asked to,
// rejected when cancelled or refused (errorText tells why).
class CSimulateDlg : public QDialog {
    Q_OBJECT
public:
    CSimulateDlg(QWidget* parent, const QString& title, std::string folder, std::string league, CSeasonPlan plan,
                 std::uint32_t seed);
    ~CSimulateDlg() override;

    int gamesPlayed() const { return played; }
    const QString& errorText() const { return error; }
    bool wasCancelled() const { return cancelled; }
    QStringList scoreLines() const;

    // Esc and the close box cancel the run; the dialog closes once the worker
    // has finished its game.
    void reject() override;

Q_SIGNALS:
    // From the worker thread.
    void progressed(int gamesPlayed, int gamesLeft, const QString& date, const QString& scoreLine);
    void runEnded(bool completed, const QString& error);

private:
    void start();
    void runOnWorker();
    void showProgress(int gamesPlayed, int gamesLeft, const QString& date, const QString& scoreLine);
    void endRun(bool completed, const QString& error);

    std::string folder;
    std::string league;
    CSeasonPlan plan;
    std::uint32_t seed;
    std::atomic<bool> cancelFlag = false;
    // A standard thread, joined before the dialog goes: the join is what hands
    // the worker's reads of the dialog back to the window's thread.
    std::thread worker;
    QLabel* dateLabel;
    QLabel* countLabel;
    QProgressBar* bar;
    QListWidget* scores;
    QPushButton* cancelButton;
    int played = 0;
    bool cancelled = false;
    bool running = false;
    QString error;
};

}  // namespace brellion
