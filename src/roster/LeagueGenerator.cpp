/*
 * Builds a made-up league from a plan and writes it as one transaction. Each team gets a strength
 * and a list of prospects with expected counts, one scale taken over all teams turns those counts
 * into whole statistics, and the results become rated players in roster slots. All teams'
 * prospects must therefore exist before the first player is made. The arithmetic is in integers
 * with fixed units (tenths, hundredths, thousandths), and generateRosters feeds its draws from one
 * generator seeded by the plan, so adding or reordering draws changes what a seed yields.
 */
#include "roster/LeagueGenerator.h"

#include "data/Archive.h"
#include "data/LeagueAverages.h"
#include "data/LeagueTransaction.h"
#include "data/ScheduleFile.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "data/Random.h"
#include "roster/DemoNames.h"
#include "data/ratings.h"
#include "season/ScheduleMaker.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <stdexcept>

namespace brellion {

namespace {

// The order is shared by the columns of kReferenceTenths and of per36 in kProfiles; a kind added
// or moved here must be moved there too.
enum ECount {
    kTwoAtt, kTwoMade, kThreeAtt, kThreeMade, kFtAtt, kFtMade, kOffReb, kDefReb, kAst, kStl, kTov, kBlk, kPf,
    kCountKinds
};

using CCounts = std::array<long long, kCountKinds>;

// A real league's counts per team game, in tenths (the 1999-2000 averages, field
// goals split into two- and three-pointers).
constexpr CCounts kReferenceTenths = {684, 320, 137, 48, 253, 190, 124, 305, 223, 79, 155, 52, 233};

constexpr int kPositionKinds = 5;

// What a player of each position does per 36 minutes, in hundredths (the made
// shots come from the percentages, in thousandths).
struct CPositionProfile {
    // 1050 stands for 10.5 per 36 minutes. The three columns for made shots are 0 because
    // expectCounts fills them from the percentages.
    CCounts per36;
    int twoPct, threePct, ftPct;
};

// Rows run PG, SG, SF, PF, C, the position numbers 0 to 4 used throughout.
constexpr CPositionProfile kProfiles[kPositionKinds] = {
    {{1050, 0, 250, 0, 380, 0, 60, 300, 700, 160, 300, 20, 280}, 450, 355, 810},
    {{1070, 0, 380, 0, 420, 0, 90, 330, 330, 130, 230, 30, 280}, 455, 360, 800},
    {{1120, 0, 230, 0, 440, 0, 170, 450, 270, 120, 220, 60, 320}, 465, 340, 770},
    {{1200, 0, 50, 0, 480, 0, 280, 650, 200, 90, 220, 100, 380}, 475, 280, 720},
    {{1140, 0, 10, 0, 500, 0, 310, 700, 170, 70, 240, 190, 420}, 495, 200, 660},
};

// The roles of a roster, best first: minutes per game in tenths, games played,
// and the share of the shots taken (thousandths; the star's is set per team).
struct CRole {
    int mpgTenths, gamesLow, gamesHigh, usage;
};

// The first row reads 36.5 minutes a game and 70 to 82 games. Its usage of 0 is not meant for use:
// teamProspects passes the star's own figure instead, and free agents start at a later row.
constexpr CRole kRoles[kTeamSlots - 1] = {
    {365, 70, 82, 0},    {345, 66, 82, 1150}, {330, 64, 82, 1000}, {315, 62, 82, 950}, {300, 60, 82, 900},
    {265, 60, 82, 1080}, {215, 55, 82, 950},  {180, 50, 80, 920},  {145, 45, 78, 900}, {120, 35, 75, 880},
    {100, 25, 70, 850},  {80, 15, 60, 830},   {60, 8, 40, 820},    {50, 5, 30, 800},
};
constexpr int kStarters = 5;
constexpr int kDressed = 12;
constexpr int kMaxMinutesPerGame = 44;
// On the same scale as the team strengths, where half the value is added to 1000: -30 gives a
// steals multiplier of 985.
constexpr int kFreeAgentStrength = -30;
constexpr int kFirstFreeAgentRole = 7;

// A player before his counts are scaled to the league.
struct CProspect {
    int position = 0;
    // An index into kRoles, 0 for the star. It stays with the player when teamRoster reorders the
    // starters.
    int role = 0;
    int games = 0;
    int minutes = 0;
    CCounts raw{};  // expected counts, in thousandths
    int clutch = 2;
    int consistency = 2;
};

void shuffle(std::vector<int>& items, CRandom& random) {
    // Walks from the end and swaps each item with one at or before it. The code relies on rnd(n)
    // giving 1 to n, so rnd(i + 1) - 1 is 0 to i.
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[random.rnd(i + 1) - 1]);
}

// Both ends are included, and high must not be below low: between 2 and 3 draws rnd(2), giving 2
// or 3.
int between(CRandom& random, int low, int high) { return low + random.rnd(high - low + 1) - 1; }

// Bell-shaped around 1000 (thousandths), from `low` to 2000 - low.
int spread(CRandom& random, int low) {
    // Adding two equal draws makes the middle the most likely. With low at 800, half is 200 and
    // the result runs from 800 to 1200.
    const int half = 1000 - low;
    return low + (random.rnd(half + 1) - 1) + (random.rnd(half + 1) - 1);
}

void validatePlan(const CLeaguePlan& plan) {
    std::size_t teams = 0;
    for (const auto& division : plan.divisionTeams) teams += division.size();
    // Later code relies on these limits: the sort in teamRoster needs five starters, kRoles has a
    // row for kTeamSlots - 1 players, and the team arrays hold kMaxTeams.
    if (teams < 2 || teams > kMaxTeams || plan.playersPerTeam < 8 || plan.playersPerTeam > kTeamSlots - 1 ||
        plan.freeAgents < 0 || plan.freeAgents > kFreeAgentSlots || plan.strengthSpread < 0 ||
        plan.strengthSpread > 300)
        throw std::invalid_argument("league plan out of range");
}

std::string lowerCase(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative char values,
    // as accented letters can have.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Team strengths from -spread to +spread in a random order, most of them near the middle.
std::vector<int> teamStrengths(int teams, int spread, CRandom& random) {
    std::vector<int> strengths;
    for (int k = 0; k < teams; ++k) {
        // u runs evenly from -100 to 100, and the cubic term pulls the middle values inwards. With
        // a spread of 200, u = 100 gives 200, but u = 50 gives (50 + 12) / 2 = 31 percent, which
        // is 62. The test for one team avoids a division by zero.
        const long long u = teams == 1 ? 0 : -100 + 200LL * k / (teams - 1);
        strengths.push_back(static_cast<int>((u + u * u * u / 10000) / 2 * spread / 100));
    }
    shuffle(strengths, random);
    return strengths;
}

// Starters first, one at each position, then a bench that covers the positions
// again before doubling any.
std::vector<int> rosterPositions(int players, CRandom& random) {
    std::vector<int> positions;
    auto appendShuffledPositions = [&](int count) {
        std::vector<int> all = {0, 1, 2, 3, 4};
        shuffle(all, random);
        positions.insert(positions.end(), all.begin(), all.begin() + count);
    };
    appendShuffledPositions(kStarters);
    // With 8 players the bench gets three different positions; with 12 it gets all five again and
    // the loop below draws two more freely.
    appendShuffledPositions(std::min(kPositionKinds, players - kStarters));
    while (static_cast<int>(positions.size()) < players) positions.push_back(random.rnd(kPositionKinds) - 1);
    return positions;
}

// Shares `total` in proportion to `weights`, exactly, the rest of the division
// going to the largest remainders.
std::vector<int> apportion(const std::vector<long long>& weights, long long total) {
    // The weights must add up to more than zero, since this is the divisor.
    const long long sum = std::accumulate(weights.begin(), weights.end(), 0LL);
    std::vector<int> shares(weights.size());
    std::vector<std::pair<long long, std::size_t>> remainders;
    long long given = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        shares[i] = static_cast<int>(weights[i] * total / sum);
        given += shares[i];
        // Negated so that an ascending sort puts the largest remainder first; ties go to the lower
        // index. Weights 1, 1, 1 sharing 10 give 3, 3, 3, and the first then gets the one left
        // over.
        remainders.push_back({-(weights[i] * total % sum), i});
    }
    std::sort(remainders.begin(), remainders.end());
    for (std::size_t k = 0; given < total; ++k, ++given) ++shares[remainders[k % remainders.size()].second];
    return shares;
}

// The team's minutes add up to exactly its season's minutes; nobody above 44 a game.
void shareTeamMinutes(std::vector<CProspect>& team) {
    std::vector<long long> weights;
    // Games times minutes per game, so a player who misses games gets a smaller part of the
    // season's minutes.
    for (const auto& p : team) weights.push_back(static_cast<long long>(p.games) * kRoles[p.role].mpgTenths);
    const std::vector<int> minutes = apportion(weights, kTeamSeasonMinutes);
    int excess = 0;
    for (std::size_t i = 0; i < team.size(); ++i) {
        // A player with 70 games can hold at most 3080 minutes; what is cut off is collected in
        // excess.
        team[i].minutes = std::min(minutes[i], team[i].games * kMaxMinutesPerGame);
        excess += minutes[i] - team[i].minutes;
    }
    // The excess goes to players in roster order, the best role first, each up to his own limit.
    for (auto& p : team) {
        const int room = std::min(excess, p.games * kMaxMinutesPerGame - p.minutes);
        p.minutes += room;
        excess -= room;
    }
}

// Expected counts from the profile, the minutes and the team's strength; better
// teams shoot better, pass, defend and rebound more and lose the ball less.
void expectCounts(CProspect& p, int usage, int strength, CRandom& random) {
    const CPositionProfile& profile = kProfiles[p.position];
    // Passing and turnovers follow only half of a player's extra share of shots: a usage of 1600
    // counts as 1300 here.
    const long long ballUsage = 1000 + (usage - 1000) / 2;
    CCounts multiplier{};
    multiplier[kTwoAtt] = usage;
    // The low bound of 400 lets three-point shooting vary from 0.4 to 1.6 times the profile, far
    // more than the 0.8 to 1.2 applied to the counts below.
    multiplier[kThreeAtt] = usage * spread(random, 400) / 1000;
    multiplier[kFtAtt] = usage * (1000 + strength / 2) / 1000;
    multiplier[kOffReb] = multiplier[kDefReb] = 1000 + strength / 3;
    multiplier[kAst] = ballUsage * (1000 + strength / 2) / 1000;
    multiplier[kStl] = multiplier[kBlk] = 1000 + strength / 2;
    multiplier[kTov] = ballUsage * (1000 - strength / 2) / 1000;
    multiplier[kPf] = 1000 - strength / 3;
    // The divisor is 36 minutes times 100 for the hundredths times 1000 for each of the two
    // factors, less 1000 to leave thousandths. For 3000 minutes at 1050 with both factors at 1000,
    // the result is 875000, or 875 attempts.
    for (ECount kind : {kTwoAtt, kThreeAtt, kFtAtt, kOffReb, kDefReb, kAst, kStl, kTov, kBlk, kPf})
        p.raw[kind] = p.minutes * profile.per36[kind] * spread(random, 800) * multiplier[kind] / 3600000;

    // Percentages are in thousandths. A point guard who is the star of a team of strength 60 gets
    // 450 + 15 + 10 = 475 before the random part, so 875000 attempts give 415625 made.
    const int twoPct = profile.twoPct + strength / 4 + between(random, -20, 20) + (p.role == 0 ? 10 : 0);
    const int threePct = profile.threePct + strength / 5 + between(random, -30, 30);
    const int ftPct = profile.ftPct + between(random, -60, 60);
    p.raw[kTwoMade] = p.raw[kTwoAtt] * twoPct / 1000;
    p.raw[kThreeMade] = p.raw[kThreeAtt] * threePct / 1000;
    p.raw[kFtMade] = p.raw[kFtAtt] * ftPct / 1000;
}

CProspect teamProspect(int position, int role, CRandom& random) {
    CProspect p;
    p.position = position;
    p.role = role;
    // Minutes and counts stay at zero here, because minutes depend on the games of the whole team
    // and counts depend on minutes.
    p.games = between(random, kRoles[role].gamesLow, kRoles[role].gamesHigh);
    p.clutch = role == 0 ? between(random, 2, 3) : between(random, 1, 3);
    p.consistency = between(random, 1, 3);
    return p;
}

std::vector<CProspect> teamProspects(int players, int strength, CRandom& random) {
    const std::vector<int> positions = rosterPositions(players, random);
    // The star of a stronger team shoots more, within limits: a draw of 1750 on strength 100 gives
    // 1850 and is held at 1800.
    const int starUsage = std::clamp(between(random, 1300, 1750) + strength, 1150, 1800);
    std::vector<CProspect> team;
    for (int role = 0; role < players; ++role) team.push_back(teamProspect(positions[role], role, random));
    // Must come between the two loops: it needs the games of all players, and expectCounts needs
    // the minutes it sets.
    shareTeamMinutes(team);
    for (auto& p : team) expectCounts(p, p.role == 0 ? starUsage : kRoles[p.role].usage, strength, random);
    return team;
}

CProspect freeAgentProspect(int index, CRandom& random) {
    CProspect p;
    // Cycles through the positions so that free agents cover them evenly; generateRosters repeats
    // the formula to find the depth field to set.
    p.position = index % kPositionKinds;
    p.role = between(random, kFirstFreeAgentRole, kTeamSlots - 2);
    p.games = between(random, kRoles[p.role].gamesLow, kRoles[p.role].gamesHigh);
    // Tenths times thousandths, hence 10000: 50 games at 14.5 minutes with a factor of 1000 give
    // 725 minutes. There is no team total to share here.
    p.minutes = p.games * kRoles[p.role].mpgTenths * spread(random, 800) / 10000;
    p.clutch = between(random, 1, 3);
    p.consistency = between(random, 1, 3);
    expectCounts(p, kRoles[p.role].usage, kFreeAgentStrength, random);
    return p;
}

// Expected counts become whole counts, each kind scaled so that the league's
// teams together match the reference per team game.
struct CLeagueScale {
    CCounts target{};  // thousandths
    CCounts expected{};

