#pragma once

#include "engine/GameContext.h"
#include "season/LeagueScheduleModel.h"

#include "data/Prompt.h"

#include <functional>
#include <optional>
#include <string>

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

// Start Playoffs pressed in the League Schedule dialog and answered through
// `prompt`, for those who show no dialog. The model tells whether they started
// (startedNow) and lists round 1's first games.
CLeagueScheduleModel pressStartPlayoffs(const std::string& folder, const std::string& league, CPrompt& prompt);

// The turn to the playoffs when a game start finds the season over: the League
// Schedule dialog on the current league (not through the Schedule command's
// gate, as auto-play may be on), shown by `show` until it closes, and applied
// as the Schedule command applies it. True when the playoffs were started in it.
bool leagueScheduleForPlayoffs(CGameContext& doc, const std::function<void(CLeagueScheduleModel&)>& show);

}  // namespace brellion
