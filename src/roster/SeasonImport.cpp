/*
 * Turns the text of a season's player totals into a complete league in memory and, as a separate
 * step, writes that league to disk. Rows are grouped by team, the season is settled, unknown
 * counts are estimated, and the teams get names, divisions and playoffs; rosters, free agents,
 * schedule, strengths and moves are then built on these. The stages hand each other pointers to
 * rows of the parsed file, and these pointers are also the identity of a player or of his stint
 * with a team. The parsed file's row lists must therefore not be moved or resized until the import
 * is done.
 */
#include "roster/SeasonImport.h"

#include "data/AsPlayedFile.h"
#include "data/Archive.h"
#include "data/CalibrationFile.h"
#include "data/LeagueAverages.h"
#include "data/LeagueTransaction.h"
#include "data/StatisticsFile.h"
#include "data/file_io.h"
#include "data/ratings.h"
#include "data/stat_format.h"
#include "engine/GameSetup.h"
#include "engine/LeagueCalibration.h"
#include "roster/DemoNames.h"
#include "roster/LeagueGenerator.h"
#include "roster/player_names.h"
#include "roster/real_teams.h"
#include "roster/season_csv_estimates.h"
#include "roster/schedule_csv.h"
#include "season/ScheduleMaker.h"
#include "season/LeagueSetupModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace brellion {

namespace {

constexpr int kRosterPlayers = kTeamSlots - 1;  // slot 15 stays empty
constexpr int kDressedPlayers = 12;
constexpr int kStarters = 5;
constexpr int kMinTeamPlayers = 5;
constexpr int kDivisionTeams = 8;
constexpr int kPositionCount = 5;
constexpr int kFirstThreePointSeason = 1979;  // 1979-80
constexpr const char* kPositionTexts[kPositionCount + 1] = {"", "PG", "SG", "SF", "PF", " C"};
constexpr const char* kDefaultConferences[2] = {"Eastern", "Western"};
constexpr const char* kDefaultDivisions[4] = {"Atlantic", "Central", "Midwest", "Pacific"};

// One team of the file while the league is put together.
struct CTeamPlan {
    CImportedTeam team;
    int division = 0;
    ETeamControl control = ETeamControl::Simulate;
    // Line of the first row seen for the team, so that an error about the whole team can point
    // into the file.
    int firstLine = 0;
    // Not owned: these point into the parsed file's lists, so later changes to a row's statistics
    // show here too.
    std::vector<const CSeasonRow*> players;  // most minutes first
};

// The league's frame: group names, playoffs and injuries.
struct CFrame {
    std::array<std::string, 2> conferences{kDefaultConferences[0], kDefaultConferences[1]};
    std::array<std::string, 4> divisions{kDefaultDivisions[0], kDefaultDivisions[1], kDefaultDivisions[2],
                                         kDefaultDivisions[3]};
    // Unset means that the alignment file made no choice and `settlePlayoffs` picks one; an empty
    // text is a choice of its own and means no playoffs.
    std::optional<std::string> playoffFormat;
    std::optional<std::array<std::string, kPlayoffRounds>> roundSeries;
    int injuries = 1;
};

// Equal minutes are decided by the line in the file, because `std::sort` gives no fixed order to
// equal elements and the same file should give the same league.
bool moreMinutes(const CSeasonRow* a, const CSeasonRow* b) {
    if (a->stats.minutes != b->stats.minutes) return a->stats.minutes > b->stats.minutes;
    return a->line < b->line;
}

// The rows that go to the teams: one per player, a traded one's season on his
// last team; or, with `eachTeam`, a traded player's row for each of his teams.
struct CTeamRows {
    std::vector<const CSeasonRow*> rows;  // in the file's order
    // Only team rows of traded players are entered, so being in the map is itself the sign of a
    // traded player.
    std::map<const CSeasonRow*, const CSeasonRow*> seasonOf;  // a traded player's team row: his season row

