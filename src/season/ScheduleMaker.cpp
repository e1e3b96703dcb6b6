#include "season/ScheduleMaker.h"

#include "data/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <vector>

namespace brellion {

namespace {

constexpr long long kMicro = 1000000;

// Relative weights of the pair kinds: division rivals meet most often.
constexpr double kDivisionWeight = 4.0;
constexpr double kConferenceWeight = 3.0;
constexpr double kOtherWeight = 2.0;

template <typename T>
using CPairTable = std::array<std::array<T, kMaxTeams + 1>, kMaxTeams + 1>;

// A made schedule names no year, so its February has 28 days.
int availableDays(int startMonth) {
    int days = 0;
    for (int m = startMonth; m < kSeasonMonths; ++m) days += seasonMonthDays(m);
    return days;
}

// The grid's month and day of the season's day `day` (0 first): the plan
// counts calendar days, which the grid (31 of every month) lays out with gaps.
struct CGridDay {
    int month;
    int day;
};
CGridDay gridDayOf(int startMonth, int day) {
    int month = startMonth;
    while (day >= seasonMonthDays(month)) day -= seasonMonthDays(month++);
    return {month, day};
}

// Fewest days for n games when nobody plays three days in a row.
int fewestDaysFor(int games) { return games + (games - 1) / 2; }

// 1-based team numbers with their 0..3 division and 0..1 conference (-1: unknown).
struct CTeamGroups {
    int teamCount = 0;
    std::array<int, kMaxTeams + 1> division{};
    std::array<int, kMaxTeams + 1> conference{};
};

int indexOf(const std::string& name, const auto& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!name.empty() && names[i] == name) return static_cast<int>(i);
    return -1;
}

CTeamGroups teamGroups(const CLeagueDef& league) {
    CTeamGroups groups;
    groups.teamCount = std::clamp(league.teamCount, 0, kMaxTeams);
    for (int t = 1; t <= groups.teamCount; ++t) {
        const CLeagueTeamEntry& entry = league.teams[t - 1];
        const int division = indexOf(entry.division, league.divisionName);
        groups.division[t] = division;
        groups.conference[t] = division >= 0 ? division / 2 : indexOf(entry.conference, league.conferenceName);
    }
    return groups;
}

double pairWeight(const CTeamGroups& groups, int a, int b) {
    if (groups.division[a] >= 0 && groups.division[a] == groups.division[b]) return kDivisionWeight;
    if (groups.conference[a] >= 0 && groups.conference[a] == groups.conference[b]) return kConferenceWeight;
    return kOtherWeight;
}

// Ideal games per pair, in millionths: weight x s_a x s_b with the team scales
// fitted so that every team's ideal games add up to `games`. The fractions are
// cut to millionths so that the integer steps after them see the same numbers
// on every machine.
CPairTable<long long> idealPairGames(const CTeamGroups& groups, int games) {
    const int n = groups.teamCount;
    std::array<double, kMaxTeams + 1> scale;
    scale.fill(1.0);
    for (int round = 0; round < 200; ++round)
        for (int a = 1; a <= n; ++a) {
            double row = 0.0;
            for (int b = 1; b <= n; ++b)
                if (b != a) row += pairWeight(groups, a, b) * scale[b];
            scale[a] = std::sqrt(scale[a] * games / row);
        }
    CPairTable<long long> ideal{};
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            ideal[a][b] = ideal[b][a] = std::llround(pairWeight(groups, a, b) * scale[a] * scale[b] * kMicro);
    return ideal;
}

void shuffle(std::vector<int>& items, CRandom& random) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[random.rnd(i + 1) - 1]);
}

// A random order of 1..n.
std::vector<int> shuffledTeams(int n, CRandom& random) {
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 1);
    shuffle(order, random);
    return order;
}

// Games per pair: the ideal cut to whole games, then the missing games of every
// team added one per pair, to the pairs whose ideal lost the most in the cut.
class CPairCounter {
public:
    CPairCounter(const CTeamGroups& groups, const CScheduleRequest& request, CRandom& random)
        : n(groups.teamCount), random(random), ideal(idealPairGames(groups, request.gamesPerTeam)) {
        for (int a = 1; a <= n; ++a) {
            missing[a] = request.gamesPerTeam;
            for (int b = 1; b <= n; ++b)
                if (b != a) {
                    games[a][b] = static_cast<int>(ideal[a][b] / kMicro);
                    missing[a] -= games[a][b];
                }
        }
        rank = shuffledTeams(n, random);
    }

