/*
 * Runs a league's playoffs from one stored area of game records, addressed by game-day and series
 * slot. The current round's series, winners, playable games and champion are not stored but worked
 * out by scanning that area. Recording a game stores the series wins after it, and the next scan
 * reads them to find the game that follows. When the scan finds the round decided and a further
 * one exists, loading pairs the winners into new records. Overloads taking a folder open and
 * commit their own transaction; those taking a transaction leave the commit to the caller.
 */
#include "season/playoffs.h"

#include "data/LeagueFile.h"
#include "data/LeagueTransaction.h"
#include "season/TeamStanding.h"
#include "season/playoff_bracket.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace brellion {

namespace {

constexpr int kRoundSeriesSlots = kSeriesSlots / 2;  // a later round pairs the winners of the first
constexpr int kTeamNumberLimit = 100;  // two digits in a game record

struct CSeries {
    int visitor = 0;
    int home = 0;
};

// What one scan of the playoff area finds about the current round.
struct CRoundScan {
    CPlayoffState state;
    std::vector<CSeries> series;
    // Indexed by team number. Entry 0 stays false, since markWinner takes numbers from 1 up, so an
    // empty place in a record never counts as a winner.
    std::array<bool, kTeamNumberLimit> wonSeries{};

    bool wonASeries(int team) const { return team >= 1 && team < kTeamNumberLimit && wonSeries[team]; }
    // Every series has a winner. A damaged area may name winners that are in
    // no series of the round: they do not count; a round without series is
    // damaged, not decided.
    bool roundDecided() const {
        return !series.empty() && std::all_of(series.begin(), series.end(),
                           [this](const CSeries& pair) { return wonASeries(pair.visitor) || wonASeries(pair.home); });
    }

    // Numbers outside 1..99 are dropped here, because they come straight from the stored records
    // and would index past the array.
    void markWinner(int team) {
        if (team >= 1 && team < kTeamNumberLimit) wonSeries[team] = true;
    }

