#include <clocale>
#include <cstring>

#include <gtest/gtest.h>

#include "common/Paths.h"
#include "common/Text.h"

namespace {

// The letters must not depend on LC_CTYPE: the program sets "C.UTF-8" at
// start-up, but the toolkit's default "C" would turn a narrow conversion
// into an empty text.
TEST(Utf8Text, CzechLiteralsKeepTheirLettersInEitherLocale) {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(current, nullptr);
  const std::string saved = current;
  for (const char* locale : {saved.c_str(), "C"}) {
    SCOPED_TRACE(locale);
    ASSERT_NE(std::setlocale(LC_CTYPE, locale), nullptr);
    const wxString text = slq::utf8("Výpočet");
    ASSERT_EQ(text.length(), 7u);  // characters, not bytes
    EXPECT_EQ(text[1], wxUniChar(0x00FD));  // ý
    EXPECT_EQ(text[4], wxUniChar(0x010D));  // č
    EXPECT_EQ(slq::bytesOf(text), "Výpočet");
    EXPECT_EQ(slq::bytesOf(slq::utf8(std::string("Nápověda"))), "Nápověda");
  }
  std::setlocale(LC_CTYPE, saved.c_str());
}

TEST(Utf8Text, TranslationLookupReturnsTheTextAsWritten) {
  // No catalogue is ever loaded, so every label shows as written.
  const char* const labels[] = {"Nápověda", "Zpevněné plochy - střechy",
                                "Přejít k \ndimenzování", "i", ""};
  for (const char* label : labels)
    EXPECT_EQ(slq::bytesOf(slq::translated(label)), label);
}

TEST(JoinPath, PutsOneSeparatorBetweenFolderAndName) {
  struct Case {
    const char* folder;
    const char* name;
    const char* expected;
  } cases[] = {
      {"/home/user", "HDV", "/home/user/HDV"},
      {"/tmp/složka s mezerou", "00_Katalog_opatření.pdf",
       "/tmp/složka s mezerou/00_Katalog_opatření.pdf"},
      {"/", "HDV", "//HDV"},  // the separator is appended unconditionally
      {"", "HDV", "/HDV"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(slq::bytesOf(slq::joinPath(slq::utf8(c.folder), slq::utf8(c.name))),
              c.expected);
}

}  // namespace
