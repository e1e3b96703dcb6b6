#pragma once

#include "data/CalibrationFile.h"
#include "data/RosterFile.h"
#include "data/chart_series.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// How closely the simulation reproduces the league's real numbers: the league's
// figures per team game and each regular's per-game and per-48-minute figures,
// real (the roster file) against simulated (the statistics file's season half).
// The league's figures are its players' sums on both sides; the rebounds the
// simulation credits to a team (out of bounds) have a line of their own. A real
// figure that the league's import estimated shows as "-" and has no error.
namespace brellion {

// One statistic of the league table, per team game.
struct CFidelityLeagueRow {
    std::string statistic;
    bool percentage = false;          // a shooting percentage: its difference is in points
    std::optional<double> real;       // none for the team rebounds, which real player totals leave out,
                                      // and for a statistic estimated for any of the league's players
    bool estimated = false;
    std::optional<double> simulated;  // none before the first game

    std::optional<double> difference() const;
    // The difference in percent of the real figure; none for a percentage or a real 0.
    std::optional<double> relativeDifference() const;
};

// The players' figures, in the order of the players' table.
enum EFidelityStat {
    kFidelityMinutes,  // minutes per game
    kFidelityFgPct,
    kFidelityPoints,  // this and the rest per 48 minutes
    kFidelityRebounds,
    kFidelityAssists,
    kFidelitySteals,
    kFidelityBlocks,
    kFidelityTurnovers,
    kFidelityStatCount
};

// The title of a statistic in the players' table ("Pts/48") and its long name.
const char* fidelityStatTitle(int stat);
const char* fidelityStatName(int stat);

struct CFidelityPlayer {
    std::string team;
    std::string name;
    int realMinutes = 0;
    std::array<double, kFidelityStatCount> real{};
    std::array<bool, kFidelityStatCount> estimated{};  // the real figure is an estimate: no error is measured
    bool played = false;  // has simulated minutes; `simulated` is meaningful only then
    std::array<double, kFidelityStatCount> simulated{};
    double realMinutesShare = 0.0;       // his share of the team's real minutes, of 240
    double simulatedTeamMinutes = 0.0;   // simulated minutes per game of his team

    std::optional<double> realValue(int stat) const;  // none when estimated
    std::optional<double> simulatedValue(int stat) const;
    std::optional<double> difference(int stat) const;
};

// The median error of the shown players in one statistic: in points for the
// field-goal percentage, in percent of the real figure for the others (minutes:
// simulated minutes per team game against the real share of 240).
struct CFidelityError {
    std::string statistic;
    bool points = false;
    int players = 0;  // the players the median is taken over
    double median = 0.0;
    double medianAbsolute = 0.0;
};

class CFidelityModel {
public:
    static constexpr int kDefaultMinMinutes = 1000;
    // The players' table: team, player, then real, simulated and difference of
    // each statistic.
    static constexpr int kPlayerColumns = 2 + 3 * kFidelityStatCount;

    // Reads the league, roster and statistics files once; missing files read as
    // empty (no players, no games).
    CFidelityModel(const std::string& dataFolder, const std::string& leagueName,
                   int minMinutes = kDefaultMinMinutes);

    // The games of each team in the league's schedule, added up; without a
    // schedule, the teams' real minutes / 240.
    double realTeamGames() const { return scheduledTeamGames > 0 ? scheduledTeamGames : realMinutes / 240; }
    int simulatedTeamGames() const { return simulatedGames; }
    bool anyGamePlayed() const { return simulatedGames > 0; }

    const std::vector<CFidelityLeagueRow>& leagueRows() const { return leagueTable; }
    const std::vector<CFidelityPlayer>& players() const { return shown; }
    const std::string& dataFolder() const { return folder; }
    const std::string& leagueName() const { return league; }
    const std::vector<CFidelityError>& errors() const { return playerErrors; }

    // Players with at least this many real minutes are shown (0 and more).
    int minMinutes() const { return threshold; }
    void setMinMinutes(int minutes);

    // Orders the players by a column of the table (texts alphabetically,
    // numbers from the highest; players without simulated figures last); the
    // order stays when the threshold changes. -1: the league's order.
    void sortByColumn(int column);
    int sortColumn() const { return sortedBy; }
    // A click on the players' header at a character position.
    void clickPlayerHeader(int position);

    // The tables as aligned text.
    static std::string leagueHeader();
    std::vector<std::string> leagueLines() const;
    std::string playerGroupHeader() const;  // the statistics' titles over their three columns
    std::string playerHeader() const;       // one title word per column
    std::vector<std::string> playerLines() const;
    // The texts of each shown player's columns, as the lines show them.
    std::vector<std::vector<std::string>> playerCells() const;
    // The title of a players' table column: "Team", "Player", "Reb/48 Real".
    static std::string playerColumnTitle(int column);
    std::vector<std::string> summaryLines() const;

    // One point per shown player with simulated figures: real (x) against
    // simulated (y) of a statistic.
    CChartLine scatter(int stat) const;

private:
    void readLeague(const std::string& dataFolder, const std::string& leagueName);
    // The team's players, each with his season record if he has one.
    void addPlayers(const std::string& teamName, const CTeamRoster& roster, const std::vector<CSimPlayer>& records,
                    int block, const CEstimatedStats& estimated);
    void rebuildPlayers();
    std::optional<double> columnValue(const CFidelityPlayer& player, int column) const;

    std::string folder;
    std::string league;
    std::vector<CFidelityLeagueRow> leagueTable;
    std::vector<CFidelityPlayer> everyone;  // every player of a league team, league order
    std::vector<CFidelityPlayer> shown;
    std::vector<CFidelityError> playerErrors;
    unsigned estimatedStats = 0;  // EEstimatedStat marks of any of the league's players
    double realMinutes = 0.0;
    int scheduledTeamGames = 0;
    int simulatedGames = 0;  // the games the teams have played, added up
    int threshold = kDefaultMinMinutes;
    int sortedBy = -1;
    std::size_t teamWidth = 4;
    std::size_t nameWidth = 6;
};

}  // namespace brellion
