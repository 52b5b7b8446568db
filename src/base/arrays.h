// The working arrays of the pipeline, which the workspace obtains and releases.
#pragma once
#include <cstdint>

// One entry of the carving's stack; defined with the maze generation (maze/maze.h).
struct carve_entry;

// The driver's variables, one per array (the row tables for the two grids).

extern float* mesh_x;
extern float* mesh_y;
extern float* mesh_z;
extern int16_t* order_row;
extern int16_t* order_col;
extern uint8_t* mesh_shade;
extern uint8_t* mesh_tag;
extern char** maze_grid;
extern char** wall_map;
extern carve_entry* carve_stack;
