// The text console: clearing the screen, the cursor, and the progress spinner.
#include "base/console.h"

#include "os/crt.h"

uint16_t spin_row;
uint16_t spin_col;
int16_t spin_index;
const char SPIN_CHARS[4] = {'|', '/', '-', '\\'};
VIOCURSORINFO saved_cursor;
VIOCURSORINFO hidden_cursor;

void clear_screen() {
  // Only the leading part of the mode record, up to the vertical resolution, is needed.
  VIOMODEINFO mode{};
  mode.length = 12;
  VioGetMode(&mode, 0);
  const uint8_t blank_cell[2] = {' ', 7};
  VioScrollUp(0, 0, static_cast<uint16_t>(mode.text_rows - 1),
              static_cast<uint16_t>(mode.text_cols - 1), -1, blank_cell, 0);
  VioSetCurPos(0, 0, 0);
}

void save_cursor(uint16_t& row, uint16_t& col, VIOCURSORINFO& shape) {
  VioGetCurPos(&row, &col, 0);
  VioGetCurType(&shape, 0);
}

void set_cursor_type(const VIOCURSORINFO& shape) { VioSetCurType(&shape, 0); }

void spin() {
  spin_index = static_cast<int16_t>(spin_index + 1);
  if (spin_index > 3) spin_index = 0;
  // Back onto the spinner's cell, and the character written there: the cursor ends one
  // column on, and the next step moves it back first.
  crt_putc_at(spin_row, spin_col, SPIN_CHARS[spin_index]);
}
