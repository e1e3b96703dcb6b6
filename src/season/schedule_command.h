#pragma once

#include "engine/GameContext.h"
#include "season/LeagueScheduleModel.h"

#include <optional>

// The document's Schedule command around the League Schedule dialog.
namespace brellion {

// Before the dialog: nothing while auto-play runs; otherwise the schedule file
// is made when missing, the results in memory are cleared and the dialog opens
// on the current league.
std::optional<CLeagueScheduleModel> openScheduleDialog(CGameContext& doc);

// After the dialog closed, by OK or Cancel: the playoff state and the play type,
// a new statistics file after a Reset, and the edited schedule written (unless
// cancelled or the playoffs are on; a schedule saved here drops the playoff area).
void applyScheduleDialog(CGameContext& doc, const CLeagueScheduleModel& dialog);

}  // namespace brellion
