// Text from outside: bitmaps stay within the texture limit, and a text given a box is cut to what can
// show in it without changing a pixel of what shows.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/TextRaster.h"
#include "platform/render/UiFrame.h"

namespace eng {
namespace {

// Here n is a length in bytes, not a number of copies. Only whole copies are added, so the result
// can run past n by less than one copy and no character is split. The string s must not be empty,
// or the loop would not end.
std::string Repeat(const std::string& s, size_t n) {
  std::string out;
  while (out.size() < n) out += s;
  return out;
}

// Starts the rasteriser once per suite. The derived parameterised suite inherits this, so Init
// must work again after Shutdown.
class TextRasterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string err;
    ASSERT_TRUE(TextRaster::Init(err)) << err;
  }
  static void TearDownTestSuite() { TextRaster::Shutdown(); }
  // Zero removes the driver's limit, so a small one set by a test does not carry over to the next.
  void TearDown() override { TextRaster::SetDriverMaxTextureSize(0); }

  // The top rows rows of a bitmap.
  static std::vector<uint8_t> Top(const TextBitmap& b, int rows) {
    // The bitmap must have at least this many rows. Widening before the multiplication keeps the
    // byte offset from overflowing an int.
    return {b.rgba.begin(), b.rgba.begin() + static_cast<ptrdiff_t>(rows) * b.width * 4};
  }
};

TEST_F(TextRasterTest, ALongTextInABoxIsCutToTheBoxBeforeShaping) {
  const std::string title = Repeat("Best Bus Racing Game Ever ", 96000);
  const std::string_view shown = TextRaster::Visible(title, 32, true, 600, 100);
  EXPECT_LT(shown.size(), 1000u);
  TextBitmap b;
  ASSERT_TRUE(TextRaster::Render(title, 32, true, 600, TextRaster::Align::Center, b, 100));
  EXPECT_LE(b.width, 600);
  // Whole lines are kept, so the bitmap may overshoot the 100 pixel box but must not fall short of
  // it.
  EXPECT_GE(b.height, 100);
  EXPECT_LT(b.height, 200);
}

// One text with its wrap width and box height in pixels; a wrap of 0 leaves lines unwrapped.
struct CutCase {
  const char* name;
  std::string text;
  int wrap, box;
};
class TextRasterCut : public TextRasterTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(TextRasterCut, WhatShowsInTheBoxIsTheSameAsUncut) {
  const CutCase& c = GetParam();
  TextBitmap cut, whole;
  ASSERT_TRUE(TextRaster::Render(c.text, 28, false, c.wrap, TextRaster::Align::Left, cut, c.box));
  ASSERT_TRUE(TextRaster::Render(c.text, 28, false, c.wrap, TextRaster::Align::Left, whole));
  // Proves that something was cut; otherwise the comparison below would pass trivially.
  EXPECT_LT(cut.height, whole.height);
  ASSERT_GE(cut.height, c.box);
  // Equal widths are needed for the rows of both bitmaps to line up byte for byte.
  ASSERT_EQ(cut.width, whole.width);
  EXPECT_EQ(Top(cut, c.box), Top(whole, c.box));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextRasterCut,
    ::testing::Values(CutCase{"WrappedWords", Repeat("Zoë drives the night bus home. ", 3000), 500, 90},
                      CutCase{"Lines", Repeat("LEVEL  12\n", 400), 0, 120},
                      CutCase{"NarrowGlyphs", Repeat("il.,|!", 2400), 300, 70},
                      CutCase{"OneLongWord", Repeat("W", 1500), 400, 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextRasterTest, ABitmapNeverExceedsTheTextureLimit) {
  const std::string line = Repeat("W", 96000);
  for (int driver : {0, 1024}) {
    SCOPED_TRACE(driver);
    TextRaster::SetDriverMaxTextureSize(driver);
    const int limit = TextRaster::maxTextureSize();
    EXPECT_EQ(limit, driver ? driver : TextRaster::kMaxTextureCap);
    TextBitmap wide, tall;
    ASSERT_TRUE(TextRaster::Render(line, 48, false, 0, TextRaster::Align::Center, wide));
    EXPECT_LE(wide.width, limit);
    // The lower bound rules out passing with an empty or needlessly small bitmap.
    EXPECT_GT(wide.width, limit / 2);
    ASSERT_TRUE(TextRaster::Render(Repeat("a\n", 20000), 48, false, 0, TextRaster::Align::Left, tall));
    EXPECT_LE(tall.height, limit);
    EXPECT_GT(tall.height, limit / 2);
    int w = 0, h = 0;
    // Measuring obeys the same limit as rendering.
    ASSERT_TRUE(TextRaster::Measure(line, 48, false, 0, w, h));
    EXPECT_LE(w, limit);
  }
}

TEST_F(TextRasterTest, MalformedTextIsCutOnWholeBytesWithoutReadingPastIt) {
  // Each copy holds a complete two-byte UTF-8 character, the first two bytes of a three-byte one,
  // a byte that is not valid in UTF-8, and a plain letter. The last byte opens a character that
  // the string ends before finishing.
  const std::string bad = Repeat(std::string("\xC3\xA9\xE2\x82") + "\xFF" + "x", 40000) + "\xE2";
  const std::string_view shown = TextRaster::Visible(bad, 24, false, 200, 30);
  EXPECT_LT(shown.size(), bad.size());
  TextBitmap b;
  EXPECT_TRUE(TextRaster::Render(bad, 24, false, 200, TextRaster::Align::Left, b, 30));
}

// The span and its texture range are changed in place. For -50..150 cut to 0..100, 50 of 200 units
// go at each end, so u runs from 0.25 to 0.75.
TEST(UiFrameClipSpan, CutsTheSpanAndItsTextureCoordinates) {
  struct Case {
    float x0, x1, lo, hi;
    bool kept;
    float wx0, wx1, wu0, wu1;
  } cases[] = {
      {0, 100, 0, 100, true, 0, 100, 0, 1},     // inside
      {-50, 150, 0, 100, true, 0, 100, 0.25f, 0.75f},
      {50, 250, 0, 100, true, 50, 100, 0, 0.25f},
      {100, 200, 0, 100, false, 0, 0, 0, 0},    // touching is outside
      {-80, -10, 0, 100, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x0 << ".." << c.x1);
    float x0 = c.x0, x1 = c.x1, u0 = 0, u1 = 1;
    ASSERT_EQ(UiFrame::ClipSpan(x0, x1, u0, u1, c.lo, c.hi), c.kept);
    // A rejected span's outputs are left unchecked, so callers should not rely on them.
    if (!c.kept) continue;
    EXPECT_FLOAT_EQ(x0, c.wx0);
    EXPECT_FLOAT_EQ(x1, c.wx1);
    EXPECT_FLOAT_EQ(u0, c.wu0);
    EXPECT_FLOAT_EQ(u1, c.wu1);
  }
}

}  // namespace
}  // namespace eng
