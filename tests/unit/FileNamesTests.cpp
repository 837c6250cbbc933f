/*
 * Checks that displayName keeps well-formed UTF-8 and writes U+FFFD in place of every byte it
 * cannot use.
 */
#include <gtest/gtest.h>

#include "common/model/FileNames.h"

namespace {

// Overlong forms, surrogates and forms beyond U+10FFFF lose each of their bytes. A lead byte
// followed by another lead byte loses only the first, and the second still starts a valid
// sequence.
TEST(DisplayName, KeepsValidUtf8AndShowsEveryOtherByteAsAReplacement) {
  const struct {
    const char* name;
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"Czech letters", "/tmp/Matice ČÚZK/šetrná.txt",
       "/tmp/Matice ČÚZK/šetrná.txt"},
      {"four bytes", "a\xF0\x9F\x8C\xA7", "a\xF0\x9F\x8C\xA7"},
      {"the last code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"Latin-2", "matice\xE8.txt", "matice\uFFFD.txt"},
      {"a sequence cut short", "x\xC5", "x\uFFFD"},
      {"a lead byte followed by a lead byte", "\xC5\xC5\xA1", "\uFFFDš"},
      {"a continuation byte alone", "\xA1x", "\uFFFDx"},
      {"an overlong slash", "\xC0\xAF", "\uFFFD\uFFFD"},
      {"an overlong three-byte form", "\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
      {"a surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80",
       "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"empty", "", ""},
  };
  // The case name is added to the failure message.
  for (const auto& c : cases)
    EXPECT_EQ(slq::displayName(c.bytes), c.shown) << c.name;
}

}  // namespace
