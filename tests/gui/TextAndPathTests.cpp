#include <clocale>
#include <cstring>

#include <gtest/gtest.h>

#include "common/Paths.h"
#include "common/Text.h"

namespace {

TEST(Utf8Text, CzechLiteralsKeepTheirLetters) {
  const wxString text = slq::utf8("Výpočet");
  ASSERT_EQ(text.length(), 7u);  // characters, not bytes
  EXPECT_EQ(text[1], wxUniChar(0x00FD));  // ý
  EXPECT_EQ(text[4], wxUniChar(0x010D));  // č
  EXPECT_EQ(slq::bytesOf(text), "Výpočet");
}

TEST(Utf8Text, TranslationLookupReturnsTheTextAsWritten) {
  // No catalogue is ever loaded, so every label shows as written.
  const char* const labels[] = {"Nápověda", "Zpevněné plochy - střechy",
                                "Přejít k \ndimenzování", "i", ""};
  for (const char* label : labels)
    EXPECT_EQ(slq::bytesOf(slq::translated(label)), label);
}

TEST(Utf8Text, NarrowConversionWouldLoseTheTextInTheCLocale) {
  // Why every literal goes through utf8(): with LC_CTYPE "C" the implicit
  // conversion silently yields an empty string.
  const char* previous = std::setlocale(LC_CTYPE, "C");
  ASSERT_NE(previous, nullptr);
  const std::string saved = previous;
  EXPECT_TRUE(wxString("Výpočet").empty());
  EXPECT_EQ(slq::utf8("Výpočet").length(), 7u);
  std::setlocale(LC_CTYPE, saved.c_str());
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
