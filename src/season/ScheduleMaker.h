#pragma once

#include "data/LeagueFile.h"
#include "data/ScheduleFile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

// The automatic schedule maker: a whole regular season for a league's teams,
// with more games against division rivals than against the own conference, and
// more against the own conference than against the other one.
namespace brellion {

// A won-lost record is stored as wins * 100 + losses, so a team plays at most 99.
constexpr int kMaxScheduleGames = 99;
constexpr int kMaxGamesPerDay = kDaySlots;

struct CScheduleRequest {
    int gamesPerTeam = 82;
    int startMonth = 0;  // index into kMonthNames, 0 = "Oct"
    std::uint32_t seed = 1;
};

// A season and what it guarantees; arrays are indexed by team number (1-based).
struct CMadeSchedule {
    CScheduleGrid grid;
    std::array<int, 33> games{};
    std::array<int, 33> homeGames{};
    // The team with one game fewer when teams x games is odd (else 0).
    int shortTeam = 0;
    int gameCount = 0;
    CGridPosition first;
    CGridPosition last;
};

class CScheduleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why the request cannot be met (team count, games, start month, or a season that
// cannot fit the months from the start month to "Sep"), or nothing.
std::optional<std::string> scheduleRequestProblem(const CLeagueDef& league, const CScheduleRequest& request);

// The same league and request always give the same season. Throws CScheduleError
// with the problem's text when the request cannot be met.
CMadeSchedule makeSchedule(const CLeagueDef& league, const CScheduleRequest& request);

// "Oct1" for month 0, day 0.
std::string gridDayName(int month, int day);

}  // namespace brellion
