#include "cli/cli_command.h"

#include "document/KovDoc.h"
#include "data/LeagueFile.h"
#include "engine/ExhibitionRunner.h"
#include "engine/GameController.h"
#include "engine/GameUi.h"
#include "season/LeaguePlayDriver.h"
#include "season/LeagueScheduleModel.h"
#include "season/playoff_bracket.h"
#include "season/playoffs.h"

#include <algorithm>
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
};

enum class ENextGame { Season, Playoff, SeasonOver, PlayoffsOver };

// At most the games still needed: every undecided series of the current round
// played to its last game, and every later round's series likewise.
int playoffGamesLeftAtMost(const CPlayoffArea& area) {
    const int round = area.currentRound;
    if (round < 1 || round > area.roundCount || round > 4) return 0;
    const std::string& pattern = area.seriesPattern[round - 1];
    const int winsNeeded = patternWinsNeeded(pattern);
    const int mostGames = std::min(patternMostGames(pattern), kPlayoffDaysPerRound);
    const int firstDay = kPlayoffDaysPerRound * (round - 1);
    int left = 0;
    int series = 0;
    for (int slot = 0; slot < kSeriesSlots; ++slot) {
        if (area.games[firstDay][slot].visitor < 1) continue;
        ++series;
        int played = 0;
        bool decided = false;
        for (int game = 0; game < mostGames; ++game) {
            const CPlayoffGame& record = area.games[firstDay + game][slot];
            if (record.visitorScore == 0 && record.homeScore == 0) continue;
            ++played;
            decided = decided || record.visitorWins == winsNeeded || record.homeWins == winsNeeded;
        }
        if (!decided) left += mostGames - played;
    }
    for (int later = round + 1; later <= std::min(area.roundCount, 4); ++later) {
        series /= 2;
        left += series * patternMostGames(area.seriesPattern[later - 1]);
    }
    return left;
}

int unplayedSeasonGames(const CScheduleGrid& grid) {
    int count = 0;
    for (int month = 0; month < kSeasonMonths; ++month)
        for (int day = 0; day < kDays; ++day)
            for (int slot = 0; slot < kDaySlots; ++slot) {
                const CScheduleSlot& game = grid.at(month, day, slot);
                if (game.matchup > 0 && game.result == 0) ++count;
            }
    return count;
}

// The window's game loop with nobody at it: the league driver picks every game
// and the game's end records it; auto-play chains the games.
class CSeasonRunner {
public:
    CSeasonRunner(const CCliContext& context, std::uint32_t seed)
        : folder(context.dataFolder), league(context.leagueName) {
        doc.dataFolder = folder;
        doc.leagueName = league;
        doc.leagueDriver = &driver;
        driver.everyTeamSimulated = true;
        doc.playType = EPlayType::League;
        doc.autoPlay = 1;
        doc.autoPlayLeague = 1;
        controller.seedSource = [this, seed] { return gameSeed(seed, gamesSeeded++); };
        controller.newGame();
        doc.schedule = readScheduleGrid(folder, league);
    }
    CSeasonRunner(const CSeasonRunner&) = delete;
    CSeasonRunner& operator=(const CSeasonRunner&) = delete;

    int seasonGames = 0;
    int playoffGames = 0;

    int gamesPlayed() const { return seasonGames + playoffGames; }

    // The document's schedule is the file's: read at every season game start,
    // and the game's end writes its result to both.
    ENextGame next() const {
        if (playoffsStarted(folder, league))
            return nextPlayoffGame(folder, league) ? ENextGame::Playoff : ENextGame::PlayoffsOver;
        return nextGame(doc.schedule) ? ENextGame::Season : ENextGame::SeasonOver;
    }

    // One whole game from its start to the records of its end.
    void playGame(ENextGame kind) {
        ui.messages.clear();
        if (controller.screen.gameOver) controller.playStep();
        controller.playStep();
        if (controller.screen.newGamePending || !controller.screen.leagueGame) refuseGame();
        while (!controller.screen.gameOver && !controller.screen.newGamePending) controller.playStep();
        ++(kind == ENextGame::Playoff ? playoffGames : seasonGames);
    }

private:
    std::string folder;
    std::string league;
    CKovDoc doc;
    CHeadlessGameUi ui;
    CLeaguePlayDriver driver;
    CGameController controller{doc, ui};
    std::uint32_t gamesSeeded = 0;

