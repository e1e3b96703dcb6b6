#pragma once

#include "data/LeagueFiles.h"
#include "data/LeagueLock.h"
#include "document/KovDoc.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

// The command-line program's frame: global options and one registration per
// command. Each command lives in its own cmd_<name>.cpp and registers itself.
namespace brellion::cli {

// A refusal or bad input: printed on stderr, exit code 2, nothing written.
class CCliError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CCliContext {
    std::string homeOption;
    std::string dataOption;
    std::string leagueOption;
    bool leagueGiven = false;  // --league, even empty, overrides season.txt
    bool json = false;
    bool wait = false;  // for a league another program writes, instead of refusing
    std::optional<std::uint32_t> seed;
    // The commands that change the league hold its writer's lock for their whole
    // run (batch: committed in groups); those that make a league
    // take it themselves once they know the league and its folder; every other
    // command reads under the readers' lock. Marked when the command registers.
    enum class EHold { Write, Batch, Own };
    std::map<const CLI::App*, EHold> writingCommands;

    // Resolved before a command runs.
    std::string homeFolder;
    std::string dataFolder;  // ends with a separator
    std::string leagueName;
    int playSpeed = 99;

    std::ostream* out = nullptr;
    std::ostream* err = nullptr;
    bool errIsTerminal = false;  // progress bars are drawn only then

    CLeagueFiles files() const { return {dataFolder, leagueName}; }

    // Refuses (CCliError) when the league file is missing.
    void requireLeagueFile() const;

    void markWriting(const CLI::App* command, bool batch = false) {
        writingCommands[command] = batch ? EHold::Batch : EHold::Write;
    }
    void markCreating(const CLI::App* command) { writingCommands[command] = EHold::Own; }
    ELockWait lockWait() const { return wait ? ELockWait::Wait : ELockWait::Fail; }
    // The writer's hold of a league that a command makes, waiting with --wait.
    CLeagueWriteLock holdForCreating(const std::string& league) const {
        return CLeagueWriteLock(dataFolder, league, lockWait());
    }

    // The document on the chosen league, for the commands the window runs too.
    CKovDoc document() const;
};

using CCommandSetup = std::function<void(CLI::App& root, CCliContext& context)>;

// A static instance in a command's file adds the command to the program.
struct CCommandRegistration {
    explicit CCommandRegistration(CCommandSetup setup);
};

// Runs the program on the arguments; returns the exit code.
int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// Every command's --json output is built as one value, keys in the order added.
using CJson = nlohmann::ordered_json;

// Prints the value on one line; bytes of a name that are not UTF-8 are replaced,
// so the output is always valid JSON.
void printJson(const CCliContext& context, const CJson& value);

}  // namespace brellion::cli
