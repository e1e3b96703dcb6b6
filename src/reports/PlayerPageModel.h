#pragma once

#include "data/Player.h"
#include "season/ArchiveViews.h"

#include <optional>
#include <string>
#include <vector>

// A player's page without its toolkit: his position and ratings, his real
// season, his simulated season so far, this season's games from the game
// archive with their splits, his career over the archived seasons, and his
// per-game figures real against simulated.
namespace brellion {

// Who a page is about: his name as a list shows it (a statistics list shows
// its first 16 characters) and the team it shows him with; empty, or a team
// no roster holds, when he is to be found by name alone.
struct CPlayerKey {
    std::string name;
    std::string team;
};

// One figure of the chart, per game.
struct CPlayerPageFigure {
    std::string name;                 // "Pts"
    std::optional<double> real;       // none when he is on no roster
    bool estimated = false;           // the real figure is the import's estimate
    std::optional<double> simulated;  // none before his first simulated game
};

class CPlayerPageModel {
public:
    static constexpr const char* kNotOnARoster = "On no roster of the league: no ratings and no real statistics.";
    static constexpr const char* kNoSimulatedGame = "No simulated game yet.";
    static constexpr const char* kNoArchivedGame = "No archived game of his this season.";
    static constexpr const char* kNoArchivedSeason = "No archived game of his.";
    // The columns of CGameLogModel::kSplitHeader, one line a season and its playoffs.
    static constexpr const char* kCareerHeader = "Season        G   min   pts   reb   ast   stl   blk  fg%  3p%  ft%";

    // Reads the league's roster and statistics files and its archive; missing
    // files read as empty. `record`, when given, is his record as the caller
    // holds it (an editor's unsaved copy, a draft pool's player), in place of
    // the roster file's. An unusable archive leaves the log and career empty
    // and says why in archiveNote.
    CPlayerPageModel(const std::string& dataFolder, const std::string& leagueName, const CPlayerKey& key,
                     const CPlayer* record = nullptr);

    std::string name;               // his whole name as the roster holds it, else the key's
    std::string team;               // his roster's team, "Free Agents", else the key's team
    std::string title;              // "Ann Able, PG, Knicks"
    std::optional<CPlayer> player;  // none when no roster of the league holds him

    std::vector<std::string> ratingLines;
    // Under CActualStatsModel's two headers: his real shooting line, then the other.
    std::vector<std::string> realShooting;
    std::vector<std::string> realOther;
    // Under CSimulatedStatsModel's two headers: "Season", then "Playoffs" once he played in them.
    std::vector<std::string> simulatedShooting;
    std::vector<std::string> simulatedOther;
    std::vector<CPlayerPageFigure> figures;

    std::string archivePath;
    std::optional<CGameLogModel> gameLog;  // this season's games; none without a usable archive
    std::vector<CGameLogSplit> career;     // "1", "1 playoffs", "2", ...: each archived season
    std::string archiveNote;               // why the archive could not be read; empty when it could

    std::vector<std::string> careerLines() const { return gameLogSplitLines(career); }
    // The archived game of a line of the game log; none outside the log.
    std::optional<long long> gameAt(int row) const;

private:
    void findPlayer(const std::string& dataFolder, const std::string& leagueName, const CPlayerKey& key);
    void readSimulated(const std::string& dataFolder, const std::string& leagueName);
    void readArchive();
};

}  // namespace brellion
