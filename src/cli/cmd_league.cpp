/*
 * Prints one league definition, as text or as a JSON object, for the `league` subcommand. The
 * callback checks the league file, fills a CLeagueDef and passes it with the context to one of the
 * two printers. Both printers only read the definition, and both take the league's name from the
 * context because the name is not read from the definition.
 */
#include "cli/cli_command.h"
#include "data/LeagueFile.h"

#include <cstdio>
#include <ostream>

namespace brellion::cli {

namespace {

// The four divisions are stored flat: entries 0 and 1 are printed under conference 0, entries 2
// and 3 under conference 1.
void printText(std::ostream& out, const CCliContext& context, const CLeagueDef& def) {
    out << "League: " << context.leagueName << "\n";
    out << "Playoff format: " << def.playoffFormat << "\n";
    out << "Rounds: " << def.roundSeries[0] << ", " << def.roundSeries[1] << ", " << def.roundSeries[2] << ", "
        << def.roundSeries[3] << "\n";
    out << "Conferences: " << def.conferenceName[0] << ", " << def.conferenceName[1] << "\n";
    out << "Divisions: " << def.divisionName[0] << ", " << def.divisionName[1] << " (" << def.conferenceName[0]
        << "); " << def.divisionName[2] << ", " << def.divisionName[3] << " (" << def.conferenceName[1] << ")\n";
    out << "Injuries: " << (def.injuries ? "on" : "off") << "\n";
    out << "Teams: " << def.teamCount << "\n";
    for (int i = 0; i < def.teamCount; ++i) {
        const CLeagueTeamEntry& team = def.teams[i];
        char line[160];
        // The column widths are minimums, so a team name of more than 32 characters pushes the
        // later columns right instead of being cut; the buffer size limits the whole row to 159
        // characters.
        std::snprintf(line, sizeof line, "%2d %-32s %-8s %-16s %s\n", i + 1, team.name.c_str(), controlText(team.control),
                      team.conference.c_str(), team.division.c_str());
        out << line;
    }
}

// The league-setup command describes its input file by these keys, so renaming one here also
// affects the files written for that command.
CJson leagueJson(const CCliContext& context, const CLeagueDef& def) {
    CJson teams = CJson::array();
    for (int i = 0; i < def.teamCount; ++i) {
        const CLeagueTeamEntry& team = def.teams[i];
        teams.push_back(CJson{{"number", i + 1},
                              {"name", team.name},
                              {"control", controlText(team.control)},
                              {"conference", team.conference},
                              {"division", team.division}});
    }
    return CJson{{"name", context.leagueName},
                 {"playoffFormat", def.playoffFormat},
                 {"roundSeries", def.roundSeries},
                 {"conferenceName", def.conferenceName},
                 {"divisionName", def.divisionName},
                 {"teamCount", def.teamCount},
                 {"injuries", def.injuries},
                 {"teams", teams}};
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto* command = root.add_subcommand("league", "Print the league definition: format, rounds, groups, teams");
    // The context is captured by reference and used when the callback runs, after this lambda has
    // returned, so it must outlive the parsing.
    command->callback([&context] {
        context.requireLeagueFile();
        CLeagueDef def;
        readLeagueFile(context.dataFolder, context.leagueName, def);
        if (context.json)
            printJson(context, leagueJson(context, def));
        else
            printText(*context.out, context, def);
    });
});

}  // namespace

}  // namespace brellion::cli
