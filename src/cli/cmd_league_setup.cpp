/*
 * Creates or edits a league by operating the setup dialog's model from a JSON file, with no user
 * present. The input is read first, then the locks are taken, and only then is the model built and
 * filled: teams, controls, names, injuries, playoffs, and finally OK. CSetupAnswers stands in for
 * the user by answering the model's questions from the command-line options and collecting its
 * messages. The order matters, because controls need the teams in place and the playoff choices
 * are checked against what the model offers at that point. Failures leave as CCliError, with the
 * model's last message as the reason when OK does not save.
 */
#include "cli/cli_command.h"
#include "data/LeagueLock.h"
#include "data/LeagueName.h"
#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "data/message_text.h"
#include "season/LeagueSetupInput.h"
#include "season/LeagueSetupModel.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

// brellion-cli league-setup FILE: the "Set Teams in League" dialog driven from a
// JSON file with the keys `league --json` prints, saved by the dialog's OK rules.
namespace brellion::cli {

namespace {

struct CSetupOptions {
    std::string file;
    bool reuseSchedule = false;
    bool overwrite = false;
};

// Only CLeagueSetupInputError is translated into a command-line error; any other exception, for
// instance from reading the file, passes through unchanged.
CLeagueSetupInput readInput(const CCliContext& context, const std::string& file) {
    try {
        return readLeagueSetupInput(readAll(file), file, context.leagueName);
    } catch (const CLeagueSetupInputError& e) {
        throw CCliError(e.what());
    }
}

// The answers of the options; No to everything else that asks, and every
// message kept as the reason the dialog stayed open.
class CSetupAnswers : public CPrompt {
public:
    // The expected questions are built from the model's own templates, because askYesNo recognizes
    // a question by comparing its full text. The overwrite question names the league being
    // written; the reuse question also names the current league, in that order.
    CSetupAnswers(const CSetupOptions& options, const std::string& league, const std::string& current)
        : overwriteQuestion(insertStrings(CLeagueSetupModel::kOverwriteQuestion, {league})),
          reuseQuestion(insertStrings(CLeagueSetupModel::kReuseScheduleQuestion, {league, current})),
          options(options),
          league(league) {}

    // In order of arrival; setupLeague reports the last one when the league was not saved.
    std::vector<std::string> messages;

