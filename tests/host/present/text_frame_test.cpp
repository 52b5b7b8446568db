// The text screen drawn into the 640 x 480 frame: glyphs in the attributes' colours, the cursor's
// lines.
#include <gtest/gtest.h>

#include <vector>

#include "present/text_frame.h"

namespace {

constexpr uint8_t LETTER = 'A';

// Glyph 'A' is a frame, thicker on its left to tell the bit order: full top and bottom rows,
// between them the two leftmost columns and the rightmost; every other glyph blank.
host::text::TextFont test_font() {
  host::text::TextFont font;
  for (int r = 0; r < host::text::GLYPH_HEIGHT; ++r)
    font.glyphs[LETTER][r] = (r == 0 || r == 15) ? 0xFF : 0xC1;
  return font;
}

host::text::ScreenSnapshot screen_with_letter(uint8_t attr) {
  host::text::TextScreen screen(host::text::DEFAULT_ROWS, host::text::DEFAULT_COLS);
  screen.set_cursor(2, 3);
  screen.write("A", 1);
  host::text::ScreenSnapshot snapshot = screen.snapshot();
  snapshot.cells[2 * host::text::DEFAULT_COLS + 3].attr = attr;
  return snapshot;
}

uint8_t pixel(const std::vector<uint8_t>& frame, int row, int col, int line, int x) {
  return frame[(host::present::TEXT_FRAME_TOP + row * 16 + line) * host::vga::SCREEN_WIDTH +
               col * 8 + x];
}

std::vector<uint8_t> render(const host::text::ScreenSnapshot& screen, bool lit) {
  std::vector<uint8_t> frame(host::vga::SCREEN_WIDTH * host::vga::SCREEN_HEIGHT, 99);
  host::present::render_text_frame(screen, test_font(), lit, frame.data());
  return frame;
}

TEST(TextFrame, GlyphsInTheAttributesColoursOnBlackAroundTheText) {
  host::text::ScreenSnapshot screen =
      screen_with_letter(0x9E);  // yellow on blue, the blink bit set
  screen.shape.attr = -1;
  const std::vector<uint8_t> frame = render(screen, true);
  EXPECT_EQ(pixel(frame, 2, 3, 0, 0), 0x0E);
  EXPECT_EQ(pixel(frame, 2, 3, 0, 7), 0x0E);
  EXPECT_EQ(pixel(frame, 2, 3, 5, 0), 0x0E);
  EXPECT_EQ(pixel(frame, 2, 3, 5, 1), 0x0E);
  EXPECT_EQ(pixel(frame, 2, 3, 5, 2), 0x01);  // inside the frame: the background
  EXPECT_EQ(pixel(frame, 2, 3, 5, 6), 0x01);
  EXPECT_EQ(pixel(frame, 2, 3, 5, 7), 0x0E);
  EXPECT_EQ(pixel(frame, 2, 2, 5, 7), 0x00);  // the cell before: a blank in grey on black
  EXPECT_EQ(frame[0], 0);                     // above the text
  EXPECT_EQ(frame.back(), 0);                 // below it
}

TEST(TextFrame, TheCursorCoversItsShapesLinesWhenLitAndShown) {
  host::text::ScreenSnapshot screen = screen_with_letter(0x1E);
  screen.cursor_row = 2;
  screen.cursor_col = 3;
  const struct {
    uint16_t start, end;
    int16_t attr;
    bool lit;
    std::vector<int> covered;
  } cases[] = {
      {14, 15, 0, true, {14}},  // line 15 is the glyph's own full row
      {14, 15, 0, false, {}},    {14, 15, -1, true, {}}, {3, 5, 0, true, {3, 4, 5}},
      {14, 1, 0, true, {14, 1}},  // wraps round the cell (line 0 and 15 are full anyway)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.start << "-" << c.end << " attr " << c.attr << " lit " << c.lit);
    screen.shape = {c.start, c.end, 1, c.attr};
    const std::vector<uint8_t> frame = render(screen, c.lit);
    for (int line = 1; line < 15; ++line) {
      const bool covered = std::find(c.covered.begin(), c.covered.end(), line) != c.covered.end();
      EXPECT_EQ(pixel(frame, 2, 3, line, 3), covered ? 0x0E : 0x01) << "line " << line;
    }
  }
}

TEST(TextFrame, TextColoursAndBlinking) {
  const auto palette = host::present::text_palette();
  EXPECT_EQ(palette[0], (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(palette[6], (std::array<uint8_t, 3>{170, 85, 0}));
  EXPECT_EQ(palette[7], (std::array<uint8_t, 3>{170, 170, 170}));
  EXPECT_EQ(palette[15], (std::array<uint8_t, 3>{255, 255, 255}));
  EXPECT_TRUE(host::present::cursor_lit_at(0));
  EXPECT_TRUE(host::present::cursor_lit_at(227));  // 16 frames at 70 a second
  EXPECT_FALSE(host::present::cursor_lit_at(228));
  EXPECT_FALSE(host::present::cursor_lit_at(455));
  EXPECT_TRUE(host::present::cursor_lit_at(456));
}

}  // namespace
