/*
 * Plays a single game between two teams of the league and prints its course and both box scores,
 * as text or JSON. While the game runs, a callback copies its visible state into a list of
 * CStepRecord; when it ends, the printers combine that list with the final box in the game's
 * context. Both team names are checked before play starts, and a refused game ends the command
 * before anything is archived or printed. With archiving on, the game is stored before the report,
 * so the report can name its number.
 */
#include "cli/cli_command.h"
#include "cli/season_cli.h"
#include "data/Archive.h"

#include "engine/HeadlessGame.h"
#include "engine/SelectTeamModel.h"
#include "engine/GameStatsModel.h"
#include "season/GameArchive.h"

#include <algorithm>
#include <memory>
#include <ostream>

// brellion-cli play: one exhibition, both teams run by the computer, told step
// by step as the game screen would show it, then both box scores.
namespace brellion::cli {

namespace {

// The team names are required options, so they are set by the time the callback runs.
struct CPlayOptions {
    std::string visitor;
    std::string home;
    bool noHomeCourt = false;
    bool archive = false;
};

// A copy of the state at one step. It holds values and no references, because the game goes on
// changing its own state after the callback returns.
struct CStepRecord {
    int period = 0;
    int clock = 0;
    ESide possession = ESide::Visitor;
    int scoreVisitor = 0;
    int scoreHome = 0;
    std::string text;
};

// The name must match exactly, including upper and lower case; a mismatch ends the command.
void requireTeam(const CCliContext& context, const std::string& team) {
    const auto teams = leagueTeamChoices(context.dataFolder, context.leagueName);
    if (std::find(teams.begin(), teams.end(), team) == teams.end())
        throw CCliError("Team \"" + team + "\" is not in league \"" + context.leagueName + "\".");
}

// The text without its closing line breaks: the screen shows no empty last line.
std::string shownText(const std::string& text) {
    // Only line breaks at the end are removed, those inside stay: "A\nB\n\n" becomes "A\nB", and a
    // text of nothing but line breaks becomes empty.
    std::string shown = text;
    while (!shown.empty() && shown.back() == '\n') shown.pop_back();
    return shown;
}

// The slots the Game Statistics dialog lists for a side, its team line last.
std::vector<int> boxSlots(const CGame& game, ESide team) {
    std::vector<int> slots;
    // A side's players occupy kDressed consecutive slots from its first one; empty slots are
    // skipped, so the list may be shorter than kDressed plus the team line.
    const int first = firstSlotOf(team);
    for (int slot = first; slot < first + kDressed; ++slot)
        if (!game.players[slot].isEmpty()) slots.push_back(slot);
    slots.push_back(teamLineSlot(team));
    return slots;
}

void printText(std::ostream& out, const std::vector<CStepRecord>& steps, const CGameContext& context) {
    // A blank line separates the steps; the first step has none before it.
    for (std::size_t i = 0; i < steps.size(); ++i) out << (i ? "\n" : "") << shownText(steps[i].text) << "\n";
    // Built from the context after the game has ended, so it shows the final box and not that of a
    // step.
    const CGameStatsModel model(context.game.players, context.game.box, context.visitorName, context.homeName);
    for (const ESide team : kBothSides) {
        out << "\n" << CGameStatsModel::kHeader << "\n";
        for (const auto& line : model.teamLines(team)) out << line << "\n";
    }
}


// A side's box lines, its team line (named after the team) last.
CJson sideJson(const CGameContext& context, ESide team) {
    CJson side = CJson::array();
    for (const int slot : boxSlots(context.game, team)) {
        // The team line's slot has no player to take a name from, so it gets the name of its
        // side's team.
        const std::string& name = slot == teamLineSlot(team) ? (team == ESide::Visitor ? context.visitorName : context.homeName)
                                                             : context.game.players[slot].name;
        side.push_back(boxLineJson(name, slot, context.game.box[slot]));
    }
    return side;
}

CJson gameJson(const std::vector<CStepRecord>& steps, const CGameContext& context, const CGameResult& result,
               std::uint32_t seed) {
    // The text is stored as recorded, with its closing line breaks; only the plain printout strips
    // them.
    CJson stepsJson = CJson::array();
    for (const CStepRecord& s : steps)
        stepsJson.push_back(CJson{{"period", s.period},
                                  {"clock", s.clock},
                                  {"possession", sideNumber(s.possession)},
                                  {"scoreVisitor", s.scoreVisitor},
                                  {"scoreHome", s.scoreHome},
                                  {"text", s.text}});
    return CJson{{"visitor", context.visitorName},
                 {"home", context.homeName},
                 {"seed", seed},
                 {"score", CJson{{"visitor", result.score[ESide::Visitor]}, {"home", result.score[ESide::Home]}}},
                 {"periods", result.periods},
                 {"steps", stepsJson},
                 {"box", CJson{{"visitor", sideJson(context, ESide::Visitor)}, {"home", sideJson(context, ESide::Home)}}}};
}

void runPlay(CCliContext& context, const CPlayOptions& options) {
    context.requireLeagueFile();
    requireTeam(context, options.visitor);
    requireTeam(context, options.home);
    // A given seed repeats a game; otherwise the clock supplies one. The JSON output includes the
    // seed used, so a game with a clock seed can be played again, while the text output does not
    // show it.
    const std::uint32_t seed = context.seed ? *context.seed : CRandom::clockSeed();
    auto game = std::make_unique<CHeadlessGame>(context.dataFolder, context.leagueName);
    std::vector<CStepRecord> steps;
    const CGameResult result = game->playGame(
        CGameSetup::fromRosters(options.visitor, options.home, !options.noHomeCourt), seed,
        [&](const CGameController& c) {
            // Period and clock come from the game itself, but possession, score and text come from
            // the controller's screen, so a step records what the screen shows at that moment.
            const CGame& g = game->context.game;
            steps.push_back({g.period, g.clock, c.screen.possession, c.screen.score[ESide::Visitor],
                             c.screen.score[ESide::Home],
                             c.screen.playText});
        });
    // Checked before archiving and printing, because a refused game has no valid result to store
    // or show.
    if (result.refusal) throw CCliError(*result.refusal);
    // Stays empty without --archive, which both outputs use to leave out the archive number.
    std::optional<long long> archived;
    if (options.archive)
        archived = archiveExhibition(context.files().archive(),
                                     archivedGameOf(game->context, {}, result.score, game->controller.screen));
    if (context.json) {
        CJson json = gameJson(steps, game->context, result, seed);
        if (archived) json["archived"] = *archived;
        printJson(context, json);
    } else {
        printText(*context.out, steps, game->context);
        if (archived) *context.out << "\nArchived as game " << *archived << ".\n";
    }
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto options = std::make_shared<CPlayOptions>();
    CLI::App* command = root.add_subcommand("play", "Play one exhibition game, both teams run by the computer");
    command->add_option("--visitor", options->visitor, "The visiting team")->required();
    command->add_option("--home", options->home, "The home team")->required();
    // The flag is negative while the game setup takes a positive one, so runPlay inverts it:
    // giving the flag passes false for home court.
    command->add_flag("--no-home-court", options->noHomeCourt, "Play without home court advantage");
    command->add_flag("--archive", options->archive, "Keep the game in the league's archive (boxscore --game ID)");
    command->callback([&context, options] { runPlay(context, *options); });
});

}  // namespace

// Defined outside the unnamed namespace, so it has external linkage and can be called from other
// source files; sideJson above uses it for players and the team line alike. The slot is written
// along with the name, which lets a reader tell two lines with equal names apart.
CJson boxLineJson(const std::string& name, int slot, const CBoxLine& b) {
    return CJson{{"slot", slot}, {"name", name}, {"gameInjury", b.gameInjury}, {"secondsPlayed", b.secondsPlayed},
                 {"fgm2", b.fgm2}, {"fga2", b.fga2}, {"ftm", b.ftm}, {"fta", b.fta}, {"fgm3", b.fgm3},
                 {"fga3", b.fga3}, {"orb", b.orb}, {"drb", b.drb}, {"ast", b.ast}, {"stl", b.stl},
                 {"tov", b.tov}, {"blk", b.blk}, {"pf", b.pf}, {"energy", b.energy}};
}

}  // namespace brellion::cli
