#include "FuzzSupport.h"

#include "data/file_io.h"
#include "roster/DemoLeague.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace brellion::fuzz {

const std::string& demoFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/brellion-fuzz-XXXXXX";
        if (mkdtemp(pattern) == nullptr) std::abort();
        const std::string path = std::string(pattern) + "/";
        writeDemoLeague(path);
        return path;
    }();
    return folder;
}

const std::string& demoFile(const std::string& extension) {
    static std::map<std::string, std::string> files;
    auto found = files.find(extension);
    if (found == files.end())
        found = files.emplace(extension, readAll(demoFolder() + kDemoLeagueName + extension)).first;
    return found->second;
}

// Hashes only, in a table allocated once (an allocation per run would look
// like a leak to libFuzzer): a collision merely skips one check. The table is
// emptied when half full.
bool firstSeen(std::string_view bytes, int kind) {
    constexpr std::size_t kSlots = std::size_t{1} << 22;
    static std::vector<std::size_t> table(kSlots);
    static std::size_t used = 0;
    const std::size_t hash = (std::hash<std::string_view>{}(bytes) * 31 + static_cast<std::size_t>(kind)) | 1;
    std::size_t slot = hash & (kSlots - 1);
    while (table[slot] != 0 && table[slot] != hash) slot = (slot + 1) & (kSlots - 1);
    if (table[slot] == hash) return false;
    if (++used > kSlots / 2) {
        std::fill(table.begin(), table.end(), 0);
        used = 1;
        slot = hash & (kSlots - 1);
    }
    table[slot] = hash;
    return true;
}

void requireSame(std::string_view expected, std::string_view actual, const char* property) {
    if (expected == actual) return;
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    std::fprintf(stderr, "%s fails: the images differ from byte %zu (sizes %zu and %zu)\n", property, at,
                 expected.size(), actual.size());
    std::abort();
}

}  // namespace brellion::fuzz
