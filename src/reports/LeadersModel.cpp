/*
 * Ranks a league's players, teams and teams' opponents by one category at a time, from the
 * roster's real figures or the statistics file's season and playoff records, and turns the ranking
 * into rows and text lines. open() fills both entry arrays first; later sorting moves indices in
 * the order vectors, while the entries stay in place. A change of category, list mode, source or
 * position goes through rebuild(), which sorts the current source and then walks it, dropping the
 * entries that actualShows() or simulatedShows() rejects. No field names the kind of a simulated
 * entry: it follows from comparing statTeam with statName, so loadStatistics() and the display
 * tests must agree on that convention.
 */
#include "reports/LeadersModel.h"

#include "data/LeagueFile.h"
#include "data/RosterFile.h"
#include "data/StatisticsFile.h"
#include "data/exchange_order.h"
#include "reports/leader_values.h"
#include "data/stat_format.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace brellion {

namespace {

constexpr int kRosterSlots = 15;
// A team's block in simEntries has its players at 0 to 12, its totals at 13 and its opponents at
// 14. The third team's playoff block thus starts at 512 + 15 * 2 = 542, with the totals at 555 and
// the opponents at 556.
constexpr int kEntriesPerTeam = 15;
constexpr int kPlayersPerTeam = 13;  // entries 13 and 14 hold the totals
constexpr int kTotalsOffset = 13;
constexpr int kOpponentsOffset = 14;
// Season blocks must end below this index; at 15 entries a team there is room for 34 teams (510
// entries).
constexpr int kPlayoffBase = 512;
constexpr int kLeagueNameWidth = 32;
// A double on purpose: 70 / kSeasonGames in qualifies() would be 0 in integer division, and the
// games alternative would then let everyone through.
constexpr double kSeasonGames = 82;

// The value a category ranks by; category 0 ranks by games (an int).
struct CCategory {
    const char* text;
    // Pointers to members, so one table serves both record types. Both are null for games, whose
    // count is no double; actualValue() and simulatedValue() must branch off before using them.
    double CPlayer::*actual;
    double CSimPlayer::*simulated;
};

// The row index is the category number used everywhere else. Rows 1 to 9 must also stay in step
// with kQualifications and the cases of qualifyingTotal(): row 6, points, belongs to the 1400
// there.
const CCategory kCategories[kLeaderCategoryCount] = {
    {"games", nullptr, nullptr},
    {"minutes per game", &CPlayer::minutesPerGame, &CSimPlayer::simMinutesPerGame},
    {"rebounds per game", &CPlayer::reboundsPerGame, &CSimPlayer::simReboundsPerGame},
    {"assists per game", &CPlayer::assistsPerGame, &CSimPlayer::simAssistsPerGame},
    {"steals per game", &CPlayer::stealsPerGame, &CSimPlayer::simStealsPerGame},
    {"blocks per game", &CPlayer::blocksPerGame, &CSimPlayer::simBlocksPerGame},
    {"points per game", &CPlayer::pointsPerGame, &CSimPlayer::simPointsPerGame},
    {"fg pct", &CPlayer::fgPct, &CSimPlayer::simFgPct},
    {"ft pct", &CPlayer::ftPct, &CSimPlayer::simFtPct},
    {"3pt fg pct", &CPlayer::threePct, &CSimPlayer::simThreePct},
    {"mvp", &CPlayer::mvpValue, &CSimPlayer::mvpValue},
    {"makes players better", &CPlayer::betterValue, &CSimPlayer::betterValue},
    {"assist/turnover", &CPlayer::assistTurnover, &CSimPlayer::assistTurnover},
    {"defense", &CPlayer::defenseValue, &CSimPlayer::defenseValue},
    {"shooting*", &CPlayer::rateOffMovement, &CSimPlayer::rateOffMovement},
    {"driving*", &CPlayer::rateOffPenetration, &CSimPlayer::rateOffPenetration},
    {"low post*", &CPlayer::rateOffPost, &CSimPlayer::rateOffPost},
    {"transition*", &CPlayer::rateOffTransition, &CSimPlayer::rateOffTransition},
    {"outside defense*", &CPlayer::rateDefMovement, &CSimPlayer::rateDefMovement},
    {"perimeter defense*", &CPlayer::rateDefPenetration, &CSimPlayer::rateDefPenetration},
    {"post defense*", &CPlayer::rateDefPost, &CSimPlayer::rateDefPost},
    {"transition defense*", &CPlayer::rateDefTransition, &CSimPlayer::rateDefTransition},
    {"shooting", &CPlayer::totalOffMovement, &CSimPlayer::totalOffMovement},
    {"driving", &CPlayer::totalOffPenetration, &CSimPlayer::totalOffPenetration},
    {"low post", &CPlayer::totalOffPost, &CSimPlayer::totalOffPost},
    {"transition", &CPlayer::totalOffTransition, &CSimPlayer::totalOffTransition},
    {"outside defense", &CPlayer::totalDefMovement, &CSimPlayer::totalDefMovement},
    {"perimeter defense", &CPlayer::totalDefPenetration, &CSimPlayer::totalDefPenetration},
    {"post defense", &CPlayer::totalDefPost, &CSimPlayer::totalDefPost},
    {"transition defense", &CPlayer::totalDefTransition, &CSimPlayer::totalDefTransition},
    {"true ratings mvp", &CPlayer::trueRatingsMvp, &CSimPlayer::trueRatingsMvp},
};

double actualValue(int category, const CPlayer& player) {
    return category == kGamesCategory ? player.listGames : player.*kCategories[category].actual;
}

double simulatedValue(int category, const CSimPlayer& record) {
    return category == kGamesCategory ? record.simGames : record.*kCategories[category].simulated;
}

// The players-mode minimum of categories 1 to 9: a season total (per 82 games)
// or, for the per-game categories, 70 of 82 games played.
struct CQualification {
    double seasonTotal;
    bool gamesAlternative;
};

// Indexed by category. The three shooting percentages have no games alternative, so a player must
// have made enough shots however many games he played.
const CQualification kQualifications[10] = {
    {0, false}, {2000, true}, {800, true}, {400, true}, {125, true},
    {100, true}, {1400, true}, {300, false}, {125, false}, {55, false},
};

// In mode 2 fgMade includes the threes, which are taken out before counting two points each; in
// other modes it is used as the twos alone. With 300 field goals, 100 threes and 150 free throws,
// mode 2 gives 2 * 200 + 150 + 300 = 850, another mode 1050.
int points(const CPlayer& player, int mode) {
    const int twoMade = mode == 2 ? player.fgMade - player.threeMade : player.fgMade;
    return 2 * twoMade + player.ftMade + 3 * player.threeMade;
}

// The total a category's qualification looks at; mode 2 for the roster's totals.
int qualifyingTotal(int category, const CPlayer& player, int mode) {
    switch (category) {
    case 1: return player.minutes;
    case 2: return player.totalRebounds(mode);
    case 3: return player.assists;
    case 4: return player.steals;
    case 5: return player.blocks;
    case 6: return points(player, mode);
    case 7: return player.totalFgMade(mode);
    case 8: return player.ftMade;
    case 9: return player.threeMade;
    default: return 0;
    }
}

// n: the games of the season the player's team played.
bool qualifies(int category, const CPlayer& player, int mode, int n) {
    // Games and the rating categories have no minimum.
    if (category < 1 || category > 9) return true;
    const CQualification& rule = kQualifications[category];
    // Both sides are per team game, so the minimum grows with the schedule: 1400 points mean 700
    // after 41 games, and about 171 after 10 playoff games.
    if (static_cast<double>(qualifyingTotal(category, player, mode)) / n >= rule.seasonTotal / kSeasonGames)
        return true;
    // After 41 team games, 35 played are enough, whatever the total.
    return rule.gamesAlternative && static_cast<double>(player.games) / n >= 70 / kSeasonGames;
}

// Ranks descending as the exchanges of rankAsExchanged() do.
template <typename Value>
void exchangeSort(std::vector<int>& order, Value value) {
    // keys[i] belongs to order[i] as it stands on entry, so each value is computed once, before
    // anything moves.
    std::vector<double> keys(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) keys[i] = value(order[i]);
    rankAsExchanged(order, keys);
}

// The values start at first, not 0: the playoff order holds 512 to 1023, direct indices into
// simEntries.
void resetToIdentity(std::vector<int>& order, int first, int count) {
    order.resize(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), first);
}

}  // namespace

