// The program-wide sizes and their computation.
#include "base/sizes.h"

#include <cmath>

int16_t HEX_COLS;
int16_t HEX_ROWS;
int16_t MAZE_ROWS;
int16_t MAZE_COLS;
int16_t WALL_SCALE;
int16_t WALL_ROWS;
int16_t WALL_COLS;
int16_t CELL_COUNT;
int16_t MESH_ROWS;
int16_t MESH_COLS;
int32_t MESH_POINTS;

void compute_sizes() {
  HEX_COLS = 19;
  // The honeycomb is as tall as it is wide: 2 / sqrt(3) hex rows per hex column pair.
  HEX_ROWS = static_cast<int16_t>(2.0 / std::sqrt(3.0) * 12.0);
  MAZE_ROWS = static_cast<int16_t>(4 * HEX_ROWS + 1);
  MAZE_COLS = 79;
  WALL_SCALE = 6;
  WALL_ROWS = static_cast<int16_t>(MAZE_ROWS * WALL_SCALE);
  WALL_COLS = 474;
  CELL_COUNT = static_cast<int16_t>(HEX_COLS * HEX_ROWS - HEX_COLS / 2);
  MESH_ROWS = static_cast<int16_t>(WALL_ROWS + 2);
  MESH_COLS = static_cast<int16_t>(WALL_COLS + 2);
  MESH_POINTS = static_cast<int32_t>(MESH_ROWS) * static_cast<int32_t>(MESH_COLS);
}
