// Fits the picture into the terminal, keeping its 4:3 shape in the terminal's own cell shape.
#include "present/termpic/frame_fit.h"

#include <algorithm>

#include "present/presenter.h"

namespace host::termpic {
namespace {

// A cell twice as high as wide, as most terminal fonts are, when the terminal does not say.
constexpr int USUAL_CELL_WIDTH = 10;
constexpr int USUAL_CELL_HEIGHT = 20;

int rounded_quotient(long long num, long long den) {
  return static_cast<int>((2 * num + den) / (2 * den));
}

}  // namespace

PictureBox fit_picture(const term::TerminalSize& terminal, int spare_rows) {
  PictureBox box;
  const bool knows_pixels = terminal.cols > 0 && terminal.rows > 0 &&
                            terminal.width_px >= terminal.cols &&
                            terminal.height_px >= terminal.rows;
  box.cell_width = knows_pixels ? terminal.width_px / terminal.cols : USUAL_CELL_WIDTH;
  box.cell_height = knows_pixels ? terminal.height_px / terminal.rows : USUAL_CELL_HEIGHT;

  const int cols = std::max(terminal.cols, 1);
  const int rows = std::max(terminal.rows - spare_rows, 1);
  // Compare the room's shape with the picture's, in pixels: which side limits the picture?
  const long long room_w = static_cast<long long>(cols) * box.cell_width;
  const long long room_h = static_cast<long long>(rows) * box.cell_height;
  if (room_w * vga::SCREEN_HEIGHT <= room_h * vga::SCREEN_WIDTH) {
    box.cols = cols;
    box.rows = rounded_quotient(room_w * vga::SCREEN_HEIGHT,
                                static_cast<long long>(vga::SCREEN_WIDTH) * box.cell_height);
  } else {
    box.rows = rows;
    box.cols = rounded_quotient(room_h * vga::SCREEN_WIDTH,
                                static_cast<long long>(vga::SCREEN_HEIGHT) * box.cell_width);
  }
  box.cols = std::clamp(box.cols, 1, cols);
  box.rows = std::clamp(box.rows, 1, rows);
  box.left = (cols - box.cols) / 2;
  box.top = (rows - box.rows) / 2;
  return box;
}

}  // namespace host::termpic
