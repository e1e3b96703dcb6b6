/*
 * Turns the JSON text of a league into a CLeagueSetupInput, or throws CLeagueSetupInputError at
 * the first thing wrong. readLeagueSetupInput parses the text and has readFields copy the values,
 * using small helpers that check presence and type. Group names are read before the teams, since
 * readTeam looks up each team's division among them. Name lengths of the groups and the limits on
 * the team list are checked last, on the filled structure.
 */
#include "season/LeagueSetupInput.h"

#include "data/LeagueName.h"
#include "data/RosterFile.h"
#include "data/TeamControl.h"
#include "season/LeagueSetupModel.h"

#include <map>

#include <nlohmann/json.hpp>

namespace brellion {

namespace {

using CJson = nlohmann::json;

// The result refers into the parsed document and is valid only as long as that is. The text in
// where starts the message, as in: The league has no "teams".
const CJson& field(const CJson& object, const char* key, const std::string& where) {
    if (!object.contains(key)) throw CLeagueSetupInputError(where + " has no \"" + key + "\".");
    return object.at(key);
}

std::string text(const CJson& value, const std::string& what) {
    if (!value.is_string()) throw CLeagueSetupInputError(what + " is not a text.");
    return value.get<std::string>();
}

// The list must have exactly N entries; a shorter one is not padded. Messages count entries from
// 1, so value[0] is "entry 1".
template <std::size_t N>
std::array<std::string, N> texts(const CJson& object, const char* key) {
    const CJson& value = field(object, key, "The league");
    if (!value.is_array() || value.size() != N)
        throw CLeagueSetupInputError(std::string("\"") + key + "\" is not a list of " + std::to_string(N) + " texts.");
    std::array<std::string, N> result;
    for (std::size_t i = 0; i < N; ++i)
        result[i] = text(value[i], std::string("\"") + key + "\" entry " + std::to_string(i + 1));
    return result;
}

// The message spells out the limit, so it has to change together with kMaxGroupNameLength.
void checkLength(const char* what, const std::string& name) {
    if (name.size() > static_cast<std::size_t>(kMaxGroupNameLength))
        throw CLeagueSetupInputError(std::string("The ") + what + " name \"" + name +
                                     "\" is longer than 16 characters.");
}

// Gives the index 0..3 of the first division with that name. An empty name matches nothing, so a
// division left unnamed cannot take teams.
int divisionOf(const CLeagueSetupInput& input, const std::string& team, const std::string& division) {
    for (int d = 0; d < 4; ++d)
        if (!division.empty() && input.divisionName[d] == division) return d;
    throw CLeagueSetupInputError("The team \"" + team + "\" is in the division \"" + division +
                                 "\", which the league does not name.");
}

// Needs divisionName and conferenceName of input to be filled already.
CSetupTeam readTeam(const CLeagueSetupInput& input, const CJson& entry) {
    if (!entry.is_object()) throw CLeagueSetupInputError("A team entry is not an object.");
    CSetupTeam team;
    team.name = text(field(entry, "name", "A team entry"), "A team name");
    if (team.name.empty()) throw CLeagueSetupInputError("A team name is empty.");
    checkLength("team", team.name);
    // A team without "control" is run by the computer; any given text must be one that
    // controlOfText knows.
    team.control = entry.contains("control") ? text(entry.at("control"), "The control of " + team.name) : "Simulate";
    if (!controlOfText(team.control))
        throw CLeagueSetupInputError("The control of \"" + team.name + "\" is \"" + team.control +
                                     "\"; it is \"Play\" or \"Simulate\".");
    team.division = divisionOf(input, team.name, text(field(entry, "division", "The team " + team.name), "A division"));
    if (entry.contains("conference")) {
        const std::string conference = text(entry.at("conference"), "The conference of " + team.name);
        // Divisions 0 and 1 form conference 0, divisions 2 and 3 conference 1: division 3 gives 3
        // / 2 = 1. The conference follows from the division, so a given one is only compared and
        // not kept.
        if (conference != input.conferenceName[team.division / 2])
            throw CLeagueSetupInputError("The team \"" + team.name + "\" is in the division \"" +
                                         input.divisionName[team.division] + "\" of the conference \"" +
                                         input.conferenceName[team.division / 2] + "\", not \"" + conference + "\".");
    }
    return team;
}

// Checks the rules that concern the team list as a whole. An empty list passes here.
void checkTeams(const CLeagueSetupInput& input) {
    if (input.teams.size() > static_cast<std::size_t>(kMaxTeams))
        throw CLeagueSetupInputError("A league holds at most " + std::to_string(kMaxTeams) + " teams; the file lists " +
                                     std::to_string(input.teams.size()) + ".");
    // Maps each name to its division, so that the message about a duplicate can name both places.
    // Names are compared exactly, including upper and lower case.
    std::map<std::string, int> seen;
    std::array<int, 4> sizes{};
    for (const CSetupTeam& team : input.teams) {
        if (seen.count(team.name))
            throw CLeagueSetupInputError("The team \"" + team.name + "\" is listed twice (in \"" +
                                         input.divisionName[seen[team.name]] + "\" and \"" +
                                         input.divisionName[team.division] + "\").");
        seen[team.name] = team.division;
        // The count already includes this team, so the first one beyond kMaxDivisionTeams throws.
        if (++sizes[team.division] > kMaxDivisionTeams)
            throw CLeagueSetupInputError("The division \"" + input.divisionName[team.division] +
                                         "\" holds more than 8 teams.");
    }
}

void readFields(const CJson& json, const std::string& defaultLeague, CLeagueSetupInput& input) {
    input.league = json.contains("name") ? text(json.at("name"), "The league name") : defaultLeague;
    input.playoffFormat = text(field(json, "playoffFormat", "The league"), "The playoff format");
    input.roundSeries = texts<kPlayoffRounds>(json, "roundSeries");
    input.conferenceName = texts<2>(json, "conferenceName");
    input.divisionName = texts<4>(json, "divisionName");
    const CJson& injuries = field(json, "injuries", "The league");
    // Both JSON booleans and integers are taken; a fraction such as 0.5 or a text throws.
    if (!injuries.is_number_integer() && !injuries.is_boolean())
        throw CLeagueSetupInputError("\"injuries\" is not 0 or 1.");
    input.injuries = injuries.is_boolean() ? injuries.get<bool>() : injuries.get<long long>() != 0;
    const CJson& teams = field(json, "teams", "The league");
    if (!teams.is_array()) throw CLeagueSetupInputError("\"teams\" is not a list.");
    for (const CJson& entry : teams) input.teams.push_back(readTeam(input, entry));
    // The count is optional and serves as a cross-check: a "teamCount" of 12 with 11 entries
    // throws. dump() prints the value in the message whatever its type.
    if (json.contains("teamCount") &&
        (!json.at("teamCount").is_number_integer() ||
         json.at("teamCount").get<long long>() != static_cast<long long>(input.teams.size())))
        throw CLeagueSetupInputError("\"teamCount\" is " + json.at("teamCount").dump() + " but " +
                                     std::to_string(input.teams.size()) + " teams are listed.");
}

}  // namespace

CLeagueSetupInput readLeagueSetupInput(std::string_view text, const std::string& fileName,
                                       const std::string& defaultLeague) {
    CJson json;
    try {
        json = CJson::parse(text);
    } catch (const CJson::exception& e) {
        throw CLeagueSetupInputError(fileName + " is not valid JSON: " + e.what());
    }
    // A list or a bare number is valid JSON too, but the lookups by key need an object.
    if (!json.is_object()) throw CLeagueSetupInputError(fileName + " does not hold a JSON object.");
    CLeagueSetupInput input;
    try {
        readFields(json, defaultLeague, input);
    } catch (const CJson::exception& e) {
        throw CLeagueSetupInputError(fileName + ": " + e.what());
    }
    // Comes after the default has been applied, so defaultLeague has to pass the same name checks.
    if (auto problem = leagueNameProblem(input.league)) throw CLeagueSetupInputError(*problem);
    checkLength("league", input.league);
    for (const std::string& conference : input.conferenceName) checkLength("conference", conference);
    for (const std::string& division : input.divisionName) checkLength("division", division);
    checkTeams(input);
    return input;
}

}  // namespace brellion