    // Returns the team left one game short (0 when none).
    int fill() {
        const int shortTeam = dropOddGame();
        while (true) {
            const int a = mostMissing();
            if (a == 0) break;
            if (!addBestPartner(a) && !addAnyPartner(a)) makeRoomFor(a);
        }
        return shortTeam;
    }

    const CPairTable<int>& counts() const { return games; }

private:
    int n;
    CRandom& random;
    CPairTable<long long> ideal;
    CPairTable<int> games{};
    CPairTable<int> added{};
    std::array<int, kMaxTeams + 1> missing{};
    std::vector<int> rank;  // tie-breaker among equals

    long long fraction(int a, int b) const { return ideal[a][b] % kMicro; }

    int dropOddGame() {
        const int total = std::accumulate(missing.begin() + 1, missing.begin() + n + 1, 0);
        if (total % 2 == 0) return 0;
        std::vector<int> candidates;
        for (int t : rank)
            if (missing[t] > 0) candidates.push_back(t);
        if (candidates.empty()) return 0;
        const int chosen = candidates[random.rnd(static_cast<int>(candidates.size())) - 1];
        --missing[chosen];
        return chosen;
    }

    int mostMissing() const {
        int best = 0;
        for (int t : rank)
            if (missing[t] > 0 && (best == 0 || missing[t] > missing[best])) best = t;
        return best;
    }

    void addGame(int a, int b, int delta) {
        games[a][b] += delta;
        games[b][a] += delta;
        added[a][b] += delta;
        added[b][a] += delta;
        missing[a] -= delta;
        missing[b] -= delta;
    }

    // A partner that still misses games and has no extra game with `a` yet.
    bool addBestPartner(int a) {
        int best = 0;
        for (int b : rank) {
            if (b == a || missing[b] <= 0 || added[a][b] > 0) continue;
            if (best == 0 || fraction(a, b) > fraction(a, best) ||
                (fraction(a, b) == fraction(a, best) && missing[b] > missing[best]))
                best = b;
        }
        if (best == 0) return false;
        addGame(a, best, 1);
        return true;
    }

    bool addAnyPartner(int a) {
        for (int b : rank)
            if (b != a && missing[b] > 0) {
                addGame(a, b, 1);
                return true;
            }
        return false;
    }

    // `a` alone still misses games (an even number): a game b-c, preferably an
    // added one, becomes the two games a-b and a-c.
    void makeRoomFor(int a) {
        for (const bool addedOnly : {true, false})
            for (int b = 1; b <= n; ++b)
                for (int c = b + 1; c <= n; ++c)
                    if (b != a && c != a && (addedOnly ? added[b][c] : games[b][c]) > 0) {
                        addGame(b, c, -1);
                        addGame(a, b, 1);
                        addGame(a, c, 1);
                        return;
                    }
        throw CScheduleError("The schedule cannot give every team its games.");
    }
};

// home[v][h]: games of visitor v at home team h. Each pair splits its games in
// halves; the odd games are oriented along closed walks, so that every team's
// home and road games differ by at most one.
CPairTable<int> splitHomeAndRoad(const CPairTable<int>& games, int n, CRandom& random) {
    CPairTable<int> home{};
    std::vector<std::array<int, 2>> edges;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) {
            home[a][b] = home[b][a] = games[a][b] / 2;
            if (games[a][b] % 2) edges.push_back({a, b});
        }
    // Vertex 0 joins every team of odd degree, so that all degrees are even.
    std::array<int, kMaxTeams + 1> degree{};
    for (const auto& e : edges) ++degree[e[0]], ++degree[e[1]];
    const std::size_t realEdges = edges.size();
    for (int t = 1; t <= n; ++t)
        if (degree[t] % 2) edges.push_back({0, t});

    std::vector<std::vector<int>> incident(n + 1);
    for (std::size_t e = 0; e < edges.size(); ++e) {
        incident[edges[e][0]].push_back(static_cast<int>(e));
        incident[edges[e][1]].push_back(static_cast<int>(e));
    }
    for (auto& list : incident) shuffle(list, random);

    std::vector<bool> used(edges.size(), false);
    std::vector<std::size_t> next(n + 1, 0);
    auto unusedEdge = [&](int v) {
        while (next[v] < incident[v].size() && used[incident[v][next[v]]]) ++next[v];
        return next[v] < incident[v].size() ? incident[v][next[v]] : -1;
    };
    // With all degrees even, a walk can only get stuck where it started.
    for (int start = 0; start <= n; ++start)
        for (int e = unusedEdge(start); e >= 0; e = unusedEdge(start)) {
            int at = start;
            for (int edge = e; edge >= 0; edge = unusedEdge(at)) {
                used[edge] = true;
                const int to = edges[edge][0] == at ? edges[edge][1] : edges[edge][0];
                if (static_cast<std::size_t>(edge) < realEdges) ++home[at][to];
                at = to;
            }
        }
    return home;
}

