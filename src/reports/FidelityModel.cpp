/*
 * Compares a league's simulated statistics with the real ones from its roster file, for the league
 * as a whole and player by player. The constructor reads the files once: readLeague sums the
 * counts into the league table, while addPlayers collects a row for each rostered player.
 * rebuildPlayers then derives the shown rows and their median errors from those rows, and it runs
 * again whenever the minutes threshold or the sort column changes. The remaining methods only
 * format that state, with "-" for a figure that is missing. Cells, headers, titles and sorting
 * share one column numbering and must change together.
 */
#include "reports/FidelityModel.h"

#include "data/LeagueFile.h"
#include "data/RosterFile.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "data/stat_format.h"
#include "reports/column_sort.h"

#include <algorithm>
#include <cmath>

namespace brellion {

namespace {

// Pads the statistic's name in summaryLines. The longest title in kStatTitles has six characters,
// so the errors line up.
constexpr int kStatisticWidth = 9;

// The counts of the league table, whatever form the record holds them in.
struct CCounts {
    // Held as double, so the divisions by games in kLeagueStats keep their fractions.
    double fga = 0, fgm = 0, threeAttempted = 0, threeMade = 0, fta = 0, ftm = 0;
    double orb = 0, drb = 0, ast = 0, stl = 0, tov = 0, blk = 0, pf = 0;

