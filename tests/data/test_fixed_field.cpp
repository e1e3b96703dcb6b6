/*
 * Checks the codec for numbers and text in fixed-width fields of a byte image. Writers take an
 * offset and a width, grow the image when needed and cut what doesn't fit; readers take the same
 * pair and treat bytes beyond the image as zeros. The two parameterized suites hold the number
 * cases, and the single tests cover field borders, padding and blanks.
 */
#include "data/fixed_field.h"

#include <gtest/gtest.h>

#include <string>

namespace brellion {
namespace {

using namespace std::string_literals;

// The expected bytes are a std::string because they contain zero bytes, which the s suffix on the
// literals preserves.
struct CNumberCase {
    long long value;
    std::size_t width;
    std::string bytes;
};

class NumberEncoding : public ::testing::TestWithParam<CNumberCase> {};

TEST_P(NumberEncoding, WritesDigitsTerminatorAndCut) {
    const auto& c = GetParam();
    std::string image;
    writeNumber(image, 0, c.width, c.value);
    EXPECT_EQ(image, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Codec, NumberEncoding,
                         ::testing::Values(CNumberCase{5, 2, "5\0"s},             // short: one zero byte
                                           CNumberCase{7, 3, "7\0\0"s},           // the rest zero bytes
                                           CNumberCase{32, 2, "32"s},             // exact: no terminator
                                           CNumberCase{9999, 4, "9999"s},
                                           CNumberCase{12345, 4, "1234"s},        // cut, not rounded
                                           CNumberCase{1203, 4, "1203"s},
                                           CNumberCase{102, 4, "102\0"s},
                                           CNumberCase{99101, 6, "99101\0"s},
                                           CNumberCase{-3, 4, "-3\0\0"s},
                                           CNumberCase{0, 2, "0\0"s}));

// Field content and the number expected from it. Text without leading digits gives 0, and values
// too large for an int stop at plus or minus 2147483647.
struct CReadCase {
    std::string bytes;
    int value;
};

class NumberDecoding : public ::testing::TestWithParam<CReadCase> {};

TEST_P(NumberDecoding, ReadsLeadingDigits) {
    const auto& c = GetParam();
    EXPECT_EQ(readNumber(c.bytes, 0, c.bytes.size()), c.value);
}

INSTANTIATE_TEST_SUITE_P(Codec, NumberDecoding,
                         ::testing::Values(CReadCase{"5\0"s, 5}, CReadCase{"\0\0\0"s, 0}, CReadCase{"  42"s, 42},
                                           CReadCase{"-17\0"s, -17}, CReadCase{"12ab"s, 12}, CReadCase{"ab12"s, 0},
                                           CReadCase{"9999999999999999"s, 2147483647},
                                           CReadCase{"-9999999999999999"s, -2147483647}));

TEST(Codec, NumberStopsAtTheFieldEndEvenWhenDigitsFollow) {
    // Offset 2 and width 3 select "345"; the 6 and 7 belong to the next field.
    EXPECT_EQ(readNumber("1234567", 2, 3), 345);
}

TEST(Codec, ReadsPastTheEndOfAShortImageAsZeroBytes) {
    EXPECT_EQ(readNumber("12", 0, 6), 12);
    // This field starts beyond the image, so it reads like an empty one.
    EXPECT_EQ(readNumber("12", 10, 6), 0);
    EXPECT_EQ(readText("ab", 1, 32), "b");
    EXPECT_EQ(readText("ab", 5, 32), "");
}

TEST(Codec, TextIsPaddedWithBlanksOrZerosAndCut) {
    std::string image;
    writeText(image, 0, 6, "Nets");
    EXPECT_EQ(image, "Nets  ");
    // Written over the previous "Nets  " in the same image: the field is replaced, not extended.
    writeText(image, 0, 6, "Cavaliers");
    EXPECT_EQ(image, "Cavali");
    std::string pattern;
    writeText(pattern, 0, 10, "3511001", '\0');
    EXPECT_EQ(pattern, "3511001\0\0\0"s);
}

TEST(Codec, TextReadStopsAtZeroAndStripsTrailingBlanksOnly) {
    EXPECT_EQ(readText("San Antonio   "s, 0, 14), "San Antonio");
    EXPECT_EQ(readText("Ab\0cd"s, 0, 5), "Ab");
    EXPECT_EQ(readText("  lead"s, 0, 6), "  lead");
}

TEST(Codec, RawTextKeepsTheBlankOfTheCenterPosition) {
    EXPECT_EQ(readRawText(" C"s, 0, 2), " C");
    EXPECT_EQ(readRawText("\0\0"s, 0, 2), "");
}

TEST(Codec, WritingGrowsTheImageWithZeroBytes) {
    std::string image = "ab";
    writeNumber(image, 4, 2, 7);
    // The literal is split because "\07" would be read as one octal escape instead of a zero byte
    // followed by the digit 7.
    EXPECT_EQ(image, "ab\0\0" "7\0"s);
}

}  // namespace
}  // namespace brellion
