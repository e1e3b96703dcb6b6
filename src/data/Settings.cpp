/*
 * Loads and saves the settings as fixed text and number fields ending at byte 131, and works out
 * which folder the program keeps its data in. Decoding fills gaps with defaults, so the result
 * always has a data folder and a league name.
 */
#include "data/Settings.h"

#include "data/file_io.h"
#include "data/fixed_field.h"

#include <cstdlib>
#include <filesystem>

namespace brellion {

namespace {

// The folder of a file's path, with its trailing separator.
std::string folderOf(const std::string& path) {
    // A bare file name gives "./", while "/a/b" gives "/a/".
    const auto separator = path.find_last_of('/');
    return separator == std::string::npos ? std::string("./") : path.substr(0, separator + 1);
}

}  // namespace

CSettings readSettingsFile(const std::string& settingsPath, bool created) {
    return decodeSettings(readAll(settingsPath), settingsPath, created);
}

CSettings decodeSettings(std::string_view image, const std::string& settingsPath, bool created) {
    CSettings settings;
    std::string folder = readText(image, 0, 64);
    std::string league = readText(image, 64, 64);
    settings.playSpeed = readNumber(image, 128, 3);
    // For a newly created file the stored fields are ignored; clearing both texts sends them
    // through the defaults below.
    if (created) {
        settings.playSpeed = 99;
        folder.clear();
        league.clear();
    }
    if (folder.empty()) folder = folderOf(settingsPath);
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

// The first non-empty source wins, and a variable set to nothing counts as unset. The option and
// BRELLION_HOME name the folder itself, whereas the other two get a subfolder added.
std::string resolveHomeFolder(const std::string& homeOption) {
    if (!homeOption.empty()) return withSeparator(homeOption);
    if (const char* env = std::getenv("BRELLION_HOME"); env && *env) return withSeparator(env);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return withSeparator(xdg) + "Brellion/";
    const char* home = std::getenv("HOME");
    return withSeparator(home && *home ? home : ".") + ".local/share/Brellion/";
}

void ensureFolder(const std::string& folder) {
    std::error_code error;
    // The error_code form does not throw on a filesystem failure, so callers get a CFileError
    // naming the folder. A folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) throw CFileError("Cannot create folder " + folder + ": " + error.message());
}

}  // namespace brellion
