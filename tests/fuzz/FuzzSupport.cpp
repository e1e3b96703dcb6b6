/*
 * Sets up the files that fuzz targets work on and turns sparse inputs into whole images and back.
 * A target picks its base with useSparseImages, which reads it through demoFile and demoFolder;
 * imageOf then sends marked inputs through CSparseImage::load. A mutator calls load, rewrites the
 * buffer through data(), then calls sparse. Both directions rely on the dirty list: load undoes
 * what it names and refills it, and sparse adds the mutated ranges. The shared state lives in
 * function-local statics without locks, so calls must come from one thread.
 */
#include "FuzzSupport.h"

#include "data/file_io.h"
#include "roster/DemoLeague.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace brellion::fuzz {

std::string runFolder(const std::string& parent) {
    // Constructed before the exit handler is registered, hence destroyed after it has run: the
    // handler can still read the list.
    static std::vector<std::string> folders;
    std::string pattern = parent + "/brellion-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    // A run that ends (not one that crashes) leaves no folder behind.
    if (folders.empty())
        std::atexit([] {
            for (const std::string& folder : folders) std::filesystem::remove_all(folder);
        });
    folders.push_back(pattern);
    return pattern + "/";
}

const std::string& demoFolder() {
    static const std::string folder = [] {
        const std::string path = runFolder("/tmp");
        writeDemoLeague(path);
        return path;
    }();
    return folder;
}

const std::string& demoFile(const std::string& extension) {
    // Map nodes stay put when others are inserted, so returned references, and the base pointer
    // taken from one, remain valid.
    static std::map<std::string, std::string> files;
    auto found = files.find(extension);
    if (found == files.end())
        found = files.emplace(extension, readAll(demoFolder() + kDemoLeagueName + extension)).first;
    return found->second;
}

