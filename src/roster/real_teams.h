#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The league's franchises from 1970-71 on (and the ABA teams that joined in
// 1976), by the abbreviations NBA.com and Basketball-Reference give them in a
// season: their nickname then and their division of that season folded into the
// league file's four (0 Atlantic, 1 Central, 2 Midwest, 3 Pacific).
// A season is named by the year it starts in: 1990 is 1990-91.
namespace brellion {

constexpr int kFirstRealSeason = 1970;
constexpr int kLastRealSeason = 2024;  // later seasons read as this one

struct CRealTeamSeason {
    std::string name;
    int division = 0;
};

// None when no franchise had that abbreviation in that season.
std::optional<CRealTeamSeason> realTeamInSeason(std::string_view abbreviation, int season);

// "1990-91" (and "1999-00").
std::string seasonText(int season);

// The first season named in a text such as "player_totals_1990-91.csv" or "1990-1991".
std::optional<int> seasonNamedIn(std::string_view text);

// The season in which most of the abbreviations were real teams, the latest of equals.
int seasonOfTeams(const std::vector<std::string>& abbreviations);

}  // namespace brellion
