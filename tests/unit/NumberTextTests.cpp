/*
 * Checks the text-to-number readers and the fixed-decimal writer against tables of inputs. The
 * readers take the longest leading decimal number after blanks and give zero where there is none,
 * or where it is NaN, infinity, hexadecimal or out of range. The writer rounds exact halves away
 * from zero and keeps the sign of a negative result that rounds to zero. Parameterized suites run
 * each table row as its own test, and a failure prints the input it came from.
 */
#include <cfloat>
#include <climits>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "common/model/NumberText.h"

namespace {

// One input text and the double it must read as, compared with EXPECT_EQ, so the match must be
// exact.
struct ReadCase {
  const char* text;
  double expected;
};

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheLongestLeadingDecimalNumber) {
  EXPECT_EQ(slq::readNumber(GetParam().text), GetParam().expected)
      << "text: \"" << GetParam().text << "\"";
}

// An exponent mark without digits is left out of the number, so "2e" and "2e+" give 2. A comma or
// an inner blank ends the number, so "12,5" gives 12 and "1 000" gives 1. A sign must come
// straight before a digit or point, so "+-3" gives 0. Overflow such as "1e999" gives 0, not
// infinity, while "1e308" still lies within the double range.
INSTANTIATE_TEST_SUITE_P(
    AtofRule, ReadNumberTest,
    ::testing::Values(
        ReadCase{"16.5", 16.5}, ReadCase{"  7abc", 7.0},
        ReadCase{"\t\n 3", 3.0}, ReadCase{"12,5", 12.0},
        ReadCase{"-5", -5.0}, ReadCase{"+2.5", 2.5}, ReadCase{".5", 0.5},
        ReadCase{"5.", 5.0}, ReadCase{"1e3", 1000.0},
        ReadCase{"1.5E-2x", 0.015}, ReadCase{"2e", 2.0},
        ReadCase{"2e+", 2.0}, ReadCase{"1 000", 1.0}, ReadCase{"", 0.0},
        ReadCase{"   ", 0.0}, ReadCase{"abc", 0.0}, ReadCase{".", 0.0},
        ReadCase{"-", 0.0}, ReadCase{"+-3", 0.0}, ReadCase{"--3", 0.0},
        // glibc's atof would read these as nan, inf, 16 and inf.
        ReadCase{"nan", 0.0}, ReadCase{"NAN(123)", 0.0},
        ReadCase{"inf", 0.0}, ReadCase{"-infinity", 0.0},
        ReadCase{"0x10", 0.0}, ReadCase{"1e999", 0.0},
        ReadCase{"-1e999", 0.0}, ReadCase{"1e308", 1e308}));

// 3e38 lies below the float maximum of about 3.4e38 and is kept, while 4e38 and -1e300 lie beyond
// it and give 0.
TEST(ReadSingle, ValuesBeyondSinglePrecisionReadAsZero) {
  EXPECT_EQ(slq::readSingle("16.5"), 16.5f);
  EXPECT_EQ(slq::readSingle("3e38"), 3e38f);
  EXPECT_EQ(slq::readSingle("4e38"), 0.0f);
  EXPECT_EQ(slq::readSingle("-1e300"), 0.0f);
  EXPECT_EQ(slq::readSingle("nan"), 0.0f);
}

// Fractions are cut toward zero, so 4.9 gives 4, but integers out of range are clamped. 3000000000
// exceeds INT_MAX, 2147483647, and gives INT_MAX, whereas readNumber gives 0 when a double
// overflows.
TEST(ReadInteger, FollowsTheSameRuleAndClamps) {
  EXPECT_EQ(slq::readInteger(" 42abc"), 42);
  EXPECT_EQ(slq::readInteger("-7"), -7);
  EXPECT_EQ(slq::readInteger("+7"), 7);
  EXPECT_EQ(slq::readInteger("4.9"), 4);
  EXPECT_EQ(slq::readInteger("0x10"), 0);
  EXPECT_EQ(slq::readInteger("x"), 0);
  EXPECT_EQ(slq::readInteger("99999999999999999999"), INT_MAX);
  EXPECT_EQ(slq::readInteger("-99999999999999999999"), INT_MIN);
  EXPECT_EQ(slq::readInteger("3000000000"), INT_MAX);
}

