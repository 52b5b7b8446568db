// The screen's frame: drawn from the text screen or the picture, the part that changed, the blink.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "present/screen_frame.h"
#include "present/text_frame.h"

namespace {

using host::present::Area;
using host::present::ScreenFrame;
using host::vga::SCREEN_HEIGHT;
using host::vga::SCREEN_WIDTH;
using std::chrono::milliseconds;

// One byte for each pixel, a palette index: 640 x 480 gives 307200 bytes, and a pixel (x, y) is at
// y * SCREEN_WIDTH + x.
constexpr size_t FRAME_PIXELS = static_cast<size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT;

// An area is left, top, width and height, and the sizes count both end pixels: differences at (10,
// 5) and (3, 9) span x 3..10 and y 5..9, so {3, 5, 8, 5}. Equal frames give the empty area.
TEST(ChangedArea, IsTheSmallestRectangleAroundEveryDifference) {
  struct Case {
    std::vector<std::pair<int, int>> changed;  // (x, y) of each pixel that differs
    host::present::Area area;
  };
  const Case cases[] = {
      {{}, {}},
      {{{0, 0}}, {0, 0, 1, 1}},
      {{{639, 479}}, {639, 479, 1, 1}},
      {{{10, 5}, {3, 9}}, {3, 5, 8, 5}},
      {{{0, 100}, {639, 100}}, {0, 100, 640, 1}},
      {{{7, 0}, {7, 479}}, {7, 0, 1, 480}},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> before(FRAME_PIXELS, 3);
    std::vector<uint8_t> after = before;
    for (auto [x, y] : c.changed) after[static_cast<size_t>(y) * SCREEN_WIDTH + x] = 9;
    EXPECT_EQ(host::present::changed_area(before, after), c.area) << c.changed.size() << " pixels";
  }
}

// The frame reads its sources through callbacks that capture this, so a test changes text,
// version, picture or palette and the next update sees it. The members handed to the frame must
// stay declared above it, as members are initialised in that order.
struct FrameTest : testing::Test {
  host::text::TextScreen text{host::text::DEFAULT_ROWS, host::text::DEFAULT_COLS};
  // Raised by hand in the tests: a change to picture or palette goes unnoticed until this number
  // moves.
  uint64_t version = 1;
  std::vector<uint8_t> picture = std::vector<uint8_t>(FRAME_PIXELS, 4);
  host::present::ScreenPalette palette{};
  host::text::TextFont font = [] {
    host::text::TextFont f;
    for (auto& glyph : f.glyphs) glyph.fill(0x5A);
    return f;
  }();
  host::present::ScreenFrame frame{
      {[this] { return text.snapshot(); }, [this] { return version; },
       [this](std::vector<uint8_t>& indices, host::present::ScreenPalette& colours) {
         indices = picture;
         colours = palette;
       }},
      font};
  // A single fixed moment; the tests pass times as offsets from it, so the blink is checked
  // without waiting.
  host::present::ScreenFrame::Clock::time_point start = ScreenFrame::Clock::now();
};

TEST_F(FrameTest, TheFirstFrameAndEachChangeOfModeOrPaletteAreDrawnWhole) {
  EXPECT_EQ(frame.update(false, start).changed, host::present::WHOLE_FRAME);
  EXPECT_EQ(frame.update(true, start).changed, host::present::WHOLE_FRAME);
  EXPECT_EQ(frame.indices(), picture);
  // The pixels stay the same here and only a colour changes, yet the whole frame is reported,
  // since the same index now looks different.
  palette[3] = {1, 2, 3};
  ++version;
  EXPECT_EQ(frame.update(true, start).changed, host::present::WHOLE_FRAME);
  EXPECT_EQ(frame.palette(), palette);
  EXPECT_EQ(frame.update(false, start).changed, host::present::WHOLE_FRAME);
  EXPECT_EQ(frame.palette(), host::present::text_palette());
}

TEST_F(FrameTest, OnlyWhatChangedIsReportedAndAStillPictureIsNotTakenAgain) {
  // Takes the first, whole frame out of the way, so that later updates report differences only.
  frame.update(true, start);
  picture[static_cast<size_t>(200) * SCREEN_WIDTH + 300] = 7;
  EXPECT_TRUE(frame.update(true, start).changed.empty()) << "the version did not move";
  ++version;
  const host::present::FrameUpdate update = frame.update(true, start);
  EXPECT_EQ(update.changed, (host::present::Area{300, 200, 1, 1}));
  EXPECT_TRUE(update.screen_moved);
  ++version;  // moved, but the same picture
  EXPECT_TRUE(frame.update(true, start).changed.empty());
}

TEST_F(FrameTest, TheCursorBlinksInItsCellAndStartsAgainWhenTheScreenChanges) {
  text.write("seed?", 5);
  frame.update(false, start);
  const auto half = milliseconds(host::present::CURSOR_BLINK_HALF_PERIOD_MS);
  EXPECT_EQ(frame.next_blink(start), start + half);
  // Blinks fall on multiples of the half period counted from the last change: just after the first
  // one, the next is at 2 * half.
  EXPECT_EQ(frame.next_blink(start + half + milliseconds(1)), start + 2 * half);
  EXPECT_TRUE(frame.update(false, start + half - milliseconds(1)).changed.empty());
  // The cursor goes dark exactly at the half period, not a millisecond earlier. Only the blink
  // changed the frame, so screen_moved stays false.
  const host::present::FrameUpdate dark = frame.update(false, start + half);
  EXPECT_FALSE(dark.screen_moved);
  // The cursor's lines of the cell after "seed?" (row 0, column 5), at the top of the frame.
  const host::present::Area cell{5 * host::text::GLYPH_WIDTH, host::present::TEXT_FRAME_TOP,
                                 host::text::GLYPH_WIDTH, host::text::GLYPH_HEIGHT};
  EXPECT_EQ(dark.changed, cell);
  std::vector<uint8_t> expected(FRAME_PIXELS);
  host::present::render_text_frame(text.snapshot(), font, false, expected.data());
  EXPECT_EQ(frame.indices(), expected);
  // Five milliseconds into the fourth half period. Had the blink not started again, the next one
  // would come at start + 4 * half, five milliseconds before later + half.
  const auto later = start + 3 * half + milliseconds(5);
  text.write("x", 1);
  const host::present::FrameUpdate typed = frame.update(false, later);
  EXPECT_TRUE(typed.screen_moved);
  EXPECT_EQ(frame.next_blink(later), later + half);
}

TEST_F(FrameTest, NoBlinkWithTheCursorHiddenOrOffTheScreenNorInTheGraphicsMode) {
  text.set_shape({12, 13, 1, -1});
  frame.update(false, start);
  EXPECT_FALSE(frame.next_blink(start));
  text.set_shape({12, 13, 1, 0});
  frame.update(false, start);
  EXPECT_TRUE(frame.next_blink(start));
  text.reset(30, 100);  // a terminal's size: the frame shows its first 25 rows and 80 columns
  // Rows and columns count from 0, so row 27 lies below the 25 shown and column 90 to the right of
  // the 80 shown; each position breaks one limit only.
  for (auto [row, col] : {std::pair{27, 5}, std::pair{3, 90}}) {
    text.set_cursor(row, col);
    frame.update(false, start);
    EXPECT_FALSE(frame.next_blink(start)) << row << ", " << col;
  }
  // The last cell still shown, where the cursor must blink; the graphics mode then stops it
  // although the cursor has not moved.
  text.set_cursor(24, 79);
  frame.update(false, start);
  EXPECT_TRUE(frame.next_blink(start));
  frame.update(true, start);
  EXPECT_FALSE(frame.next_blink(start));
}

}  // namespace
