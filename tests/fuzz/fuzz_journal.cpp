#include "data/Checksum.h"
#include "data/LeagueFiles.h"
#include "data/LeagueName.h"
#include "data/LeagueTransaction.h"
#include "data/file_io.h"
#include "FuzzSupport.h"
#include "roster/DemoLeague.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace {

using namespace brellion;

constexpr std::string_view kMagic = "BRELLION-JOURNAL-2\n";
constexpr std::string_view kCompleteMark = "COMPLETE\n";
// Recovery writes at most this far into a file here: a journal that reaches
// further still decodes, but would fill the memory-backed folder.
constexpr std::size_t kRecoveredReach = 1 << 20;

void appendNumber(std::string& out, unsigned long long value) {
    for (int i = 0; i < 8; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// The bytes as the body of one complete unit of a journal: its length before
// it, its checksum and mark after it.
std::string sealed(std::string_view body) {
    CChecksum sum;
    sum.add(body.data(), body.size());
    std::string journal(kMagic);
    appendNumber(journal, body.size());
    journal += body;
    appendNumber(journal, sum.result());
    journal += kCompleteMark;
    return journal;
}

// The demo league's files in a memory-backed folder of their own.
const std::string& recoveryFolder() {
    static const std::string folder = [] {
        const std::string path = fuzz::runFolder("/dev/shm");
        for (const char* extension : kLeagueFileExtensions)
            replaceFile(path + kDemoLeagueName + extension, fuzz::demoFile(extension));
        return path;
    }();
    return folder;
}

bool withinReach(const std::vector<CJournalChanges>& units) {
    for (const CJournalChanges& changes : units)
        for (const CJournalChange& change : changes) {
            if (change.newSize > static_cast<long long>(kRecoveredReach)) return false;
            for (const CJournalRegion& region : change.regions)
                if (region.offset > kRecoveredReach || region.bytes.size() > kRecoveredReach - region.offset)
                    return false;
        }
    return true;
}

std::string fileBefore(const std::string& extension) {
    for (const char* known : kLeagueFileExtensions)
        if (extension == known) return fuzz::demoFile(extension);
    return {};
}

// The journal left in the league's folder is applied by the next open: each
// file then holds its regions and its new size, and the journal is gone. The
// files are put back afterwards.
void checkRecovery(const std::string& journal, const std::vector<CJournalChanges>& units) {
    const std::string& folder = recoveryFolder();
    const std::string journalPath = CLeagueFiles(folder, kDemoLeagueName).journal();
    replaceFile(journalPath, journal);
    recoverLeague(folder, kDemoLeagueName);
    if (fileExists(journalPath)) std::abort();
    std::map<std::string, std::string> expected;
    for (const CJournalChanges& changes : units)
        for (const CJournalChange& change : changes) {
            auto found = expected.try_emplace(change.extension, fileBefore(change.extension)).first;
            std::string& image = found->second;
            for (const CJournalRegion& region : change.regions) {
                if (region.bytes.empty()) continue;  // writes nothing, wherever it is
                if (image.size() < region.offset + region.bytes.size())
                    image.resize(region.offset + region.bytes.size());
                image.replace(region.offset, region.bytes.size(), region.bytes);
            }
            if (change.newSize >= 0) image.resize(static_cast<std::size_t>(change.newSize));
        }
    for (const auto& [extension, image] : expected) {
        const std::string path = folder + kDemoLeagueName + extension;
        fuzz::requireSame(image, readAll(path), "the recovered file");
        if (fileBefore(extension).empty())
            std::remove(path.c_str());
        else
            replaceFile(path, fileBefore(extension));
    }
}

}  // namespace

// A journal as the next open of its league finds it, and the same bytes sealed
// as the one complete unit of a journal, so that the changes behind the
// checksum are read too: what decodes encodes to the same bytes, and recovery
// applies it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    decodeJournal(input);
    const std::string journal = sealed(input);
    const std::vector<CJournalChanges> units = decodeJournal(journal);
    if (units.empty()) return 0;
    fuzz::requireSame(journal, encodeJournal(units), "the journal's round trip");
    if (withinReach(units)) checkRecovery(journal, units);
    return 0;
}
