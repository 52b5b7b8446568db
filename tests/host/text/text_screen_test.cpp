// The text screen model: teletype writing, wrapping, scrolling and the scroll service's rectangle.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "support/screen_text.h"
#include "text/text_screen.h"

namespace {

using host::text::Cell;
using host::text::TextScreen;
using screen_text::row_text;
using screen_text::write;

// Drives the text screen through its writing, cursor, scrolling and snapshot calls and compares
// the cells and the cursor it leaves. Two tables feed parameterised tests: teletype strings with
// the rows they should give, and put_at steps whose expected result comes from a second screen
// given set_cursor and then write. The other tests cover scrolling, cursor places outside the
// screen, and snapshots taken while another thread changes all cells.
struct Teletype {
  const char* name;
  std::string text;
  std::vector<std::string> rows;  // of a 3 x 4 screen
  // Where the next character would go, counted from zero.
  int cursor_row, cursor_col;
};

// A full row moves the cursor on at once: in "abcd\ne" the d already takes it to row 1 and the
// line end to row 2, so row 1 stays blank. A backspace moves without erasing and stops at column
// 0: after "abc\rx" the second one changes nothing, and z replaces x.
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
  host::text::TextScreen screen(3, 4);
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
  host::text::TextScreen screen(2, 4);
  // The second line end already needs a third row, so "one" is gone before "six" is written.
  write(screen, "one\ntwo\nsix");
  EXPECT_EQ(row_text(screen, 0), "two ");
  EXPECT_EQ(row_text(screen, 1), "six ");
  // Filling the last cell of the last row scrolls as well: the cursor needs a place.
  write(screen, "!");
  EXPECT_EQ(row_text(screen, 0), "six!");
  EXPECT_EQ(row_text(screen, 1), "    ");
}

TEST(TextScreen, ScrollUpMovesOnlyTheRectangle) {
  host::text::TextScreen screen(5, 4);
  write(screen, "abcdefghijklmnop");  // wraps into the first four rows
  // The corners are inclusive: rows 1 to 2, columns 1 to 2. Of "efgh" and "ijkl" only the middle
  // changes: jk moves up over fg, and the dots fill the place it left.
  screen.scroll_up(1, 1, 2, 2, 1, host::text::Cell{'.', 7});
  EXPECT_EQ(row_text(screen, 0), "abcd");
  EXPECT_EQ(row_text(screen, 1), "ejkh");
  EXPECT_EQ(row_text(screen, 2), "i..l");
  EXPECT_EQ(row_text(screen, 3), "mnop");
}

TEST(TextScreen, ScrollingByAllLinesBlanksTheWholeScreen) {
  // A negative count stands for all lines, 4 is exactly the height, and 100 is more than there is
  // to move.
  for (int lines : {-1, 4, 100}) {
    host::text::TextScreen screen(4, 3);
    // Eleven characters for twelve cells: a twelfth would fill the last cell and scroll the screen
    // before the call under test.
    write(screen, "xxxxxxxxxxx");
    screen.scroll_up(0, 0, 3, 2, lines, host::text::Cell{' ', 0x1f});
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 3; ++col)
        EXPECT_EQ(screen.at(row, col), (host::text::Cell{' ', 0x1f})) << "lines " << lines;
  }
}

struct PutAt {
  const char* name;
  int row, col;
  char ch;
};

// The spinner's step: a place and one character, as one operation, wherever the place is.
const PutAt PUT_AT[] = {
    {"inside", 1, 1, '/'},
    {"last_column_wraps", 1, 3, '-'},
    {"last_cell_scrolls", 2, 3, '|'},
    {"outside_writes_at_the_cursor", 5, 1, '\\'},
    {"line_end", 0, 2, '\n'},
};

class PutAtWriting : public testing::TestWithParam<PutAt> {};

TEST_P(PutAtWriting, IsSetCursorThenWrite) {
  const PutAt& c = GetParam();
  host::text::TextScreen expected(3, 4), screen(3, 4);
  // Fills two rows and leaves the cursor at row 2, column 0. That is where the character for the
  // outside place (5, 1) lands, since set_cursor ignores such a place.
  for (host::text::TextScreen* s : {&expected, &screen}) write(*s, "abcdefgh");
  expected.set_cursor(c.row, c.col);
  expected.write(&c.ch, 1);
  const uint64_t before = screen.version();
  screen.put_at(c.row, c.col, static_cast<uint8_t>(c.ch));
  const host::text::ScreenSnapshot want = expected.snapshot(), got = screen.snapshot();
  EXPECT_EQ(got.cells, want.cells);
  EXPECT_EQ(got.cursor_row, want.cursor_row);
  EXPECT_EQ(got.cursor_col, want.cursor_col);
  // Holds for the line end as well, which changes no cell and only moves the cursor.
  EXPECT_GT(got.version, before);
}

INSTANTIATE_TEST_SUITE_P(Cases, PutAtWriting, testing::ValuesIn(PUT_AT),
                         [](const testing::TestParamInfo<PutAt>& info) { return info.param.name; });

TEST(TextScreen, CursorOutsideTheScreenIsIgnored) {
  host::text::TextScreen screen(3, 3);
  screen.set_cursor(2, 1);
  screen.set_cursor(3, 0);
  // The row is valid here and only the column is not, yet the row must stay 2: a place is taken
  // whole or not at all.
  screen.set_cursor(0, 3);
  int row, col;
  screen.cursor(row, col);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(col, 1);
}

TEST(TextScreen, SnapshotsNeverSeeHalfAChange) {
  // Every change fills the whole screen with one character; a snapshot taken while another
  // thread changes it must show one character everywhere.
  host::text::TextScreen screen(25, 80);
  // Atomic because one thread sets it while the other reads it.
  std::atomic<bool> done{false};
  std::thread writer([&] {
    // Each change uses another letter than the one before, so a snapshot of a half-made change
    // would hold two.
    for (int change = 0; !done; ++change)
      screen.scroll_up(0, 0, 24, 79, -1,
                       host::text::Cell{static_cast<uint8_t>('a' + change % 26), 7});
  });
  int torn = 0;
  for (int shot = 0; shot < 2000; ++shot) {
    const host::text::ScreenSnapshot taken = screen.snapshot();
    // Counts the cells that differ from the first. The blank screen before the first change passes
    // too, being the same everywhere.
    for (const host::text::Cell& cell : taken.cells) torn += cell.ch != taken.cells.front().ch;
  }
  // Has to come before the join, as the writer loops until it sees it.
  done = true;
  writer.join();
  EXPECT_EQ(torn, 0);
}

}  // namespace
