/*
 * Closes a finished season of a league and starts the next one on the same league.
 * newSeasonCommand settles and holds the league, lets newSeasonRefusal judge whether the season
 * may end, asks its questions and passes the answers to startNewSeason; newSeasonLines then words
 * the outcome. startNewSeason does not repeat the refusal check, so a caller must make it first.
 * The file changes of the new season are gathered in one transaction.
 */
#include "document/new_season_command.h"

#include "data/Archive.h"
#include "data/CalibrationFile.h"
#include "data/LeagueTransaction.h"
#include "data/RealResultsFile.h"
#include "data/StatisticsFile.h"
#include "reports/SeasonHistory.h"
#include "season/ScheduleMaker.h"
#include "season/playoffs.h"

#include <algorithm>

namespace brellion {

namespace {

// Counts the played slots before it looks for a next game, so a schedule without any games is
// refused as well: played stays 0 there.
std::optional<std::string> seasonNotOver(const CScheduleGrid& grid) {
    int played = 0;
    const int games = grid.seasonGames();
    for (const auto& month : grid.slots)
        for (const auto& day : month)
            for (const CScheduleSlot& slot : day) played += slot.played() ? 1 : 0;
    if (played == 0) return "The season cannot end yet: no game of it has been played.";
    if (nextGame(grid))
        return "The season cannot end yet: " + std::to_string(games - played) + " of its " + std::to_string(games) +
               " regular-season games are still to be played.";
    return std::nullopt;
}

// The old season's most games of a team, from its first month.
CScheduleGrid remadeSchedule(const CLeagueDef& league, const CScheduleGrid& old, std::uint32_t seed) {
    // Indexed by team number from 1, so index 0 stays at 0. Each game counts for both its teams,
    // and the highest count is asked for: 82, 82 and 80 give 82 games per team.
    std::array<int, kMaxTeams + 1> games{};
    for (int m = 0; m < kSeasonMonths; ++m)
        for (const auto& day : old.slots[static_cast<std::size_t>(m)])
            for (const CScheduleSlot& slot : day)
                if (slot.matchup != 0)
                    for (const int team : {slot.visitor(), slot.home()})
                        if (team >= 1 && team <= kMaxTeams) ++games[static_cast<std::size_t>(team)];
    // Needs a grid whose results are already cleared: only then is the next game the season's
    // first. With a finished season's results there would be none, and the month would fall back
    // to 0.
    const std::optional<CGridPosition> first = nextGame(old);
    const CScheduleRequest request{*std::max_element(games.begin(), games.end()), first ? first->month : 0, seed};
    if (const auto problem = scheduleRequestProblem(league, request)) throw CImportError(*problem);
    return makeSchedule(league, request).grid;
}

std::optional<CNextSeasonRosters> readNextRosters(const CLeagueDef& league, const CLeagueFiles& files,
                                                  const std::string& totalsPath) {
    if (totalsPath.empty()) return std::nullopt;
    const CSeasonImport imported = importSeasonFile(totalsPath, CImportOptions{});
    return nextSeasonRosters(league, readAllTeams(files.roster(), ERosterHalf::A, true), imported);
}

std::string joinedNames(const std::vector<std::string>& names) {
    return names.empty() ? std::string("none") : joinedTexts(names);
}

}  // namespace

std::optional<std::string> newSeasonRefusal(const std::string& folder, const std::string& league) {
    CLeagueDef def;
    if (!readLeagueFile(folder, league, def)) return "Current league not created";
    if (auto notOver = seasonNotOver(readScheduleGrid(folder, league))) return notOver;
    // No playoff area means the playoffs were never started, which does not hold the season back;
    // an area without a champion does.
    const std::optional<CPlayoffArea> area = readPlayoffArea(folder, league);
    if (area && !playoffStateOf(*area).champion)
        return std::string("The season cannot end yet: the playoffs have started and have no champion.");
    return std::nullopt;
}

CNewSeasonOutcome startNewSeason(CKovDoc& doc, const CNewSeasonRequest& request) {
    // seasonSummary below takes doc.averages, so they are brought up to date first.
    doc.updateRatingAverages();
    CLeagueTransaction tx(doc.dataFolder, doc.leagueName);
    const CLeagueFiles files = tx.files();
    CLeagueDef league;
    readLeagueFile(doc.dataFolder, doc.leagueName, league);
    CNewSeasonOutcome outcome;
    // Read before any change is handed to the transaction: a totals file that is refused throws
    // CImportError from here.
    std::optional<CNextSeasonRosters> next = readNextRosters(league, files, request.totalsPath);
    CScheduleGrid grid = readScheduleGrid(doc.dataFolder, doc.leagueName);
    grid.clearResults();
    if (request.remakeSchedule) grid = remadeSchedule(league, grid, request.seed);

    // An unusable archive does not stop the new season: the warning goes into the outcome,
    // finishedSeason stays 0 and nothing is archived.
    outcome.archiveWarning = archiveOffWarning(files.archive());
    if (!outcome.archiveWarning) {
        // Worked out from the league as it still stands, so it must come before the statistics and
        // results are replaced.
        const CArchivedSeason summary =
            seasonSummary(doc.dataFolder, doc.leagueName, doc.averages, CArchive(files.archive()).currentSeason());
        outcome.finishedSeason = summary.season;
        outcome.champion = summary.champion;
        tx.archive(archiveSeasonOperation(summary));
    }
    tx.replace(files.statistics(), std::string(kStatisticsFileSize, '\0'));
    writeScheduleGrid(tx, grid, true);
    if (next) {
        writeHalf(tx, files.roster(), ERosterHalf::A, next->rosters);
        writeHalf(tx, files.roster(), ERosterHalf::B, next->rosters);
        // The calibration option is read back and written unchanged; only the estimated statistics
        // and the pace range come from the import.
        writeLeagueCalibration(
            tx, {readCalibrationOption(doc.dataFolder, doc.leagueName), next->estimated, next->paceRange});
        writeRealResults(tx, CRealResults{});
        outcome.rostersChanged = true;
        // Moves the rosters out, so the writes that use next must stand above.
        outcome.rosters = std::move(*next);
    }
    // The document follows only after the commit: an exception before this point leaves its
    // schedule and game type as they were.
    tx.commit();
    doc.schedule = grid;
    doc.playoffsStarted = false;
    doc.playType = EPlayType::Exhibition;
    doc.announceChange();
    return outcome;
}

bool newSeasonCommand(CKovDoc& doc, CPrompt& prompt, const std::function<std::string()>& chooseTotals) {
    if (doc.leagueCommandsIgnored()) return false;
    doc.settleLeague();
    // What the questions show as finished is what is kept.
    const CLeagueWriteLock hold = doc.holdLeague();
    if (const auto refusal = newSeasonRefusal(doc.dataFolder, doc.leagueName)) {
        prompt.message(*refusal);
        return false;
    }
    if (!prompt.askYesNo(kNewSeasonQuestion)) return false;
    CNewSeasonRequest request;
    if (prompt.askYesNo(kNextTotalsQuestion)) {
        request.totalsPath = chooseTotals();
        // No file chosen cancels the whole command, unlike a No to the question, which goes on
        // with the present rosters.
        if (request.totalsPath.empty()) return false;
    }
    try {
        const CNewSeasonOutcome outcome = startNewSeason(doc, request);
        std::string text;
        for (const std::string& line : newSeasonLines(doc.leagueName, outcome))
            text += (text.empty() ? "" : "\n") + line;
        prompt.message(text);
        return true;
    } catch (const CImportError& error) {
        prompt.message(error.what());
        return false;
    }
}

// The archive warning takes the place of the line about the kept season. Without a totals file the
// list ends after two lines; with one it has six.
std::vector<std::string> newSeasonLines(const std::string& league, const CNewSeasonOutcome& outcome) {
    std::vector<std::string> lines;
    if (outcome.archiveWarning)
        lines.push_back(*outcome.archiveWarning);
    else
        lines.push_back(seasonName(outcome.finishedSeason) + " of the league " + league + " is kept in the history (" +
                        (outcome.champion.empty() ? std::string("no playoffs") : "champion " + outcome.champion) +
                        ").");
    lines.push_back("A new season starts: results, playoffs and statistics cleared.");
    if (!outcome.rostersChanged) return lines;
    const CNextSeasonRosters& rosters = outcome.rosters;
    lines.push_back("Players on the same team: " + std::to_string(rosters.stayed.size()));
    lines.push_back("Moved: " + joinedNames(rosters.moved));
    lines.push_back("Joined: " + joinedNames(rosters.joined));
    lines.push_back("Left: " + joinedNames(rosters.left));
    return lines;
}

}  // namespace brellion
