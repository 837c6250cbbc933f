/*
 * Checks slq::imageFromXpm against the toolkit's own XPM reader by decoding the same picture with
 * both. expectSameAsToolkit requires a valid image of equal size and mask presence, then walks
 * every pixel: both must agree on whether it is transparent, and opaque pixels must match in red,
 * green and blue. The tests feed it the program's own pictures, small hand-written pictures in the
 * forms the decoders may treat differently, and one picture that must be refused.
 */
#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>

#include "common/XpmImage.h"
#include "pozadi.xpm"
#include "tlac_1a.xpm"
#include "tlac_1b.xpm"
#include "tlac_2a.xpm"
#include "tlac_2b.xpm"
#include "tlac_3a.xpm"
#include "tlac_3b.xpm"
#include "tlac_4a.xpm"
#include "tlac_4b.xpm"

namespace {

void expectSameAsToolkit(const char* const* xpm, const char* name) {
  const wxImage ours = slq::imageFromXpm(xpm);
  const wxImage theirs(xpm);
  ASSERT_TRUE(ours.IsOk()) << name;
  ASSERT_EQ(ours.GetSize(), theirs.GetSize()) << name;
  ASSERT_EQ(ours.HasMask(), theirs.HasMask()) << name;
  for (int y = 0; y < ours.GetHeight(); ++y)
    for (int x = 0; x < ours.GetWidth(); ++x) {
      const bool transparent = ours.HasMask() && ours.IsTransparent(x, y);
      ASSERT_EQ(transparent, theirs.HasMask() && theirs.IsTransparent(x, y))
          << name << " at " << x << "," << y;
      // A transparent pixel's colour is never compared; agreeing on transparency is enough.
      if (transparent) continue;
      ASSERT_EQ(ours.GetRed(x, y), theirs.GetRed(x, y)) << name;
      ASSERT_EQ(ours.GetGreen(x, y), theirs.GetGreen(x, y)) << name;
      ASSERT_EQ(ours.GetBlue(x, y), theirs.GetBlue(x, y)) << name;
    }
}

TEST(XpmImage, DecodesTheProgramsPicturesLikeTheToolkit) {
  const struct {
    const char* const* xpm;
    const char* name;
  } pictures[] = {{pozadi_xpm, "pozadi"},   {tlac_1a_xpm, "tlac_1a"},
                  {tlac_1b_xpm, "tlac_1b"}, {tlac_2a_xpm, "tlac_2a"},
                  {tlac_2b_xpm, "tlac_2b"}, {tlac_3a_xpm, "tlac_3a"},
                  {tlac_3b_xpm, "tlac_3b"}, {tlac_4a_xpm, "tlac_4a"},
                  {tlac_4b_xpm, "tlac_4b"}};
  for (const auto& picture : pictures)
    expectSameAsToolkit(picture.xpm, picture.name);
}

TEST(XpmImage, HandlesOneCharPerPixelAndTransparency) {
  // Header "3 2 3 1" means 3 wide, 2 high, 3 colours, one character per pixel, so pixel (2,0) is
  // '.', which is None, and (1,0) is 'b'.
  static const char* const small[] = {
      "3 2 3 1", ". c None", "a c #FF0000", "b c #00ff7F", "ab.", ".ba"};
  expectSameAsToolkit(small, "small");
  const wxImage image = slq::imageFromXpm(small);
  EXPECT_TRUE(image.IsTransparent(2, 0));
  // The palette's lowercase "ff" in #00ff7F must still read as 255.
  EXPECT_EQ(image.GetGreen(1, 0), 0xff);
}

TEST(XpmImage, LeavesOtherFormsToTheToolkit) {
  static const char* const named[] = {"2 1 2 1", "a c black", "b c white",
                                      "ab"};
  expectSameAsToolkit(named, "named colours");
  static const char* const wide[] = {"1 1 1 3", "abc c #123456", "abc"};
  expectSameAsToolkit(wide, "three chars per pixel");
  // The opaque colour equals the mask colour, yet both decoders must keep the pixel opaque and the
  // same colour.
  static const char* const maskLike[] = {"2 1 2 1", ". c None", "m c #FE00FE",
                                         ".m"};
  expectSameAsToolkit(maskLike, "a colour equal to the mask colour");
}

TEST(XpmImage, RefusesAPixelThePaletteDoesNotList) {
  // Two characters per pixel, so the row "aazz" holds "aa" and "zz", and "zz" is in no palette
  // line.
  static const char* const unlisted[] = {"2 2 1 2", "aa c #102030", "aaaa",
                                         "aazz"};
  wxLogNull quiet;  // the toolkit's decoder, asked last, reports it
  EXPECT_FALSE(slq::imageFromXpm(unlisted).IsOk());
}

}  // namespace