// Places every game on a day. Each day gets a random share of the games still
// to play, so that busy and quiet days alternate as in a real league; the teams
// furthest behind their even pace over `span` days play first, each against the
// opponent furthest behind whose next meeting with it is most overdue. Each
// pair's meetings are spread over the span from a random first date. A packed
// plan fills every day as far as the teams' rest allows, for seasons that only
// just fit their months.
class CDayPlanner {
public:
    CDayPlanner(const CPairTable<int>& home, int n, int span, bool packed, CRandom& random)
        : left(home), n(n), span(span), packed(packed), random(random) {
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b) {
                pairTotal[a][b] = left[a][b] + left[b][a];
                total[a] += pairTotal[a][b];
                lastMeeting[a][b] = -2;
            }
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b) phase[a][b] = phase[b][a] = between(100, 900);
    }

    // False when the days ran out before the games did.
    bool plan(int startMonth, CScheduleGrid& grid) {
        const int days = availableDays(startMonth);
        int remaining = 0;
        for (int t = 1; t <= n; ++t) remaining += total[t];
        remaining /= 2;
        for (int day = 0; day < days && remaining > 0; ++day)
            remaining -= planDay(day, dayQuota(day, remaining), grid, startMonth);
        return remaining == 0;
    }

private:
    CPairTable<int> left;
    int n;
    int span;
    bool packed;
    CRandom& random;
    std::array<int, kMaxTeams + 1> total{};
    std::array<int, kMaxTeams + 1> played{};
    CPairTable<int> pairTotal{};
    CPairTable<int> phase{};  // thousandths of the interval between meetings
    CPairTable<int> met{};
    CPairTable<int> lastMeeting{};
    CPairTable<int> lastHome{};
    std::array<std::array<bool, kMaxTeams + 1>, 2> playedOn{};  // yesterday, the day before

    int between(int low, int high) { return low + random.rnd(high - low + 1) - 1; }

    int dayQuota(int day, int remaining) {
        const int most = std::min(kMaxGamesPerDay, n / 2);
        if (packed || day >= span) return most;
        const long long perDay = 1000LL * remaining / (span - day);  // thousandths
        const long long quota = (perDay * between(350, 1650) / 1000 + 500) / 1000;
        return static_cast<int>(std::clamp<long long>(quota, 1, most));
    }

    // Games behind the team's pace after `day`, in units of 1 / span games.
    long long behind(int t, int day) const {
        return static_cast<long long>(total[t]) * (day + 1) - static_cast<long long>(played[t]) * span;
    }

    // How far the next meeting of a and b is overdue, in the same units.
    long long overdue(int a, int b, int day) const {
        const long long g = pairTotal[a][b];
        return (1000 * day * g - (1000LL * met[a][b] + phase[a][b]) * span) / 1000;
    }

    bool canPlay(int t) const { return played[t] < total[t] && !(playedOn[0][t] && playedOn[1][t]); }

    int planDay(int day, int quota, CScheduleGrid& grid, int startMonth) {
        std::array<bool, kMaxTeams + 1> busy{};
        std::vector<int> order = shuffledTeams(n, random);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return behind(a, day) > behind(b, day); });
        int slot = 0;
        for (int a : order) {
            if (slot == quota) break;
            if (busy[a] || !canPlay(a)) continue;
            int b = opponentFor(a, day, busy, true);
            if (b == 0) b = opponentFor(a, day, busy, false);
            if (b == 0) continue;
            busy[a] = busy[b] = true;
            place(a, b, day, slot++, grid, startMonth);
        }
        playedOn[1] = playedOn[0];
        playedOn[0] = busy;
        return slot;
    }

    // spaced: not against yesterday's opponent.
    int opponentFor(int a, int day, const std::array<bool, kMaxTeams + 1>& busy, bool spaced) const {
        int best = 0;
        long long bestScore = 0;
        for (int b = 1; b <= n; ++b) {
            if (b == a || busy[b] || !canPlay(b) || left[a][b] + left[b][a] == 0) continue;
            if (spaced && lastMeeting[a][b] >= day - 1) continue;
            const long long score = behind(b, day) + overdue(a, b, day);
            if (best == 0 || score > bestScore) best = b, bestScore = score;
        }
        return best;
    }

    void place(int a, int b, int day, int slot, CScheduleGrid& grid, int startMonth) {
        // Alternate the home court within a pair as long as both sides have home games left.
        int visitor = a, homeTeam = b;
        if (left[a][b] == 0 || (left[b][a] > 0 && lastHome[a][b] == b)) std::swap(visitor, homeTeam);
        --left[visitor][homeTeam];
        lastHome[a][b] = lastHome[b][a] = homeTeam;
        ++met[a][b], ++met[b][a];
        lastMeeting[a][b] = lastMeeting[b][a] = day;
        ++played[a], ++played[b];
        const CGridDay date = gridDayOf(startMonth, day);
        grid.at(date.month, date.day, slot).matchup = visitor * 100 + homeTeam;
    }
};

