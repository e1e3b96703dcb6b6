/*
 * Plays league games in schedule order and reports what was played. The options become a
 * CSeasonPlan for CSeasonRunner, which feeds an optional progress bar while it runs. After the
 * run, the open group of games is closed first, and the summary then combines the runner's counts
 * with the season and playoff state read back from the league's files. That order matters, because
 * the summary describes what is stored.
 */
#include "cli/cli_command.h"

#include "data/LeagueFile.h"
#include "data/LeagueLock.h"
#include "data/LeagueTransaction.h"
#include "data/Random.h"
#include "season/SeasonRunner.h"
#include "season/playoffs.h"

#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>

// brellion-cli season: league games in schedule order, played and recorded as
// auto-play does in the window, with every team run by the computer; on request
// the playoffs are then started and played to the champion.
namespace brellion::cli {

namespace {

struct CSeasonOptions {
    int games = 0;
    bool toEnd = false;
    bool playoffs = false;
    bool progress = false;
    bool noSync = false;
};

CSeasonPlan planOf(const CSeasonOptions& options) {
    CSeasonPlan plan;
    // --to-end lifts the limit to the largest int and sets seasonOnly instead. With --playoffs
    // alone the limit stays 0, and the plan's playoffs flag carries the request.
    plan.maxGames = options.toEnd ? std::numeric_limits<int>::max() : options.games;
    plan.seasonOnly = options.toEnd;
    plan.playoffs = options.playoffs;
    return plan;
}

// "[#########...........] 412/1189 games, 777 left, 431.5 games/s", redrawn in place.
class CProgressBar {
public:
    explicit CProgressBar(std::ostream& err) : out(err) {}

    // Redraws at most once per 100 ms unless forced, so fast games do not flood the terminal. The
    // progress is stored before that test, so finish() can draw the newest figures even if their
    // own update was skipped.
    void update(const CSeasonProgress& progress, bool force) {
        const auto now = std::chrono::steady_clock::now();
        last = progress;
        if (!force && now - lastDrawn < std::chrono::milliseconds(100)) return;
        lastDrawn = now;
        const int done = progress.gamesPlayed;
        const int left = progress.gamesLeft;
        const double seconds = std::chrono::duration<double>(now - started).count();
        const int total = done + left;
        // Integer division rounds down: 412 of 1189 games gives 412 * 30 / 1189 = 10 filled cells
        // out of 30. With no games at all the bar is shown full, which also avoids dividing by
        // zero.
        const int filled = total > 0 ? done * kWidth / total : kWidth;
        char line[160];
        // The carriage return goes back to the start of the line, and the trailing blanks cover
        // the end of a slightly longer previous text.
        std::snprintf(line, sizeof line, "\r[%s%s] %d/%d games, %d left, %.1f games/s   ",
                      std::string(filled, '#').c_str(), std::string(kWidth - filled, '.').c_str(), done, total, left,
                      seconds > 0 ? done / seconds : 0.0);
        out << line << std::flush;
    }

