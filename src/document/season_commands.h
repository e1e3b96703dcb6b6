#pragma once

#include "data/Prompt.h"
#include "document/KovDoc.h"
#include "season/LeagueScheduleModel.h"

#include <functional>
#include <optional>
#include <string>

// The League Schedule dialog's commands on the current league: the dialog in the
// window, its Start Playoffs and Reset for those who show no dialog.
namespace brellion {

// "Sch&edule": the dialog shown by `show` until it closes, then applied.
// Nothing while the computer plays by itself.
void scheduleCommand(CKovDoc& doc, const std::function<void(CLeagueScheduleModel&)>& show);

// Why the playoffs cannot start now (the regular season not over, no playoff
// format, started already), or nothing.
std::optional<std::string> startPlayoffsRefusal(const CKovDoc& doc);

// After the check: Start Playoffs with its question through `prompt`. The model
// tells whether they started (startedNow) and lists round 1's first games.
CLeagueScheduleModel startPlayoffs(CKovDoc& doc, CPrompt& prompt);

// Reset and then OK, the question through `prompt`: every result cleared, the
// playoffs dropped, the statistics file recreated. True when it was reset.
bool resetSeason(CKovDoc& doc, CPrompt& prompt);

}  // namespace brellion
