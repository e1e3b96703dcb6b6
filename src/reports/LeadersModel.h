#pragma once

#include "data/LeagueAverages.h"
#include "data/LeagueFile.h"
#include "data/Player.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The League Leaders dialog without its toolkit: players or teams ranked in one
// of 31 categories from the real-life, simulated or playoff statistics.
namespace brellion {

enum class ELeadersMode { Players = 1, TeamOffense = 2, TeamDefense = 3 };
enum class ELeadersSource { Simulated = 1, Actual = 2, Playoff = 4 };
enum class EPositionFilter { All, PointGuards, ShootingGuards, SmallForwards, PowerForwards, Centers };

constexpr int kLeaderCategoryCount = 31;
constexpr int kGamesCategory = 0;
constexpr int kMinutesPerGameCategory = 1;
constexpr int kReboundsPerGameCategory = 2;
constexpr int kAssistsPerGameCategory = 3;
constexpr int kPointsPerGameCategory = 6;
constexpr int kMvpCategory = 10;

// The texts of the category list, in list order.
const std::array<std::string, kLeaderCategoryCount>& leaderCategoryTexts();

// The roster position a filter shows ("PG" … " C"); empty for All.
std::string_view filterPosition(EPositionFilter filter);

// What the Leaders command opens the dialog with.
struct CLeadersSettings {
    std::string dataFolder;
    std::string leagueName;
    CLeagueAverages averages;  // only lgProduction48, lgFga48, lgFta48, lgThreeFga48 are used
    ELeadersMode initialMode = ELeadersMode::Players;
    ELeadersSource initialSource = ELeadersSource::Simulated;
};

// What the dialog reads when it opens. Shorter lists read as empty records.
struct CLeadersFiles {
    CLeagueTeamNames leagueTeamNames;
    std::vector<CPlayer> rosterPlayers;           // half A: team t, slot s at 15 t + s - 1
    std::vector<CSimPlayer> seasonRecords;        // team t, record r at 32 t + r - 1
    std::vector<CSimPlayer> playoffRecords;
};

// Reads the league file, half A of the roster file and both halves of the
// statistics file; the roster and statistics files must exist.
CLeadersFiles readLeadersFiles(const std::string& dataFolder, const std::string& leagueName);

// One line of the ranking list, before formatting.
struct CLeaderRow {
    int rank = 0;
    std::string name;
    std::string team;  // empty for a team's own totals
    std::string value;
    double number = 0.0;  // the value before formatting
};

class CLeadersModel {
public:
    static constexpr int kActualEntries = 480;
    static constexpr int kSimulatedEntries = 1024;  // 0..511 season, 512..1023 playoffs

    // Reads the files and builds the first list (category "points per game").
    explicit CLeadersModel(const CLeadersSettings& settings);
    CLeadersModel(const CLeadersSettings& settings, const CLeadersFiles& files);

    // Opens the dialog again on other files, as a new model would, in the storage of this one.
    void open(const CLeadersSettings& settings, const CLeadersFiles& files);

    const std::string& leagueNameText() const { return leagueText; }
    const std::string& dataFolder() const { return folder; }  // where an export is offered
    const std::string& leagueName() const { return league; }
    int selectedCategory() const { return category; }
    ELeadersMode listMode() const { return mode; }
    ELeadersSource source() const { return statsSource; }
    EPositionFilter positionFilter() const { return filter; }

    // The ranking list as shown, and the same lines before formatting.
    const std::vector<std::string>& lines() const { return listLines; }
    const std::vector<CLeaderRow>& rows() const { return listRows; }

    // Events of the dialog. A category outside 0..30 clears the selection, which
    // leaves the list as it is.
    void selectCategory(int newCategory);
    void clickListMode(ELeadersMode newMode);
    void clickSource(ELeadersSource newSource);
    void clickPosition(EPositionFilter newFilter);

private:
    void loadActual(const CLeadersFiles& files);
    using CRosterPositions = std::unordered_map<std::string, std::string>;  // by player name
    CRosterPositions rosterPositions() const;
    void loadStatistics(const CLeadersFiles& files, const CRosterPositions& positions, bool playoffs);
    void rebuild();
    void sortCurrentSource();
    bool actualShows(const CPlayer& player) const;
    bool simulatedShows(const CSimPlayer& record) const;
    bool positionShows(const std::string& position) const;
    void addRow(const std::string& name, const std::string& team, double value);
    std::string valueText(double value) const;

    CLeagueAverages averages;
    std::string leagueText;
    std::string folder;
    std::string league;
    int category = -1;
    ELeadersMode mode = ELeadersMode::Players;
    ELeadersSource statsSource = ELeadersSource::Simulated;
    EPositionFilter filter = EPositionFilter::All;

    // The dialog's own arrays. Each sort reorders the order lists in place, so
    // a rebuild starts from the order the previous one left.
    std::vector<CPlayer> actualEntries;
    std::vector<CSimPlayer> simEntries;
    std::vector<int> actualOrder;
    std::vector<int> seasonOrder;
    std::vector<int> playoffOrder;

    std::vector<CLeaderRow> listRows;
    std::vector<std::string> listLines;
};

}  // namespace brellion