    long long count(const CProspect& p, ECount kind) const {
        // A kind nobody is expected to have gives 0 instead of a division by zero.
        if (expected[kind] == 0) return 0;
        // Scales by target over expected, drops the thousandths and rounds halves up: raw 875000
        // at a ratio of 0.9 is 787.5 and becomes 788. Rounding is per player, so league totals can
        // be slightly off the target.
        return (2 * p.raw[kind] * target[kind] + expected[kind] * 1000) / (2 * expected[kind] * 1000);
    }
};

CLeagueScale leagueScale(const std::vector<std::vector<CProspect>>& teams) {
    CLeagueScale scale;
    const long long teamGames = static_cast<long long>(teams.size()) * kRealSeasonGames;
    // The factor 100 turns tenths into the thousandths used by the raw counts: 68.4 two-point
    // attempts a game become 68400 per team game.
    for (int kind = 0; kind < kCountKinds; ++kind) scale.target[kind] = kReferenceTenths[kind] * teamGames * 100;
    for (const auto& team : teams)
        for (const auto& p : team)
            for (int kind = 0; kind < kCountKinds; ++kind) scale.expected[kind] += p.raw[kind];
    return scale;
}

// The limits passed in are those editFields() accepts for the same statistics.
int fieldMax(long long value, int max) { return static_cast<int>(std::clamp<long long>(value, 0, max)); }

CPlayer playerOf(const CProspect& p, const CLeagueScale& scale, const std::string& name) {
    CCounts c{};
    for (int kind = 0; kind < kCountKinds; ++kind) c[kind] = scale.count(p, static_cast<ECount>(kind));
    CPlayer player;
    player.name = name;
    player.position = kPositionNames[p.position + 1];
    player.games = p.games;
    player.minutes = p.minutes;
    // At least one two-point attempt, so that field goals attempted cannot be zero.
    const long long twoAtt = std::max(c[kTwoAtt], 1LL);
    const int threeAtt = fieldMax(c[kThreeAtt], 999);
    player.threeAttempted = threeAtt;
    // Made and attempted shots are scaled by different ratios and rounded separately, so made
    // could come out above attempted; the minimum here and in the lines for field goals and free
    // throws prevents that.
    player.threeMade = fieldMax(std::min<long long>(c[kThreeMade], threeAtt), 999);
    player.fgAttempted = fieldMax(twoAtt + threeAtt, 9999);
    player.fgMade = fieldMax(std::min(c[kTwoMade], twoAtt) + player.threeMade, 9999);
    player.ftAttempted = fieldMax(c[kFtAtt], 9999);
    player.ftMade = fieldMax(std::min(c[kFtMade], c[kFtAtt]), 9999);
    player.offRebounds = fieldMax(c[kOffReb], 999);
    // Added to the offensive rebounds already stored, so the total cannot be below them.
    player.rebounds = fieldMax(player.offRebounds + c[kDefReb], 9999);
    player.assists = fieldMax(c[kAst], 9999);
    player.steals = fieldMax(c[kStl], 999);
    player.turnovers = fieldMax(c[kTov], 999);
    player.blocks = fieldMax(c[kBlk], 999);
    player.fouls = fieldMax(c[kPf], 999);
    player.clutch = p.clutch;
    player.consistency = p.consistency;
    // Must come after the statistics are set, since the ratings are calculated from them.
    calculateRatings(player);
    return player;
}

int& depthAt(CPlayer& player, int position) {
    // Position 0 is PG and 4 is C. The returned reference points into the player passed in, so it
    // lasts only as long as he does.
    int* depths[kPositionKinds] = {&player.depthPG, &player.depthSG, &player.depthSF, &player.depthPF, &player.depthC};
    return *depths[position];
}

// 1st to 4th at his own position in the order of the roster, "ok" at a
// neighbouring one.
void setDepthCharts(std::vector<CProspect>& order, std::vector<CPlayer>& players, CRandom& random) {
    std::array<int, kPositionKinds> listed{};
    for (std::size_t i = 0; i < players.size(); ++i) {
        const int own = order[i].position;
        // order and players must run in parallel. The starters come first, one at each position,
        // so each is 1st at his own; a fifth man at a position is also listed as 4th.
        depthAt(players[i], own) = std::min(++listed[own], 4);
    }
    for (std::size_t i = 0; i < players.size(); ++i) {
        const int own = order[i].position;
        // PG can only move to SG and C only to PF; for the three between, a draw picks the side.
        // The draw is skipped for PG and C.
        const int neighbour = own == 0 ? 1 : own == kPositionKinds - 1 ? own - 1 : own + (random.rnd(2) == 1 ? -1 : 1);
        if (depthAt(players[i], neighbour) == 0) depthAt(players[i], neighbour) = 5;
    }
}

// Slots: the starters from PG to C, then the bench from the sixth man down.
CTeamRoster teamRoster(std::vector<CProspect> team, const CLeagueScale& scale,
                       std::vector<std::string>::const_iterator names, CRandom& random) {
    // Only the first five are sorted, so the bench keeps its order by role. Prospects are sorted
    // before they become players, which keeps the two lists parallel for setDepthCharts.
    std::stable_sort(team.begin(), team.begin() + kStarters,
                     [](const CProspect& a, const CProspect& b) { return a.position < b.position; });
    std::vector<CPlayer> players;
    // The iterator is a copy, so the caller has to move its own past these names.
    for (const auto& p : team) players.push_back(playerOf(p, scale, *names++));
    setDepthCharts(team, players, random);
    CTeamRoster roster;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Slots count from 1, and the first 12 players are marked active.
        roster[i + 1] = players[i];
        roster[i + 1].active = i < kDressed ? 1 : 0;
    }
    return roster;
}

}  // namespace

