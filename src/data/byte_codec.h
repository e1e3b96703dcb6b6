#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Numbers in as few bytes as they need (zigzag LEB128: -64..63 in one),
// exact reals and length-prefixed texts: the game archive's operations and
// what telling a game again needs, a few hundred bytes a game.
namespace brellion {

class CByteWriter {
public:
    explicit CByteWriter(std::string start = {}) : bytes(std::move(start)) { bytes.reserve(1024); }

    void number(long long value) {
        auto bits = (static_cast<unsigned long long>(value) << 1) ^ static_cast<unsigned long long>(value >> 63);
        while (bits >= 0x80) {
            bytes.push_back(static_cast<char>((bits & 0x7f) | 0x80));
            bits >>= 7;
        }
        bytes.push_back(static_cast<char>(bits));
    }
    void real(double value) {
        const auto bits = std::bit_cast<unsigned long long>(value);
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
    }
    void text(std::string_view value) {
        number(static_cast<long long>(value.size()));
        bytes.append(value);
    }

    std::string bytes;
};

// Reads what CByteWriter wrote; past the end or a count too large for what is
// left it fails, and every later read gives zero.
class CByteReader {
public:
    explicit CByteReader(std::string_view bytes) : rest(bytes) {}

    bool ok() const { return good; }
    bool atEnd() const { return rest.empty(); }

    long long number() {
        unsigned long long bits = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (rest.empty()) return fail();
            const auto byte = static_cast<unsigned char>(rest.front());
            rest.remove_prefix(1);
            bits |= static_cast<unsigned long long>(byte & 0x7f) << shift;
            if (byte < 0x80) return static_cast<long long>((bits >> 1) ^ (0 - (bits & 1)));
        }
        return fail();
    }
    double real() {
        if (rest.size() < 8) return static_cast<double>(fail());
        unsigned long long bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= static_cast<unsigned long long>(static_cast<unsigned char>(rest[i])) << (8 * i);
        rest.remove_prefix(8);
        return std::bit_cast<double>(bits);
    }
    // A count of items that each take at least `itemSize` bytes (a number, one).
    long long count(std::size_t itemSize) {
        const long long value = number();
        if (value < 0 || static_cast<unsigned long long>(value) > rest.size() / itemSize) return fail();
        return value;
    }
    std::string text() {
        const auto size = static_cast<std::size_t>(count(1));
        std::string value(rest.substr(0, size));
        rest.remove_prefix(size);
        return value;
    }

private:
    std::string_view rest;
    bool good = true;

    long long fail() {
        good = false;
        rest = {};
        return 0;
    }
};

}  // namespace brellion
