#pragma once

#include <string>

namespace brellion {

// The roster position texts of lineup positions 1 PG to 5 C (index 0 unused).
inline constexpr const char* kPositionNames[] = {"", "PG", "SG", "SF", "PF", " C"};

// The lineup position 1..5 whose text a roster position is, 0 for none.
inline int listedPosition(const std::string& position) {
    for (int f = 1; f <= 5; ++f)
        if (position == kPositionNames[f]) return f;
    return 0;
}

// One player: identity, real-life season statistics, ratings, depth chart and
// the derived values that reports and the game recompute on demand. A plain value.
class CPlayer {
public:
    int slot = 1;
    std::string name;
    std::string lastName;
    int injuryGames = 0;
    std::string position = "PG";

    int games = 0;
    int minutes = 0;
    int fgMade = 0;  // all field goals, three-pointers included (split form in CSimPlayer)
    int fgAttempted = 0;
    int ftMade = 0;
    int ftAttempted = 0;
    int threeMade = 0;
    int threeAttempted = 0;
    int offRebounds = 0;
    int rebounds = 0;  // total rebounds, offensive included (defensive only in CSimPlayer)
    int assists = 0;
    int steals = 0;
    int turnovers = 0;
    int blocks = 0;
    int fouls = 0;

    int offMovement = 1;
    int defMovement = 1;
    int offPenetration = 1;
    int defPenetration = 1;
    int offPost = 1;
    int defPost = 1;
    int offTransition = 1;
    int defTransition = 1;
    int clutch = 1;
    int consistency = 1;

    int depthPG = 0;
    int depthSG = 0;
    int depthSF = 0;
    int depthPF = 0;
    int depthC = 0;
    int active = 1;
    int teammateSupport = 0;

    std::string team;
    int listGames = 0;
    int seasonGames = 0;

    double minutesPerGame = 0.0;
    double pointsPerGame = 0.0;
    double reboundsPerGame = 0.0;
    double assistsPerGame = 0.0;
    double stealsPerGame = 0.0;
    double blocksPerGame = 0.0;
    double fgPct = 0.0;
    double threePct = 0.0;
    double ftPct = 0.0;
    double mvpValue = 0.0;
    double trueRating = 0.0;
    double betterValue = 0.0;
    double assistTurnover = 0.0;
    double defenseValue = 0.0;
    double rateOffMovement = 0.0;
    double rateOffPenetration = 0.0;
    double rateOffPost = 0.0;
    double rateOffTransition = 0.0;
    double rateDefMovement = 0.0;
    double rateDefPenetration = 0.0;
    double rateDefPost = 0.0;
    double rateDefTransition = 0.0;
    double totalOffMovement = 0.0;
    double totalOffPenetration = 0.0;
    double totalOffPost = 0.0;
    double totalOffTransition = 0.0;
    double totalDefMovement = 0.0;
    double totalDefPenetration = 0.0;
    double totalDefPost = 0.0;
    double totalDefTransition = 0.0;
    double trueRatingsMvp = 0.0;
    double production = 0.0;

    // lastName = the text after the first blank of `fullName`, or all of it.
    void setLastNameFrom(const std::string& fullName);

    // Production and defence per game; 0 for a player out 5 or more games.
    // `production` must have been computed first.
    void computeTrueRating(int injury);

    // The "makes players better" value. mode 2: real totals as the roster file holds
    // them; any other mode: the split form of the statistics file.
    void computeBetterValue(int mode, double lgFga48, double lgFta48, double lgThreeFga48);

    // Field goals made, attempted and rebounds as totals, whatever the form.
    int totalFgMade(int mode) const { return mode == 2 ? fgMade : fgMade + threeMade; }
    int totalFgAttempted(int mode) const {
        return mode == 2 ? fgAttempted : fgAttempted + threeAttempted;
    }
    int totalRebounds(int mode) const { return mode == 2 ? rebounds : offRebounds + rebounds; }
    // The weighted season total of everything the player did (the `production` formula).
    double productionValue(int mode) const;

    bool isEmpty() const { return name.empty(); }
    bool operator==(const CPlayer&) const = default;
};

// The teammate support index is stored as an integer 0..99 for s in -9.9..+9.9.
int encodeTeammateSupport(double support);
double decodeTeammateSupport(int stored);

// A player plus the bookkeeping of one record of the statistics file. Its counts
// are simulated totals in split form (see CPlayer::totalFgMade).
class CSimPlayer : public CPlayer {
public:
    std::string statName;
    std::string statTeam;
    int statInjury = 0;
    int simGames = 0;
    int teamGames = 0;
    double simMinutesPerGame = 0.0;
    double simPointsPerGame = 0.0;
    double simReboundsPerGame = 0.0;
    double simAssistsPerGame = 0.0;
    double simStealsPerGame = 0.0;
    double simBlocksPerGame = 0.0;
    double simFgPct = 0.0;
    double simThreePct = 0.0;
    double simFtPct = 0.0;
};

}  // namespace brellion
