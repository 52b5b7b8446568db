// libFuzzer target: the seed dialogue over any bytes typed at the keyboard's terminal,
// checking that the line the program takes is the line the screen shows.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/console.h"
#include "input/keyboard.h"
#include "input/line_input.h"
#include "maze/maze.h"
#include "term/fd_io.h"
#include "text/machine_text.h"

namespace {

// Tall enough that the longest input (libFuzzer's -max_len, see CMakeLists.txt) never
// scrolls the prompt away.
constexpr int ROWS = 200;
constexpr int COLS = 80;
constexpr int PROMPT_ROW = 1;  // after the prompt's own line end
constexpr int PROMPT_LENGTH = 26;

void check(bool holds) {
  if (!holds) std::abort();
}

// The screen's cells from the end of the prompt onward, as one string.
std::string after_prompt(const host::text::TextScreen& screen) {
  std::string cells;
  for (int row = PROMPT_ROW; row < ROWS; ++row)
    for (int col = row == PROMPT_ROW ? PROMPT_LENGTH : 0; col < COLS; ++col)
      cells += static_cast<char>(screen.at(row, col).ch);
  return cells;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  host::text::set_console_output(host::text::ConsoleOutput::screen);
  host::text::take_screen();
  host::input::set_line_input(host::input::LineInput::editor, -1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The bytes wait in a pipe that stands for the terminal, which hangs up after them.
  int typed[2];
  if (pipe2(typed, O_CLOEXEC) != 0) return 0;
  host::term::write_all(typed[1], {reinterpret_cast<const char*>(data), size});
  close(typed[1]);
  host::text::TextScreen& screen = host::text::machine_text_screen();
  screen.reset(ROWS, COLS);
  host::input::keyboard().attach_terminal(typed[0]);

  int16_t digits[8];
  read_seed(digits);
  close(typed[0]);

  const std::string line = seed_line;
  // Only characters: no control code, no key without a character.
  for (char ch : line) check(static_cast<unsigned char>(ch) >= 32 && ch != 127);
  // The screen shows the line the program took; the program keeps at most 255 characters,
  // and when the line was shorter the screen shows nothing beyond it.
  const std::string shown = after_prompt(screen);
  check(shown.compare(0, line.size(), line) == 0);
  if (line.size() < sizeof seed_line - 1) {
    check(shown.find_first_not_of(' ', line.size()) == std::string::npos);
    // The spinner turns at the start of the row below the line, the cursor hidden.
    const size_t end = PROMPT_LENGTH + line.size();
    check(spin_col == 0 && spin_row == PROMPT_ROW + end / COLS + 1);
  }
  check(screen.shape().attr == -1);
  for (int16_t digit : digits) check(digit >= 0 && digit <= 9);
  return 0;
}
