/*
 * Creates a uniquely named folder on construction and removes it with its contents on destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace brellion::test {

CTempDir::CTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brellion-test-XXXXXX").string();
    // The call replaces the X characters in place.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    folder = pattern + "/";
}

CTempDir::~CTempDir() {
    // Taking an error code keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace brellion::test
