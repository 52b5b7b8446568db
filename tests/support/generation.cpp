// The maze generation after the seed dialogue, at the program's sizes.
#include "support/generation.h"

#include "maze/stages.h"
#include "support/sizes.h"

// Runs the generation to its end. The grid bounds passed are last indexes, such as 78 and 52,
// whereas the cell and hexagon figures are counts.
void make_program_maze(int16_t* seed_digits, char** maze_grid, char** wall_map,
                       carve_entry* carve_stack) {
  make_maze(seed_digits, maze_grid, wall_map, fixed::MAZE_MAX_COL, fixed::MAZE_MAX_ROW, carve_stack,
            fixed::WALL_MAX_COL, fixed::WALL_MAX_ROW, fixed::CELL_COUNT, fixed::HEX_COLS,
            fixed::HEX_ROWS);
}

// Takes the same arguments but stops short of any attempt; the caller then calls make_attempt as
// often as it needs.
void begin_program_maze(int16_t* seed_digits, char** maze_grid, char** wall_map,
                        carve_entry* carve_stack) {
  begin_maze(seed_digits, maze_grid, wall_map, fixed::MAZE_MAX_COL, fixed::MAZE_MAX_ROW,
             carve_stack, fixed::WALL_MAX_COL, fixed::WALL_MAX_ROW, fixed::CELL_COUNT,
             fixed::HEX_COLS, fixed::HEX_ROWS);
}
