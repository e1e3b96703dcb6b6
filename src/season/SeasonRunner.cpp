/*
 * Plays a league's remaining games with nobody at the controls, and reports scores, progress and
 * refusals as text. The constructor ties the league driver to the game document; run() then reads
 * the league anew, fixes the day limit and hands over to playGames(). That loop asks next() what
 * is due, lets playGame() play and record it, and reports progress after each game. The schedule
 * in the document and the counters of games played are shared by these steps: they decide the next
 * game, its seed and when the plan's limits are reached. A game that cannot start or be recorded
 * ends the run with a CSeasonRunError.
 */
#include "season/SeasonRunner.h"

#include "data/LeagueFile.h"
#include "data/LeagueTransaction.h"
#include "season/GameRecord.h"
#include "season/playoff_bracket.h"
#include "season/playoffs.h"
#include "season/schedule_command.h"

#include <algorithm>
#include <optional>

namespace brellion {

namespace {

// Games of one day share a key, as the slot is left out. Keys grow with the date, but each month
// takes kDays of them, so they compare dates rather than count calendar days exactly.
int seasonDayKey(const CGridPosition& cell) { return cell.month * kDays + cell.day; }

// At most the games still needed: every undecided series of the current round
// played to its last game, and every later round's series likewise.
int playoffGamesLeftAtMost(const CPlayoffArea& area) {
    const int round = area.currentRound;
    // Rounds count from 1 and index the arrays as round - 1, so a round outside both limits must
    // stop here.
    if (round < 1 || round > area.roundCount || round > kPlayoffRounds) return 0;
    const std::string& pattern = area.seriesPattern[round - 1];
    const int winsNeeded = patternWinsNeeded(pattern);
    // A round owns kPlayoffDaysPerRound days of the area; without the cap a longer pattern would
    // read into the next round's days.
    const int mostGames = std::min(patternMostGames(pattern), kPlayoffDaysPerRound);
    const int firstDay = kPlayoffDaysPerRound * (round - 1);
    int left = 0;
    int series = 0;
    for (int slot = 0; slot < kSeriesSlots; ++slot) {
        if (area.games[firstDay][slot].visitor < 1) continue;
        ++series;
        int played = 0;
        bool decided = false;
        for (int game = 0; game < mostGames; ++game) {
            const CPlayoffGame& record = area.games[firstDay + game][slot];
            // A score of 0-0 marks a game not yet played.
            if (record.visitorScore == 0 && record.homeScore == 0) continue;
            ++played;
            decided = decided || record.visitorWins == winsNeeded || record.homeWins == winsNeeded;
        }
        // With at most 7 games and 5 played, an undecided series adds 2; a decided one adds
        // nothing, though it still counts in `series`.
        if (!decided) left += mostGames - played;
    }
    for (int later = round + 1; later <= std::min(area.roundCount, kPlayoffRounds); ++later) {
        // Two winners meet in each later series, so 8 series in this round become 4, then 2, then
        // 1.
        series /= 2;
        left += series * patternMostGames(area.seriesPattern[later - 1]);
    }
    return left;
}

// Unplayed games of the regular season on days before `dayLimit`.
int unplayedSeasonGames(const CScheduleGrid& grid, int dayLimit) {
    int count = 0;
    for (int month = 0; month < kSeasonMonths; ++month)
        for (int day = 0; day < kDays; ++day)
            for (int slot = 0; slot < kDaySlots; ++slot) {
                const CScheduleSlot& game = grid.at(month, day, slot);
                // The limit is exclusive: a game on day `dayLimit` itself is not counted. The
                // largest int therefore means no limit.
                if (game.matchup > 0 && game.result == 0 && seasonDayKey({month, day, slot}) < dayLimit) ++count;
            }
    return count;
}

// run() calls this before its first game, so that a missing format stops the run before anything
// is played. Playoffs already under way pass unchecked.
void refuseLeagueWithoutPlayoffs(const std::string& folder, const std::string& league) {
    if (playoffsStarted(folder, league)) return;
    CLeagueDef def;
    readLeagueFile(folder, league, def);
    if (playoffFormatOf(def.playoffFormat).mode == EPlayoffMode::None)
        throw CSeasonRunError("The league \"" + league + "\" has no playoff format");
}

// Playoffs with no game left to play have a champion; when they have none the
// playoff area is damaged, and a run would otherwise report success having played nothing.
void refuseStuckPlayoffs(const std::string& folder, const std::string& league) {
    const std::optional<CPlayoffState> state = loadPlayoffs(folder, league);
    if (state && state->champion) return;
    throw CSeasonRunError("The playoff area of " + CLeagueFiles(folder, league).schedule() +
                          " is damaged: no game is left to play and no champion is decided");
}

}  // namespace

std::string CFinalScore::line() const {
    std::string text = visitor + " " + std::to_string(visitorScore) + " at " + home + " " + std::to_string(homeScore);
    // Tested before plain overtime, because the free throw note already says OT.
    if (tieDecided) return text + " (OT, decided by a free throw)";
    return overtime ? text + " (OT)" : text;
}

// A playoff cell's day runs on through all rounds. With 7 days per round, day 9 would be round 9 /
// 7 + 1 = 2, game 9 % 7 + 1 = 3. A season day counts from 0, so 1 is added.
std::string gameDateText(EPlayType playType, const CGridPosition& cell) {
    if (playType == EPlayType::Playoff)
        return "Playoffs, round " + std::to_string(cell.day / kPlayoffDaysPerRound + 1) + " game " +
               std::to_string(cell.day % kPlayoffDaysPerRound + 1);
    if (cell.month >= 0 && cell.month < kSeasonMonths)
        return std::string(kMonthNames[cell.month]) + " " + std::to_string(cell.day + 1);
    // A month outside the season gives an empty text, not an error.
    return {};
}

CFinalScore finalScoreOf(const CGameContext& doc, const CGameResult& result) {
    CFinalScore score;
    score.date = gameDateText(doc.playType, result.scheduleCell);
    score.visitor = doc.visitorName;
    score.home = doc.homeName;
    score.visitorScore = result.score[ESide::Visitor];
    score.homeScore = result.score[ESide::Home];
    score.overtime = result.overtime();
    score.tieDecided = result.tieDecided;
    return score;
}

// Once a playoff area exists, both numbers cover the playoffs alone. `left` is exact for the
// season but an upper bound for the playoffs, where a series can end early.
CGameTally tallyGames(const std::string& folder, const std::string& league) {
    CGameTally tally;
    if (const std::optional<CPlayoffArea> area = readPlayoffArea(folder, league)) {
        for (const auto& day : area->games)
            for (const CPlayoffGame& game : day) tally.played += game.visitorScore > 0 || game.homeScore > 0 ? 1 : 0;
        tally.left = playoffGamesLeftAtMost(*area);
        return tally;
    }
    const CScheduleGrid grid = readScheduleGrid(folder, league);
    tally.left = unplayedSeasonGames(grid, std::numeric_limits<int>::max());
    for (int month = 0; month < kSeasonMonths; ++month)
        for (const auto& day : grid.slots[month])
            for (const CScheduleSlot& game : day) tally.played += game.matchup > 0 && game.result > 0 ? 1 : 0;
    return tally;
}

void startPlayoffsForRun(const std::string& folder, const std::string& league) {
    // Makes a second call harmless: a run may find the playoffs already started.
    if (playoffsStarted(folder, league)) return;
    if (auto problem = startPlayoffsProblem(folder, league)) throw CSeasonRunError(*problem);
    CSilentPrompt yes(true);
    pressStartPlayoffs(folder, league, yes);
}

// The window's game loop with nobody at it: the league driver picks every game
// and the game's end records it; auto-play chains the games.
CSeasonRunner::CSeasonRunner(const std::string& folder, const std::string& league, std::uint32_t seed)
    : folder(folder), league(league), hold(folder, league), game(folder, league), seed(seed) {
    // The document keeps a pointer to this runner's own driver, so the driver must outlive every
    // use of the document.
    doc.leagueDriver = &driver;
    driver.everyTeamSimulated = true;
    doc.playType = EPlayType::League;
    doc.autoPlay = true;
    doc.autoPlayLeague = true;
    readLeague();
}

void CSeasonRunner::readLeague() {
    // Recovery comes before the reads, so that the schedule and league are taken from the files as
    // it leaves them.
    recoverLeague(folder, league);
    doc.schedule = readScheduleGrid(folder, league);
    CLeagueDef def;
    readLeagueFile(folder, league, def);
    driver.heldLeague = std::move(def);
}

// The document's schedule is the file's: read at every season game start, and
// the game's end writes its result to both.
CSeasonRunner::ENext CSeasonRunner::next() const {
    // Started playoffs take precedence over the schedule, even if season games are still unplayed
    // there.
    if (playoffsStarted(folder, league)) {
        if (nextPlayoffGame(folder, league)) return ENext::Playoff;
        refuseStuckPlayoffs(folder, league);
        return ENext::PlayoffsOver;
    }
    return nextGame(doc.schedule) ? ENext::Season : ENext::SeasonOver;
}

// The largest int stands for no next game. Playoff and season days come from different counts, so
// a limit may be compared only with keys of the kind it was made from.
int CSeasonRunner::nextDayKey(ENext kind) const {
    if (kind == ENext::Playoff) {
        const std::optional<CPlayoffNextGame> game = nextPlayoffGame(folder, league);
        return game ? game->gameDay : std::numeric_limits<int>::max();
    }
    const std::optional<CGridPosition> cell = nextGame(doc.schedule);
    return cell ? seasonDayKey(*cell) : std::numeric_limits<int>::max();
}

int CSeasonRunner::gamesLeftAtMost(const CSeasonPlan& plan) const {
    const bool playoffsOn = playoffsStarted(folder, league);
    const int unplayed = playoffsOn ? 0 : unplayedSeasonGames(doc.schedule, dayLimit);
    // With 50 games unplayed, maxGames 10 and 4 played, this gives min(50, 6) = 6.
    int left = plan.seasonOnly ? unplayed : std::min(unplayed, std::max(plan.maxGames - gamesPlayed(), 0));
    const bool playoffGames = plan.playoffs || (!plan.seasonOnly && playoffsOn && plan.maxGames > 0);
    if (playoffGames) {
        const std::optional<CPlayoffArea> area = readPlayoffArea(folder, league);
        if (area) left += playoffGamesLeftAtMost(*area);
    }
    // A plan with playoffs skips this cap, since playGames() ignores maxGames when it plays them
    // to the end.
    if (!plan.playoffs) left = std::min(left, std::max(plan.maxGames - gamesPlayed(), 0));
    return left;
}

// Returns false when cancelled and true when the plan's limits or the end of the games are
// reached; failures throw.
bool CSeasonRunner::run(const CSeasonPlan& plan) {
    readLeague();
    if (plan.playoffs) refuseLeagueWithoutPlayoffs(folder, league);
    dayLimit = std::numeric_limits<int>::max();
    if (plan.days > 0) {
        const int first = nextDayKey(next());
        // The days count from the next game's day: key 40 with 3 days gives limit 43, so days 40,
        // 41 and 42 are played.
        if (first != std::numeric_limits<int>::max()) dayLimit = first + plan.days;
    }
    // Reported before the first game, with an empty score, and after dayLimit is set because the
    // estimate uses it.
    if (onProgress) onProgress(CSeasonProgress{gamesPlayed(), gamesLeftAtMost(plan), {}});
    if (!playGames(plan, false)) return false;
    if (!plan.playoffs) return true;
    startPlayoffsForRun(folder, league);
    dayLimit = std::numeric_limits<int>::max();
    return playGames(plan, true);
}

// The regular season's games (or, once the playoffs are under way, the
// playoffs' games) within the plan's limits; with `playoffsOnly`, the
// playoffs' games to the end.
bool CSeasonRunner::playGames(const CSeasonPlan& plan, bool playoffsOnly) {
    while (playoffsOnly || gamesPlayed() < plan.maxGames) {
        // Checked between games, so a game once begun is played and recorded before the run stops.
        if (cancelled()) return false;
        const ENext kind = next();
        // The playoffs-only pass stops at anything but a playoff game. The other pass goes on with
        // season games, and with playoff games unless the plan is seasonOnly.
        if (playoffsOnly ? kind != ENext::Playoff : kind != ENext::Season && (kind != ENext::Playoff || plan.seasonOnly))
            return true;
        if (!playoffsOnly && dayLimit != std::numeric_limits<int>::max() && nextDayKey(kind) >= dayLimit) return true;
        playGame(kind);
        if (onProgress) onProgress(CSeasonProgress{gamesPlayed(), gamesLeftAtMost(plan), lastGame});
    }
    return true;
}

// One whole game from its start to the records of its end; game n of the run
// (0 first) is seeded with gameSeed(seed, n).
void CSeasonRunner::playGame(ENext kind) {
    CGameController& controller = game.controller;
    // refuseStart() quotes the last message, which must not be left over from an earlier game.
    game.ui.messages.clear();
    const auto gameIndex = static_cast<std::uint32_t>(gamesPlayed());
    // Nobody reads a run's play-by-play: its games are told without text, with the same results.
    CGameSetup setup = CGameSetup::nextLeagueGame();
    setup.commentary = false;
    const bool started = controller.setUpGame(setup, gameSeed(seed, gameIndex));
    if (!started || !controller.screen.leagueGame)
        refuseStart(kind, gameDateText(doc.playType, controller.screen.scheduleCell));
    const CGameResult result = controller.playToEnd();
    lastGame = finalScoreOf(doc, result);
    if (!result.recorded)
        refuseGame(lastGame.date, lastGame.visitor + " at " + lastGame.home,
                   "could not be recorded: " + unplacedResultReason(doc));
    // Counted only after recording, since the count gives the next game's seed index and is held
    // against maxGames.
    ++(kind == ENext::Playoff ? playoffGames : seasonGames);
}

// The refusal names the game (its date and teams) and the file at fault: the
// schedule when it names a team the league does not have, else the roster.
void CSeasonRunner::refuseStart(ENext kind, const std::string& date) {
    std::string reason = game.ui.messages.empty() ? "it is no league game" : game.ui.messages.back();
    // More text follows the reason, so its closing full stop is dropped.
    if (!reason.empty() && reason.back() == '.') reason.pop_back();
    const auto [visitor, home] = scheduledTeams(kind);
    CLeagueDef def;
    readLeagueFile(folder, league, def);
    const std::string& visitorName = def.teamName(visitor);
    const std::string& homeName = def.teamName(home);
    const auto teamText = [](const std::string& name, int number) {
        return name.empty() ? "team " + std::to_string(number) : name;
    };
    std::string fault = reason + " (roster file " + doc.files().roster() + ")";
    // An unknown team outweighs the roster as the cause. If both are unknown, the visitor is
    // named.
    if (visitorName.empty() || homeName.empty())
        fault = "the schedule file " + CLeagueFiles(folder, league).schedule() + " names team " +
                std::to_string(visitorName.empty() ? visitor : home) + ", which the league file " +
                CLeagueFiles(folder, league).league() + " does not have";
    // The game must be left before refuseGame(), which always throws.
    game.controller.exitGame();
    refuseGame(date, teamText(visitorName, visitor) + " at " + teamText(homeName, home), "could not start: " + fault);
}

void CSeasonRunner::refuseGame(const std::string& date, const std::string& teams, const std::string& failure) const {
    // The failed game is not in the count yet, hence + 1: after 4 games this says game 5.
    throw CSeasonRunError("Game " + std::to_string(gamesPlayed() + 1) + " of the run, " + date + " of the league \"" +
                          league + "\" (" + teams + "), " + failure);
}

// The team numbers of the game the run is to play next, as its file gives them.
std::pair<int, int> CSeasonRunner::scheduledTeams(ENext kind) const {
    if (kind == ENext::Playoff) {
        const std::optional<CPlayoffNextGame> game = nextPlayoffGame(folder, league);
        return game ? std::pair{game->visitor, game->home} : std::pair{0, 0};
    }
    const std::optional<CGridPosition> cell = nextGame(doc.schedule);
    if (!cell) return {0, 0};
    const CScheduleSlot& slot = doc.schedule.at(cell->month, cell->day, cell->slot);
    // The slot's matchup holds both teams as visitor * 100 + home, so 512 is team 5 at team 12.
    return {slot.visitor(), slot.home()};
}

}  // namespace brellion