// Built on the first call and kept in a static, so the returned reference stays valid for later
// callers.
const std::array<std::string, kLeaderCategoryCount>& leaderCategoryTexts() {
    static const auto texts = [] {
        std::array<std::string, kLeaderCategoryCount> all;
        for (int i = 0; i < kLeaderCategoryCount; ++i) all[i] = kCategories[i].text;
        return all;
    }();
    return texts;
}

std::string_view filterPosition(EPositionFilter filter) {
    switch (filter) {
    case EPositionFilter::PointGuards: return "PG";
    case EPositionFilter::ShootingGuards: return "SG";
    case EPositionFilter::SmallForwards: return "SF";
    case EPositionFilter::PowerForwards: return "PF";
    // The leading space matters, since positionShows() compares the whole text with the player's
    // position.
    case EPositionFilter::Centers: return " C";
    case EPositionFilter::All: break;
    }
    return "";
}

// Gathers the files' contents apart from the model, so that a caller can also pass them to the
// second constructor. If the league file can't be read, leagueTeamNames keeps its initial state.
CLeadersFiles readLeadersFiles(const std::string& dataFolder, const std::string& leagueName) {
    CLeadersFiles files;
    CLeagueDef league;
    if (readLeagueFile(dataFolder, leagueName, league)) files.leagueTeamNames = league.teamNames();
    const CRosterData roster = readAllTeams(CLeagueFiles(dataFolder, leagueName).roster(), ERosterHalf::A, false);
    files.rosterPlayers.reserve(CLeadersModel::kActualEntries);
    // Teams and slots count from 1 in the roster but from 0 in the flat list: team 2, slot 3 lands
    // at 15 + 2 = 17, and loadActual() gets the team back as 17 / 15 = 1.
    for (int t = 1; t <= kMaxTeams; ++t)
        for (int s = 1; s <= kRosterSlots; ++s) files.rosterPlayers.push_back(roster.teams[t][s]);
    const std::string statistics = CLeagueFiles(dataFolder, leagueName).statistics();
    files.seasonRecords = readAllStatistics(statistics, EStatHalf::Season);
    files.playoffRecords = readAllStatistics(statistics, EStatHalf::Playoff);
    return files;
}

