#pragma once
// Reading and writing numbers the way the program shows them, independent of
// the C library's locale and rounding habits.

#include <string>
#include <string_view>

namespace slq {

// Reads the longest leading decimal number after leading blanks ("  7abc" is
// 7, "12,5" is 12). Only a sign, digits, a point and an exponent count, so
// "nan", "inf" and "0x10" do not; anything unreadable or not finite is 0.
double readNumber(std::string_view text);

// readNumber for values kept in single precision: beyond float range is 0.
float readSingle(std::string_view text);

// The integer form of the same rule, clamped to the range of int.
int readInteger(std::string_view text);

// Fixed-point text with `decimals` places (0 to 20); an exact half rounds away from
// zero (2.5 -> "3", 53.25 -> "53.3"), unlike printf. Negative values keep
// their sign even when they round to zero ("-0"). Not-finite values give an
// empty text, so callers never show "nan" or "inf".
std::string formatFixed(double value, int decimals);

}  // namespace slq
