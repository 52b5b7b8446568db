// The text console: clearing, cursor position and shape, and the progress spinner.
#pragma once
#include <cstdint>

#include "os/vio.h"

extern uint16_t spin_row;
extern uint16_t spin_col;
extern int16_t spin_index;
extern const char SPIN_CHARS[4];
extern VIOCURSORINFO saved_cursor;
extern VIOCURSORINFO hidden_cursor;

void clear_screen();
void save_cursor(uint16_t& row, uint16_t& col, VIOCURSORINFO& shape);
void set_cursor_type(const VIOCURSORINFO& shape);
void spin();
