/*
 * Works out which playoff formats and series lengths fit a league, given the sizes of its four
 * divisions. The smallest group in use limits the formats, since the same number qualifies from
 * each. A chosen format then fixes the number of playoff teams, and that decides how many rounds
 * can have a series.
 */
#include "season/playoff_offers.h"

#include "season/playoff_bracket.h"

#include <algorithm>

namespace brellion {

namespace {

// How many teams a group of `size` can send to the playoffs.
int qualifiersOf(int size) {
    if (size <= 1) return 0;
    if (size == 2) return 1;
    if (size <= 5) return 2;
    if (size <= 11) return 4;
    return 8;
}

// Empty groups are passed over; otherwise one unused division would bring the limit down to 0.
int smallestNonEmpty(const std::vector<int>& sizes, int whenAllEmpty) {
    int smallest = 0;
    for (int size : sizes)
        if (size > 0 && (smallest == 0 || size < smallest)) smallest = size;
    return smallest == 0 ? whenAllEmpty : smallest;
}

int nonEmpty(const std::vector<int>& sizes) {
    return static_cast<int>(std::count_if(sizes.begin(), sizes.end(), [](int size) { return size > 0; }));
}

// Divisions 0 and 1 form the first conference, 2 and 3 the second.
std::vector<int> conferenceSizes(const CDivisionSizes& sizes) { return {sizes[0] + sizes[1], sizes[2] + sizes[3]}; }

}  // namespace

std::vector<std::string> offeredPlayoffFormats(const CDivisionSizes& sizes) {
    const std::vector<int> divisions(sizes.begin(), sizes.end());
    const std::vector<int> conferences = conferenceSizes(sizes);
    const int divisionCount = nonEmpty(divisions);
    const int perDivision = qualifiersOf(smallestNonEmpty(divisions, 8));
    const int perConference = qualifiersOf(smallestNonEmpty(conferences, 16));
    std::vector<std::string> formats;
    if (divisionCount == 0 || divisionCount == 3) return formats;
    // The texts built here must match those playoffFormatOf knows, letter for letter. Four
    // divisions of 4 allow 1 or 2 per division; the conferences of 8 allow 1, 2 or 4.
    for (int teams : {1, 2, 4})
        if (perDivision >= teams) formats.push_back(std::to_string(teams) + (teams == 1 ? " team" : " teams") + " per division");
    if (divisionCount == 1) return formats;
    for (int teams : {1, 2, 4, 8})
        if (perConference >= teams)
            formats.push_back(std::to_string(teams) + (teams == 1 ? " team" : " teams") + " per conference");
    return formats;
}

std::array<std::vector<std::string>, 4> offeredRoundSeries(const std::string& format, const CDivisionSizes& sizes) {
    const CPlayoffFormat chosen = playoffFormatOf(format);
    int groups = 0;
    if (chosen.mode == EPlayoffMode::Division) groups = nonEmpty({sizes.begin(), sizes.end()});
    if (chosen.mode == EPlayoffMode::Conference) groups = nonEmpty(conferenceSizes(sizes));
    // An unknown format has perGroup 0, which gives 0 teams and "None" in every round.
    const int playoffTeams = chosen.perGroup * groups;
    std::array<std::vector<std::string>, 4> rounds;
    for (int round = 0; round < 4; ++round) {
        // Round index r needs at least 2 to the power r + 1 teams. With 8 teams the limits 1, 3
        // and 7 are passed but 15 is not, so three rounds offer a series and the fourth only
        // "None".
        if (playoffTeams > (1 << (round + 1)) - 1)
            rounds[round] = {"1 of 1", "2 of 3", "3 of 5", "4 of 7"};
        else
            rounds[round] = {"None"};
    }
    return rounds;
}

}  // namespace brellion
