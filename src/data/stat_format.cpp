/*
 * Builds the texts of numbers on one printf wrapper, and guards the divisors of the ratios so that
 * an empty record gives 0.
 */
#include "data/stat_format.h"

#include <cstdarg>
#include <cstdio>

namespace brellion {

std::string formatText(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    // Reading an argument list uses it up, so the measuring pass takes a copy and the writing pass
    // the original.
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // The extra byte is the string's own terminator, which vsnprintf overwrites with the same
    // null.
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string intText(long long value) { return formatText("%lld", value); }
std::string oneDecimal(double value) { return formatText("%.1f", value); }
std::string twoDecimals(double value) { return formatText("%.2f", value); }

std::string oneDecimalOrZero(double value) { return value == 0.0 ? "0" : oneDecimal(value); }
std::string twoDecimalsOrZero(double value) { return value == 0.0 ? "0" : twoDecimals(value); }

double percentOf(int made, int attempted) {
    // The cast comes before the division: 1 of 3 gives 33.3, where integers would give 0.
    return attempted == 0 ? 0.0 : static_cast<double>(made) / attempted * 100;
}

std::string percentText(int made, int attempted) { return oneDecimal(percentOf(made, attempted)); }

double perGame(double value, int divisor) { return value / (divisor == 0 ? 1 : divisor); }

}  // namespace brellion