namespace {

// Unchanged bytes shorter than a region's header are carried in the region.
constexpr std::size_t kRegionHeader = 6;
constexpr std::size_t kLongestRegion = 0xffff;
constexpr std::size_t kSparseGrowth = std::size_t{1} << 16;

const std::string*& sparseBaseSlot() {
    static const std::string* base = nullptr;
    return base;
}

std::size_t readLittleEndian(std::string_view bytes, std::size_t at, int width) {
    std::size_t value = 0;
    // Goes from the highest byte down: 0x34 0x12 becomes 0x12, then 0x1234. The caller must make
    // sure that width bytes exist at `at`.
    for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void appendLittleEndian(std::string& out, std::size_t value, int width) {
    for (int i = 0; i < width; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
}

}  // namespace

void useSparseImages(const std::string& extension) { sparseBaseSlot() = &demoFile(extension); }

const std::string* sparseBase() { return sparseBaseSlot(); }

// Keeps a reference to the base, which must outlive the image.
CSparseImage::CSparseImage(const std::string& base, bool guarded)
    : base(base), guarded(guarded), capacity(base.size() + kSparseGrowth), buffer(new char[capacity]) {
    std::memcpy(buffer.get(), base.data(), base.size());
    std::memset(buffer.get() + base.size(), 0, kSparseGrowth);
}

std::string_view CSparseImage::load(std::string_view input) {
    // The last load poisoned the tail, and the restore below may write there.
    if (guarded) ASAN_UNPOISON_MEMORY_REGION(buffer.get(), capacity);
    for (const CByteRange& range : dirty) {
        // Splits the range where the base ends. With a base of 100 bytes, the range 90 to 120 gets
        // 10 bytes copied back and 20 zeroed; a range wholly past the base is only zeroed.
        const std::size_t kept = std::clamp(base.size(), range.start, range.end);
        std::memcpy(buffer.get() + range.start, base.data() + range.start, kept - range.start);
        std::memset(buffer.get() + kept, 0, range.end - kept);
    }
    dirty.clear();
    const std::size_t header = kSparseMark.size() + 4;
    // An input with the mark but without all four size bytes counts as an image itself.
    if (input.substr(0, kSparseMark.size()) != kSparseMark || input.size() < header) {
        size = std::min(input.size(), capacity);
        std::memcpy(buffer.get(), input.data(), size);
        dirty.push_back({0, size});
    } else {
        size = std::min(readLittleEndian(input, kSparseMark.size(), 4), capacity);
        for (std::size_t at = header; at + kRegionHeader <= input.size();) {
            const std::size_t offset = readLittleEndian(input, at, 4);
            // A region cut off by the end of the input keeps the bytes that are there.
            const std::size_t length = std::min(readLittleEndian(input, at + 4, 2), input.size() - at - kRegionHeader);
            at += kRegionHeader;
            // A region starting past the image is skipped, but its bytes are still stepped over so
            // the next header is found.
            if (offset < size) {
                // Compares against size - offset, which cannot wrap because offset is below size.
                const std::size_t end = offset + std::min(length, size - offset);
                std::memcpy(buffer.get() + offset, input.data() + at, end - offset);
                dirty.push_back({offset, end});
            }
            at += length;
        }
    }
    // Sorts and merges a copy in place, joining regions that overlap or touch: 0-10, 5-20 and
    // 30-40 become 0-20 and 30-40. The binary search in unchanged needs them in order and apart.
    regions = dirty;
    std::sort(regions.begin(), regions.end(), [](CByteRange a, CByteRange b) { return a.start < b.start; });
    std::size_t kept = 0;
    for (const CByteRange& range : regions)
        if (kept > 0 && range.start <= regions[kept - 1].end)
            regions[kept - 1].end = std::max(regions[kept - 1].end, range.end);
        else
            regions[kept++] = range;
    regions.resize(kept);
    if (guarded) ASAN_POISON_MEMORY_REGION(buffer.get() + size, capacity - size);
    return {buffer.get(), size};
}

bool CSparseImage::unchanged(std::size_t offset, std::size_t length) const {
    if (offset + length > size) return false;
    // Finds the first region ending after offset; earlier ones cannot reach the bytes, so only its
    // start needs checking.
    const auto after = std::upper_bound(regions.begin(), regions.end(), offset,
                                        [](std::size_t at, CByteRange range) { return at < range.end; });
    return after == regions.end() || after->start >= offset + length;
}

// The runs of the range that differ from the base; runs apart by no more than
// a header go into one region. Not sanitized: this is the harness, run for
// every byte of every region of every input.
__attribute__((no_sanitize("address", "undefined"))) void CSparseImage::appendRegions(std::string& out,
                                                                                      CByteRange range) const {
    const char* image = buffer.get();
    const char* original = base.data();
    const std::size_t baseSize = base.size();
    auto same = [&](std::size_t at) { return image[at] == (at < baseSize ? original[at] : '\0'); };
    for (std::size_t at = range.start; at < range.end;) {
        if (same(at)) {
            ++at;
            continue;
        }
        std::size_t last = at;
        // Differing bytes at 10 and 16 share one region of 7 bytes, while 10 and 17 start two. The
        // bound on next - at keeps the length within the two bytes written for it.
        for (std::size_t next = at + 1; next < range.end && next - at < kLongestRegion && next - last <= kRegionHeader;
             ++next)
            if (!same(next)) last = next;
        appendLittleEndian(out, at, 4);
        appendLittleEndian(out, last + 1 - at, 2);
        out.append(image + at, last + 1 - at);
        at = last + 1;
    }
}

const std::string& CSparseImage::sparse(std::size_t newSize, const std::vector<CByteRange>& changed) {
    size = std::min(newSize, capacity);
    // The mutated bytes must join dirty, or the next load would leave them in the buffer.
    dirty.insert(dirty.end(), changed.begin(), changed.end());
    ranges = dirty;
    std::sort(ranges.begin(), ranges.end(), [](CByteRange a, CByteRange b) { return a.start < b.start; });
    std::string& out = encoded;  // one buffer for the run: these are as large as the regions
    out.assign(kSparseMark);
    appendLittleEndian(out, size, 4);
    std::size_t covered = 0;  // ranges overlap: each byte is looked at once
    for (const CByteRange& range : ranges) {
        // Skips what earlier ranges covered: after 0-20, a range 10-30 adds only 20-30, and 5-15
        // adds nothing.
        const std::size_t start = std::max(range.start, covered);
        const std::size_t end = std::min(range.end, size);
        if (start >= end) continue;
        appendRegions(out, {start, end});
        covered = end;
    }
    // The reference is to the reused buffer, so the next call overwrites it.
    return out;
}

namespace {

// Built on first use from the base chosen by then, which must not be null.
CSparseImage& targetImage() {
    static CSparseImage image(*sparseBase(), true);
    return image;
}

}  // namespace

std::string_view imageOf(std::string_view input) {
    if (sparseBase() == nullptr || input.substr(0, kSparseMark.size()) != kSparseMark) return input;
    return targetImage().load(input);
}

bool unchangedFromBase(std::string_view image, std::size_t offset, std::size_t length) {
    // An input passed through whole has another address, so its records are never taken for the
    // base's.
    return sparseBase() != nullptr && image.data() == targetImage().data() && targetImage().unchanged(offset, length);
}

// Hashes only, in a table allocated once (an allocation per run would look
// like a leak to libFuzzer): a collision merely skips one check. The table is
// emptied when half full.
bool firstSeen(std::string_view bytes, int kind) {
    constexpr std::size_t kSlots = std::size_t{1} << 22;
    static std::vector<std::size_t> table(kSlots);
    static std::size_t used = 0;
    // The low bit is forced on because zero marks an empty slot.
    const std::size_t hash = (std::hash<std::string_view>{}(bytes) * 31 + static_cast<std::size_t>(kind)) | 1;
    std::size_t slot = hash & (kSlots - 1);
    while (table[slot] != 0 && table[slot] != hash) slot = (slot + 1) & (kSlots - 1);
    if (table[slot] == hash) return false;
    // Staying at most half full guarantees that the probe loop meets an empty slot.
    if (++used > kSlots / 2) {
        std::fill(table.begin(), table.end(), 0);
        used = 1;
        // Back to the home slot: left at a probed one, the entry would be missed by later lookups,
        // which stop at the first empty slot.
        slot = hash & (kSlots - 1);
    }
    table[slot] = hash;
    return true;
}

void requireSame(std::string_view expected, std::string_view actual, const char* property) {
    if (expected == actual) return;
    // Stops at the shorter end when one image is a prefix of the other: "abc" against "abcd"
    // reports byte 3.
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    std::fprintf(stderr, "%s fails: the images differ from byte %zu (sizes %zu and %zu)\n", property, at,
                 expected.size(), actual.size());
    std::abort();
}

}  // namespace brellion::fuzz
