#pragma once

#include <array>
#include <string>
#include <string_view>

// Where a league's files are: each is the league's name with its extension, in
// the data folder. The extensions are the file formats' names as well.
namespace brellion {

constexpr const char* kRosterExtension = ".dta";
constexpr const char* kLeagueExtension = ".lge";
constexpr const char* kScheduleExtension = ".sch";
constexpr const char* kStatisticsExtension = ".sta";
constexpr const char* kCalibrationExtension = ".cal";  // only there once the option was chosen
constexpr const char* kRealResultsExtension = ".rea";  // only there for a league imported with its schedule
constexpr const char* kAsPlayedExtension = ".asp";     // only there once the option was chosen
constexpr const char* kArchiveExtension = ".db";        // the game archive, a SQLite database

// The files every league has.
constexpr std::array<const char*, 4> kLeagueFileExtensions = {kRosterExtension, kLeagueExtension, kScheduleExtension,
                                                              kStatisticsExtension};

class CLeagueFiles {
public:
    // The folder is used as it is given: empty, or ending in a separator.
    CLeagueFiles(std::string dataFolder, std::string leagueName);

    std::string roster() const { return withExtension(kRosterExtension); }
    std::string league() const { return withExtension(kLeagueExtension); }
    std::string schedule() const { return withExtension(kScheduleExtension); }
    std::string statistics() const { return withExtension(kStatisticsExtension); }
    std::string calibration() const { return withExtension(kCalibrationExtension); }
    std::string realResults() const { return withExtension(kRealResultsExtension); }
    std::string asPlayed() const { return withExtension(kAsPlayedExtension); }
    std::string archive() const { return withExtension(kArchiveExtension); }
    std::string journal() const { return withExtension(".jnl"); }
    std::string lock() const { return withExtension(".lock"); }

    std::string withExtension(std::string_view extension) const;
    const std::string& dataFolder() const { return folder; }
    const std::string& leagueName() const { return name; }

    // The league one of whose files is at `path`: a league name holds no
    // separator, so its folder is everything up to the last one.
    static CLeagueFiles ofFile(const std::string& path);

private:
    std::string folder;
    std::string name;
};

}  // namespace brellion