    [[noreturn]] void refuseGame() {
        const std::string reason = ui.messages.empty() ? "it is no league game." : ui.messages.back();
        controller.exitGame();
        throw CCliError("Game " + std::to_string(gamesPlayed() + 1) + " of the run could not start: " + reason);
    }
};

// What a run is to play, for the progress bar's count of games left.
struct CRunPlan {
    int seasonGames = 0;        // regular-season games
    bool playoffGames = false;  // the playoff games as well, as many as the series may still need
    int cap = std::numeric_limits<int>::max();
};

CRunPlan planOf(const CCliContext& context, const CSeasonOptions& options) {
    CRunPlan plan;
    const bool playoffsOn = playoffsStarted(context.dataFolder, context.leagueName);
    const int unplayed =
        playoffsOn ? 0 : unplayedSeasonGames(readScheduleGrid(context.dataFolder, context.leagueName));
    plan.seasonGames = options.toEnd ? unplayed : std::min(unplayed, options.games);
    plan.playoffGames = options.playoffs || (options.games > 0 && playoffsOn);
    if (options.games > 0 && !options.playoffs) plan.cap = options.games;
    return plan;
}

// "[#########...........] 412/1189 games, 777 left, 431.5 games/s", redrawn in place.
class CProgressBar {
public:
    CProgressBar(std::ostream& err, const CCliContext& context, const CRunPlan& plan)
        : out(err), folder(context.dataFolder), league(context.leagueName), plan(plan) {}

    void update(const CSeasonRunner& run, bool force) {
        const auto now = std::chrono::steady_clock::now();
        if (!force && now - lastDrawn < std::chrono::milliseconds(100)) return;
        lastDrawn = now;
        const int done = run.gamesPlayed();
        const int left = gamesLeft(run);
        const double seconds = std::chrono::duration<double>(now - started).count();
        const int total = done + left;
        const int filled = total > 0 ? done * kWidth / total : kWidth;
        char line[160];
        std::snprintf(line, sizeof line, "\r[%s%s] %d/%d games, %d left, %.1f games/s   ",
                      std::string(filled, '#').c_str(), std::string(kWidth - filled, '.').c_str(), done, total, left,
                      seconds > 0 ? done / seconds : 0.0);
        out << line << std::flush;
    }

    void finish(const CSeasonRunner& run) {
        update(run, true);
        out << "\n";
    }

private:
    static constexpr int kWidth = 30;
    std::ostream& out;
    std::string folder;
    std::string league;
    CRunPlan plan;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastDrawn{};

    int gamesLeft(const CSeasonRunner& run) const {
        int left = std::max(plan.seasonGames - run.seasonGames, 0);
        if (plan.playoffGames) {
            const std::optional<CPlayoffArea> area = readPlayoffArea(folder, league);
            if (area) left += playoffGamesLeftAtMost(*area);
        }
        return std::min(left, plan.cap - run.gamesPlayed());
    }
};

// Checked before any game is played: a run that cannot end in the playoffs
// changes nothing.
void refuseLeagueWithoutPlayoffs(const CCliContext& context) {
    if (playoffsStarted(context.dataFolder, context.leagueName)) return;
    CLeagueDef def;
    readLeagueFile(context.dataFolder, context.leagueName, def);
    if (playoffFormatOf(def.playoffFormat).mode == EPlayoffMode::None)
        throw CCliError("The league \"" + context.leagueName + "\" has no playoff format");
}

// Start Playoffs in the League Schedule dialog, confirmed.
void startPlayoffsIfNeeded(const CCliContext& context) {
    if (playoffsStarted(context.dataFolder, context.leagueName)) return;
    if (auto problem = startPlayoffsProblem(context.dataFolder, context.leagueName)) throw CCliError(*problem);
    CLeagueScheduleModel dialog(context.dataFolder, context.leagueName);
    CSilentPrompt yes(true);
    dialog.pressStartPlayoffs(yes);
}