CLeadersModel::CLeadersModel(const CLeadersSettings& settings)
    : CLeadersModel(settings, readLeadersFiles(settings.dataFolder, settings.leagueName)) {}

CLeadersModel::CLeadersModel(const CLeadersSettings& settings, const CLeadersFiles& files) { open(settings, files); }

// The order of steps matters: the averages are needed by both loads, rosterPositions() reads the
// entries loadActual() fills, and both statistics loads need those positions. Selecting the
// category comes last because it builds the first list from the mode, source and filter set here.
void CLeadersModel::open(const CLeadersSettings& settings, const CLeadersFiles& files) {
    averages = settings.averages;
    leagueText = settings.leagueName.substr(0, kLeagueNameWidth);
    folder = settings.dataFolder;
    league = settings.leagueName;
    mode = settings.initialMode;
    statsSource = settings.initialSource;
    filter = EPositionFilter::All;
    // Assigned over the entries already there: the arrays hold near a megabyte,
    // which a model opened again keeps rather than allocating anew.
    actualEntries.assign(kActualEntries, CPlayer());
    simEntries.assign(kSimulatedEntries, CSimPlayer());
    resetToIdentity(actualOrder, 0, kActualEntries);
    resetToIdentity(seasonOrder, 0, kPlayoffBase);
    resetToIdentity(playoffOrder, kPlayoffBase, kPlayoffBase);
    loadActual(files);
    const CRosterPositions positions = rosterPositions();
    loadStatistics(files, positions, false);
    loadStatistics(files, positions, true);
    selectCategory(kPointsPerGameCategory);
}

void CLeadersModel::loadActual(const CLeadersFiles& files) {
    // Entries beyond the players supplied stay blank, and actualShows() drops them for their empty
    // name.
    const int count = std::min<int>(kActualEntries, files.rosterPlayers.size());
    for (int i = 0; i < count; ++i) {
        CPlayer& player = actualEntries[i];
        player = files.rosterPlayers[i];
        // Must follow the copy, which overwrites the whole entry.
        player.team = files.leagueTeamNames[i / kRosterSlots];
        computeActualLeaderValues(player, averages);
    }
}

