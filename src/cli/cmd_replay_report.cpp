/*
 * Sets the real results of a regular season against many replays of it, or against tallies saved
 * by earlier shard runs. Both routes end in a CReplayReport: one computes it inside playShardRuns,
 * the other merges it from tally files. printReport then writes either one as JSON or as text
 * tables, so the two routes share one output format.
 */
#include "cli/cli_command.h"

#include "cli/run_progress.h"
#include "reports/ReplayReport.h"

#include <memory>
#include <ostream>
#include <string>

// brellion-cli replay-report: the regular season played many times in memory
// from opening day, its teams' wins and its regulars' figures against the
// real ones.
namespace brellion::cli {

namespace {

struct CReplayCliOptions {
    // 0 means --runs was not given, which runReplayReport turns into an error.
    int runs = 0;
    int threads = 0;  // 0: one per usable CPU
    CShardCliOptions shards;
};

CJson shareJson(const CReplayShare& share) {
    return CJson{{"inside", share.inside}, {"of", share.of}, {"percent", hundredths(share.percent())}};
}

CJson teamJson(const CReplayTeam& team) {
    return CJson{{"team", team.name},
                 {"wins", team.real.wins},
                 {"losses", team.real.losses},
                 {"meanWins", hundredths(team.meanWins)},
                 {"winsP10", team.winsLow},
                 {"winsP90", team.winsHigh},
                 {"percentile", hundredths(team.percentile)},
                 {"inside", team.inside()}};
}

// Each stat becomes a key beside the three fixed ones, so a stat named like one of them would
// overwrite it. The figure's real value goes through hundredths(), while the p10 and p90 bounds
// are written as they are.
CJson playerJson(const CReplayPlayer& player) {
    CJson row{{"team", player.team}, {"player", player.name}, {"realMinutes", player.realMinutes}};
    for (int stat = 0; stat < kReplayStatCount; ++stat) {
        const CReplayFigure& f = player.figures[stat];
        row[replayStatName(stat)] =
            CJson{{"real", hundredths(f.real)}, {"p10", f.low}, {"p90", f.high}, {"inside", f.inside}};
    }
    return row;
}

void printReport(const CCliContext& context, const CReplayReport& report) {
    if (context.json) {
        CJson teams = CJson::array();
        for (const CReplayTeam& team : report.teams) teams.push_back(teamJson(team));
        CJson players = CJson::array();
        for (const CReplayPlayer& player : report.players) players.push_back(playerJson(player));
        // The summary keeps one share for the teams and one for each stat over the players, keyed
        // by the same stat names as the player rows, so a script can match them.
        CJson inside{{"teams", shareJson(report.teamsInside)}};
        for (int stat = 0; stat < kReplayStatCount; ++stat)
            inside[replayStatName(stat)] = shareJson(report.playersInside[stat]);
        printJson(context, CJson{{"league", context.leagueName},
                                 {"runs", report.runs},
                                 {"seed", report.seed},
                                 {"minMinutes", kReplayMinMinutes},
                                 {"teams", teams},
                                 {"players", players},
                                 {"inside", inside}});
        return;
    }
    std::ostream& out = *context.out;
    out << "Real vs replay of \"" << context.leagueName << "\"\n";
    for (const std::string& line : replaySummaryLines(report)) out << line << "\n";
    out << "\n" << replayTeamHeader() << "\n";
    for (const CReplayTeam& team : report.teams) out << replayTeamLine(team) << "\n";
    out << "\n" << replayPlayerHeader() << "\n";
    for (const CReplayPlayer& player : report.players) out << replayPlayerLine(player) << "\n";
}

void runReplayReport(CCliContext& context, const CReplayCliOptions& cli) {
    // The option's own check sees just typed values, so a missing --runs arrives here as 0 and has
    // to be refused before any season is played.
    if (cli.runs <= 0) throw CCliError("replay-report needs --runs N, the seasons to play");
    CReplayReport report;
    // The callback hands back the tallies alone, so the full report is stored in the outer
    // variable for printReport to use afterwards.
    playShardRuns(context, cli.runs, cli.threads, cli.shards, [&](const CRunOptions& options) {
        report = computeReplayReport(context.dataFolder, context.leagueName, options);
        return report.tallies;
    });
    printReport(context, report);
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto options = std::make_shared<CReplayCliOptions>();
    CLI::App* command = root.add_subcommand(
        "replay-report",
        "Play the regular season many times in memory from opening day and set it against the real results");
    command->add_option("--runs", options->runs, "Seasons to play")->check(CLI::PositiveNumber);
    addThreadsOption(*command, options->threads);
    // Writes straight into the shared context, where printReport reads it on both the playing and
    // the merging route.
    command->add_flag("--json", context.json, "Print JSON for scripts");
    // Both callbacks hold the same options object, which keeps the shard settings alive until
    // parsing has filled them and one of the callbacks runs.
    addShardCommands(
        *command, context, options->shards, [&context, options] { runReplayReport(context, *options); },
        [&context, options] {
            mergeTallyFiles(context, options->shards, [&](const std::vector<CTallySource>& tallies) {
                printReport(context, mergeReplayReport(context.dataFolder, context.leagueName, tallies));
            });
        });
});

}  // namespace

}  // namespace brellion::cli
