/*
 * Answers which nickname and division an abbreviation had in a season, and works with seasons as
 * text. The answers come from one constant table of year spans, searched from the top by
 * realTeamInSeason. seasonOfTeams runs that search for a whole list of abbreviations over the
 * known seasons to find the one that fits best. seasonText and seasonNamedIn convert between a
 * starting year and its written form.
 */
#include "roster/real_teams.h"

#include <algorithm>
#include <cctype>

namespace brellion {

namespace {

// The order matters: the values 0 to 3 pass unchanged into CRealTeamSeason::division, which the
// header numbers the same way.
enum EDivision { kAtlantic, kCentral, kMidwest, kPacific };

// Marks a span that is still open. Raising kLastRealSeason extends all such rows at once.
constexpr int kOn = kLastRealSeason;

// A franchise under one abbreviation, nickname and division, first to last
// season. Source: Basketball-Reference's season standings by division
// (basketball-reference.com/leagues/NBA_<year>_standings.html), 1970-71 to
// 2024-25. Until 2003-04 the league had these four divisions itself; from
// 2004-05 on its six are folded by franchise as the teams stood in 2003-04,
// except that the New Orleans franchise goes with its Southwest division to the
// Midwest and the new Charlotte team takes its first Hornets' Central.
struct CFranchiseSpan {
    const char* abbreviation;
    int first;
    // Inclusive, so the next span of the same abbreviation starts one year later.
    int last;
    const char* name;
    EDivision division;
};

// Spans of one abbreviation must not overlap, as the first match is taken. A change of name, city
// or division starts a new row: "CHA" is the Bobcats up to 2013 and the Hornets from 2014. Two
// abbreviations may cover the same years, as "PHO" and "PHX" do, so that either spelling is found.
constexpr CFranchiseSpan kFranchises[] = {
    {"ATL", 1970, kOn, "Hawks", kCentral},
    {"BOS", 1970, kOn, "Celtics", kAtlantic},
    {"NYK", 1970, kOn, "Knicks", kAtlantic},
    {"PHI", 1970, kOn, "76ers", kAtlantic},
    {"BUF", 1970, 1977, "Braves", kAtlantic},
    {"SDC", 1978, 1983, "Clippers", kPacific},
    {"LAC", 1984, kOn, "Clippers", kPacific},
    {"BAL", 1970, 1972, "Bullets", kCentral},
    {"CAP", 1973, 1973, "Bullets", kCentral},
    {"WSB", 1974, 1977, "Bullets", kCentral},
    {"WSB", 1978, 1996, "Bullets", kAtlantic},
    {"WAS", 1974, 1977, "Bullets", kCentral},
    {"WAS", 1978, 1996, "Bullets", kAtlantic},
    {"WAS", 1997, kOn, "Wizards", kAtlantic},
    {"CIN", 1970, 1971, "Royals", kCentral},
    {"KCO", 1972, 1974, "Kings", kMidwest},
    {"KCK", 1975, 1984, "Kings", kMidwest},
    {"SAC", 1985, 1987, "Kings", kMidwest},
    {"SAC", 1988, kOn, "Kings", kPacific},
    {"CLE", 1970, kOn, "Cavaliers", kCentral},
    {"DET", 1970, 1977, "Pistons", kMidwest},
    {"DET", 1978, kOn, "Pistons", kCentral},
    {"MIL", 1970, 1979, "Bucks", kMidwest},
    {"MIL", 1980, kOn, "Bucks", kCentral},
    {"CHI", 1970, 1979, "Bulls", kMidwest},
    {"CHI", 1980, kOn, "Bulls", kCentral},
    {"PHO", 1970, 1971, "Suns", kMidwest},
    {"PHO", 1972, kOn, "Suns", kPacific},
    {"PHX", 1970, 1971, "Suns", kMidwest},
    {"PHX", 1972, kOn, "Suns", kPacific},
    {"LAL", 1970, kOn, "Lakers", kPacific},
    {"SFW", 1970, 1970, "Warriors", kPacific},
    {"GSW", 1971, kOn, "Warriors", kPacific},
    {"GOS", 1971, kOn, "Warriors", kPacific},
    {"SDR", 1970, 1970, "Rockets", kPacific},
    {"HOU", 1971, 1971, "Rockets", kPacific},
    {"HOU", 1972, 1979, "Rockets", kCentral},
    {"HOU", 1980, kOn, "Rockets", kMidwest},
    {"SEA", 1970, 2007, "Sonics", kPacific},
    {"OKC", 2008, kOn, "Thunder", kPacific},
    {"POR", 1970, kOn, "Blazers", kPacific},
    {"NOJ", 1974, 1978, "Jazz", kCentral},
    {"UTA", 1979, kOn, "Jazz", kMidwest},
    {"NYN", 1976, 1976, "Nets", kAtlantic},
    {"NJN", 1977, 2011, "Nets", kAtlantic},
    {"BRK", 2012, kOn, "Nets", kAtlantic},
    {"BKN", 2012, kOn, "Nets", kAtlantic},
    {"DEN", 1976, kOn, "Nuggets", kMidwest},
    {"IND", 1976, 1978, "Pacers", kMidwest},
    {"IND", 1979, kOn, "Pacers", kCentral},
    {"SAS", 1976, 1979, "Spurs", kCentral},
    {"SAS", 1980, kOn, "Spurs", kMidwest},
    {"DAL", 1980, kOn, "Mavericks", kMidwest},
    {"CHH", 1988, 1988, "Hornets", kAtlantic},
    {"CHH", 1989, 1989, "Hornets", kMidwest},
    {"CHH", 1990, 2001, "Hornets", kCentral},
    {"CHA", 2004, 2013, "Bobcats", kCentral},
    {"CHA", 2014, kOn, "Hornets", kCentral},
    {"CHO", 2014, kOn, "Hornets", kCentral},
    {"MIA", 1988, 1988, "Heat", kMidwest},
    {"MIA", 1989, kOn, "Heat", kAtlantic},
    {"ORL", 1989, 1989, "Magic", kCentral},
    {"ORL", 1990, 1990, "Magic", kMidwest},
    {"ORL", 1991, kOn, "Magic", kAtlantic},
    {"MIN", 1989, kOn, "Wolves", kMidwest},
    {"TOR", 1995, kOn, "Raptors", kCentral},
    {"VAN", 1995, 2000, "Grizzlies", kMidwest},
    {"MEM", 2001, kOn, "Grizzlies", kMidwest},
    {"NOH", 2002, 2003, "Hornets", kCentral},
    {"NOH", 2004, 2004, "Hornets", kMidwest},
    {"NOK", 2005, 2006, "Hornets", kMidwest},
    {"NOH", 2007, 2012, "Hornets", kMidwest},
    {"NOP", 2013, kOn, "Pelicans", kMidwest},
};

// The length test comes first, so the iterators below stay within the text. The cast is needed
// because isdigit is undefined for negative char values.
bool digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return false;
    return std::all_of(text.begin() + at, text.begin() + at + count,
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// Callers must have checked the range with digitsAt; there is no test here.
int numberAt(std::string_view text, std::size_t at, std::size_t count) {
    int number = 0;
    for (std::size_t i = at; i < at + count; ++i) number = number * 10 + (text[i] - '0');
    return number;
}

// "1990-91" or "1990-1991" starting at `at`.
std::optional<int> seasonAt(std::string_view text, std::size_t at) {
    if (!digitsAt(text, at, 4) || at + 4 >= text.size() || text[at + 4] != '-') return std::nullopt;
    const int first = numberAt(text, at, 4);
    // The second year has to follow the first, so "1990-1995" is no season.
    if (digitsAt(text, at + 5, 4) && numberAt(text, at + 5, 4) == first + 1) return first;
    // The remainder lets a century turn: for 1999 the expected ending is 2000 % 100 = 0, which
    // "00" matches.
    if (digitsAt(text, at + 5, 2) && numberAt(text, at + 5, 2) == (first + 1) % 100) return first;
    return std::nullopt;
}

}  // namespace

std::optional<CRealTeamSeason> realTeamInSeason(std::string_view abbreviation, int season) {
    // A season after the last known one is looked up as that one; one before the first finds no
    // row.
    season = std::min(season, kLastRealSeason);
    for (const CFranchiseSpan& span : kFranchises)
        if (abbreviation == span.abbreviation && season >= span.first && season <= span.last)
            return CRealTeamSeason{span.name, span.division};
    return std::nullopt;
}

std::string seasonText(int season) {
    // For 1999 this is 0, and the added "0" makes "1999-00".
    const int next = (season + 1) % 100;
    return std::to_string(season) + "-" + (next < 10 ? "0" : "") + std::to_string(next);
}

std::optional<int> seasonNamedIn(std::string_view text) {
    // Seven characters are the shortest form, "1990-91". Each position is tried in turn, so in
    // "player_totals_1990-91.csv" the match comes at position 14.
    for (std::size_t at = 0; at + 7 <= text.size(); ++at)
        if (const std::optional<int> season = seasonAt(text, at)) return season;
    return std::nullopt;
}

int seasonOfTeams(const std::vector<std::string>& abbreviations) {
    int best = kLastRealSeason;
    // Starting below zero lets the latest season win even when no abbreviation is known, or the
    // list is empty.
    int mostKnown = -1;
    for (int season = kLastRealSeason; season >= kFirstRealSeason; --season) {
        const auto known = std::count_if(abbreviations.begin(), abbreviations.end(), [season](const std::string& a) {
            return realTeamInSeason(a, season).has_value();
        });
        // The seasons run backwards, so the strict comparison keeps the later of equals. For "SEA"
        // alone the count is 0 from 2024 down to 2008 and 1 at 2007, which then stands against all
        // earlier years.
        if (known > mostKnown) {
            mostKnown = static_cast<int>(known);
            best = season;
        }
    }
    return best;
}

}  // namespace brellion