    // Gives the row that stands for the whole player: a player who is not in the map is his own
    // season row. Comparing these results tells whether two rows belong to the same man.
    const CSeasonRow* player(const CSeasonRow* row) const {
        const auto found = seasonOf.find(row);
        return found == seasonOf.end() ? row : found->second;
    }
    bool traded(const CSeasonRow* row) const { return seasonOf.count(row) > 0; }
};

// A season row is used only when no team row was taken for it, so that no games count twice. With
// `eachTeam`, a season of 70 games split 30 and 40 gives the two team rows and not the 70; without
// it, no team row passes the test and each player gives his season row.
CTeamRows teamRowsOf(const CSeasonFile& file, bool eachTeam) {
    CTeamRows teamRows;
    for (const CSeasonRow& player : file.players) {
        bool traded = false;
        for (const CSeasonRow& row : file.teamRows) {
            if (!eachTeam || row.seasonLine != player.line) continue;
            teamRows.rows.push_back(&row);
            teamRows.seasonOf[&row] = &player;
            traded = true;
        }
        if (!traded) teamRows.rows.push_back(&player);
    }
    return teamRows;
}

std::vector<CTeamPlan> teamPlans(const CTeamRows& rows, const std::string& fileName, const std::string& teamColumn) {
    // The map sorts by abbreviation, so the plans come out in alphabetical order wherever the
    // teams stand in the file. `alignRealTeams` fills the divisions in that order.
    std::map<std::string, CTeamPlan> byAbbreviation;
    for (const CSeasonRow* row : rows.rows) {
        CTeamPlan& plan = byAbbreviation[row->team];
        if (plan.players.empty()) {
            plan.team.abbreviation = row->team;
            plan.firstLine = row->line;
        }
        plan.players.push_back(row);
    }
    if (byAbbreviation.size() > static_cast<std::size_t>(kMaxTeams))
        throw CImportError(fileName + ": column \"" + teamColumn + "\": " + std::to_string(byAbbreviation.size()) +
                           " teams; a league holds at most " + std::to_string(kMaxTeams));
    if (byAbbreviation.size() < 2)
        throw CImportError(fileName + ": column \"" + teamColumn + "\": " + std::to_string(byAbbreviation.size()) +
                           (byAbbreviation.size() == 1 ? " team" : " teams") + "; a league needs at least 2");
    std::vector<CTeamPlan> plans;
    for (auto& [abbreviation, plan] : byAbbreviation) {
        if (plan.players.size() < static_cast<std::size_t>(kMinTeamPlayers))
            throw CImportError(fileName + ": line " + std::to_string(plan.firstLine) + ", column \"" + teamColumn +
                               "\": team " + abbreviation + " has " + std::to_string(plan.players.size()) +
                               (plan.players.size() == 1 ? " player" : " players") + "; a team needs at least 5");
        // A traded player ranks by his season, so that a short stint of a regular makes the roster.
        std::sort(plan.players.begin(), plan.players.end(), [&rows](const CSeasonRow* a, const CSeasonRow* b) {
            // With a season of 2400 minutes split 2000 and 400, both rows rank as 2400 on their
            // teams. The second condition orders two rows of the same player on one team by their
            // own minutes.
            return moreMinutes(rows.player(a), rows.player(b)) ||
                   (rows.player(a) == rows.player(b) && moreMinutes(a, b));
        });
        // Counts everyone the file has for the team, before the cut to roster size, so it can be
        // more than the roster holds.
        plan.team.playersInFile = static_cast<int>(plan.players.size());
        plans.push_back(std::move(plan));
    }
    return plans;
}

// The season whose teams the file holds: as the file says, as its name says,
// else the one its abbreviations fit best.
struct CSeasonFound {
    int season = kLastRealSeason;
    std::string source;
};

CSeasonFound seasonOfFile(const CSeasonFile& file, const std::vector<CTeamPlan>& plans, const std::string& fileName) {
    if (const std::optional<int> season = seasonNamedIn(file.season)) return {*season, "the file's SEASON column"};
    // Only the part after the last slash is searched, so a year in a folder's name does not count.
    // Without a slash, `find_last_of` gives `npos`, adding 1 wraps to 0, and the whole name is
    // kept.
    const std::string baseName = fileName.substr(fileName.find_last_of('/') + 1);
    if (const std::optional<int> season = seasonNamedIn(baseName)) return {*season, "the file's name"};
    std::vector<std::string> abbreviations;
    for (const CTeamPlan& plan : plans) abbreviations.push_back(plan.team.abbreviation);
    return {seasonOfTeams(abbreviations), "the teams' abbreviations"};
}

// Real teams take their nickname and division of the season; others keep their
// abbreviation as their name, go where there is most room and are listed.
void alignRealTeams(std::vector<CTeamPlan>& plans, int season, std::vector<std::string>& unknown) {
    std::array<int, 4> sizes{};
    std::vector<std::string> names;
    // Flipping the lowest bit pairs divisions 0 with 1 and 2 with 3, the two of one conference, so
    // a team that finds its division full stays in its conference if it can. After that the
    // smallest division takes it; with at most 32 teams in four divisions of eight, that one still
    // has room.
    auto place = [&sizes](int preferred) {
        if (sizes[preferred] < kDivisionTeams) return preferred;
        const int partner = preferred ^ 1;
        if (sizes[partner] < kDivisionTeams) return partner;
        return static_cast<int>(std::min_element(sizes.begin(), sizes.end()) - sizes.begin());
    };
    for (CTeamPlan& plan : plans) {
        const std::optional<CRealTeamSeason> real = realTeamInSeason(plan.team.abbreviation, season);
        if (!real) unknown.push_back(plan.team.abbreviation);
        std::string name = real ? real->name : plan.team.abbreviation;
        // The league finds its teams by name later, so a name already taken by an earlier team is
        // not used again; the later team falls back to its abbreviation.
        if (std::find(names.begin(), names.end(), name) != names.end()) name = plan.team.abbreviation;
        names.push_back(name);
        plan.team.name = name;
        // `min_element` returns the first of equal sizes, so with sizes 5, 4, 4, 5 a team that is
        // not known goes to division 1.
        const int preferred =
            real ? real->division : static_cast<int>(std::min_element(sizes.begin(), sizes.end()) - sizes.begin());
        plan.division = place(preferred);
        ++sizes[plan.division];
    }
}

// ---- The alignment file ----

class CAlignmentReader {
public:
    // Only references are kept, the name included, so the reader must not outlive its arguments.
    // `importSeason` uses it as a temporary for one call.
    CAlignmentReader(const std::string& name, std::vector<CTeamPlan>& plans, CFrame& frame)
        : name(name), plans(plans), frame(frame) {}

    // Keys that are absent leave the frame as it was. Teams are read last because `divisionOf`
    // looks up their division among the names in `frame.divisions`, which must be the final ones
    // by then. Values go straight into the plans and the frame, so after an exception both may be
    // half changed and have to be dropped.
    void read(const std::string& text) {
        nlohmann::json json;
        try {
            json = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& error) {  // a syntax error, or a number beyond any type
            fail(std::string("not valid JSON: ") + error.what());
        }
        if (!json.is_object()) fail("not a JSON object");
        if (json.contains("conferenceName")) frame.conferences = names<2>(json["conferenceName"], "conferenceName");
        if (json.contains("divisionName")) frame.divisions = names<4>(json["divisionName"], "divisionName");
        if (json.contains("injuries")) frame.injuries = flag(json["injuries"], "injuries");
        if (json.contains("playoffFormat")) frame.playoffFormat = textOf(json["playoffFormat"], "playoffFormat", 32);
        if (json.contains("roundSeries")) frame.roundSeries = names<kPlayoffRounds>(json["roundSeries"], "roundSeries");
        if (json.contains("teams")) readTeams(json["teams"]);
    }

private:
    [[noreturn]] void fail(const std::string& why) const { throw CImportError(name + ": " + why); }

    std::string textOf(const nlohmann::json& value, const std::string& key, std::size_t width) const {
        if (!value.is_string()) fail("\"" + key + "\" must be a text");
        const std::string text = value.get<std::string>();
        // The width is counted in bytes and not in letters: in UTF-8 an accented letter takes two
        // or more.
        if (text.size() > width) fail("\"" + key + "\" \"" + text + "\" is longer than " + std::to_string(width));
        return text;
    }

    template <std::size_t N>
    std::array<std::string, N> names(const nlohmann::json& value, const std::string& key) const {
        if (!value.is_array() || value.size() != N) fail("\"" + key + "\" must be a list of " + std::to_string(N) + " texts");
        std::array<std::string, N> texts;
        for (std::size_t i = 0; i < N; ++i) {
            texts[i] = textOf(value[i], key, 16);
            if (texts[i].empty()) fail("\"" + key + "\" has an empty text");
        }
        return texts;
    }

    int flag(const nlohmann::json& value, const std::string& key) const {
        // JSON's true and false are not integers and neither is 1.0, so only a plain 0 or 1
        // passes.
        if (!value.is_number_integer() || (value.get<int>() != 0 && value.get<int>() != 1))
            fail("\"" + key + "\" must be 0 or 1");
        return value.get<int>();
    }