    // The series winners, by series in slot order, visitor before home.
    std::vector<int> winners() const {
        // The order carries the bracket: openNextRound pairs entries 0 and 1, then 2 and 3.
        // Sorting this list or collecting it in another order would change who meets whom.
        std::vector<int> list;
        for (const CSeries& pair : series)
            for (int team : {pair.visitor, pair.home})
                if (wonASeries(team)) list.push_back(team);
        return list;
    }
};

bool validRound(int round) { return round >= 1 && round <= kPlayoffRounds; }

// A score of 0:0 is how an unplayed record looks, so a game counts as played once either side has
// scored.
bool played(const CPlayoffGame& game) { return game.visitorScore != 0 || game.homeScore != 0; }

// The series score as a game begins, given for that game's own visitor and home, and whether the
// game before it in the series has been played.
struct CWinsBefore {
    int visitor = 0;
    int home = 0;
    bool previousPlayed = true;
};

// A record keeps the wins after its game, so the wins before a game are read from the same slot
// one day earlier. The teams may have changed sides in between, and then the two counts are
// swapped. If team 5 lost at team 9 in game 1, that record holds 0 and 1; for game 2 with 9
// visiting 5 the result is visitor 1, home 0.
CWinsBefore winsBefore(const CPlayoffArea& area, int day, int slot, int winsNeeded, bool inRound,
                       CRoundScan& scan) {
    const CPlayoffGame& game = area.games[day][slot];
    // On the first day of a round the day before belongs to the previous round, or does not exist
    // for day 0. The record's own wins are taken instead, and nothing has to be played first.
    if (day % kPlayoffDaysPerRound == 0) return {game.visitorWins, game.homeWins, true};
    const CPlayoffGame& previous = area.games[day - 1][slot];
    if (previous.visitor != game.visitor) return {previous.homeWins, previous.visitorWins, played(previous)};
    if (inRound && previous.homeWins == winsNeeded) scan.markWinner(game.home);
    return {previous.visitorWins, previous.homeWins, played(previous)};
}

void decideChampion(CRoundScan& scan) {
    CPlayoffState& state = scan.state;
    // The range test is needed besides the comparison: a damaged area with current round 0 and
    // round count 0 would otherwise pass as being in its last round.
    if (state.currentRound != state.roundCount || !validRound(state.currentRound)) return;
    if (!scan.roundDecided()) return;
    // A decided round has at least one winner, so the list is not empty here. With the single
    // series of a final, its last entry is the only one.
    state.champion = scan.winners().back();
}

// One game record of the scan: the series and winners of the current round, the
// game for the views, and whether it is the next game to play.
void scanGame(const CPlayoffArea& area, int day, int slot, int winsNeeded, CRoundScan& scan) {
    CPlayoffState& state = scan.state;
    const CPlayoffGame& game = area.games[day][slot];
    // Days 0 to 6 are round 1, 7 to 13 round 2, so day 9 gives 9 / 7 + 1 = 2. The test for
    // winsNeeded above 0 keeps an invalid round out; without it the 0 wins of an unplayed record
    // would equal the 0 wins needed and mark a winner.
    const bool inRound = winsNeeded > 0 && day / kPlayoffDaysPerRound + 1 == area.currentRound;
    // Series are collected from the round's first game-day alone, so that a series of several
    // games is listed once.
    if (inRound && day % kPlayoffDaysPerRound == 0 && game.visitor >= 1)
        scan.series.push_back({game.visitor, game.home});
    if (inRound && game.visitorWins == winsNeeded) scan.markWinner(game.visitor);
    else if (inRound && game.homeWins == winsNeeded) scan.markWinner(game.home);
    const CWinsBefore before = winsBefore(area, day, slot, winsNeeded, inRound, scan);
    CScheduleSlot& entry = state.games[day][slot];
    // The grid's encodings: team 5 at team 12 becomes 512, and a score of 3 to 4 becomes 3004. An
    // unplayed game gives result 0, which the tests below rely on.
    entry.matchup = game.visitor * 100 + game.home;
    entry.result = game.visitorScore * 1000 + game.homeScore;
    if (entry.result > 0) state.anyPlayoffResult = true;
    // One game per open series passes. With 2 wins needed and game 1 played, game 2 is playable
    // while game 3 waits for a result in game 2. If game 2 then makes it 2 to 0, game 3 fails the
    // wins test and stays unplayed.
    const bool playable = game.visitor >= 1 && game.home >= 1 && entry.result == 0 && inRound &&
                          before.visitor < winsNeeded && before.home < winsNeeded && before.previousPlayed;
    if (!playable) return;
    state.playable.push_back(CPlayoffNextGame{day, slot, game.visitor, game.home, before.visitor, before.home});
    if (!state.next) state.next = state.playable.front();
}

CRoundScan scanPlayoffArea(const CPlayoffArea& area) {
    CRoundScan scan;
    scan.state.seriesPattern = area.seriesPattern;
    scan.state.currentRound = area.currentRound;
    // The round count is limited to the rounds the arrays hold. The current round is passed on as
    // stored, so code that uses it as an index must check it with validRound first.
    scan.state.roundCount = std::clamp(area.roundCount, 0, kPlayoffRounds);
    const int round = area.currentRound;
    const int winsNeeded = validRound(round) ? patternWinsNeeded(area.seriesPattern[round - 1]) : 0;
    // Days run outside slots, so playable games are found in order of play and the first one found
    // becomes the next game: game 1 of all series comes before game 2 of any.
    for (int day = 0; day < kPlayoffGameDays; ++day)
        for (int slot = 0; slot < kSeriesSlots; ++slot) scanGame(area, day, slot, winsNeeded, scan);
    decideChampion(scan);
    return scan;
}

const CTeamStanding& standingOrEmpty(const CStandingTable& table, int team) {
    // Static, because the function returns a reference that must stay valid after it returns. A
    // team missing from the table is thus compared as a default standing.
    static const CTeamStanding empty;
    const CTeamStanding* standing = findStanding(table, team);
    return standing != nullptr ? *standing : empty;
}

int headToHeadAgainst(const CTeamStanding& team, int opponent) {
    return opponent >= 1 && opponent <= kMaxTeams ? team.headToHead[opponent].encoded() : 0;
}

// The first of the pair (earlier in the winners list) unless the second is better.
std::pair<int, int> betterFirst(const CStandingTable& table, int first, int second) {
    // Winning percentage decides first, and the tie-breakers count only when it is exactly equal.
    // Teams equal in everything keep the order they came in, so the result is the same on each
    // call.
    const CTeamStanding& a = standingOrEmpty(table, first);
    const CTeamStanding& b = standingOrEmpty(table, second);
    if (a.pct != b.pct) return a.pct > b.pct ? std::pair{first, second} : std::pair{second, first};
    const bool sameDivision = a.division == b.division;
    const bool sameConference = a.conference == b.conference;
    // Tried from the top; the first pair that differs decides, the larger value being better. A
    // record that applies only within a shared division or conference is 0 for both teams
    // otherwise, which is a tie and passes on to the next line. For teams of different divisions
    // in one conference, head-to-head is followed by the conference record.
    const std::pair<int, int> tieBreakers[] = {
        {headToHeadAgainst(a, second), headToHeadAgainst(b, first)},
        {sameDivision ? a.divisionRecord.encoded() : 0, sameDivision ? b.divisionRecord.encoded() : 0},
        {sameConference ? a.conferenceRecord.encoded() : 0, sameConference ? b.conferenceRecord.encoded() : 0},
        {a.conferenceRecord.encoded(), b.conferenceRecord.encoded()},
        {a.divisionRecord.encoded(), b.divisionRecord.encoded()},
    };
    for (const auto& [forFirst, forSecond] : tieBreakers)
        if (forFirst != forSecond) return forFirst > forSecond ? std::pair{first, second} : std::pair{second, first};
    return {first, second};
}

CPlayoffGame scheduledGame(int better, int other, bool betterAtHome) {
    CPlayoffGame game;
    // Only the teams are set; scores and wins keep the defaults of CPlayoffGame.
    game.visitor = betterAtHome ? other : better;
    game.home = betterAtHome ? better : other;
    return game;
}

// Needs a current round below kPlayoffRounds, as the next round indexes the series patterns;
// nextRoundDue checks this. The winners must come from a scan made before the call, because the
// area's current round moves on here.
void openNextRound(CPlayoffArea& area, const std::vector<int>& winners, const CStandingTable& table) {
    const int newRound = area.currentRound + 1;
    const std::string& pattern = area.seriesPattern[newRound - 1];
    area.currentRound = newRound;
    area.roundsWritten = std::max(area.roundsWritten, newRound);
    const int winnerCount = static_cast<int>(winners.size());
    for (int game = 1; game <= kPlayoffDaysPerRound; ++game)
        for (int slot = 0; slot < kSeriesSlots; ++slot) {
            // Game 3 of round 2 goes to day 7 * 1 + 3 - 1 = 9.
            CPlayoffGame& record = area.games[kPlayoffDaysPerRound * (newRound - 1) + game - 1][slot];
            // Cleared before the tests that may skip it, so slots without a series and games
            // beyond the series length hold nothing left over from earlier contents.
            record = CPlayoffGame{};
            // Slot 1 takes winners 2 and 3. With four winners, slot 2 would need entry 5 and is
            // left empty.
            if (game > patternMostGames(pattern) || slot >= kRoundSeriesSlots || 2 * slot + 1 >= winnerCount) continue;
            const int first = winners[2 * slot];
            const int second = winners[2 * slot + 1];
            if (!isSeries(first, second)) continue;
            const auto [better, other] = betterFirst(table, first, second);
            record = scheduledGame(better, other, patternBetterSeedHome(pattern, game));
        }
}

CPlayoffArea firstRound(const CLeagueDef& league, const CPlayoffFormat& format, const CStandingTable& seeded) {
    CPlayoffArea area;
    area.roundCount = playoffRoundCount(league);
    area.currentRound = 1;
    area.roundsWritten = 1;
    // Patterns beyond the league's round count keep their default, and the outer limit keeps the
    // index inside the array whatever count the league gives.
    for (int round = 1; round <= kPlayoffRounds; ++round)
        if (round <= area.roundCount)
            area.seriesPattern[round - 1] = seriesPattern(league.roundSeries[round - 1], round, area.roundCount);
    const std::array<int, kBracketPlaces> places = bracketPlaces(playoffQualifiers(seeded, league, format), format);
    const std::string& pattern = area.seriesPattern[0];
    for (int game = 1; game <= patternMostGames(pattern); ++game)
        for (int slot = 0; slot < kSeriesSlots; ++slot) {
            // Neighbouring places meet: slot 3 takes places 6 and 7. The even place is treated as
            // the better seed, so the standings are not compared again as they are for later
            // rounds.
            const int better = places[2 * slot];
            const int other = places[2 * slot + 1];
            if (isSeries(better, other))
                area.games[game - 1][slot] = scheduledGame(better, other, patternBetterSeedHome(pattern, game));
        }
    return area;
}

}  // namespace

