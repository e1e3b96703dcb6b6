#include "cli/cli_command.h"

#include "data/Checksum.h"
#include "engine/ExhibitionRunner.h"
#include "engine/SelectTeamModel.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <ostream>

// brellion-cli bench: a fixed set of exhibition games and one checksum over
// every step's text and every box line, so a change that alters game results
// shows.
namespace brellion::cli {

namespace {

constexpr int kBenchGames = 100;
constexpr std::uint32_t kDefaultSeed = 42;

void addBoxLine(CChecksum& sum, const CBoxLine& b) {
    sum.add(b.name);
    for (int count : {b.gameInjury, b.secondsPlayed, b.fgm2, b.fga2, b.ftm, b.fta, b.fgm3, b.fga3, b.orb, b.drb,
                      b.ast, b.stl, b.tov, b.blk, b.pf, b.energy})
        sum.add(count);
}

// Game i: team i mod n visits the team 1 + i div n places further on.
void runBench(CCliContext& context) {
    context.requireLeagueFile();
    const auto teams = leagueTeamChoices(context.dataFolder, context.leagueName);
    if (teams.size() < 2)
        throw CCliError("The league file " + context.files().league() + " names fewer than two teams.");
    const std::uint32_t seed = context.seed ? *context.seed : kDefaultSeed;
    auto runner = std::make_unique<CExhibitionRunner>(context.dataFolder, context.leagueName);
    CChecksum sum;
    const auto started = std::chrono::steady_clock::now();
    const int n = static_cast<int>(teams.size());
    for (int i = 0; i < kBenchGames; ++i) {
        const std::string& visitor = teams[i % n];
        const std::string& home = teams[(i + 1 + i / n) % n];
        const std::string problem = runner->play(visitor, home, true, gameSeed(seed, i),
                                                 [&sum](const CGameController& c) { sum.add(c.screen.playText); });
        if (!problem.empty()) throw CCliError(problem);
        for (const CBoxLine& line : runner->context.game.box) addBoxLine(sum, line);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char checksum[17];
    std::snprintf(checksum, sizeof checksum, "%016llx", sum.result());
    if (context.json)
        printJson(context, CJson{{"games", kBenchGames}, {"seed", seed}, {"checksum", checksum}, {"seconds", seconds}});
    else
        *context.out << checksum << "\n";
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    CLI::App* command =
        root.add_subcommand("bench", "Play 100 fixed exhibition games and print a checksum of their results");
    command->callback([&context] { runBench(context); });
});

}  // namespace

}  // namespace brellion::cli