    // With an "abbreviation" the entry is found by that alone, and its "name" is free to be a new
    // name. Without one, the "name" has to find the team and may be either its present name or its
    // abbreviation; in the second case `readTeams` then makes the abbreviation the team's name.
    CTeamPlan& teamOf(const nlohmann::json& entry) {
        const bool byAbbreviation = entry.contains("abbreviation");
        const std::string key = byAbbreviation ? "abbreviation" : "name";
        if (!entry.contains(key)) fail("a team needs an \"abbreviation\" or a \"name\"");
        const std::string wanted = textOf(entry[key], key, 32);
        for (CTeamPlan& plan : plans)
            if (wanted == plan.team.abbreviation || (!byAbbreviation && wanted == plan.team.name)) return plan;
        fail("team \"" + wanted + "\" is not in the season file");
    }

    int divisionOf(const nlohmann::json& entry, const std::string& team) const {
        if (!entry.contains("division")) fail("team \"" + team + "\" needs a \"division\"");
        const std::string division = textOf(entry["division"], "division", 16);
        const auto found = std::find(frame.divisions.begin(), frame.divisions.end(), division);
        if (found == frame.divisions.end()) fail("team \"" + team + "\": \"" + division + "\" is not in \"divisionName\"");
        const int index = static_cast<int>(found - frame.divisions.begin());
        // Divisions 0 and 1 belong to conference 0, and 2 and 3 to conference 1, so index 3 gives
        // 3 / 2 = 1. The "conference" of an entry is optional and places nothing; it is only
        // checked against the one that follows from the division.
        if (entry.contains("conference") && textOf(entry["conference"], "conference", 16) != frame.conferences[index / 2])
            fail("team \"" + team + "\": division \"" + division + "\" is not in conference \"" +
                 entry["conference"].get<std::string>() + "\"");
        return index;
    }

    void readTeams(const nlohmann::json& teams) {
        if (!teams.is_array()) fail("\"teams\" must be a list");
        // Teams are remembered by address, since their names change during the loop. Together with
        // the last check of this method, this makes a "teams" list name each team of the season
        // file exactly once.
        std::vector<const CTeamPlan*> listed;
        std::vector<std::string> newNames;
        for (const nlohmann::json& entry : teams) {
            if (!entry.is_object()) fail("each of \"teams\" must be an object");
            CTeamPlan& plan = teamOf(entry);
            if (std::find(listed.begin(), listed.end(), &plan) != listed.end())
                fail("team \"" + plan.team.abbreviation + "\" is listed twice");
            listed.push_back(&plan);
            if (entry.contains("name")) plan.team.name = textOf(entry["name"], "name", 32);
            if (plan.team.name.empty()) fail("team \"" + plan.team.abbreviation + "\" has an empty name");
            // A name is compared only with the names of entries already read, not with names that
            // teams still carry from `alignRealTeams`. Two teams listed by abbreviation can
            // therefore swap their names.
            if (std::find(newNames.begin(), newNames.end(), plan.team.name) != newNames.end())
                fail("two teams are named \"" + plan.team.name + "\"");
            newNames.push_back(plan.team.name);
            plan.division = divisionOf(entry, plan.team.name);
            // A missing "control" means Simulate. A text that `controlOfText` does not know leaves
            // the optional empty, which the next check turns into an error.
            const auto control = entry.contains("control") ? controlOfText(textOf(entry["control"], "control", 8))
                                                           : std::optional(ETeamControl::Simulate);
            if (!control)
                fail("team \"" + plan.team.name + "\": \"control\" must be \"Play\" or \"Simulate\"");
            plan.control = *control;
        }
        for (const CTeamPlan& plan : plans)
            if (std::find(listed.begin(), listed.end(), &plan) == listed.end())
                fail("team " + plan.team.abbreviation + " of the season file is not in \"teams\"");
    }

