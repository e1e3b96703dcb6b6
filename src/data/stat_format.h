#pragma once

#include <string>

// Number texts of the statistics lists: every list line is a printf format
// filled with texts, so each number is first turned into its own text.
namespace brellion {

// printf into a string; longer results are not cut.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string intText(long long value);
std::string oneDecimal(double value);
std::string twoDecimals(double value);

// The "or 0" texts: a value of exactly 0 shows as "0".
std::string oneDecimalOrZero(double value);
std::string twoDecimalsOrZero(double value);

// made / attempted × 100; 0 when nothing was attempted.
double percentOf(int made, int attempted);
// The same with one decimal; "0.0" when nothing was attempted.
std::string percentText(int made, int attempted);

// value / divisor, dividing by 1 when the divisor is 0, so an empty record
// yields 0 and never a non-finite value.
double perGame(double value, int divisor);

}  // namespace brellion
