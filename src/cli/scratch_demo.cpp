/*
 * Creates a uniquely named temporary folder, writes a demo league into it and deletes it with its
 * contents when the object goes.
 */
#include "cli/scratch_demo.h"

#include "cli/cli_command.h"
#include "roster/DemoLeague.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace brellion::cli {

CScratchDemo::CScratchDemo() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brellion-demo-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (!::mkdtemp(pattern.data())) throw CCliError("Cannot create a scratch folder to compare the demo league");
    folder = pattern + "/";
    writeDemoLeague(folder);
}

CScratchDemo::~CScratchDemo() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace brellion::cli
