#include <gtest/gtest.h>

#include <cfloat>
#include <optional>

#include "common/model/NumberText.h"
#include "dimensioning/model/DimensioningKernels.h"
#include "dimensioning/model/KeySplit.h"

namespace slq {
namespace {

using Rows = std::array<double, kSplitRowCount>;
using Texts = std::array<std::string, kSplitRowCount>;

Rows readTexts(const Texts& texts) {
  Rows rows{};
  for (int k = 0; k < kSplitRowCount; ++k) rows[k] = readNumber(texts[k]);
  return rows;
}

TEST(KeySplit, SplitsByTheKeyWithHalvesAwayFromZero) {
  struct Case {
    int type;
    float total;
    Texts expected;
  };
  const Case cases[] = {
      {0, 10000, {"1800", "2700", "400", "1900", "2900", "0", "300"}},
      {1, 250, {"25", "45", "3", "133", "30", "0", "15"}},
      {0, 50, {"9", "14", "2", "10", "15", "0", "2"}},
      {0, 2, {"0", "1", "0", "0", "1", "0", "0"}},
      {4, 250, {"3", "28", "28", "93", "78", "18", "5"}},
      {0, 0, {"0", "0", "0", "0", "0", "0", "0"}},
      // 250,7 typed with a comma reads as 250.
      {1, static_cast<float>(readNumber("250,7")),
       {"25", "45", "3", "133", "30", "0", "15"}},
      // A negative total splits into negative whole numbers; 0 x -2.5 is a
      // negative zero, which "%.0f" writes with its sign.
      {1, -250, {"-25", "-45", "-3", "-133", "-30", "-0", "-15"}},
  };
  const arma::mat key = areaSplitKey();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " total " << c.total);
    const auto texts = splitTotal(c.total, key, c.type);
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(*texts, c.expected);
  }
}

TEST(KeySplit, NoTypeOrCustomTypeWritesNothing) {
  const arma::mat key = areaSplitKey();
  EXPECT_FALSE(splitTotal(250, key, -1).has_value());
  EXPECT_FALSE(splitTotal(250, key, kCustomDevelopmentType).has_value());
  EXPECT_FALSE(splitTotal(250, key, 1000).has_value());
}

TEST(KeySplit, HugeTotalsGiveNumbersNotInfinity) {
  const arma::mat key = areaSplitKey();
  // 1e12 is 999999995904 in single precision: 18 % of it is
  // 179999999262.72.
  EXPECT_EQ(*splitTotal(1e12f, key, 0),
            (Texts{"179999999263", "269999998894", "39999999836",
                   "189999999222", "289999998812", "0", "29999999877"}));
  const auto largest = splitTotal(FLT_MAX, key, 0);
  const auto lowest = splitTotal(-FLT_MAX, key, 0);
  ASSERT_TRUE(largest.has_value() && lowest.has_value());
  for (int k = 0; k < kSplitRowCount; ++k) {
    const std::string& t = (*largest)[k];
    EXPECT_FALSE(t.empty());
    EXPECT_EQ(t.find_first_not_of("0123456789"), std::string::npos) << t;
    EXPECT_EQ((*lowest)[k], "-" + t);
  }
}

// The second window splits without correcting and reports how the rounded
// rows meet the total.
TEST(KeySplitBalance, RoundedRowsAgainstTheTotal) {
  struct Case {
    const char* name;
    int type;
    float total;
    SplitBalance expected;
  };
  const Case cases[] = {
      {"Bytové domy 10000", 0, 10000, SplitBalance::Matches},
      {"Bytové domy 10001: rows give 10000", 0, 10001,
       SplitBalance::BelowTotal},
      // 0.5, 5.5, 5.5, 18.5, 15.5, 3.5, 1: halves away from zero give
      // 1, 6, 6, 19, 16, 4, 1 = 53.
      {"Rekreace a sport 50: rows give 53", 4, 50, SplitBalance::AboveTotal},
      {"a fraction is never met", 0, 100.5f, SplitBalance::BelowTotal},
      {"0", 3, 0, SplitBalance::Matches},
      {"negative: rows give -251", 1, -250, SplitBalance::BelowTotal},
  };
  const arma::mat key = areaSplitKey();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto texts = splitTotal(c.total, key, c.type);
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(splitBalance(c.total, readTexts(*texts)), c.expected);
  }
  EXPECT_EQ(*splitTotal(50, key, 4),
            (Texts{"1", "6", "6", "19", "16", "4", "1"}));
  // The sum is a single-precision one, added in row order.
  EXPECT_EQ(splitBalance(16777216, {16777216, 1, 1, 0, 0, 0, 0}),
            SplitBalance::Matches);
}