std::string fitProblem(const CScheduleRequest& request) {
    char text[160];
    std::snprintf(text, sizeof text, "A season of %d games per team does not fit between %s and %s.",
                  request.gamesPerTeam, gridDayName(request.startMonth, 0).c_str(),
                  gridDayName(kSeasonMonths - 1, seasonMonthDays(kSeasonMonths - 1) - 1).c_str());
    return text;
}

struct CPlanShape {
    int span;
    bool packed;
};

// How many days the season should take: about two days per game, as a real
// league plays, but no longer than the months allow; shorter plans are tried
// when a longer one does not fit.
std::vector<CPlanShape> planShapes(const CScheduleRequest& request) {
    const int fewest = fewestDaysFor(request.gamesPerTeam);
    const int longest = availableDays(request.startMonth) * 9 / 10;
    const int preferred = std::clamp(2 * request.gamesPerTeam + 2, fewest, std::max(fewest, longest));
    return {{preferred, false}, {(preferred + fewest) / 2, false}, {fewest, false}, {fewest, true}};
}

}  // namespace

std::string gridDayName(int month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%d", kMonthNames[std::clamp(month, 0, kPostMonth)], day + 1);
    return text;
}

std::optional<std::string> scheduleRequestProblem(const CLeagueDef& league, const CScheduleRequest& request) {
    if (league.teamCount < 2 || league.teamCount > kMaxTeams) {
        char text[120];
        std::snprintf(text, sizeof text, "A schedule needs a league of 2 to %d teams; this league has %d.",
                      kMaxTeams, league.teamCount);
        return std::string(text);
    }
    if (request.gamesPerTeam < 1 || request.gamesPerTeam > kMaxScheduleGames)
        return std::string("The number of games per team must be between 1 and 99.");
    if (request.startMonth < 0 || request.startMonth >= kSeasonMonths)
        return std::string("The season must start in one of the months Oct to Sep.");
    const int days = availableDays(request.startMonth);
    const long long games = static_cast<long long>(league.teamCount) * request.gamesPerTeam / 2;
    if (fewestDaysFor(request.gamesPerTeam) > days || games > static_cast<long long>(days) * kMaxGamesPerDay)
        return fitProblem(request);
    return std::nullopt;
}

CMadeSchedule makeSchedule(const CLeagueDef& league, const CScheduleRequest& request) {
    if (auto problem = scheduleRequestProblem(league, request)) throw CScheduleError(*problem);
    const CTeamGroups groups = teamGroups(league);
    const int n = groups.teamCount;
    CRandom random(request.seed);
    CPairCounter counter(groups, request, random);
    CMadeSchedule made;
    made.shortTeam = counter.fill();
    const CPairTable<int> home = splitHomeAndRoad(counter.counts(), n, random);

    for (const CPlanShape& shape : planShapes(request)) {
        CScheduleGrid grid;
        CRandom dayRandom(request.seed);
        CDayPlanner planner(home, n, shape.span, shape.packed, dayRandom);
        if (!planner.plan(request.startMonth, grid)) continue;
        made.grid = grid;
        for (int v = 1; v <= n; ++v)
            for (int h = 1; h <= n; ++h) {
                made.games[v] += home[v][h] + home[h][v];
                made.homeGames[h] += home[v][h];
                made.gameCount += home[v][h];
            }
        bool first = true;
        for (int m = 0; m < kSeasonMonths; ++m)
            for (int d = 0; d < kDays; ++d)
                for (int s = 0; s < kDaySlots; ++s)
                    if (grid.at(m, d, s).matchup > 0) {
                        if (first) made.first = {m, d, s};
                        first = false;
                        made.last = {m, d, s};
                    }
        return made;
    }
    throw CScheduleError(fitProblem(request));
}

}  // namespace brellion
