#pragma once

#include "document/KovDoc.h"
#include "roster/EditPlayersModel.h"

#include <functional>
#include <optional>
#include <string>

namespace brellion {

// Why "&Edit/Trade" does nothing now: the computer plays by itself or a game is on.
std::optional<std::string> playerEditorProblem(const CKovDoc& doc);

// "&Edit/Trade" once its check passed: updates the four rating averages (when the
// roster file exists), creates the roster and statistics files when missing and
// opens the player editor on the current league.
CEditPlayersModel openPlayerEditor(CKovDoc& doc);

// The whole command in the window: the editor shown by `show` until it closes.
void editPlayersCommand(CKovDoc& doc, const std::function<void(CEditPlayersModel&)>& show);

// The editor's OK with every question answered yes; the reason it stayed open, or
// nothing when it saved.
std::optional<std::string> savePlayerEditor(CKovDoc& doc, CEditPlayersModel& editor);

}  // namespace brellion
