#pragma once

#include "season/TeamStanding.h"

#include <array>
#include <string>
#include <vector>

// How a league's playoffs are laid out: the format, the rounds and their series
// patterns, the seeding, the qualifiers and the first round's bracket.
namespace brellion {

enum class EPlayoffMode { None, Division, Conference };

struct CPlayoffFormat {
    EPlayoffMode mode = EPlayoffMode::None;
    int perGroup = 0;  // qualifiers per division or conference
};

// One of the seven format texts; anything else means no playoffs.
CPlayoffFormat playoffFormatOf(const std::string& text);

// The number of leading rounds whose series text makes a series (0 to 4).
int playoffRoundCount(const CLeagueDef& league);

// "471100011" and the like: wins needed, most games, then one home flag per game
// ("1": the better seed is at home). Empty for "None" and unknown texts. A "4 of 7"
// last round keeps its home games for the end of the series.
std::string seriesPattern(const std::string& seriesText, int round, int roundCount);

// 0 when the pattern does not say.
int patternWinsNeeded(const std::string& pattern);
int patternMostGames(const std::string& pattern);
// Game 1 is the first game; a game beyond the pattern has no home flag.
bool patternBetterSeedHome(const std::string& pattern, int game);

// Sorts every division, marks the division winners and, in conference mode,
// sorts both conferences with the division winners first.
void seedPlayoffTeams(CStandingTable& table, const CLeagueDef& league, EPlayoffMode mode);

// The team numbers of the qualifiers Q0, Q1, ... in the order taken: at most
// `perGroup` from each conference (or division) in turn.
std::vector<int> playoffQualifiers(const CStandingTable& table, const CLeagueDef& league,
                                   const CPlayoffFormat& format);

constexpr int kBracketPlaces = 16;

// Round 1's bracket: series slot s pairs places 2s (the better seed) and 2s + 1;
// 0 marks an empty place.
std::array<int, kBracketPlaces> bracketPlaces(const std::vector<int>& qualifiers, const CPlayoffFormat& format);

// A pair is a series only when both places hold two different teams.
bool isSeries(int betterSeed, int otherSeed);

}  // namespace brellion
