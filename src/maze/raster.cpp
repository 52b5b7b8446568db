// The wall raster: every join of two walls in the grid drawn as a band of square blocks.
#include <cstdlib>
#include <cstring>

#include "base/sizes.h"
#include "maze/stages.h"

int16_t line_error;

namespace {

// A wall at grid position (col, row) joined to a wall one column to the right.
void join_walls(int16_t col, int16_t row, int16_t row_to) {
  draw_wall_line(
      gen_wall_map, static_cast<int16_t>(WALL_SCALE * col), static_cast<int16_t>(WALL_SCALE * row),
      static_cast<int16_t>(WALL_SCALE * (col + 1)), static_cast<int16_t>(WALL_SCALE * row_to));
}

}  // namespace

void raster_walls() {
  if (gen_wall_max_col >= 0) {
    for (int16_t row = 0; row <= gen_wall_max_row; ++row)
      std::memset(gen_wall_map[row], ' ', static_cast<size_t>(gen_wall_max_col + 1));
  }

  char** const grid = gen_maze_grid;
  for (int16_t y = 0; y <= gen_max_row; ++y) {
    for (int16_t x = 0; x < gen_max_col; ++x) {
      if (grid[y][x] != 'W') continue;
      if (grid[y][x + 1] == 'W') join_walls(x, y, y);
      if (y >= 1 && grid[y - 1][x + 1] == 'W') join_walls(x, y, static_cast<int16_t>(y - 1));
      if (y <= gen_max_row - 1 && grid[y + 1][x + 1] == 'W')
        join_walls(x, y, static_cast<int16_t>(y + 1));
    }
  }
}

void draw_wall_line(char** wall_map, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
  const int16_t sx = x1 >= x0 ? 1 : -1;
  const int16_t sy = y1 >= y0 ? 1 : -1;
  const int16_t dx = static_cast<int16_t>(x1 - x0);
  const int16_t dy = static_cast<int16_t>(y1 - y0);
  int16_t cx = x0, cy = y0;
  for (;;) {
    stamp_wall_block(wall_map, cx, cy);
    if (cx == x1 && cy == y1) return;
    const int16_t e1 = static_cast<int16_t>(line_error + dy * sx);
    const int16_t e2 = static_cast<int16_t>(line_error - dx * sy);
    // Ties step horizontally, so a line along a row never leaves it.
    if (std::abs(e1) > std::abs(e2)) {
      cy = static_cast<int16_t>(cy + sy);
      line_error = e2;
    } else {
      cx = static_cast<int16_t>(cx + sx);
      line_error = e1;
    }
  }
}

void stamp_wall_block(char** wall_map, int16_t x, int16_t y) {
  for (int16_t j = 0; j < WALL_SCALE; ++j)
    std::memset(wall_map[y + j] + x, 'W', static_cast<size_t>(WALL_SCALE));
}
