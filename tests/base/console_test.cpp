// The console on the session's text screen: clearing, the cursor, and the spinner.
#include <gtest/gtest.h>

#include <string>

#include "base/console.h"
#include "os/crt.h"
#include "text/machine_text.h"

namespace {

// The screen is reset before each test, but spin_row, spin_col and spin_index are globals that
// keep their values from one test to the next.
class Console : public testing::Test {
 protected:
  void SetUp() override { host::text::machine_text_screen().reset(25, 80); }
  static char cell(int row, int col) {
    return static_cast<char>(host::text::machine_text_screen().at(row, col).ch);
  }
};

TEST_F(Console, ClearScreenBlanksEveryCellAndHomesTheCursor) {
  crt_print("some text\nand more");
  // Text far from the top left shows that the whole screen is cleared and that the cursor really
  // moves home.
  host::text::machine_text_screen().set_cursor(20, 70);
  crt_print("xyz");
  clear_screen();
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) {
      ASSERT_EQ(host::text::machine_text_screen().at(row, col), (host::text::Cell{' ', 7}))
          << row << ',' << col;
    }
  }
  // 99 lies outside the 25 x 80 screen, so a position left unwritten cannot pass for home.
  uint16_t row = 99, col = 99;
  VIOCURSORINFO shape{};
  save_cursor(row, col, shape);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(col, 0);
}

TEST_F(Console, SpinnerTurnsInOneCellWhateverWasWrittenSince) {
  clear_screen();
  crt_print("\n     Random number seed?  abc");
  // The newline leads to row 1, then 5 blanks, 19 characters of prompt, 2 blanks and "abc" end at
  // column 29.
  save_cursor(spin_row, spin_col, saved_cursor);
  spin_index = 0;
  ASSERT_EQ(spin_row, 1);
  ASSERT_EQ(spin_col, 29);

  std::string shown;
  // Five steps over four shapes, so the last one shows the wrap back to "/".
  for (int step = 0; step < 5; ++step) {
    crt_print("\nother text moves the cursor away");
    spin();
    shown += cell(1, 29);
    EXPECT_EQ(cell(1, 30), ' ') << "the spinner spilled into the next cell";
  }
  EXPECT_EQ(shown, "/-\\|/");
}

TEST_F(Console, HiddenCursorKeepsTheShapeToComeBack) {
  VIOCURSORINFO shape{};
  save_cursor(spin_row, spin_col, shape);
  VIOCURSORINFO hidden = shape;
  // Only the copy is changed; shape keeps what the second call restores.
  hidden.attr = -1;
  set_cursor_type(hidden);
  EXPECT_EQ(host::text::machine_text_screen().shape().attr, -1);
  set_cursor_type(shape);
  const auto restored = host::text::machine_text_screen().shape();
  EXPECT_EQ(restored.attr, shape.attr);
  EXPECT_EQ(restored.start_line, shape.start_line);
  EXPECT_EQ(restored.end_line, shape.end_line);
}

}  // namespace
