#pragma once

#include <QObject>

#include <cstdint>
#include <optional>
#include <string>

namespace brellion {

class CKovDoc;
class CMainFrame;
enum class ESimulation;

// "Simulate to End of Season", "Simulate Days..." and "Simulate Playoffs":
// the season runner on a worker thread behind the Simulating dialog, with the
// main window's status bar following the run.
class CSimulateCommands : public QObject {
    Q_OBJECT
public:
    explicit CSimulateCommands(CMainFrame& frame);

    // The base seed of the next run's games; the clock when empty.
    std::optional<std::uint32_t> seed;
    // The answer of the Simulate Days question (tests set it); asked when empty.
    std::optional<int> daysAnswer;

    void simulate(ESimulation simulation);
    // The league home's Simulate a Day and a Week: that many days, without asking.
    void simulateDays(int days);
    // The league home's Start Playoffs, with the League Schedule's question.
    void startPlayoffsNow();

private:
    // Why the command cannot run now: a run under way, or the document's reason.
    std::optional<std::string> problem(ESimulation simulation) const;
    std::optional<int> askDays();
    bool turnToPlayoffs();
    void run(ESimulation simulation, int days);

    CMainFrame& frame;
    CKovDoc& doc;
    bool running = false;  // the worker writes the league's files: nothing reads them meanwhile
};

}  // namespace brellion
