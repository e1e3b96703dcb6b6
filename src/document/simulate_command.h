#pragma once

#include "document/KovDoc.h"

#include <optional>
#include <string>

// The rules of the window's Simulate commands, and the reasons that the
// status prompt of a disabled command gives.
namespace brellion {

enum class ESimulation { SeasonToEnd, Days, Playoffs };

constexpr const char* kGameInProgressReason = "Finish the game in progress or leave it with Exit Game first";
constexpr const char* kAutoPlayReason = "Auto-play is on: switch it off with F3 first";
constexpr const char* kNoGameReason = "No game is in progress";
constexpr const char* kNoPlayoffsReason = "The playoffs of this league have not started";

// Why the Simulate command cannot run now, or nothing.
std::optional<std::string> simulateProblem(const CKovDoc& doc, ESimulation simulation);

}  // namespace brellion
