// What the terminal is sent: the whole screen once, then only what changed.
#include <gtest/gtest.h>

#include <string>

#include "present/text_painter.h"
#include "support/screen_text.h"
#include "text/text_screen.h"

namespace {

using host::present::TextPainter;
using host::text::TextScreen;

using screen_text::write;
using screen_text::write_at;

// A screen already shown once; each test then changes it and looks at what is sent.
struct Painting : testing::Test {
  void shown(int rows, int cols, const std::string& text = "") {
    screen.reset(rows, cols);
    write(screen, text);
    painter.update(screen.snapshot());
  }
  std::string update() { return painter.update(screen.snapshot()); }
  host::text::TextScreen screen{1, 1};
  host::present::TextPainter painter;
};

TEST_F(Painting, FirstUpdateClearsAndDrawsOnlyWhatIsNotBlank) {
  screen.reset(3, 10);
  write(screen, "  hi");
  EXPECT_EQ(update(), "\x1b[0m\x1b[H\x1b[2J\x1b[1;3Hhi\x1b[?25h");
}

TEST_F(Painting, UnchangedScreenSendsNothing) {
  shown(3, 10, "abc");
  EXPECT_EQ(update(), "");
}

TEST_F(Painting, SpinnerStepIsOneMoveAndOneCharacter) {
  shown(25, 80);
  screen.set_shape({12, 13, 1, -1});
  update();
  write_at(screen, 7, 0, "/");
  EXPECT_EQ(update(), "\x1b[8;1H/");
  write_at(screen, 7, 0, "-");
  EXPECT_EQ(update(), "\x1b[8;1H-");
}

TEST_F(Painting, NearbyChangesAreWrittenInOneRun) {
  shown(2, 20);
  write_at(screen, 0, 2, "a");
  write_at(screen, 0, 5, "b");
  write_at(screen, 0, 15, "c");
  screen.set_cursor(1, 0);
  EXPECT_EQ(update(), "\x1b[1;3Ha  b\x1b[1;16Hc\x1b[2;1H");
}

TEST_F(Painting, RowsBlankToTheEndAreErased) {
  shown(2, 20, "some words here");
  screen.scroll_up(0, 5, 0, 19, -1, {' ', 7});
  screen.set_cursor(1, 0);
  EXPECT_EQ(update(), "\x1b[1;6H\x1b[K\x1b[2;1H");
}

TEST_F(Painting, CursorHidesAndShowsWithItsShape) {
  shown(2, 5);
  const host::text::CursorShape shape = screen.shape();
  host::text::CursorShape hidden = shape;
  hidden.attr = -1;
  screen.set_shape(hidden);
  EXPECT_EQ(update(), "\x1b[?25l");
  screen.set_shape(shape);
  EXPECT_EQ(update(), "\x1b[?25h");
  EXPECT_EQ(painter.release(), "\x1b[?25h");
}

TEST_F(Painting, AfterTheLastColumnTheCursorIsPlacedAgain) {
  shown(2, 4);
  write_at(screen, 0, 3, "x");  // the screen's cursor wraps to row 1
  screen.set_cursor(0, 0);
  EXPECT_EQ(update(), "\x1b[1;4Hx\x1b[1;1H");
}

TEST_F(Painting, ColoursAndPcCharactersAreTranslated) {
  shown(1, 4);
  screen.scroll_up(0, 0, 0, 0, -1, {0xC4, 0x1E});  // a line in yellow on blue
  screen.set_cursor(0, 1);
  EXPECT_EQ(update(), "\x1b[0;93;44m\xe2\x94\x80");
  EXPECT_EQ(painter.release(), "\x1b[0m\r\n\x1b[?25h");
}

// Without UTF-8 the terminal is sent ASCII only: the PC's line and alpha become "?".
TEST_F(Painting, WithoutUtf8OnlyAsciiIsSent) {
  painter = host::present::TextPainter(false);
  shown(1, 6);
  write(screen,
        "a\xC4"
        "b\xE0");
  EXPECT_EQ(update(), "a?b?");
}

// The prompt that follows the program starts on a line of its own, over nothing shown.
TEST_F(Painting, ReleaseBeginsAFreshLineUnlessTheCursorStartsABlankOne) {
  const struct {
    int row, col;
    const char* fresh;
  } cases[] = {{2, 0, ""}, {1, 0, "\r\n"}, {2, 3, "\r\n"}, {0, 2, "\r\n"}};
  for (const auto& c : cases) {
    painter = host::present::TextPainter();
    shown(3, 6);
    write_at(screen, 0, 0, "ab");
    write_at(screen, 1, 0, "|");  // the spinner's last character, with the cursor on it
    screen.set_cursor(c.row, c.col);
    update();
    EXPECT_EQ(painter.release(), std::string(c.fresh) + "\x1b[?25h") << c.row << "," << c.col;
  }
}

}  // namespace
