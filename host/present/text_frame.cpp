// Drawing the text screen model into the 640 x 480 frame, glyph by glyph.
#include "present/text_frame.h"

#include <algorithm>
#include <cstring>

#include "vga/colour_registers.h"

namespace host::present {
namespace {

bool on_cursor_line(const text::CursorShape& shape, int line) {
  // A start line past the end line wraps round the cell, as on the adapter.
  if (shape.start_line <= shape.end_line) return line >= shape.start_line && line <= shape.end_line;
  return line >= shape.start_line || line <= shape.end_line;
}

}  // namespace

void render_text_frame(const text::ScreenSnapshot& screen, const text::TextFont& font,
                       bool cursor_lit, uint8_t* indices) {
  // Cells write only their own pixels, so the bands above and below the rows get their black from
  // here.
  std::memset(indices, 0, static_cast<size_t>(vga::SCREEN_WIDTH) * vga::SCREEN_HEIGHT);
  // A larger snapshot would write past the end of `indices`; 27 rows fit, as (480 - 40) / 16
  // rounds down.
  const int rows = std::min(screen.rows, TEXT_FRAME_ROWS);
  const int cols = std::min(screen.cols, TEXT_FRAME_COLS);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col)
      render_text_cell(screen, font, cursor_lit, row, col, indices);
  }
}

// Overwrites all of the cell's pixels, so a single cell can be redrawn without clearing; row and
// col are not checked.
void render_text_cell(const text::ScreenSnapshot& screen, const text::TextFont& font,
                      bool cursor_lit, int row, int col, uint8_t* indices) {
  const text::Cell& cell = screen.at(row, col);
  const uint8_t foreground = cell.attr & 0x0F;
  // The top bit is dropped: attribute 0x9E gives foreground 14 on background 1.
  const uint8_t background = (cell.attr >> 4) & 0x07;
  const bool cursor_here =
      cursor_lit && screen.shape.attr != -1 && row == screen.cursor_row && col == screen.cursor_col;
  for (int line = 0; line < text::GLYPH_HEIGHT; ++line) {
    uint8_t bits = font.glyphs[cell.ch][line];
    // All bits set turns the whole line to the foreground, hiding the glyph there.
    if (cursor_here && on_cursor_line(screen.shape, line)) bits = 0xFF;
    uint8_t* out =
        indices +
        static_cast<size_t>(TEXT_FRAME_TOP + row * text::GLYPH_HEIGHT + line) * vga::SCREEN_WIDTH +
        col * text::GLYPH_WIDTH;
    // The highest bit is the leftmost pixel.
    for (int x = 0; x < text::GLYPH_WIDTH; ++x)
      out[x] = (bits & (0x80 >> x)) ? foreground : background;
  }
}

std::array<std::array<uint8_t, 3>, 16> text_palette() {
  std::array<std::array<uint8_t, 3>, 16> rgb{};
  for (size_t i = 0; i < rgb.size(); ++i) {
    const vga::Colour c = vga::DEFAULT_COLOURS[i];
    rgb[i] = {vga::eight_bit(c.red), vga::eight_bit(c.green), vga::eight_bit(c.blue)};
  }
  return rgb;
}

// The half period is 228 ms in whole numbers: lit for 0 to 227, dark for 228 to 455.
bool cursor_lit_at(int64_t ms) { return (ms / CURSOR_BLINK_HALF_PERIOD_MS) % 2 == 0; }

}  // namespace host::present
