/*
 * Builds small leagues in memory, has makeSchedule fill a season grid for them and checks the
 * result against rules that hold whatever the seed. The parameterised test flattens the grid into
 * games with calendar day numbers, tallies them per team, pair and day, and compares the tallies
 * with the request and with the totals the maker reports. The plain tests pin repeatability by
 * seed, the length of a season, the refusal messages and the day names.
 */
#include "season/ScheduleMaker.h"
#include "support/ExpectThrowMsg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace brellion {
namespace {

// Teams "T1".. filling divisions 1 to 4 with the given sizes, in numbering order.
CLeagueDef leagueOfDivisions(const std::array<int, 4>& sizes) {
    // The entry is taken at the old teamCount and named after the increment, so teams[0] is "T1"
    // and team number t sits at teams[t - 1]. With sizes {7, 8, 7, 7}, T1 to T7 are Atlantic and
    // T8 to T15 Central. Divisions 0 and 1 fall in the Eastern conference, 2 and 3 in the Western
    // (d / 2).
    CLeagueDef def;
    def.conferenceName = {"Eastern", "Western"};
    def.divisionName = {"Atlantic", "Central", "Midwest", "Pacific"};
    for (int d = 0; d < 4; ++d)
        for (int i = 0; i < sizes[d]; ++i) {
            CLeagueTeamEntry& entry = def.teams[def.teamCount];
            entry.name = std::to_string(++def.teamCount);
            entry.name.insert(0, 1, 'T');
            entry.division = def.divisionName[d];
            entry.conference = def.conferenceName[d / 2];
        }
    return def;
}

// One league and request to try. startMonth counts from 0 for Oct to 11 for Sep.
struct CMakerCase {
    const char* name;
    std::array<int, 4> divisions;
    int games;
    int startMonth;
};

class ScheduleMakerGuarantees : public ::testing::TestWithParam<CMakerCase> {};

// A game with its date as one running number, so that neighbouring days differ by 1 across a
// month's end too; the rest-day check depends on that.
struct CGameOnDay {
    int day;  // calendar days from Oct1
    int visitor;
    int home;
};

// Sums the real lengths of the months before this one: 0 for Oct, 31 for Nov.
int calendarDaysBefore(int month) {
    int days = 0;
    for (int m = 0; m < month; ++m) days += seasonMonthDays(m);
    return days;
}

// Every game on a day of the calendar (no Nov31, no Feb29 of an unnamed year).
std::vector<CGameOnDay> gamesOf(const CScheduleGrid& grid) {
    // The grid is walked by month, day and slot, so the games come out in date order and the first
    // one is the season opener.
    std::vector<CGameOnDay> games;
    for (int m = 0; m < kSeasonMonths; ++m)
        for (int d = 0; d < kDays; ++d)
            for (int s = 0; s < kDaySlots; ++s) {
                const CScheduleSlot& slot = grid.at(m, d, s);
                // Matchup 0 marks an empty slot.
                if (slot.matchup == 0) continue;
                EXPECT_LT(d, seasonMonthDays(m)) << kMonthNames[m] << " " << d + 1;
                games.push_back({calendarDaysBefore(m) + d, slot.visitor(), slot.home()});
                // A freshly made schedule carries no results yet.
                EXPECT_EQ(slot.result, 0);
            }
    return games;
}

// Lists the matchups in a fixed order, empty slots included, so two lists are equal only when the
// same pairings stand in the same slots.
std::vector<int> matchups(const CScheduleGrid& grid) {
    std::vector<int> all;
    for (const auto& month : grid.slots)
        for (const auto& day : month)
            for (const auto& slot : day) all.push_back(slot.matchup);
    return all;
}

TEST_P(ScheduleMakerGuarantees, HoldOnEveryLeague) {
    const CMakerCase& c = GetParam();
    const CLeagueDef league = leagueOfDivisions(c.divisions);
    const int n = league.teamCount;
    const CMadeSchedule made = makeSchedule(league, {c.games, c.startMonth, 7});
    const std::vector<CGameOnDay> games = gamesOf(made.grid);

    // Game counts: N each, or one team N - 1 when teams x N is odd.
    std::vector<int> played(n + 1), home(n + 1);
    // Pairs are keyed with the lower team number first, so home and away meetings add up under one
    // key.
    std::map<std::pair<int, int>, int> pairGames;
    std::map<std::pair<int, int>, int> perTeamDay;
    std::map<int, int> perDay;
    for (const auto& g : games) {
        ASSERT_GE(g.visitor, 1);
        ASSERT_LE(g.home, n);
        ASSERT_NE(g.visitor, g.home);
        ++played[g.visitor], ++played[g.home], ++home[g.home];
        ++pairGames[{std::min(g.visitor, g.home), std::max(g.visitor, g.home)}];
        ++perTeamDay[{g.visitor, g.day}], ++perTeamDay[{g.home, g.day}];
        ++perDay[g.day];
    }
    // Each game gives a game to two teams, so the teams' counts must add up to an even number.
    // Seven teams with 11 games would need 77, so one team stays at 10 and 38 games are made.
    const bool odd = n * c.games % 2 == 1;
    EXPECT_EQ(made.shortTeam != 0, odd);
    for (int t = 1; t <= n; ++t) {
        EXPECT_EQ(played[t], t == made.shortTeam ? c.games - 1 : c.games) << "team " << t;
        EXPECT_EQ(made.games[t], played[t]);
        EXPECT_EQ(made.homeGames[t], home[t]);
        // Twice the home games less the games played is home minus away. With 82 games it has to
        // be 0, so 41 at home; with 11 games a team has 5 or 6 at home.
        EXPECT_LE(std::abs(2 * home[t] - played[t]), 1) << "team " << t;
    }
    EXPECT_EQ(made.gameCount, static_cast<int>(games.size()));

    // Days: from the first of the start month, no team twice a day or three days
    // in a row, at most 16 games a day.
    EXPECT_EQ(games.front().day, calendarDaysBefore(c.startMonth));
    EXPECT_EQ(made.first.month, c.startMonth);
    EXPECT_EQ(made.first.day, 0);
    for (const auto& [teamDay, count] : perTeamDay) {
        EXPECT_EQ(count, 1) << "team " << teamDay.first << " day " << teamDay.second;
        // The lookup uses count() because operator[] would insert the missing days into the map
        // being looped over.
        const bool nextDay = perTeamDay.count({teamDay.first, teamDay.second + 1});
        const bool dayAfter = perTeamDay.count({teamDay.first, teamDay.second + 2});
        EXPECT_FALSE(nextDay && dayAfter) << "team " << teamDay.first << " day " << teamDay.second;
    }
    for (const auto& [day, count] : perDay) EXPECT_LE(count, kMaxGamesPerDay);

    // Opponents: a team meets the teams of one division alike (within one game),
    // and division rivals more often than the conference, the conference more
    // often than the other one.
    for (int t = 1; t <= n; ++t) {
        const CLeagueTeamEntry& team = league.teams[t - 1];
        std::map<std::string, std::vector<int>> byDivision;
        // The map runs through its keys in ascending order, which puts division before conference
        // before other for the comparison of means below.
        std::map<int, std::vector<int>> byKind;  // 0 division, 1 conference, 2 other
        for (int o = 1; o <= n; ++o) {
            if (o == t) continue;
            const CLeagueTeamEntry& other = league.teams[o - 1];
            // A pair that never met is absent from the map and reads as 0, so it still counts in
            // the spread and the mean.
            const int games = pairGames[{std::min(t, o), std::max(t, o)}];
            byDivision[other.division].push_back(games);
            byKind[team.division == other.division ? 0 : team.conference == other.conference ? 1 : 2].push_back(games);
        }
        // A division gets an entry only when an opponent is pushed into it, so neither the minimum
        // and maximum here nor the mean below works on an empty list.
        for (const auto& [division, counts] : byDivision) {
            const auto [low, high] = std::minmax_element(counts.begin(), counts.end());
            EXPECT_LE(*high - *low, 1) << "team " << t << " against " << division;
        }
        // Higher than any mean, so the first kind a team has passes. That need not be the
        // division: T7 of SevenTeams is alone in the Pacific.
        double previousMean = 1e9;
        for (const auto& [kind, counts] : byKind) {
            double mean = 0;
            for (int g : counts) mean += g;
            mean /= counts.size();
            // Short seasons skip the strict order. With 10 games in a league of 32, a team leaves
            // at least 21 of its 31 opponents unmet.
            if (c.games >= 20) {
                EXPECT_LT(mean, previousMean) << "team " << t << " kind " << kind;
            }
            previousMean = mean;
        }
    }
}

// Each case name becomes part of a test name, so it must be unique and made of letters and digits.
// The September case is tight: playing at most two days in three, a team can fit 20 games into 30
// days, and 19 are asked for.
INSTANTIATE_TEST_SUITE_P(
    Leagues, ScheduleMakerGuarantees,
    ::testing::Values(CMakerCase{"TwoTeams", {2, 0, 0, 0}, 82, 0}, CMakerCase{"TwoConferences", {1, 0, 1, 0}, 99, 3},
                      CMakerCase{"SevenTeams", {2, 2, 2, 1}, 82, 0}, CMakerCase{"SevenTeamsOdd", {4, 0, 3, 0}, 11, 1},
                      CMakerCase{"TwentyNineTeams", {7, 8, 7, 7}, 82, 0},
                      CMakerCase{"TwentyNineTeamsOdd", {7, 8, 7, 7}, 81, 1},
                      CMakerCase{"ThirtyTwoTeams", {8, 8, 8, 8}, 82, 0},
                      CMakerCase{"ThirtyTwoTeamsShort", {8, 8, 8, 8}, 10, 5},
                      CMakerCase{"FourteenTeamsPackedIntoSep", {4, 3, 4, 3}, 19, 11}),
    [](const auto& info) { return std::string(info.param.name); });

// The three requests differ in the seed alone, so a difference between a and c can come from
// nothing else.
TEST(ScheduleMaker, SameLeagueAndSeedGiveTheSameSeason) {
    const CLeagueDef league = leagueOfDivisions({7, 8, 7, 7});
    const CMadeSchedule a = makeSchedule(league, {82, 0, 11});
    const CMadeSchedule b = makeSchedule(league, {82, 0, 11});
    const CMadeSchedule c = makeSchedule(league, {82, 0, 12});
    EXPECT_EQ(matchups(a.grid), matchups(b.grid));
    EXPECT_NE(matchups(a.grid), matchups(c.grid));
}

TEST(ScheduleMaker, RealLeagueSeasonLastsAboutFiveMonths) {
    const CMadeSchedule made = makeSchedule(leagueOfDivisions({7, 8, 7, 7}), {82, 0, 1});
    // Counts each month as kDays grid days, not by its real length, so the limits below are grid
    // distances rather than calendar days.
    const int lastDay = made.last.month * kDays + made.last.day;
    EXPECT_GE(lastDay, 140);
    EXPECT_LE(lastDay, 200);
}

TEST(ScheduleMaker, RefusesWhatCannotBeMade) {
    struct CRefusal {
        std::array<int, 4> divisions;
        CScheduleRequest request;
        const char* message;
    };
    // Requests hold games, start month and seed. The limits are tried just outside: 1 team, 0 and
    // 100 games, month 12. The last row leaves 122 days from Jun1, which hold at most 40 * 2 + 2 =
    // 82 games at two days in three, fewer than 99.
    const CRefusal refusals[] = {
        {{1, 0, 0, 0}, {82, 0, 1}, "A schedule needs a league of 2 to 32 teams; this league has 1."},
        {{4, 0, 0, 0}, {0, 0, 1}, "The number of games per team must be between 1 and 99."},
        {{4, 0, 0, 0}, {100, 0, 1}, "The number of games per team must be between 1 and 99."},
        {{4, 0, 0, 0}, {10, 12, 1}, "The season must start in one of the months Oct to Sep."},
        {{4, 0, 0, 0}, {82, 11, 1}, "A season of 82 games per team does not fit between Sep1 and Sep30."},
        {{2, 0, 0, 0}, {99, 8, 1}, "A season of 99 games per team does not fit between Jun1 and Sep30."},
    };
    for (const auto& refusal : refusals) {
        const CLeagueDef league = leagueOfDivisions(refusal.divisions);
        // The check that returns the problem and the maker that throws it must give the same text.
        ASSERT_EQ(scheduleRequestProblem(league, refusal.request), std::optional<std::string>(refusal.message));
        EXPECT_THROW_MSG(makeSchedule(league, refusal.request), CScheduleError, refusal.message);
    }
}

TEST(ScheduleMaker, FillsTheShortestSeasonThatFits) {
    // Two teams, 20 games, from Sep: 20 games need 29 of its 30 days.
    const CMadeSchedule made = makeSchedule(leagueOfDivisions({2, 0, 0, 0}), {20, 11, 3});
    EXPECT_EQ(made.games[1], 20);
    EXPECT_EQ(made.last.month, 11);
}

// The second name is a grid cell, not a date: the grid gives September a 31st day as well.
TEST(ScheduleMaker, GridDayNames) {
    EXPECT_EQ(gridDayName(0, 0), "Oct1");
    EXPECT_EQ(gridDayName(11, 30), "Sep31");
}

}  // namespace
}  // namespace brellion
