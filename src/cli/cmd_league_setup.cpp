#include "cli/cli_command.h"
#include "data/LeagueName.h"
#include "data/file_io.h"
#include "data/message_text.h"
#include "season/LeagueSetupModel.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>

// brellion-cli league-setup FILE: the "Set Teams in League" dialog driven from a
// JSON file with the keys `league --json` prints, saved by the dialog's OK rules.
namespace brellion::cli {

namespace {

struct CSetupTeam {
    std::string name;
    std::string control;
    int division = 0;
};

// The league a JSON file describes, checked field by field.
struct CSetupInput {
    std::string league;
    std::string playoffFormat;
    std::array<std::string, kPlayoffRounds> roundSeries;
    std::array<std::string, 2> conferenceName;
    std::array<std::string, 4> divisionName;
    bool injuries = false;
    std::vector<CSetupTeam> teams;
};

struct CSetupOptions {
    std::string file;
    bool reuseSchedule = false;
    bool overwrite = false;
};

const CJson& field(const CJson& object, const char* key, const std::string& where) {
    if (!object.contains(key)) throw CCliError(where + " has no \"" + key + "\".");
    return object.at(key);
}

std::string text(const CJson& value, const std::string& what) {
    if (!value.is_string()) throw CCliError(what + " is not a text.");
    return value.get<std::string>();
}

template <std::size_t N>
std::array<std::string, N> texts(const CJson& object, const char* key) {
    const CJson& value = field(object, key, "The league");
    if (!value.is_array() || value.size() != N)
        throw CCliError(std::string("\"") + key + "\" is not a list of " + std::to_string(N) + " texts.");
    std::array<std::string, N> result;
    for (std::size_t i = 0; i < N; ++i) result[i] = text(value[i], std::string("\"") + key + "\" entry " + std::to_string(i + 1));
    return result;
}

void checkLength(const char* what, const std::string& name) {
    if (name.size() > static_cast<std::size_t>(kMaxGroupNameLength))
        throw CCliError(std::string("The ") + what + " name \"" + name + "\" is longer than 16 characters.");
}

int divisionOf(const CSetupInput& input, const std::string& team, const std::string& division) {
    for (int d = 0; d < 4; ++d)
        if (!division.empty() && input.divisionName[d] == division) return d;
    throw CCliError("The team \"" + team + "\" is in the division \"" + division + "\", which the league does not name.");
}

CSetupTeam readTeam(const CSetupInput& input, const CJson& entry) {
    if (!entry.is_object()) throw CCliError("A team entry is not an object.");
    CSetupTeam team;
    team.name = text(field(entry, "name", "A team entry"), "A team name");
    if (team.name.empty()) throw CCliError("A team name is empty.");
    checkLength("team", team.name);
    team.control = entry.contains("control") ? text(entry.at("control"), "The control of " + team.name) : "Simulate";
    if (!controlOfText(team.control))
        throw CCliError("The control of \"" + team.name + "\" is \"" + team.control + "\"; it is \"Play\" or \"Simulate\".");
    team.division = divisionOf(input, team.name, text(field(entry, "division", "The team " + team.name), "A division"));
    if (entry.contains("conference")) {
        const std::string conference = text(entry.at("conference"), "The conference of " + team.name);
        if (conference != input.conferenceName[team.division / 2])
            throw CCliError("The team \"" + team.name + "\" is in the division \"" + input.divisionName[team.division] +
                            "\" of the conference \"" + input.conferenceName[team.division / 2] + "\", not \"" +
                            conference + "\".");
    }
    return team;
}

void checkTeams(const CSetupInput& input) {
    if (input.teams.size() > static_cast<std::size_t>(kMaxTeams))
        throw CCliError("A league holds at most " + std::to_string(kMaxTeams) + " teams; the file lists " +
                        std::to_string(input.teams.size()) + ".");
    std::map<std::string, int> seen;
    std::array<int, 4> sizes{};
    for (const CSetupTeam& team : input.teams) {
        if (seen.count(team.name))
            throw CCliError("The team \"" + team.name + "\" is listed twice (in \"" +
                            input.divisionName[seen[team.name]] + "\" and \"" + input.divisionName[team.division] + "\").");
        seen[team.name] = team.division;
        if (++sizes[team.division] > kMaxDivisionTeams)
            throw CCliError("The division \"" + input.divisionName[team.division] + "\" holds more than 8 teams.");
    }
}

CSetupInput readInput(const CCliContext& context, const std::string& file) {
    CJson json;
    try {
        json = CJson::parse(readAll(file));
    } catch (const CJson::exception& e) {
        throw CCliError(file + " is not valid JSON: " + e.what());
    }
    if (!json.is_object()) throw CCliError(file + " does not hold a JSON object.");
    CSetupInput input;
    try {
        input.league = json.contains("name") ? text(json.at("name"), "The league name") : context.leagueName;
        input.playoffFormat = text(field(json, "playoffFormat", "The league"), "The playoff format");
        input.roundSeries = texts<kPlayoffRounds>(json, "roundSeries");
        input.conferenceName = texts<2>(json, "conferenceName");
        input.divisionName = texts<4>(json, "divisionName");
        const CJson& injuries = field(json, "injuries", "The league");
        if (!injuries.is_number_integer() && !injuries.is_boolean()) throw CCliError("\"injuries\" is not 0 or 1.");
        input.injuries = injuries.is_boolean() ? injuries.get<bool>() : injuries.get<long long>() != 0;
        const CJson& teams = field(json, "teams", "The league");
        if (!teams.is_array()) throw CCliError("\"teams\" is not a list.");
        for (const CJson& entry : teams) input.teams.push_back(readTeam(input, entry));
        if (json.contains("teamCount") &&
            (!json.at("teamCount").is_number_integer() ||
             json.at("teamCount").get<long long>() != static_cast<long long>(input.teams.size())))
            throw CCliError("\"teamCount\" is " + json.at("teamCount").dump() + " but " +
                            std::to_string(input.teams.size()) + " teams are listed.");
    } catch (const CJson::exception& e) {
        throw CCliError(file + ": " + e.what());
    }
    if (auto problem = leagueNameProblem(input.league)) throw CCliError(*problem);
    checkLength("league", input.league);
    for (const std::string& conference : input.conferenceName) checkLength("conference", conference);
    for (const std::string& division : input.divisionName) checkLength("division", division);
    checkTeams(input);
    return input;
}

// The answers of the options; No to everything else that asks, and every
// message kept as the reason the dialog stayed open.
class CSetupAnswers : public CPrompt {
public:
    CSetupAnswers(const CSetupOptions& options, const std::string& league, const std::string& current)
        : overwriteQuestion(insertStrings(CLeagueSetupModel::kOverwriteQuestion, {league})),
          reuseQuestion(insertStrings(CLeagueSetupModel::kReuseScheduleQuestion, {league, current})),
          options(options),
          league(league) {}

