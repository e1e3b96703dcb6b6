#pragma once

#include "engine/GameContext.h"
#include "engine/HeadlessGame.h"
#include "season/LeaguePlayDriver.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

// League games in schedule order with every team run by the computer, played
// and recorded exactly as auto-play does in the window; on request the
// playoffs are started and played to the champion. The command line's season
// command and the window's Simulate commands both run through it.
namespace brellion {

// A run that cannot go on: a game that cannot start, or playoffs that cannot.
// Nothing of the game that failed is recorded.
class CSeasonRunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CSeasonPlan {
    int maxGames = std::numeric_limits<int>::max();  // league games at most
    // Above 0: only the games of that many days of the schedule, counted from
    // the next game's day (game-days in the playoffs).
    int days = 0;
    // Stop when the regular season is over, even when its playoffs are under way.
    bool seasonOnly = false;
    // Then start the playoffs (when not yet started) and play them to the champion.
    bool playoffs = false;
};

// One game of a run as it ended.
struct CFinalScore {
    std::string date;  // "Nov 12", or "Playoffs, round 1 game 3"
    std::string visitor;
    int visitorScore = 0;
    std::string home;
    int homeScore = 0;
    bool overtime = false;
    bool tieDecided = false;  // the overtime cap ended it with a deciding free throw

    // "Knicks 102 at Bulls 99", with " (OT)" after an overtime, or
    // " (OT, decided by a free throw)" when the overtime cap ended it.
    std::string line() const;
};

// "Nov 12" (the month and day of a season game's cell), or "Playoffs, round 1
// game 3" (a playoff game's game-day).
std::string gameDateText(EPlayType playType, const CGridPosition& cell);

// A game of the document's teams as it ended: dated by its schedule cell, or
// its playoff round and game.
CFinalScore finalScoreOf(const CGameContext& doc, const CGameResult& result);

// Games of the league played and left: the regular season's, or once the
// playoffs have started, theirs (left at most).
struct CGameTally {
    int played = 0;
    int left = 0;
};
CGameTally tallyGames(const std::string& folder, const std::string& league);

// Told after every game of a run.
struct CSeasonProgress {
    int gamesPlayed = 0;
    int gamesLeft = 0;  // at most: a playoff series may end before its last game
    CFinalScore last;
};

class CSeasonRunner {
public:
    // Game n of the run (0 first) is seeded with gameSeed(seed, n). Holds the
    // league's writer's lock while it lives; refused (CLeagueInUse) while
    // another program writes the league.
    CSeasonRunner(const std::string& folder, const std::string& league, std::uint32_t seed);
    CSeasonRunner(const CSeasonRunner&) = delete;
    CSeasonRunner& operator=(const CSeasonRunner&) = delete;

    // Called on the runner's thread after each game.
    std::function<void(const CSeasonProgress&)> onProgress;
    // Looked at before each game; when set, the run ends there.
    const std::atomic<bool>* cancel = nullptr;

    int seasonGames = 0;
    int playoffGames = 0;
    int gamesPlayed() const { return seasonGames + playoffGames; }

    // Plays what the plan asks. False when cancelled. A plan with playoffs is
    // refused (CSeasonRunError) before any game when the league has no playoff
    // format; the turn to the playoffs is Start Playoffs of the League
    // Schedule dialog, confirmed.
    bool run(const CSeasonPlan& plan);

    // The games the plan would still play, at most, as the progress tells them.
    int gamesLeftAtMost(const CSeasonPlan& plan) const;

    // The league the runner holds in memory, read again from the files: its
    // league file and schedule grid (the driver's heldLeague). Called when the
    // runner is made and when each run starts; a change of those files between
    // games calls it again.
    void readLeague();

private:
    enum class ENext { Season, Playoff, SeasonOver, PlayoffsOver };

    std::string folder;
    std::string league;
    CLeagueWriteLock hold;  // for the runner's life: from its first read of the league to its last game
    CHeadlessGame game;
    CGameContext& doc = game.context;
    CLeaguePlayDriver driver;
    std::uint32_t seed;
    int dayLimit = std::numeric_limits<int>::max();  // first day key beyond the plan's days
    CFinalScore lastGame;

    ENext next() const;
    int nextDayKey(ENext kind) const;
    bool cancelled() const { return cancel && cancel->load(); }
    bool playGames(const CSeasonPlan& plan, bool playoffsOnly);
    void playGame(ENext kind);
    [[noreturn]] void refuseStart(ENext kind, const std::string& date);
    [[noreturn]] void refuseGame(const std::string& date, const std::string& teams, const std::string& failure) const;
    std::pair<int, int> scheduledTeams(ENext kind) const;
};

// Start Playoffs of the League Schedule dialog, confirmed, for a run that goes
// on into the playoffs: nothing when they have started; the reason
// (CSeasonRunError) when they cannot start.
void startPlayoffsForRun(const std::string& folder, const std::string& league);

}  // namespace brellion