void CPlayoffState::putIntoGrid(CScheduleGrid& grid) const {
    for (int day = 0; day < kPlayoffGameDays; ++day)
        for (int slot = 0; slot < kDaySlots; ++slot)
            grid.at(kPostMonth, day, slot) = slot < kSeriesSlots ? games[day][slot] : CScheduleSlot{};
}

CPlayoffState playoffStateOf(const CPlayoffArea& area) { return scanPlayoffArea(area).state; }

// The tests run in order and the first that applies gives the text. startPlayoffs itself tests
// only the league file and the format, so callers that must respect the other two cases ask here
// first.
std::optional<std::string> startPlayoffsProblem(const std::string& folder, const std::string& leagueName) {
    const std::string league = "\"" + leagueName + "\"";
    if (playoffsStarted(folder, leagueName)) return "The playoffs of the league " + league + " have already started";
    if (!readScheduleGrid(folder, leagueName).seasonInProgress())
        return "No game of the league " + league + " has been played: the playoffs cannot start";
    CLeagueDef def;
    readLeagueFile(folder, leagueName, def);
    if (playoffFormatOf(def.playoffFormat).mode == EPlayoffMode::None)
        return "The league " + league + " has no playoff format";
    return std::nullopt;
}

std::optional<CPlayoffArea> firstPlayoffRound(const CLeagueDef& league, const CScheduleGrid& grid) {
    const CPlayoffFormat format = playoffFormatOf(league.playoffFormat);
    if (format.mode == EPlayoffMode::None) return std::nullopt;
    // Seeding works on the finished standings and changes the table, so it comes between computing
    // them and building the bracket.
    CStandingTable table = computeTeamStandings(league, grid);
    seedPlayoffTeams(table, league, format.mode);
    return firstRound(league, format, table);
}