// The regular season's games of the run (or, once the playoffs are under way,
// the playoffs' games): `limit` of them at most.
void playLeagueGames(CSeasonRunner& run, CProgressBar* bar, int limit, bool seasonOnly) {
    while (run.gamesPlayed() < limit) {
        const ENextGame next = run.next();
        if (next != ENextGame::Season && (next != ENextGame::Playoff || seasonOnly)) return;
        run.playGame(next);
        if (bar) bar->update(run, false);
    }
}

void playPlayoffs(CSeasonRunner& run, CProgressBar* bar) {
    for (ENextGame next = run.next(); next == ENextGame::Playoff; next = run.next()) {
        run.playGame(next);
        if (bar) bar->update(run, false);
    }
}

struct CSeasonOutcome {
    bool seasonOver = false;
    bool playoffsStarted = false;
    std::string champion;
};

CSeasonOutcome outcomeOf(const CCliContext& context) {
    CSeasonOutcome outcome;
    outcome.seasonOver = !nextGame(readScheduleGrid(context.dataFolder, context.leagueName));
    const std::optional<CPlayoffState> state = loadPlayoffs(context.dataFolder, context.leagueName);
    outcome.playoffsStarted = state.has_value();
    if (state && state->champion) {
        CLeagueDef def;
        readLeagueFile(context.dataFolder, context.leagueName, def);
        const int team = *state->champion;
        if (team >= 1 && team <= static_cast<int>(def.teams.size())) outcome.champion = def.teams[team - 1].name;
    }
    return outcome;
}

void printSummary(const CCliContext& context, const CSeasonRunner& run, std::uint32_t seed, double seconds) {
    const CSeasonOutcome outcome = outcomeOf(context);
    std::ostream& out = *context.out;
    if (context.json) {
        out << "{\"league\":" << jsonString(context.leagueName) << ",\"seed\":" << seed
            << ",\"games\":" << run.gamesPlayed() << ",\"seasonGames\":" << run.seasonGames
            << ",\"playoffGames\":" << run.playoffGames << ",\"seasonOver\":" << (outcome.seasonOver ? "true" : "false")
            << ",\"playoffsStarted\":" << (outcome.playoffsStarted ? "true" : "false") << ",\"champion\":"
            << (outcome.champion.empty() ? "null" : jsonString(outcome.champion)) << ",\"seconds\":" << seconds
            << "}\n";
        return;
    }
    out << run.gamesPlayed() << " games played (" << run.seasonGames << " regular season, " << run.playoffGames
        << " playoffs)";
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
    if (options.playoffs) refuseLeagueWithoutPlayoffs(context);
    const std::uint32_t seed = context.seed ? *context.seed : CRandom::clockSeed();
    const auto started = std::chrono::steady_clock::now();
    auto run = std::make_unique<CSeasonRunner>(context, seed);
    std::unique_ptr<CProgressBar> bar;
    if (options.progress) {
        bar = std::make_unique<CProgressBar>(*context.err, context, planOf(context, options));
        bar->update(*run, true);
    }
    if (options.toEnd)
        playLeagueGames(*run, bar.get(), std::numeric_limits<int>::max(), true);
    else if (options.games > 0)
        playLeagueGames(*run, bar.get(), options.games, false);
    if (options.playoffs) {
        startPlayoffsIfNeeded(context);
        playPlayoffs(*run, bar.get());
    }
    if (bar) bar->finish(*run);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    printSummary(context, *run, seed, seconds);
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto options = std::make_shared<CSeasonOptions>();
    CLI::App* command = root.add_subcommand(
        "season", "Play league games in schedule order, every team run by the computer; optionally the playoffs");
    CLI::Option* games = command->add_option("--games", options->games, "Play this many league games at most")
                             ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    command->add_flag("--to-end", options->toEnd, "Play the rest of the regular season")->excludes(games);
    command->add_flag("--playoffs", options->playoffs,
                      "Then start the playoffs (if needed) and play them to the champion");
    command->add_flag("--progress", options->progress, "Show a progress bar on stderr");
    // The lock is held across the whole run: its games are read and recorded
    // back to back, and no other writer may slip in between a game's start
    // (which reads the schedule and statistics) and its end (which writes them).
    context.markWriting(command, true);
    command->callback([&context, options] { runSeason(context, *options); });
});

}  // namespace

}  // namespace brellion::cli
