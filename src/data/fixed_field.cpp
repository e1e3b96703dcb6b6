/*
 * Reads and writes text and numbers in fixed-width fields of a file image held in memory. The
 * writers grow the image first and then set every byte of the field, so nothing of an older,
 * longer value is left. The readers go through byteAt, which gives zero past the end, and a zero
 * byte ends both text and numbers.
 */
#include "data/fixed_field.h"

#include <cctype>
#include <charconv>
#include <climits>

namespace brellion {

namespace {

void growTo(std::string& image, std::size_t end) {
    if (image.size() < end) image.resize(end, '\0');
}

char byteAt(std::string_view image, std::size_t index) {
    return index < image.size() ? image[index] : '\0';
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
    // Room for any long long, whose longest form has 20 characters.
    char digits[32];
    const std::size_t length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    // Writing 7 over "1234" leaves the digit 7 and three zero bytes.
    for (std::size_t i = 0; i < width; ++i) image[offset + i] = i < length ? digits[i] : '\0';
}

std::string readRawText(std::string_view image, std::size_t offset, std::size_t width) {
    std::string text;
    for (std::size_t i = 0; i < width; ++i) {
        char c = byteAt(image, offset + i);
        if (c == '\0') break;
        text.push_back(c);
    }
    return text;
}

std::string readText(std::string_view image, std::size_t offset, std::size_t width) {
    std::string text = readRawText(image, offset, width);
    while (!text.empty() && isBlank(text.back())) text.pop_back();
    return text;
}

int readNumber(std::string_view image, std::size_t offset, std::size_t width) {
    std::size_t i = 0;
    while (i < width && isBlank(byteAt(image, offset + i))) ++i;
    bool negative = false;
    if (i < width && (byteAt(image, offset + i) == '-' || byteAt(image, offset + i) == '+')) {
        negative = byteAt(image, offset + i) == '-';
        ++i;
    }
    long long value = 0;
    for (; i < width; ++i) {
        char c = byteAt(image, offset + i);
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        // Testing before the step keeps the product within long long, at most 2147483647 * 10 + 9.
        // Further digits are passed over.
        if (value <= INT_MAX) value = value * 10 + (c - '0');
    }
    if (value > INT_MAX) value = INT_MAX;
    // The cap comes before the sign, so the lowest result is -2147483647.
    return static_cast<int>(negative ? -value : value);
}

}  // namespace brellion
