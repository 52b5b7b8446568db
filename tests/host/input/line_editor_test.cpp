// The seed line typed key by key, or given as text: echo, Backspace, Enter and the end of input.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "input/keyboard.h"
#include "input/line_editor.h"
#include "support/screen_text.h"
#include "text/text_screen.h"

namespace {

using host::input::Keyboard;
using host::text::TextScreen;
using screen_text::row_text;

// As much as the program's seed buffer holds.
constexpr size_t LONGEST = 255;

void type(Keyboard& keyboard, const std::string& keys) {
  for (char ch : keys) keyboard.press({static_cast<uint8_t>(ch), 0});
}

struct Editing : testing::Test {
  Editing() { keyboard.set_window_open(true); }
  Keyboard keyboard;
  host::text::TextScreen screen{4, 8};
};

// Backspace takes back the last character shown, nothing on an empty line, and returns over
// a line that wrapped; after Enter the cursor starts the next row.
TEST(Backspace, TakesBackWhatWasShown) {
  const struct {
    const char* prompt;
    const char* keys;
    size_t kept;
    const char* line;
    const char* row;
  } cases[] = {
      // clang-format off
      {"> ", "abx\b1\r", LONGEST, "ab1", "> ab1   "},
      {"> ", "\b\bz\r", LONGEST, "z", "> z     "},
      {"", "12345678\b\b\r", LONGEST, "123456", "123456  "},
      {"> ", "abc\b\r", 2, "ab", "> ab    "},  // the character past the kept ones
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Keyboard keyboard;
    keyboard.set_window_open(true);
    host::text::TextScreen screen{4, 8};
    screen.write(c.prompt, std::strlen(c.prompt));
    type(keyboard, c.keys);
    EXPECT_EQ(host::input::edit_line(keyboard, screen, c.kept), c.line);
    EXPECT_EQ(row_text(screen, 0), c.row);
    int row, col;
    screen.cursor(row, col);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 0);
  }
}

TEST_F(Editing, KeysWithoutCharactersAreNotPartOfTheLine) {
  type(keyboard, "a");
  keyboard.press({224, 0x48});
  keyboard.press({0, 0x3B});
  type(keyboard, "\x1b");
  keyboard.press({224, 0});  // the PC's alpha, a character
  type(keyboard, "\r");
  EXPECT_EQ(host::input::edit_line(keyboard, screen, LONGEST), "a\xe0");
}

TEST_F(Editing, ALineLongerThanKeptIsShownWholeAndBackspaceTakesBackWhatWasShown) {
  type(keyboard, "abcdef\b\b\b\bX\r");
  EXPECT_EQ(host::input::edit_line(keyboard, screen, 3), "abX");
  EXPECT_EQ(row_text(screen, 0), "abX     ");
  // Ctrl+D is no end of a line whose characters were all past the kept ones.
  type(keyboard, "yz\x04\b\bq\r");
  EXPECT_EQ(host::input::edit_line(keyboard, screen, 0), "");
  EXPECT_EQ(row_text(screen, 1), "q       ");
}

TEST_F(Editing, CtrlDEndsAnEmptyLineOnly) {
  type(keyboard, "\x04");
  EXPECT_EQ(host::input::edit_line(keyboard, screen, LONGEST), "");
  type(keyboard, "a\004b\r");  // Ctrl-D between two letters
  EXPECT_EQ(host::input::edit_line(keyboard, screen, LONGEST), "ab");
}

TEST_F(Editing, AKeyboardThatGoesAwayEndsTheLine) {
  type(keyboard, "ab");
  keyboard.set_window_open(false);
  EXPECT_EQ(host::input::edit_line(keyboard, screen, LONGEST), "ab");
}

// A line given as text is what typing it gives: the terminal's bytes read as keys, then edited.
TEST(TypedText, GivesTheLineTheKeysWouldGive) {
  const struct {
    const char* text;
    const char* line;
    const char* row;
  } cases[] = {
      // clang-format off
      {"abc", "abc", "abc     "},
      {"", "", "        "},
      {"abx\x7f" "1", "ab1", "ab1     "},            // the terminal's Backspace
      {"\xc3\xbc" "ab", "\x81" "ab", "\x81" "ab     "},  // UTF-8 "u" with diaeresis: the PC's 129
      {"a\x1b[Db\tc", "abc", "abc     "},           // a cursor key and a control character
      {"ab\ncd", "ab", "ab      "},                  // a line end is Enter
      {"\x04" "ab", "", "        "},                 // Ctrl+D on the empty line ends it
      {"a\x1b[?2;0;8S" "b", "ab", "ab      "},        // a terminal's report is no key
      {"ab\x1b[?2;0;8", "ab", "ab      "},             // nor one cut short by the end
      // clang-format on
  };
  for (const auto& c : cases) {
    host::text::TextScreen screen{4, 8};
    EXPECT_EQ(host::input::type_line(c.text, screen, LONGEST), c.line) << c.text;
    EXPECT_EQ(row_text(screen, 0), c.row) << c.text;
    int row, col;
    screen.cursor(row, col);
    EXPECT_EQ(row * 8 + col, 8) << c.text;
  }
}

}  // namespace
