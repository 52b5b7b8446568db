// The text screen model: teletype writing, wrapping, scrolling and the scroll service's rectangle.
#include <gtest/gtest.h>

#include <string>

#include "text/text_screen.h"

namespace {

using host::Cell;
using host::TextScreen;

std::string row_text(const TextScreen& screen, int row) {
  std::string text;
  for (int col = 0; col < screen.cols(); ++col) text += static_cast<char>(screen.at(row, col).ch);
  return text;
}

void write(TextScreen& screen, const std::string& text) { screen.write(text.data(), text.size()); }

TEST(TextScreen, LineEndMovesToTheStartOfTheNextRow) {
  TextScreen screen(3, 5);
  write(screen, "ab\ncd");
  EXPECT_EQ(row_text(screen, 0), "ab   ");
  EXPECT_EQ(row_text(screen, 1), "cd   ");
  int row, col;
  screen.cursor(row, col);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(col, 2);
}

TEST(TextScreen, ALineThatReachesTheLastColumnWraps) {
  TextScreen screen(3, 4);
  write(screen, "abcdef");
  EXPECT_EQ(row_text(screen, 0), "abcd");
  EXPECT_EQ(row_text(screen, 1), "ef  ");
  int row, col;
  screen.cursor(row, col);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(col, 2);
}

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
  write(screen, "abcdefghijklmnop");  // wraps into the first four rows
  screen.scroll_up(1, 1, 2, 2, 1, Cell{'.', 7});
  EXPECT_EQ(row_text(screen, 0), "abcd");
  EXPECT_EQ(row_text(screen, 1), "ejkh");
  EXPECT_EQ(row_text(screen, 2), "i..l");
  EXPECT_EQ(row_text(screen, 3), "mnop");
}

TEST(TextScreen, ScrollingByAllLinesBlanksTheWholeScreen) {
  for (int lines : {-1, 4, 100}) {
    TextScreen screen(4, 3);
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
  screen.set_cursor(3, 0);
  screen.set_cursor(0, 3);
  int row, col;
  screen.cursor(row, col);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(col, 1);
}

}  // namespace
