#pragma once

#include "data/RealResultsFile.h"

#include <string>
#include <string_view>
#include <vector>

// Reading a season's games and results from Basketball-Reference's schedule
// table (header `Date,Start (ET),Visitor/Neutral,PTS,Home/Neutral,PTS,...`,
// dates like "Tue, Oct 16, 2018"), through the same CSV reader as the totals.
namespace brellion {

// A team of the league as a schedule may name it: by its abbreviation, by one
// of its names, or by a full name ending in one of them ("Philadelphia 76ers").
struct CRealScheduleTeam {
    int number = 0;  // in the league file
    std::string abbreviation;
    std::vector<std::string> names;
};

// The games in the file's order, each on its real date and the next free slot
// of that day; a game without points has no result (both scores 0).
// Throws CImportError naming the file and the line for a row naming a team not
// in `teams`, a date that is not a real one of October `season` to September
// `season` + 1, more than 16 games on a day, a team playing twice on one day,
// or points that are not a number.
std::vector<CRealGame> parseScheduleCsv(std::string_view text, const std::string& fileName,
                                        const std::vector<CRealScheduleTeam>& teams, int season);

}  // namespace brellion
