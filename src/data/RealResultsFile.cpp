/*
 * Keeps a league's real game results as text, one game per line, with season and playoff games in
 * separate lists. Reading takes the file's bytes through the decoder, which rejects the whole text
 * at the first bad line. Writing encodes both lists and stages the result in the caller's
 * transaction, so nothing reaches the disk until the caller commits.
 */
#include "data/RealResultsFile.h"

#include "data/LeagueTransaction.h"
#include "data/file_io.h"

#include <cstdio>

namespace brellion {

namespace {

// Bounds for the decoder's check; months count from 0, so 11 is the highest.
constexpr int kMaxTeamNumber = 32;
constexpr int kMaxPoints = 999;
constexpr int kLastMonth = 11;
constexpr int kLastDay = 31;
constexpr int kLastSlot = 16;

bool within(int value, int low, int high) { return value >= low && value <= high; }

bool plausible(const CRealGame& game) {
    return within(game.month, 0, kLastMonth) && within(game.day, 1, kLastDay) && within(game.slot, 1, kLastSlot) &&
           within(game.visitor, 1, kMaxTeamNumber) && within(game.home, 1, kMaxTeamNumber) &&
           game.visitor != game.home && within(game.visitorScore, 0, kMaxPoints) &&
           within(game.homeScore, 0, kMaxPoints);
}

void appendLine(std::string& text, char kind, const CRealGame& game) {
    char line[48];
    // Values within the bounds above give 25 characters with the newline, well inside the buffer.
    std::snprintf(line, sizeof line, "%c %2d %2d %2d %2d %3d %2d %3d\n", kind, game.month, game.day, game.slot,
                  game.visitor, game.visitorScore, game.home, game.homeScore);
    text += line;
}

}  // namespace

CRealResults readRealResults(const std::string& dataFolder, const std::string& leagueName) {
    const std::string path = CLeagueFiles(dataFolder, leagueName).realResults();
    // A missing file means no results yet, not an error.
    if (!fileExists(path)) return {};
    return decodeRealResults(readAll(path), path);
}

CRealResults decodeRealResults(std::string_view text, const std::string& path) {
    CRealResults results;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string line(text.substr(0, end));
        // The last line may lack its newline; the whole rest is then taken, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        CRealGame game;
        char kind = 0;
        int consumed = 0;
        const int fields = std::sscanf(line.c_str(), "%c %d %d %d %d %d %d %d%n", &kind, &game.month, &game.day,
                                       &game.slot, &game.visitor, &game.visitorScore, &game.home, &game.homeScore,
                                       &consumed);
        // %n is not counted among the 8 fields. Comparing its position with the line length
        // rejects trailing text, even a carriage return; an empty line fails too.
        if (fields != 8 || static_cast<std::size_t>(consumed) != line.size() || (kind != 'S' && kind != 'P') ||
            !plausible(game))
            throw CFileError(path + ": line " + std::to_string(lineNumber) + ": damaged real result");
        (kind == 'S' ? results.season : results.playoffs).push_back(game);
    }
    return results;
}

std::string encodeRealResults(const CRealResults& results) {
    std::string text;
    for (const CRealGame& game : results.season) appendLine(text, 'S', game);
    for (const CRealGame& game : results.playoffs) appendLine(text, 'P', game);
    return text;
}

void writeRealResults(CLeagueTransaction& tx, const CRealResults& results) {
    const std::string path = tx.files().realResults();
    // Empty results create no file, but they do empty an existing one, so old games don't remain.
    if (results.empty() && !tx.exists(path)) return;
    tx.replace(path, encodeRealResults(results));
}

}  // namespace brellion
