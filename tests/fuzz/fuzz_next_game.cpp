#include "data/LeagueFiles.h"
#include "data/ScheduleFile.h"
#include "data/file_io.h"
#include "engine/GameContext.h"
#include "engine/GameUi.h"
#include "FuzzSupport.h"
#include "ScheduleImages.h"
#include "roster/DemoLeague.h"
#include "season/LeaguePlayDriver.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brellion::fuzz::useScheduleImages();
    return 0;
}

// A whole schedule file (or a sparse one, see useSparseImages) put in place
// of the demo league's: the league driver
// finds the next game (of the season, or of the playoffs, opening a round when
// one has ended) and loads its teams, as a game start does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brellion;
    const std::string& folder = fuzz::demoFolder();
    const CLeagueFiles files(folder, kDemoLeagueName);
    // The league's files stay in memory, as under a writer's lock, and the
    // input takes the schedule's place there: no file is written per input.
    static const bool kept = [&files] {
        for (const char* extension : kLeagueFileExtensions) keepFileImage(files.withExtension(extension));
        return true;
    }();
    (void)kept;
    static std::string schedule;  // one buffer for the run
    schedule.assign(fuzz::imageOf({reinterpret_cast<const char*>(data), size}));
    keptFileWritten(files.schedule(), &schedule);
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
