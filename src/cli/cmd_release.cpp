#include "cli/roster_cli.h"

// brellion-cli release: the trade screen's Release for one team and one of its
// players, then saved as the editor's OK saves.
namespace brellion::cli {

namespace {

const CCommandRegistration registration([](CLI::App& root, CCliContext& context) {
    addPoolCommand(root, context, false);
});

}  // namespace

}  // namespace brellion::cli
