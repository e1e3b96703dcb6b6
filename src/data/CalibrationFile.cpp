/*
 * Converts a league's calibration file between JSON text and CCalibrationSettings: the option, the
 * estimated statistics, the pace range and the team strengths. The option is decoded strictly and
 * reports a damaged file, while the other decoders fall back to defaults or leave out what they
 * cannot read. Changing one part means loading all of them with settingsOf, replacing one member
 * and passing the result to writeLeagueCalibration, which rewrites the whole file. A new setting
 * therefore has to be added to both settingsOf and the writer, or the next partial write loses it.
 */
#include "data/CalibrationFile.h"

#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "data/league_option.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace brellion {

namespace {

// writeLeagueCalibration spells this key out itself, so the two must change together.
constexpr const char* kKey = "calibration";

std::optional<nlohmann::json> parsedSettings(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {  // a syntax error, or a number beyond any type
        return std::nullopt;
    }
}

// The value of a key of the settings; none when the text is no object holding it.
std::optional<nlohmann::json> settingOf(std::string_view text, const char* key) {
    std::optional<nlohmann::json> settings = parsedSettings(text);
    if (!settings || !settings->is_object() || !settings->contains(key)) return std::nullopt;
    // Returns a copy, since the parsed document ends with this function.
    return (*settings)[key];
}

// Inverse of estimatedStatsText. "ORB TOV" gives the words at 0..3 and 4..7, so the bits 1 and 8
// and the result 9. Unknown words add nothing, and a repeated one sets the same bit again.
unsigned marksOfText(const std::string& text) {
    unsigned marks = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // For the last word find returns npos, which min cuts to the text's length; start then
        // passes the end and the loop stops.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        for (const EEstimatedStat stat : kEstimatedStats)
            if (text.compare(start, end - start, estimatedStatCode(stat)) == 0) marks |= stat;
        start = end + 1;
    }
    return marks;
}

// Zero is accepted too; a negative value or one that is no number gives `otherwise`.
double positiveNumber(const nlohmann::json& value, double otherwise) {
    return value.is_number() && value.get<double>() >= 0 && std::isfinite(value.get<double>()) ? value.get<double>()
                                                                                                : otherwise;
}

// 0 stands for "not known", so a zero, negative or non-numeric entry reads the same as an absent
// one.
double decodePaceRange(std::string_view text) {
    const std::optional<nlohmann::json> range = settingOf(text, "paceRange");
    return range && range->is_number() && range->get<double>() > 0 ? range->get<double>() : 0.0;
}

}  // namespace

bool readCalibrationOption(const std::string& dataFolder, const std::string& leagueName) {
    return readLeagueOption(CLeagueFiles(dataFolder, leagueName).calibration(), kKey);
}

bool decodeCalibrationOption(std::string_view text, const std::string& path) {
    return decodeLeagueOption(text, path, kKey);
}

namespace {

// What the league's file holds now; no file holds the defaults.
CCalibrationSettings settingsOf(CLeagueTransaction& tx) {
    const std::string path = tx.files().calibration();
    if (!fileExists(path)) return {};
    const std::string text = readAll(path);
    // The option comes first and throws on a damaged file, so a partial write stops here instead
    // of replacing the file with the lenient decoders' defaults.
    return {decodeCalibrationOption(text, path), decodeEstimatedStats(text), decodePaceRange(text),
            decodeTeamStrengths(text)};
}

}  // namespace

void writeCalibrationOption(CLeagueTransaction& tx, bool on) {
    CCalibrationSettings settings = settingsOf(tx);
    settings.on = on;
    writeLeagueCalibration(tx, settings);
}

void writeEstimatedStats(CLeagueTransaction& tx, const CEstimatedStats& estimated) {
    CCalibrationSettings settings = settingsOf(tx);
    // Replaces the marks of all players; nothing is merged with those in the file.
    settings.estimated = estimated;
    writeLeagueCalibration(tx, settings);
}

// These codes are stored in the file and matched by marksOfText, so a changed code would make
// marks already saved unreadable.
const char* estimatedStatCode(EEstimatedStat stat) {
    switch (stat) {
        case kEstimatedOffRebounds: return "ORB";
        case kEstimatedSteals: return "STL";
        case kEstimatedBlocks: return "BLK";
        case kEstimatedTurnovers: return "TOV";
    }
    return "";
}

unsigned estimatedStatsOf(const CEstimatedStats& estimated, const std::string& name) {
    const auto found = estimated.find(name);
    return found == estimated.end() ? 0 : found->second;
}

