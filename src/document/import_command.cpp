/*
 * Takes a season import from the name check to the switch of the current league. Input is checked
 * and parsed before the user is asked anything, and each refusal or cancel returns false ahead of
 * the single write. The document changes only after that write has returned, and then its
 * listeners are told.
 */
#include "document/import_command.h"

#include "data/LeagueFile.h"
#include "data/LeagueName.h"
#include "data/file_io.h"
#include "roster/SeasonImport.h"

namespace brellion {

namespace {

constexpr std::size_t kLeagueNameLength = 16;

std::string summaryText(const std::string& leagueName, const CSeasonImport& imported) {
    std::string text = "League " + leagueName + "\n";
    for (const std::string& line : importSummaryLines(imported)) text += line + "\n";
    return text + "\nOK makes it the current league.";
}

}  // namespace

bool importSeasonCommand(CKovDoc& doc, const std::string& seasonPath, const std::string& leagueName, CPrompt& prompt,
                         const std::string& schedulePath, const std::string& playoffsPath) {
    if (auto problem = leagueNameProblem(leagueName)) {
        prompt.message(*problem);
        return false;
    }
    CSeasonImport imported;
    try {
        CImportOptions options;
        // The inner assignment records the path as the schedule's name and passes it on to be
        // read.
        if (!schedulePath.empty()) options.scheduleText = readImportFile(options.scheduleName = schedulePath);
        if (!playoffsPath.empty()) options.playoffsText = readImportFile(options.playoffsName = playoffsPath);
        imported = importSeasonFile(seasonPath, options);
    } catch (const CImportError& error) {
        prompt.message(error.what());
        return false;
    }
    if (!prompt.askOkCancel(summaryText(leagueName, imported))) return false;
    // Locks the league being imported, which need not be the current one. Taking it before the
    // existence check keeps the answer about overwriting valid until the write.
    const CLeagueWriteLock hold(doc.dataFolder, leagueName);
    if (fileExists(CLeagueFiles(doc.dataFolder, leagueName).league()) &&
        !prompt.askYesNo("The league " + leagueName + " already exists. Are you sure you want to overwrite?  "))
        return false;
    writeImportedLeague(doc.dataFolder, leagueName, imported);
    doc.setLeagueName(leagueName);
    doc.announceChange();
    return true;
}

std::string suggestedLeagueName(const std::string& seasonPath) {
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, so the whole path is
    // the name.
    std::string name = seasonPath.substr(seasonPath.find_last_of('/') + 1);
    const auto dot = name.find_last_of('.');
    // Only the last extension goes, so "a.b.csv" gives "a.b"; a leading dot alone is kept as part
    // of the name.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    if (name.size() > kLeagueNameLength) name.resize(kLeagueNameLength);
    return name;
}

}  // namespace brellion
