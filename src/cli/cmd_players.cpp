/*
 * Lists the players of a league's roster file with their stored and derived values, as text or
 * JSON. The callback checks the files, then listedPlayers reads the roster and the league averages
 * and builds a flat list of copies with the derived values filled in. The printers only read that
 * list. Two tables of member pointers name the fields: the JSON output uses both, the text output
 * only the one for derived values. The text printer also relies on the list being grouped by team,
 * with the free agents last.
 */
#include "cli/cli_command.h"
#include "document/KovDoc.h"
#include "data/RosterFile.h"
#include "data/file_io.h"
#include "data/ratings.h"

#include <cmath>
#include <cstdio>
#include <ostream>

// brellion-cli players: every named player of the roster file's current half,
// team by team in league order, then the free agents, with every stored field
// and the values derived from the statistics.
namespace brellion::cli {

namespace {

// Owns a copy of the player, so the list stays valid after the roster data it was built from is
// gone.
struct CListedPlayer {
    CPlayer player;
    std::string team;
    int teamNumber = 0;  // 0 for a free agent
};

// The derived values as the editor and the document compute them: real
// statistics (mode 2), the league averages of the totals block, no injury.
CPlayer withDerivedValues(CPlayer player, const CLeagueAverages& averages) {
    // The player came in by value, so the computations change this copy and leave the loaded
    // roster as it was read.
    computeRawRatings(player, 2);
    computeProduction(player, 2);
    computeMvpValue(player, 2, 0.0, averages.lgProduction48);
    player.computeBetterValue(2, averages.lgFga48, averages.lgFta48, averages.lgThreeFga48);
    player.computeTrueRating(0);
    return player;
}

std::vector<CListedPlayer> listedPlayers(const std::string& rosterPath) {
    const CRosterData roster = readAllTeams(rosterPath, ERosterHalf::A, false);
    const CLeagueAverages averages = leagueAveragesFromTotals(rosterPath);
    std::vector<CListedPlayer> players;
    // Teams and slots count from 1, as do the free agents below, so index 0 is skipped. Empty
    // slots are left out, and a team with no players does not appear in the list.
    for (int t = 1; t <= kMaxTeams; ++t)
        for (int s = 1; s <= kTeamSlots; ++s)
            if (!roster.teams[t][s].isEmpty())
                players.push_back({withDerivedValues(roster.teams[t][s], averages), roster.teamNames[t], t});
    // An empty team name and number 0 mark a free agent. As team numbers start at 1, 0 cannot be
    // mistaken for a team.
    for (int n = 1; n <= kFreeAgentSlots; ++n)
        if (!roster.freeAgents[n].isEmpty())
            players.push_back({withDerivedValues(roster.freeAgents[n], averages), "", 0});
    return players;
}

// Pairs a JSON key with a pointer to an int member, so one loop can write many fields without
// naming them.
struct CIntField {
    const char* key;
    int CPlayer::*field;
};

// Only playersJson walks this table. A field added here appears in the JSON alone; textLine names
// its stored fields one by one and needs its own change.
constexpr CIntField kStoredNumbers[] = {
    {"games", &CPlayer::games},
    {"minutes", &CPlayer::minutes},
    {"fgMade", &CPlayer::fgMade},
    {"fgAttempted", &CPlayer::fgAttempted},
    {"ftMade", &CPlayer::ftMade},
    {"ftAttempted", &CPlayer::ftAttempted},
    {"threeMade", &CPlayer::threeMade},
    {"threeAttempted", &CPlayer::threeAttempted},
    {"offRebounds", &CPlayer::offRebounds},
    {"rebounds", &CPlayer::rebounds},
    {"assists", &CPlayer::assists},
    {"steals", &CPlayer::steals},
    {"turnovers", &CPlayer::turnovers},
    {"blocks", &CPlayer::blocks},
    {"fouls", &CPlayer::fouls},
    {"offMovement", &CPlayer::offMovement},
    {"defMovement", &CPlayer::defMovement},
    {"offPenetration", &CPlayer::offPenetration},
    {"defPenetration", &CPlayer::defPenetration},
    {"offPost", &CPlayer::offPost},
    {"defPost", &CPlayer::defPost},
    {"offTransition", &CPlayer::offTransition},
    {"defTransition", &CPlayer::defTransition},
    {"clutch", &CPlayer::clutch},
    {"consistency", &CPlayer::consistency},
    {"depthPG", &CPlayer::depthPG},
    {"depthSG", &CPlayer::depthSG},
    {"depthSF", &CPlayer::depthSF},
    {"depthPF", &CPlayer::depthPF},
    {"depthC", &CPlayer::depthC},
    {"active", &CPlayer::active},
    {"teammateSupport", &CPlayer::teammateSupport},
};

struct CDoubleField {
    const char* key;
    double CPlayer::*field;
};

// Both outputs walk this table. In the text output its order is the column order, so a change here
// needs the matching change at the end of kTextHeader.
constexpr CDoubleField kDerivedValues[] = {
    {"rateOffMovement", &CPlayer::rateOffMovement},
    {"rateOffPenetration", &CPlayer::rateOffPenetration},
    {"rateOffPost", &CPlayer::rateOffPost},
    {"rateOffTransition", &CPlayer::rateOffTransition},
    {"rateDefMovement", &CPlayer::rateDefMovement},
    {"rateDefPenetration", &CPlayer::rateDefPenetration},
    {"rateDefPost", &CPlayer::rateDefPost},
    {"rateDefTransition", &CPlayer::rateDefTransition},
    {"production", &CPlayer::production},
    {"mvpValue", &CPlayer::mvpValue},
    {"betterValue", &CPlayer::betterValue},
    {"trueRating", &CPlayer::trueRating},
};

// A value the statistics cannot give (no games or no minutes) is not finite;
// the JSON writer puts null for it.
CJson playersJson(const std::vector<CListedPlayer>& players) {
    CJson array = CJson::array();
    for (const CListedPlayer& listed : players) {
        const CPlayer& p = listed.player;
        CJson object{{"team", listed.team},
                     {"teamNumber", listed.teamNumber},
                     {"slot", p.slot},
                     {"name", p.name},
                     {"position", p.position}};
        // The member access with the dot binds tighter than the pointer-to-member operator, so
        // this reads the member of p that field.field points to.
        for (const auto& field : kStoredNumbers) object[field.key] = p.*field.field;
        for (const auto& field : kDerivedValues) object[field.key] = p.*field.field;
        array.push_back(std::move(object));
    }
    return array;
}

// Must stay in step with the format string in textLine and the eight-character columns of
// textValue, or the headings no longer stand above their values.
constexpr const char* kTextHeader =
    "Slot Name             Pos  G  Min  Fgm  Fga  Ftm  Fta 3Fgm 3Fga OReb  Reb  Ast  Stl   To  Blk   Pf "
    "Ratings  Cl Co Depth Act Sup  OffMov  OffPen OffPost OffTran  DefMov  DefPen DefPost DefTran "
    "   Prod     Mvp  Better    True";

std::string textValue(double value) {
    // The dash is padded to eight characters, the same width as a space plus %7.2f, so the columns
    // after it stay aligned.
    if (!std::isfinite(value)) return "       -";
    char text[32];
    // Two decimals in at least eight characters: 3.5 becomes 3.50 with four spaces before it. A
    // value too wide for the column moves the rest of the line right.
    std::snprintf(text, sizeof text, " %7.2f", value);
    return text;
}

std::string textLine(const CPlayer& p) {
    char line[256];
    // Names are padded and also cut to 16 characters, positions to 2, so a name of 20 characters
    // loses its last four here but is complete in the JSON. The ratings and the depths are printed
    // without separators and can be read as digits only while each value has a single digit.
    std::snprintf(line, sizeof line,
                  "%4d %-16.16s %-2.2s %3d %4d %4d %4d %4d %4d %4d %4d %4d %4d %4d %4d %4d %4d %4d "
                  "%d%d%d%d%d%d%d%d %2d %2d %d%d%d%d%d %3d %3d",
                  p.slot, p.name.c_str(), p.position.c_str(), p.games, p.minutes, p.fgMade, p.fgAttempted, p.ftMade,
                  p.ftAttempted, p.threeMade, p.threeAttempted, p.offRebounds, p.rebounds, p.assists, p.steals,
                  p.turnovers, p.blocks, p.fouls, p.offMovement, p.defMovement, p.offPenetration, p.defPenetration,
                  p.offPost, p.defPost, p.offTransition, p.defTransition, p.clutch, p.consistency, p.depthPG,
                  p.depthSG, p.depthSF, p.depthPF, p.depthC, p.active, p.teammateSupport);
    std::string text = line;
    for (const auto& field : kDerivedValues) text += textValue(p.*field.field);
    return text;
}

void printText(std::ostream& out, const std::vector<CListedPlayer>& players) {
    // No player has team number -1, so the first one triggers a heading even if he is a free
    // agent. An empty list prints nothing at all.
    int heading = -1;
    for (const auto& listed : players) {
        // A heading is printed whenever the team number changes: for the numbers 1, 1, 3, 0 there
        // are headings before the first, third and fourth player. Players of one team must
        // therefore stand together, as listedPlayers places them.
        if (listed.teamNumber != heading) {
            heading = listed.teamNumber;
            if (heading > 0)
                out << "Team " << heading << ": " << listed.team << "\n";
            else
                out << "Free agents\n";
            out << kTextHeader << "\n";
        }
        out << textLine(listed.player) << "\n";
    }
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    CLI::App* command =
        root.add_subcommand("players", "Every player of the roster file with the values derived from his statistics");
    command->footer(
        "Every player of the roster file: the teams in league order, then the free agents.\n"
        "Each line: slot, name, position, the fifteen statistics (labels as in the player editor),\n"
        "the eight ratings as digits (offense and defense Movement, Penetration, Post, Transition),\n"
        "clutch, consistency, depth at PG SG SF PF C as digits (0 none, 1-4 1st-4th, 5 ok), active,\n"
        "teammate support, then the raw ratings, production, mvpValue, betterValue and trueRating\n"
        "(real statistics, the league averages of the roster file's totals; '-' where not computable).\n"
        "--json: an array of objects keyed by the field names, plus team and teamNumber (0: free agent).");
    command->callback([&context] {
        context.requireLeagueFile();
        const std::string rosterPath = context.files().roster();
        // Tested separately from the league file, because a league can exist without a roster; the
        // message then names the path that was expected.
        if (!fileExists(rosterPath))
            throw CCliError("League \"" + context.leagueName + "\" has no roster file " + rosterPath);
        const std::vector<CListedPlayer> players = listedPlayers(rosterPath);
        if (context.json)
            printJson(context, playersJson(players));
        else
            printText(*context.out, players);
    });
});

}  // namespace

}  // namespace brellion::cli