    std::vector<std::string> messages;

    void message(const std::string& text) override { messages.push_back(text); }
    bool askOkCancel(const std::string&) override { return false; }
    bool askYesNo(const std::string& text) override {
        if (text == overwriteQuestion) {
            if (!options.overwrite) messages.push_back("The league " + league + " already exists; --overwrite replaces it.");
            return options.overwrite;
        }
        if (text == reuseQuestion) return options.reuseSchedule;
        return text == insertStrings(CLeagueSetupModel::kSaveQuestion, {league});
    }

private:
    std::string overwriteQuestion;
    std::string reuseQuestion;
    const CSetupOptions& options;
    std::string league;
};

std::string joinQuoted(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "\"" : ", \"") + line + "\"";
    return joined.empty() ? "none" : joined;
}

std::string sizesText(const CLeagueSetupModel& model) {
    std::string sizes;
    for (int d = 0; d < 4; ++d) sizes += (d ? "/" : "") + std::to_string(model.divisionTeams(d).size());
    return sizes;
}

// While the current league's season is under way its teams and divisions stay.
void checkFrozenTeams(const CLeagueSetupModel& model, const CSetupInput& input) {
    for (const CSetupTeam& team : input.teams) {
        const std::vector<std::string>& division = model.divisionTeams(team.division);
        if (std::find(division.begin(), division.end(), team.name) == division.end() ||
            input.teams.size() != model.currentTeams().size())
            throw CCliError("The season of league " + model.currentLeague() +
                            " is in progress: its teams and divisions cannot change.");
    }
}

void enterTeams(CLeagueSetupModel& model, const CSetupInput& input, CPrompt& prompt) {
    if (model.seasonInProgress()) return checkFrozenTeams(model, input);
    while (!model.currentTeams().empty()) {
        model.selectTeam(0);
        model.pressDelete();
    }
    for (const CSetupTeam& team : input.teams) {
        model.setTeamText(team.name);
        model.pressAdd(prompt);
        model.selectTeam(static_cast<int>(model.currentTeams().size()) - 1);
        model.enterDivision(team.division);
    }
}

void setControls(CLeagueSetupModel& model, const CSetupInput& input) {
    for (const CSetupTeam& team : input.teams) {
        const auto& teams = model.currentTeams();
        model.selectTeam(static_cast<int>(std::find(teams.begin(), teams.end(), team.name) - teams.begin()));
        if (model.controlLines().front() != team.control) model.clickControl();
    }
}

void choosePlayoffs(CLeagueSetupModel& model, const CSetupInput& input) {
    model.focusPlayoffFormats();
    const auto& formats = model.playoffFormats();
    const auto format = std::find(formats.begin(), formats.end(), input.playoffFormat);
    if (format != formats.end())
        model.selectFormat(static_cast<int>(format - formats.begin()));
    else if (!input.playoffFormat.empty() || model.chosenFormat() != "")
        throw CCliError("The playoff format \"" + input.playoffFormat + "\" is not offered for divisions of " +
                        sizesText(model) + " teams; offered: " + joinQuoted(formats) + ".");
    for (int r = 0; r < kPlayoffRounds; ++r) {
        const auto& lines = model.roundLines(r);
        const auto series = std::find(lines.begin(), lines.end(), input.roundSeries[r]);
        if (series == lines.end())
            throw CCliError("Round " + std::to_string(r + 1) + " series \"" + input.roundSeries[r] +
                            "\" is not offered for the playoff format \"" + model.chosenFormat() + "\"; offered: " +
                            joinQuoted(lines) + ".");
        model.selectRound(r, static_cast<int>(series - lines.begin()));
    }
}

std::string scheduleText(CLeagueSetupWrite::ESchedule schedule) {
    switch (schedule) {
    case CLeagueSetupWrite::ESchedule::Blank: return "blank";
    case CLeagueSetupWrite::ESchedule::Reuse: return "reused";
    default: return "kept";
    }
}

void setupLeague(const CCliContext& context, const CSetupOptions& options) {
    const CSetupInput input = readInput(context, options.file);
    // The league written is held as well; a name that is refused has no files to hold.
    std::optional<CLeagueWriteLock> written;
    if (!leagueNameProblem(input.league)) written.emplace(context.dataFolder, input.league, context.lockWait());
    CSetupAnswers answers(options, input.league, context.leagueName);
    CLeagueSetupModel model(context.dataFolder, context.leagueName, answers);
    answers.messages.clear();  // "League not created" only tells that the current league is new
    model.setLeagueName(input.league);
    enterTeams(model, input, answers);
    setControls(model, input);
    for (int c = 0; c < 2; ++c) model.setConferenceName(c, input.conferenceName[c]);
    for (int d = 0; d < 4; ++d) model.setDivisionName(d, input.divisionName[d]);
    model.setInjuries(input.injuries);
    choosePlayoffs(model, input);
    const bool closed = model.pressOk(answers);
    if (!closed || !model.leagueWritten()) {
        std::string reason = answers.messages.empty() ? "The league was not saved." : answers.messages.back();
        while (!reason.empty() && reason.back() == '\n') reason.pop_back();
        throw CCliError(reason);
    }
    const std::string schedule = scheduleText(model.scheduleWritten());
    if (context.json) {
        printJson(context, {{"league", input.league}, {"teamCount", model.newTeamCount()}, {"schedule", schedule}});
        return;
    }
    *context.out << "League " << input.league << " saved: " << model.newTeamCount() << " teams, schedule " << schedule
                 << ".\n";
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto options = std::make_shared<CSetupOptions>();
    auto* command = root.add_subcommand(
        "league-setup", "Create or edit a league from a JSON file with the keys that `league --json` prints");
    command->add_option("FILE", options->file, "The league as JSON")->required();
    command->add_flag("--reuse-schedule", options->reuseSchedule,
                      "A new league with as many teams as the current one takes over its schedule");
    command->add_flag("--overwrite", options->overwrite, "Overwrite a league of that name that already exists");
    command->callback([&context, options] { setupLeague(context, *options); });
    context.markWriting(command);
});

}  // namespace

}  // namespace brellion::cli
