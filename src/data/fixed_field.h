#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one fixed-width codec of every data file. Buffers are whole file images:
// reads past the end of a short file see zero bytes, writes past the end grow
// the image with zero bytes.
namespace brellion {

// Text followed by `pad` (blank, or zero in the schedule patterns), cut to the width.
void writeText(std::string& image, std::size_t offset, std::size_t width, std::string_view text,
               char pad = ' ');

// Decimal digits, a minus sign first when negative. A shorter number is followed by
// a zero byte and zero fill; a longer one keeps only its first digits (12345 in a
// 4-wide field is "1234"): the encoding cuts, it does not round.
void writeNumber(std::string& image, std::size_t offset, std::size_t width, long long value);

// The bytes up to the first zero byte, trailing white space removed.
std::string readText(std::string_view image, std::size_t offset, std::size_t width);

// The raw bytes up to the first zero byte, untrimmed: the position " C" keeps its blank.
std::string readRawText(std::string_view image, std::size_t offset, std::size_t width);

// Leading white space, an optional sign, then the digits; no digits read as 0.
// Values beyond the int range saturate, so absurd files never overflow.
int readNumber(std::string_view image, std::size_t offset, std::size_t width);

}  // namespace brellion