    const std::string& name;
    std::vector<CTeamPlan>& plans;
    CFrame& frame;
};

std::array<int, 4> divisionSizes(const std::vector<CTeamPlan>& plans) {
    std::array<int, 4> sizes{};
    for (const CTeamPlan& plan : plans) ++sizes[plan.division];
    return sizes;
}

// The format with most playoff teams, conference formats first: the real
// league's sixteen teams in two conference brackets when the league is big enough.
std::string mostRealFormat(const std::vector<std::string>& offered) {
    // The first entry of this list that is offered wins, so its order is the preference. If none
    // is offered the result is empty, which `settlePlayoffs` takes as a league without playoffs.
    for (const char* format : {"8 teams per conference", "4 teams per conference", "4 teams per division",
                               "2 teams per conference", "2 teams per division", "1 team per conference",
                               "1 team per division"})
        if (std::find(offered.begin(), offered.end(), format) != offered.end()) return format;
    return "";
}

// The longest series every round offers; "None" for rounds without teams.
std::array<std::string, kPlayoffRounds> longestSeries(const std::array<std::vector<std::string>, kPlayoffRounds>& offered) {
    std::array<std::string, kPlayoffRounds> series;
    // A round whose list offers nothing stays empty, as the setup dialog leaves it.
    for (int round = 0; round < kPlayoffRounds; ++round) series[round] = offered[round].empty() ? "" : offered[round].back();
    return series;
}

// Fills in what the alignment file left open and checks what it set. Afterwards both optionals of
// the frame hold a value; `leagueOf` reads them without asking, so this has to run first.
void settlePlayoffs(CFrame& frame, const std::vector<CTeamPlan>& plans, const std::string& alignmentName) {
    const std::array<int, 4> sizes = divisionSizes(plans);
    for (int d = 0; d < 4; ++d)
        if (sizes[d] > kDivisionTeams)
            throw CImportError(alignmentName + ": division \"" + frame.divisions[d] + "\" has " +
                               std::to_string(sizes[d]) + " teams; at most 8");
    const std::vector<std::string> offered = offeredPlayoffFormats(sizes);
    if (!frame.playoffFormat) frame.playoffFormat = mostRealFormat(offered);
    // An empty format skips the check, since "no playoffs" is not among the offered texts but is
    // allowed.
    if (!frame.playoffFormat->empty() &&
        std::find(offered.begin(), offered.end(), *frame.playoffFormat) == offered.end())
        throw CImportError(alignmentName + ": playoff format \"" + *frame.playoffFormat +
                           "\" is not offered for these divisions (offered: " + joinedTexts(offered) + ")");
    std::array<std::vector<std::string>, kPlayoffRounds> series;
    for (int round = 0; round < kPlayoffRounds; ++round)
        series[round] = offeredRoundSeries(*frame.playoffFormat, sizes, round);
    if (!frame.roundSeries) frame.roundSeries = longestSeries(series);
    for (int round = 0; round < kPlayoffRounds; ++round) {
        const std::string& text = (*frame.roundSeries)[round];
        // Where a round offers nothing, only an empty text fits; otherwise the text must be one of
        // the list. This `offered` hides the list of formats of the same name for the rest of the
        // loop.
        const bool offered = series[round].empty()
                                 ? text.empty()
                                 : std::find(series[round].begin(), series[round].end(), text) != series[round].end();
        if (!offered)
            throw CImportError(alignmentName + ": round " + std::to_string(round + 1) + " series \"" + text +
                               "\" is not offered (offered: " + joinedTexts(series[round]) + ")");
    }
}

CLeagueDef leagueOf(const std::vector<CTeamPlan>& plans, const CFrame& frame) {
    CLeaguePlan plan;
    plan.conferenceNames = frame.conferences;
    plan.divisionNames = frame.divisions;
    plan.playoffFormat = *frame.playoffFormat;
    plan.roundSeries = *frame.roundSeries;
    plan.injuries = frame.injuries;
    for (const CTeamPlan& team : plans) plan.divisionTeams[team.division].push_back(team.team.name);
    CLeagueDef def = leagueDefinitionOf(plan);
    // `leagueDefinitionOf` orders the teams anew within each division, so a plan's place in
    // `plans` says nothing about its team number, and the control is set by looking up the name.
    // The numbers start at 1 and the array at 0.
    for (const CTeamPlan& team : plans) def.teams[def.teamNumber(team.team.name) - 1].control = team.control;
    return def;
}

// ---- Positions and depth charts ----

// Guard (1) to center (5) from what a player does: big men rebound and block,
// guards pass and shoot threes.
double profilePosition(const CPlayer& p) {
    // The constants are the middle of the scale: 7 rebounds, 0.8 blocks and 4.5 assists per 36
    // minutes with a third of the shots from three give about 3.0. A man with 10 rebounds, 1.8
    // blocks, 2.5 assists and no threes gets 3.0 + 0.75 + 0.6 + 0.5 + 0.66 = 5.51, which
    // `positionKey` cuts to 5.4.
    const double per36 = 36.0 / p.minutes;
    const double threeShare = p.fgAttempted > 0 ? static_cast<double>(p.threeAttempted) / p.fgAttempted : 0.0;
    return 3.0 + 0.25 * (p.rebounds * per36 - 7.0) + 0.6 * (p.blocks * per36 - 0.8) -
           0.25 * (p.assists * per36 - 4.5) - 2.0 * (threeShare - 0.33);
}

// 1 PG .. 5 C, with decimals that rank players of the same position: the file's
// position where it names one (a hyphenated one by its first), else the profile.
double positionKey(const CSeasonRow& row) {
    // The limits keep a rounded profile within 1 to 5. They also keep the decimals added to a
    // named position between -0.24 and +0.24, so the profile ranks players of one position but
    // never rounds them into another: an SF with a profile of 4.0 gets 3.1.
    const double profile = std::clamp(profilePosition(row.stats), 0.6, 5.4);
    // Without a hyphen, `find` gives `npos` and the whole text is kept; "SF-PF" becomes "SF".
    const std::string first = row.position.substr(0, row.position.find('-'));
    // The table holds the center as " C" with a leading space, which is cut off here to compare
    // with the file's "C".
    for (int p = 1; p <= kPositionCount; ++p)
        if (first == std::string(kPositionTexts[p]).substr(p == 5 ? 1 : 0)) return p + (profile - 3.0) / 10.0;
    // A bare "G" leaves the choice to the profile but only between 1 and 2, since 0.6 to 2.4
    // rounds to nothing else; "F" below is held to 3 or 4 in the same way.
    if (first == "G") return std::clamp(profile, 0.6, 2.4);
    if (first == "F") return std::clamp(profile, 2.6, 4.4);
    return profile;
}

int positionOfKey(double key) { return std::clamp(static_cast<int>(std::lround(key)), 1, kPositionCount); }

// Returns a reference, so callers both read and set the depth through it. The position must be 1
// to 5; entry 0 is a null pointer that only fills the place.
int& depthAt(CPlayer& player, int position) {
    int* depths[kPositionCount + 1] = {nullptr, &player.depthPG, &player.depthSG, &player.depthSF, &player.depthPF,
                                       &player.depthC};
    return *depths[position];
}

CPlayer ratedPlayer(const CSeasonRow& row, const std::string& name, int position) {
    // Works on a copy, so the parsed row keeps the file's name and statistics for the steps that
    // still read them.
    CPlayer player = row.stats;
    player.name = name;
    player.position = kPositionTexts[position];
    player.clutch = 2;
    player.consistency = 2;
    calculateRatings(player);
    return player;
}

// The starters: the five with most minutes a game among those who played at least
// a quarter of the team's games, one at each position from guard to center.
std::vector<const CSeasonRow*> chooseStarters(std::vector<const CSeasonRow*> kept) {
    int mostGames = 0;
    for (const CSeasonRow* row : kept) mostGames = std::max(mostGames, row->stats.games);
    // Multiplying avoids a fraction: when the busiest player has 82 games, 21 are enough (84 >=
    // 82) and 20 are not (80).
    auto regular = [mostGames](const CSeasonRow* row) { return row->stats.games * 4 >= mostGames; };
    // Players below the quarter are put last and not removed, so they still fill up the five when
    // there are too few regulars. The stable sort keeps the order of total minutes between players
    // with equal averages.
    std::stable_sort(kept.begin(), kept.end(), [&regular](const CSeasonRow* a, const CSeasonRow* b) {
        if (regular(a) != regular(b)) return regular(a);
        return static_cast<double>(a->stats.minutes) / a->stats.games >
               static_cast<double>(b->stats.minutes) / b->stats.games;
    });
    // Cuts the list to five. `teamPlans` has refused teams with fewer players, so this never adds
    // null pointers.
    kept.resize(kStarters);
    std::stable_sort(kept.begin(), kept.end(),
                     [](const CSeasonRow* a, const CSeasonRow* b) { return positionKey(*a) < positionKey(*b); });
    return kept;
}

// Starters first at 1st, the bench at its own position 2nd to 4th in order of
// minutes, everyone "ok" at the positions beside his own.
void setDepthCharts(CTeamRoster& roster, int players) {
    std::array<int, kPositionCount + 1> listed{};
    for (int s = 1; s <= players; ++s) {
        // The search has no upper limit: it ends because `ratedPlayer` takes every position text
        // from this same table.
        int position = 1;
        while (roster[s].position != kPositionTexts[position]) ++position;
        // The starters hold slots 1 to 5 with one position each, so each position's count is 1
        // before the bench begins. The first bench power forward gets 2, the next 3, and all after
        // that 4.
        depthAt(roster[s], position) = std::min(++listed[position], 4);
    }
    for (int s = 1; s <= players; ++s)
        for (int position = 1; position <= kPositionCount; ++position) {
            // 0 means not listed and 5 is the "ok" mark, so what passes is the rank from the first
            // loop, at the player's own position. A point guard gets the mark only at shooting
            // guard and a center only at power forward, as positions 0 and 6 do not exist.
            if (depthAt(roster[s], position) == 0 || depthAt(roster[s], position) == 5) continue;
            for (int beside : {position - 1, position + 1})
                if (beside >= 1 && beside <= kPositionCount && depthAt(roster[s], beside) == 0)
                    depthAt(roster[s], beside) = 5;
            break;
        }
}

using CNames = std::map<const CSeasonRow*, std::string>;

// The one place that decides who makes a roster: the first 14 of the sorted list. Rosters, names,
// stints and starts all go through it, and they have to agree, because `names.at` throws for a row
// that was given no name.
std::vector<const CSeasonRow*> keptPlayers(const CTeamPlan& plan) {
    return {plan.players.begin(), plan.players.begin() + std::min<std::size_t>(plan.players.size(), kRosterPlayers)};
}

// A traded player's slot on a team he joins later is inactive until he moves.
CTeamRoster teamRoster(const CTeamPlan& plan, const CNames& names, const std::set<const CSeasonRow*>& joinLater) {
    const std::vector<const CSeasonRow*> kept = keptPlayers(plan);
    const std::vector<const CSeasonRow*> starters = chooseStarters(kept);
    CTeamRoster roster;
    int slot = 1;
    int dressed = 0;
    auto place = [&](const CSeasonRow* row, int position) {
        roster[slot] = ratedPlayer(*row, names.at(row), position);
        // The inactive later arrival does not use up one of the 12 places. If one of the first 12
        // joins later, the 13th player dresses in his stead.
        roster[slot].active = !joinLater.count(row) && dressed < kDressedPlayers ? 1 : 0;
        dressed += roster[slot].active;
        ++slot;
    };
    // The slot doubles as the position here: the starters come sorted from guard to center, and
    // `place` raises the slot only after using it. Of keys 1.1, 1.2, 2.9, 3.8 and 5.0 the second
    // player starts at SG although his own key rounds to PG.
    for (const CSeasonRow* row : starters) place(row, slot);
    // The bench keeps the order of `kept`, most minutes first, which is also the order in which
    // places among the dressed 12 and depth ranks are given out.
    for (const CSeasonRow* row : kept)
        if (std::find(starters.begin(), starters.end(), row) == starters.end())
            place(row, positionOfKey(positionKey(*row)));
    setDepthCharts(roster, slot - 1);
    return roster;
}

// ---- Traded players ----

// Each traded player's rows that made their team's roster, in the file's order: the teams he plays for.
using CStints = std::map<const CSeasonRow*, std::vector<const CSeasonRow*>>;

CStints stintsOf(const CTeamRows& rows, const std::vector<CTeamPlan>& plans) {
    std::set<const CSeasonRow*> kept;
    for (const CTeamPlan& plan : plans)
        for (const CSeasonRow* row : keptPlayers(plan)) kept.insert(row);
    CStints stints;
    // Walks the rows and not the set, because the set is ordered by address while the order of a
    // player's teams has to be that of the file.
    for (const CSeasonRow* row : rows.rows)
        if (rows.traded(row) && kept.count(row)) stints[rows.player(row)].push_back(row);
    return stints;
}

std::set<const CSeasonRow*> laterStints(const CStints& stints) {
    std::set<const CSeasonRow*> later;
    // A list exists only because a row was added to it, so there is always a first entry to skip.
    // That first team is where the player begins the season.
    for (const auto& [player, teams] : stints) later.insert(teams.begin() + 1, teams.end());
    return later;
}

std::string teamNameOf(const std::vector<CTeamPlan>& plans, const std::string& abbreviation) {
    // The abbreviation must be one of the plans', as the result is used without a check; the rows
    // passed in come from those same plans.
    return std::find_if(plans.begin(), plans.end(),
                        [&abbreviation](const CTeamPlan& p) { return p.team.abbreviation == abbreviation; })
        ->team.name;
}

// A traded player leaves a team once it has played the share of its schedule
// that his games up to then (his rows so far, in the file's order) are of his
// season's, and no fewer games than he played for it.
std::vector<CPlayerMove> playerMoves(const CStints& stints, const CTeamRows& rows, const std::vector<CTeamPlan>& plans,
                                     const CNames& names, const CSeasonImport& imported) {
    std::vector<CPlayerMove> moves;
    for (const CSeasonRow* row : rows.rows) {
        const auto stint = stints.find(rows.player(row));
        // Lets each traded player through once, at the first of his rows that made a roster. The
        // moves therefore follow the file and not the address order of the `stints` map.
        if (stint == stints.end() || stint->second.front() != row) continue;
        const std::vector<const CSeasonRow*>& teams = stint->second;
        const CSeasonRow& season = *stint->first;
        int gamesSoFar = 0;
        std::size_t next = 1;
        for (const CSeasonRow* teamRow : rows.rows) {
            if (rows.player(teamRow) != &season || next == teams.size()) continue;
            // Games for a team whose roster he did not make still count towards the time that has
            // passed, although no move starts from there; the next line skips such a row only
            // after adding it.
            gamesSoFar += teamRow->stats.games;
            if (teamRow != teams[next - 1]) continue;
            const std::string from = teamNameOf(plans, teamRow->team);
            const int scheduled = scheduledGames(imported.schedule, imported.league.teamNumber(from));
            // Take a season of 80 games split 20, 10 and 50 and teams that play 82. He leaves the
            // first team after 82 * 20 / 80 = 20.5, rounded to 21 of its games, and the second
            // after 82 * 30 / 80 = 30.75, rounded to 31 of that team's.
            const int share = static_cast<int>(std::lround(static_cast<double>(scheduled) * gamesSoFar / season.stats.games));
            // The lower bound is itself capped at the schedule's length, because `std::clamp`
            // needs its lower bound not to exceed the upper one. This matters when the league
            // plays a shorter season than the real one.
            moves.push_back({names.at(&season), from, teamNameOf(plans, teams[next]->team),
                             std::clamp(share, std::min(teamRow->stats.games, scheduled), scheduled)});
            ++next;
        }
    }
    return moves;
}

// Each roster player's starts for the team, for a file that gives them.
void addTeamStarts(std::vector<CPlayerStarts>& starts, const CTeamPlan& plan, const CNames& names) {
    // `started` is empty when the file has no figure, which is not the same as 0 starts; such a
    // player gets no entry.
    for (const CSeasonRow* row : keptPlayers(plan))
        if (row->started) starts.push_back({names.at(row), plan.team.name, *row->started});
}

// ---- Putting the league together ----

// Those beyond the rosters; a traded player who made none of his teams' rosters with his season.
std::vector<const CSeasonRow*> freeAgentPool(const std::vector<CTeamPlan>& plans, const CTeamRows& rows) {
    std::vector<const CSeasonRow*> pool;
    std::set<const CSeasonRow*> onRoster;
    for (const CTeamPlan& plan : plans)
        for (const CSeasonRow* row : keptPlayers(plan)) onRoster.insert(rows.player(row));
    // Starts behind the last roster place, so teams that fit on their roster add nothing.
    for (const CTeamPlan& plan : plans)
        for (std::size_t i = kRosterPlayers; i < plan.players.size(); ++i) {
            const CSeasonRow* player = rows.player(plan.players[i]);
            // A traded player may be cut by several teams and is entered once. If any team kept
            // him he is not a free agent at all.
            if (!onRoster.count(player) && std::find(pool.begin(), pool.end(), player) == pool.end())
                pool.push_back(player);
        }
    // The order decides who is lost, as `importSeason` keeps only as many as there are free agent
    // slots and counts the rest as left out.
    std::sort(pool.begin(), pool.end(), moreMinutes);
    return pool;
}

// Names for everyone who stays in the league; the players with most minutes keep
// the plainest names.
// A traded player's rows for his teams all take the name of his season row.
CNames playerNames(const std::vector<CTeamPlan>& plans, const CTeamRows& rows,
                   const std::vector<const CSeasonRow*>& freeAgents, std::vector<std::string>& renamed) {
    std::vector<const CSeasonRow*> everyone(freeAgents);
    std::vector<const CSeasonRow*> teamRows;
    for (const CTeamPlan& plan : plans)
        for (const CSeasonRow* row : keptPlayers(plan)) {
            teamRows.push_back(row);
            // The list holds season rows only, so a traded player kept by two teams asks for one
            // name and not for two different ones.
            if (std::find(everyone.begin(), everyone.end(), rows.player(row)) == everyone.end())
                everyone.push_back(rows.player(row));
        }
    std::sort(everyone.begin(), everyone.end(), moreMinutes);
    CUniqueNames unique(kMaxPlayerNameLength);
    CNames names;
    for (const CSeasonRow* row : everyone) {
        const std::string name = unique.take(asciiFold(row->name).empty() ? "Player " + std::to_string(row->line)
                                                                          : row->name);
        if (name != row->name)
            renamed.push_back("line " + std::to_string(row->line) + ": " + row->name + " is named \"" + name + "\"");
        names[row] = name;
    }
    // Gives the team rows their entries, since the roster code looks names up by team row. For a
    // player who was not traded this sets his name to itself.
    for (const CSeasonRow* row : teamRows) names[row] = names.at(rows.player(row));
    return names;
}

// The file's counts it did not record take their estimates; the season had no
// three-point line before 1979-80, so its empty three-point cells are zeros.
void estimateUnknownStats(CSeasonFile& file, int season) {
    for (CSeasonRow& row : file.players) estimateUnknownStats(row.stats, row.unknown, season);
    // Team rows carry their own statistics and their own set of unknown counts, so estimating the
    // season rows does not cover them.
    for (CSeasonRow& row : file.teamRows) estimateUnknownStats(row.stats, row.unknown, season);
    if (season >= kFirstThreePointSeason) return;
    // Only the wording of the reported problems changes here, not a statistic. The three-point
    // columns are recognised by how their quoted names begin, "3P or "FG3.
    for (CImportProblem& problem : file.problems)
        if (problem.kind.find(" empty, read as 0") != std::string::npos &&
            (problem.kind.find("\"3P") != std::string::npos || problem.kind.find("\"FG3") != std::string::npos))
            problem.kind += " (no three-point line in " + seasonText(season) + ")";
}

// The range of the teams' real paces over their mean, by the file's rows of
// each team (with their estimates).
double realPaceRange(const CSeasonFile& file, int season) {
    std::map<std::string, std::vector<CPlayer>> teams;
    // Goes by the file's rows and not by the rosters, so players beyond the 14 kept still count in
    // their team's pace.
    for (const CSeasonRow& row : file.teamRows) {
        CPlayer stats = row.stats;
        estimateUnknownStats(stats, row.unknown, season);
        teams[row.team].push_back(stats);
    }
    std::vector<double> paces;
    for (const auto& [team, rows] : teams) paces.push_back(teamPossessions48(sumOfPlayers(rows)));
    return relativeRange(paces);
}

// The estimated statistics of the players who stay in the league, by their names there.
CEstimatedStats estimatedStatsOf(const CNames& names) {
    CEstimatedStats estimated;
    for (const auto& [row, name] : names)
        if (row->unknown) estimated[name] = row->unknown;
    return estimated;
}

// Teammate support as the player editor's save computes it, from the league
// averages of the totals the roster file will hold.
void computeTeammateSupport(CRosterData& rosters, int teamCount) {
    // The rosters are encoded into a scratch image and the totals read back from it, so the
    // averages rest on the values as the file stores them. One half is enough, because both are
    // written alike.
    std::string image(kRosterFileSize, '\0');
    encodeHalf(image, ERosterHalf::A, rosters);
    const CLeagueAverages averages = leagueAveragesOf(decodeTotals(image));
    CTeamMinutes everyoneEdited;
    // No slot has -1 minutes, so each one differs from its "earlier" minutes and has its support
    // computed anew.
    everyoneEdited.fill(-1);
    for (int t = 1; t <= teamCount; ++t)
        updateTeammateSupport(rosters.teams[t], everyoneEdited, averages.lgFga48, averages.lgFta48,
                              averages.lgThreeFga48);
}

CScheduleGrid importSchedule(const CLeagueDef& league, int games) {
    const CScheduleRequest request{games, 0, 1};
    // The request is checked before a schedule is made, and its problem is passed on as an import
    // error so that the caller has one kind to handle.
    if (auto problem = scheduleRequestProblem(league, request)) throw CImportError(*problem);
    return makeSchedule(league, request).grid;
}

std::vector<CRealScheduleTeam> scheduleTeams(const CSeasonImport& imported, int season) {
    std::vector<CRealScheduleTeam> teams;
    for (int t = 1; t <= imported.league.teamCount; ++t) {
        const CImportedTeam& team = imported.teams[t - 1];
        // The alignment file may have renamed the team while the schedule file uses the real name,
        // so both go into the list that games are matched by.
        CRealScheduleTeam named{t, team.abbreviation, {team.name}};
        if (const std::optional<CRealTeamSeason> real = realTeamInSeason(team.abbreviation, season))
            named.names.push_back(real->name);
        teams.push_back(named);
    }
    return teams;
}

// The real games on their dates, their results kept apart.
void readRealSchedule(CSeasonImport& imported, const CImportOptions& options, int season) {
    const std::vector<CRealScheduleTeam> teams = scheduleTeams(imported, season);
    const std::vector<CRealGame> games = parseScheduleCsv(options.scheduleText, options.scheduleName, teams, season);
    imported.realSchedule = true;
    std::array<int, kMaxTeams + 1> gamesOf{};
    for (const CRealGame& game : games) {
        // Month, day and slot of a game count days and slots from 1, the grid from 0. The matchup
        // packs both teams into one number: visitor 7 at home team 12 gives 712.
        imported.schedule.at(game.month, game.day - 1, game.slot - 1).matchup = game.visitor * 100 + game.home;
        ++gamesOf[game.visitor], ++gamesOf[game.home];
        // A visitor's score of 0 means that no result is recorded: the game goes into the schedule
        // but not among the results.
        if (game.visitorScore > 0) imported.realResults.season.push_back(game);
    }
    for (const CRealScheduleTeam& team : teams)
        if (gamesOf[team.number] > kMaxScheduleGames)
            throw CImportError(options.scheduleName + ": the " + imported.teams[team.number - 1].name + " play " +
                               std::to_string(gamesOf[team.number]) + " games; a team plays at most " +
                               std::to_string(kMaxScheduleGames));
    // Playoff games come from a file of their own and give results only; they are not entered in
    // the season's schedule.
    if (options.playoffsName.empty()) return;
    for (const CRealGame& game : parseScheduleCsv(options.playoffsText, options.playoffsName, teams, season))
        if (game.visitorScore > 0) imported.realResults.playoffs.push_back(game);
}

// The one place where an imported league reaches the disk. The league file goes
// last: until it is there, no command takes the league for an existing one.
// The four files of the new league as one change: all of them, or none.
void writeLeagueFiles(const std::string& folder, const std::string& leagueName, const std::string& roster,
                      const std::string& league, const std::string& schedule, const std::string& statistics,
                      const CCalibrationSettings& calibration, const CRealResults& realResults,
                      const std::vector<CPlayerMove>& moves, const std::vector<CPlayerStarts>& starts) {
    CLeagueTransaction tx(folder, leagueName);
    tx.replace(tx.files().statistics(), statistics);
    tx.replace(tx.files().schedule(), schedule);
    tx.replace(tx.files().roster(), roster);
    tx.replace(tx.files().league(), league);
    writeLeagueCalibration(tx, calibration);
    // Both options go together: --classic is today's engine exactly.
    writeAsPlayed(tx, calibration.on, moves, starts);
    writeRealResults(tx, realResults);
    tx.archive(archiveClearSeasonOperation());
    tx.commit();
}

}  // namespace

