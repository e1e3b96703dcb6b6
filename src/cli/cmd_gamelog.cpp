/*
 * Prints the archived games of one team or one player, and gives other commands the lookup behind
 * it. archivedGameLog asks isLeagueTeam what the name is, builds a CGameLogModel from the archive
 * and refuses an empty one; runGameLog then sends the model to logJson or printLog. Both writers
 * branch on model.team, since only a player's log shows splits.
 */
#include "cli/cli_command.h"
#include "cli/season_cli.h"
#include "data/Archive.h"
#include "data/LeagueFile.h"
#include "season/ArchiveViews.h"

#include <memory>
#include <ostream>

// brellion-cli gamelog: every archived game of a team, or of a player with his
// home, away and monthly splits.
namespace brellion::cli {

namespace {

struct CGameLogOptions {
    std::string name;
};

CJson splitJson(const CGameLogSplit& split) {
    return CJson{{"split", split.name}, {"games", split.games}, {"totals", boxLineJson(split.name, 0, split.totals)}};
}

CJson logJson(const CGameLogModel& model) {
    CJson games = CJson::array();
    for (const CGameLogEntry& entry : model.entries) {
        // The overtime count is reduced to yes or no: 0 gives false, 1 and 2 both give true.
        CJson game{{"id", entry.id},
                   {"date", entry.date},
                   {"home", entry.home},
                   {"opponent", entry.opponent},
                   {"scored", entry.scored},
                   {"allowed", entry.allowed},
                   {"overtime", entry.overtimes > 0}};
        // An entry may come without a box line. The test guards the dereference, and the key is
        // then left out of the game instead of being null.
        if (entry.line) game["line"] = boxLineJson(model.name, 0, *entry.line);
        games.push_back(game);
    }
    CJson json{{"name", model.name}, {"team", model.team}, {"games", games}};
    // A team's object has no "splits" key at all, so a reader should test for the key and not for
    // an empty list.
    if (!model.team) {
        CJson splits = CJson::array();
        for (const CGameLogSplit& split : model.splits) splits.push_back(splitJson(split));
        json["splits"] = splits;
    }
    return json;
}

void printLog(std::ostream& out, const CGameLogModel& model) {
    out << (model.team ? CGameLogModel::kTeamHeader : CGameLogModel::kPlayerHeader) << "\n";
    for (const std::string& line : model.lines()) out << line << "\n";
    // A team's log ends here, so the split header is not printed without rows that belong to it.
    if (model.team) return;
    out << "\n" << CGameLogModel::kSplitHeader << "\n";
    for (const std::string& line : model.splitLines()) out << line << "\n";
}

void runGameLog(CCliContext& context, const CGameLogOptions& options) {
    const CGameLogModel model = archivedGameLog(context, options.name);
    if (context.json)
        printJson(context, logJson(model));
    else
        printLog(*context.out, model);
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto options = std::make_shared<CGameLogOptions>();
    CLI::App* command = root.add_subcommand("gamelog", "Every archived game of a team, or of a player with his splits");
    command->add_option("name", options->name, "A team of the league, or a player")->required();
    command->callback([&context, options] { runGameLog(context, *options); });
});

}  // namespace

// Team numbers count from 1, so anything lower means not found. A league file that cannot be read
// also gives false, and the name is then taken for a player's.
bool isLeagueTeam(const CCliContext& context, const std::string& name) {
    CLeagueDef league;
    return readLeagueFile(context.dataFolder, context.leagueName, league) && league.teamNumber(name) > 0;
}

// Shared by gamelog and by export's gamelog table. Callers can rely on at least one entry in the
// returned model, because an empty log throws.
CGameLogModel archivedGameLog(const CCliContext& context, const std::string& name) {
    const CArchive archive(context.files().archive());
    // The league decides how the name is read: one that belongs to both a team and a player gives
    // the team's log.
    CGameLogModel model(archive, name, isLeagueTeam(context, name));
    if (model.entries.empty())
        throw CCliError("No archived game of \"" + name + "\" in the league \"" + context.leagueName + "\".");
    return model;
}

}  // namespace brellion::cli
