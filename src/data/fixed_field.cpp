/*
 * Encodes and decodes fixed-width fields at byte offsets inside a string holding a file image. The
 * writers first grow the image to cover the field and then set every byte of it, so nothing of a
 * longer earlier value survives. The readers leave the image alone and work on a view that ends
 * where the image ends.
 */
#include "data/fixed_field.h"

#include <charconv>
#include <climits>

namespace brellion {

namespace {

void growTo(std::string& image, std::size_t end) {
    if (image.size() < end) image.resize(end, '\0');
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

void writeText(std::string& image, std::size_t offset, std::size_t width, std::string_view text,
               char pad) {
    growTo(image, offset + width);
    for (std::size_t i = 0; i < width; ++i) image[offset + i] = i < text.size() ? text[i] : pad;
}

void writeNumber(std::string& image, std::size_t offset, std::size_t width, long long value) {
    growTo(image, offset + width);
    char digits[32];
    // The buffer holds any long long, at most 20 characters with the sign, so the error code needs
    // no check. to_chars writes no terminator; the length comes from the returned end.
    const std::size_t length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    for (std::size_t i = 0; i < width; ++i) image[offset + i] = i < length ? digits[i] : '\0';
}

std::string readRawText(std::string_view image, std::size_t offset, std::size_t width) {
    if (offset >= image.size()) return {};
    const std::string_view field = image.substr(offset, width);
    return std::string(field.substr(0, field.find('\0')));
}

std::string readText(std::string_view image, std::size_t offset, std::size_t width) {
    std::string text = readRawText(image, offset, width);
    while (!text.empty() && isBlank(text.back())) text.pop_back();
    return text;
}

int readNumber(std::string_view image, std::size_t offset, std::size_t width) {
    // Past the end are zero bytes, which end a number like any other byte that is none of its.
    const std::string_view field = offset < image.size() ? image.substr(offset, width) : std::string_view();
    std::size_t i = 0;
    while (i < field.size() && isBlank(field[i])) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
        negative = field[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < field.size(); ++i) {
        const char c = field[i];
        if (c < '0' || c > '9') break;
        // Further digits are skipped once the value passes INT_MAX, so it stays within long long:
        // eleven nines stop at 9999999999 and become 2147483647 below.
        if (value <= INT_MAX) value = value * 10 + (c - '0');
    }
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(negative ? -value : value);
}

}  // namespace brellion
