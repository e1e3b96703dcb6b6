/*
 * Runs the league setup dialog and, if the user wants it, a draft for the league just saved. The
 * setup model carries the results from the first step to the second: whether files were written,
 * the league's name and the previous league. The document's leagueName must be switched before
 * offerDraft, which uses it for the lock and the draft.
 */
#include "document/league_command.h"

#include "data/RosterFile.h"
#include "data/file_io.h"
#include "data/message_text.h"
#include "roster/DraftModel.h"
#include "season/LeagueSetupModel.h"

namespace brellion {

namespace {

void offerDraft(CKovDoc& doc, const CLeagueSetupModel& setup, CLeagueDialogs& dialogs, CPrompt& prompt) {
    // Locks the league that is current now; the caller's hold was taken under the name before the
    // setup.
    const CLeagueWriteLock hold = doc.holdLeague();
    const std::string& previous = setup.currentLeague();
    // With equal team counts the question is skipped and all players of the previous league are
    // used.
    const bool allPlayers = setup.newTeamCount() == setup.previousTeamCount() ||
                            prompt.askYesNo(insertStrings(kAllPlayersQuestion, {previous}));
    const std::string source = CLeagueFiles(doc.dataFolder, allPlayers ? previous : doc.leagueName).roster();
    if (!fileExists(source)) {
        prompt.message("There are no players to draft: no file " + source);
        return;
    }
    if (auto problem = rosterFileProblem(source)) {
        prompt.message(*problem);
        return;
    }
    CDraftModel draft(doc.dataFolder, doc.leagueName, previous, allPlayers, doc.game.random);
    dialogs.holdDraft(draft);
    doc.announceChange();
}

}  // namespace

void editDraftLeague(CKovDoc& doc, CLeagueDialogs& dialogs, CPrompt& prompt) {
    if (doc.leagueCommandsIgnored()) return;
    const CLeagueWriteLock hold = doc.holdLeague();
    doc.ensureScheduleFile();
    CLeagueSetupModel setup(doc.dataFolder, doc.leagueName, prompt);
    dialogs.setupLeague(setup);
    if (!setup.leagueWritten()) return;
    // Only a league that was written becomes current: a name typed and cancelled has no files.
    doc.leagueName = setup.leagueName();
    doc.announceChange();
    // A league can be written without counting as saved; it becomes current, but no draft is
    // offered.
    if (setup.saved() && prompt.askYesNo(kDraftQuestion)) offerDraft(doc, setup, dialogs, prompt);
}

}  // namespace brellion
