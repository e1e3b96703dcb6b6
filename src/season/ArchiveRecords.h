#pragma once

#include "data/Archive.h"

#include <optional>
#include <string>
#include <vector>

// The record book of the game archive (the Records dialog, `brellion-cli
// records`): single-game highs of players and teams in league games, per
// season and over every archived season, and the career leaders.
namespace brellion {

// One ranked list: "Points", "Team margin", ...
struct CRecordList {
    std::string title;
    std::vector<CArchivedFigure> entries;
    bool career = false;  // totals over games, not one game each
};

// "Season 2 highs", "Single-game highs" or "Career leaders".
struct CRecordSection {
    std::string title;
    std::vector<CRecordList> lists;
};

class CRecordsModel {
public:
    static constexpr int kTop = 10;
    static constexpr const char* kNoSeason = "The game archive holds no league game of season ";

    // Every archived season's highs, and with more than one season the
    // highs over all of them and the career leaders; `season` > 0: that
    // season's highs only. Throws CArchiveError for an unusable archive.
    CRecordsModel(const CArchive& archive, int season);

    std::vector<CRecordSection> sections;

    bool empty() const { return sections.empty(); }
    // Every section as text, one list after the other.
    std::vector<std::string> lines() const;

    // The lists one after the other, as the Records dialog shows them:
    // "Season 1 highs: Points", ...
    std::vector<std::string> listNames() const;
    // The entries of list `index` of listNames(): rank, name, figure and the game.
    std::vector<std::string> entryLines(int index) const;
    // The game of entry `row` of that list; none for a career total.
    std::optional<long long> gameAt(int index, int row) const;

private:
    const CRecordList* listAt(int index) const;
};

}  // namespace brellion