CSeasonImport importSeason(std::string_view csvText, const std::string& fileName, const CImportOptions& options) {
    CSeasonFile file = parseSeasonCsv(csvText, fileName);
    // As played, a traded player plays for each of his teams; NBA.com files have only his season.
    const CTeamRows rows = teamRowsOf(file, options.calibrated && file.format == ESeasonFormat::BasketballReference);
    std::vector<CTeamPlan> plans = teamPlans(rows, fileName, file.teamColumn);
    const CSeasonFound season = seasonOfFile(file, plans, fileName);
    // The order is fixed by what each step needs: the estimates depend on the season, and finding
    // the season may need the abbreviations in the plans. The plans were sorted before this, but
    // they point to the rows and so see the estimates filled in here.
    estimateUnknownStats(file, season.season);
    CSeasonImport imported;
    imported.realPaceRange = realPaceRange(file, season.season);
    imported.season = seasonText(season.season);
    imported.seasonSource = season.source;
    // Comes before the alignment file, which may then refer to a team by its real name and
    // overrides the names and divisions set here.
    alignRealTeams(plans, season.season, imported.unknownTeams);
    CFrame frame;
    if (!options.alignmentText.empty()) CAlignmentReader(options.alignmentName, plans, frame).read(options.alignmentText);
    settlePlayoffs(frame, plans, options.alignmentName.empty() ? fileName : options.alignmentName);

    imported.format = file.format;
    imported.calibrated = options.calibrated;
    imported.rowsRead = file.rowsRead;
    imported.problems = file.problems;
    imported.league = leagueOf(plans, frame);
    const std::vector<const CSeasonRow*> pool = freeAgentPool(plans, rows);
    const std::vector<const CSeasonRow*> freeAgents(pool.begin(),
                                                    pool.begin() + std::min<std::size_t>(pool.size(), kFreeAgentSlots));
    // Names are given only after the pool has been cut, so players who are left out take no name
    // away from those who stay.
    const CNames names = playerNames(plans, rows, freeAgents, imported.renamed);
    const CStints stints = stintsOf(rows, plans);
    imported.estimated = estimatedStatsOf(names);

    for (int t = 1; t <= imported.league.teamCount; ++t) {
        const std::string& name = imported.league.teams[t - 1].name;
        // The league numbers its teams differently from the plans, so the plan is found by name.
        // The league was built from these very names, so the search always finds one, and
        // `imported.teams` ends up parallel to `league.teams`.
        const auto plan = std::find_if(plans.begin(), plans.end(),
                                       [&name](const CTeamPlan& p) { return p.team.name == name; });
        imported.teams.push_back(plan->team);
        imported.rosters.teamNames[t] = name;
        imported.rosters.teams[t] = teamRoster(*plan, names, laterStints(stints));
        imported.teamPlayers += std::min(plan->team.playersInFile, kRosterPlayers);
        if (options.calibrated) addTeamStarts(imported.starts, *plan, names);
    }
    for (std::size_t n = 0; n < freeAgents.size(); ++n) {
        const CSeasonRow& row = *freeAgents[n];
        const int position = positionOfKey(positionKey(row));
        CPlayer player = ratedPlayer(row, names.at(&row), position);
        // A free agent has no depth chart to be ranked in and gets only the "ok" mark at his own
        // position.
        depthAt(player, position) = 5;
        player.teammateSupport = encodeTeammateSupport(0.0);
        imported.rosters.freeAgents[n + 1] = player;
    }
    imported.freeAgents = static_cast<int>(freeAgents.size());
    imported.leftOut = static_cast<int>(pool.size() - freeAgents.size());
    // Has to wait until the teams and free agents are all in place, because the averages are taken
    // from the totals of the whole encoded half.
    computeTeammateSupport(imported.rosters, imported.league.teamCount);
    if (options.scheduleName.empty())
        imported.schedule = importSchedule(imported.league, options.games);
    else
        readRealSchedule(imported, options, season.season);
    // Must follow the schedule step, since `readRealSchedule` is what fills the real results. With
    // a generated schedule they are still empty here.
    imported.strengths = strengthsFromResults(imported.rosters, imported.league.teamCount, imported.realResults);
    // Also needs the finished schedule: the moment of a move is counted in games scheduled for the
    // team he leaves.
    imported.moves = playerMoves(stints, rows, plans, names, imported);
    return imported;
}

