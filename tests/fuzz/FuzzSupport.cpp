/*
 * Writes the demo league once per process and keeps each requested file in memory, so later
 * requests for it read nothing from disk.
 */
#include "FuzzSupport.h"

#include "data/file_io.h"
#include "roster/DemoLeague.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace brellion::fuzz {

const std::string& demoFolder() {
    static const std::string folder = [] {
        // mkdtemp writes the chosen name over the X's, so this must be a modifiable array.
        char pattern[] = "/tmp/brellion-fuzz-XXXXXX";
        if (mkdtemp(pattern) == nullptr) std::abort();
        const std::string path = std::string(pattern) + "/";
        writeDemoLeague(path);
        return path;
    }();
    return folder;
}

const std::string& demoFile(const std::string& extension) {
    // Map nodes never move, so references handed out earlier survive later insertions.
    static std::map<std::string, std::string> files;
    auto found = files.find(extension);
    if (found == files.end())
        found = files.emplace(extension, readAll(demoFolder() + kDemoLeagueName + extension)).first;
    return found->second;
}

void requireSame(std::string_view expected, std::string_view actual, const char* property) {
    if (expected == actual) return;
    // A prefix counts as differing at its end: "abc" against "abcd" gives byte 3.
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    std::fprintf(stderr, "%s fails: the images differ from byte %zu (sizes %zu and %zu)\n", property, at,
                 expected.size(), actual.size());
    std::abort();
}

}  // namespace brellion::fuzz
