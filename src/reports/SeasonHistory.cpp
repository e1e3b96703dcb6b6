/*
 * Condenses a season's league files into one archive record, and turns archived seasons into
 * fixed-width text lines. seasonSummary() does the first part: it gathers standings, playoffs,
 * players and leaders through the local helpers and hands the record back without storing it.
 * CHistoryModel does the second: it loads the finished seasons once, and each selection replaces
 * its one set of shown lines with what championLines(), seasonLines() or careerLines() build. Row
 * order links the two parts, since seasonLines() starts a new heading wherever the group or
 * category changes.
 */
#include "reports/SeasonHistory.h"

#include "data/LeagueFile.h"
#include "data/LeagueFiles.h"
#include "data/RosterFile.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
#include "data/stat_format.h"
#include "reports/LeadersModel.h"
#include "season/PlayoffResultsModel.h"
#include "season/StandingsModel.h"
#include "season/playoffs.h"

#include <map>

namespace brellion {

namespace {

// The order here is the order of the leader sections in a season's view.
constexpr int kKeptCategories[] = {kPointsPerGameCategory, kReboundsPerGameCategory, kAssistsPerGameCategory};

// Walks the groups one at a time, so the rows of a group end up next to each other, as
// seasonLines() needs for its headings.
std::vector<CArchivedStanding> standingsOf(const CLeagueDef& league, const CScheduleGrid& grid,
                                           const std::string& folder) {
    std::vector<CArchivedStanding> rows;
    CStandingsModel model(league, grid, folder);
    for (int g = 0; g < static_cast<int>(model.groups().size()); ++g) {
        model.selectGroup(g);
        int place = 0;
        for (const CStandingRow& row : model.rows()) {
            // row.place is an index into the whole table, not the place to print. The archived
            // place is counted afresh in each group: the second row of a group is stored as 2 even
            // if its table index is 7.
            const CTeamStanding& team = model.table()[static_cast<std::size_t>(row.place)];
            rows.push_back({model.groups()[static_cast<std::size_t>(g)], ++place, team.name, team.overall.wins,
                            team.overall.losses, row.gamesBehind});
        }
    }
    return rows;
}

// Without a playoff area both fields stay empty, and the views print "no playoffs" for an empty
// champion.
void addPlayoffs(CArchivedSeason& season, const std::string& folder, const std::string& league) {
    const std::optional<CPlayoffArea> area = readPlayoffArea(folder, league);
    if (!area) return;
    const CStandingTable table = readTeamStandings(folder, league);
    season.playoffLines = playoffResultLines(league, table, area);
    if (const std::optional<int> champion = playoffStateOf(*area).champion)
        if (const CTeamStanding* team = findStanding(table, *champion)) season.champion = team->name;
}

// Each team's rostered players with their simulated lines on it, then those
// of its statistics records whom it no longer rosters.
std::vector<CArchivedPlayerSeason> playersOf(const CLeagueDef& league, const CLeagueFiles& files) {
    std::vector<CArchivedPlayerSeason> players;
    const CRosterData rosters = readAllTeams(files.roster(), ERosterHalf::A, true);
    const std::vector<CSimPlayer> records = readAllStatistics(files.statistics(), EStatHalf::Season);
    for (int n = 1; n <= league.teamCount; ++n) {
        const std::string& team = league.teamName(n);
        std::map<std::string, const CSimPlayer*> simulated;
        // A negative block means the team has no statistics; the loop below then adds nothing, and
        // its players get no simulated line.
        const int block = statisticsBlockIndex(league.teamNames(), team);
        for (int r = 1; block >= 0 && r <= kStatPlayerRecords; ++r) {
            const CSimPlayer& record = records[static_cast<std::size_t>(kStatTeamRecords * block + r - 1)];
            // The map points into `records`, which must stay unchanged while it is in use.
            // emplace() keeps the first record when a name occurs twice in the block.
            if (!record.statName.empty()) simulated.emplace(record.statName, &record);
        }
        for (int slot = 1; slot <= kTeamSlots; ++slot) {
            const CPlayer& player = rosters.teams[static_cast<std::size_t>(n)][static_cast<std::size_t>(slot)];
            if (player.isEmpty()) continue;
            CArchivedPlayerSeason& line = players.emplace_back();
            line.player = player.name;
            line.team = team;
            line.real = realTotals(player);
            // A matched record is taken out of the map, so that what is left after the slots are
            // done are the players the team no longer rosters.
            if (const auto found = simulated.find(player.name); found != simulated.end()) {
                line.simulated = simulatedTotals(*found->second);
                simulated.erase(found);
            }
        }
        // Leftovers come in name order, with empty real totals, and only if they played. The
        // season number 0 is a placeholder that seasonSummary() overwrites.
        for (const auto& [name, record] : simulated)
            if (record->games > 0) players.push_back({0, name, team, simulatedTotals(*record), {}});
    }
    return players;
}

std::vector<CArchivedLeader> leadersOf(const std::string& folder, const std::string& league,
                                       const CLeagueAverages& averages) {
    std::vector<CArchivedLeader> leaders;
    CLeadersSettings settings;
    settings.dataFolder = folder;
    settings.leagueName = league;
    settings.averages = averages;
    CLeadersModel model(settings);
    for (const int category : kKeptCategories) {
        model.selectCategory(category);
        int place = 0;
        for (const CLeaderRow& row : model.rows()) {
            // Counts rows, not ranks: an eleventh row is dropped even when its rank equals the
            // tenth's. Both numbers are stored, the running place and the model's own rank.
            if (place == kSeasonLeaders) break;
            leaders.push_back({leaderCategoryTexts()[static_cast<std::size_t>(category)], ++place, row.rank, row.name,
                               row.team, row.value});
        }
    }
    return leaders;
}

// A player without games gets 0.0 instead of a division by zero; 45 points in 2 games give 22.5.
double perGame(int total, int games) { return games > 0 ? static_cast<double>(total) / games : 0.0; }

// The field widths line up with CHistoryModel::kCareerHeader, so a change to one needs the same
// change in the other.
std::string careerLine(const std::string& season, const std::string& team, const CSeasonTotals& simulated,
                       const CSeasonTotals& real) {
    return formatText("%-9s %-16s %3d %5s %4s %4s  |  %6d %5s %4s %4s", season.c_str(), team.c_str(), simulated.games,
                      oneDecimalOrZero(perGame(simulated.points(), simulated.games)).c_str(),
                      oneDecimalOrZero(perGame(simulated.rebounds, simulated.games)).c_str(),
                      oneDecimalOrZero(perGame(simulated.assists, simulated.games)).c_str(), real.games,
                      oneDecimalOrZero(perGame(real.points(), real.games)).c_str(),
                      oneDecimalOrZero(perGame(real.rebounds, real.games)).c_str(),
                      oneDecimalOrZero(perGame(real.assists, real.games)).c_str());
}

// Adds field by field through the member pointers in kSeasonTotalsColumns; a total missing from
// that table would not be summed into the career line.
void addTotals(CSeasonTotals& sum, const CSeasonTotals& more) {
    for (const auto& column : kSeasonTotalsColumns) sum.*column.second += more.*column.second;
}

}  // namespace

// The values are matched to the fields of CSeasonTotals by position, so their order here must
// follow its declaration, and simulatedTotals() must keep the same order.
CSeasonTotals realTotals(const CPlayer& player) {
    return {player.games,          player.minutes, player.fgMade,      player.fgAttempted, player.threeMade,
            player.threeAttempted, player.ftMade,  player.ftAttempted, player.offRebounds, player.rebounds,
            player.assists,        player.steals,  player.turnovers,   player.blocks,      player.fouls};
}

// Field goals and rebounds go through the record's total functions because its split form does not
// hold them as one figure; the other values are copied directly.
CSeasonTotals simulatedTotals(const CSimPlayer& record) {
    return {record.games,       record.minutes,          record.totalFgMade(1), record.totalFgAttempted(1),
            record.threeMade,   record.threeAttempted,   record.ftMade,         record.ftAttempted,
            record.offRebounds, record.totalRebounds(1), record.assists,        record.steals,
            record.turnovers,   record.blocks,           record.fouls};
}

// The league definition has to be read first, since the standings and the player lines both work
// from it.
CArchivedSeason seasonSummary(const std::string& folder, const std::string& league, const CLeagueAverages& averages,
                              int season) {
    CArchivedSeason summary;
    summary.season = season;
    CLeagueDef def;
    readLeagueFile(folder, league, def);
    summary.standings = standingsOf(def, readScheduleGrid(folder, league), folder);
    addPlayoffs(summary, folder, league);
    summary.players = playersOf(def, CLeagueFiles(folder, league));
    // playersOf() is not given the season number, so every line is stamped here.
    for (CArchivedPlayerSeason& player : summary.players) player.season = season;
    summary.leaders = leadersOf(folder, league, averages);
    return summary;
}

std::string seasonName(int season) { return "Season " + std::to_string(season); }

std::vector<std::string> championLines(const std::vector<CArchivedSeason>& seasons) {
    std::vector<std::string> lines;
    for (const CArchivedSeason& season : seasons)
        lines.push_back(formatText("%-9s %s", seasonName(season.season).c_str(),
                                   season.champion.empty() ? "no playoffs" : season.champion.c_str()));
    return lines;
}

std::vector<std::string> seasonLines(const CArchivedSeason& season) {
    std::vector<std::string> lines{
        seasonName(season.season) + ": " +
        (season.champion.empty() ? std::string("no playoffs") : "champion " + season.champion)};
    std::string group;
    for (const CArchivedStanding& row : season.standings) {
        // Compares with the previous row only, so a group whose rows were not adjacent would get
        // its heading twice. `group` starts empty, hence a league whose group name is empty gets
        // no heading.
        if (row.group != group) {
            group = row.group;
            lines.push_back("");
            lines.push_back(group);
        }
        // A leader shows "-" for games behind; other rows show one decimal, such as 2.5.
        lines.push_back(formatText("%3d %-16s %3d %3d %5s", row.place, row.team.c_str(), row.wins, row.losses,
                                   row.gamesBehind == 0.0 ? "-" : oneDecimal(row.gamesBehind).c_str()));
    }
    if (!season.playoffLines.empty()) {
        lines.push_back("");
        lines.insert(lines.end(), season.playoffLines.begin(), season.playoffLines.end());
    }
    std::string category;
    for (const CArchivedLeader& leader : season.leaders) {
        if (leader.category != category) {
            category = leader.category;
            lines.push_back("");
            lines.push_back("Leaders, " + category);
        }
        // Prints the rank rather than the running place, so players with an equal rank show the
        // same number.
        lines.push_back(formatText("%3d %-16s %-16s %6s", leader.rank, leader.player.c_str(), leader.team.c_str(),
                                   leader.value.c_str()));
    }
    return lines;
}

// The career row is worked out from summed totals, not from the seasons' averages: 200 points in
// 10 games and 300 in 30 give 500 / 40 = 12.5, where averaging 20.0 and 10.0 would give 15.0.
std::vector<std::string> careerLines(const std::vector<CArchivedPlayerSeason>& career) {
    std::vector<std::string> lines{CHistoryModel::kCareerHeader};
    CSeasonTotals simulated;
    CSeasonTotals real;
    for (const CArchivedPlayerSeason& line : career) {
        lines.push_back(careerLine(seasonName(line.season), line.team, line.simulated, line.real));
        addTotals(simulated, line.simulated);
        addTotals(real, line.real);
    }
    lines.push_back(careerLine("career", "", simulated, real));
    return lines;
}

// `finished` is filled from `archive`, which works because `archive` is declared first in the
// class and is therefore constructed first.
CHistoryModel::CHistoryModel(const std::string& archivePath)
    : archive(archivePath), finished(archive.finishedSeasons()) {
    viewTexts.push_back(kChampionsView);
    for (const CArchivedSeason& season : finished) viewTexts.push_back(seasonName(season.season));
    selectView(0);
}

// View 0 is the champions, so view v stands for finished[v - 1]. Any selection also ends a career
// display by clearing the player's name.
void CHistoryModel::selectView(int index) {
    view = index > 0 && index < static_cast<int>(viewTexts.size()) ? index : 0;
    player.clear();
    if (view == 0) {
        shownLines = championLines(finished);
        return;
    }
    // The list loaded at opening supplies only the season's number here; the details are fetched
    // from the archive, and if it returns nothing the view is empty.
    const std::optional<CArchivedSeason> season =
        archive.finishedSeason(finished[static_cast<std::size_t>(view - 1)].season);
    shownLines = season ? seasonLines(*season) : std::vector<std::string>{};
}

// Searches by number instead of computing the index, so the finished seasons need not be numbered
// without gaps. When nothing matches, the current view is left alone.
bool CHistoryModel::selectSeason(int season) {
    for (std::size_t i = 0; i < finished.size(); ++i)
        if (finished[i].season == season) {
            selectView(static_cast<int>(i) + 1);
            return true;
        }
    return false;
}

std::optional<std::string> CHistoryModel::showPlayer(const std::string& name) {
    const std::vector<CArchivedPlayerSeason> career = archive.playerSeasons(name);
    // Returns before anything is changed, so the lines on show survive a refusal. On success the
    // view index also stays as it was, while the lines switch to the career.
    if (career.empty()) return "No finished season holds a player named \"" + name + "\".";
    player = name;
    shownLines = careerLines(career);
    return std::nullopt;
}

}  // namespace brellion
