/*
 * Fills a CLeagueHome with ready-made texts and flags from the league's files. readLeagueHome
 * drives it: a league file that cannot be read ends the work at once, otherwise the standings and
 * the leaders are filled alike in both phases. Whether a playoff area can be read then decides if
 * addRegularSeason or addPlayoffs writes the phase and the next day. The helpers write into the
 * one CLeagueHome handed to them by reference, and a field that no helper reaches keeps its empty
 * or false default.
 */
#include "reports/LeagueHomeModel.h"

#include "data/LeagueFile.h"
#include "data/LeagueFiles.h"
#include "data/ScheduleFile.h"
#include "data/file_io.h"
#include "reports/LeadersModel.h"
#include "season/SeasonRunner.h"
#include "season/StandingsModel.h"
#include "season/playoffs.h"

#include <optional>

namespace brellion {

namespace {

// The standing line's team, won, lost, percentage and games behind.
constexpr std::size_t kStandingColumns = 35;

// Takes blanks off the end alone; leading ones stay, so columns aligned by padding on the left
// keep their place.
std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

struct CHomeCategory {
    const char* title;
    int category;
};

// The order here is the order of the lists in home.leaders. The numbers are categories of the
// leaders model, so a title and its constant have to be changed together.
constexpr CHomeCategory kHomeCategories[] = {
    {"Points", kPointsPerGameCategory}, {"Rebounds", kReboundsPerGameCategory}, {"Assists", kAssistsPerGameCategory}};

// A played game as a run's final scores tell it, one to come as "Knicks at Bulls".
std::string matchupText(const CLeagueDef& league, const CScheduleSlot& slot) {
    CFinalScore score;
    score.visitor = league.teamName(slot.visitor());
    score.home = league.teamName(slot.home());
    // The test comes before the scores are read, so an unplayed slot's score fields do not get
    // into a text.
    if (!slot.played()) return score.visitor + " at " + score.home;
    score.visitorScore = slot.visitorScore();
    score.homeScore = slot.homeScore();
    return score.line();
}

// The played (or the unplayed) games of one day of the grid: a day may be half played.
std::vector<CGridPosition> dayGames(const CScheduleGrid& grid, const CGridPosition& day, bool played) {
    std::vector<CGridPosition> games;
    // Month and day alone pick the slots; day.slot is ignored, which lets callers pass any game of
    // the day.
    const auto& slots = grid.slots[day.month][day.day];
    // The loop runs by index because the position has to name the slot. With slots 0 and 2 played
    // and slot 1 to come, `played` true gives slots 0 and 2, false gives slot 1. Slots without a
    // positive matchup are passed over.
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot)
        if (slots[slot].matchup > 0 && slots[slot].played() == played) games.push_back({day.month, day.day, slot});
    return games;
}

// "Nov 12", or "Playoffs, round 1 game 3" for a game of the grid's playoff month.
std::string dateText(const CGridPosition& game) {
    return gameDateText(game.month == kPostMonth ? EPlayType::Playoff : EPlayType::League, game);
}

// Each game's date, then its final score or, while to come, its matchup.
std::vector<std::string> gameLines(const CLeagueDef& league, const CScheduleGrid& grid,
                                   const std::vector<CGridPosition>& games) {
    std::vector<std::string> lines;
    for (const CGridPosition& game : games)
        lines.push_back(dateText(game) + "  " + matchupText(league, grid.at(game.month, game.day, game.slot)));
    return lines;
}

// The last day with a result: a game-day of the playoffs once they have one.
std::optional<CGridPosition> lastPlayedDay(const CScheduleGrid& grid) {
    // Goes through the whole grid in calendar order and lets later days overwrite earlier ones, so
    // results in month 0, day 4 and month 1, day 2 give the latter. The slot in the answer is a
    // plain 0 and does not point at the played game.
    std::optional<CGridPosition> last;
    for (int month = 0; month <= kPostMonth; ++month)
        for (int day = 0; day < kDays; ++day)
            for (const CScheduleSlot& slot : grid.slots[month][day])
                if (slot.played()) last = CGridPosition{month, day, 0};
    return last;
}

void addStandings(CLeagueHome& home, const CLeagueDef& league, const CScheduleGrid& grid, const std::string& folder) {
    // The caller passes the grid as it was read, before playoff games are put into a copy of it,
    // so this grid brings no playoff results into the group tables.
    CStandingsModel standings(league, grid, folder);
    for (int group = 0; group < static_cast<int>(standings.groups().size()); ++group) {
        // The group has to be selected before standingLines() is read, since the model shows one
        // group at a time.
        standings.selectGroup(group);
        std::vector<std::string> lines = {standings.groups()[group]};
        const std::vector<std::string>& shown = standings.standingLines();
        // A group of two teams gives three lines in all: its name and both teams. Cutting from
        // position 0 also works for a line shorter than the limit, which is then taken whole.
        for (std::size_t i = 0; i < shown.size() && i < kHomeStandingsShown; ++i)
            lines.push_back(trimmed(shown[i].substr(0, kStandingColumns)));
        home.standings.push_back(std::move(lines));
    }
}

void addLeaders(CLeagueHome& home, const std::string& folder, const std::string& leagueName) {
    const CLeagueFiles files(folder, leagueName);
    // The leaders model needs both files to exist. Without either one home.leaders stays empty,
    // while the rest of the home is still filled.
    if (!fileExists(files.roster()) || !fileExists(files.statistics())) return;
    // Mode and source stay at the defaults of CLeadersSettings, players and simulated statistics.
    // One model serves all three categories, so the files are read once and selectCategory only
    // changes the ranking.
    CLeadersModel leaders(CLeadersSettings{folder, leagueName, {}});
    for (const CHomeCategory& category : kHomeCategories) {
        leaders.selectCategory(category.category);
        std::vector<std::string> lines = {category.title};
        const std::vector<CLeaderRow>& rows = leaders.rows();
        for (std::size_t i = 0; i < rows.size() && i < kHomeLeadersShown; ++i)
            lines.push_back(rows[i].name + " (" + rows[i].team + ") " + rows[i].value);
        home.leaders.push_back(std::move(lines));
    }
}

void addRegularSeason(CLeagueHome& home, const CLeagueDef& league, const CScheduleGrid& grid,
                      const std::string& folder) {
    // The tally supplies the numbers of the phase text: 11 games played and 1178 left read "game
    // 12 of 1189".
    const CGameTally tally = tallyGames(folder, home.leagueName);
    const std::optional<CGridPosition> next = nextGame(grid);
    // No next game has two meanings, told apart by the tally: with games played the regular season
    // is over, with none played there is no schedule to speak of.
    if (!next) {
        home.phase = tally.played > 0 ? kRegularSeasonOver : "No games scheduled";
        // startPlayoffsProblem is asked only after a game has been played; an empty answer means
        // that the playoffs can start.
        home.playoffsCanStart = tally.played > 0 && !startPlayoffsProblem(folder, home.leagueName);
        return;
    }
    home.phase =
        kRegularSeasonGame + std::to_string(tally.played + 1) + " of " + std::to_string(tally.played + tally.left);
    home.nextDate = gameDateText(EPlayType::League, *next);
    // Passing false lists what is still to come, so on a half-played day the finished games are
    // left out here.
    home.nextDay = gameLines(league, grid, dayGames(grid, *next, false));
    home.nextGameExists = home.regularSeasonLeft = true;
}

void addPlayoffs(CLeagueHome& home, const CLeagueDef& league, const CPlayoffState& playoffs) {
    // The champion is tested first because he ends everything: the next-game fields stay empty and
    // the flags for further play stay false.
    if (playoffs.champion) {
        home.phase = kChampion + league.teamName(*playoffs.champion);
        home.championDecided = true;
        return;
    }
    home.phase = "Playoffs, round " + std::to_string(playoffs.currentRound);
    // Without a next game the round is still named, but nextGameExists stays false and no date is
    // given.
    if (!playoffs.next) return;
    home.nextDate = dateText(CGridPosition{kPostMonth, playoffs.next->gameDay, playoffs.next->slot});
    // The playable games can lie on different game-days, so those of the next game's day are
    // picked out. The visitor's wins come first in the series: "(series 2-1)" means that the
    // visitor leads.
    for (const CPlayoffNextGame& game : playoffs.playable)
        if (game.gameDay == playoffs.next->gameDay)
            home.nextDay.push_back(home.nextDate + "  " + league.teamName(game.visitor) + " at " +
                                   league.teamName(game.home) + " (series " + std::to_string(game.visitorWins) + "-" +
                                   std::to_string(game.homeWins) + ")");
    home.nextGameExists = true;
}

void addLastDay(CLeagueHome& home, const CLeagueDef& league, const CScheduleGrid& grid) {
    const std::optional<CGridPosition> last = lastPlayedDay(grid);
    if (!last) return;
    // lastDay is made from this same list, so line i of the text belongs to position i. Filtering
    // or sorting one without the other would open the wrong box score.
    home.lastDayGames = dayGames(grid, *last, true);
    home.lastDay = gameLines(league, grid, home.lastDayGames);
}

}  // namespace