CLeagueDef leagueDefinitionOf(const CLeaguePlan& plan) {
    validatePlan(plan);
    CLeagueDef def;
    def.playoffFormat = plan.playoffFormat;
    def.roundSeries = plan.roundSeries;
    def.conferenceName = plan.conferenceNames;
    def.divisionName = plan.divisionNames;
    def.injuries = plan.injuries;
    for (int d = 0; d < 4; ++d) {
        // A copy, because the plan is const. Sorting ignores case, so "a" comes before "B".
        std::vector<std::string> names = plan.divisionTeams[d];
        std::stable_sort(names.begin(), names.end(),
                         [](const std::string& a, const std::string& b) { return lowerCase(a) < lowerCase(b); });
        for (const auto& name : names) {
            CLeagueTeamEntry& entry = def.teams[def.teamCount++];
            entry.name = name;
            entry.control = ETeamControl::Simulate;
            // Divisions 0 and 1 belong to conference 0, and 2 and 3 to conference 1.
            entry.conference = plan.conferenceNames[d / 2];
            entry.division = plan.divisionNames[d];
        }
    }
    return def;
}

CRosterData generateRosters(const CLeaguePlan& plan) {
    const CLeagueDef def = leagueDefinitionOf(plan);
    const int teams = def.teamCount;
    CRandom random(plan.seed);
    // One call makes the names for teams and free agents together; they are then handed out in
    // order, first to the teams and last to the free agents.
    const std::vector<std::string> names =
        makePlayerNames(static_cast<std::size_t>(teams * plan.playersPerTeam + plan.freeAgents), random);
    const std::vector<int> strengths = teamStrengths(teams, plan.strengthSpread, random);

    std::vector<std::vector<CProspect>> prospects;
    for (int t = 0; t < teams; ++t) prospects.push_back(teamProspects(plan.playersPerTeam, strengths[t], random));
    // Taken from the teams alone; free agents are scaled by it later but do not affect it.
    const CLeagueScale scale = leagueScale(prospects);

    CRosterData data;
    auto nextName = names.cbegin();
    for (int t = 1; t <= teams; ++t) {
        data.teamNames[t] = def.teams[t - 1].name;
        data.teams[t] = teamRoster(prospects[t - 1], scale, nextName, random);
        // Steps over the names teamRoster has just used, exactly one per player.
        nextName += plan.playersPerTeam;
    }
    for (int n = 1; n <= plan.freeAgents; ++n) {
        CPlayer player = playerOf(freeAgentProspect(n - 1, random), scale, *nextName++);
        // Free agents have no place in a team's order, so they get "ok" (5) at their own position.
        depthAt(player, (n - 1) % kPositionKinds) = 5;
        // Set here because writeGeneratedLeague computes support only for the teams.
        player.teammateSupport = encodeTeammateSupport(0.0);
        data.freeAgents[n] = player;
    }
    return data;
}