std::string estimatedStatsText(unsigned marks) {
    std::string text;
    // The order of kEstimatedStats fixes the order of the codes: marks 9 (1 + 8) gives "ORB TOV".
    // Bits outside that list are ignored.
    for (const EEstimatedStat stat : kEstimatedStats) {
        if (!(marks & stat)) continue;
        if (!text.empty()) text += ' ';
        text += estimatedStatCode(stat);
    }
    return text;
}

namespace {

// The file's text; none for a missing file, which decodes as one without settings.
std::string calibrationText(const std::string& dataFolder, const std::string& leagueName) {
    const std::string path = CLeagueFiles(dataFolder, leagueName).calibration();
    return fileExists(path) ? readAll(path) : std::string{};
}

}  // namespace

CEstimatedStats readEstimatedStats(const std::string& dataFolder, const std::string& leagueName) {
    return decodeEstimatedStats(calibrationText(dataFolder, leagueName));
}

CEstimatedStats decodeEstimatedStats(std::string_view text) {
    const std::optional<nlohmann::json> players = settingOf(text, "estimated");
    CEstimatedStats estimated;
    if (!players || !players->is_object()) return estimated;
    // A player whose codes are no string, or hold no known code, gets no entry, so each mark in
    // the map is nonzero. items() refers into `players`, which must outlive the loop.
    for (const auto& [name, codes] : players->items())
        if (codes.is_string())
            if (const unsigned marks = marksOfText(codes.get<std::string>())) estimated[name] = marks;
    return estimated;
}

double readRealPaceRange(const std::string& dataFolder, const std::string& leagueName) {
    return decodePaceRange(calibrationText(dataFolder, leagueName));
}

CTeamStrengths readTeamStrengths(const std::string& dataFolder, const std::string& leagueName) {
    return decodeTeamStrengths(calibrationText(dataFolder, leagueName));
}

CTeamStrengths decodeTeamStrengths(std::string_view text) {
    // The presence of "homeCourt" decides whether the league has strengths from real results;
    // without it "teamDefense" is not looked at. A value that cannot be used still counts as
    // present and gives the scale 1.0.
    const std::optional<nlohmann::json> homeCourt = settingOf(text, "homeCourt");
    CTeamStrengths strengths;
    if (!homeCourt) return strengths;
    strengths.fromResults = true;
    strengths.homeCourt = positiveNumber(*homeCourt, 1.0);
    const std::optional<nlohmann::json> teams = settingOf(text, "teamDefense");
    if (!teams || !teams->is_object()) return strengths;
    // Negative constants are valid here, so positiveNumber would be the wrong check.
    for (const auto& [name, value] : teams->items())
        if (value.is_number() && std::isfinite(value.get<double>())) strengths.teamDefense[name] = value.get<double>();
    return strengths;
}

double teamDefenseOf(const CTeamStrengths& strengths, const std::string& team) {
    const auto found = strengths.teamDefense.find(team);
    return found == strengths.teamDefense.end() ? 0.0 : found->second;
}

void writeLeagueCalibration(CLeagueTransaction& tx, const CCalibrationSettings& settings) {
    nlohmann::json json = {{"calibration", settings.on}};
    // Assigning the first mark creates the "estimated" object, so a league without marks gets no
    // such key.
    for (const auto& [name, marks] : settings.estimated)
        if (marks) json["estimated"][name] = estimatedStatsText(marks);
    // Rounded to four decimals: 0.08127 becomes 812.7, then 813, and is written as 0.0813. An
    // unknown range (0) is left out, and decodePaceRange turns that back into 0.
    if (settings.paceRange > 0) json["paceRange"] = std::round(settings.paceRange * 1e4) / 1e4;
    const CTeamStrengths& strengths = settings.strengths;
    // Without real results neither key is written, since "homeCourt" alone would make
    // decodeTeamStrengths set fromResults.
    if (strengths.fromResults) {
        json["homeCourt"] = std::round(strengths.homeCourt * 1e4) / 1e4;
        // Set explicitly so that the object is there even when no team has a constant.
        json["teamDefense"] = nlohmann::json::object();
        for (const auto& [name, defense] : strengths.teamDefense)
            json["teamDefense"][name] = std::round(defense * 1e4) / 1e4;
    }
    tx.replace(tx.files().calibration(), json.dump(2) + "\n");
}

}  // namespace brellion
