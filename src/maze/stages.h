// The stages that build one maze: direction orderings, template, carving, solver, wall raster.
#pragma once
#include <cstdint>
#include <string>

#include "maze/maze.h"

// What generate_maze was handed, kept for the stages that take no arguments of their own:
// the generator's window (the driver's seed digits), the two grids, the stack and the bounds.
extern int16_t* random_window;
extern char** gen_maze_grid;
extern char** gen_wall_map;
extern carve_entry* gen_carve_stack;
extern int16_t gen_max_col;
extern int16_t gen_max_row;
extern int16_t gen_wall_max_col;
extern int16_t gen_wall_max_row;
extern int16_t gen_hex_cols;
extern int16_t gen_hex_rows;

// Keeps the storage and bounds for the stages below, mixes the parsed seed into the attempt
// counter and tabulates the orderings: everything before the first attempt.
void begin_maze(int16_t* seed_digits, char** maze_grid, char** wall_map, int16_t max_col,
                int16_t max_row, carve_entry* carve_stack, int16_t wall_max_col,
                int16_t wall_max_row, int16_t hex_cols, int16_t hex_rows);

// Everything of generate_maze after the seed dialogue, on seed digits already parsed:
// mixing, the orderings, the attempts until one is accepted, the wall raster.
void make_maze(int16_t* seed_digits, char** maze_grid, char** wall_map, int16_t max_col,
               int16_t max_row, carve_entry* carve_stack, int16_t wall_max_col,
               int16_t wall_max_row, int16_t cell_count, int16_t hex_cols, int16_t hex_rows);

// One attempt on the held storage: spinner step, window reset, template, carving, solving,
// and the attempt counter moved on; the acceptance test is the caller's.
void make_attempt();

// The 720 orderings of the six directions, as column and row steps: [position][ordering].
constexpr int16_t ORDERING_COUNT = 720;
extern int16_t perm_dx[6][ORDERING_COUNT];
extern int16_t perm_dy[6][ORDERING_COUNT];

void build_perm_table();
// An ordering number 0..719 drawn from the current window.
int16_t draw_ordering();

// Every wall closed and every cell unvisited.
void fill_template();
// A perfect maze by a depth-first walk from a random cell, then the entrance and the exit.
void carve_maze();

// The measures of the latest solved path, read by the acceptance test.
extern int16_t path_length;
extern int16_t contact_count;

// Marks the path from the entrance to the exit with "S" and measures it.
void solve_maze(carve_entry* carve_stack, char** maze_grid, int16_t& path_length,
                int16_t& contact_count, int16_t max_col, int16_t max_row);
// Long enough, and not running along itself or the edge too much.
bool maze_accepted(int16_t path_length, int16_t contact_count, int16_t cell_count);

// The accepted maze's walls, thickened into wall_map.
void raster_walls();
void draw_wall_line(char** wall_map, int16_t x0, int16_t y0, int16_t x1, int16_t y1);
void stamp_wall_block(char** wall_map, int16_t x, int16_t y);
// The error term of the line walk, carried from one line to the next.
extern int16_t line_error;

// The grid as text: one line per row, one character per position.
std::string maze_text(char** maze_grid, int16_t max_col, int16_t max_row);
