// The program's sizes as constants, for the tests, benchmarks and tools that lay out storage
// at them before (or without) the program computes its own.
#pragma once
#include <cstdint>

namespace fixed {

constexpr int16_t HEX_COLS = 19;
constexpr int16_t HEX_ROWS = 13;
constexpr int16_t CELL_COUNT = 238;
constexpr int16_t MAZE_COLS = 79;
constexpr int16_t MAZE_ROWS = 53;
constexpr int16_t WALL_SCALE = 6;
constexpr int16_t WALL_COLS = 474;
constexpr int16_t WALL_ROWS = 318;
constexpr int16_t MESH_COLS = 476;
constexpr int16_t MESH_ROWS = 320;
constexpr int32_t MESH_POINTS = 152320;

// The last column and row of each grid, the bounds the generation takes.
constexpr int16_t MAZE_MAX_COL = MAZE_COLS - 1;
constexpr int16_t MAZE_MAX_ROW = MAZE_ROWS - 1;
constexpr int16_t WALL_MAX_COL = WALL_COLS - 1;
constexpr int16_t WALL_MAX_ROW = WALL_ROWS - 1;

}  // namespace fixed
