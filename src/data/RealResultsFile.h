#pragma once

#include <string>
#include <string_view>
#include <vector>

// The real results of an imported season, kept apart from the simulated ones:
// our own file beside the league's, `<league>.rea`, one game a line,
//
//     S  0 16  1 23  87  2 105
//
// kind (S regular season, P playoffs), month (0 = Oct .. 11 = Sep), day of the
// month (1..31), the game's slot that day (1..16), visitor, visitor's points,
// home team, home team's points (team numbers of the league file). A regular
// season game sits in the league's schedule at that month, day and slot.
// No file, or an empty one, means no real results.
namespace brellion {

class CLeagueTransaction;

struct CRealGame {
    int month = 0;
    int day = 1;
    int slot = 1;
    int visitor = 0;
    int visitorScore = 0;
    int home = 0;
    int homeScore = 0;
};

struct CRealResults {
    std::vector<CRealGame> season;
    std::vector<CRealGame> playoffs;

    bool empty() const { return season.empty() && playoffs.empty(); }
};

// Throws CFileError naming the file (and the line) when it is damaged.
CRealResults readRealResults(const std::string& dataFolder, const std::string& leagueName);
CRealResults decodeRealResults(std::string_view text, const std::string& path);
std::string encodeRealResults(const CRealResults& results);

// Part of the transaction: the file replaced whole. Without results a file left
// by an earlier league of the name is emptied; none is created.
void writeRealResults(CLeagueTransaction& tx, const CRealResults& results);

}  // namespace brellion