    // mode 2: a roster player's real totals; 1: a statistics record's split form.
    void add(const CPlayer& p, int mode) {
        fga += p.totalFgAttempted(mode);
        fgm += p.totalFgMade(mode);
        threeAttempted += p.threeAttempted;
        threeMade += p.threeMade;
        fta += p.ftAttempted;
        ftm += p.ftMade;
        orb += p.offRebounds;
        // Only total and offensive rebounds are read from the record; the defensive ones are what
        // remains, so orb + drb gives the total back.
        drb += p.totalRebounds(mode) - p.offRebounds;
        ast += p.assists;
        stl += p.steals;
        tov += p.turnovers;
        blk += p.blocks;
        pf += p.fouls;
    }
};

// The field goal total includes the threes, which therefore add only one point more: 8 field goals
// with 2 threes among them and 5 free throws are 16 + 2 + 5 = 23.
double pointsOf(const CPlayer& p, int mode) { return 2.0 * p.totalFgMade(mode) + p.threeMade + p.ftMade; }

double percent(double made, double attempted) { return attempted == 0 ? 0.0 : made / attempted * 100; }

struct CLeagueStat {
    const char* name;
    bool percentage;
    double (*value)(const CCounts&, double games);
    unsigned estimatedBy = 0;  // the EEstimatedStat mark of the count it is figured from
};

// The rows appear in this order. Percentages ignore the games and divide the summed counts, so a
// player weighs by his attempts. DRB carries the mark of the offensive rebounds because it is
// figured by subtracting them. A row without a mark keeps 0, which matches no bit and so never
// counts as estimated.
const CLeagueStat kLeagueStats[] = {
    {"FGA", false, [](const CCounts& c, double g) { return c.fga / g; }},
    {"FGM", false, [](const CCounts& c, double g) { return c.fgm / g; }},
    {"FG%", true, [](const CCounts& c, double) { return percent(c.fgm, c.fga); }},
    {"3PA", false, [](const CCounts& c, double g) { return c.threeAttempted / g; }},
    {"3P%", true, [](const CCounts& c, double) { return percent(c.threeMade, c.threeAttempted); }},
    {"FTA", false, [](const CCounts& c, double g) { return c.fta / g; }},
    {"FT%", true, [](const CCounts& c, double) { return percent(c.ftm, c.fta); }},
    {"ORB", false, [](const CCounts& c, double g) { return c.orb / g; }, kEstimatedOffRebounds},
    {"DRB", false, [](const CCounts& c, double g) { return c.drb / g; }, kEstimatedOffRebounds},
    {"AST", false, [](const CCounts& c, double g) { return c.ast / g; }},
    {"STL", false, [](const CCounts& c, double g) { return c.stl / g; }, kEstimatedSteals},
    {"TOV", false, [](const CCounts& c, double g) { return c.tov / g; }, kEstimatedTurnovers},
    {"BLK", false, [](const CCounts& c, double g) { return c.blk / g; }, kEstimatedBlocks},
    {"PF", false, [](const CCounts& c, double g) { return c.pf / g; }},
    {"PTS", false, [](const CCounts& c, double g) { return (2 * c.fgm + c.threeMade + c.ftm) / g; }},
};

struct CStatTitles {
    const char* title;
    const char* name;
    unsigned estimatedBy = 0;  // as in CLeagueStat
};

// Indexed by the same statistic number as the arrays playerFigures fills, so the order here must
// follow the kFidelity indexes.
const CStatTitles kStatTitles[kFidelityStatCount] = {
    {"Min/G", "minutes per game"},  {"FG%", "field-goal percentage"}, {"Pts/48", "points per 48 minutes"},
    {"Reb/48", "rebounds per 48 minutes"}, {"Ast/48", "assists per 48 minutes"},
    {"Stl/48", "steals per 48 minutes", kEstimatedSteals},   {"Blk/48", "blocks per 48 minutes", kEstimatedBlocks},
    {"TO/48", "turnovers per 48 minutes", kEstimatedTurnovers},
};

// The figures of the players' table from a record's totals (mode as in CCounts).
std::array<double, kFidelityStatCount> playerFigures(const CPlayer& p, int mode) {
    // perGame serves as a plain rate here, with minutes in the place of games: 400 rebounds in
    // 2400 minutes are 19200 / 2400 = 8 per 48.
    const auto per48 = [&p](double count) { return perGame(count * 48, p.minutes); };
    std::array<double, kFidelityStatCount> figures{};
    figures[kFidelityMinutes] = perGame(p.minutes, p.games);
    figures[kFidelityFgPct] = percentOf(p.totalFgMade(mode), p.totalFgAttempted(mode));
    figures[kFidelityPoints] = per48(pointsOf(p, mode));
    figures[kFidelityRebounds] = per48(p.totalRebounds(mode));
    figures[kFidelityAssists] = per48(p.assists);
    figures[kFidelitySteals] = per48(p.steals);
    figures[kFidelityBlocks] = per48(p.blocks);
    figures[kFidelityTurnovers] = per48(p.turnovers);
    return figures;
}

// Takes a copy because it sorts. The list must not be empty, since middle - 1 would then wrap
// around; rebuildPlayers skips such statistics. An even count averages the two middle values: -4,
// 1, 3, 10 gives (1 + 3) / 2 = 2.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Player p's error in one statistic; none when it cannot be measured.
std::optional<double> playerError(const CFidelityPlayer& p, int stat) {
    if (!p.played || p.estimated[stat]) return std::nullopt;
    // A percentage's error is in points, the others are in percent of the real figure. 48 against
    // 46 is +2 points here, while 33 minutes against 30 come out below as +10 percent.
    if (stat == kFidelityFgPct) return p.simulated[stat] - p.real[stat];
    // Minutes are compared per team game on both sides, not per game of the player, so games he
    // missed count against him in the simulated figure.
    const double real = stat == kFidelityMinutes ? p.realMinutesShare : p.real[stat];
    const double simulated = stat == kFidelityMinutes ? p.simulatedTeamMinutes : p.simulated[stat];
    // Nothing can be a percentage of zero; this also drops a player whose team has no real
    // minutes, as his share is then 0.
    if (real <= 0) return std::nullopt;
    return (simulated - real) / real * 100;
}

// One decimal; a value that rounds to zero shows without a sign of its own ("+0.0", not "-0.0").
std::string optionalText(const std::optional<double>& value, const char* format) {
    if (!value) return "-";
    // Rounding comes before the test for zero: -0.04 becomes -0.0, which equals 0 and is replaced
    // by a plain 0.0. It also settles halves away from zero, so 0.25 shows as 0.3.
    const double shown = std::round(*value * 10) / 10;
    return formatText(format, shown == 0 ? 0.0 : shown);
}

// The roster block of a team: the last one carrying its name; none when no block does.
const CTeamRoster* rosterOf(const CRosterData& rosters, const std::string& teamName) {
    // The result points into rosters and lives no longer than that data does.
    const CTeamRoster* roster = nullptr;
    for (int i = 1; i <= kMaxTeams; ++i)
        if (rosters.teamNames[i] == teamName) roster = &rosters.teams[i];
    return roster;
}

std::string withoutTrailingBlanks(std::string text) {
    // For a text of blanks alone the search returns npos, and npos + 1 wraps to 0, so the whole
    // text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

std::optional<double> CFidelityLeagueRow::difference() const {
    if (!simulated || !real) return std::nullopt;
    return *simulated - *real;
}

// A percentage row has no relative figure, since its difference is already in points. For the
// rest, 110 simulated against 100 real gives +10.
std::optional<double> CFidelityLeagueRow::relativeDifference() const {
    if (!simulated || !real || percentage || *real == 0) return std::nullopt;
    return (*simulated - *real) / *real * 100;
}

const char* fidelityStatTitle(int stat) { return kStatTitles[stat].title; }
const char* fidelityStatName(int stat) { return kStatTitles[stat].name; }

std::optional<double> CFidelityPlayer::realValue(int stat) const {
    if (estimated[stat]) return std::nullopt;
    return real[stat];
}

std::optional<double> CFidelityPlayer::simulatedValue(int stat) const {
    if (!played) return std::nullopt;
    return simulated[stat];
}

std::optional<double> CFidelityPlayer::difference(int stat) const {
    if (!played || estimated[stat]) return std::nullopt;
    return simulated[stat] - real[stat];
}

// A negative threshold counts as 0. The league must be read first, because rebuildPlayers only
// picks from the rows that readLeague leaves in everyone.
CFidelityModel::CFidelityModel(const std::string& dataFolder, const std::string& leagueName, int minMinutes)
    : folder(dataFolder), league(leagueName), threshold(std::max(0, minMinutes)) {
    readLeague(dataFolder, leagueName);
    rebuildPlayers();
}

// Real figures per team game divide by the games each team plays in the
// league's schedule (the real season's, for an imported league), simulated ones
// by the games the teams have played; overtime counts as part of its game.
void CFidelityModel::readLeague(const std::string& dataFolder, const std::string& leagueName) {
    CLeagueDef def;
    readLeagueFile(dataFolder, leagueName, def);
    const CLeagueTeamNames leagueTeamNames = def.teamNames();

    const CLeagueFiles files(dataFolder, leagueName);
    const std::string rosterPath = files.roster();
    const std::string statisticsPath = files.statistics();
    const CRosterData rosters = fileExists(rosterPath) ? readAllTeams(rosterPath, ERosterHalf::A, false) : CRosterData{};
    // Without a statistics file a full set of default records stands in, so the block offsets
    // below still land on elements.
    const std::vector<CSimPlayer> records = fileExists(statisticsPath)
                                                ? readAllStatistics(statisticsPath, EStatHalf::Season)
                                                : std::vector<CSimPlayer>(kMaxTeams * kStatTeamRecords);
    // Each game counts once for either team: a schedule of 1230 games gives 2460 team games.
    // simulatedGames is summed over the teams as well, so the two sides divide alike.
    scheduledTeamGames = 2 * readScheduleGrid(dataFolder, leagueName).seasonGames();
    const CEstimatedStats estimated = readEstimatedStats(dataFolder, leagueName);
    CCounts real;
    CCounts simulated;
    CCounts teamTotals;
    for (const std::string& teamName : leagueTeamNames) {
        if (teamName.empty()) continue;
        // A team's records are found by its name, not by its place in this loop.
        const int block = statisticsBlockIndex(leagueTeamNames, teamName);
        const auto own = records.begin() + kStatTeamRecords * block;
        // Only the player records are summed. Adding the team's totals record too would count each
        // statistic twice, so that one goes to teamTotals.
        for (auto record = own; record != own + kStatPlayerRecords; ++record) simulated.add(*record, 1);
        teamTotals.add(own[kStatTotalsRecord - 1], 1);
        simulatedGames += own[kStatTotalsRecord - 1].games;
        const CTeamRoster* roster = rosterOf(rosters, teamName);
        // A team without a roster block adds nothing to the real side and no player rows, though
        // its simulated counts are already in.
        for (int s = 1; roster && s <= kTeamSlots; ++s)
            if (!(*roster)[s].isEmpty()) real.add((*roster)[s], 2);
        if (roster) addPlayers(teamName, *roster, records, block, estimated);
    }
    // The table waits for the end of the loop, because addPlayers is still collecting
    // estimatedStats and realMinutes until then.
    for (const CLeagueStat& stat : kLeagueStats) {
        CFidelityLeagueRow row;
        row.statistic = stat.name;
        row.percentage = stat.percentage;
        // One marked player anywhere in the league is enough to withhold the real figure of the
        // whole row.
        row.estimated = (estimatedStats & stat.estimatedBy) != 0;
        // The divisor falls back to 1 so that a league without real games does not divide by zero.
        if (!row.estimated) row.real = stat.value(real, realTeamGames() > 0 ? realTeamGames() : 1);
        if (simulatedGames > 0) row.simulated = stat.value(simulated, simulatedGames);
        leagueTable.push_back(row);
    }
    // Rebounds credited to a team but to no player: the totals records less the players' sum. With
    // 4300 in the totals, 3800 of them by players, and 50 team games the row shows 10. Its real
    // side stays unset and prints as "-".
    CFidelityLeagueRow teamRebounds;
    teamRebounds.statistic = "Team REB";
    if (simulatedGames > 0)
        teamRebounds.simulated = (teamTotals.orb + teamTotals.drb - simulated.orb - simulated.drb) / simulatedGames;
    leagueTable.push_back(teamRebounds);
}

void CFidelityModel::addPlayers(const std::string& teamName, const CTeamRoster& roster,
                                const std::vector<CSimPlayer>& records, int block,
                                const CEstimatedStats& estimated) {
    const auto own = records.begin() + kStatTeamRecords * block;
    const int teamGames = own[kStatTotalsRecord - 1].games;
    double teamMinutes = 0;
    // The team's rows start at this index, which stays valid while everyone grows; an iterator
    // might not.
    const std::size_t first = everyone.size();
    for (int s = 1; s <= kTeamSlots; ++s) {
        const CPlayer& player = roster[s];
        if (player.isEmpty()) continue;
        teamMinutes += player.minutes;
        CFidelityPlayer row;
        row.team = teamName;
        row.name = player.name;
        row.realMinutes = player.minutes;
        row.real = playerFigures(player, 2);
        const unsigned marks = estimatedStatsOf(estimated, player.name);
        estimatedStats |= marks;
        for (int stat = 0; stat < kFidelityStatCount; ++stat)
            row.estimated[stat] = (marks & kStatTitles[stat].estimatedBy) != 0;
        const CSimPlayer* record = findPlayerRecord(records, block, player.name);
        // A player without a record, or whose record shows no minutes or games, keeps his row but
        // stays unplayed, so his simulated figures print as "-" and no error is measured.
        if (record && record->minutes > 0 && record->games > 0) {
            row.played = true;
            row.simulated = playerFigures(*record, 1);
            // Divides by the team's games, not his own: 1600 minutes in 80 team games are 20, even
            // if he appeared in only 50 of them.
            row.simulatedTeamMinutes = perGame(record->minutes, teamGames);
        }
        everyone.push_back(row);
        // The widths cover every player read, not just those shown, so the columns stay put when
        // the threshold changes.
        teamWidth = std::max(teamWidth, teamName.size());
        nameWidth = std::max(nameWidth, player.name.size());
    }
    // A second pass, because the share needs the whole team's minutes. 240 is five players times
    // 48 minutes: 2000 of a team's 20000 minutes give a share of 24.
    for (std::size_t i = first; i < everyone.size(); ++i)
        everyone[i].realMinutesShare = teamMinutes > 0 ? everyone[i].realMinutes / teamMinutes * 240 : 0.0;
    realMinutes += teamMinutes;
}

void CFidelityModel::setMinMinutes(int minutes) {
    threshold = std::max(0, minutes);
    rebuildPlayers();
}

void CFidelityModel::sortByColumn(int column) {
    // A column outside the table clears the sorting, and the players return to the order in which
    // they were read.
    sortedBy = column >= 0 && column < kPlayerColumns ? column : -1;
    rebuildPlayers();
}

void CFidelityModel::clickPlayerHeader(int position) { sortByColumn(headerColumnAt(playerHeader(), position)); }

// For columns from 2 on, which come in threes per statistic: column 12 gives (12 - 2) / 3 = 3,
// rebounds, and remainder 1, the simulated value. The two text columns are sorted separately in
// rebuildPlayers.
std::optional<double> CFidelityModel::columnValue(const CFidelityPlayer& player, int column) const {
    const int stat = (column - 2) / 3;
    switch ((column - 2) % 3) {
        case 0: return player.realValue(stat);
        case 1: return player.simulatedValue(stat);
        default: return player.difference(stat);
    }
}

// Starts from everyone each time, so lowering the threshold brings players back. The errors are
// taken from the shown players and must therefore be refreshed along with them.
void CFidelityModel::rebuildPlayers() {
    std::vector<CFidelityPlayer> regulars;
    for (const CFidelityPlayer& p : everyone)
        if (p.realMinutes >= threshold) regulars.push_back(p);
    std::vector<std::size_t> order;
    if (sortedBy == 0 || sortedBy == 1) {
        std::vector<std::string> texts;
        for (const CFidelityPlayer& p : regulars) texts.push_back(sortedBy == 0 ? p.team : p.name);
        order = orderByTexts(texts);
    } else if (sortedBy >= 2) {
        std::vector<std::optional<double>> values;
        for (const CFidelityPlayer& p : regulars) values.push_back(columnValue(p, sortedBy));
        order = orderByNumbers(values);
    }
    shown.clear();
    // The order is empty when no column is chosen, or when nobody reaches the threshold; then the
    // players are taken as they were read.
    if (order.empty()) shown = regulars;
    for (std::size_t i : order) shown.push_back(regulars[i]);

    playerErrors.clear();
    for (int stat = 0; stat < kFidelityStatCount; ++stat) {
        std::vector<double> errors;
        std::vector<double> absolute;
        for (const CFidelityPlayer& p : shown)
            if (const std::optional<double> error = playerError(p, stat)) {
                errors.push_back(*error);
                absolute.push_back(std::abs(*error));
            }
        // A statistic nobody can be measured in gets no entry, and median is never handed an empty
        // list.
        if (errors.empty()) continue;
        // The signed median shows a lean to one side, the absolute one the usual size of a miss:
        // errors of -10, 2 and 10 have medians of 2 and 10.
        playerErrors.push_back({fidelityStatTitle(stat), stat == kFidelityFgPct, static_cast<int>(errors.size()),
                                median(errors), median(absolute)});
    }
}

std::string CFidelityModel::leagueHeader() { return "Per team game   Real    Sim   Diff  Diff%"; }

std::vector<std::string> CFidelityModel::leagueLines() const {
    std::vector<std::string> lines;
    for (const CFidelityLeagueRow& row : leagueTable) {
        const std::optional<double> relative = row.relativeDifference();
        // A missing relative difference prints as nothing rather than "-", and the blanks it
        // leaves at the end are cut.
        lines.push_back(withoutTrailingBlanks(formatText(
            "%-13s %6s %6s %6s %6s", row.statistic.c_str(), optionalText(row.real, "%.1f").c_str(),
            optionalText(row.simulated, "%.1f").c_str(),
            optionalText(row.difference(), "%+.1f").c_str(),
            relative ? optionalText(relative, "%+.1f%%").c_str() : "")));
    }
    return lines;
}

std::string CFidelityModel::playerGroupHeader() const {
    std::string header(teamWidth + 1 + nameWidth, ' ');
    // Each title takes 3 + 16 = 19 characters, as wide as a group of three columns in playerHeader
    // (2 + 5 + 1 + 5 + 1 + 5). Changing one width means changing the other.
    for (int stat = 0; stat < kFidelityStatCount; ++stat)
        header += formatText("   %-16s", fidelityStatTitle(stat));  // over the "Real" of its three columns
    return withoutTrailingBlanks(header);
}

// clickPlayerHeader finds the clicked column from this very text, and playerLines uses the same
// widths, so header and lines must keep one layout.
std::string CFidelityModel::playerHeader() const {
    std::string header = formatText("%-*s %-*s", static_cast<int>(teamWidth), "Team", static_cast<int>(nameWidth),
                                    "Player");
    for (int stat = 0; stat < kFidelityStatCount; ++stat) header += formatText("  %5s %5s %5s", "Real", "Sim", "Diff");
    return header;
}

std::vector<std::vector<std::string>> CFidelityModel::playerCells() const {
    std::vector<std::vector<std::string>> rows;
    for (const CFidelityPlayer& p : shown) {
        std::vector<std::string> cells = {p.team, p.name};
        for (int stat = 0; stat < kFidelityStatCount; ++stat) {
            cells.push_back(optionalText(p.realValue(stat), "%.1f"));
            cells.push_back(optionalText(p.simulatedValue(stat), "%.1f"));
            cells.push_back(optionalText(p.difference(stat), "%+.1f"));
        }
        rows.push_back(cells);
    }
    return rows;
}

// Splits the number as columnValue does: column 7 gives statistic 1 and part 2, "FG% Diff".
std::string CFidelityModel::playerColumnTitle(int column) {
    if (column == 0) return "Team";
    if (column == 1) return "Player";
    static const char* const kParts[] = {"Real", "Sim", "Diff"};
    return std::string(fidelityStatTitle((column - 2) / 3)) + " " + kParts[(column - 2) % 3];
}

std::vector<std::string> CFidelityModel::playerLines() const {
    std::vector<std::string> lines;
    for (const std::vector<std::string>& cells : playerCells()) {
        std::string line = formatText("%-*s %-*s", static_cast<int>(teamWidth), cells[0].c_str(),
                                      static_cast<int>(nameWidth), cells[1].c_str());
        // Two text cells are followed by cells pushed in threes, so c + 2 stays within the row.
        for (std::size_t c = 2; c < cells.size(); c += 3)
            line += formatText("  %5s %5s %5s", cells[c].c_str(), cells[c + 1].c_str(), cells[c + 2].c_str());
        lines.push_back(line);
    }
    return lines;
}

CChartLine CFidelityModel::scatter(int stat) const {
    CChartLine points{fidelityStatTitle(stat), {}};
    // Follows the shown players, so threshold and sorting carry over to the points. Minutes are
    // plotted per game of the player here, not as the team shares that playerError compares.
    for (const CFidelityPlayer& p : shown)
        if (p.played && !p.estimated[stat]) points.points.push_back({p.real[stat], p.simulated[stat]});
    return points;
}

std::vector<std::string> CFidelityModel::summaryLines() const {
    std::vector<std::string> lines;
    lines.push_back(scheduledTeamGames > 0
                        ? formatText("Team games: %d real (each team's games in the schedule), %d simulated (played)",
                                     scheduledTeamGames, simulatedGames)
                        : formatText("Team games: %.1f real (no schedule: the teams' real minutes / 240), %d simulated "
                                     "(played)",
                                     realTeamGames(), simulatedGames));
    if (estimatedStats)
        lines.push_back("Not recorded in the season's file, estimated and shown as \"-\": " +
                        estimatedStatsText(estimatedStats));
    // Before the first game the summary ends here, as there is nothing to take medians of.
    if (!anyGamePlayed()) {
        lines.push_back("No games have been played: there are no simulated figures yet.");
        return lines;
    }
    lines.push_back(formatText("Median errors of the %d players with at least %d real minutes:",
                               static_cast<int>(shown.size()), threshold));
    for (const CFidelityError& error : playerErrors)
        lines.push_back(formatText("  %-*s %+6.1f %-4s (absolute %.1f) over %d players", kStatisticWidth,
                                   error.statistic.c_str(), error.median, error.points ? "pts" : "%",
                                   error.medianAbsolute, error.players));
    lines.push_back("Minutes: simulated minutes per team game against the real share of the team's 240.");
    return lines;
}

}  // namespace brellion
