// The program's console over the video services: the mode it reads, the cleared screen, the spinner.
#include <gtest/gtest.h>

#include <cstring>

#include "driver/console.h"
#include "os/crt.h"
#include "os/vio.h"
#include "text/session.h"

namespace {

// Runs the console helpers and the Vio calls against the one session screen, then reads cells,
// cursor and shape back from it. That screen outlives each test, so SetUp takes it and resets it
// to 25 rows of 80 before the next one starts.
class ConsoleServices : public testing::Test {
 protected:
  void SetUp() override {
    host::set_console_output(host::ConsoleOutput::screen);
    host::take_screen();
    host::session_screen().reset(25, 80);
  }
  const host::TextScreen& screen() { return host::session_screen(); }
};

TEST_F(ConsoleServices, ModeRecordIsFilledOnlyAsFarAsItsLength) {
  VIOMODEINFO mode;
  // A field the call leaves alone still reads 0xAB, which tells it from one filled with zero.
  std::memset(&mode, 0xAB, sizeof mode);
  mode.length = 12;
  VioGetMode(&mode, 0);
  EXPECT_EQ(mode.length, 12);
  EXPECT_EQ(mode.type, VGMT_OTHER);
  EXPECT_EQ(mode.text_cols, 80);
  EXPECT_EQ(mode.text_rows, 25);
  EXPECT_EQ(mode.v_res, 400);
  EXPECT_EQ(mode.format_id, 0xAB);  // beyond the 12 bytes asked for
}

TEST_F(ConsoleServices, ClearScreenBlanksEveryCellAndHomesTheCursor) {
  crt_print("some text\nmore text");
  clear_screen();
  for (int row = 0; row < 25; ++row)
    for (int col = 0; col < 80; ++col) ASSERT_EQ(screen().at(row, col), (host::Cell{' ', 7}));
  uint16_t row = 9, col = 9;
  VioGetCurPos(&row, &col, 0);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(col, 0);
}

TEST_F(ConsoleServices, SpinnerTurnsInOneCellWhateverWasWrittenSince) {
  set_cursor_pos(7, 0);
  uint16_t row, col;
  VIOCURSORINFO shape;
  save_cursor(row, col, shape);
  spin_row = row;
  spin_col = col;
  spin_index = 0;
  // Five turns for four glyphs, so the last one checks that the cycle wraps to '/'.
  const char expected[] = {'/', '-', '\\', '|', '/'};
  for (char ch : expected) {
    spin();
    EXPECT_EQ(screen().at(7, 0).ch, ch);
    EXPECT_EQ(screen().at(7, 1).ch, ' ');
    // The newline moves the cursor off row 7, so the next glyph reaches (7, 0) only through
    // spin_row and spin_col.
    crt_print("\nwritten elsewhere");
  }
}

TEST_F(ConsoleServices, CursorShapeRoundTripsAndHides) {
  VIOCURSORINFO shape{};
  VioGetCurType(&shape, 0);
  VIOCURSORINFO hidden = shape;
  // Only attr changes; -1 hides the cursor.
  hidden.attr = -1;
  VioSetCurType(&hidden, 0);
  EXPECT_EQ(screen().shape().attr, -1);
  VioSetCurType(&shape, 0);
  EXPECT_EQ(screen().shape(), (host::CursorShape{shape.start_line, shape.end_line, shape.width,
                                                 shape.attr}));
}

}  // namespace