// The correction as it steps: each pass reads row 5 back from the text it
// wrote. Gives no value when it has not ended within `limit` passes.
std::optional<double> steppedCorrection(float total, Rows rows, int limit) {
  for (int pass = 0; pass <= limit; ++pass) {
    float sum = 0.0f;
    for (double r : rows) sum = toSingle(sum + r);
    if (sum == total) return rows[kSplitCorrectionRow];
    const double step = total > sum ? 1 : -1;
    rows[kSplitCorrectionRow] =
        readNumber(formatFixed(rows[kSplitCorrectionRow] + step, 0));
  }
  return std::nullopt;
}

TEST(KeySplitCorrection, ExamplesMeetTheTotal) {
  struct Case {
    const char* name;
    float total;
    Rows rows;
    const char* row5;
  };
  const Case cases[] = {
      {"Rodinné domy 250", 250, {25, 45, 3, 133, 30, 0, 15}, "29"},
      {"Bytové domy 50", 50, {9, 14, 2, 10, 15, 0, 2}, "13"},
      {"Rekreace a sport 250", 250, {3, 28, 28, 93, 78, 18, 5}, "75"},
      {"rows 9999 for 10000", 10000, {1800, 2700, 400, 1900, 2899, 0, 300},
       "2900"},
      {"negative total", -250, {-25, -45, -3, -133, -30, -0.0, -15}, "-29"},
      {"fractional row from edit mode", 120, {100, 0, 0, 0, 12.6, 0, 0}, "20"},
      {"rows left from edit mode", 8000, {5000, 0, 0, 0, 0, 0, 0}, "3000"},
      {"only row 5 negative", 0, {0, 0, 0, 0, -7, 0, 0}, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SplitCorrection fix = correctSplit(c.total, c.rows);
    EXPECT_TRUE(fix.changed);
    EXPECT_TRUE(fix.matches);
    EXPECT_EQ(fix.row5Text, c.row5);
    EXPECT_EQ(fix.row5, readNumber(c.row5));
    const auto stepped = steppedCorrection(c.total, c.rows, 100000);
    ASSERT_TRUE(stepped.has_value());
    EXPECT_EQ(formatFixed(*stepped, 0), c.row5);
  }
}

// A gap far too wide to step through in reasonable time is met at once, on
// the first value the passes would reach: above 2^24 that is the first whole
// number whose single-precision sum rounds to the total.
TEST(KeySplitCorrection, WideGapsAreMetDirectly) {
  struct Case {
    float total;
    Rows rows;
    const char* row5;
  };
  const Case cases[] = {
      {30000000, {0, 0, 0, 0, 0, 0, 0}, "29999999"},
      {16000000, {0, 0, 0, 0, 0, 0, 0}, "16000000"},
      {1e12f, {0, 0, 0, 0, 0, 0, 0}, "999999963137"},
      {-8000000, {1000000, 0, 0, 0, 0, 0, 0}, "-9000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row5);
    const SplitCorrection fix = correctSplit(c.total, c.rows);
    EXPECT_TRUE(fix.changed);
    EXPECT_TRUE(fix.matches);
    EXPECT_EQ(fix.row5Text, c.row5);
  }
}

TEST(KeySplitCorrection, AlreadyEqualChangesNothing) {
  const SplitCorrection fix =
      correctSplit(10000, {1800, 2700, 400, 1900, 2900, 0, 300});
  EXPECT_FALSE(fix.changed);
  EXPECT_TRUE(fix.matches);
  EXPECT_EQ(fix.row5, 2900);
  EXPECT_TRUE(correctSplit(0, {0, 0, 0, 0, 0, 0, 0}).matches);
}

// Wherever the stepping ends, the direct search ends on the same row value.
TEST(KeySplitCorrection, SameAsTheSteppedPasses) {
  const arma::mat key = areaSplitKey();
  for (int type = 0; type < kKeyedTypeCount; ++type) {
    for (float total : {1.0f, 3.0f, 7.0f, 33.0f, 99.0f, 101.0f, 250.0f,
                        333.0f, 1001.0f, 4567.0f, 12345.0f, 99999.0f,
                        16777215.0f, 16777216.0f, 16777218.0f, 20000002.0f,
                        123456792.0f, -333.0f, -16777218.0f}) {
      SCOPED_TRACE(testing::Message() << "type " << type << " total " << total);
      const Rows rows = readTexts(*splitTotal(total, key, type));
      const auto stepped = steppedCorrection(total, rows, 200000);
      ASSERT_TRUE(stepped.has_value());
      const SplitCorrection fix = correctSplit(total, rows);
      EXPECT_TRUE(fix.matches);
      EXPECT_EQ(fix.row5, *stepped);
      EXPECT_EQ(fix.changed, *stepped != rows[kSplitCorrectionRow]);
    }
  }
}

// Totals the rows cannot meet end at once; the caller then warns.
TEST(KeySplitCorrection, UnreachableTotalsEnd) {
  const arma::mat key = areaSplitKey();
  struct Case {
    const char* name;
    float total;
    int type;
  };
  const Case cases[] = {
      {"fractional 250.5", 250.5f, 1},
      {"fractional 0.5", 0.5f, 0},
      {"1e12", 1e12f, 0},
      {"1e12 recreation", 1e12f, 4},
      {"largest float", FLT_MAX, 2},
      {"lowest float", -FLT_MAX, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rows rows = readTexts(*splitTotal(c.total, key, c.type));
    const SplitCorrection fix = correctSplit(c.total, rows);
    float sum = 0.0f;
    Rows after = rows;
    after[kSplitCorrectionRow] = fix.row5;
    for (double r : after) sum = toSingle(sum + r);
    EXPECT_EQ(fix.matches, sum == c.total);
    EXPECT_FALSE(fix.row5Text.find("inf") != std::string::npos);
    if (fix.changed) {
      EXPECT_EQ(readNumber(fix.row5Text), fix.row5);
    }
  }
}

TEST(KeySplitCorrection, FractionalTotalKeepsTheCloserRow) {
  // 251 and 250 are both 0.5 from 250.5: the rows stay as split.
  const SplitCorrection fix = correctSplit(250.5f, {25, 45, 3, 133, 30, 0, 15});
  EXPECT_FALSE(fix.changed);
  EXPECT_FALSE(fix.matches);
  EXPECT_EQ(fix.row5, 30);
  // 253 for 250.4: the passes cross between 251 (0.6 away) and 250 (0.4
  // away) and keep the closer, so row 5 ends on 75.
  const SplitCorrection down =
      correctSplit(250.4f, {3, 28, 28, 93, 78, 18, 5});
  EXPECT_TRUE(down.changed);
  EXPECT_FALSE(down.matches);
  EXPECT_EQ(down.row5Text, "75");
}

TEST(KeySplitCorrection, RowsThatDoNotAddUpNumericallyEnd) {
  // Rows whose single sum is not a number can never meet any total.
  const SplitCorrection fix =
      correctSplit(100, {1e300, -1e300, 0, 0, 5, 0, 0});
  EXPECT_FALSE(fix.changed);
  EXPECT_FALSE(fix.matches);
}

}  // namespace
}  // namespace slq
