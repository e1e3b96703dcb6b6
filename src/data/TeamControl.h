#pragma once

#include <optional>
#include <string_view>

namespace brellion {

// Who runs a team: the user or the computer. The league file stores it, and
// the dialogs show it, as the word "Play" or "Simulate".
enum class ETeamControl { Play, Simulate };

constexpr const char* controlText(ETeamControl control) {
    return control == ETeamControl::Play ? "Play" : "Simulate";
}

// The control a word names; nothing for any other text.
constexpr std::optional<ETeamControl> controlOfText(std::string_view text) {
    if (text == "Play") return ETeamControl::Play;
    if (text == "Simulate") return ETeamControl::Simulate;
    return std::nullopt;
}

// What a click on a control line makes of it.
constexpr ETeamControl otherControl(ETeamControl control) {
    return control == ETeamControl::Play ? ETeamControl::Simulate : ETeamControl::Play;
}

}  // namespace brellion
