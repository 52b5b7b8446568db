// Where the 4:3 graphics screen goes in a terminal: the box of cells it fills, centred.
#pragma once
#include "term/terminal_screen.h"

namespace host::termpic {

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
PictureBox fit_picture(const term::TerminalSize& terminal, int spare_rows);

}  // namespace host::termpic
