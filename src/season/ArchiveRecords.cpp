/*
 * Builds the record book from an archive as sections of ranked lists and turns it into text. The
 * constructor gathers the highs of one season or of all, and with several seasons merges them and
 * adds career totals. Readers address a list by one running index across the sections, which
 * listAt resolves, so names, entries and games agree as long as the sections are left alone.
 */
#include "season/ArchiveRecords.h"

#include "data/stat_format.h"
#include "season/ArchiveViews.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brellion {

namespace {

// The order here is the order of the lists in a season's section, and overallHighs relies on it to
// pair lists of different seasons by position.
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

// The totals are matched to the titles by position, so the figures are requested in the order of
// kCareerFigures.
CRecordSection careerLeaders(const CArchive& archive) {
    std::vector<ERecordFigure> figures;
    for (const auto& [figure, name] : kCareerFigures) figures.push_back(figure);
    std::vector<std::vector<CArchivedFigure>> totals = archive.careerTotals(figures, CRecordsModel::kTop);
    CRecordSection section{"Career leaders", {}};
    for (std::size_t i = 0; i < kCareerFigures.size(); ++i)
        section.lists.push_back(CRecordList{kCareerFigures[i].second, std::move(totals[i]), true});
    return section;
}

// The highest of every season's highs: the top ten of all seasons are among
// the top ten of theirs.
CRecordSection overallHighs(const std::vector<CRecordSection>& seasons) {
    // Starts from a copy of the first season's lists, so `seasons` must not be empty and its
    // sections must hold the same lists in the same order.
    CRecordSection overall{"Single-game highs", seasons.front().lists};
    for (std::size_t list = 0; list < overall.lists.size(); ++list) {
        std::vector<CArchivedFigure>& entries = overall.lists[list].entries;
        for (std::size_t season = 1; season < seasons.size(); ++season) {
            const std::vector<CArchivedFigure>& more = seasons[season].lists[list].entries;
            entries.insert(entries.end(), more.begin(), more.end());
        }
        // Of equal values the lower game id ranks first; entries of the same game keep their order
        // because the sort is stable.
        std::stable_sort(entries.begin(), entries.end(), [](const CArchivedFigure& a, const CArchivedFigure& b) {
            return a.value != b.value ? a.value > b.value : a.game.id < b.game.id;
        });
        // The minimum keeps a short list from being padded with blank entries: 7 stay 7, 20 become
        // 10.
        entries.resize(std::min<std::size_t>(entries.size(), CRecordsModel::kTop));
    }
    return overall;
}

std::string entryText(std::size_t rank, const CArchivedFigure& entry, bool career) {
    const std::string start = formatText("%2zu. %-22s %5lld", rank, entry.name.c_str(), entry.value);
    if (career) return start + formatText("  in %d games", entry.games);
    // Sides are 0 for the visitor and 1 for the home team, so 1 - side is the opponent.
    const CArchivedSide& opponent = entry.game.sides[1 - entry.side];
    return start + formatText("  game %-8lld %-10s %s %s", entry.game.id, archivedDateText(entry.game).c_str(),
                              entry.side == 1 ? "vs" : "at", opponent.team.c_str());
}

std::string seasonTitle(int season) { return "Season " + std::to_string(season) + " highs"; }

}  // namespace

// A season of 0 or less means all of them. An archive without seasons then leaves the model empty,
// while asking for a missing season throws.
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
    // Must run while `sections` holds season highs alone; the career section has fewer lists and
    // would break the pairing by position.
    sections.push_back(overallHighs(sections));
    sections.push_back(careerLeaders(archive));
}

std::vector<std::string> CRecordsModel::lines() const {
    std::vector<std::string> result;
    int index = 0;
    for (const CRecordSection& section : sections) {
        if (!result.empty()) result.emplace_back();
        result.push_back(section.title);
        for (const CRecordList& list : section.lists) {
            result.push_back("  " + list.title);
            // The index runs on across sections, in step with the numbering of listAt.
            for (const std::string& line : entryLines(index++)) result.push_back(line);
        }
    }
    return result;
}

std::vector<std::string> CRecordsModel::listNames() const {
    std::vector<std::string> names;
    for (const CRecordSection& section : sections)
        for (const CRecordList& list : section.lists) names.push_back(section.title + ": " + list.title);
    return names;
}

std::vector<std::string> CRecordsModel::entryLines(int index) const {
    std::vector<std::string> result;
    const CRecordList* list = listAt(index);
    if (!list) return result;
    for (const CArchivedFigure& entry : list->entries)
        result.push_back(entryText(result.size() + 1, entry, list->career));
    return result;
}

// Yields nothing for a career list, since a total belongs to no single game, and for an index or
// row out of range.
std::optional<long long> CRecordsModel::gameAt(int index, int row) const {
    const CRecordList* list = listAt(index);
    if (!list || list->career || row < 0 || row >= static_cast<int>(list->entries.size())) return std::nullopt;
    return list->entries[static_cast<std::size_t>(row)].game.id;
}

// Takes off the size of each section passed. With two seasons the sections hold 8, 8, 8 and 3
// lists: index 18 becomes 10, then 2, the assists of the overall highs. A negative index only
// sinks further and ends in null. The pointer is into `sections` and lasts until they change.
const CRecordList* CRecordsModel::listAt(int index) const {
    for (const CRecordSection& section : sections) {
        if (index >= 0 && index < static_cast<int>(section.lists.size()))
            return &section.lists[static_cast<std::size_t>(index)];
        index -= static_cast<int>(section.lists.size());
    }
    return nullptr;
}

}  // namespace brellion
