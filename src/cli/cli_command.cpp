#include "cli/cli_command.h"

#include "data/Archive.h"
#include "data/LeagueFile.h"
#include "data/LeagueName.h"
#include "data/LeagueTransaction.h"
#include "data/Settings.h"
#include "data/file_io.h"
#include "roster/DemoLeague.h"

#include <iostream>
#include <memory>
#include <vector>

#include <unistd.h>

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
    context.leagueName = context.leagueGiven ? context.leagueOption : settings.leagueName;
    context.playSpeed = settings.playSpeed;
    if (auto problem = leagueNameProblem(context.leagueName)) throw CCliError(*problem);
}

// How the command given holds the league: the mark of the command or of its
// own subcommand (`schedule make`); nothing marked, it reads.
std::optional<CCliContext::EHold> commandHold(const CCliContext& context, const CLI::App& app) {
    for (const CLI::App* level = &app; !level->get_subcommands().empty();) {
        level = level->get_subcommands().front();
        const auto marked = context.writingCommands.find(level);
        if (marked != context.writingCommands.end()) return marked->second;
    }
    return std::nullopt;
}

// The league's lock for the command's run, taken once the league is known: a
// writer refused (or waiting) while another program writes, a reader waiting
// out a change being applied. What a dead writer left is settled first. A
// writer never reads under the readers' lock first: waiting for another
// writer's lock while holding it would stop that writer's changes.
struct CLeagueHold {
    std::unique_ptr<CLeagueWriteLock> writer;
    std::unique_ptr<CLeagueReadLock> reader;

    void take(const CCliContext& context, const CLI::App& app) {
        const std::optional<CCliContext::EHold> hold = commandHold(context, app);
        if (hold == CCliContext::EHold::Own) return;
        if (!hold) return read(context);
        writer = std::make_unique<CLeagueWriteLock>(context.dataFolder, context.leagueName, context.lockWait(),
                                                    hold == CCliContext::EHold::Batch);
        recoverLeague(context.dataFolder, context.leagueName);
        if (const auto warning = archiveOffWarning(context.files().archive()))
            *context.err << "brellion-cli: warning: " << *warning << "\n";
    }

    // A reader that cannot settle what a dead writer left (a read-only folder)
    // reads the league as the writer's journal leaves it, in memory.
    void read(const CCliContext& context) {
        bool settled = true;
        try {
            recoverLeague(context.dataFolder, context.leagueName);
        } catch (const CFileError&) {
            settled = false;
        }
        reader = std::make_unique<CLeagueReadLock>(context.dataFolder, context.leagueName);
        if (!settled) showJournalToReader(context.dataFolder, context.leagueName);
    }
};

}  // namespace

void CCliContext::requireLeagueFile() const {
    if (!fileExists(files().league()))
        throw CCliError("League \"" + leagueName + "\" not found: no file " + files().league());
}

CKovDoc CCliContext::document() const {
    CKovDoc doc;
    doc.dataFolder = dataFolder;
    doc.leagueName = leagueName;
    return doc;
}

CCommandRegistration::CCommandRegistration(CCommandSetup setup) { registry().push_back(std::move(setup)); }

void printJson(const CCliContext& context, const CJson& value) {
    *context.out << value.dump(-1, ' ', false, CJson::error_handler_t::replace) << "\n";
}

int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CCliContext context;
    context.out = &out;
    context.err = &err;
    context.errIsTerminal = &err == &std::cerr && isatty(STDERR_FILENO);
    CLI::App app{"Brellion Basketball on the command line", "brellion-cli"};
    app.require_subcommand(1);
    // Global options may also follow the command: `import-season FILE --league NAME`.
    app.fallthrough();
    app.add_option("--home", context.homeOption, "Brellion home folder (season.txt lives there)");
    app.add_option("--data", context.dataOption, "Data folder of the league files");
    const CLI::Option* league = app.add_option("--league", context.leagueOption, "League name");
    app.add_option("--seed", context.seed, "Seed of the random generator");
    app.add_flag("--json", context.json, "Print JSON for scripts");
    app.add_flag("--wait", context.wait, "Wait while another program writes the league, instead of refusing");
    CLeagueHold hold;
    app.parse_complete_callback([&context, &app, &hold, league] {
        context.leagueGiven = league->count() > 0;
        resolveContext(context);
        if (!app.got_subcommand("make-demo")) installDemoLeagueIfMissing(context.dataFolder, context.leagueName);
        hold.take(context, app);
    });
    for (const auto& setup : registry()) setup(app, context);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        // A word where the command belongs is named, not just found missing.
        if (app.get_subcommands().empty() && !app.remaining().empty()) {
            err << "brellion-cli: Unknown command \"" << app.remaining().front()
                << "\"; brellion-cli --help lists the commands\n";
            return 2;
        }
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