void writeGeneratedLeague(const std::string& folder, const CLeaguePlan& plan) {
    const CLeagueDef def = leagueDefinitionOf(plan);
    // Builds its own definition from the same plan, so team t in the rosters is entry t - 1 of
    // def.
    CRosterData data = generateRosters(plan);

    CLeagueTransaction tx(folder, plan.leagueName);
    const std::string rosterPath = tx.files().roster();
    // The file is filled with zeros at its full size first, so the two halves are written into an
    // image that already exists.
    tx.replace(rosterPath, std::string(kRosterFileSize, '\0'));
    writeHalf(tx, rosterPath, ERosterHalf::A, data);
    // Support as the editor's save computes it, from the averages of the totals just written.
    const CLeagueAverages averages = leagueAveragesOf(decodeTotals(tx.image(rosterPath)));
    CTeamMinutes noMinutes;
    noMinutes.fill(-1);
    // Support depends on league averages, which are known only once the first write of half A can
    // be decoded. That is why half A is written a second time below.
    for (int t = 1; t <= def.teamCount; ++t)
        updateTeammateSupport(data.teams[t], noMinutes, averages.lgFga48, averages.lgFta48, averages.lgThreeFga48);
    writeHalf(tx, rosterPath, ERosterHalf::A, data);
    // The same data as half A, so resetting the rosters in the editor, which reads half B, brings
    // back the league as generated.
    writeHalf(tx, rosterPath, ERosterHalf::B, data);

    writeLeagueFile(tx, def);
    const CMadeSchedule season = makeSchedule(def, {plan.scheduleGames, 0, plan.seed});
    writeScheduleGrid(tx, season.grid, true);
    tx.replace(tx.files().statistics(), std::string(kStatisticsFileSize, '\0'));
    tx.archive(archiveClearSeasonOperation());
    // Comes last, so an exception in an earlier step leaves the function before the commit.
    tx.commit();
}

}  // namespace brellion
