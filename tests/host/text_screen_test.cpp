// The text screen model: teletype writing, wrapping, scrolling and the scroll service's rectangle.
#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "screen_text.h"
#include "text/text_screen.h"

namespace {

using host::Cell;
using host::TextScreen;
using screen_text::row_text;
using screen_text::write;

// One teletype run: `text` goes to a blank 3 x 4 screen, and each expected row is padded with
// blanks to its four columns.
struct Teletype {
  const char* name;
  std::string text;
  std::vector<std::string> rows;  // of a 3 x 4 screen
  int cursor_row, cursor_col;
};

// The wrap happens as soon as the last column is filled: "abcd" already puts the cursor at (1, 0),
// so the line end after it moves on to row 2 and leaves row 1 blank. In "abc\rx\b\bz" the x
// replaces a, the first backspace returns to column 0, the second stays there, and z replaces x.
const Teletype TELETYPE[] = {
    {"line_end_starts_the_next_row", "ab\ncd", {"ab  ", "cd  ", "    "}, 1, 2},
    {"last_column_wraps", "abcdef", {"abcd", "ef  ", "    "}, 1, 2},
    {"full_row_then_line_end_is_one_new_row", "abcd\ne", {"abcd", "    ", "e   "}, 2, 1},
    {"carriage_return_and_backspace", "abc\rx\b\bz", {"zbc ", "    ", "    "}, 0, 1},
    {"bottom_scrolls", "1\n2\n3\n4", {"2   ", "3   ", "4   "}, 2, 1},
};

class TeletypeWriting : public testing::TestWithParam<Teletype> {};

TEST_P(TeletypeWriting, LeavesTheRowsAndTheCursor) {
  const Teletype& c = GetParam();
  TextScreen screen(3, 4);
  write(screen, c.text);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(row_text(screen, row), c.rows[row]) << row;
  int row, col;
  screen.cursor(row, col);
  EXPECT_EQ(row, c.cursor_row);
  EXPECT_EQ(col, c.cursor_col);
}

INSTANTIATE_TEST_SUITE_P(Cases, TeletypeWriting, testing::ValuesIn(TELETYPE),
                         [](const testing::TestParamInfo<Teletype>& info) {
                           return info.param.name;
                         });

TEST(TextScreen, TheScreenScrollsAtTheBottom) {
  TextScreen screen(2, 4);
  write(screen, "one\ntwo\nsix");
  EXPECT_EQ(row_text(screen, 0), "two ");
  EXPECT_EQ(row_text(screen, 1), "six ");
  // Filling the last cell of the last row scrolls as well: the cursor needs a place.
  write(screen, "!");
  EXPECT_EQ(row_text(screen, 0), "six!");
  EXPECT_EQ(row_text(screen, 1), "    ");
}

TEST(TextScreen, ScrollUpMovesOnlyTheRectangle) {
  TextScreen screen(5, 4);
  // The 16 characters fill four rows of four and leave the cursor in the fifth. On a screen of
  // four rows the last character would already scroll.
  write(screen, "abcdefghijklmnop");  // wraps into the first four rows
  // The corners are inclusive: top 1, left 1, bottom 2, right 2. "jk" moves up over "fg", and the
  // vacated cells take the fill cell, while columns 0 and 3 stay.
  screen.scroll_up(1, 1, 2, 2, 1, Cell{'.', 7});
  EXPECT_EQ(row_text(screen, 0), "abcd");
  EXPECT_EQ(row_text(screen, 1), "ejkh");
  EXPECT_EQ(row_text(screen, 2), "i..l");
  EXPECT_EQ(row_text(screen, 3), "mnop");
}

TEST(TextScreen, ScrollingByAllLinesBlanksTheWholeScreen) {
  // A negative count, exactly the height, and more than the height must all blank the rectangle.
  for (int lines : {-1, 4, 100}) {
    TextScreen screen(4, 3);
    // Eleven characters fill all but the last of the twelve cells; a twelfth would scroll the
    // screen.
    write(screen, "xxxxxxxxxxx");
    screen.scroll_up(0, 0, 3, 2, lines, Cell{' ', 0x1f});
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 3; ++col)
        EXPECT_EQ(screen.at(row, col), (Cell{' ', 0x1f})) << "lines " << lines;
  }
}

TEST(TextScreen, CursorOutsideTheScreenIsIgnored) {
  TextScreen screen(3, 3);
  screen.set_cursor(2, 1);
  // Row 3 and column 3 are each one past the end. Such a call is dropped whole: the valid column 0
  // here must not replace column 1.
  screen.set_cursor(3, 0);
  screen.set_cursor(0, 3);
  int row, col;
  screen.cursor(row, col);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(col, 1);
}

}  // namespace