    void finish() {
        update(last, true);
        out << "\n";
    }

private:
    static constexpr int kWidth = 30;
    std::ostream& out;
    CSeasonProgress last;
    // Set when the bar is created, so the games per second are an average over the whole run and
    // not the current speed.
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastDrawn{};
};

struct CSeasonOutcome {
    bool seasonOver = false;
    bool playoffsStarted = false;
    std::string champion;
};

// Reads the state from the league's files rather than from the runner, so playoffs started or won
// in an earlier run are reported too.
CSeasonOutcome outcomeOf(const CCliContext& context) {
    CSeasonOutcome outcome;
    outcome.seasonOver = !nextGame(readScheduleGrid(context.dataFolder, context.leagueName));
    const std::optional<CPlayoffState> state = loadPlayoffs(context.dataFolder, context.leagueName);
    outcome.playoffsStarted = state.has_value();
    if (state && state->champion) {
        CLeagueDef def;
        readLeagueFile(context.dataFolder, context.leagueName, def);
        const int team = *state->champion;
        // Team numbers start at 1 while the vector starts at 0. A number outside the list leaves
        // the name empty, which the summary treats as no champion (null in JSON).
        if (team >= 1 && team <= static_cast<int>(def.teams.size())) outcome.champion = def.teams[team - 1].name;
    }
    return outcome;
}

void printSummary(const CCliContext& context, const CSeasonRunner& run, std::uint32_t seed, double seconds) {
    const CSeasonOutcome outcome = outcomeOf(context);
    if (context.json) {
        CJson summary;
        summary["league"] = context.leagueName;
        summary["seed"] = seed;
        summary["games"] = run.gamesPlayed();
        summary["seasonGames"] = run.seasonGames;
        summary["playoffGames"] = run.playoffGames;
        summary["seasonOver"] = outcome.seasonOver;
        summary["playoffsStarted"] = outcome.playoffsStarted;
        summary["champion"] = outcome.champion.empty() ? CJson(nullptr) : CJson(outcome.champion);
        summary["seconds"] = seconds;
        printJson(context, summary);
        return;
    }
    std::ostream& out = *context.out;
    out << run.gamesPlayed() << " games played (" << run.seasonGames << " regular season, " << run.playoffGames
        << " playoffs)";
    // Tested from the furthest stage back, because a league with a champion also has its playoffs
    // started; the reverse order would hide the champion.
    if (!outcome.champion.empty())
        out << "; champion: " << outcome.champion;
    else if (outcome.playoffsStarted)
        out << "; the playoffs are under way";
    else if (outcome.seasonOver)
        out << "; the regular season is over";
    out << ".\n";
}

void runSeason(const CCliContext& context, const CSeasonOptions& options) {
    context.requireLeagueFile();
    if (options.games == 0 && !options.toEnd && !options.playoffs)
        throw CCliError("Nothing to play: give --games N, --to-end or --playoffs");
    // Without --seed the clock supplies one. The JSON summary includes the seed used, so it can be
    // given again.
    const std::uint32_t seed = context.seed ? *context.seed : CRandom::clockSeed();
    const auto started = std::chrono::steady_clock::now();
    CSeasonRunner run(context.dataFolder, context.leagueName, seed);
    std::unique_ptr<CProgressBar> bar;
    if (options.progress) {
        bar = std::make_unique<CProgressBar>(*context.err);
        // The report with no games played yet is forced through, so the bar appears at once
        // instead of after the first games.
        run.onProgress = [&bar](const CSeasonProgress& progress) { bar->update(progress, progress.gamesPlayed == 0); };
    }
    // Has to be set before the run starts, as the games are written during it.
    if (options.noSync) skipLeagueFlushes(context.dataFolder, context.leagueName);
    // The last group of games reaches the disk before the run says what it played.
    try {
        run.run(planOf(options));
    } catch (const CSeasonRunError& error) {
        // The throw below skips the normal close, so the group is closed here as well, for the
        // games played before the failure.
        closeLeagueGroup(context.dataFolder, context.leagueName);
        throw CCliError(error.what());
    }
    closeLeagueGroup(context.dataFolder, context.leagueName);
    // Forces a last draw, since the final update may have fallen within the 100 ms, and ends the
    // line before the summary.
    if (bar) bar->finish();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    printSummary(context, run, seed, seconds);
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto options = std::make_shared<CSeasonOptions>();
    CLI::App* command = root.add_subcommand(
        "season", "Play league games in schedule order, every team run by the computer; optionally the playoffs");
    // The range starts at 1, so a count of 0 reliably means that --games was not given; runSeason
    // depends on that.
    CLI::Option* games = command->add_option("--games", options->games, "Play this many league games at most")
                             ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    command->add_flag("--to-end", options->toEnd, "Play the rest of the regular season")->excludes(games);
    command->add_flag("--playoffs", options->playoffs,
                      "Then start the playoffs (if needed) and play them to the champion");
    command->add_flag("--progress", options->progress, "Show a progress bar on stderr");
    command->add_flag("--no-sync", options->noSync,
                      "Leave writing the games to disk to the system: faster, but a power cut may damage the league");
    // The lock is held across the whole run: its games are read and recorded
    // back to back, and no other writer may slip in between a game's start
    // (which reads the schedule and statistics) and its end (which writes them).
    // Its games reach the disk in groups (see CLeagueTransaction).
    context.markWriting(command, true);
    command->callback([&context, options] { runSeason(context, *options); });
});

}  // namespace

}  // namespace brellion::cli