// A record counts for a player only under the exact name of a roster player
// (the first of that name), and shows that player's position.
CLeadersModel::CRosterPositions CLeadersModel::rosterPositions() const {
    CRosterPositions positions;
    for (const CPlayer& player : actualEntries)
        if (!player.name.empty()) positions.emplace(player.name, player.position);
    return positions;
}

void CLeadersModel::loadStatistics(const CLeadersFiles& files, const CRosterPositions& positions, bool playoffs) {
    const std::vector<CSimPlayer>& records = playoffs ? files.playoffRecords : files.seasonRecords;
    // Records count from 1 within a team's block. One past the end of the list reads as a blank
    // record, so a short or empty list needs no other check. The result is a copy, free to be
    // changed and moved from.
    auto record = [&records](int t, int r) {
        const std::size_t index = kStatTeamRecords * t + r - 1;
        return index < records.size() ? records[index] : CSimPlayer();
    };
    const int base = playoffs ? kPlayoffBase : 0;
    for (int t = 0; t < kMaxTeams; ++t) {
        const std::string& teamName = files.leagueTeamNames[t];
        const int first = base + kEntriesPerTeam * t;
        int kept = 0;
        for (int r = 1; r <= kStatPlayerRecords; ++r) {
            CSimPlayer player = record(t, r);
            const auto found = positions.find(player.statName);
            // A team's 14th and later players have no entry: 13 and 14 hold its totals.
            if (player.statName.empty() || found == positions.end() || kept == kPlayersPerTeam) continue;
            player.statTeam = teamName;
            player.position = found->second;
            computeSimulatedLeaderValues(player, averages);
            // kept advances only for accepted records, so skipped ones leave no gaps. Slots left
            // over keep the blank entries that open() assigned.
            simEntries[first + kept++] = std::move(player);
        }

        CSimPlayer totals = record(t, kStatPlayerRecords + 1);
        totals.position.clear();
        computeSimulatedLeaderValues(totals, averages);
        simEntries[first + kTotalsOffset] = std::move(totals);
        // The reference is taken after the move and stays valid because simEntries is not resized
        // here.
        const CSimPlayer& teamTotals = simEntries[first + kTotalsOffset];
        double mvpSum = 0;
        // Runs through the totals' own slot as well, so that entry gets its own name as statTeam,
        // which marks it as a team row, and its mvpValue enters the sum too.
        for (int k = 0; k <= kTotalsOffset; ++k) {
            CSimPlayer& entry = simEntries[first + k];
            // Carries the minimum's game count to each player. If the totals show 0 games,
            // simulatedShows() hides the whole team, which also keeps qualifies() from dividing by
            // 0.
            entry.teamGames = teamTotals.games;
            // Replaces the league file's name set above with the one in the totals record.
            entry.statTeam = teamTotals.statName;
            mvpSum += entry.mvpValue;
        }

        CSimPlayer opponents = record(t, kStatTeamRecords);
        opponents.statName = teamName;
        opponents.name = teamName;
        // An empty statTeam marks the opponents' entry, which the defense list looks for; statName
        // carries the name of the team they played against.
        opponents.statTeam.clear();
        opponents.position.clear();
        opponents.teamGames = teamTotals.games;
        // Needs the finished mvpSum, so the opponents come after the loop over the team's entries.
        computeSimulatedLeaderValues(opponents, averages, mvpSum);
        simEntries[first + kOpponentsOffset] = std::move(opponents);
    }
}

void CLeadersModel::selectCategory(int newCategory) {
    // An invalid number becomes -1, on which rebuild() returns at once: the previous rows stay
    // until a valid category is selected.
    category = newCategory >= 0 && newCategory < kLeaderCategoryCount ? newCategory : -1;
    rebuild();
}

void CLeadersModel::clickListMode(ELeadersMode newMode) {
    if (newMode == mode) return;
    mode = newMode;
    rebuild();
}

void CLeadersModel::clickSource(ELeadersSource newSource) {
    // Unlike the mode and position clicks, a click on the current source still sorts and rebuilds.
    statsSource = newSource;
    rebuild();
}