CLeagueHome readLeagueHome(const std::string& folder, const std::string& leagueName) {
    CLeagueHome home;
    home.leagueName = leagueName;
    const CLeagueFiles files(folder, leagueName);
    CLeagueDef league;
    // A league that cannot be read returns here with its name and phase alone; even archivePath
    // stays empty.
    if (!readLeagueFile(folder, leagueName, league)) {
        home.phase = "League not created";
        return home;
    }
    home.archivePath = files.archive();
    const CScheduleGrid grid = readScheduleGrid(folder, leagueName);
    addStandings(home, league, grid, folder);
    addLeaders(home, folder, leagueName);
    const std::optional<CPlayoffArea> area = readPlayoffArea(folder, leagueName);
    // The playoff area is the switch between the phases: while there is none, the last day is
    // looked for in the regular-season grid alone.
    if (!area) {
        addLastDay(home, league, grid);
        addRegularSeason(home, league, grid, folder);
        return home;
    }
    const CPlayoffState playoffs = playoffStateOf(*area);
    CScheduleGrid withPlayoffs = grid;
    // The playoff games go into a copy, which gives the last-day search one calendar for both
    // parts of the season. This has to happen before addLastDay, or the last regular-season day
    // would still be shown during the playoffs.
    playoffs.putIntoGrid(withPlayoffs);
    addLastDay(home, league, withPlayoffs);
    addPlayoffs(home, league, playoffs);
    return home;
}

}  // namespace brellion
