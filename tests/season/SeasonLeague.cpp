/*
 * Builds league definitions and schedule grids in memory for the season tests. One running counter
 * places the games, so the order of calls decides each game's month, day and slot.
 */
#include "SeasonLeague.h"

namespace brellion::test {

CLeagueDef makeLeague(const std::vector<CTestTeam>& teams, const std::string& playoffFormat,
                      const std::array<std::string, 4>& rounds) {
    CLeagueDef league;
    league.playoffFormat = playoffFormat;
    league.roundSeries = rounds;
    league.conferenceName = {"East", "West"};
    league.divisionName = {"Atlantic", "Central", "Midwest", "Pacific"};
    league.teamCount = static_cast<int>(teams.size());
    for (std::size_t i = 0; i < teams.size(); ++i) {
        const int division = teams[i].division;
        // Divisions count from 1, two to a conference: division 3 gives (3 - 1) / 2 = 1, "West",
        // and name index 2, "Midwest".
        league.teams[i] = {teams[i].name, teams[i].control, league.conferenceName[(division - 1) / 2],
                           league.divisionName[division - 1]};
    }
    return league;
}

CScheduleSlot& CSeason::nextSlot() {
    const int n = placed++;
    return grid.at(n / (kDays * kDaySlots), n / kDaySlots % kDays, n % kDaySlots);
}

void CSeason::game(int visitor, int home, int visitorScore, int homeScore) {
    CScheduleSlot& slot = nextSlot();
    slot.matchup = visitor * 100 + home;
    // Visitor in the thousands, home below: 95 to 105 becomes 95105, so a home score must stay
    // under 1000.
    slot.result = visitorScore * 1000 + homeScore;
}

void CSeason::unplayed(int visitor, int home) { nextSlot().matchup = visitor * 100 + home; }

void CSeason::record(int team, int opponent, int wins, int losses) {
    // Even turns are home games, so with an odd count the extra one is at home: 3 wins are home,
    // away, home.
    for (int i = 0; i < wins; ++i) i % 2 == 0 ? game(opponent, team, 90, 100) : game(team, opponent, 100, 90);
    for (int i = 0; i < losses; ++i) i % 2 == 0 ? game(opponent, team, 100, 90) : game(team, opponent, 90, 100);
}

void CSeason::roundRobin(const std::vector<int>& strongestFirst) {
    for (std::size_t a = 0; a < strongestFirst.size(); ++a)
        for (std::size_t b = a + 1; b < strongestFirst.size(); ++b)
            game(strongestFirst[b], strongestFirst[a], 95, 105);
}

}  // namespace brellion::test
