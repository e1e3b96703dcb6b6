#pragma once

#include "data/Archive.h"
#include "data/LeagueAverages.h"
#include "data/Player.h"

#include <optional>
#include <string>
#include <vector>

// Seasons after the first: what a finished season leaves in the archive, read
// from the league's files, and the History views over the archived seasons.
namespace brellion {

// How many of each leaders' category a finished season keeps.
constexpr int kSeasonLeaders = 10;

// The totals as the history keeps them, of a roster record (real) or a
// statistics record (simulated, split form).
CSeasonTotals realTotals(const CPlayer& player);
CSeasonTotals simulatedTotals(const CSimPlayer& record);

// The season as the league's files hold it now, numbered `season`: every
// group's standings, the playoff results and champion, every rostered player's
// line (simulated beside real; one who left a team keeps a simulated line on
// it) and the leaders in points, rebounds and assists per game.
CArchivedSeason seasonSummary(const std::string& folder, const std::string& league, const CLeagueAverages& averages,
                              int season);

// "Season 3".
std::string seasonName(int season);

// The History dialog without its toolkit: the champions by season, a finished
// season's standings, playoffs and leaders, or a player's career season by
// season. It reads the archive when it opens and writes nothing.
class CHistoryModel {
public:
    static constexpr const char* kTitle = "League History";
    static constexpr const char* kChampionsView = "Champions";
    static constexpr const char* kCareerHeader =
        "season    team               g   ppg  rpg  apg  |  real g   ppg  rpg  apg";

    // Throws CArchiveError for an archive that cannot be read.
    explicit CHistoryModel(const std::string& archivePath);

    // "Champions", then "Season 1" .. for each finished season.
    const std::vector<std::string>& views() const { return viewTexts; }
    int selectedView() const { return view; }
    const std::vector<std::string>& lines() const { return shownLines; }
    const std::vector<CArchivedSeason>& seasons() const { return finished; }
    // The career shown, or empty.
    const std::string& playerShown() const { return player; }

    // Events: a view of the list (an index outside it shows the champions),
    // a player's name typed and Show pressed (the refusal when no finished
    // season holds him; the view stays).
    void selectView(int index);
    std::optional<std::string> showPlayer(const std::string& name);
    // Selects a season's view by its number; false when it is not finished.
    bool selectSeason(int season);

private:
    CArchive archive;
    std::vector<CArchivedSeason> finished;
    std::vector<std::string> viewTexts;
    int view = 0;
    std::string player;
    std::vector<std::string> shownLines;
};

// The lines of each view, as the dialog and the CLI show them.
std::vector<std::string> championLines(const std::vector<CArchivedSeason>& seasons);
std::vector<std::string> seasonLines(const CArchivedSeason& season);
std::vector<std::string> careerLines(const std::vector<CArchivedPlayerSeason>& career);

}  // namespace brellion
