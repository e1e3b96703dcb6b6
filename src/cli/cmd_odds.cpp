/*
 * Estimates each team's chances by playing out the season many times, and prints them by group. A
 * direct run passes computePlayoffOdds to playShardRuns as a callback; a merge builds the same
 * CPlayoffOdds from stored tallies instead. Both paths end in printOdds, so their reports have the
 * same layout. The result travels as one CPlayoffOdds value, whose roundCount decides how many
 * round columns or entries are shown.
 */
#include "cli/cli_command.h"

#include "cli/run_progress.h"
#include "reports/PlayoffOdds.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// brellion-cli odds: the rest of the season and the playoffs played many times
// in memory; each team's expected wins and its chances, group by group.
namespace brellion::cli {

namespace {

struct COddsCliOptions {
    // The help text of --runs repeats this default, so the two have to be changed together.
    int runs = 1000;
    int threads = 0;  // 0: one per usable CPU
    CShardCliOptions shards;
};

// The roundsWon array has exactly as many entries as the caller's round count; entry 0 belongs to
// the first round. With four rounds, roundWon[0] to roundWon[3] are written.
CJson teamJson(const CTeamOdds& team, int rounds) {
    CJson roundsWon = CJson::array();
    // The bound comes from the odds and not from the size of roundWon, so the caller must not pass
    // more rounds than the team holds.
    for (int r = 0; r < rounds; ++r) roundsWon.push_back(hundredths(team.roundWon[r]));
    return CJson{{"team", team.name},
                 {"wins", team.record.wins},
                 {"losses", team.record.losses},
                 {"expectedWins", hundredths(team.expectedWins)},
                 {"winsP10", team.winsLow},
                 {"winsP90", team.winsHigh},
                 {"divisionTitle", hundredths(team.divisionTitle)},
                 {"playoffs", hundredths(team.playoffPlace)},
                 {"roundsWon", roundsWon},
                 {"championship", hundredths(team.championship)}};
}

// Seed and run count are printed with the results in both forms, so a report shows what produced
// it.
void printOdds(const CCliContext& context, const CPlayoffOdds& odds) {
    if (context.json) {
        CJson groups = CJson::array();
        for (const COddsGroup& group : odds.groups) {
            CJson teams = CJson::array();
            for (const CTeamOdds& team : group.teams) teams.push_back(teamJson(team, odds.roundCount));
            groups.push_back(CJson{{"group", group.title}, {"teams", teams}});
        }
        printJson(context, CJson{{"league", context.leagueName},
                                 {"runs", odds.runs},
                                 {"seed", odds.seed},
                                 {"rounds", odds.roundCount},
                                 {"groups", groups}});
        return;
    }
    std::ostream& out = *context.out;
    out << "Playoff odds of \"" << context.leagueName << "\": " << odds.runs << " runs, seed " << odds.seed
        << " (chances in percent)\n";
    for (const COddsGroup& group : odds.groups) {
        out << "\n" << group.title << "\n" << oddsHeaderLine(odds.roundCount) << "\n";
        for (const CTeamOdds& team : group.teams) out << oddsTeamLine(team, odds.roundCount) << "\n";
    }
}

// The callback returns only the tallies to playShardRuns, while the full result is kept in the
// captured variable. That is why odds is declared outside and printed after the call: without the
// assignment in the callback there would be nothing but default values to print.
void runOdds(CCliContext& context, const COddsCliOptions& cli) {
    CPlayoffOdds odds;
    playShardRuns(context, cli.runs, cli.threads, cli.shards, [&](const CRunOptions& options) {
        odds = computePlayoffOdds(context.dataFolder, context.leagueName, options);
        return odds.tallies;
    });
    printOdds(context, odds);
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    // The option bindings and the two callbacks share this object, which therefore has to outlive
    // the registration lambda.
    auto options = std::make_shared<COddsCliOptions>();
    CLI::App* command = root.add_subcommand(
        "odds", "Play the rest of the season and the playoffs many times in memory and print each team's chances");
    // Zero and negative counts are rejected while parsing, before a simulation starts.
    command->add_option("--runs", options->runs, "Simulations to play (default 1000)")->check(CLI::PositiveNumber);
    addThreadsOption(*command, options->threads);
    // This binds straight to the shared context, so printOdds sees the flag in a direct run and in
    // a merge alike.
    command->add_flag("--json", context.json, "Print JSON for scripts");
    // The first callback plays the runs; the second merges stored tallies and plays through the
    // same printer without going through runOdds.
    addShardCommands(
        *command, context, options->shards, [&context, options] { runOdds(context, *options); },
        [&context, options] {
            mergeTallyFiles(context, options->shards, [&](const std::vector<CTallySource>& tallies) {
                printOdds(context, mergePlayoffOdds(context.dataFolder, context.leagueName, tallies));
            });
        });
});

}  // namespace

}  // namespace brellion::cli
