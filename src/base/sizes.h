// The program-wide sizes, fixed once at the start of every run.
#pragma once
#include <cstdint>

extern int16_t HEX_COLS;
extern int16_t HEX_ROWS;
extern int16_t MAZE_ROWS;
extern int16_t MAZE_COLS;
extern int16_t WALL_SCALE;
extern int16_t WALL_ROWS;
extern int16_t WALL_COLS;
extern int16_t CELL_COUNT;
extern int16_t MESH_ROWS;
extern int16_t MESH_COLS;
extern int32_t MESH_POINTS;

// Room for the program's grid, for arrays of the grid's size fixed at build time: 53 rows of
// 79 positions.
constexpr int GRID_ROW_ROOM = 53;
constexpr int GRID_COL_ROOM = 79;

// Computes every size above, in the order of their dependencies.
void compute_sizes();
