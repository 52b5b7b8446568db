// The terminal's screen: how large it is, and the sequence that puts its cursor on a cell.
#pragma once
#include <string>

namespace host::term {

// What the terminal reports of its size (TIOCGWINSZ); pixels are 0 when it does not know them.
struct TerminalSize {
  int cols = 0;
  int rows = 0;
  int width_px = 0;
  int height_px = 0;
};

// The size of the terminal on fd; all zero when fd is not a terminal.
TerminalSize query_terminal_size(int fd);

// Moves the cursor to a cell, counted from 0 (the terminal counts from 1).
std::string cursor_to(int row, int col);

}  // namespace host::term
