// Mutations that work on a file's fixed-width fields, so the fuzzers reach the
// code behind the readers with whole, plausible files: a field is a run of
// bytes with its zero fill up to the next field; it gets another number (in
// the files' encoding: digits, then zero bytes), zeros, random bytes, digits
// running into the next field, the bytes of another place, or one of
// libFuzzer's own mutations kept within its bytes. Now and then the file is
// cut short or extended instead, with zero bytes or a copy of its own bytes.
// A target of sparse images has the image mutated and gets it back sparse.
#include "FuzzSupport.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using brellion::fuzz::CByteRange;
using brellion::fuzz::CSparseImage;
using brellion::fuzz::sparseBase;

constexpr std::size_t kWidestField = 24;

struct CField {
    std::size_t start = 0;
    std::size_t width = 0;
};

// The field around `at`: back to the start of its bytes, forward over its zero fill.
CField fieldAround(const std::uint8_t* data, std::size_t size, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && data[start] == 0 && at - start < kWidestField) --start;
    while (start > 0 && data[start - 1] != 0 && at - start < kWidestField) --start;
    std::size_t end = at + 1;
    while (end < size && data[end] != 0 && end - start < kWidestField) ++end;
    while (end < size && data[end] == 0 && end - start < kWidestField) ++end;
    return {start, end - start};
}

long long someNumber(std::minstd_rand& random, std::size_t width) {
    long long widest = 0;
    for (std::size_t digit = 0; digit < std::min<std::size_t>(width, 18); ++digit) widest = widest * 10 + 9;
    switch (random() % 7) {
        case 0: return 0;
        case 1: return 1;
        case 2: return -1;
        case 3: return random() % 100;
        case 4: return widest;
        case 5: return INT_MIN;
        default: return static_cast<long long>(random() % 1000000) - 500000;
    }
}

void writeNumberInto(std::uint8_t* field, std::size_t width, long long value) {
    const std::string digits = std::to_string(value);
    std::memset(field, 0, width);
    std::memcpy(field, digits.data(), std::min(width, digits.size()));
}

// Returns the bytes it may have changed.
CByteRange mutateField(std::uint8_t* data, std::size_t size, std::minstd_rand& random) {
    const CField field = fieldAround(data, size, random() % size);
    std::uint8_t* bytes = data + field.start;
    switch (random() % 6) {
        case 0:
            writeNumberInto(bytes, field.width, someNumber(random, field.width));
            break;
        case 1:
            std::memset(bytes, 0, field.width);
            break;
        case 2:
            for (std::size_t i = 0; i < field.width; ++i) bytes[i] = static_cast<std::uint8_t>(random());
            break;
        case 3:
            for (std::size_t i = 0; i < field.width; ++i) bytes[i] = static_cast<std::uint8_t>('0' + random() % 10);
            break;
        case 4: {
            const std::size_t from = random() % (size - field.width + 1);
            std::memmove(bytes, data + from, field.width);
            break;
        }
        default: {
            const std::size_t kept = LLVMFuzzerMutate(bytes, field.width, field.width);
            std::memset(bytes + kept, 0, field.width - kept);
        }
    }
    return {field.start, field.start + field.width};
}

// A new size up to `maxSize`: shorter, or longer by zero bytes or by bytes of the file.
std::size_t resize(std::uint8_t* data, std::size_t size, std::size_t maxSize, std::minstd_rand& random) {
    if (random() % 2 == 0 || size >= maxSize) return random() % size;
    const std::size_t grown = size + 1 + random() % std::min<std::size_t>(maxSize - size, kWidestField * 64);
    if (random() % 2 == 0) {
        std::memset(data + size, 0, grown - size);
        return grown;
    }
    const std::size_t from = random() % size;
    for (std::size_t at = size; at < grown; ++at) data[at] = data[from + (at - size) % (size - from)];
    return grown;
}

std::size_t mutateImage(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed,
                        std::vector<CByteRange>& changed) {
    if (size == 0) {
        const std::size_t made = LLVMFuzzerMutate(data, size, maxSize);
        changed.push_back({0, made});
        return made;
    }
    std::minstd_rand random(seed);
    if (random() % 16 == 0) {
        const std::size_t resized = resize(data, size, maxSize, random);
        if (resized > size) changed.push_back({size, resized});
        return resized;
    }
    const int fields = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < fields; ++i) changed.push_back(mutateField(data, size, random));
    return size;
}

// The sparse input's image mutated, made sparse again; when that does not fit,
// the image itself, else as many of its regions as fit.
std::size_t mutateSparse(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed,
                         const std::string& base) {
    static CSparseImage image(base, false);
    static std::vector<CByteRange> changed;
    changed.clear();
    const std::size_t loaded = image.load({reinterpret_cast<const char*>(data), size}).size();
    const std::size_t mutated =
        mutateImage(reinterpret_cast<std::uint8_t*>(image.data()), loaded, image.room(), seed, changed);
    const std::string& sparse = image.sparse(mutated, changed);
    const std::string_view out = sparse.size() > maxSize && mutated <= maxSize
                                     ? std::string_view(image.data(), mutated)
                                     : std::string_view(sparse);
    const std::size_t written = std::min(out.size(), maxSize);
    std::memcpy(data, out.data(), written);
    return written;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    if (const std::string* base = sparseBase()) return mutateSparse(data, size, maxSize, seed, *base);
    std::vector<CByteRange> changed;
    return mutateImage(data, size, maxSize, seed, changed);
}