    void message(const std::string& text) override { messages.push_back(text); }
    bool askOkCancel(const std::string&) override { return false; }
    bool askYesNo(const std::string& text) override {
        // Declining also records a message, since the question alone would leave the user without
        // a reason or a hint about the option that allows it.
        if (text == overwriteQuestion) {
            if (!options.overwrite) messages.push_back("The league " + league + " already exists; --overwrite replaces it.");
            return options.overwrite;
        }
        if (text == reuseQuestion) return options.reuseSchedule;
        // The save question gets a Yes only when it names the league from the input file; an
        // unknown question compares unequal and is declined.
        return text == insertStrings(CLeagueSetupModel::kSaveQuestion, {league});
    }

private:
    std::string overwriteQuestion;
    std::string reuseQuestion;
    // Held by reference, so the options must live as long as the answers do.
    const CSetupOptions& options;
    std::string league;
};

// Two lines A and B become "A", "B" with the quotes included; an empty list becomes the bare word
// none, so an error message still reads as a sentence.
std::string joinQuoted(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "\"" : ", \"") + line + "\"";
    return joined.empty() ? "none" : joined;
}

// Gives the team counts in division order, for example 7/7/8/7, to explain why a playoff format is
// not offered.
std::string sizesText(const CLeagueSetupModel& model) {
    std::string sizes;
    for (int d = 0; d < 4; ++d) sizes += (d ? "/" : "") + std::to_string(model.divisionTeams(d).size());
    return sizes;
}

// While the current league's season is under way its teams and divisions stay.
void checkFrozenTeams(const CLeagueSetupModel& model, const CLeagueSetupInput& input) {
    // Two conditions together keep the teams frozen: a listed team must already be in the division
    // given for it, and the number of teams must equal the current number. With 29 current teams,
    // an input of 28 correctly placed ones is refused because one would be dropped.
    for (const CSetupTeam& team : input.teams) {
        const std::vector<std::string>& division = model.divisionTeams(team.division);
        if (std::find(division.begin(), division.end(), team.name) == division.end() ||
            input.teams.size() != model.currentTeams().size())
            throw CCliError("The season of league " + model.currentLeague() +
                            " is in progress: its teams and divisions cannot change.");
    }
}

// With a season under way this only compares and changes nothing; otherwise the team list is
// emptied and rebuilt in the order of the input.
void enterTeams(CLeagueSetupModel& model, const CLeagueSetupInput& input, CPrompt& prompt) {
    if (model.seasonInProgress()) return checkFrozenTeams(model, input);
    // Index 0 is valid as long as the list is not empty, and the loop ends because deleting the
    // selected team shortens the list until none is left.
    while (!model.currentTeams().empty()) {
        model.selectTeam(0);
        model.pressDelete();
    }
    for (const CSetupTeam& team : input.teams) {
        model.setTeamText(team.name);
        model.pressAdd(prompt);
        // The division is entered for the selected team, so the team just added is selected first;
        // this relies on new teams being appended at the end of the list.
        model.selectTeam(static_cast<int>(model.currentTeams().size()) - 1);
        model.enterDivision(team.division);
    }
}

// Must run after enterTeams, because the teams are looked up in the model's list.
void setControls(CLeagueSetupModel& model, const CLeagueSetupInput& input) {
    for (const CSetupTeam& team : input.teams) {
        const auto& teams = model.currentTeams();
        // The position is found by name, not taken from the input's order: during a season the
        // model keeps its own list, and checkFrozenTeams does not compare the order.
        model.selectTeam(static_cast<int>(std::find(teams.begin(), teams.end(), team.name) - teams.begin()));
        // A click switches the control rather than setting a given one, so it is made only when
        // the value shown for the selected team differs from the wanted one.
        if (model.controlLines().front() != team.control) model.clickControl();
    }
}

// Runs after the teams are entered, because the formats offered depend on the division sizes.
// Format and series must match an offered text exactly.
void choosePlayoffs(CLeagueSetupModel& model, const CLeagueSetupInput& input) {
    model.focusPlayoffFormats();
    const auto& formats = model.playoffFormats();
    const auto format = std::find(formats.begin(), formats.end(), input.playoffFormat);
    // An offered format is selected. One that is not offered is an error, except when the input's
    // format is empty and the model has none chosen either: then there is nothing to select and
    // the rounds follow directly.
    if (format != formats.end())
        model.selectFormat(static_cast<int>(format - formats.begin()));
    else if (!input.playoffFormat.empty() || model.chosenFormat() != "")
        throw CCliError("The playoff format \"" + input.playoffFormat + "\" is not offered for divisions of " +
                        sizesText(model) + " teams; offered: " + joinQuoted(formats) + ".");
    // The rounds come after the format because the series on offer depend on it. Messages count
    // rounds from 1, so index 0 is reported as Round 1.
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

// Any value other than Blank or Reuse is reported as kept.
std::string scheduleText(CLeagueSetupWrite::ESchedule schedule) {
    switch (schedule) {
    case CLeagueSetupWrite::ESchedule::Blank: return "blank";
    case CLeagueSetupWrite::ESchedule::Reuse: return "reused";
    default: return "kept";
    }
}

// The current league and the league written, held in the order of their
// names (of their lock files): two setups writing into each other's leagues
// would otherwise each wait for the other. A name that is refused has no files
// to hold. What a dead writer left in the current league is settled first.
std::vector<std::unique_ptr<CLeagueWriteLock>> holdBothLeagues(const CCliContext& context, const std::string& written) {
    std::vector<std::string> leagues{context.leagueName};
    // The written league is added only when its name is acceptable and differs from the current
    // one, so editing the current league asks for a single lock instead of requesting the same one
    // twice.
    if (!leagueNameProblem(written) && written != context.leagueName) leagues.push_back(written);
    // With leagues East and West, a setup from East into West and one from West into East both
    // lock East first, so the second waits before it holds anything.
    std::sort(leagues.begin(), leagues.end());
    std::vector<std::unique_ptr<CLeagueWriteLock>> holds;
    for (const std::string& league : leagues)
        holds.push_back(std::make_unique<CLeagueWriteLock>(context.dataFolder, league, context.lockWait()));
    // Recovery touches the current league's files, so it waits until the locks are held.
    recoverLeague(context.dataFolder, context.leagueName);
    // The caller owns the locks and must keep the vector for as long as it works on the files.
    return holds;
}

// The input is parsed before a lock is taken, so a faulty file is reported without waiting for
// another writer.
void setupLeague(const CCliContext& context, const CSetupOptions& options) {
    const CLeagueSetupInput input = readInput(context, options.file);
    // Not read again, but its lifetime matters: the locks stay held until this function returns or
    // throws, which covers both the model's reading and its saving.
    const auto holds = holdBothLeagues(context, input.league);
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
    // A closed dialog is not enough: the model must also report that the league was written,
    // otherwise the command fails.
    if (!closed || !model.leagueWritten()) {
        // The latest message is taken as the cause, and a general sentence is used when there is
        // none. The loop below drops trailing line breaks, so a reason ending in two of them is
        // reported without either.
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
    // Shared ownership keeps the options alive after this lambda returns: the parser writes into
    // them later, and the callback reads them after that.
    auto options = std::make_shared<CSetupOptions>();
    auto* command = root.add_subcommand(
        "league-setup", "Create or edit a league from a JSON file with the keys that `league --json` prints");
    command->add_option("FILE", options->file, "The league as JSON")->required();
    command->add_flag("--reuse-schedule", options->reuseSchedule,
                      "A new league with as many teams as the current one takes over its schedule");
    command->add_flag("--overwrite", options->overwrite, "Overwrite a league of that name that already exists");
    command->callback([&context, options] { setupLeague(context, *options); });
    context.markCreating(command);
});

}  // namespace

}  // namespace brellion::cli
