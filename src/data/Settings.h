#pragma once

#include <string>
#include <string_view>

// The settings file "season.txt": data folder, league name and play speed.
namespace brellion {

constexpr const char* kSettingsFileName = "season.txt";

struct CSettings {
    std::string dataFolder;  // ends with a separator
    std::string leagueName = "demo";
    int playSpeed = 99;
};

// Reads the settings at `settingsPath` with the start-up defaults: an empty folder
// is the settings file's own folder, an empty league "demo". `created` says the
// file was just made, which gives speed 99 and the defaults.
CSettings readSettingsFile(const std::string& settingsPath, bool created);

// The same from the file's bytes.
CSettings decodeSettings(std::string_view image, const std::string& settingsPath, bool created);

// 131 bytes: folder and league padded to 64 each, the speed as a 3-wide number.
void writeSettingsFile(const std::string& settingsPath, const CSettings& settings);

// The user's Brellion folder: `--home` when given, else BRELLION_HOME, else
// $XDG_DATA_HOME/Brellion or ~/.local/share/Brellion. Ends with a separator.
std::string resolveHomeFolder(const std::string& homeOption);

// Creates the folder (and its parents) when missing.
void ensureFolder(const std::string& folder);

}  // namespace brellion