// Expects value written with exactly decimals digits after the point.
struct FormatCase {
  double value;
  int decimals;
  const char* expected;
};

class FormatFixedTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTest, RoundsExactHalvesAwayFromZero) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(slq::formatFixed(c.value, c.decimals), c.expected)
      << c.value << " at " << c.decimals << " decimals";
}

// Exact halves go away from zero: 2.5 gives 3 and 0.0625 at three decimals gives 0.063, where
// round-half-to-even would give 2 and 0.062. A carry runs through every digit, so 99.95 at one
// decimal becomes 100.0. 16777217 is 2^24 + 1, which single precision cannot hold. 1e20 must come
// out in full with no exponent.
INSTANTIATE_TEST_SUITE_P(
    PrintfFormats, FormatFixedTest,
    ::testing::Values(
        FormatCase{0.5, 0, "1"}, FormatCase{2.5, 0, "3"},
        FormatCase{12.5, 0, "13"}, FormatCase{62.5, 0, "63"},
        FormatCase{1.5, 0, "2"}, FormatCase{-2.5, 0, "-3"},
        FormatCase{-0.5, 0, "-1"}, FormatCase{-0.4, 0, "-0"},
        FormatCase{-0.0, 1, "-0.0"}, FormatCase{0.0, 3, "0.000"},
        FormatCase{53.25, 1, "53.3"}, FormatCase{-53.25, 1, "-53.3"},
        FormatCase{0.0625, 3, "0.063"}, FormatCase{-0.0625, 3, "-0.063"},
        FormatCase{9.5, 0, "10"}, FormatCase{99.95, 1, "100.0"},
        FormatCase{999.9995, 3, "1000.000"},
        // Not halves: the stored double lies below or above the half.
        FormatCase{0.15, 1, "0.1"}, FormatCase{2.675, 2, "2.67"},
        FormatCase{1.005, 2, "1.00"}, FormatCase{0.35, 1, "0.3"},
        FormatCase{2.4999999999999996, 0, "2"},
        FormatCase{0.0004999999999999999, 3, "0.000"},
        FormatCase{0.08342, 3, "0.083"}, FormatCase{83.42, 1, "83.4"},
        FormatCase{static_cast<double>(86.45f), 1, "86.4"},
        FormatCase{16777217.0, 0, "16777217"},
        FormatCase{1e20, 0, "100000000000000000000"},
        FormatCase{1e-300, 3, "0.000"}));

// A value that is not finite yields an empty string whatever the decimals, never "nan" or "inf".
TEST(FormatFixed, NotFiniteValuesGiveNoText) {
  EXPECT_EQ(slq::formatFixed(std::numeric_limits<double>::quiet_NaN(), 1), "");
  EXPECT_EQ(slq::formatFixed(std::numeric_limits<double>::infinity(), 0), "");
  EXPECT_EQ(slq::formatFixed(-std::numeric_limits<double>::infinity(), 3), "");
}

// DBL_MAX has 309 integer digits, and all of them must be written, so no digit cap or exponent
// form applies even at the top of the range.
TEST(FormatFixed, LargestDoubleIsWrittenInFull) {
  EXPECT_EQ(slq::formatFixed(DBL_MAX, 0),
            "17976931348623157081452742373170435679807056752584499659891747680"
            "31572607800285387605895586327668781715404589535143824642343213268"
            "89464182768467546703537516986049910576551282076245490090389328944"
            "07586850845513394230458323690322294816580855933212334827479782620"
            "4144723168738177180919299881250404026184124858368");
}

}  // namespace
