/*
 * Creates a uniquely named folder on construction and deletes it on destruction; a missing parent
 * falls back to the system's temporary folder.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace brellion::test {

CTempDir::CTempDir() : CTempDir(std::filesystem::temp_directory_path().string() + "/") {}

CTempDir::CTempDir(const std::string& parent) {
    const std::string base = std::filesystem::is_directory(parent) ? parent : std::filesystem::temp_directory_path().string() + "/";
    std::string pattern = base + "brellion-test-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    folder = pattern + "/";
}

CTempDir::~CTempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace brellion::test
