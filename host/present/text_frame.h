// The text screen as the adapter shows it in its text mode: 8 x 16 glyphs in the attributes'
// colours.
#pragma once
#include <array>
#include <cstdint>

#include "os/display_bus.h"
#include "text/machine_text.h"
#include "text/psf_font.h"

namespace host::present {

// Any presenter that shows the text screen as pixels (the web page's canvas, a window) draws
// it with these: a frame of colour indices the size of the graphics screen, and the palette
// the indices stand for. Nothing here keeps state or touches the machine: the caller takes
// the snapshot and decides when the cursor blinks.

// 25 rows of 16 lines fill 400 of the screen's 480 lines; the rest is black, half above.
constexpr int TEXT_FRAME_TOP = (vga::SCREEN_HEIGHT - text::DEFAULT_ROWS * text::GLYPH_HEIGHT) / 2;
// The rows and columns of cells the frame has room for.
constexpr int TEXT_FRAME_ROWS = (vga::SCREEN_HEIGHT - TEXT_FRAME_TOP) / text::GLYPH_HEIGHT;
constexpr int TEXT_FRAME_COLS = vga::SCREEN_WIDTH / text::GLYPH_WIDTH;

// Writes into `indices` (vga::SCREEN_WIDTH x vga::SCREEN_HEIGHT bytes, row by row) the colour
// index (0..15) of each pixel of the screen: each cell's glyph in its attribute's foreground
// on its background (the low three bits of the upper nibble), and the cursor, when visible
// and lit, over its shape's lines in the foreground of its cell. Cells past the screen's
// edge are left out.
void render_text_frame(const text::ScreenSnapshot& screen, const text::TextFont& font,
                       bool cursor_lit, uint8_t* indices);
// The same for the one cell at (row, col), which must be one the frame has room for.
void render_text_cell(const text::ScreenSnapshot& screen, const text::TextFont& font,
                      bool cursor_lit, int row, int col, uint8_t* indices);

// The 8-bit red, green and blue of each colour index in the text mode.
std::array<std::array<uint8_t, 3>, 16> text_palette();

// A PC cursor blinks, lit for 16 frames and dark for 16, at 70 frames a second: whether it is
// lit `ms` milliseconds after the blinking started. It changes every half period.
constexpr int64_t CURSOR_BLINK_HALF_PERIOD_MS = 16 * 1000 / 70;
bool cursor_lit_at(int64_t ms);

}  // namespace host::present
