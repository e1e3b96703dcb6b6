#pragma once

#include "data/Archive.h"
#include "data/chart_series.h"
#include "engine/GameStatsModel.h"
#include "season/GameArchive.h"

#include <optional>
#include <string>
#include <vector>

// The views of the game archive without a toolkit: a past game's box score
// (the Box Score dialog, `brellion-cli boxscore`) and a team's or a player's
// game log (`brellion-cli gamelog`).
namespace brellion {

// "Nov 12", "Playoffs, round 1 game 3", or "Exhibition".
std::string archivedDateText(const CArchivedGame& game);
// "season", "playoff" or "exhibition": the kind as the JSON and the exports name it.
std::string archivedKindText(EArchivedKind kind);
int archivedOvertimes(const CArchivedGame& game);
// "Knicks 102 at Bulls 99", with " (OT)" or " (2OT)" after overtimes.
std::string archivedScoreText(const CArchivedGame& game);

class CBoxScoreModel {
public:
    static constexpr const char* kReplayed = "Told again from its seed: the same box score as when it was played.";
    static constexpr const char* kNotReplayed =
        "The play-by-play of a game a person played cannot be told again: box and line score only.";
    static constexpr const char* kReplayDiffers =
        "Told again from its seed, the game came out otherwise: the archived box score is shown, and no "
        "play-by-play.";

    explicit CBoxScoreModel(const CArchivedGame& game);

    CArchivedGame game;
    std::string title;                   // "Game 1000102, Nov 12: Knicks 102 at Bulls 99"
    std::vector<std::string> lineScore;  // the header, then the visitor's and the home team's line
    CGameStatsModel box;                 // both teams' lines; its scoreFlow is the game's when told again
    std::vector<std::string> plays;      // the play-by-play, one line a step
    std::string note;                    // how the game was told: one of the texts above

    CChartLine gameFlowLine() const { return box.gameFlowLine(); }
    // The player of each line of box.teamLines(side); empty for the team's line.
    std::vector<std::string> linePlayers(ESide side) const;
};

// The box score of an archived game: none when there is no such game. Throws
// CArchiveError for an unusable archive.
std::optional<CBoxScoreModel> openBoxScore(const std::string& archivePath, long long id);

// The box score of the current season's game on `cell` (playoffs: kPostMonth,
// game-day, series slot); none when it is not archived.
std::optional<CBoxScoreModel> openArchivedGame(const std::string& archivePath, const CGridPosition& cell);

// One game of a log.
struct CGameLogEntry {
    long long id = 0;
    std::string date;
    bool home = false;
    std::string opponent;
    int scored = 0;
    int allowed = 0;
    int overtimes = 0;
    std::optional<CBoxLine> line;  // a player's log: his line

    bool won() const { return scored > allowed; }
};

// A player's per-game averages over some of his games.
struct CGameLogSplit {
    std::string name;  // "Home", "Away", or a month
    int games = 0;
    CBoxLine totals;
};

class CGameLogModel {
public:
    static constexpr const char* kTeamHeader = "Game     Date       Opponent             Result";
    static constexpr const char* kPlayerHeader =
        "Game     Date       Opponent         min fgm fga 3gm 3ga ftm fta orb reb ast stl  to blk  pf pts";
    static constexpr const char* kSplitHeader = "Split         G   min   pts   reb   ast   stl   blk  fg%  3p%  ft%";

    // A league team's log when `name` is one of the archive's teams, else the
    // player's of that name; of every archived season, or of `season` only.
    CGameLogModel(const CArchive& archive, const std::string& name, bool team,
                  std::optional<int> season = std::nullopt);

    std::string name;
    bool team = false;
    std::vector<CGameLogEntry> entries;
    std::vector<CGameLogSplit> splits;  // a player's: home, away, then each month he played in

    std::vector<std::string> lines() const;
    std::vector<std::string> splitLines() const;
};

// Each split's games and per-game averages as a line under kSplitHeader.
std::vector<std::string> gameLogSplitLines(const std::vector<CGameLogSplit>& splits);
// A player's games counted into a split.
void countInSplit(CGameLogSplit& split, const CBoxLine& line);

}  // namespace brellion
