// The run-time library's console streams as the program uses them.
#pragma once
#include <cstddef>
#include <cstdint>

// Writes text to standard output, unbuffered: it is on the screen when the call returns.
void crt_print(const char* text);
// The cursor put at (row, col) as VioSetCurPos puts it, then c written onto it, the cursor
// one column on: a cell painted on the screen, which a plain stream has no place for. One
// screen operation, for the spinner's step.
void crt_putc_at(uint16_t row, uint16_t col, char c);
// Reads one line from standard input into buf (at most size - 1 characters, NUL-ended,
// without the line end); the rest of a longer line is consumed. End of input gives an
// empty line.
void crt_read_line(char* buf, size_t size);
// Drops whatever waits in the standard-input buffer (not the keyboard).
void crt_discard_input();
// One key from the keyboard: waits, no echo, no Enter. A key without a character reads as
// 0 or 224, and its scan code is the next read, as on a PC.
int crt_getch();
