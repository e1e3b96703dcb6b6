#include "season/ArchiveRecords.h"

#include "data/stat_format.h"
#include "season/ArchiveViews.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brellion {

namespace {

constexpr std::array<std::pair<ERecordFigure, const char*>, 8> kGameFigures = {{
    {ERecordFigure::Points, "Points"},
    {ERecordFigure::Rebounds, "Rebounds"},
    {ERecordFigure::Assists, "Assists"},
    {ERecordFigure::Steals, "Steals"},
    {ERecordFigure::Blocks, "Blocks"},
    {ERecordFigure::Threes, "Three-pointers made"},
    {ERecordFigure::TeamPoints, "Team points"},
    {ERecordFigure::Margin, "Team margin of victory"},
}};

constexpr std::array<std::pair<ERecordFigure, const char*>, 3> kCareerFigures = {{
    {ERecordFigure::Points, "Points"},
    {ERecordFigure::Rebounds, "Rebounds"},
    {ERecordFigure::Assists, "Assists"},
}};

CRecordSection highsOf(const CArchive& archive, int season, std::string title) {
    CRecordSection section{std::move(title), {}};
    for (const auto& [figure, name] : kGameFigures)
        section.lists.push_back(CRecordList{name, archive.gameHighs(figure, season, CRecordsModel::kTop), false});
    return section;
}

CRecordSection careerLeaders(const CArchive& archive) {
    CRecordSection section{"Career leaders", {}};
    for (const auto& [figure, name] : kCareerFigures)
        section.lists.push_back(CRecordList{name, archive.careerTotals(figure, CRecordsModel::kTop), true});
    return section;
}

std::string seasonTitle(int season) { return "Season " + std::to_string(season) + " highs"; }

}  // namespace

CRecordsModel::CRecordsModel(const CArchive& archive, int season) {
    const std::vector<int> seasons = archive.seasons();
    if (season > 0) {
        if (std::find(seasons.begin(), seasons.end(), season) == seasons.end())
            throw CArchiveError(kNoSeason + std::to_string(season));
        sections.push_back(highsOf(archive, season, seasonTitle(season)));
        return;
    }
    for (const int each : seasons) sections.push_back(highsOf(archive, each, seasonTitle(each)));
    if (seasons.size() < 2) return;
    sections.push_back(highsOf(archive, 0, "Single-game highs"));
    sections.push_back(careerLeaders(archive));
}

std::string CRecordsModel::entryText(int rank, const CArchivedFigure& entry, bool career) {
    const std::string start = formatText("%2d. %-22s %5lld", rank, entry.name.c_str(), entry.value);
    if (career) return start + formatText("  in %d games", entry.games);
    const CArchivedSide& opponent = entry.game.sides[1 - entry.side];
    return start + formatText("  game %-8lld %-10s %s %s", entry.game.id, archivedDateText(entry.game).c_str(),
                              entry.side == 1 ? "vs" : "at", opponent.team.c_str());
}

std::vector<std::string> CRecordsModel::lines() const {
    std::vector<std::string> result;
    for (const CRecordSection& section : sections) {
        if (!result.empty()) result.emplace_back();
        result.push_back(section.title);
        for (const CRecordList& list : section.lists) {
            result.push_back("  " + list.title);
            int rank = 0;
            for (const CArchivedFigure& entry : list.entries) result.push_back(entryText(++rank, entry, list.career));
        }
    }
    return result;
}

}  // namespace brellion
