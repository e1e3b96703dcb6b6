#include "data/ScheduleFile.h"
#include "data/file_io.h"
#include "engine/GameContext.h"
#include "engine/GameUi.h"
#include "FuzzSupport.h"
#include "roster/DemoLeague.h"
#include "season/LeaguePlayDriver.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A whole schedule file put in place of the demo league's: the league driver
// finds the next game (of the season, or of the playoffs, opening a round when
// one has ended) and loads its teams, as a game start does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brellion;
    const std::string& folder = fuzz::demoFolder();
    replaceFile(CLeagueFiles(folder, kDemoLeagueName).schedule(),
                std::string(reinterpret_cast<const char*>(data), size));
    CGameContext doc;
    doc.dataFolder = folder;
    doc.leagueName = kDemoLeagueName;
    doc.playType = EPlayType::League;
    CHeadlessGameUi ui;
    CLeaguePlayDriver driver;
    driver.everyTeamSimulated = true;
    CGridPosition cell;
    if (driver.findLeagueGame(doc, ui, cell)) doc.loadGameTeams();
    nextPlayoffGame(folder, kDemoLeagueName);
    return 0;
}
