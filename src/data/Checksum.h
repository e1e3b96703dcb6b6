#pragma once

#include <cstddef>
#include <string>

namespace brellion {

// 64-bit FNV-1a: the golden checksums of games and whole seasons.
class CChecksum {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    // The text and its terminating zero, so "ab"+"c" and "a"+"bc" differ.
    void add(const std::string& text) { add(text.data(), text.size() + 1); }
    void add(int number) { add(&number, sizeof number); }
    unsigned long long result() const { return value; }

private:
    unsigned long long value = 14695981039346656037ull;
};

}  // namespace brellion