namespace {

bool nextRoundDue(const CPlayoffArea& area, const CRoundScan& scan) {
    const int round = area.currentRound;
    // The scan's round count is already limited to kPlayoffRounds, so a round below it always has
    // a valid successor.
    return validRound(round) && round < scan.state.roundCount && scan.roundDecided();
}

}  // namespace

CPlayoffState advancePlayoffs(CPlayoffArea& area, const CLeagueDef& league, const CScheduleGrid& grid) {
    // The state is taken before the area changes, so after an opening it still describes the round
    // that ended, while the area is already in the new one. Another call on the area gives the new
    // games.
    CRoundScan scan = scanPlayoffArea(area);
    if (nextRoundDue(area, scan)) {
        openNextRound(area, scan.winners(), computeTeamStandings(league, grid));
        scan.state.openedNextRound = true;
    }
    return scan.state;
}

bool recordPlayoffGame(CPlayoffArea& area, const CPlayoffNextGame& game, int visitorScore, int homeScore) {
    if (game.gameDay < 0 || game.gameDay >= kPlayoffGameDays || game.slot < 0 || game.slot >= kSeriesSlots)
        return false;
    // With wins of 2 and 1 before the game and a score of 5 to 3, the visitor's wins become 3 and
    // the home team's stay 1.
    const bool homeWon = homeScore >= visitorScore;
    area.games[game.gameDay][game.slot] =
        CPlayoffGame{game.visitor, visitorScore, game.visitorWins + (homeWon ? 0 : 1),
                     game.home,    homeScore,    game.homeWins + (homeWon ? 1 : 0)};
    area.roundsWritten = std::max(area.roundsWritten, game.gameDay / kPlayoffDaysPerRound + 1);
    return true;
}

bool startPlayoffs(const std::string& folder, const std::string& leagueName) {
    CLeagueTransaction tx(folder, leagueName);
    if (!startPlayoffs(tx)) return false;
    tx.commit();
    return true;
}

