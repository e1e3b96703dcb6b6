#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

// A league folder of its own for one benchmark, under the system's temporary
// folder, removed with everything in it at the end.
class CBenchFolder {
public:
    CBenchFolder() {
        static int made = 0;
        root = std::filesystem::temp_directory_path() /
               ("brellion-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::create_directories(root);
    }
    ~CBenchFolder() { std::filesystem::remove_all(root); }
    CBenchFolder(const CBenchFolder&) = delete;
    CBenchFolder& operator=(const CBenchFolder&) = delete;

    // With the trailing separator, as the league's data folder is named.
    std::string path() const { return root.string() + "/"; }

private:
    std::filesystem::path root;
};
