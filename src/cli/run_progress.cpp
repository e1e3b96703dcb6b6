/*
 * Carries out the common work of commands that play many runs: choosing threads and seed, drawing
 * a progress bar, playing one shard of a job and merging the tallies of all shards.
 * addShardCommands binds the options and the two actions; the run action can go through
 * playShardRuns, which ends in playWithProgress, and the merge action through mergeTallyFiles.
 * Errors of type std::runtime_error from the computation or the merge are turned into CCliError.
 */
#include "cli/run_progress.h"

#include "data/Random.h"
#include "data/file_io.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>

namespace brellion::cli {

namespace {

class CRunProgress {
public:
    explicit CRunProgress(std::ostream& out) : out(out) {}

    // Redrawn only when a run has ended since the last drawing.
    bool operator()(int done, int total) {
        if (done == drawn) return true;
        drawn = done;
        // Whole characters, rounded down: 412 of 1000 runs give 412 * 30 / 1000 = 12 '#' and 18
        // '.'. A job of no runs shows a full bar instead of dividing by zero.
        const int filled = total > 0 ? done * kWidth / total : kWidth;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        char line[160];
        // The carriage return goes back to the start of the line, and the trailing blanks wipe
        // what a slightly longer drawing left behind.
        std::snprintf(line, sizeof line, "\r[%s%s] %d/%d runs, %.1f s   ", std::string(filled, '#').c_str(),
                      std::string(kWidth - filled, '.').c_str(), done, total, seconds);
        out << line << std::flush;
        return true;
    }

private:
    static constexpr int kWidth = 30;
    std::ostream& out;
    // No run count is -1, so the first call draws even when no run has ended.
    int drawn = -1;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

}  // namespace

CRunOptions cliRunOptions(const CCliContext& context, int runs, int threads) {
    CRunOptions options;
    options.runs = runs;
    options.threads = threads > 0 ? threads : usableCpuCount();
    // A given seed makes the runs repeatable; without one each call takes a new seed from the
    // clock.
    options.seed = context.seed ? *context.seed : CRandom::clockSeed();
    return options;
}

void addThreadsOption(CLI::App& command, int& threads) {
    command.add_option("--threads", threads, "Threads to play them on (default: one per CPU the program may use)")
        ->check(CLI::PositiveNumber);
}

void playWithProgress(const CCliContext& context, CRunOptions options,
                      const std::function<void(const CRunOptions&)>& compute) {
    CRunProgress progress(*context.err);
    // The lambda refers to the local bar, so compute must not keep the options for use after it
    // returns.
    if (context.errIsTerminal) options.progress = [&progress](int done, int total) { return progress(done, total); };
    const char* barEnd = context.errIsTerminal ? "\n" : "";
    try {
        compute(options);
    } catch (const std::runtime_error& e) {
        *context.err << barEnd;
        // The bar's line is ended first, so the error message starts on a line of its own.
        throw CCliError(e.what());
    }
    *context.err << barEnd;
}

namespace {

CRunShard shardOption(const CShardCliOptions& options) {
    // A default CRunShard stands for the whole job.
    if (options.shard.empty()) return {};
    if (const auto shard = parseRunShard(options.shard)) return *shard;
    throw CCliError("--shard takes I/N, the shard I of N with 0 <= I < N: " + options.shard);
}

}  // namespace

void addShardCommands(CLI::App& command, CCliContext& context, CShardCliOptions& options, std::function<void()> run,
                      std::function<void()> merge) {
    command.add_option("--shard", options.shard, "Play only the runs I, I+N, I+2N, ... of the job (I/N)");
    command.add_option("--tallies", options.tallies, "Write the runs' counts as JSON to this file, for a merge");
    CLI::App* subcommand = command.add_subcommand("merge", "Add up the tallies of every shard of a job and print it");
    subcommand->add_option("files", options.mergeFiles, "The tally files of every shard")->required();
    subcommand->add_flag("--json", context.json, "Print JSON for scripts");
    subcommand->callback(std::move(merge));
    // CLI11 runs a command's callback also when its subcommand was given, so without this test
    // "merge" would play the runs as well.
    command.callback([subcommand, run = std::move(run)] {
        if (!subcommand->parsed()) run();
    });
}

void playShardRuns(const CCliContext& context, int runs, int threads, const CShardCliOptions& options,
                   const std::function<std::string(const CRunOptions&)>& compute) {
    context.requireLeagueFile();
    CRunOptions runOptions = cliRunOptions(context, runs, threads);
    // The shard text is parsed before any run is played, so a mistyped I/N fails at once.
    runOptions.shard = shardOption(options);
    std::string tallies;
    playWithProgress(context, runOptions, [&](const CRunOptions& played) { tallies = compute(played); });
    // Reached only when every run has ended without an error, so a failed job leaves an earlier
    // tally file alone.
    if (!options.tallies.empty()) replaceFile(options.tallies, tallies);
}

void mergeTallyFiles(const CCliContext& context, const CShardCliOptions& options,
                     const std::function<void(const std::vector<CTallySource>&)>& merge) {
    context.requireLeagueFile();
    // A tally is a few hundred kilobytes at most; a bigger file is not one.
    constexpr std::size_t kMaxTallyBytes = 16 << 20;
    std::vector<CTallySource> tallies;
    for (const std::string& path : options.mergeFiles) {
        if (!fileExists(path)) throw CCliError("No tally file " + path);
        // The path goes along with the text, so that merge can name the file it objects to.
        tallies.push_back({path, readAll(path, kMaxTallyBytes)});
    }
    try {
        merge(tallies);
    } catch (const std::runtime_error& e) {
        throw CCliError(e.what());
    }
}

// 0.4567 becomes 45.67, rounds to 46 and gives 0.46; halves round away from zero.
double hundredths(double value) { return std::round(value * 100) / 100; }

}  // namespace brellion::cli