void CLeadersModel::clickPosition(EPositionFilter newFilter) {
    if (newFilter == filter) return;
    filter = newFilter;
    rebuild();
}

// Sorts every entry, hidden ones included, and starts from the order the last sort left, not from
// the identity order; only open() resets that.
void CLeadersModel::sortCurrentSource() {
    if (statsSource == ELeadersSource::Actual) {
        exchangeSort(actualOrder, [this](int i) { return actualValue(category, actualEntries[i]); });
        return;
    }
    auto value = [this](int i) { return simulatedValue(category, simEntries[i]); };
    // Season and playoffs are both sorted, whichever of them is shown.
    exchangeSort(seasonOrder, value);
    exchangeSort(playoffOrder, value);
}

void CLeadersModel::rebuild() {
    if (category < 0) return;
    // Must precede the addRow() calls, which take the rank from the number of rows already listed.
    listRows.clear();
    listLines.clear();
    sortCurrentSource();
    if (statsSource == ELeadersSource::Actual) {
        for (int i : actualOrder) {
            const CPlayer& player = actualEntries[i];
            if (actualShows(player)) addRow(player.name, player.team, actualValue(category, player));
        }
        return;
    }
    for (int i : statsSource == ELeadersSource::Playoff ? playoffOrder : seasonOrder) {
        const CSimPlayer& record = simEntries[i];
        if (!simulatedShows(record)) continue;
        // A team's totals row would otherwise show its name twice.
        const std::string team = record.statTeam == record.statName ? std::string() : record.statTeam;
        addRow(record.statName, team, simulatedValue(category, record));
    }
}

bool CLeadersModel::actualShows(const CPlayer& player) const {
    // Real figures exist for players only, so both team modes give an empty list with this source.
    // The 2 tells qualifies() that the roster's field goals include the threes.
    return mode == ELeadersMode::Players && !player.name.empty() && player.games != 0 && !player.team.empty() &&
           player.team != player.name && qualifies(category, player, 2, player.seasonGames) &&
           positionShows(player.position);
}

// Tells the kinds apart by statTeam: equal to statName for a team's totals, empty for its
// opponents, anything else for a player.
bool CLeadersModel::simulatedShows(const CSimPlayer& record) const {
    if (record.statName.empty() || record.teamGames == 0) return false;
    if (category == kMinutesPerGameCategory && mode != ELeadersMode::Players) return false;
    bool modeShows = false;
    switch (mode) {
    case ELeadersMode::Players:
        modeShows = record.games != 0 && !record.statTeam.empty() && record.statTeam != record.statName &&
                    qualifies(category, record, 1, record.teamGames);
        break;
    case ELeadersMode::TeamOffense:
        modeShows = record.games != 0 && record.statTeam == record.statName;
        break;
    case ELeadersMode::TeamDefense:
        // In the playoffs an opponents' entry shows even with 0 games of its own, provided the
        // team's totals have games.
        modeShows = record.statTeam.empty() && (record.games != 0 || statsSource == ELeadersSource::Playoff);
        break;
    }
    // Team and opponent entries have no position, so any filter but All empties both team lists.
    return modeShows && positionShows(record.position);
}

bool CLeadersModel::positionShows(const std::string& position) const {
    return filter == EPositionFilter::All || position == filterPosition(filter);
}

std::string CLeadersModel::valueText(double value) const {
    if (category == kGamesCategory) return intText(static_cast<long long>(value));
    // Minutes get one decimal only from the roster; simulated minutes fall through to two.
    if (category == kMinutesPerGameCategory && statsSource == ELeadersSource::Actual) return oneDecimal(value);
    return twoDecimals(value);
}

void CLeadersModel::addRow(const std::string& name, const std::string& team, double value) {
    // The rank counts shown rows, so hidden entries leave no gaps and equal values get different
    // ranks.
    CLeaderRow row{static_cast<int>(listRows.size()) + 1, name, team, valueText(value), value};
    listLines.push_back(formatText("%3s %-16s %-16s %3s", intText(row.rank).c_str(), row.name.c_str(),
                                   row.team.c_str(), row.value.c_str()));
    // Comes after the line is formatted, since the move empties the row's texts. Rows and lines
    // grow together, so the same index means the same entry in both.
    listRows.push_back(std::move(row));
}

}  // namespace brellion
