#include "cli/roster_cli.h"

// brellion-cli sign: the trade screen's Sign for one team and one free agent, then
// saved as the editor's OK saves.
namespace brellion::cli {

namespace {

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    addPoolCommand(root, context, true);
});

}  // namespace

}  // namespace brellion::cli
