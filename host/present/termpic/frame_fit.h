// Where the 4:3 graphics screen goes in a terminal: the box of cells it fills, centred.
#pragma once

namespace host::termpic {

// What the terminal reports of its size (TIOCGWINSZ); pixels are 0 when it does not know them.
struct TerminalSize {
  int cols = 0;
  int rows = 0;
  int width_px = 0;
  int height_px = 0;
};

struct PictureBox {
  int left = 0;  // first column and row, counted from 0
  int top = 0;
  int cols = 1;
  int rows = 1;
  int cell_width = 0;  // pixels of one cell, the terminal's or the usual 10 x 20
  int cell_height = 0;
};

// The largest box of the picture's shape that fits in the terminal less spare_rows at the
// bottom, with at least one cell.
PictureBox fit_picture(const TerminalSize& terminal, int spare_rows);

// The size of the terminal on fd; all zero when fd is not a terminal.
TerminalSize query_terminal_size(int fd);

}  // namespace host::termpic
