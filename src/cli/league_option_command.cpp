/*
 * Builds a command that turns one option of a league on or off or shows it, driven by a
 * CLeagueOptionCommand that supplies the names, the reader, the writer and the extra output. The
 * parser stores the action word, and runOption sends "show" to printShow and the other two words
 * to setOption.
 */
#include "cli/league_option_command.h"

#include <memory>
#include <string>

namespace brellion::cli {

namespace {

const char* onOff(bool on) { return on ? "on" : "off"; }

void printShow(const CCliContext& context, const CLeagueOptionCommand& option, bool on) {
    if (context.json) {
        CJson json{{"league", context.leagueName}, {option.jsonKey, on}};
        option.showJson(context, json);
        return printJson(context, json);
    }
    std::ostream& out = *context.out;
    out << option.title << ": " << onOff(on) << " (league " << context.leagueName << ")\n";
    option.showText(context, out);
}

void setOption(const CCliContext& context, const CLeagueOptionCommand& option, bool on) {
    setLeagueOption(context.dataFolder, context.leagueName, option.read, option.write, on);
    if (context.json) return printJson(context, {{"league", context.leagueName}, {option.jsonKey, on}});
    *context.out << option.title << " is " << onOff(on) << " for the league " << context.leagueName << ".\n";
}

void runOption(const CCliContext& context, const CLeagueOptionCommand& option, const std::string& action) {
    context.requireLeagueFile();
    if (action == "show") return printShow(context, option, option.read(context.dataFolder, context.leagueName));
    // The option's check has refused other words, so anything but "on" means "off" here.
    setOption(context, option, action == "on");
}

}  // namespace

void addLeagueOptionCommand(CLI::App& root, CCliContext& context, const CLeagueOptionCommand& option) {
    auto action = std::make_shared<std::string>();
    CLI::App* command = root.add_subcommand(option.name, option.description);
    command->add_option("action", *action, "on, off or show")->required()->check(CLI::IsMember({"on", "off", "show"}));
    context.markWriting(command);
    // The description is captured by copy, since the caller's object may be gone when the command
    // runs; the context is captured by reference and has to outlive the parser.
    command->callback([&context, option, action] { runOption(context, option, *action); });
}

}  // namespace brellion::cli
