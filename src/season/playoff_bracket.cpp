/*
 * Lays out playoffs from a league's settings and its standings table. Seeding reorders the table,
 * qualifiers are then read from it top down, and a fixed order per format puts them into the first
 * round's bracket, so seedPlayoffTeams has to run before playoffQualifiers for the places to
 * reflect the seeding. Series rules travel as short digit strings, which the small pattern
 * functions decode.
 */
#include "season/playoff_bracket.h"

#include <algorithm>

namespace brellion {

namespace {

struct CFormatText {
    const char* text;
    CPlayoffFormat format;
};

constexpr CFormatText kFormats[] = {
    {"1 team per division", {EPlayoffMode::Division, 1}},
    {"2 teams per division", {EPlayoffMode::Division, 2}},
    {"4 teams per division", {EPlayoffMode::Division, 4}},
    {"1 team per conference", {EPlayoffMode::Conference, 1}},
    {"2 teams per conference", {EPlayoffMode::Conference, 2}},
    {"4 teams per conference", {EPlayoffMode::Conference, 4}},
    {"8 teams per conference", {EPlayoffMode::Conference, 8}},
};

// A position past the end or a character that is no digit reads as 0, which also covers the empty
// pattern of a round without a series.
int digitAt(const std::string& pattern, std::size_t index) {
    if (index >= pattern.size() || pattern[index] < '0' || pattern[index] > '9') return 0;
    return pattern[index] - '0';
}

// Which qualifier fills each bracket place; -1 leaves the place empty.
std::array<int, kBracketPlaces> bracketOrder(const CPlayoffFormat& format) {
    using Order = std::array<int, kBracketPlaces>;
    // Entries are qualifier indexes, read in pairs. With 8 per conference the first conference's
    // pairs are 0-7, 3-4, 1-6 and 2-5, and the second's are the same plus 8.
    constexpr int e = -1;
    if (format.mode == EPlayoffMode::Conference) {
        switch (format.perGroup) {
        case 1: return Order{0, 1, e, e, e, e, e, e, e, e, e, e, e, e, e, e};
        case 2: return Order{0, 1, 2, 3, e, e, e, e, e, e, e, e, e, e, e, e};
        case 4: return Order{0, 3, 1, 2, 4, 7, 5, 6, e, e, e, e, e, e, e, e};
        case 8: return Order{0, 7, 3, 4, 1, 6, 2, 5, 8, 15, 11, 12, 9, 14, 10, 13};
        }
    } else if (format.mode == EPlayoffMode::Division) {
        switch (format.perGroup) {
        case 1: return Order{0, 1, 2, 3, e, e, e, e, e, e, e, e, e, e, e, e};
        case 2: return Order{0, 1, 2, 3, 4, 5, 6, 7, e, e, e, e, e, e, e, e};
        case 4: return Order{0, 3, 1, 2, 4, 7, 5, 6, 8, 11, 9, 10, 12, 15, 13, 14};
        }
    }
    // A format not listed above ends here, with an order that leaves the whole bracket empty.
    Order none;
    none.fill(e);
    return none;
}

void sortGroup(CStandingTable& table, bool division, const std::string& name) {
    orderGroup(table, CStandingGroup{division, name});
}

// Takes the first member found in table order as the winner, so the divisions must already be
// sorted.
void markDivisionWinners(CStandingTable& table, const CLeagueDef& league) {
    for (const std::string& division : league.divisionName) {
        const CStandingGroup group{true, division};
        auto winner = std::find_if(table.begin(), table.end(),
                                   [&group](const CTeamStanding& team) { return group.contains(team); });
        if (winner != table.end()) winner->divisionWinner = true;
    }
}

// Reads the table from the top and stops after count members; a smaller group simply gives fewer.
void takeQualifiers(const CStandingTable& table, const CStandingGroup& group, int count, std::vector<int>& taken) {
    for (const CTeamStanding& team : table) {
        if (count == 0) return;
        if (!group.contains(team)) continue;
        taken.push_back(team.teamNumber);
        --count;
    }
}

}  // namespace

CPlayoffFormat playoffFormatOf(const std::string& text) {
    for (const CFormatText& entry : kFormats)
        if (text == entry.text) return entry.format;
    return {};
}

// Counting stops at the first round without a series, so "4 of 7", "None", "4 of 7" makes one
// round. The round arguments 1, 1 are arbitrary, as they only choose between two non-empty
// patterns.
int playoffRoundCount(const CLeagueDef& league) {
    int rounds = 0;
    while (rounds < kPlayoffRounds && !seriesPattern(league.roundSeries[rounds], 1, 1).empty()) ++rounds;
    return rounds;
}

std::string seriesPattern(const std::string& seriesText, int round, int roundCount) {
    // After the 4 wins and 7 games come the home flags. In the last round 1100011 puts the better
    // seed at home in games 1, 2, 6 and 7; in earlier rounds 1100101 gives games 1, 2, 5 and 7.
    if (seriesText == "4 of 7") return round == roundCount || roundCount == 1 ? "471100011" : "471100101";
    if (seriesText == "3 of 5") return "3511001";
    if (seriesText == "2 of 3") return "23011";
    if (seriesText == "1 of 1") return "111";
    return "";
}

int patternWinsNeeded(const std::string& pattern) { return digitAt(pattern, 0); }

int patternMostGames(const std::string& pattern) { return digitAt(pattern, 1); }

bool patternBetterSeedHome(const std::string& pattern, int game) {
    // Two digits precede the flags, so game 1 is at index 2. In "471100011" game 3 reads index 4,
    // a 0, and game 8 would need index 9, past the end, giving false.
    return game >= 1 && static_cast<std::size_t>(game) + 1 < pattern.size() && pattern[game + 1] == '1';
}

void seedPlayoffTeams(CStandingTable& table, const CLeagueDef& league, EPlayoffMode mode) {
    for (const std::string& division : league.divisionName) sortGroup(table, true, division);
    // Must stand between the two sorts: it relies on the division order, and the conference sort
    // relies on its marks to put division winners first.
    markDivisionWinners(table, league);
    if (mode != EPlayoffMode::Conference) return;
    for (const std::string& conference : league.conferenceName) sortGroup(table, false, conference);
}

std::vector<int> playoffQualifiers(const CStandingTable& table, const CLeagueDef& league,
                                   const CPlayoffFormat& format) {
    std::vector<int> qualifiers;
    // Numbering runs on from one group to the next: with 4 per conference and both filled, the
    // first supplies Q0 to Q3 and the second Q4 to Q7, as the bracket orders expect.
    if (format.mode == EPlayoffMode::Conference)
        for (const std::string& conference : league.conferenceName)
            takeQualifiers(table, CStandingGroup{false, conference}, format.perGroup, qualifiers);
    if (format.mode == EPlayoffMode::Division)
        for (const std::string& division : league.divisionName)
            takeQualifiers(table, CStandingGroup{true, division}, format.perGroup, qualifiers);
    return qualifiers;
}

std::array<int, kBracketPlaces> bracketPlaces(const std::vector<int>& qualifiers, const CPlayoffFormat& format) {
    std::array<int, kBracketPlaces> places{};
    const std::array<int, kBracketPlaces> order = bracketOrder(format);
    for (int place = 0; place < kBracketPlaces; ++place) {
        const int q = order[place];
        // A place whose qualifier does not exist keeps its initial 0, so isSeries later rejects
        // that pair.
        if (q >= 0 && q < static_cast<int>(qualifiers.size())) places[place] = qualifiers[q];
    }
    return places;
}

bool isSeries(int betterSeed, int otherSeed) { return betterSeed > 0 && otherSeed > 0 && betterSeed != otherSeed; }

}  // namespace brellion
