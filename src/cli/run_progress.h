#pragma once

#include "cli/cli_command.h"
#include "reports/SeasonRuns.h"

#include <functional>

// What the commands of runs in memory (odds, replay-report) share: their
// options and the progress bar.
namespace brellion::cli {

// `runs` runs from the global seed (the clock's without one) on `threads`
// threads (0: one per CPU the program may use).
CRunOptions cliRunOptions(const CCliContext& context, int runs, int threads);

// --threads N: the threads to play the runs on (0, the default: one per CPU).
void addThreadsOption(CLI::App& command, int& threads);

// Calls `compute` with the options and, when stderr is a terminal, a bar
// "[#########...........] 412/1000 runs, 3.1 s" redrawn in place there (in a
// file it is noise). A std::runtime_error becomes the command's error.
void playWithProgress(const CCliContext& context, CRunOptions options,
                      const std::function<void(const CRunOptions&)>& compute);

// Hundredths are plenty for a chance or a figure per game in JSON.
double hundredths(double value);

}  // namespace brellion::cli
