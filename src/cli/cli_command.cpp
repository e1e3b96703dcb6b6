#include "cli/cli_command.h"

#include "data/LeagueName.h"
#include "data/LeagueFile.h"
#include "data/Settings.h"
#include "data/file_io.h"
#include "roster/DemoLeague.h"

#include <iostream>
#include <vector>

namespace brellion::cli {

namespace {

std::vector<CCommandSetup>& registry() {
    static std::vector<CCommandSetup> setups;
    return setups;
}

// Defaults come from season.txt of the home folder, which the CLI never writes.
void resolveContext(CCliContext& context) {
    context.homeFolder = resolveHomeFolder(context.homeOption);
    const std::string settingsPath = context.homeFolder + kSettingsFileName;
    CSettings settings;
    settings.dataFolder = context.homeFolder;
    if (fileExists(settingsPath)) settings = readSettingsFile(settingsPath, false);
    context.dataFolder = context.dataOption.empty() ? settings.dataFolder : withSeparator(context.dataOption);
    context.leagueName = context.leagueOption.empty() ? settings.leagueName : context.leagueOption;
    context.playSpeed = settings.playSpeed;
    if (auto problem = leagueNameProblem(context.leagueName)) throw CCliError(*problem);
}

}  // namespace

void CCliContext::requireLeagueFile() const {
    if (!fileExists(filePath(".lge")))
        throw CCliError("League \"" + leagueName + "\" not found: no file " + filePath(".lge"));
}

CCommandRegistration::CCommandRegistration(CCommandSetup setup) { registry().push_back(std::move(setup)); }

void printJson(const CCliContext& context, const CJson& value) {
    *context.out << value.dump(-1, ' ', false, CJson::error_handler_t::replace) << "\n";
}

int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CCliContext context;
    context.out = &out;
    context.err = &err;
    CLI::App app{"Brellion Basketball on the command line", "brellion-cli"};
    app.require_subcommand(1);
    app.add_option("--home", context.homeOption, "Brellion home folder (season.txt lives there)");
    app.add_option("--data", context.dataOption, "Data folder of the league files");
    app.add_option("--league", context.leagueOption, "League name");
    app.add_option("--seed", context.seed, "Seed of the random generator");
    app.add_flag("--json", context.json, "Print JSON for scripts");
    app.parse_complete_callback([&context, &app] {
        resolveContext(context);
        if (!app.got_subcommand("make-demo")) installDemoLeagueIfMissing(context.dataFolder, context.leagueName);
    });
    for (const auto& setup : registry()) setup(app, context);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        app.exit(e, out, err);
        return 2;
    } catch (const CCliError& e) {
        err << "brellion-cli: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        // A file error, or anything else the core could not do: said plainly, never a crash.
        err << "brellion-cli: " << e.what() << "\n";
        return 2;
    }
    return 0;
}

}  // namespace brellion::cli
