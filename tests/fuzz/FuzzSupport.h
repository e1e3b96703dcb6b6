#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the fuzz targets share: the demo league written once into a folder of
// its own, and a check that stops the run when a promised property fails.
namespace brellion::fuzz {

// A new folder of this run in `parent`, ending with a separator; removed when the run ends.
std::string runFolder(const std::string& parent);

// The demo league ("demo") in a fresh temporary folder, written on first use.
// The folder ends with a separator.
const std::string& demoFolder();

// The whole file of the demo league with this extension (".lge", ".dta", ...).
const std::string& demoFile(const std::string& extension);

// Whether the bytes (of a record of some `kind`) are new to this run. A record
// of the fixed-width files reads from its own bytes alone, so one checked once
// needs no second check: the large files' targets check only the records a
// mutation made new, which keeps each run of them short. A crash found so
// replays from its input alone, where every record is new.
bool firstSeen(std::string_view bytes, int kind);

// Large files as inputs. A whole image of 144 or 288 KB makes libFuzzer's
// copy of every input a fresh allocation, which ASan maps and unmaps: that
// alone holds a target to some 2,000 runs a second. A target of such files
// names its kind with useSparseImages; the mutator then hands it sparse
// inputs: kSparseMark, the image's size (4 bytes, little-endian), then regions
// (offset in 4 bytes, length in 2, the bytes) written over the demo league's
// file of the kind, zero-extended to that size. Any other input is the image
// itself, so seeds and files found elsewhere replay as they are.
constexpr std::string_view kSparseMark = "BRELLION-SPARSE\n";

// Called once, before the first input, by a target whose inputs are files of
// this extension (".dta", ".sta", ...).
void useSparseImages(const std::string& extension);

// The base of sparse inputs, or null when the target uses whole images only.
const std::string* sparseBase();

struct CByteRange {
    std::size_t start = 0;
    std::size_t end = 0;
};

// An image in one buffer for the whole run: loading the next input puts back
// only the bytes the last one changed, so an input costs what its regions do,
// not what the whole file does. The buffer holds the base and 64 KiB more;
// a larger image is cut to it.
class CSparseImage {
public:
    // With `guarded`, bytes past the image's end are poisoned: ASan reports a
    // read beyond them as it would past the end of libFuzzer's own copy.
    CSparseImage(const std::string& base, bool guarded);
    std::string_view load(std::string_view input);
    char* data() { return buffer.get(); }
    std::size_t room() const { return capacity; }
    // The sparse input of the loaded image after its bytes in `changed` were
    // rewritten and its size became `size`.
    const std::string& sparse(std::size_t size, const std::vector<CByteRange>& changed);
    // Whether these bytes of the image last loaded are the base's: inside the
    // image and written by none of its regions.
    bool unchanged(std::size_t offset, std::size_t length) const;

private:
    void appendRegions(std::string& out, CByteRange range) const;

    const std::string& base;
    bool guarded;
    std::size_t capacity;
    std::unique_ptr<char[]> buffer;
    std::size_t size = 0;
    std::vector<CByteRange> dirty;    // where the buffer may differ from the base
    std::vector<CByteRange> regions;  // the last input's, in order and apart
    std::vector<CByteRange> ranges;
    std::string encoded;
};

// The image the input stands for, in the target's own CSparseImage; the
// input itself for a target without sparse images.
std::string_view imageOf(std::string_view input);

// Whether the bytes of an image imageOf gave are those of the base of a
// sparse input: a target checks a record of the base once (when a whole image
// brings it) and then only the records an input changed.
bool unchangedFromBase(std::string_view image, std::size_t offset, std::size_t length);

// Aborts, naming the property, when the two images differ.
void requireSame(std::string_view expected, std::string_view actual, const char* property);

}  // namespace brellion::fuzz
