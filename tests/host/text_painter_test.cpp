// What the terminal is sent: the whole screen once, then only what changed.
#include <gtest/gtest.h>

#include <string>

#include "present/text_painter.h"
#include "text/text_screen.h"

namespace {

using host::TextPainter;
using host::TextScreen;

// Changes a TextScreen, hands its snapshots to a TextPainter and compares the exact bytes that
// come back. The painter remembers what it last sent, so the tests after the first one make an
// opening update, drop its result and then check what a small change costs. Where the terminal's
// cursor ends up counts too: a closing move is expected only when it is not yet where the screen
// has it.
void write(TextScreen& screen, const std::string& text) { screen.write(text.data(), text.size()); }

TEST(TextPainter, FirstUpdateClearsAndDrawsOnlyWhatIsNotBlank) {
  TextScreen screen(3, 10);
  write(screen, "  hi");
  TextPainter painter;
  EXPECT_EQ(painter.update(screen.snapshot()), "\x1b[0m\x1b[H\x1b[2J\x1b[1;3Hhi\x1b[?25h");
}

TEST(TextPainter, UnchangedScreenSendsNothing) {
  TextScreen screen(3, 10);
  write(screen, "abc");
  TextPainter painter;
  painter.update(screen.snapshot());
  EXPECT_EQ(painter.update(screen.snapshot()), "");
}

TEST(TextPainter, SpinnerStepIsOneMoveAndOneCharacter) {
  TextScreen screen(25, 80);
  TextPainter painter;
  screen.set_shape({12, 13, 1, -1});
  painter.update(screen.snapshot());
  screen.set_cursor(7, 0);
  write(screen, "/");
  EXPECT_EQ(painter.update(screen.snapshot()), "\x1b[8;1H/");
  screen.set_cursor(7, 0);
  write(screen, "-");
  // The last character left the cursor one column to the right, so the step begins with a move
  // back. It needs none at its end, where both cursors stand behind the character.
  EXPECT_EQ(painter.update(screen.snapshot()), "\x1b[8;1H-");
}

TEST(TextPainter, NearbyChangesAreWrittenInOneRun) {
  TextScreen screen(2, 20);
  TextPainter painter;
  painter.update(screen.snapshot());
  screen.set_cursor(0, 2);
  write(screen, "a");
  screen.set_cursor(0, 5);
  write(screen, "b");
  screen.set_cursor(0, 15);
  write(screen, "c");
  screen.set_cursor(1, 0);
  // The two unchanged blanks between a and b are sent again, as they are shorter than a move. The
  // nine before c are not. The last move takes the cursor to row 1.
  EXPECT_EQ(painter.update(screen.snapshot()), "\x1b[1;3Ha  b\x1b[1;16Hc\x1b[2;1H");
}

TEST(TextPainter, RowsBlankToTheEndAreErased) {
  TextScreen screen(2, 20);
  write(screen, "some words here");
  TextPainter painter;
  painter.update(screen.snapshot());
  // Blanks the row from column 5 to its end, which the painter can answer with one erase instead
  // of fifteen spaces.
  screen.scroll_up(0, 5, 0, 19, -1, {' ', 7});
  screen.set_cursor(1, 0);
  EXPECT_EQ(painter.update(screen.snapshot()), "\x1b[1;6H\x1b[K\x1b[2;1H");
}

TEST(TextPainter, CursorHidesAndShowsWithItsShape) {
  TextScreen screen(2, 5);
  TextPainter painter;
  painter.update(screen.snapshot());
  const host::CursorShape shape = screen.shape();
  host::CursorShape hidden = shape;
  // An attr of -1 hides the cursor; the rest of the shape stays.
  hidden.attr = -1;
  screen.set_shape(hidden);
  EXPECT_EQ(painter.update(screen.snapshot()), "\x1b[?25l");
  screen.set_shape(shape);
  EXPECT_EQ(painter.update(screen.snapshot()), "\x1b[?25h");
  EXPECT_EQ(painter.release(), "\x1b[?25h");
}

TEST(TextPainter, AfterTheLastColumnTheCursorIsPlacedAgain) {
  TextScreen screen(2, 4);
  TextPainter painter;
  painter.update(screen.snapshot());
  screen.set_cursor(0, 3);
  write(screen, "x");  // the screen's cursor wraps to row 1
  screen.set_cursor(0, 0);
  // Terminals differ in where the cursor stands after a character in the last column, so its place
  // is sent anew instead of being counted on.
  EXPECT_EQ(painter.update(screen.snapshot()), "\x1b[1;4Hx\x1b[1;1H");
}

TEST(TextPainter, ColoursAndPcCharactersAreTranslated) {
  TextScreen screen(1, 4);
  TextPainter painter;
  painter.update(screen.snapshot());
  // In 0x1E the 1 is the blue background (44) and the E the bright yellow foreground (93).
  // Character 0xC4 of the PC set is the horizontal line U+2500, three bytes in UTF-8.
  screen.scroll_up(0, 0, 0, 0, -1, {0xC4, 0x1E});  // a line in yellow on blue
  screen.set_cursor(0, 1);
  EXPECT_EQ(painter.update(screen.snapshot()), "\x1b[0;93;44m\xe2\x94\x80");
  // The colours are still set, so the release resets them before it shows the cursor.
  EXPECT_EQ(painter.release(), "\x1b[0m\x1b[?25h");
}

}  // namespace
