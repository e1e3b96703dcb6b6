#pragma once

#include "data/Prompt.h"
#include "document/KovDoc.h"

// The document's "E&dit/Draft" command: the League setup, then, when a league was
// saved, the question of a draft, the source of its players and the draft itself.
namespace brellion {

class CDraftModel;
class CLeagueSetupModel;

// The two dialogs of the command; each runs modally until its OK or Cancel closes it.
class CLeagueDialogs {
public:
    virtual ~CLeagueDialogs() = default;
    virtual void setupLeague(CLeagueSetupModel& model) = 0;
    virtual void holdDraft(CDraftModel& model) = 0;
};

constexpr const char* kDraftQuestion = "Would you like to hold a player draft?";
constexpr const char* kAllPlayersQuestion =
    "Would you like all players from the league %1 included in the draft? \n\n (Select No to use only players from "
    "teams in the current league\n  that played for those same teams in league %1.)\n";

// Nothing while the computer plays by itself. The league saved in the setup
// becomes the current league.
void editDraftLeague(CKovDoc& doc, CLeagueDialogs& dialogs, CPrompt& prompt);

}  // namespace brellion
