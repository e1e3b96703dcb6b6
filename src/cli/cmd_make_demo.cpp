#include "cli/cli_command.h"
#include "data/LeagueFiles.h"
#include "data/Settings.h"
#include "data/file_io.h"
#include "cli/scratch_demo.h"
#include "roster/DemoLeague.h"

#include <memory>
#include <ostream>

// brellion-cli make-demo: writes the bundled demo league into the data folder.
namespace brellion::cli {

namespace {

std::string demoPath(const std::string& folder, const char* extension) {
    return CLeagueFiles(folder, kDemoLeagueName).withExtension(extension);
}

bool anyDemoFileExists(const std::string& folder) {
    for (const char* extension : kLeagueFileExtensions)
        if (fileExists(demoPath(folder, extension))) return true;
    return false;
}

// Exactly what make-demo would write: nothing played, edited or deleted since.
bool demoIsPristine(const std::string& folder) {
    const CScratchDemo fresh;
    for (const char* extension : kLeagueFileExtensions) {
        const std::string path = demoPath(folder, extension);
        if (!fileExists(path) || readAll(path) != readAll(demoPath(fresh.folder, extension))) return false;
    }
    return true;
}

void makeDemo(const CCliContext& context, bool force) {
    const std::string& folder = context.dataFolder;
    ensureFolder(folder);
    const CLeagueWriteLock hold = context.holdForCreating(kDemoLeagueName);
    const bool exists = anyDemoFileExists(folder);
    const bool write = force || !exists || !demoIsPristine(folder);
    if (write && exists && !force)
        throw CCliError("The demo league in " + folder +
                        " has been changed (games played or players edited); use --force to replace it");
    if (write) writeDemoLeague(folder);
    // Any command on league "demo" installs it when none of its files exists, so
    // an untouched demo league here may be minutes old: report it as ready.
    if (context.json)
        printJson(context, CJson{{"league", kDemoLeagueName}, {"folder", folder}});
    else
        *context.out << "Demo league \"" << kDemoLeagueName << "\" ready in " << folder << "\n";
}

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    auto force = std::make_shared<bool>(false);
    CLI::App* command = root.add_subcommand("make-demo", "Write the demo league \"demo\" into the data folder");
    command->footer(
        "Write the demo league \"demo\" (29 teams, an 82-game schedule, no results) into the data\n"
        "folder. A demo league that is already there unchanged is left as it is; one that has been\n"
        "played or edited is replaced only with --force.");
    command->add_flag("--force", *force, "Replace the demo league even when it has been played or edited");
    command->callback([&context, force] { makeDemo(context, *force); });
    context.markCreating(command);
});

}  // namespace

}  // namespace brellion::cli