std::string joinedTexts(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

CSeasonImport importSeasonFile(const std::string& path, const CImportOptions& options) {
    return importSeason(readImportFile(path), path, options);
}

std::string readImportFile(const std::string& path) {
    try {
        return readAll(path);
    } catch (const CFileError&) {
        // A file error is turned into an import error, so that callers handle an unreadable file
        // like one with bad contents.
        throw CImportError(path + ": cannot be read");
    }
}

namespace {

// What the calibrated engine takes for the home court and the teams' defences.
std::string teamStrengthsLine(const CSeasonImport& imported) {
    const CTeamStrengths& strengths = imported.strengths;
    if (!strengths.fromResults)
        return "Home court and team defence: no real results, the engine's usual home court and the players' "
               "figures alone";
    // Both ends start at 0, so the range shown always includes it: defences from 0.40 to 1.20 are
    // reported as +0.00 to +1.20.
    double lowest = 0.0;
    double highest = 0.0;
    for (const auto& [team, defense] : strengths.teamDefense) {
        lowest = std::min(lowest, defense);
        highest = std::max(highest, defense);
    }
    return formatText("Home court and team defence from the real results: home court %.2f times the engine's usual, "
                      "team defence %+.2f to %+.2f points of the opponents' field-goal percentage",
                      strengths.homeCourt, lowest, highest);
}

}  // namespace

std::vector<std::string> importSummaryLines(const CSeasonImport& imported) {
    const CLeagueDef& league = imported.league;
    std::vector<std::string> lines;
    lines.push_back(std::string("Format: ") + seasonFormatName(imported.format) + ", " +
                    std::to_string(imported.rowsRead) + " rows");
    lines.push_back(std::to_string(league.teamCount) + " teams, " + std::to_string(imported.teamPlayers) +
                    " players on rosters, " + std::to_string(imported.freeAgents) + " free agents, " +
                    std::to_string(imported.leftOut) + " players left out");
    lines.push_back("Season: " + imported.season + " (from " + imported.seasonSource + ")");
    for (int d = 0; d < 4; ++d) {
        std::vector<std::string> members;
        for (int t = 0; t < league.teamCount; ++t)
            if (league.teams[t].division == league.divisionName[d])
                members.push_back(imported.teams[t].name + " (" + imported.teams[t].abbreviation + ")");
        lines.push_back(league.divisionName[d] + " (" + league.conferenceName[d / 2] + "): " + joinedTexts(members));
    }
    lines.push_back("Playoffs: " + (league.playoffFormat.empty() ? std::string("none") : league.playoffFormat) +
                    "; rounds " + league.roundSeries[0] + ", " + league.roundSeries[1] + ", " +
                    league.roundSeries[2] + ", " + league.roundSeries[3]);
    if (imported.realSchedule)
        lines.push_back("Schedule: " + std::to_string(imported.schedule.seasonGames()) + " games on their real dates, " +
                        std::to_string(imported.realResults.season.size()) + " real results, " +
                        std::to_string(imported.realResults.playoffs.size()) + " real playoff results");
    lines.push_back(teamStrengthsLine(imported));
    if (!imported.moves.empty())
        lines.push_back("Traded players: " + std::to_string(imported.moves.size()) +
                        (imported.moves.size() == 1 ? " move" : " moves") +
                        " to a later team, each made once his team has played his part of its schedule");
    lines.push_back("Names made plain ASCII or shortened: " + std::to_string(imported.renamed.size()));
    if (!imported.unknownTeams.empty())
        lines.push_back("Teams no franchise was in " + imported.season + ", named by their abbreviation: " +
                        joinedTexts(imported.unknownTeams));
    lines.push_back("Problems: " + (imported.problems.empty() ? std::string("none")
                                                              : std::to_string(imported.problems.size()) +
                                                                    (imported.problems.size() == 1 ? " kind" : " kinds")));
    for (const CImportProblem& problem : imported.problems) lines.push_back("  " + problem.text());
    return lines;
}

void writeImportedLeague(const std::string& folder, const std::string& leagueName, const CSeasonImport& imported) {
    // All the file contents are encoded in memory before `writeLeagueFiles` opens its transaction.
    // Both roster halves are the same, and a statistics file of nothing but zero bytes is the
    // blank one of a season not yet played.
    std::string roster(kRosterFileSize, '\0');
    encodeHalf(roster, ERosterHalf::A, imported.rosters);
    encodeHalf(roster, ERosterHalf::B, imported.rosters);
    std::string schedule(kBlankScheduleSize, '\0');
    encodeScheduleGrid(schedule, imported.schedule);
    writeLeagueFiles(folder, leagueName, roster, encodeLeague(imported.league), schedule,
                     std::string(kStatisticsFileSize, '\0'),
                     {imported.calibrated, imported.estimated, imported.realPaceRange, imported.strengths},
                     imported.realResults, imported.moves, imported.starts);
}

}  // namespace brellion
