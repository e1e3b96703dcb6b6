#pragma once

#include <map>
#include <string>
#include <string_view>

// Whether a league plays with the engine calibrated to its own averages: our
// own small settings file beside the league's files, `<league>.cal`, holding
// {"calibration": true} (JSON, room for more settings). No file means off.
// The same file names the real statistics the league's source did not record
// and its import estimated, player by player, and the range of the real teams'
// paces over their mean, which the rosters (a traded player's season on his
// last team) cannot tell:
// {"calibration": true, "estimated": {"Kareem Abdul-Jabbar": "TOV", ...}, "paceRange": 0.081}.
// A season imported with its real results adds what the box scores do not
// hold: the league's home court as a scale of the engine's home edges, and each
// team's defence in points of field-goal percentage that its opponents shot
// better against it than its players' figures give:
// {..., "homeCourt": 1.72, "teamDefense": {"Celtics": -0.84, ...}}.
namespace brellion {

class CLeagueTransaction;

// Throws CFileError naming the file when it cannot be read or is damaged.
bool readCalibrationOption(const std::string& dataFolder, const std::string& leagueName);
// The same from the file's bytes; `path` names the file in the error.
bool decodeCalibrationOption(std::string_view text, const std::string& path);

// Part of the transaction: the file with the option; the rest of it stays.
void writeCalibrationOption(CLeagueTransaction& tx, bool on);

// A real statistic that a season's file may lack (a bit each).
enum EEstimatedStat : unsigned {
    kEstimatedOffRebounds = 1u << 0,
    kEstimatedSteals = 1u << 1,
    kEstimatedBlocks = 1u << 2,
    kEstimatedTurnovers = 1u << 3,
};
constexpr EEstimatedStat kEstimatedStats[] = {kEstimatedOffRebounds, kEstimatedSteals, kEstimatedBlocks,
                                              kEstimatedTurnovers};
// "ORB", "STL", "BLK", "TOV".
const char* estimatedStatCode(EEstimatedStat stat);

// The estimated statistics of each player, by his name; players without any are left out.
using CEstimatedStats = std::map<std::string, unsigned>;
// One player's marks (0 for none).
unsigned estimatedStatsOf(const CEstimatedStats& estimated, const std::string& name);

// A missing file, or one without marks, has none; marks it cannot read are left out.
CEstimatedStats readEstimatedStats(const std::string& dataFolder, const std::string& leagueName);
CEstimatedStats decodeEstimatedStats(std::string_view text);
// "TOV", "ORB STL BLK TOV": the marks as the file and the views name them.
std::string estimatedStatsText(unsigned marks);

// The real teams' paces' range over their mean; 0 when the file does not say.
double readRealPaceRange(const std::string& dataFolder, const std::string& leagueName);

// The strengths of the league's teams that their real results tell.
struct CTeamStrengths {
    double homeCourt = 1.0;                     // the engine's home edges times this
    std::map<std::string, double> teamDefense;  // by team name; a team left out has 0
    bool fromResults = false;                   // false: no real results, the defaults

    bool operator==(const CTeamStrengths&) const = default;
};
// A missing file, or one without them, gives the defaults.
CTeamStrengths readTeamStrengths(const std::string& dataFolder, const std::string& leagueName);
CTeamStrengths decodeTeamStrengths(std::string_view text);
// A team's defence constant (0 for a team without one).
double teamDefenseOf(const CTeamStrengths& strengths, const std::string& team);

// Everything the file holds.
struct CCalibrationSettings {
    bool on = false;
    CEstimatedStats estimated;
    double paceRange = 0.0;  // 0: not known
    CTeamStrengths strengths{};
};

// Part of the transaction: the whole file.
void writeLeagueCalibration(CLeagueTransaction& tx, const CCalibrationSettings& settings);
// Part of the transaction: the file with these marks; the rest of it stays.
void writeEstimatedStats(CLeagueTransaction& tx, const CEstimatedStats& estimated);

}  // namespace brellion
