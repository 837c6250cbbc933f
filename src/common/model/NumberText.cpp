#include "common/model/NumberText.h"

#include <cctype>
#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>

namespace slq {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// The longest prefix of `text` (after blanks) that reads as a decimal number,
// without a leading '+'; empty when there is none.
std::string_view leadingNumber(std::string_view text, bool integerOnly) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  if (i < text.size() && text[i] == '+') {
    ++i;
    if (i < text.size() && text[i] == '-') return {};
  }
  const size_t start = i;
  if (i < text.size() && text[i] == '-') ++i;
  size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (!integerOnly && i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return {};
  if (!integerOnly && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      i = j;
    }
  }
  return text.substr(start, i - start);
}

}  // namespace

double readNumber(std::string_view text) {
  const std::string_view number = leadingNumber(text, false);
  if (number.empty()) return 0.0;
  double value = 0.0;
  const auto result =
      std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
  return value;
}

float readSingle(std::string_view text) {
  const double value = readNumber(text);
  if (std::fabs(value) > FLT_MAX) return 0.0f;
  return static_cast<float>(value);
}

int readInteger(std::string_view text) {
  const std::string_view number = leadingNumber(text, true);
  if (number.empty()) return 0;
  long long value = 0;
  const auto result =
      std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range)
    return number.front() == '-' ? INT_MIN : INT_MAX;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::string formatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return {};
  decimals = decimals < 0 ? 0 : (decimals > 20 ? 20 : decimals);
  // A double that lies exactly halfway ends its decimal expansion at the
  // digit after the last kept one, and one that merely comes close differs
  // from the half by far more than 10^-(decimals + 30). Thirty extra digits
  // from printf are therefore exact enough to decide the rounding here.
  char buffer[DBL_MAX_10_EXP + 64];
  const int length = std::snprintf(buffer, sizeof buffer, "%.*f",
                                   decimals + 30, std::fabs(value));
  std::string digits(buffer, static_cast<size_t>(length));

  const size_t point = digits.find('.');
  const bool roundUp = digits[point + 1 + decimals] >= '5';
  digits.resize(decimals == 0 ? point : point + 1 + decimals);
  if (roundUp) {
    size_t i = digits.size();
    while (i > 0) {
      --i;
      if (digits[i] == '.') continue;
      if (digits[i] == '9') {
        digits[i] = '0';
        if (i == 0) digits.insert(digits.begin(), '1');
      } else {
        ++digits[i];
        break;
      }
    }
  }
  if (std::signbit(value)) digits.insert(digits.begin(), '-');
  return digits;
}

}  // namespace slq
