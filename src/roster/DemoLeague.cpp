/*
 * Holds the fixed plan of the demo league and passes it to the league generator. Installation goes
 * ahead only for the demo's own name and only after a check that none of the league's files is
 * there.
 */
#include "roster/DemoLeague.h"

#include "data/LeagueFiles.h"
#include "data/Settings.h"
#include "data/file_io.h"

namespace brellion {

CLeaguePlan demoLeaguePlan() {
    CLeaguePlan plan;
    plan.leagueName = kDemoLeagueName;
    plan.divisionTeams = {{
        {"Celtics", "Heat", "Knicks", "Magic", "Nets", "76ers", "Wizards"},
        {"Bucks", "Bulls", "Cavaliers", "Hawks", "Hornets", "Pacers", "Pistons", "Raptors"},
        {"Grizzlies", "Jazz", "Mavericks", "Nuggets", "Rockets", "Spurs", "Wolves"},
        {"Blazers", "Clippers", "Kings", "Lakers", "Sonics", "Suns", "Warriors"},
    }};
    plan.playoffFormat = "8 teams per conference";
    plan.roundSeries = {"3 of 5", "4 of 7", "4 of 7", "4 of 7"};
    plan.injuries = 1;
    // 29 teams of 13 and the 30 free agents make 407 players.
    plan.playersPerTeam = 13;
    plan.freeAgents = 30;
    plan.scheduleGames = 82;
    plan.strengthSpread = 135;
    // A fixed seed keeps the generated league the same on every run.
    plan.seed = 2000;
    return plan;
}

void writeDemoLeague(const std::string& dataFolder) { writeGeneratedLeague(dataFolder, demoLeaguePlan()); }

bool installDemoLeagueIfMissing(const std::string& dataFolder, const std::string& leagueName) {
    if (leagueName != kDemoLeagueName) return false;
    for (const char* extension : kLeagueFileExtensions)
        if (fileExists(CLeagueFiles(dataFolder, leagueName).withExtension(extension))) return false;
    // Reached only after all checks, so a refused install does not even create the folder.
    ensureFolder(dataFolder);
    writeDemoLeague(dataFolder);
    return true;
}

}  // namespace brellion