bool startPlayoffs(CLeagueTransaction& tx) {
    const std::string& folder = tx.dataFolder();
    const std::string& leagueName = tx.leagueName();
    CLeagueDef league;
    if (!readLeagueFile(folder, leagueName, league)) return false;
    const std::optional<CPlayoffArea> area =
        firstPlayoffRound(league, decodeScheduleGrid(tx.image(tx.files().schedule())));
    if (!area) return false;
    writePlayoffArea(tx, *area);
    return true;
}

// Readers pass here too: the league is only locked when a round is to be opened.
std::optional<CPlayoffState> loadPlayoffs(const std::string& folder, const std::string& leagueName) {
    const std::optional<CPlayoffArea> area = readPlayoffArea(folder, leagueName);
    if (!area) return std::nullopt;
    const CRoundScan scan = scanPlayoffArea(*area);
    if (!nextRoundDue(*area, scan)) return scan.state;
    CLeagueTransaction tx(folder, leagueName);
    // The area is read and tested again inside the transaction. If the round has been opened since
    // the first read, this finds it no longer due and returns the newer state without writing.
    std::optional<CPlayoffState> state = loadPlayoffs(tx);
    tx.commit();
    return state;
}

std::optional<CPlayoffState> loadPlayoffs(CLeagueTransaction& tx) {
    std::optional<CPlayoffArea> area = readPlayoffArea(tx);
    if (!area) return std::nullopt;
    // Only the opening of a round seeds by the standings of the season's grid.
    const CRoundScan scan = scanPlayoffArea(*area);
    if (!nextRoundDue(*area, scan)) return scan.state;
    CLeagueDef league;
    readLeagueFile(tx.dataFolder(), tx.leagueName(), league);
    const CPlayoffState state = advancePlayoffs(*area, league, decodeScheduleGrid(tx.image(tx.files().schedule())));
    if (state.openedNextRound) writePlayoffArea(tx, *area);
    return state;
}

bool recordPlayoffResult(const std::string& folder, const std::string& leagueName, int gameDay, int slot,
                         int visitor, int visitorScore, int visitorWins, int home, int homeScore, int homeWins) {
    CLeagueTransaction tx(folder, leagueName);
    if (!recordPlayoffResult(tx, gameDay, slot, visitor, visitorScore, visitorWins, home, homeScore, homeWins))
        return false;
    tx.commit();
    return true;
}

bool recordPlayoffResult(CLeagueTransaction& tx, int gameDay, int slot, int visitor, int visitorScore,
                         int visitorWins, int home, int homeScore, int homeWins) {
    if (gameDay < 0 || gameDay >= kPlayoffGameDays || slot < 0 || slot >= kSeriesSlots) return false;
    std::optional<CPlayoffArea> area = readPlayoffArea(tx);
    if (!area) return false;
    // The result needs no test, as the place was checked above by the same limits.
    recordPlayoffGame(*area, CPlayoffNextGame{gameDay, slot, visitor, home, visitorWins, homeWins}, visitorScore,
                      homeScore);
    writePlayoffArea(tx, *area);
    return true;
}

std::optional<CPlayoffNextGame> writePlayoffResult(const std::string& folder, const std::string& leagueName,
                                                   int visitor, int home, int visitorScore, int homeScore) {
    CLeagueTransaction tx(folder, leagueName);
    const std::optional<CPlayoffNextGame> game = writePlayoffResult(tx, visitor, home, visitorScore, homeScore);
    // Commits even when no game is returned: loadPlayoffs may have put a newly opened round into
    // the transaction.
    tx.commit();
    return game;
}

std::optional<CPlayoffNextGame> writePlayoffResult(CLeagueTransaction& tx, int visitor, int home,
                                                   int visitorScore, int homeScore) {
    const std::optional<CPlayoffState> state = loadPlayoffs(tx);
    if (!state || !state->next || state->next->visitor != visitor || state->next->home != home) return std::nullopt;
    // The place and the wins before the game come from the scan, not from the caller, who knows
    // only teams and scores.
    const CPlayoffNextGame game = *state->next;
    recordPlayoffResult(tx, game.gameDay, game.slot, visitor, visitorScore, game.visitorWins, home, homeScore,
                        game.homeWins);
    return game;
}

}  // namespace brellion
