#pragma once

#include "cli/cli_command.h"
#include "reports/SeasonRuns.h"
#include "reports/ShardTallies.h"

#include <functional>
#include <string>
#include <vector>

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

// --shard I/N and --tallies FILE of a job split into shards, and the files of
// its `merge` subcommand.
struct CShardCliOptions {
    std::string shard;    // "I/N", or empty for every run
    std::string tallies;  // where the counts go as JSON, for a later merge
    std::vector<std::string> mergeFiles;
};

// Adds --shard and --tallies to the command and its `merge` subcommand: the
// command calls `run`, its merge `merge`.
void addShardCommands(CLI::App& command, CCliContext& context, CShardCliOptions& options, std::function<void()> run,
                      std::function<void()> merge);

// Plays the shard the options name of `runs` runs on `threads` threads with
// the progress bar: `compute` plays them and returns its tallies, which go to
// the --tallies file when one is asked for.
void playShardRuns(const CCliContext& context, int runs, int threads, const CShardCliOptions& options,
                   const std::function<std::string(const CRunOptions&)>& compute);

// Reads the merge's tally files and passes them to `merge`; a missing file or
// merge's std::runtime_error becomes the command's error.
void mergeTallyFiles(const CCliContext& context, const CShardCliOptions& options,
                     const std::function<void(const std::vector<CTallySource>&)>& merge);

// Hundredths are plenty for a chance or a figure per game in JSON.
double hundredths(double value);

}  // namespace brellion::cli
