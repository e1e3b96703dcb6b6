#pragma once

#include "document/KovDoc.h"
#include "roster/EditPlayersModel.h"

#include <optional>

namespace brellion {

// "&Edit/Trade": updates the four rating averages (when the roster file exists),
// ensures the roster and statistics files and opens the player editor on the
// current league. Nothing while the computer plays by itself or a game is on.
std::optional<CEditPlayersModel> openPlayerEditor(CKovDoc& doc);

}  // namespace brellion
