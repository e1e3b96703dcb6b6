#include "cli/cli_command.h"
#include "cli/scratch_demo.h"

#include "data/Checksum.h"
#include "data/LeagueFiles.h"
#include "engine/HeadlessGame.h"
#include "engine/SelectTeamModel.h"
#include "roster/DemoLeague.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>

// brellion-cli bench: a fixed set of exhibition games and one checksum over
// every step's text and every box line, so a change that alters game results
// shows. It plays a freshly made demo league unless --league names one, so
// that what was played or calibrated in the home folder cannot move the value.
namespace brellion::cli {

namespace {

constexpr int kBenchGames = 100;
constexpr std::uint32_t kDefaultSeed = 42;

using CClock = std::chrono::steady_clock;

double secondsSince(CClock::time_point start) { return std::chrono::duration<double>(CClock::now() - start).count(); }

// The choice of counts is part of the result: adding or dropping one changes the printed checksum
// even though the games play out the same.
void addBoxLine(CChecksum& sum, const CBoxLine& b) {
    sum.add(b.name);
    for (int count : {b.gameInjury, b.secondsPlayed, b.fgm2, b.fga2, b.ftm, b.fta, b.fgm3, b.fga3, b.orb, b.drb,
                      b.ast, b.stl, b.tov, b.blk, b.pf, b.energy})
        sum.add(count);
}

struct CBenchRun {
    std::string checksum;
    double seconds = 0.0;        // the whole run: the files read at every game start, and the games
    double engineSeconds = 0.0;  // the games alone, from the tip to the final buzzer
};

// Game i: team i mod n visits the team 1 + i div n places further on.
CBenchRun runBenchGames(const std::string& folder, const std::string& league, std::uint32_t seed) {
    const auto teams = leagueTeamChoices(folder, league);
    if (teams.size() < 2)
        throw CCliError("The league file " + CLeagueFiles(folder, league).league() + " names fewer than two teams.");
    auto game = std::make_unique<CHeadlessGame>(folder, league);
    CChecksum sum;
    CBenchRun run;
    const auto started = CClock::now();
    const int n = static_cast<int>(teams.size());
    for (int i = 0; i < kBenchGames; ++i) {
        const std::string& visitor = teams[i % n];
        const std::string& home = teams[(i + 1 + i / n) % n];
        std::optional<CClock::time_point> tip;
        const CGameObserver observe = [&](const CGameController& c) {
            if (!tip) tip = CClock::now();
            sum.add(c.screen.playText);
        };
        const CGameSetup setup = CGameSetup::fromRosters(visitor, home, true);
        const CGameResult result = game->playGame(setup, gameSeed(seed, i), observe);
        if (result.refusal) throw CCliError(*result.refusal);
        if (tip) run.engineSeconds += secondsSince(*tip);
        for (const CBoxLine& line : game->context.game.box) addBoxLine(sum, line);
    }
    run.seconds = secondsSince(started);
    char checksum[17];
    std::snprintf(checksum, sizeof checksum, "%016llx", sum.result());
    run.checksum = checksum;
    return run;
}

double perSecond(double seconds) { return seconds > 0.0 ? kBenchGames / seconds : 0.0; }

void runBench(CCliContext& context, bool timing) {
    std::optional<CScratchDemo> demo;
    if (context.leagueGiven) context.requireLeagueFile();
    else demo.emplace();
    const std::string& folder = demo ? demo->folder : context.dataFolder;
    const std::string league = demo ? std::string(kDemoLeagueName) : context.leagueName;
    const std::uint32_t seed = context.seed ? *context.seed : kDefaultSeed;
    const CBenchRun run = runBenchGames(folder, league, seed);
    if (context.json)
        return printJson(context, CJson{{"games", kBenchGames},
                                        {"seed", seed},
                                        {"checksum", run.checksum},
                                        {"seconds", run.seconds},
                                        {"engineSeconds", run.engineSeconds},
                                        {"gamesPerSecond", perSecond(run.seconds)},
                                        {"engineGamesPerSecond", perSecond(run.engineSeconds)}});
    *context.out << run.checksum << "\n";
    if (!timing) return;
    char line[160];
    std::snprintf(line, sizeof line, "%d games in %.3f s: %.0f games/s; the engine alone %.0f games/s\n", kBenchGames,
                  run.seconds, perSecond(run.seconds), perSecond(run.engineSeconds));
    *context.out << line;
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto timing = std::make_shared<bool>(false);
    CLI::App* command = root.add_subcommand(
        "bench", "Play 100 fixed exhibition games and print a checksum of their results");
    command->footer(
        "Plays a freshly made demo league, so that the checksum does not depend on the home folder's\n"
        "leagues, unless --league names the league to play. --timing adds the games per second of the\n"
        "whole run (the files read at every game start) and of the engine alone.");
    command->add_flag("--timing", *timing, "Also print the games per second, of the run and of the engine alone");
    command->callback([&context, timing] { runBench(context, *timing); });
});

}  // namespace

}  // namespace brellion::cli
