// The text-screen video services: scrolling, cursor position and cursor shape.
#include "os/vio.h"
#include "text/machine_text.h"

// Takes the screen before changing it, as the other services here that change the screen do. Two
// bytes are read from cell, so it must point to at least two.
uint16_t VioScrollUp(uint16_t top, uint16_t left, uint16_t bottom, uint16_t right, int16_t lines,
                     const uint8_t* cell, uint16_t) {
  host::text::take_screen();
  host::text::machine_text_screen().scroll_up(top, left, bottom, right, lines, {cell[0], cell[1]});
  return 0;
}

uint16_t VioSetCurPos(uint16_t row, uint16_t col, uint16_t) {
  host::text::take_screen();
  host::text::machine_text_screen().set_cursor(row, col);
  return 0;
}

// Asking for the position doesn't take the screen, unlike setting it. The model fills in ints,
// which are then narrowed to the caller's 16-bit values.
uint16_t VioGetCurPos(uint16_t* row, uint16_t* col, uint16_t) {
  int r = 0, c = 0;
  host::text::machine_text_screen().cursor(r, c);
  *row = static_cast<uint16_t>(r);
  *col = static_cast<uint16_t>(c);
  return 0;
}

// Fills the fields in the same order as VioSetCurType passes them, so a shape read here can be
// handed back to it unchanged.
uint16_t VioGetCurType(VIOCURSORINFO* shape, uint16_t) {
  const host::text::CursorShape s = host::text::machine_text_screen().shape();
  *shape = {s.start_line, s.end_line, s.width, s.attr};
  return 0;
}

uint16_t VioSetCurType(const VIOCURSORINFO* shape, uint16_t) {
  host::text::take_screen();
  host::text::machine_text_screen().set_shape(
      {shape->start_line, shape->end_line, shape->width, shape->attr});
  return 0;
}
