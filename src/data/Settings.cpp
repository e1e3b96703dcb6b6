#include "data/Settings.h"

#include "data/file_io.h"
#include "data/fixed_field.h"

#include <cstdlib>
#include <filesystem>

namespace brellion {

namespace {

std::string withSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

CSettings readSettingsFile(const std::string& settingsPath, bool created) {
    const std::string image = readAll(settingsPath);
    CSettings settings;
    std::string folder = readText(image, 0, 64);
    std::string league = readText(image, 64, 64);
    settings.playSpeed = readNumber(image, 128, 3);
    if (created) {
        settings.playSpeed = 99;
        folder.clear();
        league.clear();
    }
    if (folder.empty()) folder = settingsPath.substr(0, settingsPath.size() - std::string(kSettingsFileName).size());
    settings.dataFolder = withSeparator(folder);
    settings.leagueName = league.empty() ? "demo" : league;
    return settings;
}

void writeSettingsFile(const std::string& settingsPath, const CSettings& settings) {
    std::string image;
    writeText(image, 0, 64, settings.dataFolder);
    writeText(image, 64, 64, settings.leagueName);
    writeNumber(image, 128, 3, settings.playSpeed);
    replaceFile(settingsPath, image);
}

std::string resolveHomeFolder(const std::string& homeOption) {
    if (!homeOption.empty()) return withSeparator(homeOption);
    if (const char* env = std::getenv("BRELLION_HOME"); env && *env) return withSeparator(env);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return withSeparator(xdg) + "Brellion/";
    const char* home = std::getenv("HOME");
    return withSeparator(home && *home ? home : ".") + ".local/share/Brellion/";
}

void ensureFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw CFileError("Cannot create folder " + folder + ": " + error.message());
}

}  // namespace brellion
